#include "engine/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Reads exactly `count` numbers from "{{x,y},{w,h}}" or "{x,y}".
bool ParseNumbers(const std::string& text, float* out, int count)
{
    const char* p = text.c_str();
    int n = 0;
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p || n == count)
            return false;
        out[n++] = value;
        p = end;
    }
    return n == count;
}

struct FrameFields
{
    const char* rect;
    const char* offset;
    const char* sourceSize;
    const char* rotated;
};
constexpr FrameFields kClassicFields{"frame", "offset", "sourceSize", "rotated"};
constexpr FrameFields kPackedFields{"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"};

const Value& Field(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string WithExtension(const std::string& path, const std::string& extension)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + extension;
    return path.substr(0, dot) + extension;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

std::string SpriteFrameCache::keyFor(const std::string& plist) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    const ValueMap dict = PropertyList::readDictionary(plist);
    if (dict.empty())
        return;   // the reader has said why
    std::string texturePath;
    const std::string named = Field(Field(dict, "metadata").asValueMap(), "textureFileName").asString();
    if (!named.empty())
        texturePath = named.front() == '/' ? named : DirectoryOf(plist) + named;
    else
        texturePath = WithExtension(plist, ".png");
    addFrames(plist, dict, TextureCache::getInstance()->addImage(texturePath));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath)
{
    const ValueMap dict = PropertyList::readDictionary(plist);
    if (!dict.empty())
        addFrames(plist, dict, TextureCache::getInstance()->addImage(texturePath));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    const ValueMap dict = PropertyList::readDictionary(plist);
    if (!dict.empty())
        addFrames(plist, dict, texture);
}

void SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& dict, Texture2D* texture)
{
    const Value& frames = Field(dict, "frames");
    if (frames.getType() != Value::Type::MAP) {
        Log("frame list %s has no frames", plist.c_str());
        return;
    }

    // Loading a list again replaces its frames.
    removeSpriteFramesFromFile(plist);
    const std::string key = keyFor(plist);
    std::vector<std::string>& names = m_namesByPlist[key];

    for (const auto& [name, value] : frames.asValueMap()) {
        const ValueMap& entry = value.asValueMap();
        const FrameFields& fields = Field(entry, kPackedFields.rect).isNull() ? kClassicFields : kPackedFields;
        float r[4];
        if (!ParseNumbers(Field(entry, fields.rect).asString(), r, 4) || r[2] < 0 || r[3] < 0) {
            Log("frame %s in %s has no usable rect", name.c_str(), plist.c_str());
            continue;
        }
        const Rect rect(r[0], r[1], r[2], r[3]);
        float o[2] = {0, 0};
        const Value& offsetValue = Field(entry, fields.offset);
        if (!offsetValue.isNull() && !ParseNumbers(offsetValue.asString(), o, 2)) {
            Log("frame %s in %s has a bad offset", name.c_str(), plist.c_str());
            o[0] = o[1] = 0;
        }
        float s[2] = {rect.size.width, rect.size.height};
        const Value& sizeValue = Field(entry, fields.sourceSize);
        if (!sizeValue.isNull() && !ParseNumbers(sizeValue.asString(), s, 2)) {
            Log("frame %s in %s has a bad source size", name.c_str(), plist.c_str());
            s[0] = rect.size.width;
            s[1] = rect.size.height;
        }
        const bool rotated = Field(entry, fields.rotated).asBool();

        SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, Vec2(o[0], o[1]), Size(s[0], s[1]));
        frame->setName(name);
        put(name, frame, key);
        names.push_back(name);
        for (const Value& alias : Field(entry, "aliases").asValueVector()) {
            const std::string aliasName = alias.asString();
            if (aliasName.empty())
                continue;
            put(aliasName, frame, key);
            names.push_back(aliasName);
        }
    }
    if (!texture)
        Log("frame list %s has no texture: its frames show nothing", plist.c_str());
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame)
        return;
    frame->setName(name);
    put(name, frame, "");
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& plistKey)
{
    frame->retain();
    drop(name);
    m_frames[name] = Entry{frame, plistKey};
}

void SpriteFrameCache::drop(const std::string& name)
{
    auto it = m_frames.find(name);
    if (it == m_frames.end())
        return;
    SpriteFrame* frame = it->second.frame;
    m_frames.erase(it);
    frame->release();
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame)
        Log("no sprite frame %s", name.c_str());
    return frame;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return m_namesByPlist.count(keyFor(plist)) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = m_namesByPlist.find(keyFor(plist));
    if (it == m_namesByPlist.end())
        return;
    const std::string key = it->first;
    const std::vector<std::string> names = std::move(it->second);
    m_namesByPlist.erase(it);
    for (const std::string& name : names) {
        // A later list may have taken the name over; its frame stays.
        auto found = m_frames.find(name);
        if (found != m_frames.end() && found->second.plist == key)
            drop(name);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    drop(name);
}

void SpriteFrameCache::removeSpriteFrames()
{
    std::vector<SpriteFrame*> frames;
    for (auto& entry : m_frames)
        frames.push_back(entry.second.frame);
    m_frames.clear();
    m_namesByPlist.clear();
    for (SpriteFrame* frame : frames)
        frame->release();
}

} // namespace engine
