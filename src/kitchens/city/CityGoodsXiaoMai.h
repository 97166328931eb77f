#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerCity;

// The dough station of map 6 (goods 3): a tap on the flour pile fills the
// work area with raw dough balls ("Num", at most three); a tap on the work
// area kneads them all for "MakeTime" seconds; the kneaded balls (goods 15)
// are then taken one by one, the last first, as mains for the plates. The
// pile fills nothing again until the last kneaded ball is gone.
class CityGoodsXiaoMai : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 3;
    static constexpr int kPlaces = 3;
    static constexpr const char* kKneadFile = "GameAct/Scene_6_Act/RoumianNode.csb";

    static CityGoodsXiaoMai* create(GameLayerCity* layer);
    bool init(GameLayerCity* layer);

    void CreateGoodsInit();
    // A tap on the flour pile fills the empty places (true when it did).
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // A tap on the work area starts kneading the raw balls (true when it did).
    bool IfTouchGoodsWork(const engine::Vec2& point);
    // Lifts the last kneaded ball (DragKind 3).
    bool IfTouchGoodsMove(const engine::Vec2& point);
    // The held ball was used or thrown away.
    void DeleteGoods();
    // A ball that flew back needs nothing: it is back in its place.
    void RecoverGoodsState() {}

    void CreateTableXiaomai();
    void PlayRoumianAct();
    void CreateXiaomaiComplete();
    // Lays the balls out for their count.
    void SetGoodsInitPost();
    // The layout row of ball i while count balls lie there.
    static int BallRow(int count, int ball);

    int GetNum() const { return m_num; }
    int GetCount() const { return m_count; }
    int GetSelected() const { return m_selected; }
    bool IsKneading() const { return m_kneading; }
    bool IsReady() const { return m_ready; }
    engine::Sprite* GetBall(int place) const;
    engine::Sprite* GetPileTouch() const { return m_pileTouch; }
    engine::Sprite* GetWorkTouch() const { return m_workTouch; }

protected:
    CityGoodsXiaoMai() = default;

private:
    std::array<engine::Sprite*, kPlaces> m_balls{};   // on the top sheet; null for an empty place
    engine::Sprite* m_pileTouch = nullptr;            // null while the station is locked
    engine::Sprite* m_workTouch = nullptr;
    int m_num = 0;
    int m_count = 0;
    int m_selected = -1;
    bool m_kneading = false;
    bool m_ready = false;
};
