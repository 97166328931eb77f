#pragma once

#include <array>
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}

// Six places of ingredients on a pile picture: the vortex pot and the marsh
// forest's work table. Each place holds an ingredient kind (-1 empty) and its
// picture on the pile, which drops in when the ingredient is put there; what
// lies there can be lifted off as one bundle.
class CompoundPile
{
public:
    static constexpr int kPlaces = 6;
    static constexpr float kHoverScale = 1.1f;

    // The pile picture (borrowed; its parent owns it) and the pattern of an
    // ingredient's picture, "%d" taking the kind.
    void Attach(engine::Sprite* pile, const std::string& picturePattern);
    engine::Sprite* GetPile() const { return m_pile; }

    // The first empty place, -1 when all six are taken.
    int FirstEmpty() const;
    // Nothing lies on the pile (place 0 fills first).
    bool IsEmpty() const { return m_kinds[0] == -1; }
    int Kind(int place) const;
    // How many places hold that kind.
    int Count(int kind) const;
    engine::Sprite* Picture(int place) const;
    // Where place i's picture lands on the pile, and its z there.
    static engine::Vec2 PlacePoint(int place);
    static int PlaceZ(int place);

    // The pile grows while an ingredient hovers over it and shrinks back.
    void Hover(bool over);
    // An ingredient held at point over the pile's touch box: the pile grows
    // while the point is on the box and shrinks back off it; with drop the
    // kind goes on (sound 21). True only when it went on.
    bool Offer(const engine::Node* touch, const engine::Vec2& point, bool drop, int kind);
    // Puts the kind on the first empty place, its picture dropping in;
    // returns the place, -1 when the pile is full.
    int Add(int kind);
    // Shows or hides the ingredients' pictures (the raw bundle is held).
    void SetShown(bool shown);
    // Takes the pictures off the pile; the kinds stay recorded.
    void RemovePictures();
    // Empties every place.
    void Clear();

    // The ingredients lifted as one bundle (sound 18): their pictures hide
    // and the bundle picture, made at `at` on parent, goes to the finger.
    engine::Sprite* LiftBundle(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                               const engine::Vec2& finger);
    // Null while no bundle is lifted.
    engine::Sprite* GetBundle() const { return m_bundle; }
    // The bundle came back: the ingredients show again.
    void ReturnBundle();
    // The bundle was thrown away: every place is empty.
    void DropBundle();

private:
    void RemoveBundle();

    engine::Sprite* m_pile = nullptr;   // borrowed
    std::string m_pattern;
    std::array<int, kPlaces> m_kinds{-1, -1, -1, -1, -1, -1};
    std::array<engine::Sprite*, kPlaces> m_pictures{};   // children of the pile
    engine::Sprite* m_bundle = nullptr;                  // child of the parent it was lifted on
};
