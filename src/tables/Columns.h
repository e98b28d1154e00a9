#pragma once
// Checked reading of column values: elements of array columns by index, item/count pair lists,
// and the comma-separated integer lists of the battle tables ("Parm", "State", "TargetParm").
// A miss yields no value; with `what` given (e.g. "DungeonsConfigData 2 LevelBox1") it is also
// logged as a content error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/GameLevelData.h"
#include "tables/Table.h"

namespace DB {

// The array's elements; an absent array reads as none.
const std::vector<int32_t>& Items(const IntArray& array);
const std::vector<std::string>& Items(const StringArray& array);
const std::vector<GameLevelData>& Items(const LevelArray& array);

size_t Count(const IntArray& array);
size_t Count(const StringArray& array);
size_t Count(const LevelArray& array);

std::optional<int32_t> At(const IntArray& array, size_t index, std::string_view what = {});
std::optional<std::string> At(const StringArray& array, size_t index, std::string_view what = {});
const GameLevelData* At(const LevelArray& array, size_t index, std::string_view what = {});
int32_t AtOr(const IntArray& array, size_t index, int32_t fallback);

// An even-length list read two at a time: item id, then count. An odd last element is dropped
// (logged when `what` is given).
struct IdCount {
    int32_t id = 0;
    int32_t count = 0;
    bool operator==(const IdCount&) const = default;
};
std::vector<IdCount> Pairs(const IntArray& array, std::string_view what = {});

// "12,-3,40": decimal integers in the 32-bit range separated by single commas, no blanks.
// "" is the empty list; anything else ("1,,2", "1, 2", "1.5", "1,") is no list.
std::optional<std::vector<int32_t>> ParseIntList(std::string_view text, std::string_view what = {});
// The index-th number of a comma list; no value when the list is malformed or too short.
std::optional<int32_t> IntListAt(std::string_view text, size_t index, std::string_view what = {});

}  // namespace DB
