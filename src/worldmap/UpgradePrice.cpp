/*
 * Builds a coin and diamond price under a button and updates it in place. AddTo() creates a holder
 * node with two icons and two labels and returns plain pointers to them, while the node tree keeps
 * them alive. Show() rewrites those same nodes, so it can be called again and again, but only
 * while the holder exists.
 */
#include "worldmap/UpgradePrice.h"

#include <string>

#include "common/FrameSprite.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace {

const engine::Vec2 kCoinLabelAt(50, 36);
const engine::Vec2 kCoinIconAt(34, 38);
const engine::Vec2 kDiamondLabelAt(166, 36);
const engine::Vec2 kDiamondIconAt(152, 38);
const engine::Vec2 kMiddleLabelAt(85, 36);
const engine::Vec2 kMiddleIconAt(63, 38);
const engine::Color3B kPayable(255, 255, 255);
const engine::Color3B kTooDear(180, 0, 0);

engine::Label* AddLabel(engine::Node* parent, const engine::Vec2& at)
{
    engine::Label* label = engine::Label::createWithCharMap("NumBer/Kitchen_Price.png", 38, 40, '0');
    label->setString("0");
    // Anchored at the left edge, so a longer number grows to the right and never over the icon on
    // its left.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(at);
    label->setScale(0.65f);
    label->setAdditionalKerning(-12);
    parent->addChild(label, 3);
    return label;
}

} // namespace

UpgradePrice UpgradePrice::AddTo(engine::Node* button, int z)
{
    UpgradePrice price;
    price.node = engine::Node::create();
    price.node->setName("Price");
    button->addChild(price.node, z);
    price.coinIcon = FrameSprite::AddTo(price.node, "SceneHome/ChooseLevels/Price_Gold.png", 2, kCoinIconAt);
    price.diamondIcon = FrameSprite::AddTo(price.node, "SceneHome/ChooseLevels/Price_Drill.png", 2, kDiamondIconAt);
    price.coinLabel = AddLabel(price.node, kCoinLabelAt);
    price.diamondLabel = AddLabel(price.node, kDiamondLabelAt);
    return price;
}

void UpgradePrice::Show(int coins, int diamonds, bool coinsPayable, bool diamondsPayable) const
{
    coinLabel->setString(std::to_string(coins));
    coinLabel->setColor(coinsPayable ? kPayable : kTooDear);
    diamondLabel->setString(std::to_string(diamonds));
    diamondLabel->setColor(diamondsPayable ? kPayable : kTooDear);
    coinIcon->setVisible(coins != 0);
    coinLabel->setVisible(coins != 0);
    diamondIcon->setVisible(diamonds != 0);
    diamondLabel->setVisible(diamonds != 0);
    // True when exactly one part is non-zero: 500 coins and 0 diamonds put the coin label at (85,
    // 36) and its icon at (63, 38).
    if ((coins != 0) != (diamonds != 0)) {
        engine::Label* label = coins != 0 ? coinLabel : diamondLabel;
        engine::Sprite* icon = coins != 0 ? coinIcon : diamondIcon;
        label->setPosition(kMiddleLabelAt);
        icon->setPosition(kMiddleIconAt);
    } else {
        // Both places are set again because an earlier call may have moved one part to the middle.
        coinLabel->setPosition(kCoinLabelAt);
        coinIcon->setPosition(kCoinIconAt);
        diamondLabel->setPosition(kDiamondLabelAt);
        diamondIcon->setPosition(kDiamondIconAt);
    }
}
