#pragma once

#include "kitchens/BarbecueGoodsCandies.h"

// The candy jar of map 5, the vortex kitchen: the counter part tb_bg_1 holds the
// candies, the top sheet bg_top the jar's touch area, the refill button and
// the held candy.
class VortexGoodsCandies : public BarbecueGoodsCandies
{
public:
    static constexpr int kMap = 5;

    // The jar on that kitchen's sheets, found by name; null on failure.
    static VortexGoodsCandies* create(KitchenLayer* kitchen) { return CreateJar<VortexGoodsCandies>(kitchen, kMap); }

    // The held candy was used up (a customer or the trash took it).
    void DeleteTableCand() { DeleteCandiesFunc(); }
    // The held candy flew back into the jar.
    void BreakTableCand() { BreakCandiesFunc(); }

private:
    friend class BarbecueGoodsCandies;
    VortexGoodsCandies() = default;
};
