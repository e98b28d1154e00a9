/*
 * Turns optional array columns and comma-list texts into checked values. Items and Count treat an
 * absent array as empty, and At and Pairs build on that, so callers need no null test of their
 * own. Text lists go through ParseIntList first, and IntListAt then picks from its result. Content
 * errors are logged only when the caller names the value in `what`.
 */
#include "tables/Columns.h"

#include <charconv>

#include "engine/core/log.h"

namespace DB {
namespace {

template <class T>
const std::vector<T>& ItemsOf(const std::optional<std::vector<T>>& array) {
    // One shared empty vector per element type outlives the call, so a reference can be returned
    // even when the array is absent.
    static const std::vector<T> none;
    return array ? *array : none;
}

void LogMiss(std::string_view what, size_t index, size_t count) {
    // An empty `what` marks a miss the caller expects, such as probing for an optional element.
    if (what.empty()) return;
    engine::Log::Error("Content error: " + std::string(what) + " has no element " + std::to_string(index) +
                       " (it has " + std::to_string(count) + ")");
}

}  // namespace

// The result refers into the argument when it holds a vector, so it must not outlive that array; a
// temporary would leave it dangling.
const std::vector<int32_t>& Items(const IntArray& array) { return ItemsOf(array); }
const std::vector<std::string>& Items(const StringArray& array) { return ItemsOf(array); }
const std::vector<GameLevelData>& Items(const LevelArray& array) { return ItemsOf(array); }

size_t Count(const IntArray& array) { return array ? array->size() : 0; }
size_t Count(const StringArray& array) { return array ? array->size() : 0; }
size_t Count(const LevelArray& array) { return array ? array->size() : 0; }

std::optional<int32_t> At(const IntArray& array, size_t index, std::string_view what) {
    if (array && index < array->size()) return (*array)[index];
    LogMiss(what, index, Count(array));
    return std::nullopt;
}

std::optional<std::string> At(const StringArray& array, size_t index, std::string_view what) {
    if (array && index < array->size()) return (*array)[index];
    LogMiss(what, index, Count(array));
    return std::nullopt;
}

// Returns a pointer into the array rather than a copy; it stays valid only while the vector is
// neither changed nor destroyed.
const GameLevelData* At(const LevelArray& array, size_t index, std::string_view what) {
    if (array && index < array->size()) return &(*array)[index];
    LogMiss(what, index, Count(array));
    return nullptr;
}

int32_t AtOr(const IntArray& array, size_t index, int32_t fallback) {
    return array && index < array->size() ? (*array)[index] : fallback;
}

std::vector<IdCount> Pairs(const IntArray& array, std::string_view what) {
    std::vector<IdCount> pairs;
    const auto& items = Items(array);
    pairs.reserve(items.size() / 2);
    // Testing i + 1 rather than size() - 1 keeps the unsigned arithmetic from wrapping on an empty
    // list. {7, 2, 9} gives the pair 7/2 and leaves 9 out.
    for (size_t i = 0; i + 1 < items.size(); i += 2) pairs.push_back(IdCount{items[i], items[i + 1]});
    if (items.size() % 2 != 0 && !what.empty())
        engine::Log::Error("Content error: " + std::string(what) + " is a pair list of odd length " +
                           std::to_string(items.size()));
    return pairs;
}

std::optional<std::vector<int32_t>> ParseIntList(std::string_view text, std::string_view what) {
    std::vector<int32_t> numbers;
    // Must come before the loop, which would reject the empty text as an empty piece.
    if (text.empty()) return numbers;
    size_t start = 0;
    while (true) {
        // For "12,-3" the first comma is at 2, giving "12"; start becomes 3, no further comma is
        // found, and the rest, "-3", is the last piece.
        size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int32_t value = 0;
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        // from_chars takes a leading '-' but no '+' and no blanks; it must consume the whole piece.
        auto [ptr, ec] = std::from_chars(first, last, value);
        // "1.5" stops at the dot with ptr short of last, and 2147483648 sets ec as out of range.
        // One bad piece discards the whole list, including numbers already read.
        if (piece.empty() || ec != std::errc() || ptr != last) {
            if (!what.empty())
                engine::Log::Error("Content error: " + std::string(what) +
                                   " is not a comma list of integers: \"" + std::string(text.substr(0, 80)) +
                                   "\"");
            return std::nullopt;
        }
        numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        // After a trailing comma start equals the text's size, which substr accepts; the empty
        // piece it gives is then refused.
        start = comma + 1;
    }
    return numbers;
}

std::optional<int32_t> IntListAt(std::string_view text, size_t index, std::string_view what) {
    auto numbers = ParseIntList(text, what);
    // ParseIntList has already logged the malformed text, so returning here avoids a second
    // message.
    if (!numbers) return std::nullopt;
    if (index < numbers->size()) return (*numbers)[index];
    LogMiss(what, index, numbers->size());
    return std::nullopt;
}

}  // namespace DB
