/*
 * Chooses the next move of a bot that plays the forest kitchen. The constructor turns the recipe
 * table into soups and bread dishes keyed by dish id. Work then tries serving, cooking, baking and
 * tidying in that order and stops at the first one that acts, so a call makes at most one move and
 * the next call looks at the kitchen afresh. Cook strikes wants that a pot already covers from a
 * list it shares with Bake. What lasts between calls is the set of unwanted-since times, which
 * Begin has to reset before play.
 */
#include "kitchens/forest/ForestBotMoves.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "kitchens/BarbecueGoodsCandies.h"
#include "kitchens/forest/ForestGoodsFen.h"
#include "kitchens/forest/ForestGoodsFushi.h"
#include "kitchens/forest/ForestGoodsGuo.h"
#include "kitchens/forest/ForestGoodsLongDan.h"
#include "kitchens/forest/ForestGoodsMianbao.h"
#include "kitchens/forest/ForestGoodsMianbaoPanzi.h"
#include "kitchens/forest/ForestGoodsPanzi.h"
#include "kitchens/forest/ForestGoodsVeggie.h"
#include "kitchens/forest/ForestRecipeTable.h"
#include "kitchens/forest/GameLayerForest.h"
#include "kitchens/forest/TeachForestLayer.h"
#include "level/GamePeople.h"

namespace {

using Materials = std::array<int, 4>;

// A dish nobody has wanted this long goes into the trash.
constexpr float kUnwantedSeconds = 4;
// Between the fire and the powder jars: no station, customer or button.
const engine::Vec2 kFloor{960, 260};
// Where a held item must land so that the finger is on the trash can.
const engine::Vec2 kTrashDrop{250, 80};

// A hit box's layout point: every one hangs on bg_top, whose own
// coordinates are the kitchen layout, and is placed by its centre.
engine::Vec2 Center(const engine::Node* node)
{
    // A null node gives a default point, which is no real target, so a caller that may have no
    // node must test for it first, as Cook does with the bowl pile.
    return node ? node->getPosition() : engine::Vec2();
}

// Every material already in have is the one want has in that slot.
bool Within(const Materials& have, const Materials& want)
{
    // With want {3, 7, 9, -1}, have {-1, 7, -1, -1} fits, but {-1, 7, -1, 5} does not: the last
    // slot holds something the dish has no use for. An empty have fits every recipe.
    for (size_t s = 0; s < have.size(); ++s)
        if (have[s] != -1 && have[s] != want[s])
            return false;
    return true;
}

bool Empty(const Materials& have)
{
    return std::all_of(have.begin(), have.end(), [](int g) { return g == -1; });
}

} // namespace

ForestBotMoves::ForestBotMoves()
{
    // The recipes as the order boxes draw them: a soup's bowl, powder and
    // vegetables; a bread plate's bread and vegetables.
    const auto soups = ForestRecipeTable::Read(ForestGoodsPanzi::kFirstSoup, ForestGoodsPanzi::kLastSoup, {1, 2, 3, 4, 5});
    for (size_t i = 0; i < soups.size(); ++i) {
        const auto& row = soups[i];
        // A row without a bowl is no soup and is left out. The id still comes from i, so the ids
        // after a gap stay right.
        if (row[0] == -1)
            continue;
        Soup soup;
        // The table counts kinds from 1 and Soup from 0. Bowl records also count from 1, hence the
        // + 1 and - 1 wherever the two are compared.
        soup.kind = row[0] - 1;
        soup.materials = {{row[1], row[2], row[3], row[4]}};
        m_soups[ForestGoodsPanzi::kFirstSoup + int(i)] = soup;
    }
    // The bread column goes first, so slot 0 is the bread and slots 1 to 3 are vegetables, the
    // same places they have in a soup.
    const auto breads = ForestRecipeTable::Read(ForestGoodsMianbaoPanzi::kFirstDish, ForestGoodsMianbaoPanzi::kLastDish,
                                                {6, 3, 4, 5});
    for (size_t i = 0; i < breads.size(); ++i)
        m_breads[ForestGoodsMianbaoPanzi::kFirstDish + int(i)] = {{breads[i][0], breads[i][1], breads[i][2], breads[i][3]}};
}

engine::Vec2 ForestBotMoves::Floor() const
{
    return kFloor;
}

void ForestBotMoves::Begin(LevelBot&)
{
    // -1 means that no time is running. A time left over from an earlier run would count towards
    // kUnwantedSeconds and get food thrown away too soon.
    m_potUnwantedSince.fill(-1);
    m_bowlUnwantedSince.fill(-1);
    m_plateUnwantedSince.fill(-1);
}

// Sets at only when it returns true, which needs a built jar with at least one candy.
bool ForestBotMoves::CandyAt(LevelBot& bot, engine::Vec2& at)
{
    auto* forest = bot.KitchenAs<GameLayerForest>();
    BarbecueGoodsCandies* jar = forest ? forest->GetCandies() : nullptr;
    if (!jar || !jar->IsBuilt() || jar->GetStock() < 1)
        return false;
    at = BarbecueGoodsCandies::LookForMap(2).touchPoint;
    return true;
}

void ForestBotMoves::Work(LevelBot& bot)
{
    auto* forest = bot.KitchenAs<GameLayerForest>();
    if (!forest)
        return;
    // During a tutorial the bot acts only while a gate in this range is open; otherwise it waits,
    // since drags onto closed stations would lead nowhere.
    if (bot.TeachId() != -1 && !bot.TeachGateOpenIn(TeachForestLayer::kGateBowlPile, TeachForestLayer::kGateSoup)) {
        if (bot.TeachStep() == 1)
            bot.TapFloor();   // the welcome wants a tap; later closed steps want waiting
        return;
    }
    if (Serve(bot, forest))
        return;
    // A copy of its own, because Cook erases entries from it; Serve asks the bot for the full list
    // instead.
    std::vector<BotWant> wants = bot.Wants();
    if (Cook(bot, forest, wants) || Bake(bot, forest, wants))
        return;
    TidyTables(bot, forest);
}

// Returns the first want, in list order, whose soup matches, or -1. Use exact for soup on the fire
// or done, and the loose match for a pot still filling; an empty pot matches the first wanted
// soup.
int ForestBotMoves::SoupFor(const Materials& materials, bool exact, const std::vector<BotWant>& wants) const
{
    for (const BotWant& w : wants) {
        const auto soup = m_soups.find(w.dish);
        if (soup == m_soups.end())
            continue;
        if (exact ? soup->second.materials == materials : Within(materials, soup->second.materials))
            return w.dish;
    }
    return -1;
}

// Looks at everything the customer ordered and not at Cook's shortened list, so a bowl still
// counts as needed while its soup is on the fire.
bool ForestBotMoves::KindWantedAt(LevelBot& bot, int table, int kind) const
{
    const BotCustomer* customer = bot.CustomerAt(table);
    if (!customer)
        return false;
    for (int dish : customer->dishes) {
        const auto soup = m_soups.find(dish);
        if (soup != m_soups.end() && soup->second.kind == kind)
            return true;
    }
    return false;
}

// The first call only notes the time. Noted at 10 s, the item is still kept at 14 s and goes on
// the first call after that. The caller must set since back to -1 when the item becomes useful
// again. During a tutorial nothing is thrown away, but the time keeps running.
bool ForestBotMoves::TrashWhenStale(LevelBot& bot, float& since, const engine::Vec2& from)
{
    if (since < 0) {
        since = bot.Now();
        return false;
    }
    if (bot.Now() - since <= kUnwantedSeconds || bot.TeachId() != -1)
        return false;
    bot.Drop(from, kTrashDrop);
    since = -1;
    return true;
}

// Finished food goes out before anything new is started. The first part hands over ready dishes
// and bread plates, the second pours cooked soups or clears spoilt ones.
bool ForestBotMoves::Serve(LevelBot& bot, GameLayerForest* forest)
{
    ForestGoodsGuo* pots = forest->GetGuo();
    ForestGoodsPanzi* bowls = forest->GetPanzi();
    ForestGoodsMianbaoPanzi* plates = forest->GetMianbaoPanzi();
    for (const BotWant& w : bot.Wants()) {
        const BotCustomer* customer = bot.CustomerAt(w.seat);
        if (!customer)
            continue;
        // The cast gives the branches one common type; a dish that comes from neither source
        // leaves null and is looked for on the plates.
        ForestGoodsSource* ready = w.dish == ForestGoodsFushi::kFoodId    ? static_cast<ForestGoodsSource*>(forest->GetFushi())
                                   : w.dish == ForestGoodsLongDan::kFoodId ? forest->GetLongDan()
                                                                           : nullptr;
        if (ready && ready->IsOpen(0)) {
            bot.HandTo(Center(ready->GetTouch(0)), *customer);
            return true;
        }
        for (int p = 0; p < plates->GetNum(); ++p) {
            if (plates->GetDishId(p) == w.dish && IsBread(w.dish)) {
                bot.HandTo(Center(plates->GetTouch(p)), *customer);
                return true;
            }
        }
    }
    // A cooked soup goes into the bowl waiting for it on its customer's table.
    for (int i = 0; i < pots->GetNum(); ++i) {
        const int state = pots->GetPotState(i);
        // Spoilt soup goes at once, without the waiting time that merely unwanted food gets. In a
        // tutorial it is passed over, so the other pots are still looked at.
        if (state == ForestGoodsGuo::kSpoilt) {
            if (bot.TeachId() != -1)
                continue;
            bot.Drop(Center(pots->GetPickTouch(i)), kTrashDrop);
            return true;
        }
        if (state != ForestGoodsGuo::kCooked)
            continue;
        for (const BotWant& w : bot.Wants()) {
            const auto soup = m_soups.find(w.dish);
            if (soup == m_soups.end() || soup->second.materials != pots->GetMaterials(i))
                continue;
            // Either place of the customer's table will do, but the bowl must be there, still
            // empty and of the right kind. HasBowl is asked first, so no record is read for a
            // place without one.
            for (int place : {w.seat, ForestGoodsPanzi::PartnerOf(w.seat)}) {
                if (!bowls->HasBowl(place) || bowls->IsPoured(place) ||
                    bowls->GetRecord(place)[ForestGoodsPanzi::kFieldKind] != soup->second.kind + 1)
                    continue;
                bot.Drop(Center(pots->GetPickTouch(i)), Center(bowls->GetPlaceTouch(place)));
                return true;
            }
        }
    }
    return false;
}

// Works in three passes: strike the wants that pots already cover, clear unusable pots, then
// advance the first want that can be advanced. The strikes stay in wants for Bake.
bool ForestBotMoves::Cook(LevelBot& bot, GameLayerForest* forest, std::vector<BotWant>& wants)
{
    ForestGoodsGuo* pots = forest->GetGuo();
    ForestGoodsPanzi* bowls = forest->GetPanzi();
    std::vector<bool> reserved(size_t(pots->GetNum()), false);

    // Soups on the fire or done are on their way to a want each.
    for (int i = 0; i < pots->GetNum(); ++i) {
        const int state = pots->GetPotState(i);
        if (state != ForestGoodsGuo::kCooking && state != ForestGoodsGuo::kCooked)
            continue;
        // Searching the shortened list keeps the count right: with two pots of the same soup and
        // one want for it, the first pot takes the want and the second finds -1.
        const int dish = SoupFor(pots->GetMaterials(i), true, wants);
        auto it = std::find_if(wants.begin(), wants.end(), [dish](const BotWant& w) { return w.dish == dish; });
        if (it != wants.end()) {
            wants.erase(it);
            reserved[size_t(i)] = true;
        }
    }
    // A pot filled with what no wanted soup is made of is emptied in time.
    for (int i = 0; i < pots->GetNum(); ++i) {
        // This judges against the wants left after the pass above, so a pot half filled for a soup
        // that is already cooking elsewhere starts to age.
        if (pots->GetPotState(i) != ForestGoodsGuo::kFilling || Empty(pots->GetMaterials(i)) ||
            SoupFor(pots->GetMaterials(i), false, wants) != -1) {
            m_potUnwantedSince[size_t(i)] = -1;
            continue;
        }
        if (TrashWhenStale(bot, m_potUnwantedSince[size_t(i)], Center(pots->GetPickTouch(i))))
            return true;
    }

    for (const BotWant& want : wants) {
        const auto found = m_soups.find(want.dish);
        if (found == m_soups.end())
            continue;
        const Soup& soup = found->second;
        const int table = want.seat;

        // Its bowl first, on the customer's table.
        bool bowlReady = false;
        int places = 0;
        int wrongEmpty = -1;
        for (int place : {table, ForestGoodsPanzi::PartnerOf(table)}) {
            // A table's partner place may not exist yet; places then ends at 1 and one bowl fills
            // the table.
            if (place >= bowls->GetNum())
                continue;
            ++places;
            if (!bowls->HasBowl(place) || bowls->IsPoured(place))
                continue;
            if (bowls->GetRecord(place)[ForestGoodsPanzi::kFieldKind] == soup.kind + 1)
                bowlReady = true;
            else
                wrongEmpty = place;
        }
        if (!bowlReady) {
            engine::Sprite* pile = bowls->GetPileTouch(soup.kind);
            // With two places and one bowl there is room for another; with both taken, a bowl has
            // to go first.
            if (pile && bowls->GetTableCount(table) < places) {
                bot.Drop(Center(pile), Center(bowls->GetTableTouch(table)));
                return true;
            }
            // An empty bowl no soup of this customer needs makes room.
            if (pile && wrongEmpty != -1 && bot.TeachId() == -1 &&
                !KindWantedAt(bot, table, bowls->GetRecord(wrongEmpty)[ForestGoodsPanzi::kFieldKind] - 1)) {
                bot.Drop(Center(bowls->GetPlaceTouch(wrongEmpty)), kTrashDrop);
                return true;
            }
            // Without its bowl the soup is not begun, and the next want gets its chance.
            continue;
        }

        // Then a pot that holds nothing this soup lacks, the fullest first.
        int pot = -1;
        for (int i = 0; i < pots->GetNum(); ++i) {
            if (reserved[size_t(i)] || pots->GetPotState(i) != ForestGoodsGuo::kFilling ||
                !Within(pots->GetMaterials(i), soup.materials))
                continue;
            // An empty pick is replaced by any later fit, and a pick that holds something is kept.
            // With pots empty, part filled, empty, the choice goes from 0 to 1 and stays there; if
            // all three are empty it ends on 2.
            if (pot == -1 || Empty(pots->GetMaterials(pot)))
                pot = i;
        }
        if (pot == -1) {
            continue;
        }
        // Reserved for the rest of this call, so a later want can't add its materials to the same
        // pot.
        reserved[size_t(pot)] = true;
        const Materials& have = pots->GetMaterials(pot);
        const engine::Vec2 into = Center(pots->GetDropTouch(pot));
        // Vegetables before the powder, as the tutorial teaches them.
        for (int slot : {1, 2, 3, 0}) {
            const int goods = soup.materials[size_t(slot)];
            if (goods == -1 || have[size_t(slot)] != -1)
                continue;
            ForestGoodsSource* source = slot == 0 ? static_cast<ForestGoodsSource*>(forest->GetFen()) : forest->GetVeggie();
            // Sources count from 0 while recipes hold goods ids, so the first id of the source's
            // range is taken off.
            const int index = slot == 0 ? goods - ForestGoodsFen::kFirstGoods : goods - ForestGoodsVeggie::kFirstGoods;
            // A closed source stops this soup; the pot is then incomplete, the fire check fails
            // and the loop moves on to the next want.
            if (!source->IsOpen(index))
                break;
            bot.Drop(Center(source->GetTouch(index)), into);
            return true;
        }
        // The fire is dragged to the pot only when every slot matches, as nothing could be added
        // later without changing the recipe.
        if (have == soup.materials) {
            bot.Drop(Center(pots->GetFireTouch()), into);
            return true;
        }
    }
    return false;
}

bool ForestBotMoves::Bake(LevelBot& bot, GameLayerForest* forest, std::vector<BotWant>& wants)
{
    ForestGoodsMianbaoPanzi* plates = forest->GetMianbaoPanzi();
    std::vector<bool> reserved(size_t(plates->GetNum()), false);
    for (const BotWant& w : wants) {
        const auto recipe = m_breads.find(w.dish);
        if (recipe == m_breads.end())
            continue;
        int plate = -1;
        // A plate that already is this dish is left for Serve. Among the others the choice works
        // as for the pots: one that holds something goes before an empty one.
        for (int p = 0; p < plates->GetNum(); ++p)
            if (!reserved[size_t(p)] && plates->GetDishId(p) != w.dish && Within(plates->GetSlots(p), recipe->second) &&
                (plate == -1 || Empty(plates->GetSlots(plate))))
                plate = p;
        if (plate == -1)
            continue;
        reserved[size_t(plate)] = true;
        const Materials& have = plates->GetSlots(plate);
        const engine::Vec2 onto = Center(plates->GetTouch(plate));
        for (int slot = 0; slot < ForestGoodsMianbaoPanzi::kSlots; ++slot) {
            const int goods = recipe->second[size_t(slot)];
            if (goods == -1 || have[size_t(slot)] != -1)
                continue;
            ForestGoodsSource* source = slot == 0 ? static_cast<ForestGoodsSource*>(forest->GetMianbao()) : forest->GetVeggie();
            // Slot 0 has a single source at index 0; the vegetables are indexed from their first
            // goods id.
            const int index = slot == 0 ? 0 : goods - ForestGoodsVeggie::kFirstGoods;
            if (!source->IsOpen(index))
                break;
            bot.Drop(Center(source->GetTouch(index)), onto);
            return true;
        }
    }
    // A plate holding what no wanted bread dish is made of goes in time.
    for (int p = 0; p < plates->GetNum(); ++p) {
        // An empty plate counts as useful, so it never starts to age; otherwise one wanted bread
        // dish that the contents still fit is enough.
        bool useful = Empty(plates->GetSlots(p));
        for (const BotWant& w : wants) {
            const auto recipe = m_breads.find(w.dish);
            useful = useful || (recipe != m_breads.end() && Within(plates->GetSlots(p), recipe->second));
        }
        if (useful) {
            m_plateUnwantedSince[size_t(p)] = -1;
            continue;
        }
        if (TrashWhenStale(bot, m_plateUnwantedSince[size_t(p)], Center(plates->GetTouch(p))))
            return true;
    }
    return false;
}

// Reached only when there was nothing to serve, cook or bake. It deals with poured bowls alone;
// empty ones are cleared by Cook when they block a table.
bool ForestBotMoves::TidyTables(LevelBot& bot, GameLayerForest* forest)
{
    ForestGoodsPanzi* bowls = forest->GetPanzi();
    for (int place = 0; place < bowls->GetNum(); ++place) {
        if (!bowls->HasBowl(place) || !bowls->IsPoured(place)) {
            m_bowlUnwantedSince[size_t(place)] = -1;
            continue;
        }
        // A soup its table's customer does not want goes to one who does.
        const int dish = bowls->GetDishId(place);
        for (const BotCustomer& c : bot.Customers()) {
            const int table = c.seat;
            if (table == ForestGoodsPanzi::TableOf(place) || dish == -1 || !c.Wants(dish))
                continue;
            int room = 0;
            // Counts the free places of the other table, 0 to 2, testing that a place exists
            // before asking about its bowl. With no room the next customer is tried.
            for (int p : {table, ForestGoodsPanzi::PartnerOf(table)})
                room += p < bowls->GetNum() && !bowls->HasBowl(p) ? 1 : 0;
            if (room == 0)
                continue;
            bot.Drop(Center(bowls->GetPlaceTouch(place)), Center(bowls->GetTableTouch(table)));
            return true;
        }
        // Nobody at another table can take this soup now, so its time starts or goes on; room
        // appearing before it runs out still saves the bowl.
        if (TrashWhenStale(bot, m_bowlUnwantedSince[size_t(place)], Center(bowls->GetPlaceTouch(place))))
            return true;
    }
    return false;
}
