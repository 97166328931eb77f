#pragma once

#include "kitchens/BarbecueGoodsCandies.h"

// The candy jar of map 6, the city kitchen: the second counter part tb_bg_2 holds the
// candies, the top sheet bg_top the jar's touch area, the refill button and
// the held candy.
class CityGoodsCandies : public BarbecueGoodsCandies
{
public:
    static constexpr int kMap = 6;

    // The jar on that kitchen's sheets, found by name; null on failure.
    static CityGoodsCandies* create(KitchenLayer* kitchen) { return CreateJar<CityGoodsCandies>(kitchen, kMap); }

    // The held candy was used up (a customer or the trash took it).
    void DeleteTableCand() { DeleteCandiesFunc(); }
    // The held candy flew back into the jar.
    void BreakTableCand() { BreakCandiesFunc(); }

private:
    friend class BarbecueGoodsCandies;
    CityGoodsCandies() = default;
};
