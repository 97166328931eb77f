#pragma once

#include <string>
#include <vector>

// The level file of a map's level as the resource root has it, and the
// orders of its customers in file order: each the dishes of columns 2 to 4
// that are not 0. An unreadable file fails the running test.
std::string LevelFileOf(int map, int level);
std::vector<std::vector<int>> LevelOrders(int map, int level);
