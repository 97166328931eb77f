/*
 * Plays the snowfield kitchen by trying a fixed chain on each Work call: hand over what is done,
 * deal with the merchant, move a pie along, fill bowls, mix potions. The first step that acts ends
 * the call, and a tutorial replaces the whole chain. Begin must run first, because the dish table
 * it reads from the recipe file is what FruitNeeded and Bowls compare the kitchen with.
 * FruitNeeded steers both pie making and buying, and m_pieFruit carries the chosen fruit between
 * calls while a crust is being filled.
 */
#include "kitchens/snowfield/SnowfieldBotMoves.h"

#include <algorithm>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "engine/FileUtils.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/SnowfieldPoints.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsCaomei.h"
#include "kitchens/snowfield/SnowfieldGoodsCheeseFruits.h"
#include "kitchens/snowfield/SnowfieldGoodsFen.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/SnowfieldGoodsQiaokeli.h"
#include "kitchens/snowfield/SnowfieldGoodsShuGuo.h"
#include "kitchens/snowfield/SnowfieldGoodsYaoping.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

namespace {

using Gate = GameLayerSnowfield::Gate;
using Bowl = SnowfieldBotMoves::Bowl;

constexpr int kTreeFruit = 1;
// Goods are numbered on from cheese, so goods - kCheese gives the place in the bins and among the
// wares: 4 is place 0, the fruits 5 to 7 are places 1 to 3. Bottle goods give ware 4, but their
// stock is asked of the bottles, not the bins.
constexpr int kCheese = 4;
constexpr int kFirstFruit = 5;
constexpr int kBottleGoods = 8;
constexpr int kFruits = 3;
// A dish nobody has wanted this long goes into the trash.
constexpr float kUnwantedSeconds = 4;
// A bin is topped up to this many items on a visit to the merchant.
constexpr int kStockWanted = 2;

const engine::Vec2 kFloor{1265, 470};
const engine::Vec2 kCandyJar{523, 61};

bool IsPotion(int dish)
{
    return dish >= 2 && dish <= 7;
}

// Searches the seven non-empty powder mixes and lets the game's own PotionOf decide, so no second
// recipe table has to be kept in step. Mask 5 stands for the first and third powder. A potion that
// no mix makes comes back as no powders at all.
std::array<bool, 3> PowdersOf(int potion)
{
    for (int mask = 1; mask < 8; ++mask) {
        const std::array<bool, 3> powders{{bool(mask & 1), bool(mask & 2), bool(mask & 4)}};
        if (SnowfieldGoodsYaoping::PotionOf(powders) == potion)
            return powders;
    }
    return {};
}

// Counts a bowl in the same five places as the dish table: slices of the three fruits, then
// strawberry and chocolate as 0 or 1. Two parts numbered 9 give 2 in place 0, while an empty part,
// -1, adds nothing.
Bowl ContentOf(SnowfieldGoodsPanzi* bowls, int b)
{
    Bowl content{};
    for (int part = SnowfieldGoodsPanzi::kPartFirstSlice; part < SnowfieldGoodsPanzi::kParts; ++part) {
        const int goods = bowls->GetPart(b, part);
        if (goods >= 9 && goods <= 11)
            ++content[size_t(goods - 9)];
    }
    content[3] = bowls->GetPart(b, SnowfieldGoodsPanzi::kPartStrawberry) != -1 ? 1 : 0;
    content[4] = bowls->GetPart(b, SnowfieldGoodsPanzi::kPartChocolate) != -1 ? 1 : 0;
    return content;
}

// The bowl can still become the dish: nothing in it that the dish lacks.
bool CanBecome(const Bowl& content, const Bowl& dish)
{
    for (size_t i = 0; i < content.size(); ++i)
        if (content[i] > dish[i])
            return false;
    return true;
}

int Money(LevelBot& bot)
{
    return bot.Level() && bot.Level()->GetGameStatus() ? bot.Level()->GetGameStatus()->GetEarnedMoney() : 0;
}

int FireballsReady(GameLayerSnowfield* snow)
{
    SnowfieldGoodsFireball* fireball = snow->GetFireball();
    return fireball && fireball->GetStock() ? fireball->GetStock()->PresentCount() : 0;
}

} // namespace

engine::Vec2 SnowfieldBotMoves::Floor() const
{
    return kFloor;
}

void SnowfieldBotMoves::Begin(LevelBot&)
{
    m_bowls.clear();
    CSVFile recipes;
    recipes.openFile(engine::FileUtils::getInstance()->fullPathForFilename(DataGame::MapInfo(4)->recipeFile));
    // Columns 1 to 3 are taken as slice counts, while columns 4 and 5 name a topping by number, so
    // only 14 and 15 there become a 1.
    for (int dish = SnowfieldGoodsPanzi::kFirstDish; dish <= SnowfieldGoodsPanzi::kLastDish; ++dish)
        m_bowls[dish] = Bowl{{recipes.getInt(dish, 1), recipes.getInt(dish, 2), recipes.getInt(dish, 3),
                              recipes.getInt(dish, 4) == 14 ? 1 : 0, recipes.getInt(dish, 5) == 15 ? 1 : 0}};
    // No fruit is chosen yet; 0 would already mean the first fruit.
    m_pieFruit = -1;
    m_shopping.clear();
    m_bowlUnwantedSince.fill(-1);
    m_bottleUnwantedSince = -1;
}

bool SnowfieldBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* snow = bot.KitchenAs<GameLayerSnowfield>();
    BarbecueGoodsCandies* jar = snow ? snow->GetCandies() : nullptr;
    if (!jar || !jar->IsBuilt() || jar->GetStock() < 1)
        return false;
    at = kCandyJar;
    return true;
}

void SnowfieldBotMoves::Work(LevelBot& bot)
{
    auto* snow = bot.KitchenAs<GameLayerSnowfield>();
    if (!snow)
        return;
    if (bot.TeachId() != -1) {
        Teach(bot, snow);
        return;
    }
    // Serve clears finished dishes away before anything new is made, and Merchant comes before
    // Pies so that stock is called for as soon as it runs out. While he is on his way Merchant
    // returns false, so cooking goes on.
    if (Serve(bot, snow) || Merchant(bot, snow) || Pies(bot, snow) || Bowls(bot, snow))
        return;
    Potions(bot, snow);
}

bool SnowfieldBotMoves::TrashWhenStale(LevelBot& bot, float& since, const engine::Vec2& item)
{
    // The caller has to set since back to -1 once the item is wanted again, or old time would
    // count. Started at 20, the item stays at 24 and is dragged away just after.
    if (since < 0) {
        since = bot.Now();
        return false;
    }
    if (bot.Now() - since <= kUnwantedSeconds || bot.TeachId() != -1)
        return false;
    // The trash takes what the finger lets go on it.
    bot.Game().Drag(item, kSnowTrash);
    since = -1;
    return true;
}

bool SnowfieldBotMoves::Teach(LevelBot& bot, GameLayerSnowfield* snow)
{
    TeachSnowfieldLayer* teach = snow->GetTeachLayer();
    if (!teach || !teach->IsBubbleShown())
        return true;
    SnowfieldGoodsPanzi* bowls = snow->GetPanzi();
    SnowfieldGoodsMerchant* merchant = snow->GetMerchant();
    // Only the first open gate in this chain is acted on, so one call makes at most one gesture.
    if (bot.TeachGateOpen(Gate::kGatePile)) {
        bot.Tap(kCrustPile);
    } else if (bot.TeachGateOpen(Gate::kGateBins)) {
        const int bin = snow->GetCheeseFruits()->GetTeachBin();
        bot.Drop(kBins[bin >= 0 ? bin : 0], kBoard);
    } else if (bot.TeachGateOpen(Gate::kGateCrust)) {
        bot.Drop(kBoard, kOvens[0]);
    } else if (bot.TeachGateOpen(Gate::kGateFireball)) {
        if (FireballsReady(snow) > 0)
            bot.Drop(kFireballs, kOvens[0]);
    } else if (bot.TeachGateOpen(Gate::kGateOven)) {
        bot.Drop(kOvens[0], kBoard);
    } else if (bot.TeachGateOpen(Gate::kGateCut)) {
        bot.Tap(kBoard);
    } else if (bot.TeachGateOpen(Gate::kGateBowls)) {
        bot.Tap(kBowls[0]);
    } else if (bot.TeachGateOpen(Gate::kGateSlice)) {
        if (bowls->IsPresent(0))
            bot.Drop(kVessels[0], kBowls[0]);
    } else if (bot.TeachGateOpen(Gate::kGatePlate)) {
        for (const BotWant& want : bot.Wants())
            if (want.dish == bowls->GetDish(0)) {
                bot.HandTo(kBowls[0], *bot.CustomerAt(want.seat));
                break;
            }
    } else if (bot.TeachGateOpen(Gate::kGateBell)) {
        bot.Tap(kBell);
    } else if (bot.TeachGateOpen(Gate::kGateWares)) {
        // An open gate does not mean he has arrived, so the ware is tapped only once he is shown.
        if (merchant->IsShown())
            bot.Tap(kWares[0]);
    } else if (bot.TeachGateOpen(Gate::kGateClear)) {
        if (merchant->IsShown())
            bot.Tap(kMerchantClear);
    } else if (bot.TeachGateOpen(Gate::kGateBottleStock)) {
        bot.Tap(kBottleStock);
    } else if (bot.TeachGateOpen(Gate::kGatePowder)) {
        const int powder = snow->GetFen()->GetTeachPowder();
        bot.Tap(kPowders[powder >= 0 ? powder : 0]);
    } else {
        bot.TapFloor();   // a bubble that only wants reading
    }
    return true;
}

bool SnowfieldBotMoves::Serve(LevelBot& bot, GameLayerSnowfield* snow)
{
    SnowfieldGoodsPanzi* bowls = snow->GetPanzi();
    SnowfieldGoodsYaoping* bottles = snow->GetYaoping();
    SnowfieldGoodsShuGuo* tree = snow->GetShuGuo();
    const bool merchantThere = snow->GetMerchant()->IsShown();
    for (const BotWant& want : bot.Wants()) {
        const BotCustomer* customer = bot.CustomerAt(want.seat);
        if (!customer)
            continue;
        for (int b = 0; b < bowls->GetNum(); ++b)
            if (bowls->IsPresent(b) && bowls->GetDish(b) == want.dish) {
                bot.HandTo(kBowls[b], *customer);
                return true;
            }
        if (IsPotion(want.dish) && bottles->HasBottleOnTable() && bottles->GetPotionId() == want.dish) {
            bot.HandTo(kBottleTable, *customer);
            return true;
        }
        // Tree fruit is not handed over while the merchant is shown; the want stays open for a
        // later call.
        if (want.dish == kTreeFruit && !merchantThere)
            for (int s = 0; s < SnowfieldGoodsShuGuo::kSpots; ++s)
                if (tree->IsRipe(s)) {
                    bot.HandTo(kTreeSpots[s], *customer);
                    return true;
                }
    }
    return false;
}

// Returns the fruit, 0 to 2, whose slices fall furthest short of what the wanted bowls take, or -1
// when none is short. It adds up the complete dishes first and then takes off cut slices, pies and
// bowl contents, so work already under way is not started twice.
int SnowfieldBotMoves::FruitNeeded(LevelBot& bot, GameLayerSnowfield* snow) const
{
    SnowfieldGoodsMianbing* board = snow->GetMianbing();
    SnowfieldGoodsOven* ovens = snow->GetOven();
    SnowfieldGoodsPanzi* bowls = snow->GetPanzi();
    std::array<int, kFruits> deficit{};
    for (const BotWant& want : bot.Wants()) {
        const auto bowl = m_bowls.find(want.dish);
        if (bowl != m_bowls.end())
            for (int k = 0; k < kFruits; ++k)
                deficit[size_t(k)] += bowl->second[size_t(k)];
    }
    for (int k = 0; k < kFruits; ++k) {
        deficit[size_t(k)] -= board->SliceCount(k);
        int pies = board->GetTablePieKind() == kFirstFruit + k ? 1 : 0;
        // Raw and baking pies count as well as done ones, or a second pie would be started while
        // the first is in the oven. A burnt one gives no slices.
        for (int o = 0; o < ovens->GetNum(); ++o)
            pies += ovens->GetState(o) != SnowfieldGoodsOven::kEmpty && ovens->GetState(o) != SnowfieldGoodsOven::kBurnt &&
                            ovens->GetPieKind(o) == kFirstFruit + k
                        ? 1
                        : 0;
        // A whole pie is worth VesselNum slices. With 4 wanted, 1 cut and one pie of 2 in the
        // oven, 4 - 1 - 2 leaves a deficit of 1.
        deficit[size_t(k)] -= pies * board->VesselNum(k);
    }
    for (int b = 0; b < bowls->GetNum(); ++b)
        if (bowls->IsPresent(b)) {
            const Bowl content = ContentOf(bowls, b);
            for (int k = 0; k < kFruits; ++k)
                deficit[size_t(k)] -= content[size_t(k)];
        }
    int best = -1;
    for (int k = 0; k < kFruits; ++k)
        if (deficit[size_t(k)] > 0 && board->VesselNum(k) > 0 && (best == -1 || deficit[size_t(k)] > deficit[size_t(best)]))
            best = k;
    return best;
}

// Looks at what holds up the ovens and the board before starting anything new, since a pie passes
// over the board twice: as a crust to be filled and again, once baked, to be cut.
bool SnowfieldBotMoves::Pies(LevelBot& bot, GameLayerSnowfield* snow)
{
    SnowfieldGoodsOven* ovens = snow->GetOven();
    SnowfieldGoodsMianbing* board = snow->GetMianbing();
    SnowfieldGoodsCheeseFruits* bins = snow->GetCheeseFruits();
    const bool boardFree = !board->HasCrust() && !board->HasTablePie();
    int emptyOven = -1;
    for (int o = 0; o < ovens->GetNum(); ++o) {
        const int state = ovens->GetState(o);
        if (state == SnowfieldGoodsOven::kBurnt) {
            bot.Game().Drag(kOvens[o], kSnowTrash);
            return true;
        }
        if (state == SnowfieldGoodsOven::kEmpty && emptyOven == -1)
            emptyOven = o;
    }
    // A filled crust into a free oven first: it frees the board for a done pie.
    if (board->HasCrust() && board->GetCrustPieKind() != -1) {
        if (emptyOven == -1)
            return false;
        bot.Drop(kBoard, kOvens[emptyOven]);
        m_pieFruit = -1;
        return true;
    }
    for (int o = 0; o < ovens->GetNum(); ++o)
        if (ovens->GetState(o) == SnowfieldGoodsOven::kDone && boardFree) {
            bot.Drop(kOvens[o], kBoard);
            return true;
        }
    if (board->HasTablePie() && !board->IsCutFinished()) {
        // Cuts through in one step instead of one tap per call. The limit of 64 ends the loop if
        // the taps do not finish the cut, and the next call goes on from there.
        for (int tap = 0; tap < 64 && !board->IsCutFinished(); ++tap)
            bot.Tap(kBoard);
        return true;
    }
    if (board->HasCrust()) {
        if (board->GetCheese() == -1 && bins->GetStock(0) > 0) {
            bot.Drop(kBins[0], kBoard);
            return true;
        }
        if (board->GetFruit() == -1) {
            // The fruit is fixed once for this crust, so demand that shifts between calls cannot
            // change it. When nothing is short any more FruitNeeded gives -1, and max turns that
            // into fruit 0 so that the crust can still be filled.
            if (m_pieFruit == -1)
                m_pieFruit = std::max(0, FruitNeeded(bot, snow));
            if (bins->GetStock(1 + m_pieFruit) > 0) {
                bot.Drop(kBins[1 + m_pieFruit], kBoard);
                return true;
            }
        }
        // The crust now waits for stock; Merchant sees it on the board and buys for m_pieFruit.
        return false;
    }
    for (int o = 0; o < ovens->GetNum(); ++o)
        if (ovens->GetState(o) == SnowfieldGoodsOven::kRaw && FireballsReady(snow) > 0) {
            bot.Drop(kFireballs, kOvens[o]);
            return true;
        }
    // A new crust only when it can be filled and baked at once.
    if (!boardFree || emptyOven == -1)
        return false;
    const int fruit = FruitNeeded(bot, snow);
    if (fruit == -1 || bins->GetStock(0) == 0 || bins->GetStock(1 + fruit) == 0)
        return false;
    // Set before the crust exists, so the filling steps of later calls use the fruit whose stock
    // was just checked.
    m_pieFruit = fruit;
    bot.Tap(kCrustPile);
    return true;
}

bool SnowfieldBotMoves::Bowls(LevelBot& bot, GameLayerSnowfield* snow)
{
    SnowfieldGoodsPanzi* bowls = snow->GetPanzi();
    SnowfieldGoodsMianbing* board = snow->GetMianbing();
    const bool strawberry = snow->GetCaomei() && snow->GetCaomei()->IsOpen();
    const bool chocolate = snow->GetQiaokeli() && snow->GetQiaokeli()->IsOpen();
    // Holds one entry per want. Bowls strike out the entries they cover, and what is left at the
    // end needs a new bowl.
    std::vector<int> wanted;
    for (const BotWant& want : bot.Wants())
        if (IsBowl(want.dish))
            wanted.push_back(want.dish);
    // Finished bowls keep their customers.
    for (int b = 0; b < bowls->GetNum(); ++b) {
        auto done = std::find(wanted.begin(), wanted.end(), bowls->GetDish(b));
        if (bowls->IsPresent(b) && done != wanted.end())
            wanted.erase(done);
    }
    int freePlace = -1;
    int emptyBowls = 0;
    for (int b = 0; b < bowls->GetNum(); ++b) {
        if (!bowls->IsPresent(b)) {
            // A place where a bowl is just being created is not free, or it would be tapped again.
            if (!bowls->IsBeingCreated(b) && freePlace == -1)
                freePlace = b;
            m_bowlUnwantedSince[size_t(b)] = -1;
            continue;
        }
        const Bowl content = ContentOf(bowls, b);
        // The dish the bowl already is does not count as a target, but a larger one does: one
        // slice of the first fruit can grow into two slices with strawberry, not into a dish
        // without that fruit.
        auto target = std::find_if(wanted.begin(), wanted.end(),
                                   [&](int dish) { return dish != bowls->GetDish(b) && CanBecome(content, m_bowls[dish]); });
        // Asked of the full list of wants, not the shortened one, so a finished bowl somebody
        // ordered gets nothing more added and is not timed for the trash.
        const bool finishedForSomeone = std::any_of(bot.Wants().begin(), bot.Wants().end(),
                                                    [&](const BotWant& w) { return w.dish == bowls->GetDish(b); });
        if (finishedForSomeone)
            continue;
        if (target == wanted.end()) {
            const bool empty = content == Bowl{};
            if (empty) {
                ++emptyBowls;
                m_bowlUnwantedSince[size_t(b)] = -1;
            } else if (TrashWhenStale(bot, m_bowlUnwantedSince[size_t(b)], kBowls[b])) {
                return true;
            }
            continue;
        }
        m_bowlUnwantedSince[size_t(b)] = -1;
        // The recipe is copied before the erase, which leaves target invalid. Erasing the entry
        // stops a second bowl from being filled for the same want.
        const Bowl dish = m_bowls[*target];
        wanted.erase(target);
        // A fruit with no cut slices is passed over, so the other fruits and the toppings need not
        // wait for it.
        for (int k = 0; k < kFruits; ++k)
            if (content[size_t(k)] < dish[size_t(k)] && board->SliceCount(k) > 0) {
                bot.Drop(kVessels[k], kBowls[b]);
                return true;
            }
        if (dish[3] && !content[3] && strawberry) {
            bot.Drop(kStrawberry, kBowls[b]);
            return true;
        }
        if (dish[4] && !content[4] && chocolate) {
            bot.Drop(kChocolate, kBowls[b]);
            return true;
        }
    }
    if (!wanted.empty() && emptyBowls == 0 && freePlace != -1) {
        bot.Tap(kBowls[freePlace]);
        return true;
    }
    return false;
}

bool SnowfieldBotMoves::Potions(LevelBot& bot, GameLayerSnowfield* snow)
{
    SnowfieldGoodsYaoping* bottles = snow->GetYaoping();
    SnowfieldGoodsFen* powders = snow->GetFen();
    if (bottles->GetNum() == 0)
        return false;
    std::vector<int> wanted;
    for (const BotWant& want : bot.Wants())
        if (IsPotion(want.dish))
            wanted.push_back(want.dish);
    if (!bottles->HasBottleOnTable()) {
        m_bottleUnwantedSince = -1;
        if (!wanted.empty() && bottles->GetStock() > 0) {
            bot.Tap(kBottleStock);
            return true;
        }
        return false;
    }
    for (int potion : wanted) {
        const std::array<bool, 3> need = PowdersOf(potion);
        bool fits = true;
        // A powder already in the bottle has to belong to the potion, and a powder the potion
        // needs must have a pile to tap. A bottle with the first and third powder does not fit a
        // potion made of the first and second.
        for (int p = 0; p < 3; ++p)
            fits = fits && (!bottles->HasPowder(p) || need[size_t(p)]) && (!need[size_t(p)] || powders->GetPileTouch(p));
        if (!fits)
            continue;
        m_bottleUnwantedSince = -1;
        for (int p = 0; p < 3; ++p)
            if (need[size_t(p)] && !bottles->HasPowder(p)) {
                bot.Tap(kPowders[p]);
                return true;
            }
        return false;
    }
    // A bottle without powders can still become any potion, so it is kept on the table.
    if (bottles->PowderCount() == 0)
        return false;
    return TrashWhenStale(bot, m_bottleUnwantedSince, kBottleTable);
}

bool SnowfieldBotMoves::Merchant(LevelBot& bot, GameLayerSnowfield* snow)
{
    SnowfieldGoodsMerchant* merchant = snow->GetMerchant();
    SnowfieldGoodsCheeseFruits* bins = snow->GetCheeseFruits();
    SnowfieldGoodsYaoping* bottles = snow->GetYaoping();
    // What runs short for what the customers want.
    std::vector<int> needs;
    const int fruit = FruitNeeded(bot, snow);
    const bool crustWaits = snow->GetMianbing()->HasCrust();
    // A crust on the board needs filling even when no wanted bowl is short of slices, so it counts
    // as a need by itself.
    if (fruit != -1 || crustWaits) {
        if (bins->GetNum(0) > 0 && bins->GetStock(0) < kStockWanted)
            needs.push_back(kCheese);
        // The fruit chosen for the waiting crust goes before the current deficit, or money would
        // go to a fruit that crust does not take. With neither, k is -1 and no fruit is added.
        const int k = crustWaits && m_pieFruit != -1 ? m_pieFruit : fruit;
        if (k >= 0 && bins->GetNum(1 + k) > 0 && bins->GetStock(1 + k) < kStockWanted)
            needs.push_back(kFirstFruit + k);
    }
    bool potionWanted = false;
    for (const BotWant& want : bot.Wants())
        potionWanted = potionWanted || IsPotion(want.dish);
    if (potionWanted && bottles->GetNum() > 0 && bottles->GetStock() == 0 && !bottles->HasBottleOnTable())
        needs.push_back(kBottleGoods);
    // Only what is truly empty calls him; topping up happens while he is there.
    const bool empty = std::any_of(needs.begin(), needs.end(), [&](int goods) {
        return goods == kBottleGoods ? bottles->GetStock() == 0 : bins->GetStock(goods - kCheese) == 0;
    });
    if (!merchant->IsCalled()) {
        if (!empty)
            return false;
        bot.Tap(kBell);
        return true;
    }
    if (!merchant->IsShown())
        return false;
    // Needs are tried in their order, cheese, fruit, bottles, skipping what the money does not
    // reach. One ware is tapped per call, and the next call builds the list anew from the stock.
    for (int goods : needs) {
        if (Money(bot) >= snow->CurGoods(goods).Sell) {
            bot.Tap(kWares[goods - kCheese]);
            return true;
        }
    }
    if (!needs.empty() && FireballsReady(snow) > 0) {
        // Short of money: a fireball leaves one of each for free.
        bot.Drop(kFireballs, kMerchantBody);
        return true;
    }
    // He is sent away once nothing is truly empty: a bin with one item left that cannot be paid
    // for does not keep him. If something is at zero he stays, and later calls try again.
    if (needs.empty() || !std::any_of(needs.begin(), needs.end(), [&](int goods) {
            return goods == kBottleGoods ? bottles->GetStock() == 0 : bins->GetStock(goods - kCheese) == 0;
        })) {
        bot.Tap(kMerchantClear);
        return true;
    }
    return false;
}
