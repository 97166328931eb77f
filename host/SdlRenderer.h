#pragma once

#include <SDL_rect.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
class SdlFontBook;
class SdlTextCache;
class SdlTextureStore;

namespace engine {
class ParticleSystem;
class SpriteFrame;
class Sprite;
}

// Draws a scene graph onto an SDL renderer in the engine's drawing order
// (ascending global z, then tree order): the director's frame fills the target, the design area is drawn through
// the director's scale and offset, and what lies outside it stays black, as
// on a phone. Pictures, colour layers, labels, progress timers, the pictures
// of buttons and sliders, particles, and the scenes of a fade are drawn; a clipping
// widget (a scroll view) cuts its subtree to its box.
class SdlRenderer : private engine::NodeVisitor
{
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target and draws root and its subtree; the caller presents.
    void Render(engine::Node* root);

private:
    // A picture laid out in a node's space: where its corners go and which
    // texels they show; (s, t) run over the picture, t upwards.
    struct Picture
    {
        SDL_Texture* texture = nullptr;
        engine::Vec2 origin;        // node space of (0, 0)
        engine::Size size;          // node space extent
        engine::Rect texRect;       // texels, as the picture stands
        engine::Size texSize;
        bool rotated = false;
        bool flipX = false;
        bool flipY = false;

        engine::Vec2 Position(float s, float t) const;
        SDL_FPoint Texel(float s, float t) const;
    };

    // Draws root's subtree; parentWorld places root.
    void DrawTree(engine::Node* root, const engine::AffineTransform& parentWorld);
    bool enter(engine::Node* node) override;
    void self(engine::Node* node) override;
    void leave(engine::Node* node) override;

    void DrawNode(engine::Node* node, const engine::AffineTransform& world);
    // A sprite drawn through its owner (buttons, sliders): owner's space, owner's tint.
    void DrawOwnedSprite(engine::Sprite* sprite, const engine::AffineTransform& ownerWorld,
                         const engine::Color4B& ownerTint);
    void DrawProgress(engine::Node* timer, const engine::AffineTransform& world, const engine::Color4B& tint);
    void DrawLabel(engine::Label* label, const engine::AffineTransform& world, const engine::Color4B& tint);
    void DrawCharMap(engine::Label* label, const engine::AffineTransform& world, const engine::Color4B& tint);
    // Each live particle as its picture (or a square) of its size and colour.
    void DrawParticles(engine::ParticleSystem* system, const engine::AffineTransform& world,
                       const engine::Color4B& tint);
    struct TextLook
    {
        std::string_view font;    // the node's own name, alive while it is drawn
        float fontSize = 12;
        engine::TextHAlignment h = engine::TextHAlignment::CENTER;
        engine::TextVAlignment v = engine::TextVAlignment::CENTER;
        bool fitsBox = true;      // aligned in the box; else placed on it by the anchor
        engine::Vec2 anchor{0.5f, 0.5f};
        float wrapWidth = 0;      // points, 0 for newlines only
        float lineHeight = 0;     // points from line to line, 0 the font's own
        engine::Color4B color;
        int outline = 0;
        engine::Color4B outlineColor;
        bool shadow = false;
        engine::Size shadowOffset;
        engine::Color4B shadowColor;
    };
    // Text of a game font in a box of node space.
    void DrawText(const std::string& text, const TextLook& look, const engine::Rect& box,
                  const engine::AffineTransform& world);

    bool PictureOf(const engine::SpriteFrame* frame, bool flipX, bool flipY, Picture* picture);
    void DrawPicturePart(const Picture& picture, float s0, float t0, float s1, float t1,
                         const engine::AffineTransform& world, const engine::Color4B& tint);
    void DrawPictureFan(const Picture& picture, const std::vector<engine::Vec2>& fan,
                        const engine::AffineTransform& world, const engine::Color4B& tint);
    // An unturned quad as a plain copy or fill; false when its texels run turned.
    bool DrawUpright(SDL_Texture* texture, const SDL_Vertex v[4], const engine::Color4B& color);
    void FillRect(const engine::Rect& rect, const engine::AffineTransform& world, const engine::Color4B& color);
    void DrawTexturedRect(SDL_Texture* texture, const engine::Rect& rect, const SDL_FPoint uv[4],
                          const engine::AffineTransform& world, const engine::Color4B& color);

    // Node space to target pixels.
    engine::AffineTransform ToTarget(const engine::AffineTransform& world) const;
    void PushClip(const SDL_Rect& rect);
    void PopClip();

    SDL_Renderer* m_renderer;
    std::unique_ptr<SdlTextureStore> m_textures;
    std::unique_ptr<SdlFontBook> m_fonts;
    std::unique_ptr<SdlTextCache> m_texts;

    engine::AffineTransform m_designToTarget;
    float m_pixelsPerPoint = 1.0f;   // target pixels per design point, for text that should stay crisp
    struct Level
    {
        engine::AffineTransform world;
        bool clipped = false;
    };
    std::vector<Level> m_stack;
    std::vector<SDL_Rect> m_clips;
    // A node waiting to be drawn, with what its place in the tree gave it.
    struct Queued
    {
        float globalZ = 0;
        engine::Node* node = nullptr;
        engine::AffineTransform world;
        SDL_Rect clip{0, 0, 0, 0};
    };
    std::vector<Queued> m_queue;   // of the tree being walked
};
