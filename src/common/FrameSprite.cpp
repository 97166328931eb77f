/*
 * Turns a picture name into a sprite or a button by asking the shared frame cache first and
 * falling back to a file of that name. The cache is asked again on each call, so the same name can
 * resolve differently once a sheet has been loaded.
 */
#include "common/FrameSprite.h"

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

engine::Sprite* FrameSprite::Create(const std::string& name)
{
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        return engine::Sprite::createWithSpriteFrame(frame);
    return engine::Sprite::create(name);
}

bool FrameSprite::IsFrame(const std::string& name)
{
    return engine::SpriteFrameCache::getInstance()->findSpriteFrame(name) != nullptr;
}

engine::Sprite* FrameSprite::AddTo(engine::Node* parent, const std::string& name, int z, const engine::Vec2& position)
{
    engine::Sprite* picture = Create(name);
    picture->setPosition(position);
    // Without a parent the sprite is still placed and returned, for the caller to add.
    if (parent)
        parent->addChild(picture, z);
    return picture;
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

engine::Button* FrameSprite::CreateButton(const std::string& normal, const std::string& pressed,
                                          const std::string& disabled)
{
    // One resource type covers all three pictures, so the normal one decides how the pressed and
    // disabled names are looked up too.
    return engine::Button::create(normal, pressed, disabled,
                                  IsFrame(normal) ? engine::Widget::TextureResType::PLIST
                                                  : engine::Widget::TextureResType::LOCAL);
}
