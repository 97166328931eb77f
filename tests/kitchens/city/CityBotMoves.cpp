/*
 * Plays the city kitchen for a level bot, with at most one gesture per call of Work. A running
 * tutorial takes the whole turn; otherwise finished dishes go out first, then burnt roasts are
 * cleared, missing plates replaced, plates filled and new ingredients started. The link between
 * these stages is m_target, the dish each plate is meant for: AssignPlates brings it up to date,
 * and WorkPlates and Prepare read it in the same turn. Begin has to run before the first Work,
 * since it clears the targets and loads the recipes that the others index by dish.
 */
#include "kitchens/city/CityBotMoves.h"

#include <algorithm>

#include "data/CSVFile.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityGoodsZuoLiao.h"
#include "kitchens/city/CityPoints.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/city/TeachCityLayer.h"
#include "level/GamePeople.h"

using namespace city_layout;

namespace {

// This dish needs no plate of its own: it is handed to the customer straight from the supply.
constexpr int kChocolateDish = 1;
// The order matters twice: Begin picks an entry by the dish's base number, and Prepare counts its
// needs under the same index.
constexpr int kMains[3] = {GameLayerCity::kGoodsDoughBall, GameLayerCity::kGoodsRoast, GameLayerCity::kGoodsChocolate};
// The material piles (indices of kMaterial) of each magic kind.
constexpr int kPairPiles[3][2] = {{0, 1}, {1, 2}, {0, 2}};

// Turns the goods id of a laid material back into its pile. The -1 for goods of no pile is what
// BrewMagic takes as nothing laid yet.
int PileOfGoods(int goods)
{
    for (int i = 0; i < 3; ++i)
        if (CityGoodsFashu::MaterialGoods(i) == goods)
            return i;
    return -1;
}

// The ready state is not enough, since the dough also has to have a ball left to take.
bool DoughReady(const CityGoodsXiaoMai* dough)
{
    return dough->IsReady() && dough->GetCount() > 0;
}

int RipeSlot(const CityGoodsJianGuo* roaster)
{
    for (int s = 0; s < roaster->GetNum(); ++s)
        if (roaster->GetSlotState(s) == CityGoodsJianGuo::kRipe)
            return s;
    return -1;
}

bool ChocolateReady(const CityGoodsChocolate* supply)
{
    for (int p = 0; p < supply->GetNum(); ++p)
        if (supply->IsAvailable(p))
            return true;
    return false;
}

} // namespace

engine::Vec2 CityBotMoves::Floor() const
{
    return kFloor;
}

void CityBotMoves::Begin(LevelBot& /*bot*/)
{
    // The targets are reset at each call, as plates of an earlier level mean nothing now. The
    // recipes come from a fixed file and are read only once.
    m_target.fill(-1);
    if (!m_recipes.empty())
        return;
    // The table is indexed by the dish id itself, hence the extra entry. Ids without a usable row
    // keep the default recipe.
    m_recipes.assign(CityGoodsPanzi::kLastDish + 1, Recipe{});
    m_recipes[kChocolateDish].main = GameLayerCity::kGoodsChocolate;
    CSVFile dishes;
    dishes.openFile(CityGoodsPanzi::kDishFile);
    for (int dish = CityGoodsPanzi::kFirstDish; dish <= CityGoodsPanzi::kLastDish; ++dish) {
        const int base = dishes.getInt(dish, 1);
        // The two divisions below need a base from 1 to 9, so a row with another value is left
        // out.
        if (base < 1 || base > 9)
            continue;
        Recipe& r = m_recipes[size_t(dish)];
        // The base packs main and magic together: 1 to 3 are dough, 4 to 6 roast and 7 to 9
        // chocolate, with the place in the group as the magic kind. Base 6 gives (6 - 1) / 3 = 1,
        // the roast, and 5 % 3 = 2, the kind brewed from piles 0 and 2.
        r.main = kMains[(base - 1) / 3];
        r.magic = (base - 1) % 3;
        for (int k = 0; k < 3; ++k)
            r.condiments[size_t(k)] = dishes.getInt(dish, 2 + k) != 0;
    }
}

// Leaves the position untouched when it returns false. During a tutorial there is no candy,
// because the script decides what is tapped.
bool CityBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* kitchen = bot.KitchenAs<GameLayerCity>();
    if (!kitchen || bot.TeachId() != -1 || !kitchen->GetCandies() || kitchen->GetCandies()->GetStock() <= 0)
        return false;
    at = kCandyJar;
    return true;
}

void CityBotMoves::Work(LevelBot& bot)
{
    auto* kitchen = bot.KitchenAs<GameLayerCity>();
    if (!kitchen || Tutorial(bot, kitchen))
        return;
    if (bot.TeachId() != -1)
        return;   // a tutorial waiting for its station
    // A burnt slot is cleared this early because it is neither ripe nor empty: it yields nothing
    // for a plate and gives no room for a new roast until it is emptied.
    if (ServeReady(bot, kitchen) || ClearRoaster(bot, kitchen))
        return;
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    // One tap and the turn is over, so everything below can count on the plates being present.
    for (int p = 0; p < plates->GetNum(); ++p) {
        if (!plates->IsPresent(p)) {
            bot.Tap(kPlatePile);
            return;
        }
    }
    // Has to come before the two calls below, which would otherwise work for customers who have
    // been served or have left.
    AssignPlates(bot, kitchen);
    if (WorkPlates(bot, kitchen))
        return;
    Prepare(bot, kitchen);
}

// Returns true whenever a tutorial runs, even if this turn makes no gesture, so the normal play
// does not interfere with the script. False means no tutorial is active in the layer.
bool CityBotMoves::Tutorial(LevelBot& bot, GameLayerCity* kitchen)
{
    TeachCityLayer* teach = kitchen->GetTeachLayer();
    if (!teach || teach->GetTeachId() == -1)
        return false;
    // The chocolate tutorial is let through without this wait and is played by its step alone.
    if (!teach->IsListening() && teach->GetTeachId() != TeachCityLayer::kChocolateTeach)
        return true;   // the bubble is not up yet
    CityGoodsFashu* magic = kitchen->GetFashu();
    // The steps of the different tutorials do not overlap here, so one switch serves them all
    // without asking the id. Steps that only show a text get a tap on the floor.
    switch (teach->GetTeachStep()) {
    case 1: case 3: case 8: case 9: case 100: case 200: case 300: case 306: case 500:
        bot.TapFloor();
        break;
    case 5: case 302: case 400:
        bot.Tap(kPlatePile);
        break;
    case 6:
        bot.Tap(kFlour);
        break;
    case 7:
        bot.Tap(kWork);
        break;
    case 11: case 502:
        bot.Tap(kMaterial[0]);
        break;
    case 12: case 102:
        bot.Tap(kMaterial[1]);
        break;
    case 103: case 503:
        bot.Tap(kMaterial[2]);
        break;
    case 14:
        // Like the fire, the roast and the chocolate further down, the dough may not be ready yet.
        // The turn then passes without a gesture and the same step is tried again on the next
        // call.
        if (DoughReady(kitchen->GetXiaoMai()))
            bot.Drop(kWork, kPlate[0]);
        break;
    case 15:
        if (magic->ChargeCount(CityGoodsFashu::kFire) > 0)
            bot.Drop(kChargeSpot[CityGoodsFashu::kFire], kPlate[0]);
        break;
    case 16:
        // The dish is read from the plate instead of being fixed here, and HandDish turns down an
        // id of 0 or less.
        HandDish(bot, kPlate[0], kitchen->GetPanzi()->GetDishId(0));
        break;
    case 303:
        bot.Tap(kRoasterPile);
        break;
    case 305: {
        const int slot = RipeSlot(kitchen->GetJianGuo());
        if (slot != -1)
            bot.Drop(kRoasterSlot[slot], kPlate[0]);
        break;
    }
    case 401:
        if (ChocolateReady(kitchen->GetChocolate()))
            HandDish(bot, kChocolate, kChocolateDish);
        break;
    default:
        break;   // waiting for the dough, the brew or the roaster
    }
    return true;
}

// Gives the dish to the first want that asks for it and whose customer can take it. A seat without
// a customer or with a frozen one is passed over, so a later customer with the same wish may get
// it. Nothing is moved when it returns false.
bool CityBotMoves::HandDish(LevelBot& bot, const engine::Vec2& from, int dish)
{
    if (dish <= 0)
        return false;
    for (const BotWant& want : bot.Wants()) {
        if (want.dish != dish)
            continue;
        if (const BotCustomer* customer = bot.CustomerAt(want.seat)) {
            if (customer->people && customer->people->IsFrozen())
                continue;
            bot.HandTo(from, *customer);
            return true;
        }
    }
    return false;
}

bool CityBotMoves::ServeReady(LevelBot& bot, GameLayerCity* kitchen)
{
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    for (int p = 0; p < plates->GetNum(); ++p)
        if (plates->IsPresent(p) && HandDish(bot, kPlate[p], plates->GetDishId(p)))
            return true;
    // The supply is asked first, since HandDish does not check whether there is something at the
    // place it drags from.
    return ChocolateReady(kitchen->GetChocolate()) && HandDish(bot, kChocolate, kChocolateDish);
}

bool CityBotMoves::ClearRoaster(LevelBot& bot, GameLayerCity* kitchen)
{
    CityGoodsJianGuo* roaster = kitchen->GetJianGuo();
    for (int s = 0; s < roaster->GetNum(); ++s) {
        if (roaster->GetSlotState(s) == CityGoodsJianGuo::kBurnt) {
            bot.Drop(kRoasterSlot[s], kTrashCan + kHeldLift);
            return true;
        }
    }
    return false;
}

// Tells whether the plate can still become the dish: what lies on it must belong to the recipe,
// and what is missing does not matter. An empty plate therefore fits each plate dish in the table.
bool CityBotMoves::Fits(const GameLayerCity* kitchen, int plate, int dish) const
{
    if (dish < CityGoodsPanzi::kFirstDish || dish >= int(m_recipes.size()))
        return false;
    const Recipe& r = m_recipes[size_t(dish)];
    const CityGoodsPanzi* plates = kitchen->GetPanzi();
    const int main = plates->GetSlot(plate, 0);
    const int magic = plates->GetSlot(plate, 1);
    // Slot 1 holds the magic as 4 plus its kind, so a 6 there fits only a recipe of kind 2. Slots
    // 2 to 4 hold the condiments in the order of the recipe.
    if ((main != -1 && main != r.main) || (magic != -1 && magic != 4 + r.magic))
        return false;
    for (int k = 0; k < 3; ++k)
        if (plates->GetSlot(plate, 2 + k) != -1 && !r.condiments[size_t(k)])
            return false;
    return true;
}

// Works in two passes: plates keep a target that is still wanted, then the free plates share what
// is left. In a single pass an early free plate could take the want a later plate is already half
// filled for.
void CityBotMoves::AssignPlates(LevelBot& bot, GameLayerCity* kitchen)
{
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    std::vector<int> open;   // wanted plate dishes no plate is meant for, most urgent first
    for (const BotWant& want : bot.Wants())
        if (want.dish >= CityGoodsPanzi::kFirstDish)
            open.push_back(want.dish);
    for (int p = 0; p < int(m_target.size()); ++p) {
        int& target = m_target[size_t(p)];
        if (!plates->IsPresent(p)) {
            target = -1;
            continue;
        }
        auto kept = std::find(open.begin(), open.end(), target);
        if (target != -1 && kept != open.end() && Fits(kitchen, p, target))
            open.erase(kept);
        else
            target = -1;
    }
    for (int p = 0; p < plates->GetNum(); ++p) {
        int& target = m_target[size_t(p)];
        if (target != -1 || !plates->IsPresent(p))
            continue;
        // The list is in order of urgency, so the first dish that fits is the right one.
        for (auto it = open.begin(); it != open.end(); ++it) {
            if (Fits(kitchen, p, *it)) {
                target = *it;
                open.erase(it);
                break;
            }
        }
    }
}

bool CityBotMoves::WorkPlates(LevelBot& bot, GameLayerCity* kitchen)
{
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    // The plates in the order their dishes are wanted.
    std::vector<int> order;
    // With wants 12 and 15 and targets 15 and 12, plate 1 comes before plate 0. The search keeps a
    // plate from being listed twice when two wants name the same dish.
    for (const BotWant& want : bot.Wants())
        for (int p = 0; p < plates->GetNum(); ++p)
            if (m_target[size_t(p)] == want.dish && std::find(order.begin(), order.end(), p) == order.end())
                order.push_back(p);
    // A plate that waits for an ingredient returns false, and the turn goes to the next one
    // instead of being lost.
    for (int p : order)
        if (WorkPlate(bot, kitchen, p))
            return true;
    // A plate that fits no wanted dish is thrown away once a dish waits for a plate.
    bool waiting = false;
    for (const BotWant& want : bot.Wants()) {
        if (want.dish < CityGoodsPanzi::kFirstDish)
            continue;
        // Compares numbers and not mere presence: two wants for a dish with one plate meant for it
        // give 1 < 2, so one of them is still waiting.
        waiting = std::count(m_target.begin(), m_target.end(), want.dish) <
                  std::count_if(bot.Wants().begin(), bot.Wants().end(), [&](const BotWant& w) { return w.dish == want.dish; });
        if (waiting)
            break;
    }
    if (!waiting)
        return false;
    for (int p = 0; p < plates->GetNum(); ++p) {
        if (m_target[size_t(p)] != -1 || !plates->IsPresent(p))
            continue;
        bool empty = true;
        for (int slot = 0; slot < CityGoodsPanzi::kSlots; ++slot)
            empty = empty && plates->GetSlot(p, slot) == -1;
        if (empty)
            return false;   // a free plate is there for the waiting dish
    }
    // Only plates without a target are given up, one per turn. The gap is filled by the check for
    // missing plates in a later Work.
    for (int p = 0; p < plates->GetNum(); ++p) {
        if (m_target[size_t(p)] == -1 && plates->IsPresent(p)) {
            bot.Drop(kPlate[p], kTrashCan + kHeldLift);
            return true;
        }
    }
    return false;
}

// Adds one ingredient to the plate. It needs a plate with a target, which WorkPlates ensures by
// listing only plates whose target matches a want.
bool CityBotMoves::WorkPlate(LevelBot& bot, GameLayerCity* kitchen, int plate)
{
    const Recipe& r = m_recipes[size_t(m_target[size_t(plate)])];
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    // A main that is not ready does not hold up the condiments, which can go on first.
    if (plates->GetSlot(plate, 0) == -1 && FetchMain(bot, kitchen, r.main, plate))
        return true;
    for (int k = 0; k < 3; ++k) {
        if (r.condiments[size_t(k)] && plates->GetSlot(plate, 2 + k) == -1) {
            bot.Drop(kCondiment[k], kPlate[plate]);
            return true;
        }
    }
    // The magic waits for the main, unlike the condiments, and for a charge of the recipe's kind.
    if (plates->GetSlot(plate, 0) != -1 && plates->GetSlot(plate, 1) == -1 &&
        kitchen->GetFashu()->ChargeCount(r.magic) > 0) {
        bot.Drop(kChargeSpot[r.magic], kPlate[plate]);
        return true;
    }
    return false;
}

// False means the main is not ready at its station. Starting a new one is left to Prepare.
bool CityBotMoves::FetchMain(LevelBot& bot, GameLayerCity* kitchen, int main, int plate)
{
    if (main == GameLayerCity::kGoodsDoughBall && DoughReady(kitchen->GetXiaoMai())) {
        bot.Drop(kWork, kPlate[plate]);
        return true;
    }
    if (main == GameLayerCity::kGoodsRoast) {
        const int slot = RipeSlot(kitchen->GetJianGuo());
        if (slot != -1) {
            bot.Drop(kRoasterSlot[slot], kPlate[plate]);
            return true;
        }
    }
    if (main == GameLayerCity::kGoodsChocolate && ChocolateReady(kitchen->GetChocolate())) {
        bot.Drop(kChocolate, kPlate[plate]);
        return true;
    }
    return false;
}

bool CityBotMoves::BrewMagic(LevelBot& bot, GameLayerCity* kitchen, int kind)
{
    CityGoodsFashu* magic = kitchen->GetFashu();
    // A running brew has to finish first; the kind is decided afresh on a later turn.
    if (magic->IsBrewing())
        return false;
    const int laid = PileOfGoods(magic->GetBrew().Goods(0));
    const int* pair = kPairPiles[kind];
    // A brew takes two turns: this tap lays the first material, and a later call finds it and adds
    // the partner.
    if (laid == -1) {
        bot.Tap(kMaterial[pair[0]]);
        return true;
    }
    // Finish the pair the laid material starts; one it is no part of makes
    // fire (spark, ember) or ice (ember, crystal) with the ember.
    int partner = laid == pair[0] ? pair[1] : (laid == pair[1] ? pair[0] : (laid == 1 ? 0 : 1));
    // If kind 2 is wanted, from piles 0 and 2, but pile 1 is already laid, the partner is 0 and
    // the brew becomes kind 0. The wanted kind then has to wait for the next brew.
    bot.Tap(kMaterial[partner]);
    return true;
}

bool CityBotMoves::Prepare(LevelBot& bot, GameLayerCity* kitchen)
{
    CityGoodsPanzi* plates = kitchen->GetPanzi();
    // What the plates' dishes still need, then what the wants no plate serves yet need.
    std::array<int, 3> mains{};
    std::array<int, 3> magics{};
    // A copy, because wants are struck off in it below while the real targets must stay for the
    // next turn.
    std::vector<int> planned(m_target.begin(), m_target.end());
    // For a plate only the missing parts count, as its main or magic may be on it already. For a
    // want without a plate the full recipe counts.
    auto count = [&](int dish, bool onPlate, int plate) {
        const Recipe& r = m_recipes[size_t(dish)];
        for (int m = 0; m < 3; ++m)
            if (r.main == kMains[m] && (!onPlate || plates->GetSlot(plate, 0) == -1))
                ++mains[size_t(m)];
        if (r.magic >= 0 && (!onPlate || plates->GetSlot(plate, 1) == -1))
            ++magics[size_t(r.magic)];
    };
    for (int p = 0; p < plates->GetNum(); ++p)
        if (m_target[size_t(p)] != -1)
            count(m_target[size_t(p)], true, p);
    for (const BotWant& want : bot.Wants()) {
        // Each target covers a single want. Once matched it is set to -1, so a second customer
        // with the same wish is counted as a further need.
        auto planFor = std::find(planned.begin(), planned.end(), want.dish);
        if (planFor != planned.end()) {
            *planFor = -1;
            continue;
        }
        if (want.dish >= CityGoodsPanzi::kFirstDish && want.dish < int(m_recipes.size()))
            count(want.dish, false, -1);
    }

    CityGoodsXiaoMai* dough = kitchen->GetXiaoMai();
    // Flour that is not being kneaded yet does not count as dough, or a batch left half filled
    // would look like enough and stay as it is.
    const int doughHave = dough->IsReady() || dough->IsKneading() ? dough->GetCount() : 0;
    if (mains[0] > doughHave && !dough->IsKneading() && !dough->IsReady() && dough->GetNum() > 0) {
        // The batch is filled up to GetNum before the work place is tapped, even if fewer balls
        // are needed.
        bot.Tap(dough->GetCount() < dough->GetNum() ? kFlour : kWork);
        return true;
    }
    CityGoodsJianGuo* roaster = kitchen->GetJianGuo();
    int roasting = 0;
    bool room = false;
    for (int s = 0; s < roaster->GetNum(); ++s) {
        const int state = roaster->GetSlotState(s);
        // Pieces still cooking count as supply, so they are not ordered twice. A burnt one is
        // neither supply nor room.
        roasting += state == CityGoodsJianGuo::kCooking || state == CityGoodsJianGuo::kRipe ? 1 : 0;
        room = room || state == CityGoodsJianGuo::kEmpty;
    }
    // With two roasts needed and one on the way another is put on, provided a slot is empty.
    if (mains[1] > roasting && room) {
        bot.Tap(kRoasterPile);
        return true;
    }
    CityGoodsFashu* magic = kitchen->GetFashu();
    int best = -1;
    for (int k = 0; k < 3; ++k) {
        const int missing = magics[size_t(k)] - magic->ChargeCount(k);
        const bool room = magic->ChargeCount(k) < magic->ChargeNum(k);
        // The kind with the largest shortage wins, and on a tie the lower index stays. Needs of 1,
        // 2 and 0 with no charges choose kind 1. A kind whose charge places are full is left out.
        if (missing > 0 && room && (best == -1 || missing > magics[size_t(best)] - magic->ChargeCount(best)))
            best = k;
    }
    return best != -1 && BrewMagic(bot, kitchen, best);
}
