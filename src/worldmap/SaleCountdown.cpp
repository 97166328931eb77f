/*
 * Keeps a countdown of seconds in memory and writes it back with a fresh time stamp on each
 * change. Resume works out what passed since that stamp, and Tick takes off one second; both move
 * the pack on through Advance and finish with Save.
 */
#include "worldmap/SaleCountdown.h"

#include <algorithm>

#include "common/GameControl.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

} // namespace

int SaleCountdown::NextKind(int kind, int steps)
{
    // Kind 3 with 2 steps gives (2 + 2) % 3 + 1 = 2; a missing kind, read as 0, goes to 1 after
    // one step.
    const int from = kind >= 1 && kind <= kKinds ? kind : kKinds;
    return (from - 1 + steps % kKinds) % kKinds + 1;
}

int SaleCountdown::Kind() const
{
    return Store().getInt(m_keys.kind, 0);
}

bool SaleCountdown::Resume()
{
    engine::SettingsStore::Batch batch(Store());
    const long long now = GameControl::GetNowTimeStamp();
    const long long stamp = Store().getInt(m_keys.stamp, int(now));
    // A damaged count is a full day, not years or a negative time.
    const long long left = std::clamp<long long>(Store().getInt(m_keys.left, kDay), 0, kDay);
    const long long elapsed = now - stamp;
    bool changed = false;
    if (elapsed < 0) {
        m_left = kDay;
    } else if (elapsed < left) {
        m_left = int(left - elapsed);
    } else {
        // With 100 s left and 90000 s gone, past is 89900: the pack moves 1 + 1 = 2 steps and
        // 86400 - 3500 = 82900 s remain.
        const long long past = elapsed - left;
        changed = Advance(int((1 + past / kDay) % kKinds));
        m_left = int(kDay - past % kDay);
    }
    Save();
    return changed;
}

bool SaleCountdown::Tick()
{
    engine::SettingsStore::Batch batch(Store());
    const bool ended = --m_left <= 0;
    if (ended) {
        Advance(1);
        m_left = kDay;
    }
    Save();
    return ended;
}

std::string SaleCountdown::Text() const
{
    return engine::StringFormat("%02d:%02d:%02d", m_left / 3600, m_left / 60 % 60, m_left % 60);
}

void SaleCountdown::Save() const
{
    Store().setInt(m_keys.stamp, GameControl::GetNowTimeStamp());
    Store().setInt(m_keys.left, m_left);
}

bool SaleCountdown::Advance(int steps) const
{
    if (steps % kKinds == 0)
        return false;
    Store().setInt(m_keys.kind, NextKind(Kind(), steps));
    return true;
}
