/*
 * Gathers static helpers for number labels, arcs, node trees, studio animations, timing logs and
 * file parsing. Number labels go through one chain: the text is formatted, Picture loads the
 * image, AtlasLabel cuts it into cells and Place positions the result, with a null from one step
 * passed on to the caller. The arcs share createParabolaAction, and both tree searches share
 * FirstInTree. The state this code itself keeps between calls is the level grid and the start time
 * of the measured period.
 */
#include "common/Utils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "common/GameControl.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/StringUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

// Empty until decodeJson succeeds. Each decodeJson call clears it first, so references to rows or
// cells do not survive another call.
std::vector<std::vector<int>> ALL_LEVEL_DATA;

namespace {

constexpr float kPi = 3.1415926f;
constexpr int kStudioFps = 60;
// A tile map larger than this on a side is no level of ours.
constexpr int kMaxTiles = 4096;
constexpr int kWindowTag = 8;

struct PeriodStart
{
    long long seconds = 0;
    long long microseconds = 0;
};

// One start time shared by logPeriodTimeStart and logPeriodTimeEnd: periods cannot nest, as a
// second start overwrites the first.
PeriodStart& Started()
{
    static PeriodStart start;
    return start;
}

// A character-map label of text from an image of equal cells from "0" on.
engine::Label* AtlasLabel(const std::string& text, engine::Texture2D* image, int glyphs)
{
    if (!image || glyphs < 1)
        return nullptr;
    // An image 110 pixels wide with 11 glyphs gives cells 10 wide. The division drops a remainder,
    // so the width should be a multiple of glyphs. In ASCII ':' follows '9', which is why an
    // eleventh cell serves as the group mark.
    const int width = image->getPixelsWide() / glyphs;
    if (width < 1 || image->getPixelsHigh() < 1)
        return nullptr;
    engine::Label* label = engine::Label::createWithCharMap(image, width, image->getPixelsHigh(), '0');
    label->setString(text);
    return label;
}

engine::Texture2D* Picture(const std::string& file)
{
    return file.empty() ? nullptr : engine::Director::getInstance()->getTextureCache()->addImage(file);
}

// Passes a null label through, so callers can nest the label's creation in this call. Without a
// parent the label is still returned, and the caller must add it somewhere to keep it.
engine::Label* Place(engine::Label* label, engine::Node* parent, const engine::Vec2& position,
                     const engine::Vec2& anchor, int z)
{
    if (!label)
        return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    if (parent)
        parent->addChild(label, z);
    return label;
}

std::string TimeString(int h, int m, int s)
{
    std::string out;
    Utils::getFormatString4Time(h, m, s, out);
    return out;
}

// Microseconds are cut to whole milliseconds. The two formats differ so that an empty text leaves
// no leading space.
void LogTime(const std::string& text, const char* what, long long seconds, long long microseconds)
{
    if (text.empty())
        engine::Log("%s%d s, %d ms", what, int(seconds), int(microseconds / 1000));
    else
        engine::Log("%s %s%d s, %d ms", text.c_str(), what, int(seconds), int(microseconds / 1000));
}

// Depth first, the node itself before its children.
template <class Match>
engine::Node* FirstInTree(engine::Node* node, const Match& match)
{
    // The first match in this order wins: a hit deep under the first child comes before a match on
    // the second child itself.
    if (!node)
        return nullptr;
    if (match(node))
        return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = FirstInTree(child, match))
            return found;
    return nullptr;
}

} // namespace

void Utils::initRandomSeed()
{
    int64_t seconds = 0;
    int64_t microseconds = 0;
    engine::Services::gettimeofday(&seconds, &microseconds);
    const unsigned drawn = unsigned(engine::Services::rand());
    // Unsigned arithmetic wraps at 32 bits where the signed sum would overflow;
    // the seed keeps the bits of the signed 32-bit result.
    const uint32_t seed = uint32_t(uint64_t(seconds)) * 1000u + uint32_t(microseconds / 1000) + drawn;
    engine::Services::srand(seed);
}

void Utils::getFormatString4Num(int n, std::string& out)
{
    // Widened before the sign is dropped, because the magnitude of the lowest int does not fit in
    // an int.
    const std::string digits = std::to_string(std::llabs((long long)n));
    out = n < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A mark goes in wherever the digits still to come are a multiple of three. For -12345
        // that is at i = 2 with three digits left, giving "-12:345"; i > 0 keeps a mark from
        // leading "123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ':';
        out += digits[i];
    }
}

void Utils::updateFormatNum(engine::Label* label, int n)
{
    if (!label)
        return;
    std::string text;
    getFormatString4Num(n, text);
    label->setString(text);
}

void Utils::getFormatString4NumHB(int a, int b, std::string& out)
{
    // The colon here parts two values and neither is grouped: 1500 and 2000 give "1500:2000".
    out = std::to_string(a) + ":" + std::to_string(b);
}

void Utils::updateFormatNumHB(engine::Label* label, int a, int b)
{
    if (!label)
        return;
    std::string text;
    getFormatString4NumHB(a, b, text);
    label->setString(text);
}

void Utils::getFormatString4Time(int h, int m, int s, std::string& out)
{
    // Hours of 0 are left out while minutes and seconds of 0 are shown: 0, 5, 9 gives "05:09". A
    // negative minute or second drops its part, so 1, -1, 7 gives "01:07".
    out.clear();
    if (h > 0)
        out += engine::StringFormat("%02d:", h);
    if (m >= 0)
        out += engine::StringFormat("%02d:", m);
    if (s >= 0)
        out += engine::StringFormat("%02d", s);
}

engine::Label* Utils::addLabelAtlas(int n, const std::string& image, engine::Node* parent,
                                    const engine::Vec2& position, int z, int glyphs)
{
    return addLabelAtlas(n, Picture(image), parent, position, z, glyphs);
}

engine::Label* Utils::addLabelAtlas(int n, engine::Texture2D* image, engine::Node* parent,
                                    const engine::Vec2& position, int z, int glyphs)
{
    // The number is not grouped, so ten cells "0" to "9" are enough for n from 0 up.
    return Place(AtlasLabel(std::to_string(n), image, glyphs), parent, position, engine::Vec2(0, 0.5f), z);
}

void Utils::updateLabelAtlas(engine::Label* label, int n)
{
    // Writes plain digits; a label made by addFormatNum needs updateFormatNum to keep its group
    // marks.
    if (label)
        label->setString(std::to_string(n));
}

engine::Label* Utils::addFormatNum(engine::Node* parent, const engine::Vec2& position, int n,
                                   const std::string& image, int glyphs)
{
    return addFormatNum(parent, position, n, engine::Vec2(0.5f, 0.5f), image, glyphs);
}

engine::Label* Utils::addFormatNum(engine::Node* parent, const engine::Vec2& position, int n,
                                   const engine::Vec2& anchor, const std::string& image, int glyphs)
{
    // A minus sign comes before '0' in ASCII, so a character map that starts at '0' has no cell
    // for it.
    if (n < 0 || image.empty())
        return nullptr;
    std::string text;
    getFormatString4Num(n, text);
    return Place(AtlasLabel(text, Picture(image), glyphs), parent, position, anchor, 1);
}

engine::Label* Utils::addTimeFormatNum(engine::Node* parent, const engine::Vec2& position, int h, int m, int s,
                                       const std::string& image, int glyphs)
{
    return addTimeFormatNum(parent, position, h, m, s, engine::Vec2(0.5f, 0.5f), image, glyphs);
}

engine::Label* Utils::addTimeFormatNum(engine::Node* parent, const engine::Vec2& position, int h, int m, int s,
                                       const engine::Vec2& anchor, const std::string& image, int glyphs)
{
    if (image.empty())
        return nullptr;
    return Place(AtlasLabel(TimeString(h, m, s), Picture(image), glyphs), parent, position, anchor, 1);
}

engine::ActionInterval* Utils::createParabolaAction(const engine::Vec2& from, const engine::Vec2& to, float dy,
                                                    float t)
{
    // From (0, 100) to (300, 40) with dy 0 and t 1, top is 100 + 150 + 250 = 500 and the control
    // points are (100, 500) and (200, 500). The curve is pulled towards them without reaching
    // them: halfway it stands at 392.5.
    const float top = std::max(from.y, to.y) + dy + 150 + t * 250;
    engine::BezierConfig arc;
    arc.controlPoint_1 = engine::Vec2(from.x + (to.x - from.x) / 3, top);
    arc.controlPoint_2 = engine::Vec2(from.x + (to.x - from.x) * 2 / 3, top);
    arc.endPosition = to;
    // BezierTo starts from wherever the node is when the action begins; from only shapes the
    // control points, so the node should already stand there.
    return engine::BezierTo::create(t, arc);
}

engine::ActionInterval* Utils::gasParabolaAction(const engine::Vec2& from, const engine::Vec2& to, float t)
{
    // Raises each coordinate separately: (100, 300) becomes (250, 300). This bends the arc only
    // and does not move the node that runs it.
    const engine::Vec2 start(std::max(from.x, 250.0f), std::max(from.y, 270.0f));
    // The remainder is 0 to 90, so the rise is 80 to 170.
    const float rise = 80 + float(engine::Services::rand() % 91);
    return createParabolaAction(start, engine::Vec2(to.x, to.y + rise), 0, t);
}

void Utils::moveWithParabola(engine::Node* sprite, const engine::Vec2& from, const engine::Vec2& to, float t)
{
    if (!sprite)
        return;
    // Set before the action runs, since the arc begins at the node's current position.
    sprite->setPosition(from);
    sprite->runAction(createParabolaAction(from, to, 0, t));
}

float Utils::getAngelBetween2Points(const engine::Vec2& a, const engine::Vec2& b)
{
    // Counted anticlockwise from the positive x axis, in -180 to 180: b straight above a gives 90,
    // and b straight below gives -90.
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
}

void Utils::ajustOrientation(engine::Node* node, const engine::Vec2& a, const engine::Vec2& b)
{
    // Rotation runs clockwise, so this suits a picture that faces left when unrotated: b to the
    // left of a gives 0, above gives 90 and to the right gives 180.
    if (node)
        node->setRotation(180 - getAngelBetween2Points(a, b));
}

engine::Vec2 Utils::getOffsetStartPos(float distance, float angle, const engine::Vec2& point)
{
    // Angles run as in getAngelBetween2Points: distance 10 at 90 degrees from (5, 5) gives about
    // (5, 15).
    const float radians = angle * kPi / 180;
    return engine::Vec2(point.x + std::cos(radians) * distance, point.y + std::sin(radians) * distance);
}

float Utils::getDistanceBetween2Points(const engine::Vec2& a, const engine::Vec2& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

engine::Node* Utils::getNodeByTagRecursively(engine::Node* node, int tag)
{
    return FirstInTree(node, [tag](const engine::Node* n) { return n->getTag() == tag; });
}

engine::Node* Utils::getNodeByNameRecursively(engine::Node* node, const std::string& name)
{
    return FirstInTree(node, [&name](const engine::Node* n) { return n->getName() == name; });
}

void Utils::hideChildNode(engine::Node* node, int tag)
{
    // The search starts with node, so node itself is hidden if it carries the tag. Only the first
    // match is hidden.
    if (engine::Node* found = getNodeByTagRecursively(node, tag))
        found->setVisible(false);
}

void Utils::playActionRecursively(engine::Node* node, engine::FiniteTimeAction* action)
{
    if (!node || !action)
        return;
    // Each node gets its own clone because a running action is bound to one target; the action
    // passed in is never run itself. The starting node runs it even when invisible, while an
    // invisible child is skipped with its whole subtree.
    node->runAction(action->clone());
    for (engine::Node* child : node->getChildren())
        if (child->isVisible())
            playActionRecursively(child, action);
}

void Utils::SwapOnOff(bool on, engine::Node* parent, engine::Node* onNode, engine::Node* offNode)
{
    engine::Node* shown = on ? onNode : offNode;
    engine::Node* hidden = on ? offNode : onNode;
    // Leaving the parent drops the parent's reference, so the caller must hold one to both nodes
    // if the hidden one is to come back.
    if (hidden && hidden->getParent())
        hidden->removeFromParentAndCleanup(false);
    // A node that already has a parent stays where it is, so repeating the call with the same
    // state changes nothing.
    if (parent && shown && !shown->getParent())
        parent->addChild(shown);
}

void Utils::myRemoveFromParentAndCleanup(engine::Node* node)
{
    if (!node)
        return;
    // The pool lets it go at the end of the frame, not inside the caller.
    node->retain();
    node->removeFromParentAndCleanup(true);
    // Hands the reference taken above to the pool, which balances the retain.
    node->autorelease();
}

void Utils::myRemoveArmatureAndTexture()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::Director::getInstance()->getTextureCache()->removeAllTextures();
}

void Utils::exitApp()
{
    engine::Director::getInstance()->end();
}

engine::Node* Utils::createNodeWithSpriteChild(const std::string& file)
{
    engine::Node* node = engine::Node::create();
    node->addChild(engine::Sprite::create(file));
    return node;
}

engine::Node* Utils::createNodeWithSpriteFrameChild(const std::string& name)
{
    engine::Node* node = engine::Node::create();
    // The name is looked up in the sprite frame cache, so its sheet must be loaded first, and
    // loaded again after myRemoveArmatureAndTexture.
    node->addChild(engine::Sprite::createWithSpriteFrameName(name));
    return node;
}

void Utils::addBlackMask(engine::Node* node)
{
    if (!node)
        return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* mask = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    node->addChild(mask);
    mask->runAction(engine::FadeTo::create(2.0f, 200));
}

void Utils::runWindowsPopupAction(engine::Node* node)
{
    if (!node)
        return;
    // Grows past full size and settles in 0.42 s altogether. It ends at scale 1 whatever scale the
    // node had before.
    node->setScale(0.1f);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::ScaleTo::create(0.06f, 1.02f),
                                             engine::ScaleTo::create(0.08f, 0.98f), engine::ScaleTo::create(0.08f, 1.0f)));
}

void Utils::playCsbAnimAndRemoveSelfWhenDone(engine::Node* parent, const engine::Vec2& position,
                                             const std::string& file, engine::Node** out)
{
    // Cleared first, so a caller reads null when there is no parent.
    if (out)
        *out = nullptr;
    if (!parent)
        return;
    engine::Node* node = GameControl::ReturnStudioNode(file, position);
    parent->addChild(node);
    removeStudioCsbNodeAfterAnimOver(node, GameControl::StudioNodePlay(file, node, false));
    // The node removes itself later, so the caller may use this pointer only until then unless it
    // retains the node.
    if (out)
        *out = node;
}

void Utils::removeStudioCsbNodeAfterAnimOver(engine::Node* node, engine::ActionTimeline* timeline)
{
    if (!node)
        return;
    // The duration is in frames: 30 frames give 0.5 + 0.1 = 0.6 s. Without a timeline the node
    // goes after 0.1 s.
    const float seconds = (timeline ? float(timeline->getDuration()) : 0.0f) / kStudioFps + 0.1f;
    // The removal is an action on the node itself, so stopping all its actions would also cancel
    // the removal.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

engine::Node* Utils::createCocosUIAnimation(const std::string& file, engine::Node* child)
{
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::Node* window = GameControl::ReturnStudioNode(file, engine::Vec2(size.width / 2, size.height / 2));
    engine::Node* holder = window ? window->getChildByTag(kWindowTag) : nullptr;
    // Without a child of that tag the window still comes back, but child is not attached and stays
    // the caller's concern.
    if (holder && child) {
        holder->addChild(child, 2);
        holder->setContentSize(child->getContentSize());
    }
    return window;
}

engine::Vec2 Utils::convertStudioPos(const engine::Sprite* sprite, const engine::Vec2& point)
{
    if (!sprite)
        return point;
    const engine::Size size = sprite->getContentSize();
    // Moves a point measured from the sprite's centre to one measured from its lower left corner:
    // on a 100 x 60 sprite (0, 0) becomes (50, 30).
    return engine::Vec2(point.x + size.width / 2, point.y + size.height / 2);
}

void Utils::showItemByLanguage(engine::Node* node, int tagA, int tagB)
{
    if (!node)
        return;
    const engine::Language language = engine::Services::deviceLanguage();
    const bool chinese =
        language == engine::Language::Chinese || language == engine::Language::TraditionalChinese;
    if (engine::Node* shown = node->getChildByTag(chinese ? tagA : tagB))
        shown->setVisible(true);
    // Only direct children are looked at. The other item is removed and not hidden, so a later
    // call cannot bring it back.
    if (engine::Node* dropped = node->getChildByTag(chinese ? tagB : tagA))
        dropped->removeFromParent();
}

int Utils::getCurrentLanguage()
{
    return int(engine::Services::deviceLanguage());
}

int Utils::getStudioMovementPlayRate(float seconds)
{
    // Cuts to whole frames: 0.5 s is 30, and anything under 1/60 s is 0.
    return int(seconds * kStudioFps);
}

float Utils::getStudioMovementLength(int frames, float seconds)
{
    const int rate = getStudioMovementPlayRate(seconds);
    // A ratio of two frame counts: 30 frames against 0.5 s give 1. The test keeps a time too short
    // for one frame from dividing by zero.
    return rate == 0 ? 0.0f : float(frames) / float(rate);
}

void Utils::logPeriodTimeStart(const std::string& text)
{
    int64_t seconds = 0, microseconds = 0;
    engine::Services::gettimeofday(&seconds, &microseconds);
    Started() = PeriodStart{seconds, microseconds};
    LogTime(text, "sec:", seconds, microseconds);
}

void Utils::logPeriodTimeEnd(const std::string& text)
{
    int64_t seconds = 0, microseconds = 0;
    engine::Services::gettimeofday(&seconds, &microseconds);
    // From 10 s 900000 to 12 s 100000 this is 2000000 - 800000 = 1200000, logged as 1 s, 200 ms.
    // The start is not reset, so several ends can measure from one start.
    long long elapsed = (seconds - Started().seconds) * 1000000 + (microseconds - Started().microseconds);
    // The wall clock can be set back during a period; that is logged as zero.
    if (elapsed < 0)
        elapsed = 0;
    LogTime(text, "Period Time: ", elapsed / 1000000, elapsed % 1000000);
}

void Utils::logCurTime(const std::string& text, long long seconds, long long microseconds)
{
    LogTime(text, "sec:", seconds, microseconds);
}

void Utils::split(const std::string& text, const std::string& separators, std::vector<std::string>& out)
{
    // Cleared before text is read, so text must not be an element of out.
    out.clear();
    std::string piece;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece is added even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    out.push_back(piece);
}

void Utils::initSimulationRosulution()
{
}

bool Utils::initResolutionPara4Simulation(float& width, float& height, float& scale)
{
    CSVFile csv;
    if (!csv.openFile("Data/Resolution.csv"))
        return false;
    // Row 0 is passed over. The first row marked 1 or 2 decides alone: if its values fail the
    // check below, later rows are not tried.
    for (int row = 1; row < csv.getRows(); ++row) {
        const int use = csv.getInt(row, 3);
        if (use != 1 && use != 2)
            continue;
        const float w = std::strtof(csv.getData(row, 0).c_str(), nullptr);
        const float h = std::strtof(csv.getData(row, 1).c_str(), nullptr);
        // Mark 2 swaps the sides: a row of 720 and 1280 gives width 1280 and height 720.
        width = use == 2 ? h : w;
        height = use == 2 ? w : h;
        scale = std::strtof(csv.getData(row, 2).c_str(), nullptr);
        // The outputs are already written here, so they may be used only when the result is true.
        return width > 0 && height > 0 && scale > 0 && scale <= 1;
    }
    return false;
}

bool Utils::decodeJson(const std::string& file)
{
    ALL_LEVEL_DATA.clear();
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
    // Parsed without exceptions: a damaged file is a value that is discarded.
    const nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    // Gives -1 for a missing key or a value that is not an integer, which the size checks below
    // treat as not given.
    const auto number = [](const nlohmann::json& from, const char* key) {
        const auto it = from.find(key);
        return it != from.end() && it->is_number_integer() ? it->get<long long>() : -1LL;
    };
    const nlohmann::json* data = nullptr;
    long long width = map.is_object() ? number(map, "width") : -1;
    long long height = map.is_object() ? number(map, "height") : -1;
    if (map.is_object() && map.contains("layers") && map["layers"].is_array())
        for (const nlohmann::json& layer : map["layers"])
            if (layer.is_object() && layer.contains("data") && layer["data"].is_array()) {
                // Points into map, which must stay alive until the cells have been copied.
                data = &layer["data"];
                // A layer may give its own size where the map gives none.
                if (width < 1)
                    width = number(layer, "width");
                if (height < 1)
                    height = number(layer, "height");
                break;
            }
    // The limits are tested before the product is formed, so width * height is at most 4096 * 4096
    // = 16777216.
    if (!data || width < 1 || height < 1 || width > kMaxTiles || height > kMaxTiles ||
        data->size() != size_t(width * height)) {
        engine::Log("tile map %s holds no grid of its width and height", file.c_str());
        return false;
    }
    // Filled apart from ALL_LEVEL_DATA, so a bad cell halfway leaves the shared grid empty and not
    // half full.
    std::vector<std::vector<int>> grid(size_t(height), std::vector<int>(size_t(width), 0));
    for (size_t i = 0; i < data->size(); ++i) {
        const nlohmann::json& cell = (*data)[i];
        if (!cell.is_number_integer()) {
            engine::Log("tile map %s: cell %zu is no tile number", file.c_str(), i);
            return false;
        }
        const long long tile = cell.get<long long>();
        // Cells run row by row: with width 3, cell 5 goes to row 1, column 2. A tile number beyond
        // int is held at the nearest limit, so 3000000000 is stored as 2147483647.
        grid[i / size_t(width)][i % size_t(width)] = int(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, tile)));
    }
    ALL_LEVEL_DATA = std::move(grid);
    return true;
}
