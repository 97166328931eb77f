#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

enum class StudioKind { Node, Sprite, Button, CharMap, Label, Particle };

// One <node> element, in file order: a parent always comes before its children,
// and the root is entry 0. Unset optionals leave the kind's own default.
struct StudioNodeDesc
{
    int parent = -1;
    StudioKind kind = StudioKind::Node;
    int tag = -1;
    std::string name;
    int z = 0;
    std::optional<float> x, y, anchorX, anchorY, scaleX, scaleY, rotation, width, height;
    std::optional<int> opacity;
    std::optional<bool> visible;
    std::optional<Color3B> color;
    bool cascadeOpacity = true;

    std::string image;          // sprite picture file, character-map image
    std::string spriteFrame;    // sprite picture by frame name
    std::string normal, pressed, disabled;
    bool fromFrames = false;    // the button's three names are frame names
    bool enabled = true;
    std::string title;
    std::string text, font;
    float fontSize = 0;
    int glyphWidth = 0, glyphHeight = 0;
    int startChar = 0;
    std::string file;           // particle emitter file
};

struct StudioNumberKey
{
    int frame = 0;
    float value = 0;
    bool tween = true;          // false: hold until the next key
};

struct StudioFlagKey
{
    int frame = 0;
    bool value = true;
};

struct StudioPictureKey
{
    int frame = 0;
    std::string name;
    bool fromFrame = false;
};

struct StudioEventKey
{
    int frame = 0;
    std::string name;
};

// Key frames of one node, each list sorted by frame.
struct StudioTrack
{
    int node = 0;               // index into the file's nodes
    std::vector<StudioNumberKey> x, y, scaleX, scaleY, rotation, opacity;
    std::vector<StudioFlagKey> visible;
    std::vector<StudioPictureKey> picture;
    std::vector<StudioEventKey> events;
};

struct AnimationInfo
{
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

// What a timeline plays, shared by every timeline made from one read.
struct StudioTimelineData
{
    std::string source;         // full path of the file, to match the node it runs on
    float fps = 60;
    int duration = 0;           // last frame
    std::vector<AnimationInfo> animations;
    std::vector<StudioTrack> tracks;
};

// A studio animation file: our own XML text format (see engine/README.md).
// Damage never throws: a file that cannot be used reads as invalid after one
// log line, and a bad attribute is dropped with a line of its own.
class StudioFile
{
public:
    // The name is resolved through FileUtils.
    static StudioFile read(const std::string& file);
    // The same, read and parsed once per run: later calls share the first
    // read's result until the file itself changes. Missing files are not kept.
    static std::shared_ptr<const StudioFile> load(const std::string& file);
    static StudioFile parse(const std::string& xmlText, const std::string& source);

    bool isValid() const { return m_valid; }
    const std::vector<StudioNodeDesc>& nodes() const { return m_nodes; }
    const std::shared_ptr<const StudioTimelineData>& timeline() const { return m_timeline; }

private:
    StudioFile();

    bool m_valid = false;
    std::vector<StudioNodeDesc> m_nodes;
    std::shared_ptr<const StudioTimelineData> m_timeline;
};

} // namespace engine
