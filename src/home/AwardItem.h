#pragma once

#include <initializer_list>

#include "engine/Types.h"

namespace engine {
class Label;
class Node;
}

// The parts every home award shows, alike in the award pop-ups, the hero
// level-up and the lucky box: the prize's own animation, the light ring
// behind it and the amount in the award number font.
class AwardItem
{
public:
    enum Kind { kDiamonds = 0, kExperience = 1, kCoins = 2, kFragments = 3, kKindCount = 4 };

    static constexpr const char* kLightFile = "GameAct/Communal/KitchenUnLight.csb";
    static constexpr const char* kAmountFont = "NumBer/GetMoney_Num.png";
    static constexpr float kLightScale = 0.5f;
    static constexpr float kLightFadeIn = 5.0f / 12;
    static constexpr float kAmountScale = 0.8f;
    static constexpr float kPartsFadeOut = 1.0f / 3;
    static constexpr float kLeaveDelay = 0.5f;

    // The prize's studio node at z on parent, playing as its kind does:
    // diamonds and fragments once from frame 0, experience once at scale 0.9,
    // coins the bag's "show" without its big bag (143) and gem (46).
    static engine::Node* AddPrize(engine::Node* parent, Kind kind, const engine::Vec2& at, int z);
    // The light ring, turning forever at half size, fading in over 5/12 s.
    static engine::Node* AddLight(engine::Node* parent, const engine::Vec2& at, int z);
    // "%d" of the amount: 30 x 35 glyphs from '.', kerning -6, scale 0.8.
    static engine::Label* AddAmount(engine::Node* parent, const engine::Vec2& at, int amount, int z);
    // The light hung on a holder inside another studio tree, turning forever
    // at its full size; a missing holder (a damaged file) is logged.
    static void PlayLightOn(engine::Node* holder, const char* what);
    // Closing an award: its parts (null ones skipped) fade out over 1/3 s
    // and owner leaves its parent half a second from now.
    static void FadeOutAndLeave(engine::Node* owner, std::initializer_list<engine::Node*> parts);
};
