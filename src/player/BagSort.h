#pragma once
// The three orders of the bag's equipment list. Each moves the rows' items to the top of the
// list one after another, so the row moved last ends on top and rows it leaves alone (the
// material rows, rows without an equipment row) end up below, in their previous order.
#include <vector>

#include "engine/ui/list.h"
#include "player/EquipmentItems.h"

namespace bag_sort {

// From the top: Level desc, EquipmentZZ desc, Part asc, ExcelId desc. The rows end up sorted
// by Level ascending (stable).
void LevelSort(engine::ui::List& list, std::vector<EquipmentItems>& rows);
// From the top: Quality desc, EquipmentZZ desc, Part asc, Level desc. The rows end up sorted
// by Quality ascending (stable).
void QualitySort(engine::ui::List& list, std::vector<EquipmentItems>& rows);
// From the top: Part asc, EquipmentZZ desc, ExcelId desc, Level desc; only rows showing the
// piece look (controller "IsEquimeent" on page 0) with a part 1 to 6. The rows keep their order.
void PartSort(engine::ui::List& list, std::vector<EquipmentItems>& rows);

}  // namespace bag_sort
