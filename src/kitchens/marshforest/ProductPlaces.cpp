/*
 * Every read goes through Picture and every write through Put, both range-checked, so a place
 * outside the table reads as free and ignores writes.
 */
#include "kitchens/marshforest/ProductPlaces.h"

#include <algorithm>

#include "engine/Sprite.h"

int ProductPlaces::Count(int row) const
{
    int n = 0;
    for (int place = 0; place < kPlaces; ++place)
        n += IsTaken(row, place) ? 1 : 0;
    return n;
}

engine::Sprite* ProductPlaces::Picture(int row, int place) const
{
    return Valid(row, place) ? m_pictures[size_t(row)][size_t(place)] : nullptr;
}

int ProductPlaces::FirstFree(int row, int num) const
{
    // Needed because a row outside the table would otherwise look free and yield place 0.
    if (row < 0 || row >= kRows)
        return -1;
    // With num 2 and place 0 taken the answer is 1; a num of 0 or less gives -1.
    for (int place = 0; place < std::min(num, int(kPlaces)); ++place)
        if (!IsTaken(row, place))
            return place;
    return -1;
}

int ProductPlaces::LowestTaken(int row) const
{
    for (int place = 0; place < kPlaces; ++place)
        if (IsTaken(row, place))
            return place;
    return -1;
}

int ProductPlaces::HighestTaken(int row) const
{
    for (int place = kPlaces - 1; place >= 0; --place)
        if (IsTaken(row, place))
            return place;
    return -1;
}

void ProductPlaces::Put(int row, int place, engine::Sprite* picture)
{
    if (Valid(row, place))
        m_pictures[size_t(row)][size_t(place)] = picture;
}

void ProductPlaces::Remove(int row, int place)
{
    // Detached first, while the table still holds the pointer.
    if (engine::Sprite* picture = Picture(row, place))
        picture->removeFromParent();
    Put(row, place, nullptr);
}
