#pragma once

#include <initializer_list>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "data/DataGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

class SceneGame;

// The in-level tutorial of a map: a speech bubble with the guide figure and an
// arrow, a gate that lets only the taught station react, and the steps the
// player's actions and taps advance. Each map's tutorial derives from it and
// gives its scripts; everything here knows no map.
//
// The kitchen asks TeachShowStep(gate) before each station test, calls
// AddTouchStep() on the taught actions and ShowInfoBg(lifted) when a taught
// item is picked up or returns; the customers call the same two on payment.
class TeachLayer : public engine::Layer, public DataGame
{
public:
    // The tutorial's pending key "Save_Teach_Data_%d": true while still to show.
    static bool IsTeachPending(int teachId);
    static void SetTeachPending(int teachId, bool pending);
    // The text key prefix of a language: "en_", "", "", "Jp_", "Ko_", "De_";
    // an unknown language reads as English.
    static const char* LanguagePrefix(int languageId);
    // The dictionary every in-level tutorial reads its texts from.
    static constexpr const char* kTextFile = "GameFonts/GameTeach.xml";

    // Where the arrow sits on the bubble for a direction.
    struct ArrowPlace { int dir; float rotation; engine::Vec2 at; };

    // How a language's text sits on the bubble.
    struct TextStyle
    {
        float fontSize;
        float kerning;
        float lineHeight;
        engine::Vec2 position;
        float lineWidth;
    };
    static const TextStyle& TextStyleOf(int languageId);

    // A station a tutorial's steps work: its goods open and, when least is
    // above 0, with at least that many places ("Num").
    struct StationNeed
    {
        int goods;
        int least;
    };
    // Every station in needs is open on the map with its count.
    static bool StationsOpen(int map, std::initializer_list<StationNeed> needs);
    // A tutorial starts only while its key is pending and the stations its
    // steps need are open with their counts. Otherwise its key stays pending
    // for a later visit: a level never holds its clock for a step nobody can
    // do.
    bool MayStartTeach(int teachId, std::initializer_list<StationNeed> needs) const;

    // Decides at level start whether a scripted tutorial runs and shows it.
    virtual void IfTeachBool(int levelInMap) = 0;
    // True when a station with this gate may react now: always while no
    // tutorial runs, else only the gate of the current step.
    virtual bool TeachShowStep(int gate);
    // A taught action happened: the next step and its bubble.
    virtual void AddTouchStep() = 0;
    // A tap anywhere: advances the text-only steps.
    virtual void TouchClickTeach() = 0;
    // A taught item was lifted (true) or came back or landed (false).
    virtual void ShowInfoBg(bool lifted) = 0;

    // Places the bubble: shown or hidden at pos, the arrow by direction (0, 1,
    // 2, 3, 6; 4 and 5 none), the text (textId, textStep). keepArrow leaves a
    // shown arrow where it is (direction 3: the big bubble's corner).
    void setBgInfoPost(bool show, const engine::Vec2& pos, int arrowDir, int textId, int textStep,
                       bool keepArrow = false);
    // English only: the label's line width and height and the bubble picture.
    void setBgTextScale(float width, float lineHeight, bool big);
    // A tutorial is running.
    virtual bool GetTeachBool() const { return m_teachId != -1; }
    // Ends the running tutorial as done.
    void InitClearTeach();
    // The trash tutorial, on the first burnt item while its key is pending.
    void TrashTeachCreate();

    int GetTeachId() const { return m_teachId; }
    int GetTeachStep() const { return m_teachStep; }
    SceneGame* GetSceneGame() const { return m_scene; }
    // The text the bubble shows now ("" for a missing key).
    const std::string& GetShownText() const { return m_shownText; }
    engine::Sprite* GetInfoBg() const { return m_infoBg; }
    engine::Sprite* GetTrashInfoBg() const { return m_trashBg; }
    // The pointing arrows of the current bubble, null when none are shown.
    engine::Node* GetArrowsNode() const { return m_arrows; }

    static constexpr int kTrashTeachId = 5;

protected:
    TeachLayer() = default;

    // Layer init, the scene and the map whose text keys are read
    // ("Scene_<map>_Teach_ID_%d_%d"), the tap listener; no tutorial yet.
    bool InitTeach(SceneGame* scene, int map);
    // The gate that step opens, -1 for a step that opens none.
    virtual int GateOfStep(int step) const = 0;
    // The row of a tutorial's table for a step, null when it has none.
    template <typename Row, size_t N>
    static const Row* StepRow(const Row (&rows)[N], int step)
    {
        for (const Row& row : rows)
            if (row.step == step)
                return &row;
        return nullptr;
    }
    // The arrow of a direction on this map's bubble; null: no arrow.
    virtual const ArrowPlace* ArrowPlaceOf(int arrowDir) const;
    // Where the guide figure stands for the arrow shown (-1: a new bubble);
    // by default it stays mirrored at the bubble's left edge.
    virtual void PlaceElfin(engine::Node* /*elfin*/, int /*arrowDir*/) const {}
    // The text's look on this map's bubble.
    virtual const TextStyle& BubbleTextStyle(int languageId) const { return TextStyleOf(languageId); }
    // The bubbles of maps 5 and 6: arrow 6 stands upright at the bubble's
    // corner, and the guide figure stands right of the text facing it beside
    // an arrow on the left (0, 1), none (5) or on a new bubble (-1), else
    // mirrored at the left edge.
    static const ArrowPlace* UprightArrowPlaceOf(int arrowDir);
    static void PlaceElfinFacingText(engine::Node* elfin, int arrowDir);

    // Builds the bubble, in the middle until placed, showing text (textId, textStep).
    void CreateShowInfoBg(int textId, int textStep);
    // After delay seconds the tutorial's first step, unless it ended meanwhile.
    void BeginFirstStepAfter(float delay, int firstStep);
    // Every end goes here: key written false when done, id and step -1 at
    // once (no gate stays closed after the end), the arrows and, unless
    // keepBubble, the bubble hidden.
    void EndTeach(bool done, bool keepBubble = false);
    // Pointing arrows at a layer point; a negative x scale mirrors them.
    void ShowArrows(const engine::Vec2& pos, float scale);
    void RemoveArrows();
    void HideInfoBg();
    // A tap while the trash tutorial shows ends it; false for any other.
    bool TouchClickTrashTeach();
    // The arrow on the bubble pulses for ever.
    void PulseArrow();
    bool IsEnglish() const;
    // The text label in the player's language's style, and the guide figure
    // playing, for a bubble of a map's own.
    engine::Label* CreateTextLabel() const;
    engine::Node* CreateElfin() const;
    std::string TeachText(int textId, int textStep) const;
    // The bubble's guide figure and text label, null until the bubble is built.
    engine::Node* GetElfin() const { return m_elfin; }
    engine::Label* GetTextLabel() const { return m_label; }
    engine::Sprite* GetArrow() const { return m_arrow; }

    int m_teachId = -1;
    int m_teachStep = -1;
    int m_map = 0;
    // The bubble's anchor: its lower left corner (0, 0) or its middle.
    engine::Vec2 m_bubbleAnchor{0, 0};

private:
    void SetBubblePicture(bool big);

    SceneGame* m_scene = nullptr;                 // borrowed: the level scene
    engine::Sprite* m_infoBg = nullptr;           // our child
    engine::Sprite* m_arrow = nullptr;            // child of the bubble
    engine::Node* m_elfin = nullptr;              // child of the bubble
    engine::Label* m_label = nullptr;             // child of the bubble
    engine::Node* m_arrows = nullptr;             // our child while shown
    engine::Sprite* m_trashBg = nullptr;          // our child
    std::string m_shownText;
    std::unordered_map<std::string, std::string> m_texts;   // the dictionary, every language
};
