#pragma once

// Placeholder until the application object is written.
class GameApplication
{
public:
    bool applicationDidFinishLaunching();
};
