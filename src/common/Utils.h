#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class ActionInterval;
class ActionTimeline;
class FiniteTimeAction;
class Label;
class Node;
class Sprite;
class Texture2D;
}

// The grid a tile-map file holds (rows of tile numbers, the top row first),
// filled by Utils::decodeJson.
extern std::vector<std::vector<int>> ALL_LEVEL_DATA;

// General helpers. The game itself uses only the launch-time seeding; the
// rest serve screens and tools that want a number label, a time string, an
// arc, a search of a node tree and the like.
class Utils
{
public:
    // Seeds the random generator from the wall clock in milliseconds plus one
    // value drawn from the generator before seeding.
    static void initRandomSeed();

    // Numbers and times as the number fonts show them: digit groups of three
    // apart by ":" (the fonts' group glyph), "1234567" as "1:234:567".
    static void getFormatString4Num(int n, std::string& out);
    static void updateFormatNum(engine::Label* label, int n);
    static void getFormatString4NumHB(int a, int b, std::string& out);
    static void updateFormatNumHB(engine::Label* label, int a, int b);
    // "%02d:" of h when h > 0, "%02d:" of m when m >= 0, "%02d" of s when s >= 0.
    static void getFormatString4Time(int h, int m, int s, std::string& out);

    // A character-map label of "%d" of n from an image of `glyphs` equal cells
    // from "0" on, anchored middle-left at position on parent; null without a picture.
    static engine::Label* addLabelAtlas(int n, const std::string& image, engine::Node* parent,
                                        const engine::Vec2& position, int z = 1, int glyphs = 10);
    static engine::Label* addLabelAtlas(int n, engine::Texture2D* image, engine::Node* parent,
                                        const engine::Vec2& position, int z = 1, int glyphs = 10);
    static void updateLabelAtlas(engine::Label* label, int n);
    // The same for a grouped number or a time string (cells "0" to ":");
    // nothing (null) for n < 0 or no picture.
    static engine::Label* addFormatNum(engine::Node* parent, const engine::Vec2& position, int n,
                                       const std::string& image, int glyphs = 11);
    static engine::Label* addFormatNum(engine::Node* parent, const engine::Vec2& position, int n,
                                       const engine::Vec2& anchor, const std::string& image, int glyphs = 11);
    static engine::Label* addTimeFormatNum(engine::Node* parent, const engine::Vec2& position, int h, int m, int s,
                                           const std::string& image, int glyphs = 11);
    static engine::Label* addTimeFormatNum(engine::Node* parent, const engine::Vec2& position, int h, int m, int s,
                                           const engine::Vec2& anchor, const std::string& image, int glyphs = 11);

    // Arcs: a Bézier from one point to another over t seconds whose control
    // points stand 150 + 250 t (and dy) above the higher end.
    static engine::ActionInterval* createParabolaAction(const engine::Vec2& from, const engine::Vec2& to, float dy,
                                                        float t);
    // A puff: from at least (250, 270) to a random 80 to 170 above the end.
    static engine::ActionInterval* gasParabolaAction(const engine::Vec2& from, const engine::Vec2& to, float t);
    static void moveWithParabola(engine::Node* sprite, const engine::Vec2& from, const engine::Vec2& to, float t);

    // Geometry in degrees (pi taken as 3.1415926).
    static float getAngelBetween2Points(const engine::Vec2& a, const engine::Vec2& b);
    static void ajustOrientation(engine::Node* node, const engine::Vec2& a, const engine::Vec2& b);
    static engine::Vec2 getOffsetStartPos(float distance, float angle, const engine::Vec2& point);
    static float getDistanceBetween2Points(const engine::Vec2& a, const engine::Vec2& b);

    // Depth-first searches of a tree, the node itself first.
    static engine::Node* getNodeByTagRecursively(engine::Node* node, int tag);
    static engine::Node* getNodeByNameRecursively(engine::Node* node, const std::string& name);
    static void hideChildNode(engine::Node* node, int tag);
    // A copy of action runs on node and on every descendant reached through visible nodes.
    static void playActionRecursively(engine::Node* node, engine::FiniteTimeAction* action);

    // The on/off button swap: onNode (on) or offNode (off) goes onto parent,
    // the other leaves its parent without cleanup, so either can come back.
    static void SwapOnOff(bool on, engine::Node* parent, engine::Node* onNode, engine::Node* offNode);

    // Removes a node with cleanup, alive until the end of the frame.
    static void myRemoveFromParentAndCleanup(engine::Node* node);
    // Drops every sprite frame and texture.
    static void myRemoveArmatureAndTexture();
    static void exitApp();

    static engine::Node* createNodeWithSpriteChild(const std::string& file);
    static engine::Node* createNodeWithSpriteFrameChild(const std::string& name);
    // A black layer on node that darkens from 0 to 200 over 2 s.
    static void addBlackMask(engine::Node* node);
    static void runWindowsPopupAction(engine::Node* node);

    // A studio file played once at position on parent, removed when its
    // animation is over (length / 60 + 0.1 s); the node is given back in out.
    static void playCsbAnimAndRemoveSelfWhenDone(engine::Node* parent, const engine::Vec2& position,
                                                 const std::string& file, engine::Node** out = nullptr);
    static void removeStudioCsbNodeAfterAnimOver(engine::Node* node, engine::ActionTimeline* timeline);
    // A studio window centred on the screen whose child of tag 8 holds child
    // (z 2) and takes its size; null without the file.
    static engine::Node* createCocosUIAnimation(const std::string& file, engine::Node* child);
    static engine::Vec2 convertStudioPos(const engine::Sprite* sprite, const engine::Vec2& point);

    // Child tagA stays and tagB goes when the device speaks Chinese, else the reverse.
    static void showItemByLanguage(engine::Node* node, int tagA, int tagB);
    static int getCurrentLanguage();

    // Studio frames at 60 a second.
    static int getStudioMovementPlayRate(float seconds);
    static float getStudioMovementLength(int frames, float seconds);

    // Timing lines for the log.
    static void logPeriodTimeStart(const std::string& text = "");
    static void logPeriodTimeEnd(const std::string& text = "");
    static void logCurTime(const std::string& text, long long seconds, long long microseconds);

    // Splits text at every character of separators (pieces between two
    // separators in a row are empty).
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& out);

    // The resolution a desktop run would simulate: nothing here, and the
    // first row of "Data/Resolution.csv" whose column 3 is 1 or 2.
    static void initSimulationRosulution();
    static bool initResolutionPara4Simulation(float& width, float& height, float& scale);

    // Reads a tile-map file (JSON: "width", "height" and "layers" whose first
    // "data" holds width x height tile numbers) into ALL_LEVEL_DATA; false,
    // with the grid empty and one log line, when the file does not hold one.
    static bool decodeJson(const std::string& file);
};
