#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Types.h"

namespace engine {
class ActionTimeline;
class Label;
class Node;
class Scene;
class Widget;
}

// Raised on a touch point's y before testing where a held item lands; the
// same lift keeps a dragged item above the finger.
inline constexpr int M_Touch_AddSizeY = 50;

// Static helpers shared by every screen. Keys are printf-like patterns whose
// "%d" places are filled from the leading arguments that are not -1.
class GameControl
{
public:
    // Number of "%d" in a pattern; other conversions do not count.
    static int GetSaveDataStringNumBool(const std::string& pattern);

    // A mismatch between the "%d" count and the arguments logs "%s ==== %d"
    // (pattern, count); a read then gives 0, not the default, and a write is skipped.
    static int GetIntDataInfoValue(const std::string& pattern, int defaultValue,
                                   int a = -1, int b = -1, int c = -1);
    static void SetIntDataInfoValue(const std::string& pattern, int value,
                                    int a = -1, int b = -1, int c = -1);
    static void SetAddIntDataInfoValue(const std::string& pattern, int add, int a = -1, int b = -1);

    // Int "Game_Language_String", read as 0 (English) outside the six languages.
    static int CurrentLanguageId();
    // Text of one key of a package dictionary; "" when the key or the file is absent.
    static std::string DictionaryText(const std::string& file, const std::string& key);
    // Simplified and traditional Chinese read the "_cn" pictures.
    static bool UsesChineseArt();
    // The language of the texts kept only in English and the two Chinese
    // scripts: the current one of those three, else English (0).
    static int TextLanguageId();

    // Calendar seconds truncated to 32 bits, as every stamp is stored.
    static int GetNowTimeStamp();
    // Seconds since the stamp under key (absent: now), then stamps now.
    static int TimeGetNowTimeDiffTimeSec(const std::string& key);
    // Seconds since the stamp under key (absent: now); stores nothing.
    static int GetSaveNameTimeDiffTime(const std::string& key);

    // Adds to a map's daily-task progress when value is the task's target.
    static void ControlCountTaskData(int slot, int map, int value, int add);

    // One-shot analytics milestones, kept in the settings store.
    static void SetFirebaseFirstId(int id);
    // The event name the first time a tutorial step shows, nothing afterwards.
    static std::optional<std::string> SetFireTeachBaseFirstId(int map, int level, int step);
    // Hands an event name to the host's analytics through the hook; without a
    // hook (there is no host bridge yet) the name goes nowhere.
    static void SendFirebaseGameNode(const std::string& name);
    using AnalyticsHook = std::function<void(const std::string& name)>;
    static void SetAnalyticsHook(AnalyticsHook hook);

    // --- screen helpers ---

    // The wait shield's tag on the running scene.
    static constexpr int kWaitShieldTag = 404;
    // Local z of an item under the finger.
    static constexpr int kHeldFoodZOrder = 120;

    // Pick-up of a dragged item: optional scale, placement (MoveFoodTouch),
    // z 120, visible. False and nothing done for a null node.
    // Trap: a double or int literal as the third argument is ambiguous
    // between the scale and the flag; write 1.2f or true.
    static bool ClickFoodTouch(engine::Node* node, const engine::Vec2& point, float scale);
    static bool ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool flag);
    static bool ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool doScale, float scale);
    static bool ClickFoodTouch(engine::Node* node, const engine::Vec2& point, bool doScale, float scale,
                               float dy);
    static bool ClickFoodTouch(engine::Node* node, const engine::Vec2& point);
    // Puts the node at the touch in the 1280 x 720 kitchen layout, dy above it.
    static void MoveFoodTouch(engine::Node* node, const engine::Vec2& point);
    static void MoveFoodTouch(engine::Node* node, const engine::Vec2& point, float dy);
    // The kitchen layout's x for a touch x on the current screen.
    static float TouchToLayoutX(float x);
    // Width of one black band beside the 1280-wide layout; 0 on narrow screens.
    static float SideBandWidth();

    // Whether a world point lies in the sprite's box taken to world space
    // through its parent. Null or parentless sprites answer false.
    static bool IfRectTouch(const engine::Node* sprite, const engine::Vec2& point);
    // Pauses every node under the running scene, then resumes keep alone:
    // keep's own actions, timers and touches run, its children stay paused,
    // and nodes added afterwards run.
    static void PauseNodeFunc(engine::Node* keep);
    // The running scene for -1, else its child with that tag (null if none).
    static engine::Node* GetNowGetRunningScene(int tag);

    // A rising, fading amount in a number font: ".%d" for a gain, "/%d" of
    // minus the amount otherwise (the fonts draw '.' as plus, '/' as minus).
    static void MoneyVanishAnimation(engine::Node* parent, int z, const std::string& font, int glyphWidth,
                                     int glyphHeight, int firstChar, const engine::Vec2& position,
                                     int amount, float scale, bool red);
    // Rises 50 while fading over 1.2 s, then leaves its parent.
    static void LabelMoveHintTextVanish(engine::Node* node);
    static void SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                                        const engine::Color3B& colour, const engine::Color4B& shadowColour,
                                        const engine::Size& offset);
    static void SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                                        const engine::Color3B& colour, const engine::Color4B& outlineColour,
                                        int width);

    // A studio file's tree at position, added to no parent.
    static engine::Node* ReturnStudioNode(const std::string& file, const engine::Vec2& position);
    // Runs the file's timeline on node (a tree built from the same file) and
    // plays it; the timeline is returned for callers that wait on its frames,
    // null for a null node. The animation names are const char*, not
    // std::string, so that a name is never taken for the loop flag.
    static engine::ActionTimeline* StudioNodePlay(const std::string& file, engine::Node* node, bool loop);
    static engine::ActionTimeline* StudioNodePlay(const std::string& file, engine::Node* node,
                                                  const char* animation, bool loop);
    static engine::ActionTimeline* StudioNodePlay(const std::string& file, engine::Node* node,
                                                  const char* animation);
    // Frames from to to, once.
    static engine::ActionTimeline* StudioNodePlay(const std::string& file, engine::Node* node, int from, int to);

    // Black bands over the sides of a screen wider than the layout, at z 1000.
    static void CreateBlackScreen(engine::Node* parent);

    // Start button looks: pressed tints it and its direct children grey;
    // released makes it white and its children cream.
    static void ButtonChangeColourTextPost(bool pressed, engine::Node* button);
    // Click sound when asked, then the button's enabled state.
    static void BtnEndedSetParameter(engine::Widget* button, bool sound, bool enabled);

    // The wait shield on the running scene, gone after 5 s at the latest.
    static void AdsVedioCreateShieldLayer();
    // Removes the shield that is on the running scene now, delay seconds later.
    static void PayRemoveChildLayerIng(float delay);
    // Rising hints on the running scene.
    static void AdsVedioWaitTextNode(int seconds);
    static void NeedMoreMoneyHintText();
    static void NeedMoreHintString();
};
