/*
 * Builds a widget around three sprites and shows one of them, chosen from the bright and
 * highlighted state and from which pictures were given. The loaders and the zoom setters finish in
 * onLookChanged, which alone places, scales and shows the sprites. init creates the sprites, so it
 * has to succeed before a picture is loaded.
 */
#include "engine/Button.h"

#include "engine/Sprite.h"

namespace engine {

Button* Button::create()
{
    auto* button = new Button();
    // The object is not in the autorelease pool yet, so a failed init has to delete it directly.
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    Button* button = create();
    if (button)
        button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    m_normal = Sprite::create();
    m_pressed = Sprite::create();
    m_disabled = Sprite::create();
    if (!m_normal || !m_pressed || !m_disabled)
        return false;
    // The sprites are not children of the button, so these references keep them alive until the
    // destructor gives them back.
    m_normal->retain();
    m_pressed->retain();
    m_disabled->retain();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

Button::~Button()
{
    for (Sprite* s : {m_normal, m_pressed, m_disabled})
        if (s)
            s->release();
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    loadRenderer(m_normal, name, type);
    // Set before onLookChanged, which centres all three sprites in this size.
    setContentSize(m_normal->getContentSize());
    onLookChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    loadRenderer(m_pressed, name, type);
    // An empty name clears the flag, so a picture set earlier can be taken away and the press
    // shows the normal look again.
    m_hasPressed = !name.empty();
    onLookChanged();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    loadRenderer(m_disabled, name, type);
    m_hasDisabled = !name.empty();
    onLookChanged();
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_pressedAction = enabled;
    onLookChanged();
}

void Button::setZoomScale(float scale)
{
    m_zoomScale = scale;
    onLookChanged();
}

Button::Look Button::currentLook() const
{
    // Brightness is tested before the touch, so a button dimmed while a finger holds it does not
    // show its pressed look.
    if (!isBright())
        return m_hasDisabled ? Look::Disabled : Look::Normal;
    if (isHighlighted())
        return m_hasPressed ? Look::Pressed : Look::Normal;
    return Look::Normal;
}

const std::string& Button::getShownPicture() const
{
    switch (currentLook()) {
    case Look::Pressed: return m_pressed->getResourceName();
    case Look::Disabled: return m_disabled->getResourceName();
    case Look::Normal: break;
    }
    return m_normal->getResourceName();
}

void Button::onLookChanged()
{
    if (!m_normal)
        return;   // still in init
    // The zoom follows the touch and not the picture in view, so a button without a pressed
    // picture still grows: a zoom scale of 0.1 draws it at 1.1.
    const bool zoom = m_pressedAction && isBright() && isHighlighted();
    m_pictureScale = zoom ? 1.0f + m_zoomScale : 1.0f;
    const Size& s = getContentSize();
    for (Sprite* r : {m_normal, m_pressed, m_disabled}) {
        r->setPosition(Vec2(s.width / 2, s.height / 2));
        r->setScale(m_pictureScale);
    }
    const Look look = currentLook();
    m_normal->setVisible(look == Look::Normal);
    m_pressed->setVisible(look == Look::Pressed);
    m_disabled->setVisible(look == Look::Disabled);
}

} // namespace engine
