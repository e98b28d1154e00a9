/*
 * Picks the rows that can be moved, sorts pointers to them in ascending order, then raises their
 * items one by one, so each comparison is the reverse of what the player sees. The level and
 * quality sorts reorder the row vector itself afterwards.
 */
#include "player/BagSort.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

#include "engine/core/log.h"
#include "tables/EquipmentData.h"

namespace bag_sort {
namespace {

struct Candidate {
    // Points into the caller's vector, which must not be reordered until the moves are done.
    const EquipmentItems* row;
    int32_t zz;  // EquipmentZZ of the row's piece
};

// The rows that can be moved (an item in this list and an equipment row), with their group.
std::vector<Candidate> Candidates(const engine::ui::List& list, const std::vector<EquipmentItems>& rows,
                                  const std::function<bool(const EquipmentItems&)>& accept) {
    std::vector<Candidate> out;
    for (const auto& row : rows) {
        // The null test comes before accept, which may then use row.obj freely; an empty accept
        // lets the row through.
        if (!row.obj || row.obj->parent() != &list || (accept && !accept(row))) continue;
        auto data = DB::EquipmentData::Get(row.ExcelId);
        if (!data) continue;
        out.push_back({&row, data->EquipmentZZ});
    }
    return out;
}

// `before` orders the rows bottom-first: the first moved ends lowest. Equal rows keep their
// given order while moving, so they show reversed.
void MoveInOrder(engine::ui::List& list, std::vector<Candidate> rows,
                 const std::function<bool(const Candidate&, const Candidate&)>& before) {
    // Levels 3, 1, 2 become 1, 2, 3; raised in that turn, they show as 3, 2, 1 from the top.
    std::stable_sort(rows.begin(), rows.end(), before);
    for (const auto& c : rows) list.MoveToTop(c.row->obj.get());
}

}  // namespace

void LevelSort(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    engine::Log::Info("按照等级排序");
    MoveInOrder(list, Candidates(list, rows, nullptr), [](const Candidate& a, const Candidate& b) {
        // Part is negated to run the other way: with Level and zz equal, part 6 (-6) moves before
        // part 1 (-1), which ends above it. The 64 bits keep the negation from overflowing.
        return std::make_tuple(a.row->Level, a.zz, -int64_t{a.row->Part}, a.row->ExcelId) <
               std::make_tuple(b.row->Level, b.zz, -int64_t{b.row->Part}, b.row->ExcelId);
    });
    // Has to follow the moves, as the candidates point at these elements. It covers the rows that
    // were not moved as well.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EquipmentItems& a, const EquipmentItems& b) { return a.Level < b.Level; });
}

void QualitySort(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    engine::Log::Info("按照品质排序");
    MoveInOrder(list, Candidates(list, rows, nullptr), [](const Candidate& a, const Candidate& b) {
        return std::make_tuple(a.row->Quality, a.zz, -int64_t{a.row->Part}, a.row->Level) <
               std::make_tuple(b.row->Quality, b.zz, -int64_t{b.row->Part}, b.row->Level);
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EquipmentItems& a, const EquipmentItems& b) { return a.Quality < b.Quality; });
}

void PartSort(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    engine::Log::Info("按照部位排序");
    auto showsPiece = [](const EquipmentItems& row) {
        if (row.Part < 1 || row.Part > 6) return false;
        auto look = row.obj->GetController("IsEquimeent");
        return look && look->selectedIndex() == 0;
    };
    MoveInOrder(list, Candidates(list, rows, showsPiece), [](const Candidate& a, const Candidate& b) {
        // Keys (-2, 9), (-1, 2), (-1, 5) move in that order, so part 1 with zz 5 ends on top and
        // part 2 lowest despite its higher zz.
        return std::make_tuple(-int64_t{a.row->Part}, a.zz, a.row->ExcelId, a.row->Level) <
               std::make_tuple(-int64_t{b.row->Part}, b.zz, b.row->ExcelId, b.row->Level);
    });
}

}  // namespace bag_sort
