/*
 * Builds a notice window over a shadow layer and closes it from its OK button. create() allocates
 * the layer and runs init(), which adds the shadow, then the window, then the window's contents,
 * and turns touch handling on last. A click on the button leads to Close(), which starts the
 * window's exit animation and drops the shadow. Figure, text and button are children of the
 * window, so they move with it and their positions are in its coordinates.
 */
#include "worldmap/UnLockSceneLayer.h"

#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr const char* kElfinFile = "GameAct/Communal/ElfinAct.csb";
// Laid out like the rate prompt, which shares the window and the button.
const engine::Vec2 kElfinAt(5, 165);
const engine::Vec2 kOkAt(200, 60);
const engine::Vec2 kOkCaptionAt(81, 28);
constexpr float kOkCaptionScale = 0.6f;
const engine::Vec2 kTextAt(215, 165);
constexpr float kTextWidth = 300;
const engine::Color4B kTextColour(200, 79, 14, 255);
// Indexed by the current language id. A language added to kLanguageCount without an entry here
// would get size 0.
constexpr float kTextSizes[DataGame::kLanguageCount] = {30, 26, 26, 20, 20, 28};

} // namespace

UnLockSceneLayer* UnLockSceneLayer::create()
{
    // Until autorelease() nothing else holds the layer, so a failed init() has to delete it here.
    auto* layer = new UnLockSceneLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool UnLockSceneLayer::init()
{
    if (!TouchParentLayer::init())
        return false;
    CreateShadowLayer(this);
    m_window = FrameSprite::Create("SelectLevel/UnLockLayer/unlock_bg.png");
    m_window->setName("DevelopmentWindow");
    m_window->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    addChild(m_window, 0);
    McAnimation::CreateOpenWin(m_window, true);

    engine::Node* elfin = GameControl::ReturnStudioNode(kElfinFile, kElfinAt);
    elfin->setScaleX(-1);
    m_window->addChild(elfin, 10);
    GameControl::StudioNodePlay(kElfinFile, elfin, true);

    const int language = GameControl::CurrentLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    const auto it = texts.find(engine::StringFormat("Lang_%d_development", language));
    // A missing key gives an empty label, so the window still opens and can be closed.
    engine::Label* text = engine::Label::createWithTTF(it == texts.end() ? std::string() : it->second,
                                                       FontPathTable[language], kTextSizes[language]);
    text->setName("DevelopmentText");
    text->setMaxLineWidth(kTextWidth);
    text->setTextColor(kTextColour);
    text->setPosition(kTextAt);
    m_window->addChild(text, 2);

    m_okButton = FrameSprite::CreateButton("SelectLevel/UnLockLayer/button_true_1.png",
                                           "SelectLevel/UnLockLayer/button_true_2.png",
                                           "SelectLevel/UnLockLayer/button_true_2.png");
    m_okButton->setName("OkButton");
    m_okButton->setPosition(kOkAt);
    m_okButton->addClickEventListener([this](engine::Ref*) { Close(); });
    m_window->addChild(m_okButton, 2);
    engine::Sprite* caption = FrameSprite::Create(engine::StringFormat("SceneHome/SettingLayer/true_%d.png", language));
    caption->setPosition(kOkCaptionAt);
    caption->setScale(kOkCaptionScale);
    m_okButton->addChild(caption, 2);

    TouchDispatcher(true);
    return true;
}

void UnLockSceneLayer::Close()
{
    // Disabled first, so that another click cannot run Close() again while the window is leaving.
    m_okButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}
