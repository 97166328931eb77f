#pragma once

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"

namespace engine {
class Button;
class Sprite;
}

// The notice that a map is still being built: the guide figure, one text and
// an OK button that closes it. No screen opens it yet.
class UnLockSceneLayer : public TouchParentLayer, public DataReadGame
{
public:
    static UnLockSceneLayer* create();
    bool init() override;

    engine::Sprite* GetWindow() const { return m_window; }
    engine::Button* GetOkButton() const { return m_okButton; }

protected:
    UnLockSceneLayer() = default;

private:
    void Close();

    engine::Sprite* m_window = nullptr;   // our child
    engine::Button* m_okButton = nullptr;
};
