/*
 * Shows a picture through a single retained SpriteFrame. Setting a file, a texture, a frame name
 * or a region ends in showFrame(), which swaps the frame, records the resource name and updates
 * the content size. Whole textures are wrapped in a frame too, so the getters have one source to
 * read. A null frame is a valid state and means an empty sprite.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

Rect WholeTexture(const Texture2D* texture)
{
    // The texture must not be null; both callers test it first.
    return Rect(Vec2(), texture->getContentSize());
}

} // namespace

Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file)
{
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    Sprite* sprite = create();
    sprite->setTexture(file);
    // After a failed load there is no texture to cut from, so the rect is dropped and the sprite
    // stays empty.
    if (sprite->getTexture())
        sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    Sprite* sprite = create();
    sprite->setTexture(texture);
    if (texture)
        sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

bool Sprite::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Sprite::~Sprite()
{
    if (m_frame)
        m_frame->release();
}

void Sprite::showFrame(SpriteFrame* frame, const std::string& resource)
{
    // Retain comes before release because the new frame may be the one already shown: if the
    // sprite held its last reference, releasing first would destroy it.
    if (frame)
        frame->retain();
    if (m_frame)
        m_frame->release();
    m_frame = frame;
    m_resource = resource;
    // The original size, not the rect's, so a picture trimmed from 64x64 to 50x40 still occupies
    // 64x64.
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setTexture(const std::string& file)
{
    // The cache logs a missing or broken file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    showFrame(texture ? SpriteFrame::create(texture, WholeTexture(texture)) : nullptr, file);
}

void Sprite::setTexture(Texture2D* texture)
{
    showFrame(texture ? SpriteFrame::create(texture, WholeTexture(texture)) : nullptr,
              texture ? texture->getPath() : std::string());
}

Texture2D* Sprite::getTexture() const
{
    return m_frame ? m_frame->getTexture() : nullptr;
}

void Sprite::setSpriteFrame(const std::string& name)
{
    // The cache logs a missing name.
    showFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), name);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    showFrame(frame, frame ? frame->getName() : std::string());
}

void Sprite::setTextureRect(const Rect& rect)
{
    // The rect counts as untrimmed: a 30x40 rect gives a 30x40 content size, whatever the previous
    // frame's original size was.
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    // A frame may be shared with the cache and other sprites: never edit it.
    SpriteFrame* frame = SpriteFrame::create(getTexture(), rect, rotated, Vec2(), untrimmedSize);
    // create() has named the new frame after the texture's path; this carries the old frame's name
    // over. The new frame holds its own texture reference, so showFrame() can then release the old
    // frame.
    if (m_frame)
        frame->setName(m_frame->getName());
    showFrame(frame, m_resource);
}

Rect Sprite::getTextureRect() const
{
    return m_frame ? m_frame->getRect() : Rect();
}

bool Sprite::isTextureRectRotated() const
{
    return m_frame && m_frame->isRotated();
}

std::string Sprite::getDescription() const
{
    return m_resource.empty() ? "Sprite" : "Sprite " + m_resource;
}

} // namespace engine
