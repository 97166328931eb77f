/*
 * Maintains a tree of retained children, each list sorted by z and then by arrival, and passes
 * enter, exit, cleanup, opacity and colour changes down it. Insertion, removal and z changes all
 * rely on that sort order, which lets them use binary search and lets visit split the children
 * around their parent. Transforms are computed on demand by walking up the parents. Timers,
 * actions and listeners live in the Director's scheduler, action manager and event dispatcher,
 * with the node as the target; cleanup and the destructor remove them there.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// One counter for all nodes, raised at every insertion and z change, so no two siblings share the
// same z and arrival.
uint64_t g_arrival = 0;
constexpr float kPi = 3.14159265358979323846f;
}

Node::Node() = default;

Node::~Node()
{
    // Children were retained by us; they outlive no parent.
    for (Node* child : m_children) {
        // The back pointer is cleared before the release because a child retained elsewhere lives
        // on and must not point to a destroyed parent. Children get neither onExit nor cleanup on
        // this path.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    // The managers know this node by its address, so its entries have to go before the address
    // becomes invalid.
    Director* d = Director::getInstance();
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create()
{
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init()
{
    return true;
}

void Node::addChild(Node* child)
{
    // Keeps the z the child already has.
    addChild(child, child ? child->m_localZ : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child)
        return;
    // Set before the insertion, since insertChild may run onEnter, which can then read the tag.
    child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child)
        return;
    child->m_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z)
{
    if (!child || child == this || child->m_parent)
        return;   // a node has one parent at a time
    // The retain is the parent's share of ownership, given back in detachChild,
    // removeAllChildrenWithCleanup or the destructor. The z and arrival must be set before the
    // search below, because childBefore compares them.
    child->retain();
    child->m_parent = this;
    child->m_localZ = z;
    child->m_arrival = ++g_arrival;
    // The newest of its z: mostly the end of the list.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, &Node::childBefore), child);
    if (m_cascadeOpacity)
        child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor)
        child->updateDisplayedColor(m_displayedColor);
    // Under a running parent the child enters at once. Otherwise it waits until the parent's own
    // onEnter reaches it.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags the first in sorted order wins, that is the lowest z and, within it, the
    // earliest arrival.
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    detachChild(child, cleanup);
}

bool Node::childBefore(const Node* a, const Node* b)
{
    // Pairs of z and arrival sort as (0, 7), (0, 9), (1, 3): arrival matters only within the same
    // z.
    return a->m_localZ < b->m_localZ || (a->m_localZ == b->m_localZ && a->m_arrival < b->m_arrival);
}

std::vector<Node*>::iterator Node::findChild(const Node* child)
{
    // The list is sorted by z and arrival, and each arrival is unique: no scan.
    auto it = std::lower_bound(m_children.begin(), m_children.end(), child, &Node::childBefore);
    // The search uses the child's current z and arrival, so neither may change while it is in the
    // list; setLocalZOrder takes the node out first for that reason.
    return it != m_children.end() && *it == child ? it : m_children.end();
}

void Node::detachChild(Node* child, bool cleanup)
{
    auto it = findChild(child);
    if (it == m_children.end())
        return;
    // The exit handlers and cleanup run while the child is still listed and still has its parent,
    // so they can use both.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // Found again: onExit handlers may have changed the list.
    it = findChild(child);
    if (it != m_children.end())
        m_children.erase(it);
    // Cleared before the release, which may destroy the child.
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    std::vector<Node*> children;
    // Swapping the list out keeps the loop unaffected by handlers that edit the children. A
    // removeChild on one of these nodes during the loop finds nothing and returns, and a child
    // added meanwhile lands in the new list and stays.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        // Without cleanup a node keeps its timers, actions and listeners and can be added again
        // with them.
        if (cleanup)
            child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setLocalZOrder(int z)
{
    // Setting the same z is no move: the node keeps its place among its equals.
    if (z == m_localZ)
        return;
    // Found under the old z, put back under the new one.
    if (m_parent) {
        auto it = m_parent->findChild(this);
        if (it != m_parent->m_children.end())
            m_parent->m_children.erase(it);
    }
    m_localZ = z;
    // A fresh arrival puts the node after all siblings of its new z: moving A from 0 to 1 places
    // it behind a B that was already at 1.
    m_arrival = ++g_arrival;
    if (m_parent) {
        auto& list = m_parent->m_children;
        list.insert(std::upper_bound(list.begin(), list.end(), this, &Node::childBefore), this);
    }
}

void Node::sortAllChildren()
{
    // insertChild and setLocalZOrder already keep this order, so a list edited through them comes
    // out unchanged.
    std::stable_sort(m_children.begin(), m_children.end(), &Node::childBefore);
}

void Node::setPosition(const Vec2& position)
{
    m_position = position;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchor = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
}

void Node::setOpacity(uint8_t opacity)
{
    m_opacity = opacity;
    // 255 is neutral: a node without a parent, or under one that does not cascade, shows its own
    // opacity.
    uint8_t parent = 255;
    if (m_parent && m_parent->m_cascadeOpacity)
        parent = m_parent->m_displayedOpacity;
    updateDisplayedOpacity(parent);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // The product is computed as an int and rounded down: 128 under a parent at 128 gives 16384 /
    // 255 = 64. A node that does not cascade still updates itself but stops the change there.
    m_displayedOpacity = uint8_t(m_opacity * parentOpacity / 255);
    if (m_cascadeOpacity)
        for (Node* child : m_children)
            child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color)
{
    m_color = color;
    Color3B parent = Color3B::WHITE;
    if (m_parent && m_parent->m_cascadeColor)
        parent = m_parent->m_displayedColor;
    updateDisplayedColor(parent);
}

void Node::updateDisplayedColor(const Color3B& p)
{
    m_displayedColor = Color3B(uint8_t(m_color.r * p.r / 255), uint8_t(m_color.g * p.g / 255),
                               uint8_t(m_color.b * p.b / 255));
    if (m_cascadeColor)
        for (Node* child : m_children)
            child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    m_cascadeOpacity = enabled;
    // Switching off passes 255 down, which frees the children from this node's opacity at once.
    for (Node* child : m_children)
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    for (Node* child : m_children)
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::WHITE);
}

AffineTransform Node::getNodeToParentTransform() const
{
    // translate(position) * rotate * scale * translate(-anchor)
    const Vec2 anchor = getAnchorPointInPoints();
    // The sign makes positive angles clockwise: at 90 the sine is -1, so the local x axis (1, 0)
    // maps to (0, -1), downwards with y up.
    const float rad = -m_rotation * kPi / 180.0f;   // clockwise degrees
    const float cs = std::cos(rad), sn = std::sin(rad);
    AffineTransform t;
    t.a = cs * m_scaleX;
    t.b = sn * m_scaleX;
    t.c = -sn * m_scaleY;
    t.d = cs * m_scaleY;
    Vec2 origin = m_position;
    // Adds exactly what the next two lines subtract, so the node's local origin lands on its
    // position instead of its anchor.
    if (m_ignoreAnchor)
        origin = origin + Vec2(t.a * anchor.x + t.c * anchor.y, t.b * anchor.x + t.d * anchor.y);
    // Puts the anchor on the position: a 100 x 50 node anchored at its middle, unrotated at (200,
    // 100), gets the origin (150, 75).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each parent is applied on the outside, up to the root. Nothing is cached, so the cost grows
    // with the depth of the node.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const
{
    // The box is in the parent's space and encloses the rotated and scaled content rectangle;
    // children are not included.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const
{
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const
{
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const
{
    // The AR variants measure from the anchor: with an anchor at (50, 25), local (0, 0) converts
    // as the plain point (50, 25).
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const
{
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

void Node::onEnter()
{
    // Set before the children are visited, so a child added by a handler enters through
    // insertChild.
    m_running = true;
    // Entering the scene resumes a node that was paused before it left.
    resume();
    // Handlers may add or remove children, so the loop runs over a copy, and the retains keep
    // removed nodes alive until their turn. The checks below skip a child that has left this
    // parent or has already entered. The three methods that follow use the same pattern.
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
        child->release();
    }
}

void Node::onEnterTransitionDidFinish()
{
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->m_parent == this)
            child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart()
{
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->m_parent == this)
            child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit()
{
    // Cleared first, so a child added during the exit is not entered by insertChild. Timers and
    // actions are left in place here; only cleanup removes them.
    m_running = false;
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
        child->release();
    }
}

void Node::cleanup()
{
    // Works on the whole subtree, so removing a node with cleanup also ends the timers, actions
    // and listeners of its descendants.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : m_children)
        child->cleanup();
}

void Node::pause()
{
    // Marks this node alone; the children keep their own flags, and the next onEnter clears the
    // mark again.
    m_paused = true;
}

void Node::resume()
{
    m_paused = false;
}

void Node::schedule(const TimerCallback& callback, const std::string& key)
{
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const TimerCallback& callback, float interval, const std::string& key)
{
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    // The node and the key together name the timer, and unschedule and isScheduled need the same
    // pair to find it.
    Director::getInstance()->getScheduler()->schedule(this, key, callback, interval, repeat, delay);
}

// The wait is passed as the interval, with a repeat count of 0 and no separate delay.
void Node::scheduleOnce(const TimerCallback& callback, float delay, const std::string& key)
{
    // A zero delay still waits for the next frame's timer pass.
    Director::getInstance()->getScheduler()->schedule(this, key, callback, delay, 0, 0.0f);
}

void Node::unschedule(const std::string& key)
{
    Director::getInstance()->getScheduler()->unschedule(this, key);
}

void Node::unscheduleAllCallbacks()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::scheduleUpdate()
{
    Director::getInstance()->getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate()
{
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float)
{
}

Action* Node::runAction(Action* action)
{
    Director::getInstance()->getActionManager()->addAction(action, this);
    // Returned as given, so the caller can keep it for stopAction.
    return action;
}

void Node::stopAllActions()
{
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // Only the action is passed, not this node, unlike the calls by tag, which are limited to this
    // target.
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::visit(NodeVisitor& visitor)
{
    // A refusal skips the whole subtree, and leave is not called for it.
    if (!visitor.enter(this))
        return;
    // Holds the node until leave has returned, whatever the visitor releases.
    retain();
    // A visitor never edits the tree: walk the children in place, no copy per node.
    size_t i = 0;
    // Relies on the sorted list: children with z -1, 0 and 2 are visited as -1, this node, 0, 2.
    // The index carries on into the second loop.
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i)
        m_children[i]->visit(visitor);
    visitor.self(this);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(visitor);
    visitor.leave(this);
    release();
}

std::string Node::getDescription() const
{
    return "Node";
}

} // namespace engine
