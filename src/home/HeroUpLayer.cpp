#include "home/HeroUpLayer.h"

#include <string>

#include "common/McAnimation.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

struct LineLook { const char* name; float x; float y; };
constexpr LineLook kLevelLine{"HeroLevel", 0, 60};
constexpr LineLook kCoinLine{"HeroCoins", -90, -40};
constexpr LineLook kDiamondLine{"HeroDiamonds", 90, -40};

void AddLine(engine::Node* window, const LineLook& look, const std::string& text)
{
    engine::Label* label = engine::Label::createWithTTF(text, "GameFonts/fonts_cn.ttf", 40);
    label->setName(look.name);
    const engine::Size s = window->getContentSize();
    label->setPosition(s.width / 2 + look.x, s.height / 2 + look.y);
    label->enableOutline(engine::Color4B(101, 56, 3, 255), 2);
    window->addChild(label, 2);
}

} // namespace

HeroUpLayer* HeroUpLayer::create(int newHeroLevel)
{
    auto* layer = new HeroUpLayer();
    if (!layer->init(newHeroLevel)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HeroUpLayer::init(int newHeroLevel)
{
    if (!TouchParentLayer::init())
        return false;
    m_heroLevel = newHeroLevel;
    ReadHeroLevelExp(newHeroLevel);
    CreateShadowLayer(this);

    m_window = engine::Sprite::create(kWindowFile);
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 1);
    AddLine(m_window, kLevelLine, "Lv." + std::to_string(newHeroLevel));
    AddLine(m_window, kCoinLine, std::to_string(GetCoinReward()));
    AddLine(m_window, kDiamondLine, std::to_string(GetDiamondReward()));
    McAnimation::CreateOpenWin(m_window, true);

    TouchDispatcher(true);
    return true;
}

void HeroUpLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_closing)
        return;
    m_closing = true;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(m_window, this, true);
}
