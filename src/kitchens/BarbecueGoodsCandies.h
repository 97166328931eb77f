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
    bool separateDrag;               // a separate candy is dragged (maps 3, 5, 6)
    const char* dragPicture;
    const char* background;          // the kitchen's background sprite it hangs on
    // Maps 5 and 6: candy i shows while i < stock and the top one is taken
    // first; else the last stock candies show and the lowest is taken.
    bool firstPlacesShown;
    std::array<int, 10> zOrders;     // local z of each place
    // The sheet that holds the touch sprite, the refill button and the
    // separate candy (null: the background).
    const char* topSheet;
    int dragStartRow;                // where the separate candy starts; -1: on the candy taken
    int flyBackFirstRow;             // where a held candy returns; -1: its place
};

// The jar of ten candies of the kitchens of maps 1 to 6: a candy dragged onto
// a customer fills its patience; the stock lasts across levels, one per map,
// and is refilled to ten for diamonds once it runs out. Maps 5 and 6 build
// theirs through VortexGoodsCandies and CityGoodsCandies.
class BarbecueGoodsCandies : public KitchenGoodsLayer
{
public:
    static constexpr int kCandies = 10;
    // Diamonds: int key "Game_Gem_Save_Num".
    static constexpr const char* kGemKey = "Game_Gem_Save_Num";

    // The jar of map (1 to 6) of that kitchen, its sprites on background
    // (borrowed; null: the kitchen's sprite named in the map's look).
    // Null on failure.
    static BarbecueGoodsCandies* create(KitchenLayer* kitchen, int map, engine::Node* background = nullptr);
    bool init(KitchenLayer* kitchen, int map, engine::Node* background);

    // The look of a map; a map outside 1 to 6 reads the nearest.
    static const CandiesLook& LookForMap(int map);
    // The stock key "Game_Candies_Scene_%d_Num" read and kept within 0 to 10.
    static int ReadStock(int map);
    // On map 1 the jar shows once level 5 is open; on maps 2 to 6 always.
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
    // Where candy i rests and the z it returns to (maps 1 to 4).
    engine::Vec2 CandyHome(int i) const;
    static int CandyZ(int i) { return 15 - i; }
    // The local z of place i in the map's look.
    int PlaceZ(int i) const;
    // Where the held candy flies back to, in its own parent's coordinates.
    engine::Vec2 HeldHome() const;
    // The next candy a tap takes, -1 when the jar is empty.
    int NextCandy() const;
    engine::Button* GetBuyButton() const { return m_button; }
    engine::Label* GetPriceLabel() const { return m_priceLabel; }
    bool IsBuilt() const { return m_touch != nullptr; }

protected:
    BarbecueGoodsCandies() = default;

    // Builds a jar of a named twin (T derives from us) on the kitchen's sheets.
    template <class T>
    static T* CreateJar(KitchenLayer* kitchen, int map)
    {
        auto* jar = new T();
        if (!jar->init(kitchen, map, nullptr)) {
            delete jar;
            return nullptr;
        }
        jar->autorelease();
        return jar;
    }

private:
    void SetPriceColour();
    void ShowCandies();

    const CandiesLook* m_look = nullptr;
    engine::Node* m_background = nullptr;            // a kitchen sprite (or us)
    engine::Node* m_sheet = nullptr;                 // the touch sprite's and button's parent
    std::array<engine::Sprite*, kCandies> m_candy{}; // children of the background
    engine::Sprite* m_touch = nullptr;               // child of the sheet; null until built
    engine::Sprite* m_drag = nullptr;                // child of the sheet; maps 3, 5, 6
    engine::Button* m_button = nullptr;              // child of the sheet
    engine::Label* m_priceLabel = nullptr;           // child of the button
    int m_stock = 0;
    int m_held = -1;
};
