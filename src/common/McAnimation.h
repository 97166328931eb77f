#pragma once

namespace engine {
class ActionInterval;
class LayerColor;
class Node;
}

// Action sequences shared by many screens. The get and Act forms build an
// action for the caller to run; the Create forms run it on the nodes given.
class McAnimation
{
public:
    static engine::ActionInterval* getBtnDownSeq();
    static engine::ActionInterval* getBtnUpSeq();
    static engine::ActionInterval* SeActOutGood();
    static engine::ActionInterval* SeActScaleGood(float scale);
    static engine::ActionInterval* SeActScaleGood(float scaleX, float scaleY);
    static engine::ActionInterval* PeopleNodeComeAct();
    static engine::ActionInterval* PeopleComeAct();
    static engine::ActionInterval* PeopleNodeOutAct();
    static engine::ActionInterval* PeopleOutAct();
    // A customer's figure comes or goes: the node act on it, the other on each child.
    static void CreatePeopleCome(engine::Node* figure);
    static void CreatePeopleOut(engine::Node* figure);

    // Sound effect 1 when sound; pops the window from 0.6 to 1.0 in 11/30 s.
    static void CreateOpenWin(engine::Node* window, bool sound);
    // Sound effect 0 when sound; the window's whole tree fades out while the
    // window shrinks; at 5/12 s owner leaves its parent (and ends).
    static void CreateExitWin(engine::Node* window, engine::Node* owner, bool sound);
    // The same closing, after which the window is only hidden.
    static void CreateExitWin(engine::Node* window, bool sound);
    // Stops the tree's actions and makes it opaque again, for a window that is reopened.
    static void CreateInitOpacity(engine::Node* window);
    // Hidden for delay seconds, then shown at 0.6 and scaled to scale with an elastic ease.
    static void CreateBtnShowSeq(engine::Node* node, float delay, float scale);

    static engine::ActionInterval* getPopupWinSeq();
    static engine::ActionInterval* getDisappearSeq();
    static engine::ActionInterval* getAppearSeq();
    static engine::ActionInterval* getLeftSideFlyInSeq();
    static engine::ActionInterval* getShakeSeq();
    static engine::ActionInterval* getLayerPopSeq();
    static engine::ActionInterval* DropFromAir();
    static engine::ActionInterval* NormalScale();
    static engine::ActionInterval* SelectScale();
    static engine::ActionInterval* UnSelectScale();
    static engine::ActionInterval* SelectbigScale();
    static engine::ActionInterval* UnSelectBigScale();
    // A transparent layer of the visible size, added to parent at z -1 with tag 400.
    static engine::LayerColor* CreateColorLayer(engine::Node* parent);
};
