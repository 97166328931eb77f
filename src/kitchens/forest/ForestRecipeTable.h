#pragma once

#include <initializer_list>
#include <vector>

// Rows of the forest's recipe file ("F_2_NeedFood.csv"): row n is dish n.
// A cell read as 0 (or missing) is stored as -1, the "nothing" of a slot.
class ForestRecipeTable
{
public:
    using Row = std::vector<int>;

    // The given columns of rows first to last, in that order; a missing file
    // reads as rows of -1, which no bowl or plate ever matches.
    static std::vector<Row> Read(int first, int last, std::initializer_list<int> columns);
    // The first row (counted from first) equal to values, or -1.
    static int Match(const std::vector<Row>& rows, int first, const Row& values);
};
