#pragma once

#include <string>
#include <vector>

#include "host/DesktopHostBridge.h"

struct ScriptCommand
{
    enum class Kind {
        Wait, Frames, Tap, Drag, Down, Move, Up, Back, Login, Video, Pay, HostMethod, Ready, UserId,
        Background, Foreground, DumpTree, DumpStore, DumpLog, ExpectNode, Screenshot,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0.0f;        // wait, drag
    int frames = 0;              // frames
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // points in the 1280 x 720 layout
    DesktopHostBridge::Answer answer = DesktopHostBridge::Answer::Success;
    std::string text;            // userid, expect-node, screenshot; the host method of method and ready
    bool missing = false;        // method: the host lacks it from now on
    int value = 0;               // ready: what the readiness method answers
};

// A headless script: one command per line, checked whole before anything runs.
class HostScript
{
public:
    static constexpr float kDefaultDragSeconds = 0.25f;
    // Longer steps are typing mistakes, not plans: a day of frames at most.
    static constexpr float kMaxSeconds = 86400.0f;
    static constexpr int kMaxFrames = 86400 * 60;

    // Scripts are typed by hand: more than this is the wrong file.
    static constexpr size_t kMaxBytes = 16u << 20;

    static HostScript Parse(const std::string& text);
    // The text of the script file at path, or of standard input when path is
    // empty; false with *error saying why not (missing, a folder, unreadable,
    // larger than kMaxBytes).
    static bool ReadText(const std::string& path, std::string* text, std::string* error);
    // What `hearthbrew` runs when it is started without arguments.
    static const char* DemoText();

    bool IsValid() const { return m_errors.empty(); }
    // "script:12: unknown command 'tapp'", one per bad line.
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<ScriptCommand>& Commands() const { return m_commands; }

private:
    void ParseLine(const std::string& line, int number);

    std::vector<ScriptCommand> m_commands;
    std::vector<std::string> m_errors;
};
