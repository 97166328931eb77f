/*
 * Plays the ocean kitchen one gesture at a time: a Work call reads the kitchen, makes at most one
 * tap, drop or hand-over and returns. Outside a tutorial Plan goes first, pairing the wanted plate
 * dishes with table plates and counting the catches those plates lack. Serve, Board, Fish and
 * Clean then act on that plan, and the first to report a step ends the call. The plan is rebuilt
 * from the kitchen on each such call, while the stale clocks carry over between calls.
 */
#include "kitchens/ocean/OceanBotMoves.h"

#include <vector>

#include "engine/Sprite.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/OceanPoints.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/OceanGoodsAnBan.h"
#include "kitchens/ocean/OceanGoodsDrinks.h"
#include "kitchens/ocean/OceanGoodsFashu.h"
#include "kitchens/ocean/OceanGoodsPanzi.h"
#include "kitchens/ocean/OceanGoodsWheat.h"
#include "kitchens/ocean/OceanGoodsYeziSauce.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "kitchens/ocean/TeachOceanLayer.h"
#include "level/GamePeople.h"

using namespace ocean;

namespace {

using Contents = OceanGoodsPanzi::Contents;

// Ocean tutorial gates: plate pile 13 ... plate 19.
constexpr int kGatePile = 13;
constexpr int kGateRod = 14;
constexpr int kGateTrough = 15;
constexpr int kGateKnife = 16;
constexpr int kGateBoardFood = 17;
constexpr int kGateFlame = 18;
constexpr int kGatePlate = 19;
// Something nobody has wanted this long goes into the trash.
constexpr float kStaleSeconds = 5;
constexpr float kStaleCupSeconds = 8;

bool IsPlateDish(int dish)
{
    return dish >= OceanGoodsPanzi::kFirstDish && dish < OceanGoodsPanzi::kFirstDish + OceanGoodsPanzi::kDishes;
}

// The main food before its magic: 1 raw fish, 2 cut fish, 3 raw octopus, 4 cut octopus.
int Base(int main)
{
    // Mains from 5 up come in pairs over one base food, and integer division folds each pair: 5
    // and 6 give 1, 7 and 8 give 2, 11 and 12 give 4. Below 5, and for the empty -1, the value is
    // already the base.
    return main >= 5 ? (main - 3) / 2 : main;
}

bool IsFlamed(int main)
{
    // Within a pair the even number is the flamed one: 8 is flamed cut fish, 7 the same fish with
    // frost.
    return main >= 5 && main % 2 == 0;
}

// A plate with these contents can still become the target.
bool CanBecome(const Contents& plate, const Contents& target)
{
    const int main = plate[OceanGoodsPanzi::kMain];
    // Only magic is added to a main already plated, never a cut, so a bare main fits only a target
    // over the same base. For target main 8, a plate with 2 fits, while 1 or 7 does not.
    const bool mainFits = main == -1 || main == target[0] || (main <= 4 && Base(target[0]) == main);
    return mainFits && (plate[1] == -1 || plate[1] == target[1]) && (plate[2] == -1 || plate[2] == target[2]);
}

int Filled(const Contents& c)
{
    return int(c[0] != -1) + int(c[1] != -1) + int(c[2] != -1);
}

// The customer a want belongs to, null when it cannot take anything now.
const BotCustomer* Taker(LevelBot& bot, const BotWant& want)
{
    const BotCustomer* c = bot.CustomerAt(want.seat);
    return c && !c->people->IsFrozen() ? c : nullptr;
}

engine::Vec2 BoardFoodAt(OceanGoodsAnBan* board, int slot)
{
    return TestDriver::WorldCenter(board->GetFoodSprite(slot));
}

// The first board slot holding this state, -1 none.
int BoardSlotWith(OceanGoodsAnBan* board, int state)
{
    for (int s = 0; s < OceanGoodsAnBan::kSlots; ++s)
        if (board->GetState(s) == state)
            return s;
    return -1;
}

int BoardCount(OceanGoodsAnBan* board, int state)
{
    int n = 0;
    for (int s = 0; s < OceanGoodsAnBan::kSlots; ++s)
        n += board->GetState(s) == state ? 1 : 0;
    return n;
}

bool ChargeReady(KitchenChargeStock* stock)
{
    // A missing stock counts as having no charge, which lets Serve pass null for a drink that
    // takes no magic.
    return stock && stock->PresentCount() > 0;
}

} // namespace

engine::Vec2 OceanBotMoves::Floor() const
{
    return kNowhere;
}

void OceanBotMoves::Begin(LevelBot&)
{
    // The need counters are left alone here because Plan zeroes them before Board, Fish or Clean
    // read them.
    m_plateFor.fill(-1);
    m_plateStale.fill(-1);
    m_cupStale.fill(-1);
    m_boardStale.fill(-1);
}

bool OceanBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* ocean = bot.KitchenAs<GameLayerOcean>();
    BarbecueGoodsCandies* jar = ocean ? ocean->GetCandies() : nullptr;
    if (!jar || !jar->IsBuilt() || jar->GetStock() < 1)
        return false;
    at = kCandies;
    return true;
}

void OceanBotMoves::Work(LevelBot& bot)
{
    auto* ocean = bot.KitchenAs<GameLayerOcean>();
    if (!ocean)
        return;
    // Teach reports true on each path, so during a tutorial nothing below runs and no plan is
    // made.
    if (bot.TeachId() != -1 && Teach(bot, ocean))
        return;
    // Plan has to come first, since the steps below read its results. Serve goes before Board
    // because it takes cut food off the board, and Board will not load or cut while any lies
    // there. Clean gets its turn only when the others found nothing to do.
    Plan(bot, ocean);
    if (Serve(bot, ocean) || Board(bot, ocean) || Fish(bot, ocean))
        return;
    Clean(bot, ocean);
}

bool OceanBotMoves::Teach(LevelBot& bot, GameLayerOcean* ocean)
{
    if (bot.TeachId() == TeachOceanLayer::kTeachRodChange) {
        bot.Tap(kRodChange);
        return true;
    }
    if (!bot.TeachGateOpenIn(kGatePile, kGatePlate)) {
        bot.TapFloor();   // a bubble to read, or a wait for the bite or the cut
        return true;
    }
    OceanGoodsYuGan* rod = ocean->GetYuGan();
    OceanGoodsAnBan* board = ocean->GetAnBan();
    if (bot.TeachGateOpen(kGatePile)) {
        bot.Tap(kPlatePile);
    } else if (bot.TeachGateOpen(kGateRod)) {
        if (rod->IsRodInputEnabled() && rod->GetRodState() != OceanGoodsYuGan::kCast)
            bot.Tap(kRod);
    } else if (bot.TeachGateOpen(kGateTrough)) {
        bot.Drop(kFishTrough, kBoard);
    } else if (bot.TeachGateOpen(kGateKnife)) {
        bot.Drop(kKnife, kBoard);
    } else if (bot.TeachGateOpen(kGateBoardFood)) {
        for (int s = 0; s < OceanGoodsAnBan::kSlots; ++s)
            if (board->GetState(s) != OceanGoodsAnBan::kEmpty) {
                bot.Drop(BoardFoodAt(board, s), kPlates[0]);
                break;
            }
    } else if (bot.TeachGateOpen(kGateFlame)) {
        // Without a ready flame the bot waits, yet still reports the step as taken.
        if (!ChargeReady(ocean->GetFashu()->GetFlames()))
            return true;
        if (bot.TeachId() == TeachOceanLayer::kTeachDish) {
            bot.Drop(kFlames, kPlates[0]);
            return true;
        }
        OceanGoodsDrinks* drinks = ocean->GetDrinks();
        for (int c = 0; c < drinks->GetNum(); ++c)
            if (drinks->GetCupState(c) == OceanGoodsDrinks::kPlain) {
                bot.Drop(kFlames, kCups[c]);
                break;
            }
    } else if (bot.TeachGateOpen(kGatePlate)) {
        const int dish = ocean->GetPanzi()->DishOf(ocean->GetPanzi()->GetContents(0));
        // A matching want whose customer is frozen or gone does not end the search, so another
        // customer after the same dish can still be served.
        for (const BotWant& want : bot.Wants())
            if (want.dish == dish)
                if (const BotCustomer* c = Taker(bot, want)) {
                    bot.HandTo(kPlates[0], *c);
                    break;
                }
    }
    return true;
}

void OceanBotMoves::Plan(LevelBot& bot, GameLayerOcean* ocean)
{
    OceanGoodsPanzi* plates = ocean->GetPanzi();
    m_plateFor.fill(-1);
    // Starting from zero on each call means a customer who leaves, or a plate handed over, drops
    // out of the plan without any bookkeeping.
    m_needFish = m_needOctopus = m_needCutFish = m_needCutOctopus = 0;
    std::vector<int> open;
    // Two wants for the same dish give two entries here, so each can claim a plate of its own.
    for (const BotWant& want : bot.Wants())
        if (IsPlateDish(want.dish) && Taker(bot, want))
            open.push_back(want.dish);
    // A plate that is already a wanted dish keeps it; then each want, most
    // urgent first, takes the plate closest to it.
    for (auto it = open.begin(); it != open.end();) {
        int found = -1;
        for (int p = 0; p < plates->GetNum() && found == -1; ++p)
            if (m_plateFor[size_t(p)] == -1 && plates->IsPlatePresent(p) &&
                plates->DishOf(plates->GetContents(p)) == *it)
                found = p;
        if (found != -1) {
            m_plateFor[size_t(found)] = *it;
            it = open.erase(it);
        } else {
            ++it;
        }
    }
    for (int dish : open) {
        const Contents target = plates->RecipeOf(dish);
        int best = -1;
        for (int p = 0; p < plates->GetNum(); ++p) {
            if (m_plateFor[size_t(p)] != -1 || !plates->IsPlatePresent(p) || !CanBecome(plates->GetContents(p), target))
                continue;
            // The fullest plate wins, which continues a half-made dish before an empty plate is
            // begun; on a tie the strict comparison keeps the lower index.
            if (best == -1 || Filled(plates->GetContents(p)) > Filled(plates->GetContents(best)))
                best = p;
        }
        if (best == -1)
            continue;
        m_plateFor[size_t(best)] = dish;
        if (plates->GetContents(best)[OceanGoodsPanzi::kMain] != -1)
            continue;
        // The count goes by base food, as magic is added later: a target main of 10 adds one to
        // the raw octopus need, 11 one to the cut octopus need.
        switch (Base(target[0])) {
        case 1: ++m_needFish; break;
        case 2: ++m_needCutFish; break;
        case 3: ++m_needOctopus; break;
        case 4: ++m_needCutOctopus; break;
        default: break;
        }
    }
}

bool OceanBotMoves::Serve(LevelBot& bot, GameLayerOcean* ocean)
{
    OceanGoodsPanzi* plates = ocean->GetPanzi();
    OceanGoodsDrinks* drinks = ocean->GetDrinks();
    OceanGoodsFashu* shelf = ocean->GetFashu();
    OceanGoodsYuGan* rod = ocean->GetYuGan();
    OceanGoodsAnBan* board = ocean->GetAnBan();
    bool plateWanted = false;
    // A want that cannot advance is passed over, so a missing catch or charge for the most urgent
    // customer does not hold up the next one.
    for (const BotWant& want : bot.Wants()) {
        const BotCustomer* customer = Taker(bot, want);
        if (!customer)
            continue;
        const int dish = want.dish;
        if (dish == 1) {
            if (ocean->GetWheat()->GetWheat().IsOpen()) {
                bot.HandTo(kWheat, *customer);
                return true;
            }
            continue;
        }
        if (dish >= 2 && dish <= 4) {
            // Cup states and drink dishes share their numbers, so the state is compared with the
            // dish directly.
            for (int c = 0; c < drinks->GetNum(); ++c)
                if (drinks->GetCupState(c) == dish) {
                    bot.HandTo(kCups[c], *customer);
                    return true;
                }
            KitchenChargeStock* magic = dish == 3 ? shelf->GetFlames() : dish == 4 ? shelf->GetFrosts() : nullptr;
            if (!ChargeReady(magic))
                continue;
            for (int c = 0; c < drinks->GetNum(); ++c)
                if (drinks->GetCupState(c) == OceanGoodsDrinks::kPlain) {
                    bot.Drop(dish == 3 ? kFlames : kFrosts, kCups[c]);
                    return true;
                }
            continue;
        }
        if (!IsPlateDish(dish))
            continue;
        int p = -1;
        for (int q = 0; q < plates->GetNum(); ++q)
            if (m_plateFor[size_t(q)] == dish && p == -1)
                p = q;
        if (p == -1) {
            plateWanted = true;
            continue;
        }
        const Contents have = plates->GetContents(p);
        if (plates->DishOf(have) == dish) {
            bot.HandTo(kPlates[p], *customer);
            return true;
        }
        const Contents target = plates->RecipeOf(dish);
        if (have[0] == -1) {
            const int base = Base(target[0]);
            const bool fish = base == 1 || base == 2;
            // Raw catches can go straight from the trough to the plate; the cut bases 2 and 4 must
            // come off the board.
            if (base == 1 || base == 3) {
                if (fish ? rod->FishCount() > 0 : rod->OctopusCount() > 0) {
                    bot.Drop(fish ? kFishTrough : kOctopusTrough, kPlates[p]);
                    return true;
                }
            }
            // A raw base gets here when its trough is empty, and may still be found lying uncut on
            // the board.
            const int state = base == 1   ? OceanGoodsAnBan::kRawFish
                              : base == 2 ? OceanGoodsAnBan::kCutFish
                              : base == 3 ? OceanGoodsAnBan::kRawOctopus
                                          : OceanGoodsAnBan::kCutOctopus;
            const int slot = board->IsCutting() ? -1 : BoardSlotWith(board, state);
            if (slot != -1) {
                bot.Drop(BoardFoodAt(board, slot), kPlates[p]);
                return true;
            }
            // Extras and magic wait for the main, so a plate short of its catch stays empty and
            // the next plan can give it to any dish.
            continue;
        }
        if (target[1] != -1 && have[1] == -1) {
            bot.Drop(kCoconut, kPlates[p]);
            return true;
        }
        if (target[2] != -1 && have[2] == -1) {
            bot.Drop(kSauce, kPlates[p]);
            return true;
        }
        // A main of 4 or less has no magic yet: with target 6 and main 1 on the plate, a flame is
        // dropped. This comes after coconut and sauce, so a charge is spent only on a plate that
        // lacks nothing else.
        if (target[0] >= 5 && have[0] <= 4) {
            const bool flame = IsFlamed(target[0]);
            if (ChargeReady(flame ? shelf->GetFlames() : shelf->GetFrosts())) {
                bot.Drop(flame ? kFlames : kFrosts, kPlates[p]);
                return true;
            }
        }
    }
    // A want without a plate: set out plates where none is free.
    if (plateWanted) {
        // The whole table is looked at before tapping, because an unclaimed empty plate, even at a
        // later place, means no further plate is needed.
        bool freePlace = false;
        for (int p = 0; p < plates->GetNum(); ++p) {
            if (!plates->IsPlatePresent(p))
                freePlace = true;
            else if (m_plateFor[size_t(p)] == -1 && Filled(plates->GetContents(p)) == 0)
                return false;   // an empty plate waits; the catch will come
        }
        if (freePlace) {
            bot.Tap(kPlatePile);
            return true;
        }
    }
    return false;
}

bool OceanBotMoves::Board(LevelBot& bot, GameLayerOcean* ocean)
{
    OceanGoodsAnBan* board = ocean->GetAnBan();
    OceanGoodsYuGan* rod = ocean->GetYuGan();
    // Cut food must be cleared by Serve or Clean before the board takes more, so one batch is
    // finished before the next begins.
    if (board->GetCapacity() < 1 || board->IsCutting() || BoardCount(board, OceanGoodsAnBan::kCutFish) > 0 ||
        BoardCount(board, OceanGoodsAnBan::kCutOctopus) > 0)
        return false;
    const int rawFish = BoardCount(board, OceanGoodsAnBan::kRawFish);
    const int rawOctopus = BoardCount(board, OceanGoodsAnBan::kRawOctopus);
    const bool room = board->GetFoodCount() < board->GetCapacity();
    // Loading comes before the knife: with two cut fish needed, one raw on the board and a fish in
    // the trough, the second is laid down first. If the board is full or the trough empty, the
    // knife goes to what is there.
    if (room && m_needCutFish > rawFish && rod->FishCount() > 0) {
        bot.Drop(kFishTrough, kBoard);
        return true;
    }
    if (room && m_needCutOctopus > rawOctopus && rod->OctopusCount() > 0) {
        bot.Drop(kOctopusTrough, kBoard);
        return true;
    }
    if ((m_needCutFish > 0 && rawFish > 0) || (m_needCutOctopus > 0 && rawOctopus > 0)) {
        bot.Drop(kKnife, kBoard);
        return true;
    }
    return false;
}

bool OceanBotMoves::Fish(LevelBot& bot, GameLayerOcean* ocean)
{
    OceanGoodsYuGan* rod = ocean->GetYuGan();
    OceanGoodsAnBan* board = ocean->GetAnBan();
    if (!rod->GetRodTouch() || !rod->IsRodInputEnabled())
        return false;
    if (rod->GetRodState() == OceanGoodsYuGan::kBite) {
        bot.Tap(kRod);
        return true;
    }
    if (rod->GetRodState() != OceanGoodsYuGan::kIdle)
        return false;
    // Catches already in the trough or on the board count against the need. One raw and two cut
    // fish needed, with one in the trough and one raw on the board, gives 1 + 2 - 1 - 1 = 1, so
    // the rod is cast again. A surplus goes negative and asks for nothing.
    const int fishDemand = m_needFish + m_needCutFish - rod->FishCount() -
                           BoardCount(board, OceanGoodsAnBan::kRawFish) - BoardCount(board, OceanGoodsAnBan::kCutFish);
    const int octopusDemand = m_needOctopus + m_needCutOctopus - rod->OctopusCount() -
                              BoardCount(board, OceanGoodsAnBan::kRawOctopus) -
                              BoardCount(board, OceanGoodsAnBan::kCutOctopus);
    const bool fishRoom = rod->FishCount() < rod->GetFishNum();
    const bool octopusRoom = rod->OctopusCount() < rod->GetOctopusNum();
    const bool active = rod->IsFishRodActive();
    // The rod in hand is used as long as its own catch is short and its trough has room, which
    // avoids changing back and forth when both are wanted.
    if ((active && fishDemand > 0 && fishRoom) || (!active && octopusDemand > 0 && octopusRoom)) {
        bot.Tap(kRod);
        return true;
    }
    if (rod->GetTabButton() && ((active && octopusDemand > 0 && octopusRoom) || (!active && fishDemand > 0 && fishRoom))) {
        bot.Tap(kRodChange);
        return true;
    }
    return false;
}

bool OceanBotMoves::Clean(LevelBot& bot, GameLayerOcean* ocean)
{
    if (bot.TeachId() != -1)
        return false;   // a tutorial's trash takes nothing
    const float now = bot.Now();
    // The first unwanted look starts the clock, and a look that finds the item wanted sets it back
    // to -1. Started at 10 with a limit of 5, it reports false at 15 and true just after.
    auto stale = [now](float& since, bool unwanted, float limit) {
        if (!unwanted) {
            since = -1;
            return false;
        }
        if (since < 0)
            since = now;
        return now - since > limit;
    };
    const engine::Vec2 trash = kTrash + kLift;
    OceanGoodsPanzi* plates = ocean->GetPanzi();
    for (int p = 0; p < plates->GetNum(); ++p) {
        const bool unwanted = plates->IsPlatePresent(p) && m_plateFor[size_t(p)] == -1 &&
                              Filled(plates->GetContents(p)) > 0;
        if (stale(m_plateStale[size_t(p)], unwanted, kStaleSeconds)) {
            bot.Drop(kPlates[p], trash);
            m_plateStale[size_t(p)] = -1;
            return true;
        }
    }
    OceanGoodsDrinks* drinks = ocean->GetDrinks();
    for (int c = 0; c < drinks->GetNum(); ++c) {
        const int state = drinks->GetCupState(c);
        bool unwanted = state == OceanGoodsDrinks::kHot || state == OceanGoodsDrinks::kIced;
        // Wants count here even when their customer is frozen, so a cup made for such a customer
        // is kept.
        for (const BotWant& want : bot.Wants())
            unwanted = unwanted && want.dish != state;
        if (stale(m_cupStale[size_t(c)], unwanted, kStaleCupSeconds)) {
            bot.Drop(kCups[c], trash);
            m_cupStale[size_t(c)] = -1;
            return true;
        }
    }
    OceanGoodsAnBan* board = ocean->GetAnBan();
    for (int s = 0; s < OceanGoodsAnBan::kSlots; ++s) {
        const int state = board->GetState(s);
        // Raw food is left lying, as it can still be plated raw or cut. Only cut food that no
        // planned plate lacks is timed, and a running cut resets the clock.
        const bool unwanted = !board->IsCutting() &&
                              ((state == OceanGoodsAnBan::kCutFish && m_needCutFish == 0) ||
                               (state == OceanGoodsAnBan::kCutOctopus && m_needCutOctopus == 0));
        if (stale(m_boardStale[size_t(s)], unwanted, kStaleSeconds)) {
            bot.Drop(BoardFoodAt(board, s), trash);
            m_boardStale[size_t(s)] = -1;
            return true;
        }
    }
    return false;
}
