#include "app/GameApplication.h"

int main()
{
    GameApplication app;
    return app.applicationDidFinishLaunching() ? 0 : 1;
}
