#pragma once

#include <array>

#include "engine/Types.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Button;
class Label;
class Node;
class Ref;
class Sprite;
}

// What the candy jar looks like on one map.
struct CandiesLook
{
    int price;                       // diamonds for a refill
    std::array<const char*, 10> pictures;
    int firstPointRow;               // LayoutPointTable row of candy 0; -1: points below
    std::array<engine::Vec2, 10> points;
    std::array<float, 10> rotations;
    std::array<float, 10> scalesX;   // -1 mirrors a candy
    bool alwaysShown;                // else only once level 5 of the map is open
    const char* touchSprite;
    engine::Vec2 touchPoint;
    engine::Vec2 buttonPoint;
    float buttonScale;
    float buttonPressedScale;
    bool separateDrag;               // a separate candy is dragged (map 3)
    const char* dragPicture;
    const char* background;          // the kitchen's background sprite it hangs on
};

// The jar of ten candies of the kitchens of maps 1 to 4: a candy dragged onto
// a customer fills its patience; the stock lasts across levels, one per map,
// and is refilled to ten for diamonds once it runs out.
class BarbecueGoodsCandies : public KitchenGoodsLayer
{
public:
    static constexpr int kCandies = 10;
    // Diamonds: int key "Game_Gem_Save_Num".
    static constexpr const char* kGemKey = "Game_Gem_Save_Num";

    // The jar of map (1 to 4) of that kitchen, its sprites on background
    // (borrowed; null: the kitchen's background sprite of the map's look).
    // Null on failure.
    static BarbecueGoodsCandies* create(KitchenLayer* kitchen, int map, engine::Node* background = nullptr);
    bool init(KitchenLayer* kitchen, int map, engine::Node* background);

    // The look of a map; a map outside 1 to 4 reads the nearest.
    static const CandiesLook& LookForMap(int map);
    // The stock key "Game_Candies_Scene_%d_Num" read and kept within 0 to 10.
    static int ReadStock(int map);
    // On map 1 the jar shows once level 5 is open; on maps 2 to 4 always.
    static bool IsShownOnMap(int map);

    void CreateCandiesMiss();
    void CreateGoodsInit();
    // A tap on the jar with candies left: the next candy is held.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // The held candy was used (a customer took it or the trash did).
    void DeleteCandiesFunc();
    // The held candy flew back: it is no longer held.
    void BreakCandiesFunc();
    void BuyCandButton(engine::Ref* sender, int touchEventKind);
    void BuyCandFunc();
    void AddCandNum();

    int GetStock() const { return m_stock; }
    int GetPrice() const { return m_look ? m_look->price : 0; }
    // -1 when none is held.
    int GetHeldCandy() const { return m_held; }
    // The node that moves with the finger (the separate candy on map 3).
    engine::Node* GetMoveCandy() const;
    engine::Sprite* GetCandy(int i) const;
    // Where candy i rests and the z it returns to.
    engine::Vec2 CandyHome(int i) const;
    static int CandyZ(int i) { return 15 - i; }
    engine::Button* GetBuyButton() const { return m_button; }
    engine::Label* GetPriceLabel() const { return m_priceLabel; }
    bool IsBuilt() const { return m_touch != nullptr; }

protected:
    BarbecueGoodsCandies() = default;

private:
    void SetPriceColour();
    void ShowCandies(bool placeBack);

    const CandiesLook* m_look = nullptr;
    engine::Node* m_background = nullptr;            // a kitchen sprite (or us)
    std::array<engine::Sprite*, kCandies> m_candy{}; // children of the background
    engine::Sprite* m_touch = nullptr;               // child of the background; null until built
    engine::Sprite* m_drag = nullptr;                // map 3 only
    engine::Button* m_button = nullptr;              // child of the background
    engine::Label* m_priceLabel = nullptr;           // child of the button
    int m_stock = 0;
    int m_held = -1;
};
