#pragma once

#include <functional>
#include <string>

#include "engine/Widget.h"

namespace engine {

class Sprite;

// A bar with a knob: percent 0 to the maximum (100 by default) along the
// bar's width, set by a finger that presses the bar and moves along it. The
// content size is the bar picture's. Turned (a vertical slider), the finger
// is read in the slider's own space, so the percent still runs along its width.
class Slider : public Widget
{
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball,
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    Sprite* getBarRenderer() const { return m_bar; }
    Sprite* getProgressBarRenderer() const { return m_progress; }
    Sprite* getSlidBallRenderer() const { return m_ball; }

    // Clamped to 0..max; no event.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    // At least 1; the percent is clamped to it.
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return m_maxPercent; }

    // ON_PERCENTAGE_CHANGED only when a touch changes the value.
    void addEventListener(const ccSliderCallback& callback) { m_callback = callback; }

    std::string getDescription() const override { return "Slider"; }

protected:
    Slider() = default;
    ~Slider() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onLookChanged() override;

private:
    void setPercentFromTouch(const Vec2& worldPoint);
    void send(EventType type);
    void layout();

    Sprite* m_bar = nullptr;        // retained, drawn through us
    Sprite* m_progress = nullptr;
    Sprite* m_ball = nullptr;
    std::string m_ballNormal, m_ballPressed, m_ballDisabled;
    TextureResType m_ballType = TextureResType::LOCAL;
    int m_percent = 0;
    int m_maxPercent = 100;
    ccSliderCallback m_callback;
};

} // namespace engine
