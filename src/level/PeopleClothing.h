#pragma once

#include <string>

namespace engine {
class Node;
}

// What a customer kind wears: the costume in each of its three outfit
// slots, which the wardrobe writes and level play reads, and the sprite of a
// customer's figure that shows it. Both read the slots through here, so a
// stored id means the same to both.
class PeopleClothing
{
public:
    static constexpr int kSlots = 3;
    // Costume ids 1 to 15 exist in the clothing tables.
    static constexpr int kFirstCloth = 1;
    static constexpr int kLastCloth = 15;
    // Kinds 0 to 12 have a figure.
    static constexpr int kFigureKinds = 13;
    static constexpr const char* kEquipKey = "Game_Save_People_%d_Equip_%d";

    static bool IsValidCloth(int cloth) { return cloth >= kFirstCloth && cloth <= kLastCloth; }
    // The costume saved in a slot (0 to 2), slot + 1 by default; an id
    // outside 1 to 15 (a damaged save) reads as that default too.
    static int SavedEquip(int kind, int slot);
    static void SaveEquip(int kind, int slot, int cloth);

    // "GameAct/PeopleAct/PeopleRes/PeopleRes_%02d/id_%d_f%d.png".
    static std::string ClothPicture(int kind, int cloth);
    // The figure's part that carries the costume (its outer tag), and in it
    // the costume sprite (the inner tag); null for a kind without a figure
    // or a figure that lacks them.
    static engine::Node* ClothPart(engine::Node* figure, int kind);
    static engine::Node* ClothHolder(engine::Node* figure, int kind);
    // Puts the costume on a figure of that kind; false when it has no holder.
    static bool Dress(engine::Node* figure, int kind, int cloth);
};
