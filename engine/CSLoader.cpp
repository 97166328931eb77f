/*
 * Turns the node descriptions of a parsed studio file into a live node tree, and its timeline into
 * a runnable action. For each description below the root, Build makes a node of the right kind,
 * Apply sets the common properties, and createNode links it to its parent and registers it with
 * the root. Apply must follow Build, because it overrides only some of what creation has set.
 */
#include "engine/CSLoader.h"

#include <vector>

#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/StudioFile.h"
#include "engine/StudioNode.h"

namespace engine {

namespace {

Node* Build(const StudioNodeDesc& d, const std::string& source)
{
    switch (d.kind) {
    case StudioKind::Sprite:
        // A frame name wins over an image file when both are given.
        if (!d.spriteFrame.empty())
            return Sprite::createWithSpriteFrameName(d.spriteFrame);
        return d.image.empty() ? Sprite::create() : Sprite::create(d.image);
    case StudioKind::Button: {
        const auto type = d.fromFrames ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL;
        Button* button = Button::create(d.normal, d.pressed, d.disabled, type);
        button->setEnabled(d.enabled);
        button->setTitleText(d.title);
        return button;
    }
    case StudioKind::CharMap: {
        // Glyph cells need a positive size. Without one the text goes into a plain label, so the
        // node is still there under its name and tag.
        if (d.image.empty() || d.glyphWidth <= 0 || d.glyphHeight <= 0) {
            Log("studio file %s: character map \"%s\" needs an image, glyphWidth and glyphHeight",
                source.c_str(), d.name.c_str());
            Label* label = Label::create();
            label->setString(d.text);
            return label;
        }
        Label* label = Label::createWithCharMap(d.image, d.glyphWidth, d.glyphHeight, d.startChar);
        label->setString(d.text);
        return label;
    }
    case StudioKind::Label:
        // A size of zero or less becomes 12.
        return Label::createWithTTF(d.text, d.font, d.fontSize > 0 ? d.fontSize : 12);
    case StudioKind::Particle:
        if (!d.file.empty())
            return ParticleSystem::create(d.file);
        Log("studio file %s: particle \"%s\" names no emitter file", source.c_str(), d.name.c_str());
        // Leads to the plain node below, so that children of this particle node still have a
        // parent.
        break;
    case StudioKind::Node:
        break;
    }
    return Node::create();
}

void Apply(const StudioNodeDesc& d, Node* node)
{
    node->setTag(d.tag);
    node->setName(d.name);
    node->setCascadeOpacityEnabled(d.cascadeOpacity);
    // The position is written even when absent, as 0. The optional properties below are touched
    // only when given, so that defaults from creation survive, such as a button's size taken from
    // its picture.
    node->setPosition(Vec2(d.x.value_or(0), d.y.value_or(0)));
    if (d.anchorX || d.anchorY) {
        // An axis that is not given keeps its present value: anchorX = 0 alone turns a button's
        // (0.5, 0.5) into (0, 0.5).
        const Vec2 a = node->getAnchorPoint();
        node->setAnchorPoint(Vec2(d.anchorX.value_or(a.x), d.anchorY.value_or(a.y)));
    }
    if (d.width || d.height) {
        const Size s = node->getContentSize();
        node->setContentSize(Size(d.width.value_or(s.width), d.height.value_or(s.height)));
    }
    if (d.scaleX)
        node->setScaleX(*d.scaleX);
    if (d.scaleY)
        node->setScaleY(*d.scaleY);
    if (d.rotation)
        node->setRotation(*d.rotation);
    if (d.opacity)
        node->setOpacity(uint8_t(*d.opacity));
    if (d.color)
        node->setColor(*d.color);
    if (d.visible)
        node->setVisible(*d.visible);
}

} // namespace

Node* CSLoader::createNode(const std::string& file)
{
    // Held until the function returns, because studio is a reference into it.
    const std::shared_ptr<const StudioFile> parsed = StudioFile::load(file);
    const StudioFile& studio = *parsed;
    StudioNode* root = StudioNode::create(studio.timeline()->source);
    const std::vector<StudioNodeDesc>& descs = studio.nodes();
    if (!studio.isValid() || descs.empty())
        return root;
    // Description 0 is the root itself: its kind is not consulted, and the loop starts at 1.
    Apply(descs[0], root);
    // Shares its indices with descs, so a description whose parent is 2 hangs under built[2].
    std::vector<Node*> built(descs.size(), nullptr);
    built[0] = root;
    for (size_t i = 1; i < descs.size(); ++i) {
        const StudioNodeDesc& d = descs[i];
        Node* node = Build(d, studio.timeline()->source);
        Apply(d, node);
        // Parents come first in the file, so built[d.parent] exists.
        built[size_t(d.parent)]->addChild(node, d.z);
        // The root is told of each node directly, however deep it sits in the tree.
        root->addFileNode(node);
        built[i] = node;
    }
    return root;
}

ActionTimeline* CSLoader::createTimeline(const std::string& file)
{
    return ActionTimeline::create(StudioFile::load(file)->timeline());
}

} // namespace engine
