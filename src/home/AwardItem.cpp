/*
 * Builds the animated prize, the light ring and the number of an award, and takes them off the
 * screen again. The Add functions position a new node, attach it to the given parent and return
 * it, so the caller can keep the pointers and later pass them to FadeOutAndLeave. The class holds
 * no state: the look of each prize comes from one table indexed by kind.
 */
#include "home/AwardItem.h"

#include <string>

#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

struct PrizeLook { const char* file; float scale; const char* animation; };
// Rows follow the order of AwardItem::Kind, which indexes them. A null animation means the file is
// played as a whole, a name means only that animation is played.
const PrizeLook kPrizeLooks[AwardItem::kKindCount] = {
    {"GameAct/Communal/DiamondAct.csb", 1.0f, nullptr},
    {"GameAct/Communal/TaskExpAct.csb", 0.9f, nullptr},
    {"GameAct/Communal/GameMoneyAct.csb", 1.0f, "show"},
    {"GameAct/MapBoxNode/LuckBoxSuipian.csb", 1.0f, nullptr},
};
// The money bag of a customer who pays extra, and the gem of a tip: not part of an award.
constexpr int kBigBagTag = 143;
constexpr int kGemTag = 46;

} // namespace

engine::Node* AwardItem::AddPrize(engine::Node* parent, Kind kind, const engine::Vec2& at, int z)
{
    // A kind outside 0 to 3 falls back to the coin look, so the table is never read past its end.
    const PrizeLook& look = kPrizeLooks[kind >= 0 && kind < kKindCount ? kind : kCoins];
    engine::Node* prize = GameControl::ReturnStudioNode(look.file, at);
    prize->setScale(look.scale);
    parent->addChild(prize, z);
    if (look.animation) {
        GameControl::StudioNodePlay(look.file, prize, look.animation);
        // Only direct children of the prize are looked up, and a tag that is absent is skipped.
        for (int tag : {kBigBagTag, kGemTag})
            if (engine::Node* part = prize->getChildByTag(tag))
                part->setVisible(false);
    } else {
        GameControl::StudioNodePlay(look.file, prize, false);
    }
    return prize;
}

engine::Node* AwardItem::AddLight(engine::Node* parent, const engine::Vec2& at, int z)
{
    engine::Node* light = GameControl::ReturnStudioNode(kLightFile, at);
    light->setScale(kLightScale);
    // Starts invisible, as FadeIn raises the opacity from there.
    light->setOpacity(0);
    parent->addChild(light, z);
    GameControl::StudioNodePlay(kLightFile, light, true);
    light->runAction(engine::FadeIn::create(kLightFadeIn));
    return light;
}

engine::Label* AwardItem::AddAmount(engine::Node* parent, const engine::Vec2& at, int amount, int z)
{
    // The glyph picture runs in character order from '.', then '/', so the digit '0' is its third
    // cell. A new picture must keep that order.
    engine::Label* label = engine::Label::createWithCharMap(kAmountFont, 30, 35, '.');
    label->setString(std::to_string(amount));
    label->setAdditionalKerning(-6);
    label->setScale(kAmountScale);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

void AwardItem::PlayLightOn(engine::Node* holder, const char* what)
{
    if (!holder) {
        engine::Log("%s has no holder for its light", what);
        return;
    }
    engine::Node* light = GameControl::ReturnStudioNode(kLightFile, engine::Vec2(0, 0));
    holder->addChild(light);
    GameControl::StudioNodePlay(kLightFile, light, true);
}

void AwardItem::FadeOutAndLeave(engine::Node* owner, std::initializer_list<engine::Node*> parts)
{
    // The fade takes 1/3 s and the removal comes at 1/2 s, so the parts are fully faded before
    // owner goes. Null parts are normal: an award of one item leaves its second slot empty.
    for (engine::Node* part : parts)
        if (part)
            part->runAction(engine::FadeOut::create(kPartsFadeOut));
    owner->runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay), engine::RemoveSelf::create()));
}
