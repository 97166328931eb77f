/*
 * Switches the money skill's effect and rate on and off, with m_on keeping a second Show from
 * adding a second effect.
 */
#include "level/MoneyBuff.h"

#include "common/GameControl.h"
#include "engine/Node.h"
#include "level/SceneGame.h"

namespace {
constexpr const char* kBuffFile = "GameAct/PeopleAct/AddMoneyAct.csb";
}

void MoneyBuff::Show(SceneGame* scene, engine::Node* owner, const engine::Node* hitArea, const engine::Vec2& offset)
{
    if (m_on || !scene->moneyBuffOn || !hitArea)
        return;
    m_on = true;
    // A dish priced 50 brings 15 more at this rate.
    m_rate = 0.3f;
    m_node = GameControl::ReturnStudioNode(kBuffFile, hitArea->getPosition() + offset);
    if (engine::Node* layer = scene->GetCustomerLayer())
        layer->addChild(m_node, 7);
    else
        owner->addChild(m_node, 7);
    GameControl::StudioNodePlay(kBuffFile, m_node, true);
}

void MoneyBuff::Hide()
{
    if (m_on) {
        m_on = false;
        if (m_node)
            m_node->removeFromParent();
        m_node = nullptr;
    }
    // Outside the check, so the rate drops even if the effect was off.
    m_rate = 0.0f;
}

void MoneyBuff::Reset()
{
    m_on = false;
    m_rate = 0.0f;
    m_node = nullptr;
}
