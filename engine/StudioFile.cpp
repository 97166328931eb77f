/*
 * Turns studio XML text into a flat list of node descriptions and a timeline of animations and
 * key-frame tracks. The entry points resolve a name to a full path and pass the text to
 * StudioFile::parse, which runs a Parser over the pugixml document; load also keeps results by
 * path, beside a stamp of the file on disk. The Parser walks the elements depth first and converts
 * attributes with the small functions at the top, which write their output only on success. A
 * failed attribute is logged and reading goes on, but bad XML, a wrong top element or a missing
 * tree makes the file invalid.
 */
#include "engine/StudioFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unordered_map>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Deeper trees are no real animation; cut them off instead of recursing on.
constexpr int kMaxDepth = 64;
// Above any screen's rate: a larger fps only makes every step walk more frames.
constexpr float kMaxFps = 240;

struct KindName { const char* name; StudioKind kind; };
constexpr KindName kKinds[] = {
    {"node", StudioKind::Node},       {"sprite", StudioKind::Sprite}, {"button", StudioKind::Button},
    {"charmap", StudioKind::CharMap}, {"label", StudioKind::Label},   {"particle", StudioKind::Particle},
};

// Cuts blanks at both ends, so " 12 " becomes "12". Text of blanks alone is emptied by the first
// erase, and the second then has nothing to do.
std::string Trimmed(const char* text)
{
    std::string s(text);
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold in non-ASCII text.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

bool ToFloat(const char* text, float& out)
{
    const std::string s = Trimmed(text);
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    // Three separate refusals: errno catches overflow, the end check catches trailing text as in
    // "12px", and isfinite catches the words "inf" and "nan", which strtof accepts.
    if (errno != 0 || *end != '\0' || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool ToInt(const char* text, int& out)
{
    const std::string s = Trimmed(text);
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    // Base 10 is fixed, so "010" is ten and not octal. The accepted range is symmetric:
    // -2147483647 passes and -2147483648 does not.
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -2147483647L || v > 2147483647L)
        return false;
    out = int(v);
    return true;
}

// Exact lower-case words or the digits only; "True" and "yes" are refused.
bool ToBool(const char* text, bool& out)
{
    const std::string s = Trimmed(text);
    if (s == "true" || s == "1") {
        out = true;
        return true;
    }
    if (s == "false" || s == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ToByte(const char* text, int& out)
{
    int v = 0;
    if (!ToInt(text, v) || v < 0 || v > 255)
        return false;
    out = v;
    return true;
}

// Reads "r,g,b" with exactly two commas. For "255, 128,0" the commas are at 3 and 8, so the middle
// piece is " 128", whose blank is trimmed later by ToInt. The color is assigned only once all
// three parts are good.
bool ToColor(const char* text, Color3B& out)
{
    const std::string s = Trimmed(text);
    const size_t a = s.find(',');
    const size_t b = a == std::string::npos ? a : s.find(',', a + 1);
    if (b == std::string::npos || s.find(',', b + 1) != std::string::npos)
        return false;
    int r = 0, g = 0, bl = 0;
    if (!ToByte(s.substr(0, a).c_str(), r) || !ToByte(s.substr(a + 1, b - a - 1).c_str(), g) ||
        !ToByte(s.substr(b + 1).c_str(), bl))
        return false;
    out = Color3B(uint8_t(r), uint8_t(g), uint8_t(bl));
    return true;
}

// Reads one document into lists owned by the caller. When Parse returns false they may be partly
// filled, and clearing them is left to StudioFile::parse. Its own state is just the source name
// for log lines.
class Parser
{
public:
    explicit Parser(const std::string& source) : m_source(source) {}

    bool Parse(const pugi::xml_document& doc, std::vector<StudioNodeDesc>& nodes, StudioTimelineData& timeline)
    {
        const pugi::xml_node root = doc.document_element();
        if (std::strcmp(root.name(), "studio") != 0) {
            Log("studio file %s: top element is <%s>, not <studio>", m_source.c_str(), root.name());
            return false;
        }
        // Kept apart from the value, since a written duration of 0 must not be mistaken for none
        // and replaced by the derived one below.
        bool durationSet = false;
        for (const pugi::xml_attribute& a : root.attributes()) {
            const char* n = a.name();
            if (std::strcmp(n, "fps") == 0) {
                float fps = 0;
                // A refused rate leaves the default of 60 in place and does not make the file
                // invalid.
                if (ToFloat(a.value(), fps) && fps > 0 && fps <= kMaxFps)
                    timeline.fps = fps;
                else
                    Bad(a, "studio");
            } else if (std::strcmp(n, "duration") == 0) {
                int d = 0;
                if (ToInt(a.value(), d) && d >= 0) {
                    timeline.duration = d;
                    durationSet = true;
                } else {
                    Bad(a, "studio");
                }
            } else {
                Unknown(a, "studio");
            }
        }

        bool haveTree = false;
        for (const pugi::xml_node& child : root.children()) {
            // Text between elements is a child node too in pugixml; only elements matter here.
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "animation") == 0) {
                ReadAnimation(child, timeline);
            } else if (std::strcmp(child.name(), "node") == 0) {
                // Just one tree can be taken: the root has to be entry 0, and a second one would
                // add another entry with parent -1 further down the list.
                if (haveTree) {
                    Log("studio file %s: a second top <node> is ignored", m_source.c_str());
                    continue;
                }
                haveTree = true;
                ReadNode(child, -1, 0, nodes, timeline);
            } else {
                Log("studio file %s: unknown element <%s>", m_source.c_str(), child.name());
            }
        }
        if (!haveTree) {
            Log("studio file %s: no <node> tree", m_source.c_str());
            return false;
        }

        // Without a written duration the timeline runs to the last animation end or key, whichever
        // is later: an animation ending at 30 and a key at 45 give 45. This has to follow the loop
        // over the elements, as animations may stand after the tree.
        if (!durationSet) {
            for (const AnimationInfo& info : timeline.animations)
                timeline.duration = std::max(timeline.duration, info.endIndex);
            for (const StudioTrack& t : timeline.tracks)
                timeline.duration = std::max(timeline.duration, LastFrame(t));
        }
        return true;
    }

private:
    void Bad(const pugi::xml_attribute& a, const char* element)
    {
        Log("studio file %s: bad %s=\"%s\" on <%s>", m_source.c_str(), a.name(), a.value(), element);
    }

    void Unknown(const pugi::xml_attribute& a, const char* element)
    {
        Log("studio file %s: unknown attribute %s on <%s>", m_source.c_str(), a.name(), element);
    }

    // Adds an animation only when the name, start and end are all usable. Start may equal end,
    // which gives a range of a single frame.
    void ReadAnimation(const pugi::xml_node& el, StudioTimelineData& timeline)
    {
        AnimationInfo info;
        bool haveName = false, haveStart = false, haveEnd = false;
        for (const pugi::xml_attribute& a : el.attributes()) {
            const char* n = a.name();
            if (std::strcmp(n, "name") == 0) {
                info.name = a.value();
                haveName = !info.name.empty();
            } else if (std::strcmp(n, "start") == 0) {
                haveStart = ToInt(a.value(), info.startIndex) && info.startIndex >= 0;
                if (!haveStart)
                    Bad(a, "animation");
            } else if (std::strcmp(n, "end") == 0) {
                haveEnd = ToInt(a.value(), info.endIndex) && info.endIndex >= 0;
                if (!haveEnd)
                    Bad(a, "animation");
            } else {
                Unknown(a, "animation");
            }
        }
        if (!haveName || !haveStart || !haveEnd || info.endIndex < info.startIndex) {
            Log("studio file %s: animation \"%s\" needs a name and start <= end; skipped", m_source.c_str(),
                info.name.c_str());
            return;
        }
        // Names stay unique. The later entry overwrites the earlier one in its place, so the order
        // of first appearance holds: walk, run, walk leaves the second walk's range in front of
        // run.
        for (AnimationInfo& old : timeline.animations)
            if (old.name == info.name) {
                Log("studio file %s: animation \"%s\" given twice; the last one counts", m_source.c_str(),
                    info.name.c_str());
                old = info;
                return;
            }
        timeline.animations.push_back(info);
    }

    // Appends the element and then its subtree, which gives the parent-first order. A root with
    // children A and B, where A has a child C, becomes root 0, A 1, C 2, B 3 with parents -1, 0,
    // 1, 0.
    void ReadNode(const pugi::xml_node& el, int parent, int depth, std::vector<StudioNodeDesc>& nodes,
                  StudioTimelineData& timeline)
    {
        const int index = int(nodes.size());
        nodes.emplace_back();
        nodes.back().parent = parent;
        // The entry is filled before any child is read: the recursion below grows the vector,
        // which can move its entries, so no reference to one may be kept across it. Children are
        // given the index instead.
        ReadNodeAttributes(el, nodes.back(), parent < 0);

        // Local to the call, so keys of this node may be mixed with child nodes in the file. It is
        // stored after the children's tracks, hence tracks do not follow node order and must be
        // matched through their node index.
        StudioTrack track;
        track.node = index;
        for (const pugi::xml_node& child : el.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "key") == 0) {
                ReadKey(child, track);
            } else if (std::strcmp(child.name(), "node") == 0) {
                // The root has depth 0, so the deepest level read is 63, which makes 64 levels.
                // Only the subtree below is dropped; siblings are still read and the file stays
                // valid.
                if (depth + 1 >= kMaxDepth) {
                    Log("studio file %s: nodes nested deeper than %d are cut off", m_source.c_str(), kMaxDepth);
                    continue;
                }
                ReadNode(child, index, depth + 1, nodes, timeline);
            } else {
                Log("studio file %s: unknown element <%s> in <node>", m_source.c_str(), child.name());
            }
        }
        if (!IsEmpty(track)) {
            // LastFrame takes the back of each list as its latest key, so a track has to be sorted
            // before it is stored.
            SortTrack(track);
            timeline.tracks.push_back(std::move(track));
        }
    }

    // Attributes apply in the order written, so a later one wins: scale 2 followed by scaleX 3
    // gives 3 and 2, while the reverse order gives 2 and 2. Attributes are not checked against the
    // node's kind.
    void ReadNodeAttributes(const pugi::xml_node& el, StudioNodeDesc& d, bool isRoot)
    {
        for (const pugi::xml_attribute& a : el.attributes()) {
            const std::string n = a.name();
            const char* v = a.value();
            float f = 0;
            int i = 0;
            bool b = false;
            bool ok = true;
            if (n == "kind") {
                // Starts as failed and turns good on a match, so an unknown kind is logged and the
                // kind stays as it was.
                ok = false;
                for (const KindName& k : kKinds)
                    if (Trimmed(v) == k.name) {
                        d.kind = k.kind;
                        ok = true;
                    }
                if (ok && isRoot && d.kind != StudioKind::Node) {
                    Log("studio file %s: the root is always a plain node, not a %s", m_source.c_str(), v);
                    d.kind = StudioKind::Node;
                    continue;
                }
            } else if (n == "tag") {
                ok = ToInt(v, d.tag);
            } else if (n == "name") {
                d.name = v;
            } else if (n == "z") {
                ok = ToInt(v, d.z);
            } else if (n == "x" || n == "y" || n == "anchorX" || n == "anchorY" || n == "scaleX" ||
                       n == "scaleY" || n == "rotation" || n == "width" || n == "height" || n == "scale") {
                // Goes through a local because the fields are optionals: a failed conversion must
                // leave them unset, so that the kind's own default still applies.
                ok = ToFloat(v, f);
                if (ok && (n == "width" || n == "height") && f < 0)
                    ok = false;
                if (ok) {
                    if (n == "x") d.x = f;
                    else if (n == "y") d.y = f;
                    else if (n == "anchorX") d.anchorX = f;
                    else if (n == "anchorY") d.anchorY = f;
                    else if (n == "scaleX") d.scaleX = f;
                    else if (n == "scaleY") d.scaleY = f;
                    else if (n == "rotation") d.rotation = f;
                    else if (n == "width") d.width = f;
                    else if (n == "height") d.height = f;
                    else d.scaleX = d.scaleY = f;
                }
            } else if (n == "opacity") {
                ok = ToByte(v, i);
                if (ok)
                    d.opacity = i;
            } else if (n == "visible") {
                ok = ToBool(v, b);
                if (ok)
                    d.visible = b;
            } else if (n == "color") {
                Color3B c;
                ok = ToColor(v, c);
                if (ok)
                    d.color = c;
            } else if (n == "cascadeOpacity") {
                ok = ToBool(v, d.cascadeOpacity);
            } else if (n == "image") {
                d.image = v;
            } else if (n == "spriteFrame") {
                d.spriteFrame = v;
            } else if (n == "normal") {
                d.normal = v;
            } else if (n == "pressed") {
                d.pressed = v;
            } else if (n == "disabled") {
                d.disabled = v;
            } else if (n == "fromFrames") {
                ok = ToBool(v, d.fromFrames);
            } else if (n == "enabled") {
                ok = ToBool(v, d.enabled);
            } else if (n == "title") {
                d.title = v;
            } else if (n == "text") {
                d.text = v;
            } else if (n == "font") {
                d.font = v;
            } else if (n == "fontSize") {
                ok = ToFloat(v, d.fontSize) && d.fontSize > 0;
            } else if (n == "glyphWidth") {
                ok = ToInt(v, d.glyphWidth) && d.glyphWidth > 0;
            } else if (n == "glyphHeight") {
                ok = ToInt(v, d.glyphHeight) && d.glyphHeight > 0;
            } else if (n == "startChar") {
                // One ASCII character, stored as its code: "A" gives 65, and "65" is refused for
                // its length. It is not trimmed, so a single blank is valid and gives 32.
                ok = std::strlen(v) == 1 && static_cast<unsigned char>(v[0]) < 128;
                if (ok)
                    d.startChar = static_cast<unsigned char>(v[0]);
            } else if (n == "file") {
                d.file = v;
            } else {
                Unknown(a, "node");
                continue;
            }
            if (!ok)
                Bad(a, "node");
        }
    }

    // Spreads one key element over the track: each property it sets becomes an entry in that
    // property's own list, all with the same frame. A key at frame 10 with x and opacity adds one
    // entry to x and one to opacity.
    void ReadKey(const pugi::xml_node& el, StudioTrack& track)
    {
        int frame = -1;
        bool tween = true;
        // XML attributes may come in any order, so the frame and tween are found in a first pass;
        // an x written before the frame could not be stored otherwise.
        for (const pugi::xml_attribute& a : el.attributes()) {
            if (std::strcmp(a.name(), "frame") == 0) {
                if (!ToInt(a.value(), frame) || frame < 0) {
                    Bad(a, "key");
                    frame = -1;
                }
            } else if (std::strcmp(a.name(), "tween") == 0) {
                // An unreadable tween is logged and stays true; the key itself is still used.
                if (!ToBool(a.value(), tween))
                    Bad(a, "key");
            }
        }
        if (frame < 0) {
            Log("studio file %s: a <key> without a frame number is skipped", m_source.c_str());
            return;
        }
        for (const pugi::xml_attribute& a : el.attributes()) {
            const std::string n = a.name();
            const char* v = a.value();
            float f = 0;
            bool b = false;
            bool ok = true;
            // Already handled by the first pass; without this they would be reported as unknown.
            if (n == "frame" || n == "tween") {
                continue;
            } else if (n == "x" || n == "y" || n == "scale" || n == "scaleX" || n == "scaleY" ||
                       n == "rotation" || n == "opacity") {
                ok = ToFloat(v, f);
                // Key opacity is a float, so 127.5 is fine here, while the opacity attribute of a
                // node must be a whole number.
                if (ok && n == "opacity" && (f < 0 || f > 255))
                    ok = false;
                if (ok) {
                    const StudioNumberKey key{frame, f, tween};
                    if (n == "x") track.x.push_back(key);
                    else if (n == "y") track.y.push_back(key);
                    else if (n == "scaleX") track.scaleX.push_back(key);
                    else if (n == "scaleY") track.scaleY.push_back(key);
                    else if (n == "rotation") track.rotation.push_back(key);
                    else if (n == "opacity") track.opacity.push_back(key);
                    else {
                        // Tracks have no list for a joint scale, so it becomes the same key on
                        // both axes.
                        track.scaleX.push_back(key);
                        track.scaleY.push_back(key);
                    }
                }
            } else if (n == "visible") {
                ok = ToBool(v, b);
                if (ok)
                    track.visible.push_back({frame, b});
            } else if (n == "image") {
                // Image files and frame names share one list, so that they replace each other in
                // frame order; the flag tells which kind of name it is.
                track.picture.push_back({frame, v, false});
            } else if (n == "spriteFrame") {
                track.picture.push_back({frame, v, true});
            } else if (n == "event") {
                track.events.push_back({frame, v});
            } else {
                Unknown(a, "key");
                continue;
            }
            if (!ok)
                Bad(a, "key");
        }
    }

    // Must cover every key list of StudioTrack: a list left out here would lose the keys of a node
    // that has no others.
    static bool IsEmpty(const StudioTrack& t)
    {
        return t.x.empty() && t.y.empty() && t.scaleX.empty() && t.scaleY.empty() && t.rotation.empty() &&
               t.opacity.empty() && t.visible.empty() && t.picture.empty() && t.events.empty();
    }

    // Stable, so keys on the same frame keep their order in the file: frames 20, 10, 10 become the
    // first 10, the second 10, then 20.
    template <class K>
    static void SortKeys(std::vector<K>& keys)
    {
        std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.frame < b.frame; });
    }

    static void SortTrack(StudioTrack& t)
    {
        SortKeys(t.x);
        SortKeys(t.y);
        SortKeys(t.scaleX);
        SortKeys(t.scaleY);
        SortKeys(t.rotation);
        SortKeys(t.opacity);
        SortKeys(t.visible);
        SortKeys(t.picture);
        SortKeys(t.events);
    }

    // Needs a sorted list. The 0 for an empty one cannot hide a real key, since ReadKey lets no
    // negative frame through.
    template <class K>
    static int Last(const std::vector<K>& keys)
    {
        return keys.empty() ? 0 : keys.back().frame;
    }

    static int LastFrame(const StudioTrack& t)
    {
        return std::max({Last(t.x), Last(t.y), Last(t.scaleX), Last(t.scaleY), Last(t.rotation),
                         Last(t.opacity), Last(t.visible), Last(t.picture), Last(t.events)});
    }

    std::string m_source;
};

} // namespace

// Private, so a fresh object, whose timeline is still null, is seen only by the class's own
// functions; they set the timeline before handing it out.
StudioFile::StudioFile() = default;

// A missing file still gets a timeline, empty but not null, so callers may dereference it without
// asking for validity first. Its source is the name asked for, as there is no full path.
StudioFile StudioFile::read(const std::string& file)
{
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        Log("studio file %s not found", file.c_str());
        StudioFile missing;
        auto timeline = std::make_shared<StudioTimelineData>();
        timeline->source = file;
        missing.m_timeline = timeline;
        return missing;
    }
    return parse(FileUtils::getInstance()->getStringFromFile(path), path);
}

namespace {

// What tells one version of a file from another; the package does not change
// during a run, but tools and tests may write a file again under its name.
struct FileStamp
{
    // No real file has this size, so the stamp of a failed stat differs from that of a file that
    // could be read.
    long long size = -1;
    long long modifiedNs = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp& o) const
    {
        return size == o.size && modifiedNs == o.modifiedNs && inode == o.inode;
    }
};

// A failed stat gives the default stamp. Two of those are equal, so a path stat cannot see keeps
// its first parsed result.
FileStamp StampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    // Seconds and nanoseconds are joined into one number: 3 s and 5 ns become 3000000005. The
    // inode tells apart a file swapped in with the same size and time.
    return {static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
            static_cast<unsigned long long>(info.st_ino)};
}

struct Parsed
{
    FileStamp stamp;
    std::shared_ptr<const StudioFile> file;
};

} // namespace

std::shared_ptr<const StudioFile> StudioFile::load(const std::string& file)
{
    static std::unordered_map<std::string, Parsed> cache;   // by full path
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // Returns before the cache is touched, so a file that appears later is found by the next call.
    if (path.empty())
        return std::make_shared<const StudioFile>(read(file));
    // Taken before the text is read: if the file changes in between, the stored stamp is the older
    // one and the next call parses again.
    const FileStamp stamp = StampOf(path);
    Parsed& parsed = cache[path];
    // A path seen for the first time has just got an empty entry, hence the null check. Invalid
    // results are kept as well, so a broken file is not parsed again until it changes.
    if (!parsed.file || !(parsed.stamp == stamp)) {
        parsed.stamp = stamp;
        // Replaces only the cache's pointer; callers holding the earlier result keep it alive and
        // unchanged.
        parsed.file = std::make_shared<const StudioFile>(parse(FileUtils::getInstance()->getStringFromFile(path), path));
    }
    return parsed.file;
}

StudioFile StudioFile::parse(const std::string& xmlText, const std::string& source)
{
    StudioFile result;
    // Filled through this non-const pointer and published as pointer to const at the end, so
    // sharers cannot alter it.
    auto timeline = std::make_shared<StudioTimelineData>();
    timeline->source = source;

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        Log("studio file %s: %s at byte %lld", source.c_str(), parsed.description(),
            static_cast<long long>(parsed.offset));
    } else {
        Parser parser(source);
        result.m_valid = parser.Parse(doc, result.m_nodes, *timeline);
    }
    if (!result.m_valid) {
        // An unusable file plays nothing: no half-read tree or keys survive.
        result.m_nodes.clear();
        *timeline = StudioTimelineData();
        // The reset wiped the source too, and an invalid file must still tell where it came from.
        timeline->source = source;
    }
    result.m_timeline = timeline;
    return result;
}

} // namespace engine
