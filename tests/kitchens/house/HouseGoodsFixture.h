#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "kitchens/KitchenLayer.h"
#include "support/PackageOverlay.h"
#include "support/TestDriver.h"

namespace engine {
class Node;
}

// A kitchen with nothing but the three named backgrounds the house stations
// hang their pictures on, and a tutorial the test sets and counts.
class StandInHouse : public KitchenLayer
{
public:
    static StandInHouse* create();
    bool init();

    bool KitchenTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void KitchenTouchMoved(engine::Touch*, engine::Event*) override {}
    void KitchenTouchEnded(engine::Touch*, engine::Event*) override {}
    int GetMoveFoodID() override { return -1; }
    void TouchTrashFunc(const engine::Vec2&, bool) override {}
    engine::Node* GetTableNode() const override { return m_bg2; }

    int GetTeachId() const override { return teachId; }
    void TeachAddTouchStep() override { ++addTouchSteps; }
    void TeachShowInfoBg(bool lifted) override { lifted ? ++bubbleLifted : ++bubbleReturned; }
    void TeachTrashCreate() override { ++trashTeaches; }

    engine::Node* Bg(int index) const;

    int teachId = -1;
    int addTouchSteps = 0;
    int bubbleLifted = 0;
    int bubbleReturned = 0;
    int trashTeaches = 0;

private:
    engine::Node* m_bg0 = nullptr;   // our children
    engine::Node* m_bg1 = nullptr;
    engine::Node* m_bg2 = nullptr;
};

// A headless game with the house kitchen's records written to a throw-away
// folder searched first, hit-box pictures of known sizes there, a fresh
// settings store and sound effects on. Stations go onto a stand-in kitchen
// in the running scene.
class HouseGoodsFixture
{
public:
    HouseGoodsFixture();
    ~HouseGoodsFixture();
    HouseGoodsFixture(const HouseGoodsFixture&) = delete;
    HouseGoodsFixture& operator=(const HouseGoodsFixture&) = delete;

    // Level-0 record of a goods of map 1; call before the station is built.
    void SetGoods(int goods, const GoodsLevelRecord& record);
    // Bool "Game_Big1_Goods%d_Save_Lock".
    static void Open(int goods, bool open = true);

    // The stand-in kitchen, running; the records written so far are on disk.
    StandInHouse& Kitchen();
    // Adds a station built on the kitchen and returns it.
    template <class T>
    T* Add()
    {
        StandInHouse& kitchen = Kitchen();
        T* goods = T::create(&kitchen);
        if (goods)
            kitchen.addChild(goods);
        return goods;
    }

    TestDriver& Game() { return m_game; }
    // Effects played so far with this id.
    static int Effects(int soundId);
    // Sprites under a node (any depth) showing this picture.
    static int CountPictures(const engine::Node* root, const std::string& picture);
    // The world centre of a hit box file placed at a layout point.
    static engine::Vec2 At(float x, float y) { return engine::Vec2(x, y); }

    static GoodsLevelRecord Record(int makeTime, int badTime, int num, int price = 1, int level = 0);

private:
    void WriteKitchen() const;
    void WritePicture(const std::string& name, int width, int height) const;

    TestDriver m_game;
    PackageOverlay m_files;   // outlives the scenes (~HouseGoodsFixture ends them), not m_game
    std::map<int, GoodsLevelRecord> m_records;
    StandInHouse* m_kitchen = nullptr;   // child of the running scene
};
