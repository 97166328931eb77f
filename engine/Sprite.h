#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node showing one picture: a whole texture or a sprite frame. Its content
// size follows the picture (a frame's original size). A missing file or frame
// leaves the sprite empty (content size 0) after one log line; it is never null.
class Sprite : public Node
{
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;

    // A file through the texture cache, the whole texture shown.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    // By name from the sprite-frame cache.
    virtual void setSpriteFrame(const std::string& name);
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Null for an empty sprite; a whole texture is shown through a frame of its own.
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == m_frame; }

    // Another part of the current texture; the content size becomes the rect's.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    Rect getTextureRect() const;
    bool isTextureRectRotated() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    // The file or frame name last asked for ("" for none), also when it was missing.
    const std::string& getResourceName() const { return m_resource; }
    std::string getDescription() const override;

protected:
    Sprite() = default;
    ~Sprite() override;

    // Shows frame (null: nothing) under the given resource name.
    void showFrame(SpriteFrame* frame, const std::string& resource);

private:
    SpriteFrame* m_frame = nullptr;   // retained; holds the texture
    std::string m_resource;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
