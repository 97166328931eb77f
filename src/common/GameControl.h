#pragma once

#include <functional>
#include <optional>
#include <string>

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
};
