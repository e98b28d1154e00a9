#pragma once
// The client's copy of the inventory: item stacks by item id (in arrival order) and the unworn
// pieces of equipment (the worn ones are the player model's six slots). Filled by the message
// handlers, edited locally by the screens; raises no event itself.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/BaseMonoManager.h"
#include "player/EquipmentItems.h"
#include "player/Items.h"
#include "player/OrderedDictionary.h"
#include "player/records/EquipageInfo.h"

namespace engine::ui {
class List;
}

class BagManager : public BaseMonoManager<BagManager> {
  public:
    using ItemDic = OrderedDictionary<int32_t, ItemsPtr>;

    const std::vector<ItemsPtr>& AllEquipments() const { return allEquipments; }
    const ItemDic& AllIems() const { return allItems; }

    // One unworn piece from the equipment list push; kept only when the item's Type is 1.
    void EquipmentDataInit(int32_t excelid, int32_t id, int32_t level, int32_t IsWear);
    // A whole equipment list push: the unworn pieces and the six worn slots are replaced, so a
    // second push within a session never duplicates pieces.
    void ReplaceEquipment(const std::vector<EquipageInfo>& wear, const std::vector<EquipageInfo>& notWear);
    // Empties the stacks (not the pieces).
    void ClearItemData() { allItems.clear(); }
    // Adds a signed count to a stack; a stack at 0 or below goes; only a positive count creates one.
    void ChangeItemDatanum(int32_t itemid, int32_t num);
    int32_t GetItemNum(int32_t itemid) const;
    // 0 when an unworn piece has that unique id, else 1 (worn, or not owned).
    int32_t GetEquipmentWearState(int32_t ID) const;
    // num > 0 appends num pieces; num < 0 removes up to -num pieces with that unique id.
    void ChangeEquipmentDatanum(int32_t excelid, int32_t id, int32_t num, int32_t level);
    int32_t GetEquipmentNum(int32_t itemid) const;
    // Sets the level of the unworn piece with that unique id, or of the worn slot holding it.
    void SetEquipmentData(int32_t exid, int32_t id, int32_t ChangeLevel);

    // Level-up costs of a part (1 to 6) at a level; 0 for another part or a missing row.
    int32_t GetMaterialID(int32_t part, int32_t level) const;
    int32_t GetLevelUpMaterialID(int32_t part, int32_t level) const { return GetMaterialID(part, level); }
    int32_t GetMaterialNum(int32_t part, int32_t level, int32_t& HaveNum) const;
    int32_t GetLevelNeedGoldNum(int32_t level) const;
    // The item's icon sprite name; empty when the row is missing.
    std::string GetItemIconName(int32_t id) const;

    // The bag's three sorts: reorder the rows' items in the screen's list by moving them to
    // the top one after another.
    void LevelSort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows);
    void QualitySort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows);
    void PartSort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows);

  protected:
    void OnInitialize() override;

  private:
    std::vector<ItemsPtr> allEquipments;
    ItemDic allItems;
};
