/*
 * Draws a node tree through SDL in two passes. The tree's visit calls enter, self and leave, which
 * keep stacks of world transforms and clips and queue each node with a snapshot of both; DrawTree
 * then sorts the queue by global z and hands the nodes to DrawNode. Every kind of node ends in
 * textured or plain quads, or in a triangle fan for radial progress. Geometry stays in y-up node
 * points until m_designToTarget takes it to y-down target pixels at the last step. Render sets
 * that transform and the bottom clip first, and the other methods depend on both.
 */
#include "host/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TransitionFade.h"
#include "engine/Widget.h"
#include "host/SdlFontBook.h"
#include "host/SdlTextCache.h"
#include "host/SdlTextureStore.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
// A radial sweep is drawn as a fan with at least this many steps round the circle.
constexpr int kRadialSteps = 72;

uint8_t Mul(uint8_t a, uint8_t b)
{
    // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged: 128 by 128 is 16511
    // / 255 = 64.
    return uint8_t((int(a) * int(b) + 127) / 255);
}

Color4B Tint(const Color4B& base, const engine::Color3B& color, uint8_t opacity)
{
    return Color4B(Mul(base.r, color.r), Mul(base.g, color.g), Mul(base.b, color.b), Mul(base.a, opacity));
}

Color4B NodeTint(const engine::Node* node)
{
    // Starting from white leaves the node's displayed colour and opacity as they are.
    return Tint(Color4B(255, 255, 255, 255), node->getDisplayedColor(), node->getDisplayedOpacity());
}

SDL_Color ToSdl(const Color4B& c)
{
    return SDL_Color{c.r, c.g, c.b, c.a};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{0, 0, 0, 0};
    // Without overlap the result is an empty rect at a's corner, so anything intersected with it
    // later is empty too.
    if (!SDL_IntersectRect(&a, &b, &out))
        out = SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

// Where a ray from m (unit square) at `degrees` clockwise from straight up leaves the square.
Vec2 RayToEdge(const Vec2& m, float degrees, bool reverse)
{
    // The ray has length 1, so t is the distance to the nearest side it heads for. From (0.5, 0.5)
    // at 90 degrees dx is 1 and dy about 0, t is 0.5, and the ray leaves at (1, 0.5). Components
    // near zero are skipped, as dividing by them would give a meaningless distance.
    const float rad = degrees * kPi / 180.0f;
    const float dx = (reverse ? -1.0f : 1.0f) * std::sin(rad), dy = std::cos(rad);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    if (t > 1e8f)
        t = 0;
    return Vec2(std::clamp(m.x + dx * t, 0.0f, 1.0f), std::clamp(m.y + dy * t, 0.0f, 1.0f));
}

// The visible share [lo, hi] of one axis of a bar: rate 0 shows it whole,
// rate 1 shows `alpha` of it, growing out from the midpoint.
void BarSpan(float midpoint, float rate, float alpha, float* lo, float* hi)
{
    // At rate 1 and alpha 0.25, midpoint 0 gives [0, 0.25], midpoint 0.5 gives [0.375, 0.625] and
    // midpoint 1 gives [0.75, 1].
    const float shown = 1.0f - std::clamp(rate, 0.0f, 1.0f) * (1.0f - alpha);
    const float m = std::clamp(midpoint, 0.0f, 1.0f);
    *lo = m * (1.0f - shown);
    *hi = *lo + shown;
}

} // namespace

Vec2 SdlRenderer::Picture::Position(float s, float t) const
{
    // s and t are shares of the picture from its lower left corner. Flips are left to Texel, so a
    // mirrored picture covers the same place with other texels.
    return Vec2(origin.x + s * size.width, origin.y + t * size.height);
}

SDL_FPoint SdlRenderer::Picture::Texel(float s, float t) const
{
    if (flipX)
        s = 1.0f - s;
    if (flipY)
        t = 1.0f - t;
    // Keeps the divisions below from dividing by zero when the texture reports no size.
    const float tw = std::max(1.0f, texSize.width), th = std::max(1.0f, texSize.height);
    // texRect keeps the unturned width and height, so the region in the sheet is height wide and
    // width tall. For a 30 by 10 picture at (100, 50), s = 0, t = 0 is texel (100, 50) and s = 1,
    // t = 0 is (100, 80).
    if (rotated) {
        // Stored turned a quarter clockwise: the picture's left edge lies along the region's top.
        return SDL_FPoint{(texRect.origin.x + t * texRect.size.height) / tw,
                          (texRect.origin.y + s * texRect.size.width) / th};
    }
    // t runs up and texture rows run down, hence 1 - t.
    return SDL_FPoint{(texRect.origin.x + s * texRect.size.width) / tw,
                      (texRect.origin.y + (1.0f - t) * texRect.size.height) / th};
}

// The text cache is built from *m_fonts, so the font book must exist by then. Members are
// constructed in the order the class declares them, whatever the order of this list.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_textures(std::make_unique<SdlTextureStore>(renderer)),
      m_fonts(std::make_unique<SdlFontBook>()),
      m_texts(std::make_unique<SdlTextCache>(renderer, *m_fonts))
{
}

// Defined here, where the store, font book and cache are complete types, because unique_ptr needs
// the whole type to delete it.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Render(engine::Node* root)
{
    engine::Director* director = engine::Director::getInstance();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const Size frame = director->getFrameSize();
    // The output can have more pixels than the frame the director knows, so each axis gets its own
    // factor; an unset frame counts as 1 to 1.
    const float kx = frame.width > 0 ? float(outW) / frame.width : 1.0f;
    const float ky = frame.height > 0 ? float(outH) / frame.height : 1.0f;
    const float scale = director->getContentScale();
    // Design points (y up) to frame pixels (y down), then to the target's pixels.
    const Vec2 origin = director->convertDesignToFrame(Vec2(0, 0));
    // The negative y scale turns the picture over. With scale 2, kx and ky 1 and the design origin
    // at frame (0, 960), design point (10, 100) lands on (20, 760).
    m_designToTarget = AffineTransform{scale * kx, 0, 0, -scale * ky, origin.x * kx, origin.y * ky};
    // The larger axis decides the size text is rendered at, so it is not enlarged on either axis
    // unless DrawText's size limit cuts in.
    m_pixelsPerPoint = scale * std::max(kx, ky);

    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Fills without a texture take this blend mode. Left at NONE, a translucent layer would
    // overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);

    // The bands of a show-all screen stay black: nothing is drawn beyond the design area.
    const Size win = director->getWinSize();
    // With y up, the top left of the design area is (0, win.height).
    const Vec2 topLeft = m_designToTarget.apply(Vec2(0, win.height));
    const Vec2 bottomRight = m_designToTarget.apply(Vec2(win.width, 0));
    const SDL_Rect target{0, 0, outW, outH};
    const SDL_Rect design{int(std::lround(topLeft.x)), int(std::lround(topLeft.y)),
                          int(std::lround(bottomRight.x - topLeft.x)), int(std::lround(bottomRight.y - topLeft.y))};
    m_clips.clear();
    m_stack.clear();
    // This first clip stays at the bottom of the stack for the whole frame, so m_clips.back() is
    // valid in every method called from here.
    PushClip(Intersect(target, design));
    if (root) {
        // The root may sit inside a tree that is not drawn: start from its real place.
        const engine::Node* parent = root->getParent();
        DrawTree(root, parent ? parent->getNodeToWorldTransform() : AffineTransform());
    }
    m_stack.clear();
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);

    m_textures->EndFrame();
    m_texts->EndFrame();
}

void SdlRenderer::PushClip(const SDL_Rect& rect)
{
    // A clip only ever narrows the one around it, so a nested clipping widget can't draw outside
    // its outer one.
    const SDL_Rect clip = m_clips.empty() ? rect : Intersect(m_clips.back(), rect);
    m_clips.push_back(clip);
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

void SdlRenderer::PopClip()
{
    // The bottom entry is the design area, which is kept so that back() still has something to
    // return.
    if (m_clips.size() > 1)
        m_clips.pop_back();
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

AffineTransform SdlRenderer::ToTarget(const AffineTransform& world) const
{
    // The argument of concat is applied first: node to world, then world to target.
    return m_designToTarget.concat(world);
}

void SdlRenderer::DrawTree(engine::Node* root, const AffineTransform& parentWorld)
{
    // Collected in tree order, then drawn by global z: a raised node leaves its
    // branch but keeps its place, tint and clip.
    std::vector<Queued> queue;
    // The list is collected in m_queue but drawn from this local one. A transition calls DrawTree
    // again from inside the loop below, and that call must not alter the list being walked.
    queue.swap(m_queue);
    // Gives enter a parent transform for the root, which it reads from the top of the stack.
    m_stack.push_back(Level{parentWorld, false});
    root->visit(*this);
    m_stack.pop_back();
    std::swap(queue, m_queue);
    // Has to be stable: nodes with equal global z keep their tree order. Values 0, 1, 0 are drawn
    // first, third, second.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Queued& a, const Queued& b) { return a.globalZ < b.globalZ; });
    for (const Queued& item : queue) {
        // The clip stack was unwound when the visit ended, so each item brings the clip that was
        // in force when it was queued.
        SDL_RenderSetClipRect(m_renderer, &item.clip);
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(item.node)) {
            // Its scenes are not its children: each is drawn whole, in its own
            // order, under the fade's curtain.
            PushClip(item.clip);
            for (engine::Scene* scene : {static_cast<engine::Scene*>(fade->getOutScene()), fade->getInScene()})
                if (scene)
                    DrawTree(scene, item.world);
            // The outgoing scene was drawn first, so the incoming one covers it. Both were held to
            // the fade's own clip by the push that ends here.
            PopClip();
            continue;
        }
        DrawNode(item.node, item.world);
    }
    // The loop leaves the last item's clip set in SDL. An outer DrawTree or Render expects the one
    // on top of the stack.
    SDL_RenderSetClipRect(m_renderer, &m_clips.back());
}

bool SdlRenderer::enter(engine::Node* node)
{
    // Nothing is pushed for a hidden node, so leave must not be called for it: it would pop the
    // parent's level.
    if (!node->isVisible())
        return false;
    const AffineTransform world = m_stack.back().world.concat(node->getNodeToParentTransform());
    Level level{world, false};
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    if (widget && widget->isClippingEnabled()) {
        const Size size = node->getContentSize();
        const Rect box = ToTarget(world).applyToRect(Rect(0, 0, size.width, size.height));
        // Rounded outward so that partly covered pixels stay visible: an edge pair at 10.4 and
        // 20.2 becomes 10 and 21. SDL clips to upright rects only, so a turned widget clips to the
        // box around it.
        const int x0 = int(std::floor(box.getMinX())), y0 = int(std::floor(box.getMinY()));
        const int x1 = int(std::ceil(box.getMaxX())), y1 = int(std::ceil(box.getMaxY()));
        PushClip(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        // Tells leave that this level owns a clip. Without it the clip stack and the level stack
        // would drift apart.
        level.clipped = true;
    }
    m_stack.push_back(level);
    return true;
}

void SdlRenderer::leave(engine::Node* /*node*/)
{
    if (m_stack.empty())
        return;
    if (m_stack.back().clipped)
        PopClip();
    m_stack.pop_back();
}

void SdlRenderer::self(engine::Node* node)
{
    // Only queues. World and clip are copied because both stacks move on before DrawTree draws the
    // node, and the top level must be the one enter pushed for this node.
    m_queue.push_back(Queued{node->getGlobalZOrder(), node, m_stack.back().world, m_clips.back()});
}

void SdlRenderer::DrawNode(engine::Node* node, const AffineTransform& world)
{
    // The first cast that matches decides how the node is drawn, so a type derived from another
    // one tested here has to be tested before it. A node that matches none draws nothing itself.
    const Color4B tint = NodeTint(node);
    if (auto* layer = dynamic_cast<engine::LayerColor*>(node)) {
        const Size size = layer->getContentSize();
        FillRect(Rect(0, 0, size.width, size.height), world, tint);
        return;
    }
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) {
        DrawParticles(particles, world, tint);
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        Picture picture;
        if (PictureOf(sprite->getSpriteFrame(), sprite->isFlippedX(), sprite->isFlippedY(), &picture))
            DrawPicturePart(picture, 0, 0, 1, 1, world, tint);
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (label->isCharMap())
            DrawCharMap(label, world, tint);
        else
            DrawLabel(label, world, tint);
        return;
    }
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(node)) {
        DrawProgress(timer, world, tint);
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        // All the looks are offered, and DrawOwnedSprite skips the hidden ones, so the sprites'
        // visibility picks the one that shows.
        for (engine::Sprite* look :
             {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
            DrawOwnedSprite(look, world, tint);
        if (!button->getTitleText().empty()) {
            TextLook look;
            look.font = button->getTitleFontName();
            look.fontSize = button->getTitleFontSize();
            // Opacity 255 keeps the alpha already in the button's tint.
            look.color = Tint(tint, button->getTitleColor(), 255);
            const Size size = button->getContentSize();
            DrawText(button->getTitleText(), look, Rect(0, 0, size.width, size.height), world);
        }
        return;
    }
    if (auto* slider = dynamic_cast<engine::Slider*>(node)) {
        // Order matters: the progress part covers the bar, and the ball lies over both.
        for (engine::Sprite* part :
             {slider->getBarRenderer(), slider->getProgressBarRenderer(), slider->getSlidBallRenderer()})
            DrawOwnedSprite(part, world, tint);
        return;
    }
}

void SdlRenderer::DrawOwnedSprite(engine::Sprite* sprite, const AffineTransform& ownerWorld, const Color4B& ownerTint)
{
    // These sprites are drawn by their owner and not from the queue, so the visibility test that
    // enter makes for nodes is repeated here.
    if (!sprite || !sprite->isVisible())
        return;
    Picture picture;
    if (!PictureOf(sprite->getSpriteFrame(), sprite->isFlippedX(), sprite->isFlippedY(), &picture))
        return;
    // Uses the sprite's own colour and opacity, not the displayed ones, since the owner's share is
    // multiplied in here.
    const Color4B tint = Tint(ownerTint, sprite->getColor(), sprite->getOpacity());
    DrawPicturePart(picture, 0, 0, 1, 1, ownerWorld.concat(sprite->getNodeToParentTransform()), tint);
}

bool SdlRenderer::PictureOf(const engine::SpriteFrame* frame, bool flipX, bool flipY, Picture* picture)
{
    // False means there is nothing to draw, and the picture may then be only partly filled in.
    // Callers may use it only after true, which also promises a size above zero.
    if (!frame || !frame->getTexture())
        return false;
    engine::Texture2D* texture = frame->getTexture();
    picture->texture = m_textures->Get(texture);
    if (!picture->texture)
        return false;
    const Rect& rect = frame->getRect();
    const Size original = frame->getOriginalSize();
    // A trimmed picture sits off the centre of its untrimmed box by its offset.
    float x = (original.width - rect.size.width) / 2 + frame->getOffset().x;
    float y = (original.height - rect.size.height) / 2 + frame->getOffset().y;
    // A flip mirrors the trimmed part within the untrimmed box. For a box 100 wide, a part 40 wide
    // and offset 10, x is 30 + 10 = 40, and flipped it is 100 - 40 - 40 = 20.
    if (flipX)
        x = original.width - x - rect.size.width;
    if (flipY)
        y = original.height - y - rect.size.height;
    picture->origin = Vec2(x, y);
    picture->size = rect.size;
    picture->texRect = rect;
    picture->texSize = texture->getContentSize();
    picture->rotated = frame->isRotated();
    picture->flipX = flipX;
    picture->flipY = flipY;
    return picture->size.width > 0 && picture->size.height > 0;
}

void SdlRenderer::DrawPicturePart(const Picture& picture, float s0, float t0, float s1, float t1,
                                  const AffineTransform& world, const Color4B& tint)
{
    if (s1 <= s0 || t1 <= t0 || tint.a == 0)
        return;
    const Vec2 lo = picture.Position(s0, t0), hi = picture.Position(s1, t1);
    // Corners run lower left, lower right, upper right, upper left, the order DrawTexturedRect
    // gives its positions.
    const SDL_FPoint uv[4] = {picture.Texel(s0, t0), picture.Texel(s1, t0), picture.Texel(s1, t1),
                              picture.Texel(s0, t1)};
    DrawTexturedRect(picture.texture, Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y), uv, world, tint);
}

void SdlRenderer::DrawTexturedRect(SDL_Texture* texture, const Rect& rect, const SDL_FPoint uv[4],
                                   const AffineTransform& world, const Color4B& color)
{
    // A null texture with null uv draws a plain rect in the given colour.
    const AffineTransform t = ToTarget(world);
    const Vec2 corners[4] = {{rect.getMinX(), rect.getMinY()}, {rect.getMaxX(), rect.getMinY()},
                             {rect.getMaxX(), rect.getMaxY()}, {rect.getMinX(), rect.getMaxY()}};
    SDL_Vertex v[5];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        v[i].position = SDL_FPoint{p.x, p.y};
        v[i].color = ToSdl(color);
        v[i].tex_coord = uv ? uv[i] : SDL_FPoint{0, 0};
    }
    // b and c are zero without rotation or skew. Mirroring or a half turn leaves them near zero as
    // well, and DrawUpright handles those with flips.
    const bool turned = std::fabs(t.b) > 1e-4f || std::fabs(t.c) > 1e-4f;
    if (!turned && DrawUpright(texture, v, color))
        return;
    // SDL's software renderer blits two triangles that make a screen rectangle
    // as a plain rectangle, which loses a quarter turn: a turned quad goes as a
    // fan round its centre instead.
    if (turned) {
        // An affine transform keeps opposite sides parallel, so the middle of corners 0 and 2 is
        // the centre for positions and texels alike.
        v[4].position = SDL_FPoint{(v[0].position.x + v[2].position.x) / 2, (v[0].position.y + v[2].position.y) / 2};
        v[4].color = ToSdl(color);
        v[4].tex_coord = SDL_FPoint{(v[0].tex_coord.x + v[2].tex_coord.x) / 2, (v[0].tex_coord.y + v[2].tex_coord.y) / 2};
        static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        SDL_RenderGeometry(m_renderer, texture, v, 5, kFan, 12);
        return;
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, v, 4, kQuad, 6);
}

// Returns true when the rect has been dealt with, even if there was nothing to draw, and false
// when the caller has to use triangles.
bool SdlRenderer::DrawUpright(SDL_Texture* texture, const SDL_Vertex v[4], const Color4B& color)
{
    // Corners 0-1 and 3-2 run along the rect's x; a picture stored turned in
    // its sheet runs its texels the other way and needs the triangles.
    if (texture && (v[0].tex_coord.y != v[1].tex_coord.y || v[0].tex_coord.x != v[3].tex_coord.x))
        return false;
    // Finds the top left and bottom right corners on the target whatever way the transform mirrors
    // the rect. In the usual y-up to y-down case lo ends as corner 3 and hi as corner 1.
    int lo = 0, hi = 0;
    for (int i = 1; i < 4; ++i) {
        if (v[i].position.x <= v[lo].position.x && v[i].position.y <= v[lo].position.y)
            lo = i;
        if (v[i].position.x >= v[hi].position.x && v[i].position.y >= v[hi].position.y)
            hi = i;
    }
    const SDL_FRect dst{v[lo].position.x, v[lo].position.y, v[hi].position.x - v[lo].position.x,
                        v[hi].position.y - v[lo].position.y};
    if (dst.w <= 0 || dst.h <= 0)
        return true;
    if (!texture) {
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &dst);
        return true;
    }
    // Texture coordinates are shares, while a copy needs whole texels of the SDL texture.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = v[lo].tex_coord.x * float(tw), u1 = v[hi].tex_coord.x * float(tw);
    float t0 = v[lo].tex_coord.y * float(th), t1 = v[hi].tex_coord.y * float(th);
    int flip = SDL_FLIP_NONE;
    // SDL wants a source rect of positive size, so reversed texels are put in order and the
    // mirroring is passed as a flip flag.
    if (u1 < u0) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (t1 < t0) {
        std::swap(t0, t1);
        flip |= SDL_FLIP_VERTICAL;
    }
    // Both edges are rounded and the size is their difference, so parts that meet at an edge share
    // it: 10.4 to 20.6 becomes 10 to 21, 11 texels wide.
    const int sx = int(std::lround(u0)), sy = int(std::lround(t0));
    const SDL_Rect src{sx, sy, int(std::lround(u1)) - sx, int(std::lround(t1)) - sy};
    if (src.w <= 0 || src.h <= 0)
        return true;
    // A plain copy: SDL draws it texel for texel, where its software triangles drift on big pictures.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    // The colour and alpha stay on the texture, which other nodes may share, so they are set back
    // to neutral after the copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::FillRect(const Rect& rect, const AffineTransform& world, const Color4B& color)
{
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    DrawTexturedRect(nullptr, rect, nullptr, world, color);
}

void SdlRenderer::DrawPictureFan(const Picture& picture, const std::vector<Vec2>& fan,
                                 const AffineTransform& world, const Color4B& tint)
{
    // The first point is the hub and the rest follow the edge in order. Fewer than three points
    // enclose no area.
    if (fan.size() < 3 || tint.a == 0)
        return;
    const AffineTransform t = ToTarget(world);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const Vec2& st : fan) {
        // Place and texel come from the same share, so a partial fan uncovers the picture without
        // stretching it.
        const Vec2 p = t.apply(picture.Position(st.x, st.y));
        vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(tint), picture.Texel(st.x, st.y)});
    }
    std::vector<int> indices;
    // n points give n - 2 triangles round the hub: five points give 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        indices.push_back(0);
        indices.push_back(int(i));
        indices.push_back(int(i + 1));
    }
    SDL_RenderGeometry(m_renderer, picture.texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
}

void SdlRenderer::DrawProgress(engine::Node* node, const AffineTransform& world, const Color4B& timerTint)
{
    auto* timer = static_cast<engine::ProgressTimer*>(node);
    engine::Sprite* sprite = timer->getSprite();
    Picture picture;
    if (!sprite || !PictureOf(sprite->getSpriteFrame(), sprite->isFlippedX(), sprite->isFlippedY(), &picture))
        return;
    const Color4B tint = Tint(timerTint, sprite->getColor(), sprite->getOpacity());
    const float alpha = timer->getPercentage() / 100.0f;
    if (alpha <= 0)
        return;
    const Vec2 mid = timer->getMidpoint();

    if (timer->getType() == engine::ProgressTimer::Type::Bar) {
        const Vec2 rate = timer->getBarChangeRate();
        float x0, x1, y0, y1;
        // At rate 0 an axis spans the whole box, so only the axes with a change rate shrink with
        // the percentage.
        BarSpan(mid.x, rate.x, alpha, &x0, &x1);
        BarSpan(mid.y, rate.y, alpha, &y0, &y1);
        // The spans are shares of the timer's box; the picture may be a trimmed part of it.
        const Size box = timer->getContentSize();
        // For a box 100 wide and a picture 60 wide that starts at 20, share 0.5 maps to (50 - 20)
        // / 60 = 0.5. Share 0.1 falls before the picture and clamps to 0. PictureOf has ruled out
        // a zero size.
        auto toS = [&](float share) {
            return std::clamp((share * box.width - picture.origin.x) / picture.size.width, 0.0f, 1.0f);
        };
        auto toT = [&](float share) {
            return std::clamp((share * box.height - picture.origin.y) / picture.size.height, 0.0f, 1.0f);
        };
        DrawPicturePart(picture, toS(x0), toT(y0), toS(x1), toT(y1), world, tint);
        return;
    }

    // Radial: clockwise from twelve o'clock (anticlockwise reversed), round the midpoint.
    const bool reverse = timer->isReverseDirection();
    const float sweep = 360.0f * std::min(alpha, 1.0f);
    // RayToEdge needs a start inside the unit square.
    const Vec2 m(std::clamp(mid.x, 0.0f, 1.0f), std::clamp(mid.y, 0.0f, 1.0f));
    std::vector<float> angles;
    for (int i = 0; i <= kRadialSteps; ++i) {
        // Steps of 5 degrees, those below the sweep only; the sweep's own angle is added last. At
        // 25 percent that gives 0 to 85 and then 90.
        const float a = 360.0f * float(i) / kRadialSteps;
        if (a < sweep)
            angles.push_back(a);
    }
    // The corners, so the fan follows the square's edges exactly.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // dx before dy in atan2 measures clockwise from straight up: from the centre, corner (1,
        // 1) is at 45 degrees and (1, 0) at 135. Reversing mirrors dx, as RayToEdge does, so the
        // angles match.
        const float dx = (reverse ? -1.0f : 1.0f) * (corner.x - m.x), dy = corner.y - m.y;
        // A midpoint on this corner has no direction to it.
        if (dx == 0 && dy == 0)
            continue;
        float a = std::atan2(dx, dy) * 180.0f / kPi;
        if (a < 0)
            a += 360.0f;
        if (a < sweep)
            angles.push_back(a);
    }
    angles.push_back(sweep);
    // Fan triangles join neighbouring points, so the corners must be sorted in among the steps. A
    // corner that repeats a step only adds a triangle without area.
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> fan{m};
    for (float a : angles)
        fan.push_back(RayToEdge(m, a, reverse));
    DrawPictureFan(picture, fan, world, tint);
}

void SdlRenderer::DrawLabel(engine::Label* label, const AffineTransform& world, const Color4B& tint)
{
    TextLook look;
    look.font = label->getFontFile();
    look.fontSize = label->getFontSize();
    look.h = label->getHorizontalAlignment();
    look.v = label->getVerticalAlignment();
    const Size dims = label->getDimensions();
    // One fixed dimension is enough to align the text in the box instead of by its anchor.
    look.fitsBox = dims.width > 0 || dims.height > 0;
    look.anchor = label->getAnchorPoint();
    look.lineHeight = label->getLineHeight();
    look.wrapWidth = label->getMaxLineWidth();
    // The narrower limit wins, and zero means no limit: a maximum of 200 with a box 120 wide wraps
    // at 120.
    if (dims.width > 0 && (look.wrapWidth <= 0 || dims.width < look.wrapWidth))
        look.wrapWidth = dims.width;
    const Color4B text = label->getTextColor();
    look.color = Tint(Color4B(text.r, text.g, text.b, 255), label->getDisplayedColor(),
                      Mul(text.a, label->getDisplayedOpacity()));
    const Color4B outline = label->getOutlineColor();
    look.outline = label->getOutlineSize();
    // Outline and shadow take the node's opacity but not its colour, so they fade with the text
    // and keep their own hue.
    look.outlineColor = Color4B(outline.r, outline.g, outline.b, Mul(outline.a, tint.a));
    const Color4B shadow = label->getShadowColor();
    look.shadow = label->isShadowEnabled();
    look.shadowOffset = label->getShadowOffset();
    look.shadowColor = Color4B(shadow.r, shadow.g, shadow.b, Mul(shadow.a, tint.a));
    const Size size = label->getContentSize();
    DrawText(label->getString(), look, Rect(0, 0, size.width, size.height), world);
}

void SdlRenderer::DrawText(const std::string& text, const TextLook& look, const Rect& box,
                           const AffineTransform& world)
{
    // Text with a fully transparent fill draws nothing at all, outline and shadow included.
    if (text.empty() || look.fontSize <= 0 || look.color.a == 0)
        return;
    // Rendered at the target's pixels per point, so it is sharp at scale 1.
    SdlTextCache::Request request;
    request.text = text;
    request.font = look.font;
    request.pixelSize = std::clamp(int(std::lround(look.fontSize * m_pixelsPerPoint)), 1, 512);
    // Taken from the rounded, clamped size so that pixels convert back to exact points. Size 20 at
    // 1.33 pixels per point gives 27 pixels and 1.35 per point; size 400 at 2 is cut to 512 and
    // still covers its full size, only less sharply.
    const float perPoint = float(request.pixelSize) / look.fontSize;
    // At least 1, since a thin outline rounded to 0 would ask for none.
    request.outline = look.outline > 0 ? std::max(1, int(std::lround(look.outline * perPoint))) : 0;
    request.wrapWidth = look.wrapWidth > 0 ? int(std::lround(look.wrapWidth * perPoint)) : 0;
    request.lineHeight = look.lineHeight > 0 ? std::max(1, int(std::lround(look.lineHeight * perPoint))) : 0;
    request.align = look.h;
    const SdlTextCache::Rendered& r = m_texts->Get(request);
    if (!r.fill)
        return;

    using H = engine::TextHAlignment;
    using V = engine::TextVAlignment;
    // The lines' own boxes are placed; glyphs taller than a line reach out by the overhang.
    const float w = float(r.width) / perPoint, h = float(r.height) / perPoint;
    const float overhang = float(r.overhang) / perPoint;
    // The overhang lies above and below the lines: a height of 48 with an overhang of 4 leaves 40
    // for aligning.
    const float lines = h - 2 * overhang;
    float x = 0, y = 0;
    if (look.fitsBox) {
        x = look.h == H::LEFT ? 0 : look.h == H::RIGHT ? box.size.width - w : (box.size.width - w) / 2;
        y = look.v == V::TOP ? box.size.height - lines : look.v == V::BOTTOM ? 0 : (box.size.height - lines) / 2;
    } else {
        // A label sized by its own text keeps the real lines where its anchor says.
        x = look.anchor.x * (box.size.width - w);
        y = look.anchor.y * (box.size.height - lines);
    }
    x += box.origin.x;
    // Lowered by the overhang so that the line boxes, not the taller picture, sit at y.
    y += box.origin.y - overhang;
    // The texture's first row is its top, so the lower corners get v = 1.
    static const SDL_FPoint kWhole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (look.shadow && look.shadowColor.a > 0)
        DrawTexturedRect(r.fill, Rect(x + look.shadowOffset.width, y + look.shadowOffset.height, w, h), kWhole,
                         world, look.shadowColor);
    if (r.outline && look.outlineColor.a > 0) {
        // The outline's picture is larger than the fill's and is centred on it: 104 wide round 100
        // starts 2 points to the left. Shadow, outline and fill are drawn in that order, each over
        // the one before.
        const float ow = float(r.outlineWidth) / perPoint, oh = float(r.outlineHeight) / perPoint;
        DrawTexturedRect(r.outline, Rect(x - (ow - w) / 2, y - (oh - h) / 2, ow, oh), kWhole, world,
                         look.outlineColor);
    }
    DrawTexturedRect(r.fill, Rect(x, y, w, h), kWhole, world, look.color);
}

void SdlRenderer::DrawParticles(engine::ParticleSystem* system, const AffineTransform& world, const Color4B& tint)
{
    if (tint.a == 0 || system->getParticles().empty())
        return;
    engine::Texture2D* picture = system->getTexture();
    // Without a texture the particles are drawn as plain coloured squares.
    SDL_Texture* texture = picture ? m_textures->Get(picture) : nullptr;
    const SDL_BlendMode blend = system->isBlendAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    // Textured quads use the texture's blend mode and plain ones the renderer's, so both are set.
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    static const SDL_FPoint kWhole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Particle colours are floats that may leave 0 to 1, so they are clamped before scaling by the
    // tint's byte: 0.5 by 255 gives 128.
    const auto channel = [](float share, uint8_t by) { return uint8_t(std::lround(std::clamp(share, 0.0f, 1.0f) * by)); };
    const Vec2 emitter = system->emitterPlace();
    for (const engine::ParticleSystem::Particle& p : system->getParticles()) {
        const Color4B colour(channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                             channel(p.color.a, tint.a));
        if (colour.a == 0 || p.size <= 0)
            continue;
        // A square of the particle's size round its place, turned clockwise by its rotation.
        const Vec2 at = system->localPosition(p, emitter);
        // Positive angles turn anticlockwise with y up, so the clockwise rotation is negated.
        const float turn = -p.rotation * kPi / 180.0f;
        const AffineTransform place{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), at.x, at.y};
        // Centred on the origin, so the turn pivots on the particle's middle before it is moved
        // into place.
        const float half = p.size / 2;
        DrawTexturedRect(texture, Rect(-half, -half, p.size, p.size), kWhole, world.concat(place), colour);
    }
    // Blend modes outlast this call. Left additive, the next picture to use this texture, and
    // later plain fills, would add to the background instead of covering it.
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawCharMap(engine::Label* label, const AffineTransform& world, const Color4B& tint)
{
    engine::Texture2D* texture = label->getCharMapTexture();
    const int iw = label->getItemWidth(), ih = label->getItemHeight();
    if (!texture || iw <= 0 || ih <= 0 || tint.a == 0)
        return;
    SDL_Texture* sdl = m_textures->Get(texture);
    // Whole cells only: leftover pixels at the right or bottom of the sheet belong to no
    // character.
    const int columns = texture->getPixelsWide() / iw;
    const int rows = texture->getPixelsHigh() / ih;
    if (!sdl || columns <= 0 || rows <= 0)
        return;
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    const std::string& text = label->getString();
    const float advance = float(iw) + label->getAdditionalKerning();
    for (size_t i = 0; i < text.size(); ++i) {
        // Cells are bytes from the start character on, row by row.
        const int cell = int(static_cast<unsigned char>(text[i])) - label->getStartChar();
        // A byte without a cell draws nothing but keeps its space, because the position below
        // comes from i.
        if (cell < 0 || cell >= columns * rows)
            continue;
        // With 10 columns of 20 pixels and '0' as start character, '7' is cell 7, so u runs from
        // 140 / 200 = 0.7 to 0.8.
        const float u0 = float((cell % columns) * iw) / tw, u1 = u0 + float(iw) / tw;
        const float v0 = float((cell / columns) * ih) / th, v1 = v0 + float(ih) / th;
        const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        DrawTexturedRect(sdl, Rect(float(i) * advance, 0, float(iw), float(ih)), uv, world, tint);
    }
}
