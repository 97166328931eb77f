#include "common/FrameSprite.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

engine::Sprite* FrameSprite::Create(const std::string& name)
{
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        return engine::Sprite::createWithSpriteFrame(frame);
    return engine::Sprite::create(name);
}

void FrameSprite::Change(engine::Sprite* sprite, const std::string& name)
{
    if (!sprite)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        sprite->setSpriteFrame(frame);
    else
        sprite->setTexture(name);
}
