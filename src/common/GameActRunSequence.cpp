/*
 * Makes a node transparent, then runs a fade and a pop together, the pop based on its scale at the
 * call.
 */
#include "common/GameActRunSequence.h"

#include "common/McAnimation.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"

void GameActRunSequence::RunActFoodShow(engine::Node* node)
{
    if (!node)
        return;
    node->setOpacity(0);
    const float scale = node->getScale();
    node->runAction(engine::Spawn::create(McAnimation::SeActOutGood(), McAnimation::SeActScaleGood(scale)));
}
