/*
 * Stores the costume id of each outfit slot and shows a costume by changing one sprite inside a
 * customer's figure. Ids are checked on saving and on reading; the sprite is found by two tags
 * that depend on the kind.
 */
#include "level/PeopleClothing.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

// Figure children that carry the costume, by kind 0 to 12: the inner tag
// is a child of the outer one.
constexpr int kOuterTag[PeopleClothing::kFigureKinds] = {22, 27, 17, 25, 44, 5, 52, 38, 22, 22, 15, 97, 20};
constexpr int kInnerTag[PeopleClothing::kFigureKinds] = {20, 25, 19, 23, 46, 3, 54, 39, 19, 19, 16, 98, 20};

} // namespace

// The default slot + 1 serves both when nothing is saved and when the saved id is out of range.
// The bad id is logged but not overwritten.
int PeopleClothing::SavedEquip(int kind, int slot)
{
    const int cloth = GameControl::GetIntDataInfoValue(kEquipKey, slot + 1, kind, slot);
    if (!IsValidCloth(cloth)) {
        engine::Log("customer kind %d slot %d wears clothing %d, using %d", kind, slot, cloth, slot + 1);
        return slot + 1;
    }
    return cloth;
}

// A bad id or slot is logged and dropped, so the earlier costume stays saved.
void PeopleClothing::SaveEquip(int kind, int slot, int cloth)
{
    if (!IsValidCloth(cloth) || slot < 0 || slot >= kSlots) {
        engine::Log("clothing %d is not put in slot %d of kind %d", cloth, slot, kind);
        return;
    }
    GameControl::SetIntDataInfoValue(kEquipKey, cloth, kind, slot);
}

std::string PeopleClothing::ClothPicture(int kind, int cloth)
{
    // Kind 3 with costume 7 gives PeopleRes_03/id_3_f7.png.
    return engine::StringFormat("GameAct/PeopleAct/PeopleRes/PeopleRes_%02d/id_%d_f%d.png", kind, kind, cloth);
}

engine::Node* PeopleClothing::ClothPart(engine::Node* figure, int kind)
{
    // The range check keeps kind inside both tag tables; ClothHolder relies on it too.
    if (!figure || kind < 0 || kind >= kFigureKinds)
        return nullptr;
    return figure->getChildByTag(kOuterTag[kind]);
}

engine::Node* PeopleClothing::ClothHolder(engine::Node* figure, int kind)
{
    engine::Node* part = ClothPart(figure, kind);
    return part ? part->getChildByTag(kInnerTag[kind]) : nullptr;
}

bool PeopleClothing::Dress(engine::Node* figure, int kind, int cloth)
{
    // The cast gives null both for a missing holder and for a node that is not a sprite.
    auto* sprite = dynamic_cast<engine::Sprite*>(ClothHolder(figure, kind));
    if (!sprite) {
        engine::Log("the figure of kind %d has no holder for its costume", kind);
        return false;
    }
    FrameSprite::Change(sprite, ClothPicture(kind, cloth));
    return true;
}
