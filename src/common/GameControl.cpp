/*
 * Gathers static helpers that the game's screens share: counters and time stamps in the settings
 * store, dragging and hit tests, hint labels, studio timelines and the shield shown while a video
 * is awaited. Settings access goes through FormKey, which checks the arguments against the places
 * in a key pattern before anything is read or written. Touch handling and the black side bands
 * both rest on SideBandWidth, which measures the screen in units of a 720-high layout. Hints, the
 * shield and pausing work on the running scene and do nothing without one. The analytics hook is
 * the one piece of state kept here.
 */
#include "common/GameControl.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "common/McAudio.h"
#include "common/PayShieldLayer.h"
#include "data/DataGame.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/CSLoader.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "engine/Widget.h"

namespace {

// Two's-complement view of 32 bits, without an implementation-defined cast.
int ToInt32(uint32_t bits)
{
    // Above 0x7fffffff the complement fits an int, so no step overflows: 0xffffffff gives -0 - 1 =
    // -1, and 0x80000000 gives -2147483647 - 1, the smallest int.
    return bits <= 0x7fffffffu ? int(bits) : -int(~bits) - 1;
}

// Stamps and counters wrap at 32 bits instead of overflowing.
int WrapAdd(int a, int b)
{
    return ToInt32(uint32_t(a) + uint32_t(b));
}

// The gap stays right across the wrap: a stamp of 2147483647 and a now of -2147483648 are 1 second
// apart.
int WrapSub(int a, int b)
{
    return ToInt32(uint32_t(a) - uint32_t(b));
}

// Fills the counted "%d" places one by one; the pattern never reaches printf,
// so a stray conversion in it cannot read a missing argument.
std::string FillPattern(const std::string& pattern, const int* args, int count)
{
    // With the arguments 3 and 1, "Save_Task_Scene_%d_%d_Kind" becomes "Save_Task_Scene_3_1_Kind".
    std::string key;
    size_t from = 0;
    for (int i = 0; i < count; ++i) {
        const size_t at = pattern.find("%d", from);
        if (at == std::string::npos)
            break;
        key.append(pattern, from, at - from);
        key += std::to_string(args[i]);
        // Going on behind the place just filled keeps inserted digits out of the next search.
        from = at + 2;
    }
    key.append(pattern, from, std::string::npos);
    return key;
}

// The key for up to three arguments, or nothing after logging the mismatch.
std::optional<std::string> FormKey(const std::string& pattern, std::initializer_list<int> given)
{
    // -1 means "not given", so it can never be a real argument. Each place in the pattern needs a
    // value other than -1 and each argument beyond the places must be -1: two places accept {4, 0,
    // -1} but refuse {4, -1, -1} and {4, 0, 7}.
    const int count = GameControl::GetSaveDataStringNumBool(pattern);
    int args[3] = {-1, -1, -1};
    int used = 0;
    bool fits = true;
    int i = 0;
    for (int v : given) {
        args[i] = v;
        if (i < count) {
            fits = fits && v != -1;
            ++used;
        } else {
            fits = fits && v == -1;
        }
        ++i;
    }
    // The loop sees no more places than it has arguments, so a pattern with three places given two
    // arguments is caught by the size test alone.
    if (!fits || count > int(given.size())) {
        engine::Log("%s ==== %d", pattern.c_str(), count);
        return std::nullopt;
    }
    return FillPattern(pattern, args, used);
}

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

GameControl::AnalyticsHook& Hook()
{
    // Built on first use, so a hook can be set even from another file's static initialiser.
    static GameControl::AnalyticsHook hook;
    return hook;
}

constexpr float kLayoutWidth = 1280.0f;
constexpr float kLayoutHeight = 720.0f;
// Width over height below this counts as narrow: 1180 x 720 gives 1.639 and is narrow, 1280 x 720
// gives 1.778 and is not.
constexpr float kWideRatio = 1.64f;
// On the 1180-wide design the layout's first 50 units lie off screen.
constexpr float kNarrowShift = 50.0f;

constexpr const char* kPublicInfo = "GameFonts/PublicInfo.xml";
constexpr const char* kHintFont = "GameFonts/fonts_cn.ttf";
constexpr engine::Color4B kHintOutline{101, 56, 3, 255};
constexpr int kHintOutlineWidth = 2;
constexpr int kHintZ = 100;
constexpr float kHintRise = 1.2f;
constexpr float kMoneyRise = 0.8333f;
constexpr float kShieldLife = 5.0f;

engine::Size VisibleSize()
{
    return engine::Director::getInstance()->getVisibleSize();
}

bool IsNarrow(const engine::Size& v)
{
    // A zero height makes no ratio; such a screen takes the wide branch.
    return v.height > 0 && v.width / v.height < kWideRatio;
}

// The wait text comes from a data file: its one "%d" is filled here instead
// of handing the text to printf; "%%" reads as '%', other '%' stay as they are.
std::string FillSeconds(const std::string& text, int seconds)
{
    // With 30 seconds, "Wait %d s, 100%%" reads "Wait 30 s, 100%". A second "%d" and a lone '%' at
    // the end are copied unchanged.
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out += '%';
                // Together with the loop's own step this passes both characters of the pair.
                ++i;
                continue;
            }
            if (text[i + 1] == 'd' && !filled) {
                out += std::to_string(seconds);
                filled = true;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A hint label on the running scene, rising and fading away.
void ShowHint(const std::string& text, float size, const engine::Color3B& colour, const engine::Vec2& position)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::Log("hint \"%s\" has no running scene", text.c_str());
        return;
    }
    engine::Label* label = engine::Label::createWithTTF(text, kHintFont, size);
    // The int width selects the outline overload; an engine::Size in its place would select the
    // shadow one.
    GameControl::SetLablePostColorShadow(label, position, colour, kHintOutline, kHintOutlineWidth);
    scene->addChild(label, kHintZ);
    GameControl::LabelMoveHintTextVanish(label);
}

engine::Vec2 VisibleCentre()
{
    const engine::Size v = VisibleSize();
    return engine::Vec2(v.width / 2, v.height / 2);
}

void PauseTree(engine::Node* node)
{
    // Pauses everything below the node but not the node itself. Actions run on the scene, such as
    // the delayed removal of the wait shield, therefore go on.
    for (engine::Node* child : node->getChildren()) {
        PauseTree(child);
        child->pause();
    }
}

// Drops its reference when the last copy of the callback holding it goes.
std::shared_ptr<engine::Node> Hold(engine::Node* node)
{
    // One retain is matched by one release in the deleter, however many copies of the callback
    // share the pointer.
    node->retain();
    return std::shared_ptr<engine::Node>(node, [](engine::Node* n) { n->release(); });
}

// A new timeline of the file, running on node; null for a null node.
engine::ActionTimeline* RunTimeline(const std::string& file, engine::Node* node)
{
    // This attaches the timeline and leaves the choice of frames to the StudioNodePlay overloads,
    // which pass the null on to their callers.
    if (!node) {
        engine::Log("studio timeline %s has no node", file.c_str());
        return nullptr;
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    node->runAction(timeline);
    return timeline;
}

} // namespace

int GameControl::GetSaveDataStringNumBool(const std::string& pattern)
{
    // Returns the number of "%d" places, not a yes or no. It has to find the same places as
    // FillPattern; both use a plain search, so "%%d" counts as one place in each.
    int count = 0;
    size_t at = pattern.find("%d");
    while (at != std::string::npos) {
        ++count;
        const size_t next = pattern.find('%', at + 1);
        if (next == std::string::npos)
            break;
        at = pattern.find("%d", next);
    }
    return count;
}

int GameControl::GetIntDataInfoValue(const std::string& pattern, int defaultValue, int a, int b, int c)
{
    const std::optional<std::string> key = FormKey(pattern, {a, b, c});
    // A key that does not fit its arguments gives 0, not defaultValue; the default is for a proper
    // key with nothing stored.
    return key ? Store().getInt(*key, defaultValue) : 0;
}

void GameControl::SetIntDataInfoValue(const std::string& pattern, int value, int a, int b, int c)
{
    if (const std::optional<std::string> key = FormKey(pattern, {a, b, c}))
        Store().setInt(*key, value);
}

void GameControl::SetAddIntDataInfoValue(const std::string& pattern, int add, int a, int b)
{
    // An absent counter starts from 0. A mismatch leaves the store untouched, and a sum past the
    // int range wraps round.
    if (const std::optional<std::string> key = FormKey(pattern, {a, b}))
        Store().setInt(*key, WrapAdd(Store().getInt(*key, 0), add));
}

int GameControl::CurrentLanguageId()
{
    const int id = engine::SettingsStore::getInstance()->getInt("Game_Language_String", 0);
    // An id outside the known languages, for instance one left in the settings, is read as
    // language 0.
    return id >= 0 && id < DataGame::kLanguageCount ? id : 0;
}

bool GameControl::UsesChineseArt()
{
    const int language = CurrentLanguageId();
    return language == 1 || language == 2;
}

int GameControl::TextLanguageId()
{
    // Languages 1 and 2 have their own text; every other language reads the text of language 0.
    return UsesChineseArt() ? CurrentLanguageId() : 0;
}

int GameControl::GetNowTimeStamp()
{
    // Keeps the low 32 bits, so second 2147483648 is returned as a negative stamp. Compare stamps
    // through WrapSub, not with a plain less-than.
    return ToInt32(uint32_t(uint64_t(engine::Services::time())));
}

namespace {

// Seconds since the stamp under key (absent: now), optionally stamping now.
// A key with "%d" places is a caller's slip: now is returned, nothing stored.
int SecondsSinceStamp(const std::string& key, bool restamp)
{
    const int now = GameControl::GetNowTimeStamp();
    const int count = GameControl::GetSaveDataStringNumBool(key);
    if (count != 0) {
        engine::Log("%s ==== %d", key.c_str(), count);
        return now;
    }
    // The old stamp must be read before the new one is written, or the difference would always be
    // 0. An absent stamp reads as now and also gives 0; without restamp nothing is stored, so the
    // result stays 0 until something else stamps the key.
    const int stamp = Store().getInt(key, now);
    if (restamp)
        Store().setInt(key, now);
    return WrapSub(now, stamp);
}

} // namespace

// Restamps, so each call measures the time since the one before.
int GameControl::TimeGetNowTimeDiffTimeSec(const std::string& key)
{
    return SecondsSinceStamp(key, true);
}

// Leaves the stamp alone, so the result keeps growing between calls.
int GameControl::GetSaveNameTimeDiffTime(const std::string& key)
{
    return SecondsSinceStamp(key, false);
}

void GameControl::ControlCountTaskData(int slot, int map, int value, int add)
{
    // The keys name the map first and the slot second, the reverse of this method's parameters. In
    // slot 0 a stored kind of 3 means level 24, so progress is added when value is 24; in other
    // slots value is compared with the kind itself.
    const int kind = GetIntDataInfoValue("Save_Task_Scene_%d_%d_Kind", 0, map, slot);
    // Level tasks name levels from 21 up through kinds from 0 up.
    const int target = slot == 0 ? WrapAdd(kind, 21) : kind;
    if (value != target)
        return;
    SetAddIntDataInfoValue("Sava_Task_Scene_Plan_%d_%d", add, map, slot);
}

void GameControl::SetFirebaseFirstId(int id)
{
    const std::string key = "Firebase_first_base_set_id_" + std::to_string(id);
    // Records the first time an id is reached and sends nothing to the hook.
    if (!Store().getBool(key, false))
        Store().setBool(key, true);
}

std::optional<std::string> GameControl::SetFireTeachBaseFirstId(int map, int level, int step)
{
    const std::string key =
        engine::StringFormat("Firebase_teach_base_set_Scene_%d_Level_%d_step_%d", map, level, step);
    // Each map, level and step yields its event name once: 1, 2, 3 gives "Novice_1_2_3" on the
    // first call and nothing afterwards. The flag is set before the name is returned, so a caller
    // that drops the name will not get it again.
    if (Store().getBool(key, false))
        return std::nullopt;
    Store().setBool(key, true);
    return engine::StringFormat("Novice_%d_%d_%d", map, level, step);
}

void GameControl::SendFirebaseGameNode(const std::string& name)
{
    // An event sent while no hook is set is dropped, not queued.
    if (Hook())
        Hook()(name);
}

void GameControl::SetAnalyticsHook(AnalyticsHook hook)
{
    Hook() = std::move(hook);
}

float GameControl::SideBandWidth()
{
    // The screen width is scaled to a height of 720, and what exceeds 1280 is split between the
    // two sides. 1560 x 720 gives a band of 140; a screen narrower than 16:9 gives a negative one,
    // such as -40 for 1200 x 720.
    const engine::Size v = VisibleSize();
    if (v.height <= 0)
        return 0;
    return (v.width * kLayoutHeight / v.height - kLayoutWidth) / 2;
}

float GameControl::TouchToLayoutX(float x)
{
    // On a 1560 x 720 screen a touch at 140 maps to layout x 0. Below the narrow ratio the shift
    // stays at 50, whatever the exact width.
    if (IsNarrow(VisibleSize()))
        return x + kNarrowShift;
    return x - SideBandWidth();
}

void GameControl::MoveFoodTouch(engine::Node* node, const engine::Vec2& point)
{
    MoveFoodTouch(node, point, float(M_Touch_AddSizeY));
}

void GameControl::MoveFoodTouch(engine::Node* node, const engine::Vec2& point, float dy)
{
    if (!node)
        return;
    // The x is converted to the layout while y is taken as it comes, with dy moving the node off
    // the finger.
    node->setPosition(TouchToLayoutX(point.x), point.y + dy);
}

bool GameControl::ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool doScale, float scale,
                                 float dy)
{
    // The other overloads end here. The result tells whether there was a node to pick up, and when
    // doScale is false the scale argument is ignored.
    if (!node)
        return false;
    if (doScale)
        node->setScale(scale);
    MoveFoodTouch(node, point, dy);
    node->setLocalZOrder(kHeldFoodZOrder);
    node->setVisible(true);
    return true;
}

bool GameControl::ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool doScale, float scale)
{
    return ClickFoodTouch(node, point, doScale, scale, float(M_Touch_AddSizeY));
}

bool GameControl::ClickFoodTouch(engine::Node* node, const engine::Vec2& point, float scale)
{
    return ClickFoodTouch(node, point, true, scale);
}

// The type of the third argument picks the overload: a bool, true or false alike, keeps the node's
// scale, while a float sets it.
bool GameControl::ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool /*flag*/)
{
    return ClickFoodTouch(node, point, false, 1.0f);
}

bool GameControl::ClickFoodTouch(engine::Node* node, const engine::Vec2& point)
{
    // 1.5 replaces the node's scale and is not multiplied with it, so picking up twice does not
    // enlarge it further.
    return ClickFoodTouch(node, point, true, 1.5f);
}

bool GameControl::IfRectTouch(const engine::Node* sprite, const engine::Vec2& point)
{
    // A station removed from the tree, or not yet added, has no place on screen.
    if (!sprite || !sprite->getParent())
        return false;
    // The bounding box is in the parent's coordinates, so the parent converts its corner, and
    // point must be a world position. The size is used unconverted, which fits as long as the
    // ancestors are neither scaled nor rotated.
    const engine::Rect box = sprite->getBoundingBox();
    const engine::Vec2 origin = sprite->getParent()->convertToWorldSpace(box.origin);
    return engine::Rect(origin, box.size).containsPoint(point);
}

void GameControl::PauseNodeFunc(engine::Node* keep)
{
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        PauseTree(scene);
    // This must follow the pause, which may have covered keep as well. Its children are not
    // resumed with it.
    if (keep)
        keep->resume();
}

engine::Node* GameControl::GetNowGetRunningScene(int tag)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The tag -1 asks for the scene itself. With another tag the result is a direct child of the
    // scene, or null.
    if (!scene || tag == -1)
        return scene;
    return scene->getChildByTag(tag);
}

void GameControl::MoneyVanishAnimation(engine::Node* parent, int z, const std::string& font, int glyphWidth,
                                       int glyphHeight, int firstChar, const engine::Vec2& position,
                                       int amount, float scale, bool red)
{
    if (!parent)
        return;
    engine::Label* label = engine::Label::createWithCharMap(font, glyphWidth, glyphHeight, firstChar);
    label->setPosition(position);
    label->setScale(scale);
    // Widened so that the smallest int still has a minus.
    const long long shown = amount >= 1 ? amount : -static_cast<long long>(amount);
    // The characters '.' and '/' select the prefix glyphs of the font: 25 is set as ".25" and -25
    // as "/25". Zero counts with the losses and is set as "/0".
    label->setString((amount >= 1 ? "." : "/") + std::to_string(shown));
    parent->addChild(label, z);
    // The fade and the rise last equally long, so the label removes itself just as it turns
    // invisible.
    label->runAction(engine::Spawn::create(
        engine::FadeOut::create(kMoneyRise),
        engine::Sequence::create(engine::MoveBy::create(kMoneyRise, engine::Vec2(0, 50)),
                                 engine::RemoveSelf::create(true))));
    if (red)
        label->setColor(engine::Color3B(210, 0, 0));
}

void GameControl::LabelMoveHintTextVanish(engine::Node* node)
{
    if (!node)
        return;
    node->runAction(engine::Spawn::create(
        engine::FadeOut::create(kHintRise),
        engine::Sequence::create(engine::MoveBy::create(kHintRise, engine::Vec2(0, 50)),
                                 engine::RemoveSelf::create(true))));
}

void GameControl::SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                                          const engine::Color3B& colour, const engine::Color4B& shadowColour,
                                          const engine::Size& offset)
{
    if (!label)
        return;
    label->setPosition(position);
    label->setColor(colour);
    label->enableShadow(shadowColour, offset, 0);
}

void GameControl::SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                                          const engine::Color3B& colour, const engine::Color4B& outlineColour,
                                          int width)
{
    if (!label)
        return;
    label->setPosition(position);
    label->setColor(colour);
    label->enableOutline(outlineColour, width);
}

engine::Node* GameControl::ReturnStudioNode(const std::string& file, const engine::Vec2& position)
{
    engine::Node* node = engine::CSLoader::createNode(file);
    node->setPosition(position);
    return node;
}

engine::ActionTimeline* GameControl::StudioNodePlay(const std::string& file, engine::Node* node, bool loop)
{
    engine::ActionTimeline* timeline = RunTimeline(file, node);
    // RunTimeline returns null for a null node, so each overload tests before playing.
    if (timeline)
        timeline->gotoFrameAndPlay(0, loop);
    return timeline;
}

engine::ActionTimeline* GameControl::StudioNodePlay(const std::string& file, engine::Node* node,
                                                    const char* animation, bool loop)
{
    engine::ActionTimeline* timeline = RunTimeline(file, node);
    if (timeline)
        timeline->play(animation ? animation : "", loop);
    return timeline;
}

engine::ActionTimeline* GameControl::StudioNodePlay(const std::string& file, engine::Node* node,
                                                    const char* animation)
{
    return StudioNodePlay(file, node, animation, false);
}

engine::ActionTimeline* GameControl::StudioNodePlay(const std::string& file, engine::Node* node, int from, int to)
{
    engine::ActionTimeline* timeline = RunTimeline(file, node);
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, false);
    return timeline;
}

void GameControl::CreateBlackScreen(engine::Node* parent)
{
    const float band = SideBandWidth();
    // Without a positive band the layout already fills the width and nothing is added.
    if (!parent || band <= 0)
        return;
    const engine::Color4B black(0, 0, 0, 255);
    engine::LayerColor* left = engine::LayerColor::create(black, band, kLayoutHeight);
    left->setPosition(0, 0);
    parent->addChild(left, 1000);
    engine::LayerColor* right = engine::LayerColor::create(black, band, kLayoutHeight);
    // Positions are in layout units counted from the screen's left edge, so parent has to start
    // there. With a band of 140 the right layer covers 1420 to 1560.
    right->setPosition(band + kLayoutWidth, 0);
    parent->addChild(right, 1000);
}

void GameControl::ButtonChangeColourTextPost(bool pressed, engine::Node* button)
{
    if (!button)
        return;
    const engine::Color3B grey(166, 166, 166);
    const engine::Color3B cream(255, 252, 219);
    button->setColor(pressed ? grey : engine::Color3B::WHITE);
    // Direct children are tinted one by one, and on release they turn cream while the button turns
    // white. A child's earlier colour is not restored.
    for (engine::Node* child : button->getChildren())
        child->setColor(pressed ? grey : cream);
}

void GameControl::BtnEndedSetParameter(engine::Widget* button, bool sound, bool enabled)
{
    if (sound)
        McAudio::playEffect(0);
    // Passing false for enabled keeps the button from taking another tap until something enables
    // it again.
    if (button)
        button->setEnabled(enabled);
}

void GameControl::AdsVedioCreateShieldLayer()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::Log("wait shield has no running scene");
        return;
    }
    PayShieldLayer* shield = PayShieldLayer::create();
    if (!shield)
        return;
    scene->addChild(shield, 100, kWaitShieldTag);
    // The removal finds the shield by its tag, so it has to be scheduled after addChild. It sets
    // the longest stay at 5 seconds; a further call with a shorter delay can end it sooner.
    PayRemoveChildLayerIng(kShieldLife);
}

void GameControl::PayRemoveChildLayerIng(float delay)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* shield = scene ? scene->getChildByTag(kWaitShieldTag) : nullptr;
    if (!shield)
        return;
    // Bound to this shield: a late removal meant for an earlier video must not
    // take away the shield of the next one.
    std::shared_ptr<engine::Node> held = Hold(shield);
    // The action runs on the scene, so it still fires if the shield has gone by then. A negative
    // delay counts as 0.
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay > 0 ? delay : 0.0f),
        engine::CallFuncN::create([held](engine::Node* owner) {
            // The parent is null or another node once the shield was taken away earlier, and then
            // nothing happens. Holding the reference also keeps its address from being reused by a
            // newer shield in the meantime.
            if (held->getParent() == owner)
                owner->removeChild(held.get(), true);
        })));
}

void GameControl::AdsVedioWaitTextNode(int seconds)
{
    const std::string text = FillSeconds(DictionaryText(kPublicInfo, "Ads_WaitFail_Info_Language_0"), seconds);
    ShowHint(text, 46, engine::Color3B(255, 227, 200), VisibleCentre());
}

void GameControl::NeedMoreMoneyHintText()
{
    ShowHint(DictionaryText(kPublicInfo, "Pay_NetworkHint_Language"), 40, engine::Color3B(255, 247, 247),
             VisibleCentre() + engine::Vec2(0, 100));
}

void GameControl::NeedMoreHintString()
{
    McAudio::playEffect(0);
    // The text comes from the settings, so it must be stored under this key before the call;
    // otherwise the hint is blank.
    ShowHint(Store().getString("String_Login_Info", ""), 40, engine::Color3B(255, 247, 247),
             VisibleCentre() + engine::Vec2(0, 100));
}

std::string GameControl::DictionaryText(const std::string& file, const std::string& key)
{
    const std::unordered_map<std::string, std::string> texts = engine::PropertyList::readStringDictionary(file);
    const auto it = texts.find(key);
    // A missing key gives an empty string and no log entry, which shows as a hint without text.
    return it == texts.end() ? std::string() : it->second;
}
