#pragma once

#include <array>
#include <utility>
#include <vector>

#include "common/ShadowLayer.h"
#include "data/DataGame.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Label;
class LayerColor;
class Node;
class Ref;
class Scene;
class ScrollView;
class Sprite;
}

// The wardrobe, a scene of its own: a ring of the offered customer kinds,
// the kind in the middle dressed on a preview, the costumes it owns or can
// buy in a strip along the bottom and its three outfit slots at the side.
// Costumes 1 to 3 are owned from the start, 4 to 6 are bought with clothing
// fragments; whatever goes into a slot is saved at once, and level play
// dresses that kind's customers from those slots.
class HomeClothingLayer : public ShadowLayer, public DataGame
{
public:
    static constexpr float kBlackFade = 0.6f;
    static constexpr int kBlackOpacity = 200;
    static constexpr const char* kCurtainName = "ClothingCurtain";
    static constexpr const char* kBoughtKey = "Game_Save_People_%d_Buy_Clothing_%d";
    static constexpr const char* kUnlockFile = "Data/SceneData/Clothing_Scene_Unlock.csv";
    static constexpr const char* kPriceFile = "Data/SceneData/Clothing_ID_Price.csv";
    static constexpr const char* kMoneyFile = "Data/SceneData/Clothing_Info_0_Money.csv";
    static constexpr const char* kMoodFile = "Data/SceneData/Clothing_Info_1_Mood.csv";

    static constexpr int kKinds = 20;          // rows of the clothing tables
    static constexpr int kDressableKinds = 12; // kinds 0 to 11 have wardrobe art
    static constexpr int kCostumeIds = 16;     // costume ids 1 to 15; index 0 holds nothing
    static constexpr int kOwnedCostumes = 3;   // costumes 1 to 3 need no purchase
    static constexpr int kRingSize = 20;
    static constexpr int kPortraits = 6;
    static constexpr int kRingPlaces = 5;
    static constexpr int kHiddenPlace = -1;
    static constexpr int kMiddlePlace = 2;
    static constexpr int kListSize = 10;
    static constexpr int kStripCells = 8;
    static constexpr int kSlots = 3;
    static constexpr float kTurnLock = 0.6f;
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kPreviewSwap = 0.5833f;
    static constexpr int kTeachZ = 200;
    enum { kArrowLeft = 0, kArrowRight = 1 };

    static engine::Scene* scene();
    static HomeClothingLayer* create();
    bool init() override;

    void BreakChooseScene(engine::Ref* sender);
    void MovePeopleButton(engine::Ref* sender, int direction);
    void AllClothLogoButton(engine::Ref* sender, engine::Widget::TouchEventType type, int stripIndex);
    void EquipClothLogoButton(engine::Ref* sender, engine::Widget::TouchEventType type, int slot);
    void BuyClothingButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Node* priceNode);
    void ShowNeedMoreClothingNum();
    // Moves the saved fragments by delta and rolls the counter to the new count.
    void SetBuyEndPriceUpdata(int delta);
    // The strip and the slots built again for the current kind, the ring left as it is.
    void InitClothingListViewFunc();
    void BuyClothActFunc();
    void PeopleComeAndOut(bool come);

    // The price in fragments and the coin and patience bonuses of a costume, 0 outside the tables.
    int ClothPrice(int kind, int costume) const;
    std::pair<int, int> ClothBonus(int kind, int costume) const;
    static bool IsOwned(int kind, int costume);

    const std::vector<int>& GetOfferedKinds() const { return m_offeredKinds; }
    // The ring list at a position, -1 past the offered kinds.
    int GetRingKind(int position) const;
    // The kind shown at a ring place 0 to 4, -1 when none.
    int GetKindAtPlace(int place) const;
    int GetCurrentKind() const { return m_currentKind; }
    int GetEquip(int slot) const { return slot >= 0 && slot < kSlots ? m_equipSlots[size_t(slot)] : -1; }
    int GetSelectedSlot() const { return m_selectedSlot; }
    int GetStripCount() const { return m_stripCount; }
    int GetStripCostume(int index) const;
    int GetSelectedStripIndex() const { return m_selectedStripIndex; }
    bool IsRingReady() const { return m_ringReady; }
    bool IsBuyButtonShown() const { return m_buyButtonShown; }
    engine::Node* GetCurtain() const { return m_curtain; }
    engine::LayerColor* GetBlackLayer() const { return m_black; }
    engine::Node* GetPreview() const { return m_preview; }
    int GetPreviewKind() const { return m_previewKind; }
    engine::Button* GetBackButton() const { return m_backButton; }
    engine::Button* GetArrow(int direction) const;
    engine::Button* GetBuyButton() const { return m_buyButton; }
    engine::Label* GetPriceLabel() const { return m_priceLabel; }
    engine::Label* GetFragmentLabel() const { return m_fragmentLabel; }
    engine::Button* GetSlotButton(int slot) const;
    engine::Button* GetStripButton(int index) const;
    engine::Sprite* GetSlotLogo(int slot) const;

protected:
    HomeClothingLayer() = default;

private:
    struct Portrait
    {
        int kind = -1;
        int place = kHiddenPlace;
        engine::Sprite* frame = nullptr;   // the background's child
        engine::Sprite* shade = nullptr;   // the frame's children
        engine::Sprite* head = nullptr;
    };
    struct Slot
    {
        engine::Button* button = nullptr;
        engine::Sprite* frame = nullptr;
        engine::Sprite* logo = nullptr;
        engine::Sprite* star = nullptr;
    };

    void ReadOfferedKinds();
    void ReadClothTables();
    void ReadEquips();
    void CreateRing();
    void ShowHead(Portrait& portrait, int kind);
    void TurnRing(int direction);
    void CreateArrows();
    void CreateStrip();
    void ShowStripCostume();
    void CreateSlotPanel();
    void ShowSelectedSlot();
    void ShowSlotCostume(int slot);
    void CreatePreviewPanel();
    void CreatePreview();
    void DressPreview(int costume);
    void ShowBonus(int costume);
    void CreateBuyButton();
    void SetBuyButtonShow();
    void EquipCostume(int costume);
    void CreateFragmentCounter();
    int SelectedCostume() const;

    std::vector<int> m_offeredKinds;
    std::array<int, kRingSize> m_ringList{};
    int m_ringRight = 0;
    int m_ringLeft = 0;
    std::array<Portrait, kPortraits> m_portraits{};
    int m_currentKind = -1;
    std::array<int, kSlots> m_equipSlots{};
    int m_selectedSlot = 0;
    std::array<int, kListSize> m_costumeList{};
    std::array<int, kListSize> m_stripCostumes{};
    int m_stripCount = 0;
    int m_selectedStripIndex = 0;
    bool m_ringReady = false;
    bool m_buyButtonShown = false;
    std::array<std::array<int, kCostumeIds>, kKinds> m_clothPriceTable{};
    std::array<std::array<std::pair<int, int>, kCostumeIds>, kKinds> m_clothBonusTable{};

    // Our children, or theirs.
    engine::Node* m_curtain = nullptr;
    engine::LayerColor* m_black = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_slotPanel = nullptr;
    engine::Node* m_slotHolder = nullptr;
    std::array<Slot, kSlots> m_slots{};
    engine::Sprite* m_slotHighlight = nullptr;
    engine::Sprite* m_stripHolder = nullptr;
    engine::ScrollView* m_strip = nullptr;
    std::array<engine::Button*, kStripCells> m_stripButtons{};
    std::array<engine::Sprite*, kStripCells> m_stripFrames{};
    engine::Sprite* m_stripHighlight = nullptr;
    engine::Button* m_backButton = nullptr;
    std::array<engine::Button*, 2> m_arrows{};
    engine::Sprite* m_previewPanel = nullptr;
    engine::Node* m_bonusPanel = nullptr;
    engine::Node* m_preview = nullptr;
    int m_previewKind = -1;
    engine::Button* m_buyButton = nullptr;
    engine::Node* m_priceNode = nullptr;
    engine::Label* m_priceLabel = nullptr;
    engine::Label* m_fragmentLabel = nullptr;
};
