/*
 * Shows a single picture as a pop-up that closes at the end of a touch anywhere the layer receives
 * it. ShowWindow opens it, and onTouchEnded calls OnClose before the closing animation, which
 * finally removes this layer.
 */
#include "common/PlaceholderLayer.h"

#include "common/FrameSprite.h"
#include "common/McAnimation.h"
#include "engine/Sprite.h"

std::string PlaceholderLayer::PictureOf(const std::string& name)
{
    return kPictureFolder + name + ".png";
}

engine::Sprite* PlaceholderLayer::AddPicture(engine::Node* parent, const std::string& name,
                                             const engine::Vec2& position, int z)
{
    engine::Sprite* picture = FrameSprite::Create(PictureOf(name));
    picture->setName(name);
    picture->setPosition(position);
    if (parent)
        parent->addChild(picture, z);
    return picture;
}

void PlaceholderLayer::ShowWindow(const std::string& name)
{
    // One window per layer: a second call is ignored, even with another name.
    if (m_window)
        return;
    CreateShadowLayer(this);
    m_window = AddPicture(this, name, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2), 1);
    McAnimation::CreateOpenWin(m_window, true);
    TouchDispatcher(true);
}

void PlaceholderLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (!m_window || m_closing)
        return;
    // Set before OnClose, so further touches during the 5/12 s animation cannot close it twice.
    m_closing = true;
    OnClose();
    DeleteShadowLayer();
    McAnimation::CreateExitWin(m_window, this, true);
}
