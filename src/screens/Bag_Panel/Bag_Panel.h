#pragma once
// The bag: the six worn pieces around the hero model, the hero's stats, the resources, and one
// list of the unworn pieces (sorted three ways), a separator and the material stacks. A tap on a
// piece opens its detail panel; a tap on a material shows its bubble. Badges mark pieces that can
// be worn, levelled or merged, and the bag publishes one of the three for the bottom bars. The
// same window hosts the merge mode (Bag_Merge.cpp), which shares the list, the cells and the
// badge passes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/PlayerAnimCtrl.h"
#include "engine/core/object.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "player/EquipmentItems.h"
#include "player/Items.h"
#include "screens/Bag_Panel/BagBindings.h"

namespace DB {
struct ItemData;
}

namespace UI_Project {

class Bag_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://bag00001i0";
    static inline const std::string Name = "Bag_Panel";
    static inline const std::string BundleName = "BagPackage";
    // The ready-made hero model shown in the bag.
    static inline const std::string ModelAsset = "Player_Equipment";

    using Cell = BagPackage::Equipment_Item;
    using CellPtr = std::shared_ptr<Cell>;

    // Bound children. SortControl: 0 level, 1 quality, 2 part; MergeControl: 0 normal, 1 merge mode
    // choosing, 2 merge mode with a main piece; CanmergeControl (merge mode): 0 a slot is empty, 1 full.
#define BAG_PANEL_MEMBERS(M)                      \
    M(Controller, SortControl)                    \
    M(Controller, MergeControl)                   \
    M(Controller, CanmergeControl)                \
    M(As<Cell>, Weapon)                           \
    M(As<Cell>, Headwear)                         \
    M(As<Cell>, Armor)                            \
    M(As<Cell>, Ring)                             \
    M(As<Cell>, Cuff)                             \
    M(As<Cell>, Shoe)                             \
    M(Group, PlayerResData)                       \
    M(Button, ATK)                                \
    M(Button, HP)                                 \
    M(Button, DEF)                                \
    M(Text, MyEquipment_Text)                     \
    M(Button, LevelSort_Btn)                      \
    M(Button, QualitySort_Btn)                    \
    M(Button, PartSort_Btn)                       \
    M(Button, Merge_Btn)                          \
    M(Button, CancelMerge_Btn)                    \
    M(Button, Tip_Btn)                            \
    M(List, DataList)                             \
    M(Graph, Model)                               \
    M(As<BagPackage::ItemDescBubble>, ItemBubble) \
    M(Component, DownBtns)                        \
    M(Component, BagResData)                      \
    M(Image, PutInEquipment_BG)                   \
    M(RichText, PutInEquipment_Desc)              \
    M(Button, OneKeyMerge_Btn)                    \
    M(As<Cell>, CurEquipment_Btn)                 \
    M(List, NeedEquipment_List)                   \
    M(As<Cell>, GetEquipmentData)                 \
    M(Image, LevelUp_Desc)                        \
    M(RichText, LevelMax_Desc)                    \
    M(RichText, Num_Desc)                         \
    M(Button, MakeSureMerge_Btn)
    UI_MEMBERS(BAG_PANEL_MEMBERS)

    // The rows of the list's pieces, in the order they were added (the level and quality sorts
    // reorder it).
    std::vector<EquipmentItems> AllEquipments;
    // The merge list's rows; outside the merge mode the merge badge pass rebuilds it from the
    // inventory, without cells.
    std::vector<EquipmentItems> CurAllItems;
    engine::ObjectRef playerobj;
    engine::ComponentRef<PlayerAnimCtrl> AnimCtrl;
    bool CloseItemBubbleflag = false;
    bool RedPoint_Wear_Lv1 = false;
    bool RedPoint_LevelUp_Lv2 = false;
    bool RedPoint_Merge_Lv3 = false;

    // Merge mode.
    std::vector<EquipmentItems> NeedListItems;
    std::vector<EquipmentItems> CanMergeEquipments;
    std::vector<EquipmentItems> HaveMaterials;
    std::vector<Items> CurEquipments;  // the picks, in pick order
    int32_t CurAddNum = 0;
    int32_t CurEquipmentLevel = 0, CurEquipmentID = 0, CurEquipmentExID = 0;
    ::CurMergeEquipmentData CurMergeEquipmentData;
    ::CurMergeEquipmentData CurMergeEquipmentData_After;
    bool IsLevelQuality = false;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    // Worn slots, stats, the normal list, resources, and the model shown again.
    void RefreshAllData();
    // Every badge pass, then the one bag marker of the bottom bars.
    void RefreshRedPoint();
    void RefreshNormalListdata();
    // Fills a cell with a piece; the last argument has no effect.
    void SetEquipmentData(const CellPtr& item, int32_t CurLevel, int32_t CurExcelID, int32_t CurID,
                          bool CanClick, bool AddEquipmentFlag = false);
    void SetEquipmentData(const ObjectPtr& item, int32_t CurLevel, int32_t CurExcelID, int32_t CurID,
                          bool CanClick, bool AddEquipmentFlag = false);
    void RefreshEquipmentWearRedPoint();
    bool RefreshCanLevelUpRedPoint(int32_t part, int32_t Exid, int32_t Level, const ObjectPtr& obj);
    void RefreshMergeEquipRedPoint();
    void SetModelState(bool show);
    void Close_Panel();

    // The sorts, as their buttons run them.
    void LevelSort_Click();
    void QualitySort_Click();
    void PartSort_Click();

    // Merge mode (Bag_Merge.cpp).
    void Click_Merge();
    void MergeControl_Normal();
    void PanelState_Normal();
    void ReSetEquipmentData();
    void Tip_Click();
    void Click_AutoMerge();
    void Click_MakeSureMerge();
    void EquipmentAddQuality();
    void SetEquipmentData_Merge(const ObjectPtr& item, int32_t CurLevel, int32_t CurExID, int32_t ID,
                                bool IsEquipment, bool canclick);
    void ChoiseEquipmentItem(int32_t _exId, int32_t Id, int32_t Level, const ObjectPtr& clickobj,
                             bool IsEquipment);
    // The can-merge test of a piece against a row list.
    bool GetEquipmentItems(const EquipmentItems& piece, const std::vector<EquipmentItems>& rows) const;

    // The name of a list row, so that scripts can tap it: "Piece_<unique id>", "Material_<item id>".
    static std::string RowName(int32_t id, int32_t excelId);

    // The cell of a worn slot by part (1 weapon ... 6 shoe).
    CellPtr SlotCell(int32_t part) const;
    bool NormalView() const;

  private:
    // The binding of a list row, made once per pooled item and kept on it (nullptr for the
    // separator): a rebuild of hundreds of rows finds every child without searching by name.
    CellPtr CellOf(const ObjectPtr& item) const;
    const std::string& IconUrl(const std::string& icon);
    void FillPiece(const Cell& cell, int32_t excelId, const std::string& levelText);
    void FillStack(const Cell& cell, int32_t itemId, int32_t count);
    // A pooled row as the normal list wants it: not chosen, ticked, locked or worn.
    void ResetRow(const ObjectPtr& item, const Cell& cell) const;
    std::map<std::string, std::string> iconUrls_;

    void RefreshPlayerEqyuipMentData();
    void RefreshRes();
    void RefreshAtkData();
    void ReapplySort();
    void OpenEquipmentMessageBubble(int32_t id, int32_t exId, int32_t level);
    void OpenItemMessageBubble(const DB::ItemData& item, const ObjectPtr& obj);
    void CloseItemBubble();
    void CloseAllBubble();
    void EquipageDecompose();
    void WearEquipmentChange();
    void SetModelData();
    void Change_Panel();
    void RegisterMarkers();
    void Notice(const std::string& key);

    // Merge mode helpers.
    void RefreshEquipment_ListData();
    void RefreshMergeEquipList();
    void SortEquipmentList(const std::vector<int32_t>& need, const EquipmentItems& main);
    void SetNeedList_ItemsGray(bool grey);
    void PickInto(const EquipmentItems& row, bool isEquipment);
    void ResetMain(bool giveBack);
    // Empties a filled merge slot and gives its pick back to its row.
    void UnPick(const ObjectPtr& slot, bool sound);
    void ShowEmptySlot(const ObjectPtr& slot);
    void CompactSlots();
    void PutInMaterial(int32_t exId, int32_t id);
    void DiscardPicks();
    bool DropVanishedPicks();
    const EquipmentItems* RowOf(const std::vector<EquipmentItems>& rows, const engine::ui::Object* obj) const;
};

}  // namespace UI_Project
