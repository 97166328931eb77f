#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class NodeVisitor;

// A node of the scene graph. Children are owned (retained) by their parent and
// kept ordered by local z, ties by order of arrival.
class Node : public Ref
{
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static Node* create();
    virtual bool init();

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZ; }
    // Drawing order across branches: nodes draw in ascending global z, those of
    // equal global z (0 by default) in tree order. It is this node's alone:
    // children keep their own. Touch priority ignores it, so a layer that
    // swallows touches still does over a node raised above its drawing.
    void setGlobalZOrder(float z) { m_globalZ = z; }
    float getGlobalZOrder() const { return m_globalZ; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // --- transform (y up, origin bottom-left) ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    // Scenes and layers place their origin at their position, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    virtual void setScale(float sx, float sy) { m_scaleX = sx; m_scaleY = sy; }
    virtual void setScaleX(float sx) { m_scaleX = sx; }
    virtual void setScaleY(float sy) { m_scaleY = sy; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // --- opacity and colour; cascading is off by default ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Rect getBoundingBox() const;          // in the parent's space
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;   // local relative to the anchor
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;

    // --- life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and all its children.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Holds this node's own actions, timers and touch listeners; children and
    // nodes added later are not affected. Entering the scene resumes it.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return m_paused; }
    // Running and not paused: what the scheduler, actions and input require.
    bool isActive() const { return m_running && !m_paused; }

    // --- timers ---
    using TimerCallback = std::function<void(float)>;
    // First call after delay when delay > 0, else after one interval; then
    // every interval, repeat more times (kRepeatForever for no end).
    // Scheduling a key that exists updates that timer in place: the new callback,
    // interval, repeat and delay, but its phase and its calls so far are kept.
    void schedule(const TimerCallback& callback, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const TimerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- traversal ---
    void sortAllChildren();
    // Visits children of negative z, this node, then the rest: the tree order.
    void visit(NodeVisitor& visitor);
    // A short kind name for scene-tree dumps ("Node", "Sprite", ...).
    virtual std::string getDescription() const;

    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

protected:
    Node();
    ~Node() override;

    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    static bool childBefore(const Node* a, const Node* b);
    std::vector<Node*>::iterator findChild(const Node* child);

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_localZ = 0;
    float m_globalZ = 0.0f;
    uint64_t m_arrival = 0;
    int m_tag = kInvalidTag;
    std::string m_name;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    bool m_ignoreAnchor = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_visible = true;

    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_color;
    Color3B m_displayedColor;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_paused = false;
    bool m_reorderDirty = false;
    void* m_userData = nullptr;
};

// Tree-order walk (the input priorities use it; the renderer then sorts what it
// collects by global z). A visitor reads the tree and never adds or removes nodes.
class NodeVisitor
{
public:
    virtual ~NodeVisitor() = default;
    // Return false to skip this node's subtree.
    virtual bool enter(Node* node) = 0;
    virtual void leave(Node* /*node*/) {}
    // Called between a node's negative-z children and the rest.
    virtual void self(Node* node) = 0;
};

} // namespace engine
