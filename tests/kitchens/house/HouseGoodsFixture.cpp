#include "kitchens/house/HouseGoodsFixture.h"

#include <memory>
#include <vector>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/HouseHitBoxes.h"
#include "kitchens/HouseKitchenCsv.h"
#include "support/EffectsPlayed.h"
#include "support/EncodePng.h"

StandInHouse* StandInHouse::create()
{
    auto* kitchen = new StandInHouse();
    // A failed init leaves the object without an owner, so it is deleted here. On success
    // autorelease takes it over, and the caller must add it to a parent to keep it.
    if (!kitchen->init()) {
        delete kitchen;
        return nullptr;
    }
    kitchen->autorelease();
    return kitchen;
}

bool StandInHouse::init()
{
    if (!InitKitchen(nullptr, 1, nullptr))
        return false;
    engine::Node** bgs[] = {&m_bg0, &m_bg1, &m_bg2};
    for (int i = 0; i < 3; ++i) {
        *bgs[i] = engine::Node::create();
        (*bgs[i])->setContentSize(engine::Size(1280, 720));
        // The orders are 60, 40 and 20, so bg_0 is drawn in front and bg_2 at the back.
        addChild(*bgs[i], 20 * (3 - i), engine::StringFormat("bg_%d", i));
    }
    return true;
}

engine::Node* StandInHouse::Bg(int index) const
{
    // An index other than 0 or 1 gives the third background.
    return index == 0 ? m_bg0 : index == 1 ? m_bg1 : m_bg2;
}

HouseGoodsFixture::HouseGoodsFixture()
    : m_files("hb-house-goods")
{
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    GameApplication::enableSoundEffectt = true;
    engine::AudioEngine::clearCallLog();
    for (const HousePicture& box : kHouseHitBoxes)
        WritePicture(box.file, box.width, box.height);
}

HouseGoodsFixture::~HouseGoodsFixture()
{
    // Ends the scenes while the overlay files still exist, since members are destroyed after this
    // body.
    engine::Director::getInstance()->reset();
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    GameApplication::enableSoundEffectt = false;
}

void HouseGoodsFixture::SetGoods(int goods, const GoodsLevelRecord& record)
{
    m_records[goods] = record;
}

void HouseGoodsFixture::Open(int goods, bool open)
{
    engine::SettingsStore::getInstance()->setBool(engine::StringFormat("Game_Big1_Goods%d_Save_Lock", goods), open);
}

StandInHouse& HouseGoodsFixture::Kitchen()
{
    if (!m_kitchen) {
        // Written before the kitchen and its stations are created so that they can find the
        // records; a SetGoods after this point no longer reaches the file.
        WriteKitchen();
        engine::Scene* scene = engine::Scene::create();
        m_kitchen = StandInHouse::create();
        scene->addChild(m_kitchen);
        m_game.RunScene(scene);
    }
    return *m_kitchen;
}

GoodsLevelRecord HouseGoodsFixture::Record(int makeTime, int badTime, int num, int price, int level)
{
    GoodsLevelRecord record;
    record.Level = level;
    record.GamePrice = price;
    record.MakeTime = makeTime;
    record.BadTime = badTime;
    record.Num = num;
    return record;
}

void HouseGoodsFixture::WriteKitchen() const
{
    m_files.Write("Data/Level_1_House/Kitchen_1.csv", HouseKitchenCsv(m_records, false));
}

void HouseGoodsFixture::WritePicture(const std::string& name, int width, int height) const
{
    m_files.Write(name, EncodePng(width, height, 0xffffffffu));
}

int HouseGoodsFixture::Effects(int soundId)
{
    return EffectsPlayed(soundId);
}

// Counts root itself and then goes down through its children. A null root counts as 0, so a
// missing sprite needs no check by the caller.
int HouseGoodsFixture::CountPictures(const engine::Node* root, const std::string& picture)
{
    if (!root)
        return 0;
    int count = 0;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(root))
        count += sprite->getResourceName() == picture ? 1 : 0;
    for (const engine::Node* child : root->getChildren())
        count += CountPictures(child, picture);
    return count;
}
