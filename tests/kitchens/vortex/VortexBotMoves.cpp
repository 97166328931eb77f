/*
 * Chooses the bot's next action in the vortex kitchen from what the stations, the boss and the
 * customers show at that moment. Work follows a running tutorial; otherwise it asks its helpers in
 * order of urgency, and a helper that returns true ends the call. Plans are not stored but derived
 * again on each call, so a half-filled pot or board is simply picked up where it lies. Two values
 * outlive a call: since when a finished pot dish has gone unwanted, and which boss order already
 * got a candy.
 */
#include "kitchens/vortex/VortexBotMoves.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "kitchens/VortexGoodsCandies.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/TeachVortexLayer.h"
#include "kitchens/vortex/VortexGoodsBread.h"
#include "kitchens/vortex/VortexGoodsCompound.h"
#include "kitchens/vortex/VortexGoodsKaorou.h"
#include "kitchens/vortex/VortexGoodsShuguo.h"
#include "kitchens/vortex/VortexGoodsSkillBooks.h"
#include "kitchens/vortex/VortexGoodsVeggieWork.h"
#include "kitchens/vortex/VortexPoints.h"
#include "level/GamePeopleBoss.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

using namespace vortex_layout;

namespace {

// The recipe book's window, centred at (640, 341): a tab and the close button.
const engine::Vec2 kBookWindow{640, 341};
const engine::Vec2 kBookTab1{1048, 291};
const engine::Vec2 kBookClose{1051, 551};
// A finished pot dish nobody has wanted this long goes into the trash.
constexpr float kUnwantedSeconds = 6;
// The rhythm cursor counts as on the target this close (the game allows 30).
constexpr float kRhythmHit = 20;
// Below this share of its patience a customer needs the skill book.
constexpr int kLowPatiencePercent = 45;

// The dishes the boss waits for now: its box is up, it is awake and out of its rhythm game.
std::vector<int> BossWants(const LevelBot& bot)
{
    std::vector<int> wants;
    GamePeopleBoss* boss = bot.Level() && bot.Level()->IsBossLevel() ? bot.Level()->GetBoss() : nullptr;
    // An empty list stands both for no boss and for a boss that cannot take a dish now; callers
    // treat the two alike.
    if (!boss || !boss->IsBoxUp() || boss->IsAsleep() || boss->IsRhythmOn() || !boss->GetOrder())
        return wants;
    // An id of 0 or less is a slot with nothing to serve.
    for (int slot = 0; slot < PeopleNeedFood::kSlots; ++slot)
        if (boss->GetOrder()->GetFoodId(slot) > 0)
            wants.push_back(boss->GetOrder()->GetFoodId(slot));
    return wants;
}

// Every dish wanted now, the most urgent first; the boss's come first of all.
std::vector<int> AllWants(const LevelBot& bot)
{
    // A dish wanted by both the boss and a customer is listed twice. The station helpers take the
    // first entry they can act on, so the order of this list is the priority.
    std::vector<int> wants = BossWants(bot);
    for (const BotWant& want : bot.Wants())
        wants.push_back(want.dish);
    return wants;
}

// The boss waits for dishes and its patience is running out.
bool BossRunsLow(const LevelBot& bot)
{
    GamePeopleBoss* boss = bot.Level()->IsBossLevel() ? bot.Level()->GetBoss() : nullptr;
    // Multiplied out instead of divided: with a maximum of 200, 89 left is low (8900 < 9000) and
    // 90 is not.
    return boss && !BossWants(bot).empty() && boss->GetMaxPatience() > 0 &&
           boss->GetLeftPatience() * 100 < boss->GetMaxPatience() * kLowPatiencePercent;
}

bool Covers(const std::array<int, 7>& recipe, const std::array<int, 7>& have)
{
    // True when nothing lies there beyond what the recipe asks for, so adding goods can still
    // complete it. An empty pot is covered by every recipe; one piece too many of a single kind
    // rules the recipe out.
    for (size_t k = 0; k < recipe.size(); ++k)
        if (have[k] > recipe[k])
            return false;
    return true;
}

std::array<int, 7> PotCounts(const VortexGoodsCompound* pot)
{
    // Index 0 counts goods 7 and index 6 counts goods 13, the same layout as the pot's recipes, so
    // the two arrays can be compared directly.
    std::array<int, 7> counts{};
    for (int k = 0; k < 7; ++k)
        counts[size_t(k)] = pot->GetPile().Count(7 + k);
    return counts;
}

std::array<int, 3> BoardCounts(const VortexGoodsVeggieWork* board)
{
    std::array<int, 3> counts{};
    // An empty place holds -1 and falls outside 7 to 9, so it is not counted.
    for (int p = 0; p < VortexGoodsVeggieWork::kPlaces; ++p)
        if (board->GetPlace(p) >= 7 && board->GetPlace(p) <= 9)
            ++counts[size_t(board->GetPlace(p) - 7)];
    return counts;
}

int RipeSlot(const VortexGoodsKaorou* grill, int kind)
{
    // Kind -1 accepts any meat. The lowest matching slot wins, and -1 as the result means none is
    // ripe.
    for (int s = 0; s < grill->GetNum(); ++s)
        if (grill->GetSlotState(s) == VortexGoodsKaorou::kRipe && (kind == -1 || grill->GetSlotKind(s) == kind))
            return s;
    return -1;
}

bool MeatOnTheWay(const VortexGoodsKaorou* grill, int kind)
{
    // A burnt piece does not count, so a replacement can be started while it still lies on the
    // grill.
    for (int s = 0; s < grill->GetNum(); ++s)
        if ((grill->GetSlotState(s) == VortexGoodsKaorou::kCooking ||
             grill->GetSlotState(s) == VortexGoodsKaorou::kRipe) && grill->GetSlotKind(s) == kind)
            return true;
    return false;
}

bool GrillHasRoom(const VortexGoodsKaorou* grill)
{
    for (int s = 0; s < grill->GetNum(); ++s)
        if (grill->GetSlotState(s) == VortexGoodsKaorou::kEmpty)
            return true;
    return false;
}

bool SeaweedRipe(const VortexGoodsShuguo* weed)
{
    for (int p = 0; p < weed->GetNum(); ++p)
        if (weed->GetPlaceState(p) == VortexGoodsShuguo::kRipe)
            return true;
    return false;
}

} // namespace

engine::Vec2 VortexBotMoves::Floor() const
{
    return kFloor;
}

void VortexBotMoves::Begin(LevelBot& /*bot*/)
{
    // Both use -1 for nothing noted yet. Without the reset, a time or order row from an earlier
    // level would carry over into this one.
    m_unwantedSince = -1;
    m_candiedRow = -1;
}

bool VortexBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* kitchen = bot.KitchenAs<GameLayerVortex>();
    // A false answer leaves the position untouched, so it may be read only after true.
    if (!kitchen || !kitchen->GetCandies() || kitchen->GetCandies()->GetStock() <= 0)
        return false;
    at = kCandyJar;
    return true;
}

void VortexBotMoves::Work(LevelBot& bot)
{
    auto* kitchen = bot.KitchenAs<GameLayerVortex>();
    if (!kitchen)
        return;
    // Each tutorial case returns, since the ordinary work would touch stations the tutorial keeps
    // shut.
    switch (bot.TeachId()) {
    case TeachVortexLayer::kPotTeach:
        PotTutorial(bot, kitchen);
        return;
    case TeachVortexLayer::kSkillTeach:
        // Until the book is armed the bot makes no move and looks again on the next call.
        if (kitchen->GetSkillBooks()->IsArmed())
            bot.Tap(kSkillButton);
        return;
    case TeachVortexLayer::kBreadTeach:
        bot.Tap(kBreadTable);
        return;
    default:
        break;
    }
    // The chain stops at the first helper that returns true. Serving comes before the grill, and
    // ripe meat before new work in the pot or on the board, because it burns if left.
    if (WorkBoss(bot) || ServeReady(bot, kitchen) || KeepGrill(bot, kitchen) || UseSkill(bot, kitchen))
        return;
    if (WorkPot(bot, kitchen))
        return;
    WorkBoard(bot, kitchen);
}

void VortexBotMoves::PotTutorial(LevelBot& bot, GameLayerVortex* kitchen)
{
    TeachVortexLayer* teach = kitchen->GetTeachLayer();
    // Without the bubble the step is not ready for its gesture, so the bot waits.
    if (!teach->IsShowing())
        return;
    switch (bot.TeachStep()) {
    case 1:
    case 3:
        bot.TapFloor();
        break;
    // Both steps need the same tap on the book button, which opens the book and leads to step 7.
    case 5:
    case 6:
        bot.Tap(kRecipeButton);
        break;
    case 7:
        bot.Tap(kBookWindow);
        break;
    case 8:
        bot.Tap(kBookTab1);
        break;
    case 9:
        bot.Tap(kBookClose);
        break;
    // Steps 10 and 11 put in greens and then tomato; the tutorial refuses the piles in the other
    // order.
    case 10:
        bot.Drop(kVeggiePile[0], kPot);
        break;
    case 11:
        bot.Drop(kVeggiePile[1], kPot);
        break;
    case 12:
        bot.Tap(kMeatPile[0]);
        break;
    // The slot is looked up, not assumed, and no tap is made if nothing is ripe.
    case 14: {
        const int slot = RipeSlot(kitchen->GetKaorou(), -1);
        if (slot != -1)
            bot.Tap(kGrillSlot[slot]);
        break;
    }
    case 15:
        bot.Drop(kVessel[0], kPot);
        break;
    case 16:
        bot.Tap(kCookButton);
        break;
    // If nobody can take the dish yet, nothing is dropped and the step stays, so a later call
    // tries again.
    case 18:
        HandDish(bot, kPot, kitchen->GetCompound()->GetDishId());
        break;
    default:
        break;   // waiting for the grill or the pot
    }
}

bool VortexBotMoves::WorkBoss(LevelBot& bot)
{
    GamePeopleBoss* boss = bot.Level()->IsBossLevel() ? bot.Level()->GetBoss() : nullptr;
    if (!boss || !boss->GetHitArea())
        return false;
    const engine::Vec2 at = TestDriver::WorldCenter(boss->GetHitArea());
    // A candy fills the boss's patience like a customer's, one per order.
    auto* kitchen = bot.KitchenAs<GameLayerVortex>();
    // Noting the order row limits this to one candy per order: patience may stay low, but the test
    // fails until the row changes.
    if (BossRunsLow(bot) && kitchen->GetCandies()->GetStock() > 0 && m_candiedRow != boss->GetOrderRow()) {
        m_candiedRow = boss->GetOrderRow();
        bot.Drop(kCandyJar, at);
        return true;
    }
    if (boss->IsRhythmOn() && boss->GetRhythmCursor() && boss->GetRhythmTarget()) {
        const float gap = std::fabs(boss->GetRhythmCursor()->getPositionY() - boss->GetRhythmTarget()->getPositionY());
        // Returning false lets the kitchen work go on until the cursor is near. BossWants is empty
        // meanwhile, so no dish is sent to the boss.
        if (gap > kRhythmHit)
            return false;
        bot.Tap(at);
        return true;
    }
    if (boss->IsAsleep()) {
        bot.Tap(at);
        return true;
    }
    return false;
}

bool VortexBotMoves::HandDish(LevelBot& bot, const engine::Vec2& from, int dish)
{
    // Stations report -1 when they hold no dish, which must not be matched against a want.
    if (dish <= 0)
        return false;
    for (int wanted : BossWants(bot)) {
        if (wanted == dish) {
            bot.Drop(from, TestDriver::WorldCenter(bot.Level()->GetBoss()->GetHitArea()));
            return true;
        }
    }
    // The wants are tried in their order of urgency. If the seat of one has no customer to hand
    // to, the next want for the same dish gets its chance.
    for (const BotWant& want : bot.Wants()) {
        if (want.dish != dish)
            continue;
        if (const BotCustomer* customer = bot.CustomerAt(want.seat)) {
            bot.HandTo(from, *customer);
            return true;
        }
    }
    return false;
}

bool VortexBotMoves::ServeReady(LevelBot& bot, GameLayerVortex* kitchen)
{
    VortexGoodsVeggieWork* board = kitchen->GetVeggieWork();
    const std::array<int, 3> onBoard = BoardCounts(board);
    // An empty board is ruled out first, so its food number is asked for only when something lies
    // there.
    if (onBoard != std::array<int, 3>{} && HandDish(bot, kBoard, board->GetFoodNeed()))
        return true;

    VortexGoodsCompound* pot = kitchen->GetCompound();
    // Any state but done stops the timer, so each finished dish gets its own full wait.
    if (pot->GetState() != VortexGoodsCompound::kDone) {
        m_unwantedSince = -1;
        return false;
    }
    if (HandDish(bot, kPot, pot->GetDishId()))
        return true;
    // Starts the wait on the first call that finds no taker; later calls keep that time.
    if (m_unwantedSince < 0)
        m_unwantedSince = bot.Now();
    // A dish id of -1 can match no want and goes at once. Any other waits: unwanted since second
    // 100, it is thrown away on the first call after second 106.
    if (pot->GetDishId() == -1 || bot.Now() - m_unwantedSince > kUnwantedSeconds) {
        bot.Drop(kPot, kTrashCan);
        m_unwantedSince = -1;
        return true;
    }
    return false;
}

bool VortexBotMoves::KeepGrill(LevelBot& bot, GameLayerVortex* kitchen)
{
    VortexGoodsKaorou* grill = kitchen->GetKaorou();
    // A ripe piece goes into its bowl before it burns; a burnt one into the trash.
    const int ripe = RipeSlot(grill, -1);
    if (ripe != -1) {
        bot.Tap(kGrillSlot[ripe]);
        return true;
    }
    // Reached only when nothing is ripe, so clearing burnt slots never delays saving a piece.
    for (int s = 0; s < grill->GetNum(); ++s) {
        if (grill->GetSlotState(s) == VortexGoodsKaorou::kBurnt) {
            bot.Drop(kGrillSlot[s], kTrashCan + kHeldLift);
            return true;
        }
    }
    return false;
}

bool VortexBotMoves::UseSkill(LevelBot& bot, GameLayerVortex* kitchen)
{
    VortexGoodsSkillBooks* book = kitchen->GetSkillBooks();
    if (!book || !book->IsBuilt() || !book->IsReady() || !book->IsArmed())
        return false;
    // The menu can only be open here because an earlier call tapped the button, so the patience
    // option is taken without checking the customers again.
    if (book->GetMenuState() == VortexGoodsSkillBooks::kOpen) {
        bot.Tap(TestDriver::WorldCenter(book->GetOption(VortexGoodsSkillBooks::kPatience)));
        return true;
    }
    // Claims the turn without a gesture, so that no other helper acts while the menu is moving.
    if (book->GetMenuState() != VortexGoodsSkillBooks::kClosed)
        return true;   // opening: wait for the options
    bool low = BossRunsLow(bot);
    // One customer below the limit is enough. A maximum of 0 is skipped, as it gives no share to
    // compare.
    for (const BotCustomer& c : bot.Customers())
        low = low || (c.patienceMax > 0 && c.patienceLeft * 100 < c.patienceMax * kLowPatiencePercent);
    if (low)
        bot.Tap(kSkillButton);
    return low;
}

bool VortexBotMoves::WorkBoard(LevelBot& bot, GameLayerVortex* kitchen)
{
    VortexGoodsVeggieWork* board = kitchen->GetVeggieWork();
    const std::array<int, 3> have = BoardCounts(board);
    for (int dish : AllWants(bot)) {
        // Pot dishes have ids beyond kDishes and are left to WorkPot.
        if (dish < 1 || dish > VortexGoodsVeggieWork::kDishes)
            continue;
        const std::array<int, 3> recipe = board->RecipeOf(dish);
        bool fits = true;
        // One surplus piece rules the dish out: with greens on the board, a dish of tomato alone
        // does not fit, while one of greens and tomato does.
        for (int k = 0; k < 3; ++k)
            fits = fits && have[size_t(k)] <= recipe[size_t(k)];
        if (!fits)
            continue;
        // Adds the first vegetable still short and returns, one piece per call. A board that
        // already equals the recipe gets nothing more, and the next wanted dish is looked at.
        for (int k = 0; k < 3; ++k) {
            if (have[size_t(k)] < recipe[size_t(k)]) {
                bot.Drop(kVeggiePile[k], kBoard);
                return true;
            }
        }
    }
    // What lies on the board is wanted by nobody and fits no wanted dish.
    if (have != std::array<int, 3>{}) {
        bot.Drop(kBoard, kTrashCan + kHeldLift);
        return true;
    }
    return false;
}

bool VortexBotMoves::WorkPot(LevelBot& bot, GameLayerVortex* kitchen)
{
    VortexGoodsCompound* pot = kitchen->GetCompound();
    // Goods go only into an idle pot. While it cooks, false passes the turn to the board; a done
    // pot is ServeReady's business.
    if (pot->GetState() != VortexGoodsCompound::kIdle)
        return false;
    const std::array<int, 7> have = PotCounts(pot);
    VortexGoodsKaorou* grill = kitchen->GetKaorou();
    VortexGoodsBread* oven = kitchen->GetBread();
    VortexGoodsShuguo* weed = kitchen->GetShuguo();
    for (int dish : AllWants(bot)) {
        const std::array<int, 7> recipe = pot->RecipeOf(dish);
        // A recipe of all zeros means the pot has nothing to make for this dish. Without this
        // test, an empty pot would equal it and the cook button would be tapped for nothing.
        if (recipe == std::array<int, 7>{} || !Covers(recipe, have))
            continue;
        if (recipe == have) {
            bot.Tap(kCookButton);
            return true;
        }
        // Looks for the first missing goods that can be had now. One that is not available does
        // not stop the search, so vegetables or bread can go in while meat is still cooking.
        for (int k = 0; k < 7; ++k) {
            if (have[size_t(k)] >= recipe[size_t(k)])
                continue;
            // Indexes 0 to 2 are vegetables 7 to 9, 3 and 4 meats 10 and 11, 5 is bread 12 and 6
            // seaweed 13.
            const int kind = 7 + k;
            if (kind <= 9) {
                bot.Drop(kVeggiePile[k], kPot);
                return true;
            }
            if (kind <= 11) {
                // Meat 10 has vessel 0 and meat pile 0, meat 11 has vessel 1 and pile 1.
                const int vessel = kind - 10;
                if (grill->VesselCount(vessel) > 0) {
                    bot.Drop(kVessel[vessel], kPot);
                    return true;
                }
                // Starts a piece only if none of this kind is cooking or ripe, so repeated calls
                // do not fill the grill with the same meat.
                if (!MeatOnTheWay(grill, kind) && GrillHasRoom(grill)) {
                    bot.Tap(kMeatPile[vessel]);
                    return true;
                }
            } else if (kind == 12 && oven) {
                // The table serves both ways: dragging from it takes a finished bread, and a tap
                // starts a batch when there is none. During baking neither is done.
                if (oven->BreadCount() > 0) {
                    bot.Drop(kBreadTable, kPot);
                    return true;
                }
                if (!oven->IsBaking()) {
                    bot.Tap(kBreadTable);
                    return true;
                }
            } else if (kind == 13 && weed && SeaweedRipe(weed)) {
                bot.Drop(kSeaweed, kPot);
                return true;
            }
        }
        // This dish waits for its meat, bread or seaweed; the pot holds it meanwhile.
        return false;
    }
    // Reached when no wanted dish can be built on the pot's contents. An empty pot has nothing to
    // clear, so the turn goes to the board.
    if (have != std::array<int, 7>{}) {
        // Nothing wanted can be cooked from what lies in the pot.
        bot.Drop(kPot, kTrashCan + kHeldLift);
        return true;
    }
    return false;
}
