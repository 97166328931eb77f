#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Named sprite frames from the frame lists of sprite sheets. Both styles of
// frame entry are read: "frame"/"offset"/"rotated"/"sourceSize" and
// "textureRect"/"spriteOffset"/"spriteSourceSize"/"textureRotated".
class SpriteFrameCache
{
public:
    static SpriteFrameCache* getInstance();

    // Texture: the list's "metadata"/"textureFileName" (beside the list), else
    // the list's name with ".png" for its extension.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    // A null texture (its image failed to load) still gives frames of the
    // right sizes, which show nothing.
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The frame takes the name for dumps.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null and one log line when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same without the log line, for asking.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    // Frames still shown by sprites stay alive in them.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    struct Entry
    {
        SpriteFrame* frame = nullptr;   // retained
        std::string plist;              // the list that added it, "" for addSpriteFrame
    };

    std::string keyFor(const std::string& plist) const;
    void addFrames(const std::string& plist, const ValueMap& dict, Texture2D* texture);
    void put(const std::string& name, SpriteFrame* frame, const std::string& plistKey);
    void drop(const std::string& name);

    std::unordered_map<std::string, Entry> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_namesByPlist;   // by full path
};

} // namespace engine
