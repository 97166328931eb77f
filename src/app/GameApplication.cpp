#include "app/GameApplication.h"

bool GameApplication::applicationDidFinishLaunching()
{
    return true;
}
