#pragma once

#include "kitchens/KitchenLayer.h"

// The stand-in kitchen of a map whose own kitchen is not written yet: a table
// node in the kitchen layout and nothing to cook, so customers come, wait and
// go, and the level runs its clock to the end.
class PlainKitchenLayer : public KitchenLayer
{
public:
    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) override;
    int GetMoveFoodID() override;
    void TouchTrashFunc(const engine::Vec2& point, bool consumed) override;
    engine::Node* GetTableNode() const override { return m_tableNode; }

protected:
    PlainKitchenLayer() = default;

private:
    engine::Node* m_tableNode = nullptr;   // our child
};
