#pragma once

#include <functional>
#include <memory>

#include "data/DataGame.h"
#include "engine/Layer.h"

namespace engine {
class Event;
class Scene;
class Texture2D;
class Touch;
}

// The wardrobe family's loading layer: under the shut wardrobe curtain it
// exchanges the home map's area sheets for the wardrobe's (target 1) or back
// (target 0). The home sheets stay loaded all the while.
class ClothLoadingScene : public engine::Layer, public DataGame
{
public:
    static constexpr float kRequestDelay = 0.5f;
    static constexpr float kStartDelay = 0.5f;
    static constexpr int kClosedFrame = 47;

    static ClothLoadingScene* create(int loadTarget);
    static engine::Scene* scene(int loadTarget);
    using engine::Layer::init;
    virtual bool init(int loadTarget);

    void RemoveLoadHomeFunc();
    void RemoveLoadClothFunc();
    void AddLoadingHomeFunc();
    void AddLoadingClothFunc();
    void loadingCallBackPlist(engine::Texture2D* texture);
    void loadingCallBackPlistMapOne(engine::Texture2D* texture);
    void loadingCallBackPlistMapTwo(engine::Texture2D* texture);

    // The left screen is gone by now: what only it showed leaves memory.
    void onEnter() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetLoadTarget() const { return m_loadTarget; }
    int GetSheetTotal() const { return m_total; }
    int GetLoadedCount() const { return m_loaded; }

protected:
    ClothLoadingScene() = default;

private:
    void After(float delay, std::function<void()> step);
    void SheetDone();
    void GoTargetScene();

    int m_loadTarget = 0;
    int m_savedArea = 0;
    int m_loaded = 0;
    int m_total = 0;
    bool m_targetScheduled = false;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
