/*
 * Runs the tutorials inside a level: a speech bubble shows text looked up by map, tutorial and
 * step, while a gate check tells stations whether they may react. The state is m_teachId with
 * m_teachStep, both -1 when idle, and EndTeach is where they return to that. InitTeach has to run
 * first, because it loads the texts and registers the tap listener. The bubble is built on first
 * use and afterwards moved, refilled or hidden. A stored key per tutorial remembers whether it is
 * still to be shown. The trash tutorial has a bubble of its own but shares the id and step.
 */
#include "kitchens/TeachLayer.h"

#include <iterator>

#include "common/FrameSprite.h"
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
#include "engine/StringUtils.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kBubble = "GameTeach/teach_info_bg.png";
constexpr const char* kBubbleBig = "GameTeach/teach_info_bg_big.png";
constexpr const char* kArrow = "GameTeach/arrow.png";
constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
constexpr const char* kArrowsFile = "GameAct/NewTeachAct/TeachArrowsAct2.csb";

// Where the arrow sits on the bubble for each direction; 4 and 5 show none.
constexpr TeachLayer::ArrowPlace kArrowPlaces[] = {
    {0, 135.0f, {-12, 180}}, {1, 45.0f, {-12, -15}}, {2, 225.0f, {260, 180}},
    {3, -45.0f, {260, -15}}, {6, -90.0f, {265, 81}},
};
// Replaces the table's (260, -15) when setBgInfoPost is called with keepArrow and direction 3,
// which is 85 further right to reach the corner of the wider bubble.
const engine::Vec2 kBigBubbleArrow(345, -15);
// Maps 5 and 6: direction 6 stands upright at the bubble's corner.
constexpr TeachLayer::ArrowPlace kUprightArrowPlaces[] = {
    {0, 135.0f, {-12, 180}}, {1, 45.0f, {-12, -15}}, {2, 225.0f, {260, 180}},
    {3, -45.0f, {260, -15}}, {6, 0.0f, {0, 0}},
};

// The guide figure stands mirrored at the bubble's left edge.
const engine::Vec2 kElfinAt(-15, 80);
constexpr float kElfinScale = 0.8f;
// On the big bubble the text moves right by half the extra width.
constexpr float kBigShiftX = 42.0f;
const engine::Color4B kTextColour(130, 69, 40, 255);

// The text's look per language: size, extra kerning, line height, place on
// the bubble and line width.
const TeachLayer::TextStyle kTextStyles[DataGame::kLanguageCount] = {
    {30, 0, 24, {121, 93}, 205}, {24, 0, 28, {121, 87}, 205}, {24, 0, 28, {121, 87}, 205},
    {20, 2, 26, {121, 82}, 205}, {20, 2, 26, {121, 82}, 205}, {26, 0, 22, {121, 93}, 215},
};

// The trash tutorial's bubble stands above the trash can.
const engine::Vec2 kTrashBubbleAt(420, 190);

constexpr const char* kLanguagePrefix[DataGame::kLanguageCount] = {"en_", "", "", "Jp_", "Ko_", "De_"};

// Builds a new action on each call, since one action object cannot drive two nodes. The first
// half-second goes from the node's current scale to 1.2; after that it swings between 0.8 and 1.2,
// one second a beat.
engine::Action* Pulse()
{
    return engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f),
                                                                  engine::ScaleTo::create(0.5f, 0.8f)));
}

} // namespace

bool TeachLayer::IsTeachPending(int teachId)
{
    // A key that was never written reads as true, so with fresh settings each tutorial is pending.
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

bool TeachLayer::StationsOpen(int map, std::initializer_list<StationNeed> needs)
{
    DataReadGame data;
    data.ReadGoodsLevelData(map);
    // An empty list passes. A need of {goods, 0} asks only that the station is open, while {goods,
    // 2} also fails when Num is 1.
    for (const StationNeed& need : needs) {
        if (!KitchenGoodsLayer::IsGoodsOpen(map, need.goods))
            return false;
        if (need.least > 0 && data.CurGoods(need.goods).Num < need.least)
            return false;
    }
    return true;
}

bool TeachLayer::MayStartTeach(int teachId, std::initializer_list<StationNeed> needs) const
{
    if (!IsTeachPending(teachId))
        return false;
    if (StationsOpen(m_map, needs))
        return true;
    engine::Log("tutorial %d waits: map %d lacks a station its steps need", teachId, m_map);
    return false;
}

bool TeachLayer::IsEnglish() const
{
    return GameControl::CurrentLanguageId() == 0;
}

const TeachLayer::TextStyle& TeachLayer::TextStyleOf(int languageId)
{
    if (languageId < 0 || languageId >= kLanguageCount)
        return kTextStyles[0];
    return kTextStyles[languageId];
}

const TeachLayer::ArrowPlace* TeachLayer::ArrowPlaceOf(int arrowDir) const
{
    // The search goes by dir and not by index, because the fifth row holds direction 6. Directions
    // 4 and 5 have no row, and the null they give makes setBgInfoPost hide the arrow.
    for (const ArrowPlace& p : kArrowPlaces)
        if (p.dir == arrowDir)
            return &p;
    return nullptr;
}

const TeachLayer::ArrowPlace* TeachLayer::UprightArrowPlaceOf(int arrowDir)
{
    for (const ArrowPlace& p : kUprightArrowPlaces)
        if (p.dir == arrowDir)
            return &p;
    return nullptr;
}

void TeachLayer::PlaceElfinFacingText(engine::Node* elfin, int arrowDir)
{
    if (!elfin)
        return;
    // Directions 2, 3, 4 and 6 fall to the left edge, where the negative x scale mirrors the
    // figure. The scale is written in both cases because an earlier call may have left the figure
    // turned the other way.
    const bool right = arrowDir == -1 || arrowDir == 0 || arrowDir == 1 || arrowDir == 5;
    elfin->setPosition(right ? engine::Vec2(255, 80) : kElfinAt);
    elfin->setScale(right ? kElfinScale : -kElfinScale, kElfinScale);
}

engine::Label* TeachLayer::CreateTextLabel() const
{
    const int language = GameControl::CurrentLanguageId();
    // The style comes through the virtual function, so a map with a different bubble can change
    // the look without building its own label. The position is in the bubble's coordinates, and
    // the caller has to add the label to that bubble.
    const TextStyle& style = BubbleTextStyle(language);
    engine::Label* label = engine::Label::createWithTTF(std::string(), FontPathTable[language], style.fontSize);
    label->setAdditionalKerning(style.kerning);
    label->setLineHeight(style.lineHeight);
    label->setMaxLineWidth(style.lineWidth);
    label->setTextColor(kTextColour);
    label->setPosition(style.position);
    label->setName("TeachText");
    return label;
}

engine::Node* TeachLayer::CreateElfin() const
{
    engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
    elfin->setScale(-kElfinScale, kElfinScale);
    elfin->setName("TeachElfin");
    GameControl::StudioNodePlay(kElfinFile, elfin, true);
    return elfin;
}

bool TeachLayer::InitTeach(SceneGame* scene, int map)
{
    if (!engine::Layer::init())
        return false;
    m_scene = scene;
    m_map = map;
    // Read once: every bubble of the level looks its text up here.
    m_texts = engine::PropertyList::readStringDictionary(kTextFile);
    m_teachId = -1;
    m_teachStep = -1;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // The kitchen gets the same touch: a tap advances a text step and still
    // reaches whatever lies under it.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Both endings count as a tap, so a cancelled touch also advances a text step. Capturing this
    // is sound because the listener is bound to this node below and goes away with it.
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { TouchClickTeach(); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { TouchClickTeach(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool TeachLayer::TeachShowStep(int gate)
{
    if (m_teachId == -1)
        return true;
    // A gate of -1 has to be refused before the comparison. GateOfStep gives -1 for a step that
    // opens nothing, and the two would otherwise match and let the station react.
    return gate != -1 && GateOfStep(m_teachStep) == gate;
}

std::string TeachLayer::TeachText(int textId, int textStep) const
{
    // In language 0, map 3 with text 7 and step 2 reads the key en_Scene_3_Teach_ID_7_2. A missing
    // key is logged and shows as an empty text, so the tutorial can still go on.
    const std::string key = std::string(LanguagePrefix(GameControl::CurrentLanguageId())) +
                            engine::StringFormat("Scene_%d_Teach_ID_%d_%d", m_map, textId, textStep);
    const auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        engine::Log("tutorial text %s is missing", key.c_str());
        return std::string();
    }
    return found->second;
}

void TeachLayer::CreateShowInfoBg(int textId, int textStep)
{
    // A bubble that exists is left as it is, text included; setBgInfoPost is what refills it.
    // Arrow, figure and label are children of the bubble, so hiding or moving it takes them along.
    if (m_infoBg)
        return;
    m_infoBg = FrameSprite::Create(kBubble);
    // The anchor is read only here, so a map that wants the bubble's middle must set
    // m_bubbleAnchor before its first bubble is built.
    m_infoBg->setAnchorPoint(m_bubbleAnchor);
    m_infoBg->setName("TeachInfoBg");
    addChild(m_infoBg, 10);

    m_arrow = FrameSprite::Create(kArrow);
    m_arrow->setName("TeachArrow");
    m_arrow->setVisible(false);
    m_infoBg->addChild(m_arrow, 3);

    m_elfin = CreateElfin();
    PlaceElfin(m_elfin, -1);
    m_infoBg->addChild(m_elfin, 3);

    m_label = CreateTextLabel();
    m_infoBg->addChild(m_label, 2);

    m_shownText = TeachText(textId, textStep);
    m_label->setString(m_shownText);
    m_infoBg->setPosition(engine::Vec2(640, 420));
}

void TeachLayer::SetBubblePicture(bool big)
{
    if (!m_infoBg)
        return;
    FrameSprite::Change(m_infoBg, big ? kBubbleBig : kBubble);
}

void TeachLayer::setBgInfoPost(bool show, const engine::Vec2& pos, int arrowDir, int textId, int textStep,
                               bool keepArrow)
{
    GameControl::SetFireTeachBaseFirstId(m_map, m_scene ? m_scene->GetLevel() : 0, textStep);
    if (!m_infoBg)
        CreateShowInfoBg(textId, textStep);
    m_infoBg->setVisible(show);
    m_infoBg->setPosition(pos);

    const ArrowPlace* place = ArrowPlaceOf(arrowDir);
    PlaceElfin(m_elfin, arrowDir);
    // A direction without a place hides the arrow. With keepArrow and a direction other than 3,
    // the arrow is only made visible again where it last stood. Otherwise rotation and position
    // are both written; keepArrow with direction 3 takes the rotation from the table but the
    // position from kBigBubbleArrow.
    if (!place) {
        m_arrow->setVisible(false);
    } else if (keepArrow && arrowDir != 3) {
        m_arrow->setVisible(true);
    } else {
        m_arrow->setVisible(true);
        m_arrow->setRotation(place->rotation);
        m_arrow->setPosition(keepArrow ? kBigBubbleArrow : place->at);
    }

    // The text is refreshed even when show is false, so GetShownText already matches the step
    // while the bubble is hidden.
    m_shownText = TeachText(textId, textStep);
    m_label->setString(m_shownText);
}

void TeachLayer::setBgTextScale(float width, float lineHeight, bool big)
{
    if (!IsEnglish())
        return;
    // The ids of -1 only serve to get the bubble built; the next setBgInfoPost puts in the real
    // text.
    if (!m_infoBg)
        CreateShowInfoBg(-1, -1);
    m_label->setMaxLineWidth(width);
    m_label->setLineHeight(lineHeight);
    SetBubblePicture(big);
    const engine::Vec2 at = BubbleTextStyle(GameControl::CurrentLanguageId()).position;
    // With the default English style the label stands at x = 121, and at 121 + 42 = 163 on the big
    // bubble. The shift starts from the style each time, so repeated calls do not add up.
    m_label->setPosition(big ? engine::Vec2(at.x + kBigShiftX, at.y) : at);
    // This overrides the position PlaceElfin chose but leaves the scale alone, so whichever of
    // this method and setBgInfoPost runs last decides where the figure stands.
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
    // Without the stop, each call would add another endless pulse to the same arrow.
    m_arrow->stopAllActions();
    m_arrow->runAction(Pulse());
}

void TeachLayer::ShowArrows(const engine::Vec2& pos, float scale)
{
    // The previous arrows go before the file check, so old ones never stay behind for a new step
    // even when the new ones cannot be loaded.
    RemoveArrows();
    if (!engine::FileUtils::getInstance()->isFileExist(kArrowsFile))
        return;   // the arrows are an extra; a package without them still teaches
    m_arrows = GameControl::ReturnStudioNode(kArrowsFile, pos);
    m_arrows->setScaleX(scale);
    // Only x keeps the sign: a scale of -0.5 gives x -0.5 and y 0.5, which mirrors the arrows
    // without turning them upside down.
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
    // The id is copied now because m_teachId may have changed when the delay ends. The step must
    // also still be -1 by then, so a tutorial that has already moved on is not thrown back to its
    // first step.
    const int teachId = m_teachId;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, teachId, firstStep] {
        // A tutorial ended (or replaced) meanwhile keeps its own state.
        if (m_teachId == teachId && m_teachStep == -1)
            m_teachStep = firstStep;
    })));
}

void TeachLayer::EndTeach(bool done, bool keepBubble)
{
    // The key has to be written before the id is cleared, because the id names it. When done is
    // false the key is left as it was, and a tutorial that is still pending can come again.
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
    // The key is cleared on showing and not on the closing tap, so leaving the level with the
    // bubble open does not bring it back next time.
    SetTeachPending(kTrashTeachId, false);

    // Built for the first showing and then reused, with its text fixed at that moment. It is
    // separate from m_infoBg, so the scripted tutorials' bubble keeps its own place and text.
    if (!m_trashBg) {
        m_trashBg = FrameSprite::Create(kBubble);
        m_trashBg->setAnchorPoint(engine::Vec2(0, 0));
        m_trashBg->setName("TrashTeachBg");
        addChild(m_trashBg, 11);
        m_trashBg->addChild(CreateElfin(), 3);
        engine::Label* label = CreateTextLabel();
        label->setString(TeachText(kTrashTeachId, 0));
        m_trashBg->addChild(label, 2);
        engine::Sprite* arrow = FrameSprite::Create(kArrow);
        // The same rotation and place as direction 1 in kArrowPlaces, written out because this
        // bubble does not go through setBgInfoPost.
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
    // EndTeach hides only the main bubble, so this one has to be hidden here.
    if (m_trashBg)
        m_trashBg->setVisible(false);
    EndTeach(false);   // its key went false when it showed
    return true;
}
