/*
 * Builds the looping money pile from a studio file, later replaces the loop with a drop that ends
 * in the pile removing itself, and shows a collected amount as rising digits on a given parent.
 */
#include "level/TableMoney.h"

#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Node.h"

namespace {
constexpr const char* kMoneyFile = "GameAct/Communal/GameMoneyAct.csb";
}

engine::Node* TableMoney::Create(const engine::Vec2& position)
{
    engine::Node* pile = GameControl::ReturnStudioNode(kMoneyFile, position);
    if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kMoneyFile, pile, 60, 160))
        timeline->gotoFrameAndPlay(60, 160, true);
    pile->setScale(0.8f);
    return pile;
}

void TableMoney::Drop(engine::Node* pile)
{
    // Has to come first: called after the lines below, it would also cancel the delayed removal
    // and leave the pile on the table.
    pile->stopAllActions();
    GameControl::StudioNodePlay(kMoneyFile, pile, "drop", false);
    // The pile leaves its parent 0.8333 s after this call, so a caller must not keep using the
    // pointer beyond that.
    pile->runAction(engine::Sequence::create(engine::DelayTime::create(0.8333f), engine::RemoveSelf::create()));
}

void TableMoney::ShowAmount(engine::Node* parent, const engine::Vec2& position, int amount)
{
    GameControl::MoneyVanishAnimation(parent, 8, "NumBer/GetMoney_Num.png", 30, 35, '.', position, amount, 0.8f,
                                      false);
}
