/*
 * Builds frames that tie a region to a retained texture. The shorter create() overloads go through
 * the full one, which names the frame after its texture's path.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    frame->setTexture(texture);
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    if (texture)
        frame->m_name = texture->getPath();
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect)
{
    SpriteFrame* frame = create(TextureCache::getInstance()->addImage(textureFile), rect);
    // The requested file name replaces the texture's path, and also names the frame when no
    // texture was loaded.
    frame->m_name = textureFile;
    return frame;
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture)
        m_texture->release();
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    // Setting the same texture again leaves its reference count alone. Otherwise the new one is
    // retained and the old released, so the frame owns one reference.
    if (texture == m_texture)
        return;
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

} // namespace engine
