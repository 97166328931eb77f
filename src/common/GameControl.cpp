#include "common/GameControl.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"

namespace {

// Two's-complement view of 32 bits, without an implementation-defined cast.
int ToInt32(uint32_t bits)
{
    return bits <= 0x7fffffffu ? int(bits) : -int(~bits) - 1;
}

// Stamps and counters wrap at 32 bits instead of overflowing.
int WrapAdd(int a, int b)
{
    return ToInt32(uint32_t(a) + uint32_t(b));
}

int WrapSub(int a, int b)
{
    return ToInt32(uint32_t(a) - uint32_t(b));
}

// Fills the counted "%d" places one by one; the pattern never reaches printf,
// so a stray conversion in it cannot read a missing argument.
std::string FillPattern(const std::string& pattern, const int* args, int count)
{
    std::string key;
    size_t from = 0;
    for (int i = 0; i < count; ++i) {
        const size_t at = pattern.find("%d", from);
        if (at == std::string::npos)
            break;
        key.append(pattern, from, at - from);
        key += std::to_string(args[i]);
        from = at + 2;
    }
    key.append(pattern, from, std::string::npos);
    return key;
}

// The key for up to three arguments, or nothing after logging the mismatch.
std::optional<std::string> FormKey(const std::string& pattern, std::initializer_list<int> given)
{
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
    static GameControl::AnalyticsHook hook;
    return hook;
}

std::string Fill3(const char* pattern, int a, int b, int c)
{
    const int args[3] = {a, b, c};
    return FillPattern(pattern, args, 3);
}

} // namespace

int GameControl::GetSaveDataStringNumBool(const std::string& pattern)
{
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
    return key ? Store().getInt(*key, defaultValue) : 0;
}

void GameControl::SetIntDataInfoValue(const std::string& pattern, int value, int a, int b, int c)
{
    if (const std::optional<std::string> key = FormKey(pattern, {a, b, c}))
        Store().setInt(*key, value);
}

void GameControl::SetAddIntDataInfoValue(const std::string& pattern, int add, int a, int b)
{
    if (const std::optional<std::string> key = FormKey(pattern, {a, b}))
        Store().setInt(*key, WrapAdd(Store().getInt(*key, 0), add));
}

int GameControl::GetNowTimeStamp()
{
    return ToInt32(uint32_t(uint64_t(engine::Services::time())));
}

int GameControl::TimeGetNowTimeDiffTimeSec(const std::string& key)
{
    const int now = GetNowTimeStamp();
    const int count = GetSaveDataStringNumBool(key);
    if (count != 0) {
        engine::Log("%s ==== %d", key.c_str(), count);
        return now;
    }
    const int stamp = Store().getInt(key, now);
    Store().setInt(key, now);
    return WrapSub(now, stamp);
}

int GameControl::GetSaveNameTimeDiffTime(const std::string& key)
{
    const int now = GetNowTimeStamp();
    const int count = GetSaveDataStringNumBool(key);
    if (count != 0) {
        engine::Log("%s ==== %d", key.c_str(), count);
        return now;
    }
    return WrapSub(now, Store().getInt(key, now));
}

void GameControl::ControlCountTaskData(int slot, int map, int value, int add)
{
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
    if (!Store().getBool(key, false))
        Store().setBool(key, true);
}

std::optional<std::string> GameControl::SetFireTeachBaseFirstId(int map, int level, int step)
{
    const std::string key = Fill3("Firebase_teach_base_set_Scene_%d_Level_%d_step_%d", map, level, step);
    if (Store().getBool(key, false))
        return std::nullopt;
    Store().setBool(key, true);
    return Fill3("Novice_%d_%d_%d", map, level, step);
}

void GameControl::SendFirebaseGameNode(const std::string& name)
{
    if (Hook())
        Hook()(name);
}

void GameControl::SetAnalyticsHook(AnalyticsHook hook)
{
    Hook() = std::move(hook);
}
