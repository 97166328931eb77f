#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine {

class Sprite;

// A pressable picture: normal, pressed and disabled looks. A look without a
// picture of its own shows the normal one. The content size is the normal
// picture's. The pictures are drawn through the button, not children of it,
// so the button's own children are only what the game adds.
class Button : public Widget
{
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    Sprite* getRendererNormal() const { return m_normal; }
    Sprite* getRendererClicked() const { return m_pressed; }
    Sprite* getRendererDisabled() const { return m_disabled; }
    // The file or frame name of the look in view ("" when it has none).
    const std::string& getShownPicture() const;

    // Zoom on press: the pictures (not the button's scale) grow by the zoom
    // scale while a finger holds the button.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedAction; }
    void setZoomScale(float scale);
    float getZoomScale() const { return m_zoomScale; }
    float getPictureScale() const { return m_pictureScale; }

    void setTitleText(const std::string& text) { m_titleText = text; }
    const std::string& getTitleText() const { return m_titleText; }
    void setTitleFontName(const std::string& font) { m_titleFont = font; }
    const std::string& getTitleFontName() const { return m_titleFont; }
    void setTitleFontSize(float size) { m_titleSize = size; }
    float getTitleFontSize() const { return m_titleSize; }
    void setTitleColor(const Color3B& color) { m_titleColor = color; }
    const Color3B& getTitleColor() const { return m_titleColor; }

    std::string getDescription() const override { return "Button"; }

protected:
    Button() = default;
    ~Button() override;
    void onLookChanged() override;

private:
    enum class Look { Normal, Pressed, Disabled };
    Look currentLook() const;

    Sprite* m_normal = nullptr;     // retained, drawn through us
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    bool m_hasPressed = false;
    bool m_hasDisabled = false;
    bool m_pressedAction = false;
    float m_zoomScale = 0.1f;
    float m_pictureScale = 1.0f;

    std::string m_titleText;
    std::string m_titleFont;
    float m_titleSize = 14;
    Color3B m_titleColor;
};

} // namespace engine
