#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

// A region of a texture shown as one picture. The rect is in texture pixels,
// as the picture stands (a rotated frame lies turned a quarter in the
// texture); offset and original size undo the trimming of a sheet packer.
class SpriteFrame : public Ref
{
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The texture through the texture cache; a missing file leaves the frame without one.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }
    // The frame's name in its sheet, or the texture's file; for dumps.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override;

private:
    Texture2D* m_texture = nullptr;   // retained; null when the sheet's image is missing
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

} // namespace engine
