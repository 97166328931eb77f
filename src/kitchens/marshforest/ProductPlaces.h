#pragma once

#include <array>

namespace engine {
class Sprite;
}

// Three rows of five places, each holding one product's picture: the maker's
// vessels and the combiner's piles. A place is taken while a picture lies there.
class ProductPlaces
{
public:
    static constexpr int kRows = 3;
    static constexpr int kPlaces = 5;

    bool IsTaken(int row, int place) const { return Picture(row, place) != nullptr; }
    int Count(int row) const;
    // Null for a free place or one outside the rows.
    engine::Sprite* Picture(int row, int place) const;
    // The first free place among the first num, -1 when they are all taken.
    int FirstFree(int row, int num) const;
    // The lowest and the highest taken place, -1 when the row is empty.
    int LowestTaken(int row) const;
    int HighestTaken(int row) const;
    // The picture (owned by its parent) now lies on the place.
    void Put(int row, int place, engine::Sprite* picture);
    // Frees the place and takes its picture away.
    void Remove(int row, int place);

private:
    static bool Valid(int row, int place) { return row >= 0 && row < kRows && place >= 0 && place < kPlaces; }

    std::array<std::array<engine::Sprite*, kPlaces>, kRows> m_pictures{};   // borrowed
};
