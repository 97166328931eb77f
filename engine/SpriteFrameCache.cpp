/*
 * Loads sprite sheet lists into a process-wide map of named frames. A list becomes a dictionary,
 * its texture comes from the caller or TextureCache, and addFrames() turns each entry into
 * FrameData, then into a SpriteFrame stored through put(). m_frames holds one reference per name,
 * while m_namesByPlist records the names each list brought. Those records can go stale when a name
 * is replaced or removed, so removing a list checks who owns each name now.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/StringUtils.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Reads exactly `count` numbers from "{{x,y},{w,h}}" or "{x,y}".
bool ParseNumbers(const std::string& text, float* out, int count)
{
    const char* p = text.c_str();
    int n = 0;
    while (*p) {
        // Separators are skipped alike and nesting is not checked: "{{2,3},{40,50}}" and "2 3 40
        // 50" both give 2, 3, 40, 50.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // strtof leaves end at p when no number starts there. The count test stops a surplus
        // number before it is written past the end of out. Numbers read before a failure stay in
        // out, so callers must not use it then.
        if (end == p || n == count)
            return false;
        out[n++] = value;
        p = end;
    }
    return n == count;
}

// Formats 1 and 2 name their fields one way, format 3 another; format 0 keeps
// plain numbers instead of "{...}" strings.
struct FrameFields
{
    const char* rect;
    const char* offset;
    const char* sourceSize;
    const char* rotated;
    const char* size;   // the frame's own size, taken over the rect's where given
};
constexpr FrameFields kClassicFields{"frame", "offset", "sourceSize", "rotated", nullptr};
constexpr FrameFields kPackedFields{"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated",
                                    "spriteSize"};

const Value& Field(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    // The result refers into the map or to the shared null value, so it must not outlive the map.
    return it == map.end() ? Value::Null : it->second;
}

// A number kept as a number, or as text that is one.
bool NumberField(const ValueMap& map, const char* key, float* out)
{
    const Value& value = Field(map, key);
    switch (value.getType()) {
    case Value::Type::INTEGER:
    case Value::Type::DOUBLE:
        *out = value.asFloat();
        return std::isfinite(*out);
    case Value::Type::STRING: {
        double v = 0;
        // The narrowed value is tested because a number such as 1e39 is finite as a double but
        // infinite as a float.
        if (!ParseNumber(value.asString(), &v) || !std::isfinite(float(v)))
            return false;
        *out = float(v);
        return true;
    }
    default:
        return false;
    }
}

// The common result of both readers, which lets addFrames() build a frame without caring how its
// entry was written.
struct FrameData
{
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
};

// Format 0: x, y, width, height; offsetX, offsetY; originalWidth, originalHeight
// (signs dropped, 0 meaning the rect's own size); never rotated.
const char* ReadFormat0(const ValueMap& entry, FrameData* out)
{
    // Returns null on success, otherwise the end of the log line that addFrames() writes. Optional
    // fields may be absent here, but one that is present and unreadable rejects the whole frame,
    // unlike in ReadBraced().
    float r[4];
    const char* keys[] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i)
        if (!NumberField(entry, keys[i], &r[i]))
            return "has no usable rect";
    if (r[2] < 0 || r[3] < 0)
        return "has no usable rect";
    out->rect = Rect(r[0], r[1], r[2], r[3]);
    float ox = 0, oy = 0;
    if ((!Field(entry, "offsetX").isNull() && !NumberField(entry, "offsetX", &ox)) ||
        (!Field(entry, "offsetY").isNull() && !NumberField(entry, "offsetY", &oy)))
        return "has a bad offset";
    out->offset = Vec2(ox, oy);
    float w = 0, h = 0;
    if ((!Field(entry, "originalWidth").isNull() && !NumberField(entry, "originalWidth", &w)) ||
        (!Field(entry, "originalHeight").isNull() && !NumberField(entry, "originalHeight", &h)))
        return "has a bad source size";
    w = std::fabs(w);
    h = std::fabs(h);
    // Each side falls back on its own: an originalWidth of -64 and no originalHeight on a 60x50
    // rect give 64x50.
    out->original = Size(w > 0 ? w : r[2], h > 0 ? h : r[3]);
    return nullptr;
}

// Formats 1 to 3. A fault that leaves the frame usable is logged and the field
// falls back; the return is what makes it unusable.
const char* ReadBraced(const ValueMap& entry, const FrameFields& fields, const std::string& name,
                       const std::string& plist, FrameData* out)
{
    float r[4];
    if (!ParseNumbers(Field(entry, fields.rect).asString(), r, 4) || r[2] < 0 || r[3] < 0)
        return "has no usable rect";
    float size[2];
    // Where the layout has a size field, it replaces only the rect's width and height; the
    // position stays. It is read into a separate array so that a bad size leaves the rect's own
    // numbers intact.
    if (fields.size && !Field(entry, fields.size).isNull()) {
        if (ParseNumbers(Field(entry, fields.size).asString(), size, 2) && size[0] >= 0 && size[1] >= 0) {
            r[2] = size[0];
            r[3] = size[1];
        } else {
            Log("frame %s in %s has a bad size", name.c_str(), plist.c_str());
        }
    }
    out->rect = Rect(r[0], r[1], r[2], r[3]);
    float o[2] = {0, 0};
    const Value& offsetValue = Field(entry, fields.offset);
    if (!offsetValue.isNull() && !ParseNumbers(offsetValue.asString(), o, 2)) {
        Log("frame %s in %s has a bad offset", name.c_str(), plist.c_str());
        // A failed parse may have stored the first number already: "{5,x}" leaves 5 in o[0], so
        // both are reset.
        o[0] = o[1] = 0;
    }
    out->offset = Vec2(o[0], o[1]);
    // Starts as the frame's own size, which stands when the entry gives no source size.
    float s[2] = {r[2], r[3]};
    const Value& sizeValue = Field(entry, fields.sourceSize);
    if (!sizeValue.isNull() && !ParseNumbers(sizeValue.asString(), s, 2)) {
        Log("frame %s in %s has a bad source size", name.c_str(), plist.c_str());
        s[0] = r[2];
        s[1] = r[3];
    }
    out->original = Size(s[0], s[1]);
    out->rotated = Field(entry, fields.rotated).asBool();
    return nullptr;
}

// The declared format, unless the frame lacks that format's rect; a list that
// does not say (or says wrong) is read by the fields its frames carry.
int FormatOf(const ValueMap& entry, int declared)
{
    // A list declaring 3 whose entry has only "frame" is read as 2. Formats 1 and 2 share their
    // field names, so which of the two is returned makes no difference to the reader. An entry
    // with no known rect also yields 2, and ReadBraced() then rejects it.
    const char* rectKey = declared == 0 ? "x" : declared == 3 ? kPackedFields.rect : kClassicFields.rect;
    if (declared >= 0 && declared <= 3 && !Field(entry, rectKey).isNull())
        return declared;
    if (!Field(entry, kPackedFields.rect).isNull())
        return 3;
    if (Field(entry, kClassicFields.rect).isNull() && !Field(entry, "x").isNull())
        return 0;
    return 2;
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
    // A dot before the last slash belongs to a directory: "v1.2/icons" becomes "v1.2/icons.png",
    // while "ui/icons.plist" becomes "ui/icons.png".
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
    // Keyed by full path, so different spellings that resolve to the same file count as one list.
    // A name that does not resolve serves as its own key.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    const ValueMap dict = PropertyList::readDictionary(plist);
    if (dict.empty())
        return;   // the reader has said why
    std::string texturePath;
    // A relative name is taken from the list's directory: "icons.png" named in "ui/icons.plist"
    // gives "ui/icons.png". With no name, the list's own path is used with its extension changed.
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
    // Tested before the removal below, so a reload that finds no frame map leaves the frames
    // loaded earlier in place.
    if (frames.getType() != Value::Type::MAP) {
        Log("frame list %s has no frames", plist.c_str());
        return;
    }

    // Loading a list again replaces its frames.
    removeSpriteFramesFromFile(plist);
    const std::string key = keyFor(plist);
    // Must follow the removal, which erases this entry. The entry is created even if each frame is
    // then rejected, so the list still counts as loaded. put() changes only m_frames, which keeps
    // the reference valid through the loop.
    std::vector<std::string>& names = m_namesByPlist[key];

    // No metadata, or no format in it, leaves the format to each frame's fields.
    const Value& declaredValue = Field(Field(dict, "metadata").asValueMap(), "format");
    // -1 stands for no declared format and makes FormatOf() go by the fields.
    const int declared = declaredValue.isNull() ? -1 : declaredValue.asInt();
    if (declared < -1 || declared > 3)
        Log("frame list %s has unknown format %d; reading its frames by their fields", plist.c_str(), declared);

    for (const auto& [name, value] : frames.asValueMap()) {
        const ValueMap& entry = value.asValueMap();
        const int format = FormatOf(entry, declared);
        FrameData data;
        const char* fault = format == 0 ? ReadFormat0(entry, &data)
                                        : ReadBraced(entry, format == 3 ? kPackedFields : kClassicFields, name,
                                                     plist, &data);
        if (fault) {
            Log("frame %s in %s %s", name.c_str(), plist.c_str(), fault);
            continue;
        }

        SpriteFrame* frame = SpriteFrame::create(texture, data.rect, data.rotated, data.offset, data.original);
        frame->setName(name);
        put(name, frame, key);
        names.push_back(name);
        // Aliases share the frame object, each with a reference of its own; getName() still gives
        // the main name.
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
    // This renames the frame itself: added as "a" and then as "b", it is found under both names
    // but reports "b".
    frame->setName(name);
    put(name, frame, "");
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& plistKey)
{
    // Retained before the drop, since the same frame may already be stored under this name with
    // the cache as its last owner.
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
    // Erased before the release, so the map never points at a destroyed frame.
    m_frames.erase(it);
    frame->release();
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    auto it = m_frames.find(name);
    // The pointer is borrowed. A caller that keeps it past a removal needs its own reference, as
    // Sprite::showFrame() takes.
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
    // Key and names are taken out first because erasing the entry destroys both.
    const std::string key = it->first;
    const std::vector<std::string> names = std::move(it->second);
    m_namesByPlist.erase(it);
    for (const std::string& name : names) {
        // A later list may have taken the name over; its frame stays.
        auto found = m_frames.find(name);
        // If lists A and B both define "coin" and B was loaded later, the entry carries B's key
        // and removing A leaves it. A name already dropped is simply not found.
        if (found != m_frames.end() && found->second.plist == key)
            drop(name);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    // The name stays in its list's record, so the list still counts as loaded.
    drop(name);
}

void SpriteFrameCache::removeSpriteFrames()
{
    // A frame stored under three names is collected three times, matching its three references.
    // Both maps are emptied before the first release, so no entry is left pointing at a frame that
    // goes away.
    std::vector<SpriteFrame*> frames;
    for (auto& entry : m_frames)
        frames.push_back(entry.second.frame);
    m_frames.clear();
    m_namesByPlist.clear();
    for (SpriteFrame* frame : frames)
        frame->release();
}

} // namespace engine
