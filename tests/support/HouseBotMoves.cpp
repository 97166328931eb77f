#include "support/HouseBotMoves.h"

#include <algorithm>

#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/house/BarbecueGoodsBread.h"
#include "kitchens/house/BarbecueGoodsDrink.h"
#include "kitchens/house/BarbecueGoodsDust.h"
#include "kitchens/house/BarbecueGoodsOven.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/GamePeople.h"

namespace {

constexpr int kFirstDrink = 13;
constexpr int kLastDrink = 15;
constexpr int kMainFries = 6;
// House tutorial gates: plate pile ... red chili.
constexpr int kFirstGate = 0;
constexpr int kLastGate = 7;
constexpr int kGateBall = 6;
// A dish nobody has wanted this long goes into the trash.
constexpr float kUnwantedSeconds = 4;
// Margin after a belt dish must have passed the last seat.
constexpr float kBeltMargin = 1;
// The belt's path from the drop picture to the end (layout units).
constexpr float kBeltPath = 225 + 3 * 285 + 244;

// Points of the house kitchen's layout where the player touches.
const engine::Vec2 kPlatePile{578, 59};
const engine::Vec2 kMeatPile{122, 290};
const engine::Vec2 kDragonPile{98, 162};
const engine::Vec2 kGrillPlaces[] = {{294, 276}, {406, 276}, {277, 172}, {393, 172}};
const engine::Vec2 kRedChili{695, 57};
const engine::Vec2 kGreen{809, 57};
const engine::Vec2 kMiddleBall{420, 46};
const engine::Vec2 kFryer{1000, 97};
const engine::Vec2 kFriesTable{1010, 140};
const engine::Vec2 kDusts[] = {{974, 244}, {1067, 244}, {1160, 244}};
const engine::Vec2 kBottles[] = {{962, 326}, {1048, 326}, {1135, 326}};
const engine::Vec2 kCandyJar{1190, 92};
const engine::Vec2 kTrash{240, 50};
const engine::Vec2 kMagicCircle{690, 337};
// No station, customer or button.
const engine::Vec2 kFloor{640, 640};

// Where a topping or ball must land to reach this plate and no plate before it:
// a drop also looks 60 units lower, into the plate in front.
const engine::Vec2 kPlateTargets[] = {{597, 159}, {799, 159}, {608, 280}, {781, 280}};
// Where a plate is picked up: its hit box.
const engine::Vec2 kPlateHolds[] = {{597, 159}, {799, 159}, {608, 251}, {781, 251}};
struct Parts
{
    int main;
    bool chili;
    bool green;
};

Parts PartsOf(int dish)
{
    for (int main = 4; main <= 6; ++main)
        for (int k = 0; k < 4; ++k)
            if (BarbecueGoodsPanzi::DishFor(main, k & 1, k & 2) == dish)
                return {main, bool(k & 1), bool(k & 2)};
    return {-1, false, false};
}

bool IsPlateDish(int dish)
{
    return dish >= 1 && dish < kFirstDrink;
}

// A plate holding these parts can still become the dish.
bool CanBecome(const Parts& plate, int dish)
{
    const Parts want = PartsOf(dish);
    return want.main == plate.main && (want.chili || !plate.chili) && (want.green || !plate.green);
}

// Takes the most urgent want the test accepts out of the list; its dish, or -1.
template <class Accept>
int TakeWant(std::vector<BotWant>& wants, Accept accept)
{
    for (auto it = wants.begin(); it != wants.end(); ++it)
        if (accept(it->dish)) {
            const int dish = it->dish;
            wants.erase(it);
            return dish;
        }
    return -1;
}

// An item nobody wants: note since when, and trash it once that is long
// enough (never during a tutorial, whose trash takes nothing).
bool TrashWhenStale(LevelBot& bot, float& since, const engine::Vec2& item)
{
    if (since < 0) {
        since = bot.Now();
        return false;
    }
    if (bot.Now() - since <= kUnwantedSeconds || bot.TeachId() != -1)
        return false;
    bot.Drop(item, kTrash);
    since = -1;
    return true;
}

} // namespace

engine::Vec2 HouseBotMoves::Floor() const
{
    return kFloor;
}

void HouseBotMoves::Begin(LevelBot&)
{
    m_flying.clear();
    m_lastDishes.clear();
    m_unwantedSince.fill(-1);
    m_bottleUnwantedSince.fill(-1);
}

bool HouseBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* house = bot.KitchenAs<GameLayerHouse>();
    BarbecueGoodsCandies* jar = house ? house->GetCandies() : nullptr;
    if (!jar || !jar->IsBuilt() || jar->GetStock() < 1)
        return false;
    at = kCandyJar;
    return true;
}

void HouseBotMoves::Work(LevelBot& bot)
{
    auto* house = bot.KitchenAs<GameLayerHouse>();
    if (!house)
        return;
    TrackBelt(bot);
    if (bot.TeachId() != -1 && Teach(bot, house))
        return;
    Act(bot, house);
}

void HouseBotMoves::TrackBelt(LevelBot& bot)
{
    // A plate dish a customer stopped wanting while still seated came by belt.
    std::map<int, std::array<int, 3>> now;
    for (const BotCustomer& c : bot.Customers()) {
        const int number = c.people->GetCustomerNumber();
        now[number] = c.dishes;
        auto last = m_lastDishes.find(number);
        if (last == m_lastDishes.end())
            continue;
        for (size_t slot = 0; slot < c.dishes.size(); ++slot) {
            const int dish = last->second[slot];
            if (!IsPlateDish(dish) || c.dishes[slot] != -1)
                continue;
            auto flying = std::find_if(m_flying.begin(), m_flying.end(), [dish](const Flying& f) { return f.dish == dish; });
            if (flying != m_flying.end())
                m_flying.erase(flying);
        }
    }
    m_lastDishes = now;
    const float t = bot.Now();
    m_flying.erase(std::remove_if(m_flying.begin(), m_flying.end(), [t](const Flying& f) { return f.until < t; }),
                   m_flying.end());
}

bool HouseBotMoves::Teach(LevelBot& bot, GameLayerHouse* house)
{
    if (!bot.TeachGateOpenIn(kFirstGate, kLastGate)) {
        bot.TapFloor();   // a bubble that only wants reading
        return true;
    }
    BarbecueGoodsPanzi* plates = house->GetPanzi();
    if (bot.TeachGateOpen(kGateBall) && plates->IsPlateInUse(0)) {
        bot.Drop(kMiddleBall, kPlateTargets[0]);
        return true;
    }
    return false;
}

bool HouseBotMoves::Act(LevelBot& bot, GameLayerHouse* house)
{
    BarbecueGoodsPanzi* plates = house->GetPanzi();
    BarbecueGoodsOven* grill = house->GetOven();
    BarbecueGoodsBread* fryer = house->GetBread();
    BarbecueGoodsDrink* drinks = house->GetDrink();
    BarbecueGoodsDust* dusts = house->GetDust();
    const float now = bot.Now();

    std::vector<BotWant> wants = bot.Wants();
    for (const Flying& f : m_flying)
        TakeWant(wants, [&](int dish) { return dish == f.dish; });

    // Drinks first: a seasoned bottle goes to whoever wants its drink.
    for (int b = 0; b < drinks->GetNum() && b < 3; ++b) {
        const int dish = drinks->GetBottleDish(b);
        if (dish == -1) {
            m_bottleUnwantedSince[size_t(b)] = -1;
            continue;
        }
        const BotWant* owner = nullptr;
        for (const BotWant& w : bot.Wants())
            if (w.dish == dish) {
                owner = &w;
                break;
            }
        if (owner && bot.TeachGateOpen(5)) {
            bot.HandTo(kBottles[b], *bot.CustomerAt(owner->seat));
            return true;
        }
        TakeWant(wants, [dish](int d) { return d == dish; });
        if (!owner && TrashWhenStale(bot, m_bottleUnwantedSince[size_t(b)], kBottles[b]))
            return true;
    }

    // Plates with a main: each takes the most urgent dish it can still become.
    std::array<int, 4> target{{-1, -1, -1, -1}};
    int platesInUse = 0;
    bool mainlessPlate = false;
    for (int p = 0; p < plates->GetNum() && p < 4; ++p) {
        if (!plates->IsPlateInUse(p)) {
            m_unwantedSince[size_t(p)] = -1;
            continue;
        }
        ++platesInUse;
        const Parts parts{plates->GetPlateMaterial(p, BarbecueGoodsPanzi::kPlaceMain),
                          plates->GetPlateMaterial(p, BarbecueGoodsPanzi::kPlaceRedChili) != -1,
                          plates->GetPlateMaterial(p, BarbecueGoodsPanzi::kPlaceGreen) != -1};
        if (parts.main == -1) {
            mainlessPlate = true;
            m_unwantedSince[size_t(p)] = -1;
            continue;
        }
        target[size_t(p)] = TakeWant(wants, [&](int dish) { return IsPlateDish(dish) && CanBecome(parts, dish); });
        if (target[size_t(p)] != -1) {
            m_unwantedSince[size_t(p)] = -1;
            const Parts want = PartsOf(target[size_t(p)]);
            if (want.chili == parts.chili && want.green == parts.green) {
                if (bot.TeachGateOpen(3)) {
                    bot.Drop(kPlateHolds[p], kMagicCircle);
                    const float wait = float(house->GetQueueCount() + 1) * house->GetReleaseInterval();
                    const float travel = kBeltPath * float(house->GetBeltTime()) / 1408.0f;
                    m_flying.push_back({target[size_t(p)], now + wait + 0.5f + travel + kBeltMargin});
                    return true;
                }
                continue;
            }
            if (want.chili && !parts.chili && bot.TeachGateOpen(7)) {
                bot.Drop(kRedChili, kPlateTargets[p]);
                return true;
            }
            if (want.green && !parts.green && bot.TeachGateOpen(-1)) {
                bot.Drop(kGreen, kPlateTargets[p]);
                return true;
            }
            continue;
        }
        if (TrashWhenStale(bot, m_unwantedSince[size_t(p)], kPlateHolds[p]))
            return true;
    }

    // Pieces on the grill and fries on the table are mains on their way.
    for (int s = 0; s < grill->GetNum() && s < 4; ++s) {
        const int state = grill->GetRoastState(s);
        if (state == BarbecueGoodsOven::kBurnt) {
            if (bot.TeachId() == -1) {
                bot.Drop(kGrillPlaces[s], kTrash);
                return true;
            }
            continue;
        }
        if (state != BarbecueGoodsOven::kRipe && state != BarbecueGoodsOven::kCooking)
            continue;
        const int kind = grill->GetPlaceKind(s);
        const bool needed = TakeWant(wants, [kind](int dish) { return IsPlateDish(dish) && PartsOf(dish).main == kind; }) != -1;
        if (state == BarbecueGoodsOven::kRipe && needed && mainlessPlate && bot.TeachGateOpen(2)) {
            bot.Tap(kGrillPlaces[s]);
            return true;
        }
    }
    const int portions = fryer->GetPortionCount();
    int friesComing = portions + (fryer->IsCooking() ? fryer->GetNum() : 0);
    bool friesNeeded = false;
    while (friesComing > 0 &&
           TakeWant(wants, [](int dish) { return IsPlateDish(dish) && PartsOf(dish).main == kMainFries; }) != -1) {
        --friesComing;
        friesNeeded = true;
    }
    if (portions > 0 && friesNeeded && mainlessPlate && bot.TeachGateOpen(-1)) {
        bot.Tap(kFriesTable);
        return true;
    }

    // Fresh plates whenever a place is free.
    if (platesInUse < plates->GetNum() && plates->HasPile() && bot.TeachGateOpen(0)) {
        bot.Tap(kPlatePile);
        return true;
    }

    // What nothing is on its way for yet: start it.
    bool grillFree = false;
    for (int s = 0; s < grill->GetNum() && s < 4; ++s)
        grillFree = grillFree || grill->GetRoastState(s) == BarbecueGoodsOven::kEmpty;
    for (const BotWant& w : wants) {
        if (IsPlateDish(w.dish)) {
            const int main = PartsOf(w.dish).main;
            if (main == kMainFries) {
                if (!fryer->IsCooking() && portions == 0 && fryer->GetNum() > 0 && bot.TeachGateOpen(-1)) {
                    bot.Tap(kFryer);
                    return true;
                }
            } else if (grillFree && bot.TeachGateOpen(1)) {
                bot.Tap(main == 4 ? kMeatPile : kDragonPile);
                return true;
            }
        } else if (w.dish >= kFirstDrink && w.dish <= kLastDrink) {
            const int dust = w.dish - kFirstDrink;
            bool ready = false;
            for (int b = 0; b < drinks->GetNum() && b < 3; ++b)
                ready = ready || drinks->GetBottleState(b) == BarbecueGoodsDrink::kReady;
            if (ready && dust < dusts->GetDustCount() && bot.TeachGateOpen(4)) {
                bot.Tap(kDusts[dust]);
                return true;
            }
        }
    }
    return false;
}
