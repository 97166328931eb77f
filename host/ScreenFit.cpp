#include "host/ScreenFit.h"

#include "app/GameApplication.h"
#include "engine/Director.h"
#include "engine/Services.h"

void ScreenFit::Apply(const engine::Size& frame)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Services::setFrameSize(frame);
    director->setFrameSize(frame);
    // As at launch; screens laid out from now on use the new width, those on show keep theirs.
    GameApplication::ApplyDesignResolution();
}

void ScreenFit::Refit(const engine::Size& frame)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size shown = director->getVisibleSize();
    engine::Services::setFrameSize(frame);
    director->setFrameSize(frame);
    if (shown.width <= 0 || shown.height <= 0) {
        Apply(frame);
        return;
    }
    director->setDesignResolutionSize(shown.width, shown.height, engine::ResolutionPolicy::ShowAll);
}
