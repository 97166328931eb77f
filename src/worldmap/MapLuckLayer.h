#pragma once

#include <array>
#include <functional>

#include "common/TouchParentLayer.h"
#include "engine/Widget.h"

namespace engine {
class Button;
class Layer;
class Node;
class Ref;
class Sprite;
}

class HomeStatusBar;

// The lucky box: nine closed boxes over one stored set of nine prizes. A box
// costs 3000 coins and pays the set's next prize in slot order, whichever box
// is tapped; 3 diamonds draw a new set. The set stays stored until its ninth
// box is opened; a new one starts with a panel of its totals.
class MapLuckLayer : public TouchParentLayer
{
public:
    static constexpr int kBoxCount = 9;
    static constexpr int kBoxPrice = 3000;
    static constexpr int kResetPrice = 3;
    // Prize kinds of the set.
    enum { kPrizeDiamonds = 0, kPrizeCoins = 1, kPrizeFragments = 2, kPrizeNothing = 3 };
    // What a tap on the background does.
    enum { kStateBeginWaiting = 1, kStateBoxes = 2, kStateBusy = 3, kStatePrizeShown = 4 };

    static constexpr const char* kOpenCountKey = "Luckydraw_Now_Openbox_Num";
    static constexpr const char* kKindKey = "Luckydraw_Box_Kind_%d";
    static constexpr const char* kAmountKey = "Luckydraw_Box_Kind_Num_%d";
    static constexpr const char* kOpenedKey = "Luckydraw_Openbox_Bool_%d";

    struct Slot { int kind = kPrizeNothing; int amount = 0; bool opened = false; };

    static MapLuckLayer* create(HomeStatusBar* statusBar);
    using TouchParentLayer::init;
    virtual bool init(HomeStatusBar* statusBar);

    // Loads the stored set; true when there is none to go on with.
    bool InitDataIfReset();
    void InitBoxData();
    void CreateBoxLuckBegin();
    void BoxLuckStepID(int step);
    void CreateClickBoxLayer();
    void OpenBoxButton(engine::Ref* sender, engine::Widget::TouchEventType type, int slot);
    void ResetBoxButton(engine::Ref* sender, engine::Widget::TouchEventType type, engine::Node* plate);
    void ClearBoxLayer(engine::Ref* sender);
    void ClearNoTouchAll(bool close);
    void CreateBoxOpenFunc(int slot);
    void OpenBoxDiamond(int amount);
    void OpenBoxMoney(int amount);
    void OpenBoxClothing(int amount);
    void OpenBoxNull();
    void ShowBoxLayer();

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The smallest and largest amount a set holds of a prize kind.
    static int LeastAmount(int kind);
    static int MostAmount(int kind);

    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    int GetLuckState() const { return m_luckState; }
    int GetOpenCount() const { return m_openCount; }
    const Slot& GetSlot(int slot) const;
    engine::Node* GetBeginPanel() const { return m_beginPanel; }
    engine::Node* GetBoxView() const { return m_boxView; }
    engine::Button* GetBoxButton(int slot) const;
    engine::Node* GetBoxNode(int slot) const;
    engine::Button* GetCloseButton() const { return m_closeButton; }
    engine::Button* GetResetButton() const { return m_resetButton; }
    engine::Layer* GetPrizeLayer() const { return m_prizeLayer; }

protected:
    MapLuckLayer() = default;

private:
    void StoreSet() const;
    bool AllOpened() const;
    int SetTotal(int kind) const;
    void ArmBoxView();
    // The prize animation of an opening; diamonds and fragments show their own pictures.
    void PlayPrizeBox(const char* file, const char* picture);
    void ShowPrize(int kind, int amount);
    void CountOpened();
    void After(float seconds, const std::function<void()>& callback);

    HomeStatusBar* m_statusBar = nullptr;   // borrowed: the home map's bar
    int m_openCount = 0;
    std::array<Slot, kBoxCount> m_slots{};
    int m_luckState = kStateBoxes;
    engine::Node* m_beginPanel = nullptr;   // our children while they show
    engine::Node* m_boxView = nullptr;
    std::array<engine::Button*, kBoxCount> m_boxButtons{};
    std::array<engine::Node*, kBoxCount> m_boxNodes{};
    engine::Button* m_closeButton = nullptr;
    engine::Button* m_resetButton = nullptr;
    engine::Sprite* m_resetPlate = nullptr;
    engine::Layer* m_prizeLayer = nullptr;
    engine::Node* m_prizeNode = nullptr;
};
