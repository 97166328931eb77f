/*
 * Builds a complete wait shield in init: the base layer, the shadow, the centred text and finally
 * touch handling. It has no timer and does not remove itself, so whoever shows it must also take
 * it down.
 */
#include "common/PayShieldLayer.h"

#include <string>
#include <unordered_map>

#include "common/GameControl.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"

PayShieldLayer* PayShieldLayer::create()
{
    auto* layer = new PayShieldLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // Gives up the reference from new, so the caller must add the layer to a parent promptly.
    layer->autorelease();
    return layer;
}

bool PayShieldLayer::init()
{
    if (!TouchParentLayer::init())
        return false;
    CreateShadowLayer(this);

    // The first language's text whatever the player chose: the shield has only that one.
    const std::unordered_map<std::string, std::string> texts =
        engine::PropertyList::readStringDictionary("GameFonts/PublicInfo.xml");
    // A missing key gives an empty label rather than a failed init, so the shield still appears.
    const auto it = texts.find("Pay_WaitHint_Language_0");
    const std::string text = it == texts.end() ? std::string() : it->second;

    engine::Label* label = engine::Label::createWithTTF(text, "GameFonts/fonts_cn.ttf", 60);
    GameControl::SetLablePostColorShadow(label, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2),
                                         engine::Color3B(255, 240, 225), engine::Color4B(32, 32, 32, 255),
                                         engine::Size(2, -2));
    addChild(label, 2);
    TouchDispatcher(true);
    return true;
}
