#include "kitchens/TeachLayer.h"

#include <iterator>

#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/StringUtils.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kBubble = "GameTeach/teach_info_bg.png";
constexpr const char* kBubbleBig = "GameTeach/teach_info_bg_big.png";
constexpr const char* kArrow = "GameTeach/arrow.png";
constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
constexpr const char* kArrowsFile = "GameAct/NewTeachAct/TeachArrowsAct2.csb";

// Where the arrow sits on the bubble for each direction; 4 and 5 show none.
struct ArrowPlace { int dir; float rotation; engine::Vec2 at; };
constexpr ArrowPlace kArrowPlaces[] = {
    {0, 135.0f, {-12, 180}}, {1, 45.0f, {-12, -15}}, {2, 225.0f, {260, 180}},
    {3, -45.0f, {260, -15}}, {6, -90.0f, {265, 81}},
};
const engine::Vec2 kBigBubbleArrow(345, -15);

// The figure and the text on the two bubble pictures.
constexpr float kNormalWidth = 205.0f;
constexpr float kNormalLine = 24.0f;
const engine::Vec2 kElfinAt(-40, 70);
const engine::Vec2 kLabelAt(140, 90);
const engine::Vec2 kLabelAtBig(180, 90);
constexpr float kFontSize = 20.0f;

// The trash tutorial's bubble stands above the trash can.
const engine::Vec2 kTrashBubbleAt(420, 190);

constexpr const char* kLanguagePrefix[DataGame::kLanguageCount] = {"en_", "", "", "Jp_", "Ko_", "De_"};

engine::Sprite* Picture(const std::string& name)
{
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        return engine::Sprite::createWithSpriteFrame(frame);
    return engine::Sprite::create(name);
}

engine::Action* Pulse()
{
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f),
                                                                  engine::ScaleTo::create(0.5f, 0.8f)));
}

} // namespace

bool TeachLayer::IsTeachPending(int teachId)
{
    return engine::SettingsStore::getInstance()->getBool(engine::StringFormat("Save_Teach_Data_%d", teachId), true);
}

void TeachLayer::SetTeachPending(int teachId, bool pending)
{
    engine::SettingsStore::getInstance()->setBool(engine::StringFormat("Save_Teach_Data_%d", teachId), pending);
}

const char* TeachLayer::LanguagePrefix(int languageId)
{
    if (languageId < 0 || languageId >= int(std::size(kLanguagePrefix)))
        return kLanguagePrefix[0];
    return kLanguagePrefix[languageId];
}

int TeachLayer::CurrentLanguageId()
{
    const int id = engine::SettingsStore::getInstance()->getInt("Game_Language_String", 0);
    return (id >= 0 && id < kLanguageCount) ? id : 0;
}

bool TeachLayer::InitTeach(SceneGame* scene, int map)
{
    if (!engine::Layer::init())
        return false;
    m_scene = scene;
    m_map = map;
    m_teachId = -1;
    m_teachStep = -1;
    m_listener = engine::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(false);
    // The kitchen gets the same touch: a tap advances a text step and still
    // reaches whatever lies under it.
    m_listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    m_listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { TouchClickTeach(); };
    m_listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { TouchClickTeach(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
    return true;
}

bool TeachLayer::TeachShowStep(int gate)
{
    if (m_teachId == -1)
        return true;
    return gate != -1 && GateOfStep(m_teachStep) == gate;
}

std::string TeachLayer::TeachText(int textId, int textStep) const
{
    const std::string key = std::string(LanguagePrefix(CurrentLanguageId())) +
                            engine::StringFormat("Scene_%d_Teach_ID_%d_%d", m_map, textId, textStep);
    const auto texts = engine::PropertyList::readStringDictionary(kTextFile);
    const auto found = texts.find(key);
    if (found == texts.end()) {
        engine::Log("tutorial text %s is missing", key.c_str());
        return std::string();
    }
    return found->second;
}

void TeachLayer::CreateShowInfoBg(int textId, int textStep)
{
    if (m_infoBg)
        return;
    m_infoBg = Picture(kBubble);
    m_infoBg->setAnchorPoint(engine::Vec2(0, 0));
    m_infoBg->setName("TeachInfoBg");
    addChild(m_infoBg, 10);

    m_arrow = Picture(kArrow);
    m_arrow->setName("TeachArrow");
    m_arrow->setVisible(false);
    m_infoBg->addChild(m_arrow, 3);

    m_elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
    m_elfin->setName("TeachElfin");
    m_infoBg->addChild(m_elfin, 2);
    GameControl::StudioNodePlay(kElfinFile, m_elfin, true);

    const int language = CurrentLanguageId();
    m_label = engine::Label::createWithTTF(std::string(), FontPathTable[language], kFontSize);
    m_label->setMaxLineWidth(kNormalWidth);
    m_label->setLineHeight(kNormalLine);
    m_label->setTextColor(engine::Color4B(96, 60, 30, 255));
    m_label->setPosition(kLabelAt);
    m_label->setName("TeachText");
    m_infoBg->addChild(m_label, 2);

    m_shownText = TeachText(textId, textStep);
    m_label->setString(m_shownText);
    m_infoBg->setPosition(engine::Vec2(640, 420));
}

void TeachLayer::SetBubblePicture(bool big)
{
    m_bigBubble = big;
    if (!m_infoBg)
        return;
    const char* name = big ? kBubbleBig : kBubble;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        m_infoBg->setSpriteFrame(frame);
    else
        m_infoBg->setTexture(name);
}

void TeachLayer::setBgInfoPost(bool show, const engine::Vec2& pos, int arrowDir, int textId, int textStep,
                               bool keepArrow)
{
    GameControl::SetFireTeachBaseFirstId(m_map, m_scene ? m_scene->GetLevel() : 0, textStep);
    if (!m_infoBg)
        CreateShowInfoBg(textId, textStep);
    m_infoBg->setVisible(show);
    m_infoBg->setPosition(pos);

    const ArrowPlace* place = nullptr;
    for (const ArrowPlace& p : kArrowPlaces)
        if (p.dir == arrowDir)
            place = &p;
    if (!place) {
        m_arrow->setVisible(false);
    } else if (keepArrow && arrowDir != 3) {
        m_arrow->setVisible(true);
    } else {
        m_arrow->setVisible(true);
        m_arrow->setRotation(place->rotation);
        m_arrow->setPosition(keepArrow ? kBigBubbleArrow : place->at);
    }

    m_shownText = TeachText(textId, textStep);
    m_label->setString(m_shownText);
}

void TeachLayer::setBgTextScale(float width, float lineHeight, bool big)
{
    if (!IsEnglish())
        return;
    if (!m_infoBg)
        CreateShowInfoBg(-1, -1);
    m_label->setMaxLineWidth(width);
    m_label->setLineHeight(lineHeight);
    SetBubblePicture(big);
    m_label->setPosition(big ? kLabelAtBig : kLabelAt);
    m_elfin->setPosition(kElfinAt);
}

void TeachLayer::HideInfoBg()
{
    if (m_infoBg)
        m_infoBg->setVisible(false);
}

void TeachLayer::PulseArrow()
{
    if (!m_arrow)
        return;
    m_arrow->stopAllActions();
    m_arrow->runAction(Pulse());
}

void TeachLayer::ShowArrows(const engine::Vec2& pos, float scale)
{
    RemoveArrows();
    if (!engine::FileUtils::getInstance()->isFileExist(kArrowsFile))
        return;   // the arrows are an extra; a package without them still teaches
    m_arrows = GameControl::ReturnStudioNode(kArrowsFile, pos);
    m_arrows->setScaleX(scale);
    m_arrows->setScaleY(scale < 0 ? -scale : scale);
    m_arrows->setName("TeachArrows");
    addChild(m_arrows, 5);
    GameControl::StudioNodePlay(kArrowsFile, m_arrows, true);
}

void TeachLayer::RemoveArrows()
{
    if (!m_arrows)
        return;
    m_arrows->removeFromParent();
    m_arrows = nullptr;
}

void TeachLayer::BeginFirstStepAfter(float delay, int firstStep)
{
    const int teachId = m_teachId;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, teachId, firstStep] {
        // A tutorial ended (or replaced) meanwhile keeps its own state.
        if (m_teachId == teachId && m_teachStep == -1)
            m_teachStep = firstStep;
    })));
}

void TeachLayer::EndTeach(bool done, bool keepBubble)
{
    if (done && m_teachId != -1)
        SetTeachPending(m_teachId, false);
    m_teachId = -1;
    m_teachStep = -1;
    if (!keepBubble)
        HideInfoBg();
    RemoveArrows();
}

void TeachLayer::InitClearTeach()
{
    EndTeach(true);
}

void TeachLayer::TrashTeachCreate()
{
    // Another tutorial keeps its gates; the trash one waits for a later burn.
    if (m_teachId != -1 || !IsTeachPending(kTrashTeachId))
        return;
    m_teachId = kTrashTeachId;
    m_teachStep = -1;
    SetTeachPending(kTrashTeachId, false);

    if (!m_trashBg) {
        m_trashBg = Picture(kBubble);
        m_trashBg->setAnchorPoint(engine::Vec2(0, 0));
        m_trashBg->setName("TrashTeachBg");
        addChild(m_trashBg, 11);
        engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
        m_trashBg->addChild(elfin, 2);
        GameControl::StudioNodePlay(kElfinFile, elfin, true);
        engine::Label* label = engine::Label::createWithTTF(TeachText(kTrashTeachId, 0),
                                                            FontPathTable[CurrentLanguageId()], kFontSize);
        label->setMaxLineWidth(kNormalWidth);
        label->setLineHeight(kNormalLine);
        label->setTextColor(engine::Color4B(96, 60, 30, 255));
        label->setPosition(kLabelAt);
        label->setName("TeachText");
        m_trashBg->addChild(label, 2);
        engine::Sprite* arrow = Picture(kArrow);
        arrow->setRotation(45.0f);
        arrow->setPosition(engine::Vec2(-12, -15));
        m_trashBg->addChild(arrow, 3);
        arrow->runAction(Pulse());
    }
    m_trashBg->setPosition(kTrashBubbleAt);
    m_trashBg->setVisible(true);
}

bool TeachLayer::TouchClickTrashTeach()
{
    if (m_teachId != kTrashTeachId)
        return false;
    if (m_trashBg)
        m_trashBg->setVisible(false);
    EndTeach(false);   // its key went false when it showed
    return true;
}
