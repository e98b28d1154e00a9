#pragma once
// The bag's rules that do not depend on its widgets: which piece can be levelled or merged, which
// bag marker wins, the merge request built from the picks, and the one-key choice of a main piece.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/object.h"
#include "player/EquipmentItems.h"
#include "player/Items.h"
#include "player/RedPointType.h"
#include "session/messages/Requests.h"

namespace engine::ui {
class List;
}

namespace UI_Project::bag_rules {

// The item type of materials (ores and scrolls), as the item table gives it.
inline constexpr int32_t kMaterialType = 2;

// Lays a list out once when it goes, however many rows a rebuild or a sort moved meanwhile.
class ListBatch {
  public:
    explicit ListBatch(engine::ui::List* list);
    ~ListBatch();
    ListBatch(const ListBatch&) = delete;
    ListBatch& operator=(const ListBatch&) = delete;

  private:
    std::weak_ptr<engine::ui::Object> list_;
};

inline constexpr int32_t kFirstPieceId = 100000;
inline bool IsPiece(int32_t excelId) { return excelId >= kFirstPieceId; }
// The quality tier of a quality value.
inline int32_t Tier(int32_t quality) { return quality / 10; }

// Whether the cell of a row shows it as worn ("IsWearEquipControl" on page 0).
bool MarkedWorn(const EquipmentItems& row);

// A worn piece can go up one level now: gold and the part's material of its level are there and
// it is below IntensifyMax.
bool CanLevelUp(int32_t part, int32_t excelId, int32_t level);

// The can-merge test of a piece against a list of rows: its needed entries, counted one by one
// (another piece of its part and tier in the rows counts 1 for every entry; an entry naming an
// item adds the bag count of that item), reach AddQualityNeedNum. A piece at its highest quality
// never can. Rows whose cell is marked worn are not counted.
bool CanMerge(const EquipmentItems& piece, const std::vector<EquipmentItems>& rows);

// The one bag marker shown on the bottom bars: wearing first, then levelling, then merging.
RedPointType BagMarker(bool canWear, bool canLevel, bool canMerge);

// "CSEquipageAddQualityReq" of a main piece and its picks: one ItemInfo per material (type 2 or 3)
// in the order of its first pick with the number of its picks, and the picked pieces' unique ids
// in pick order.
CSEquipageAddQualityReq MergeRequest(int64_t userId, int32_t mainId, const std::vector<Items>& picks);

// The one-key main piece among the candidates: the lowest quality tier, then the lowest
// EquipmentZZ; `draw(n)` picks one of n equal ones. Nothing when there are no candidates.
std::optional<size_t> OneKeyMainPiece(const std::vector<EquipmentItems>& candidates,
                                      const std::function<size_t(size_t)>& draw);

// The empty-slot picture of a merge slot: entry tier - 1 of the part's MergeNoEquipmentIcons.
// A tier the column does not reach (tier 0 included) is logged and yields nothing.
std::optional<std::string> MergeSlotIcon(int32_t part, int32_t quality);

// Whether the row is offered for a needed entry of the main piece: an entry below 0 asks for
// another piece of the main piece's part and tier, one of 0 or more for exactly that id.
bool OffersFor(int32_t entry, const EquipmentItems& row, const EquipmentItems& main);

}  // namespace UI_Project::bag_rules
