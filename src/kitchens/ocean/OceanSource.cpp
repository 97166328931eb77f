/*
 * Builds a source's picture, hit box and hidden drag sprite, and afterwards lifts or hides that
 * one drag sprite. Touch and Hide work on the pointers that Build stores.
 */
#include "kitchens/ocean/OceanSource.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/Sprite.h"

void OceanSource::Build(engine::Node* artParent, const std::string& art, const engine::Vec2& artAt, engine::Node* top,
                        const std::string& touchPicture, const engine::Vec2& touchAt, int touchZ,
                        const std::string& dragPicture, const engine::Vec2& homeAt)
{
    engine::Sprite* picture = FrameSprite::Create(art);
    picture->setPosition(artAt);
    artParent->addChild(picture, 2);
    touch = engine::Sprite::create(touchPicture);
    touch->setPosition(touchAt);
    top->addChild(touch, touchZ);
    drag = FrameSprite::Create(dragPicture);
    drag->setPosition(homeAt);
    drag->setVisible(false);
    top->addChild(drag, 2);
    home = homeAt;
}

bool OceanSource::Touch(const engine::Vec2& point) const
{
    if (!GameControl::IfRectTouch(touch, point))
        return false;
    McAudio::playEffect(18);
    GameControl::ClickFoodTouch(drag, point, false);
    return true;
}

void OceanSource::Hide() const
{
    // While the source is locked there is no drag sprite to hide. Otherwise the sprite gets back
    // the point and z order that Build gave it, undoing what a drag changed.
    if (!drag)
        return;
    drag->setVisible(false);
    drag->setPosition(home);
    drag->setLocalZOrder(2);
}
