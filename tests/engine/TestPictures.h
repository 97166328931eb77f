#pragma once

#include <string>

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

// A blank picture of the given size, cached as a sprite frame under name, so
// widgets and studio nodes get a real size without image files.
inline void AddTestFrame(const std::string& name, float width, float height)
{
    engine::Texture2D* texture = engine::Texture2D::create(int(width), int(height), name);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}
