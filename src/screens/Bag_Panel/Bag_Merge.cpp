// The bag's merge mode: choose a main piece, fill its merge slots with the pieces and materials
// its rule asks for (by hand or with the one-key fill), send the merge and show its result.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/text_format.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/BagRules.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/ItemCell.h"
#include "screens/MergeEquipmentRule_Panel/MergeEquipmentRule_Panel.h"
#include "screens/MergeSuccess_Panel/MergeSuccess_Panel.h"
#include "session/NetworkMgr.h"
#include "tables/EquipmentData.h"
#include "tables/ItemData.h"

namespace UI_Project {

namespace {

void MergeSfx(const std::string& name) { AudioManager::Instance()->PlaySfx(name); }

int Page(const ObjectPtr& obj, const char* controller) {
    auto c = ChildController(obj, controller);
    return c ? c->selectedIndex() : -1;
}

// Touch and greying change together, so a grey cell takes no clicks. Null is allowed: UnPick may
// pass a row whose cell is gone.
void SetEnabled(const ObjectPtr& obj, bool enabled) {
    if (!obj) return;
    obj->SetTouchable(enabled);
    obj->SetGrayed(!enabled);
}

void ShowChild(const ObjectPtr& obj, const char* name, bool show) {
    if (auto c = Child(obj, name)) c->SetVisible(show);
}

bool ShowsGou(const ObjectPtr& obj) {
    auto gou = Child(obj, "Gou");
    return gou && gou->visible();
}

// The pick that fills a merge slot, kept on the slot with the row it came from.
struct SlotPick {
    Items pick;
    // Weak, so a filled slot does not keep the cell of its row alive; UnPick has to cope with null
    // here.
    std::weak_ptr<engine::ui::Object> row;
};

int32_t TypeOf(int32_t itemId) {
    auto row = DB::ItemData::Get(itemId);
    return row ? row->Type : 0;
}

}  // namespace

// One button with two jobs. From the normal view it enters the merge mode on page 1 of
// MergeControl, where a main piece is chosen; otherwise it sends the merge. The list is rebuilt
// before RefreshMergeEquipList, which walks the fresh CurAllItems and needs MergeControl off page
// 2 to show its markers.
void Bag_Panel::Click_Merge() {
    MergeSfx("Button_Click_Small");
    if (!NormalView()) {
        Click_MakeSureMerge();
        return;
    }
    SetModelState(false);
    SelectPage(MergeControl, 1);
    RefreshEquipment_ListData();
    RefreshMergeEquipList();
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OnePutIn"));
}

// Rebuilds the merge list from the player's data: bag pieces, then worn ones, then materials.
// Pieces go into both AllEquipments and CurAllItems, materials into CurAllItems alone, and each
// row keeps its cell in obj, which is how later steps reach and mark it. Without a DataList
// nothing is changed.
void Bag_Panel::RefreshEquipment_ListData() {
    if (!DataList) return;
    const bag_rules::ListBatch batch(DataList.get());
    DataList->RemoveChildrenToPool();
    AllEquipments.clear();
    CurAllItems.clear();
    auto addPiece = [this](int32_t id, int32_t exId, int32_t level, bool worn) {
        auto item = DataList->AddItemFromPool();
        if (!item) return;
        item->SetName(RowName(id, exId));
        // Both cases are set, since a pooled cell may have shown another row. MarkedWorn reads
        // this page later, so it decides whether the piece can be offered as merge material.
        SelectPage(ChildController(item, "IsWearEquipControl"), worn ? 0 : 1);
        ItemCell::SetText(item, "IsWear_Text", worn ? BaseUtility::GetLanguage("IsWear") : "");
        SetEquipmentData_Merge(item, level, exId, id, true, true);
        EquipmentItems row;
        row.ID = id;
        row.ExcelId = exId;
        row.Level = level;
        if (auto data = DB::EquipmentData::Get(exId)) {
            row.Quality = data->EquipmentQuality;
            row.Part = data->Part;
        }
        row.obj = item->asCom();
        AllEquipments.push_back(row);
        CurAllItems.push_back(std::move(row));
        SetEnabled(item, true);
        ShowChild(item, "lockICon", false);
    };
    for (const auto& piece : BagManager::Instance()->AllEquipments())
        addPiece(piece->ID, piece->ExcelId, piece->Level, false);
    for (const auto& slot : PlayerMessageManager::Instance()->GetCurPlayerEquipments())
        addPiece(slot->ID, slot->ExcelID, slot->Level, true);
    for (const auto& [id, stack] : BagManager::Instance()->AllIems()) {
        if (stack->type != bag_rules::kMaterialType) continue;
        auto item = DataList->AddItemFromPool();
        if (!item) break;
        item->SetName(RowName(0, stack->ExcelId));
        SelectPage(ChildController(item, "IsWearEquipControl"), 1);
        ItemCell::SetText(item, "IsWear_Text", "");
        // For a material the level argument carries the stack count.
        SetEquipmentData_Merge(item, stack->num, stack->ExcelId, stack->ID, false, true);
        EquipmentItems row;
        row.ID = stack->ID;
        row.ExcelId = stack->ExcelId;
        row.obj = item->asCom();
        CurAllItems.push_back(std::move(row));
        SetEnabled(item, true);
        ShowChild(item, "lockICon", false);
    }
    ReapplySort();
    RefreshRedPoint();
}

// Draws a piece or a material into a cell and clears tick, lock and choice. CurLevel is a level
// for a piece and a count for a material, where 0 shows no number. With canclick false the click
// handler is left as it is.
void Bag_Panel::SetEquipmentData_Merge(const ObjectPtr& item, int32_t CurLevel, int32_t CurExID, int32_t ID,
                                       bool IsEquipment, bool canclick) {
    if (!item) return;
    SelectPage(ChildController(item, "LevelUpTip"), 0);
    ShowChild(item, "Gou", false);
    ShowChild(item, "lockICon", false);
    SelectPage(ChildController(item, "ChoiseControl"), 0);
    if (IsEquipment) {
        ItemCell::ShowPiece(item, CurExID, engine::Format(BaseUtility::GetLanguage("LV_1"), CurLevel));
    } else {
        ItemCell::ShowStack(item, CurExID, CurLevel > 0 ? std::to_string(CurLevel) : std::string());
    }
    if (!canclick) return;
    // The cell owns the handler, so a strong capture would keep the cell alive in a cycle. The
    // captured count of a material can grow stale; ChoiseEquipmentItem asks BagManager for the
    // current one.
    std::weak_ptr<engine::ui::Object> weak = item;
    item->onClick.Set([this, weak, CurExID, ID, CurLevel, IsEquipment] {
        auto cell = weak.lock();
        if (!cell) return;
        ChoiseEquipmentItem(CurExID, ID, CurLevel, cell, IsEquipment);
        MergeSfx("Button_Click_Small");
    });
}

// Splits CurAllItems into HaveMaterials and CanMergeEquipments, the two lists the one-key fill
// works from, and renews the can-merge marker on each piece. While the slots are being filled
// (page 2) pieces are still collected, but the marker stays off.
void Bag_Panel::RefreshMergeEquipList() {
    HaveMaterials.clear();
    CanMergeEquipments.clear();
    for (const auto& row : CurAllItems) {
        if (!bag_rules::IsPiece(row.ExcelId)) {
            HaveMaterials.push_back(row);
            continue;
        }
        SelectPage(ChildController(row.obj, "RedPointControl"), 0);
        if (!GetEquipmentItems(row, CurAllItems)) continue;
        if (!MergeControl || MergeControl->selectedIndex() != 2)
            SelectPage(ChildController(row.obj, "RedPointControl"), 3);
        CanMergeEquipments.push_back(row);
    }
}

// Matches by cell identity. The pointer goes into rows, so do not keep it across a change of that
// vector; null means no row has the cell.
const EquipmentItems* Bag_Panel::RowOf(const std::vector<EquipmentItems>& rows,
                                       const engine::ui::Object* obj) const {
    for (const auto& row : rows)
        if (row.obj.get() == obj) return &row;
    return nullptr;
}

// Handles a pick from a click or from the one-key fill, by the page of MergeControl. On page 1 a
// piece becomes the main piece, its preview and empty slots are built and the page turns to 2. On
// page 2 the pick goes into the first empty slot and is recorded in CurEquipments. On other pages
// nothing happens.
void Bag_Panel::ChoiseEquipmentItem(int32_t _exId, int32_t Id, int32_t Level, const ObjectPtr& clickobj,
                                    bool IsEquipment) {
    if (!MergeControl) return;
    if (MergeControl->selectedIndex() == 1) {
        if (!IsEquipment) return;
        auto row = DB::EquipmentData::Get(_exId);
        if (!row) return;
        if (!row->AddQualityNeedID || row->AddQualityNeedID->empty() || row->AddQualityNeedID->front() == 0) {
            Notice("EquipIsMax");
            return;
        }
        auto next = DB::EquipmentData::Get(row->NextQualityItem);
        if (!next) {
            // Without the next quality there is nothing to preview or to merge into.
            LogUtility::ErrorFormat("EquipmentData {0}: its next quality {1} has no row", _exId,
                                    row->NextQualityItem);
            return;
        }
        CurAddNum = 0;
        CurEquipmentLevel = Level;
        CurEquipmentID = Id;
        CurEquipmentExID = _exId;

        // Must come before SortEquipmentList, which skips cells on page 1 here. OffersFor compares
        // the main piece's ID just for entries below 0, so for an entry naming its exact id this
        // mark keeps it out.
        SelectPage(ChildController(clickobj, "ChoiseControl"), 1);
        SelectPage(CanmergeControl, 0);
        SelectPage(MergeControl, 2);
        auto& main = *CurEquipment_Btn;
        SelectPage(main.IsEquimeent, 0);
        const bool worn = Page(clickobj, "IsWearEquipControl") != 1;
        SelectPage(main.IsWearEquipControl, worn ? 0 : 1);
        if (main.IsWear_Text) main.IsWear_Text->SetText(worn ? BaseUtility::GetLanguage("IsWear") : "");
        if (main.Root) main.Root->SetTouchable(true);

        CurMergeEquipmentData._exdata = row;
        // An ID other than -1 means a main piece is chosen. The resets put back -1 but leave
        // _exdata, so _exdata alone does not prove a choice.
        CurMergeEquipmentData.ID = Id;
        CurMergeEquipmentData.Level = Level;
        CurMergeEquipmentData.IsWear = worn ? 1 : 0;
        CurMergeEquipmentData_After._exdata = next;

        SetEquipmentData_Merge(main.Root, Level, _exId, Id, true, false);
        SetEquipmentData_Merge(GetEquipmentData->Root, Level, next->id, Id, true, false);
        if (GetEquipmentData->Root) GetEquipmentData->Root->SetTouchable(false);

        if (LevelMax_Desc)
            LevelMax_Desc->SetText(engine::Format("{0}{1}->{2}", BaseUtility::GetLanguage("Level_Max"),
                                                  row->IntensifyMax, next->IntensifyMax));
        // The level is kept in the preview: TypeNum 100 and IntensifyAddNum 5 at level 10 give
        // 150, and a next row of 140 and 6 gives 200. The 64-bit terms keep the product from
        // overflowing.
        if (Num_Desc)
            Num_Desc->SetText(
                engine::Format("{0}{1}->{2}", BaseUtility::GetLanguage("CurProperty"),
                               int64_t{row->TypeNum} + int64_t{row->IntensifyAddNum} * Level,
                               int64_t{next->TypeNum} + int64_t{next->IntensifyAddNum} * Level));

        EquipmentItems mainRow;
        mainRow.ID = Id;
        mainRow.ExcelId = _exId;
        mainRow.Level = Level;
        mainRow.Quality = row->EquipmentQuality;
        mainRow.Part = row->Part;
        SortEquipmentList(*row->AddQualityNeedID, mainRow);
        // Set before the slots are built, because ShowEmptySlot chooses their look by it. {-1}
        // gives false and the part's placeholder picture; a list of item ids alone gives true and
        // the main piece's own look.
        IsLevelQuality = std::none_of(row->AddQualityNeedID->begin(), row->AddQualityNeedID->end(),
                                      [](int32_t e) { return e < 0; });
        if (NeedEquipment_List) {
            NeedEquipment_List->RemoveChildrenToPool();
            for (int32_t i = 0; i < row->AddQualityNeedNum; ++i) {
                auto slot = NeedEquipment_List->AddItemFromPool();
                if (!slot) break;
                slot->SetName("Slot_" + std::to_string(i + 1));
                SelectPage(ChildController(slot, "IsWearEquipControl"), 1);
                ItemCell::SetText(slot, "IsWear_Text", "");
                SelectPage(ChildController(slot, "DiControl"), 1);
                SelectPage(ChildController(slot, "ChoiseControl"), 0);
                SelectPage(ChildController(slot, "RedPointControl"), 0);
                ShowChild(slot, "Gou", false);
                ShowChild(slot, "lockICon", false);
                slot->SetGrayed(false);
                ShowEmptySlot(slot);
            }
        }
        if (DataList)
            for (const auto& child : DataList->children())
                SelectPage(ChildController(child, "RedPointControl"), 0);
        return;
    }
    if (MergeControl->selectedIndex() != 2 || !CurMergeEquipmentData._exdata) return;

    const int32_t need = CurMergeEquipmentData._exdata->AddQualityNeedNum;
    if (CurAddNum >= need) {
        LogUtility::Info("置灰");
        return;
    }
    if (!IsEquipment && BagManager::Instance()->GetItemNum(_exId) <= 0) return;
    ++CurAddNum;
    const bool full = CurAddNum >= need;
    // With a need of 3 the third pick lands here: the other offered rows turn grey, and the
    // one-key button now leads to sending the merge.
    if (full) {
        SetNeedList_ItemsGray(true);
        SelectPage(CanmergeControl, 1);
        if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OneKeyMerge"));
    }
    ObjectPtr slot;
    if (NeedEquipment_List)
        for (const auto& child : NeedEquipment_List->children()) {
            const int page = Page(child, "IsEquimeent");
            if (page == 2 || page == 3) {
                slot = child;
                break;
            }
        }
    SlotPick filled;
    filled.row = clickobj;
    if (IsEquipment) {
        // Marks the piece as used. A piece can fill one slot, and SetNeedList_ItemsGray keeps
        // marked rows disabled; a material stack gets no mark because it can be picked again.
        SelectPage(ChildController(clickobj, "ChoiseControl"), 1);
        SetEquipmentData_Merge(slot, Level, _exId, Id, true, false);
        SetEnabled(clickobj, false);
        ShowChild(clickobj, "Gou", true);
        filled.pick.ID = Id;
        filled.pick.ExcelId = _exId;
        filled.pick.Level = Level;
        filled.pick.type = TypeOf(_exId);
    } else {
        // A picked unit leaves the bag count at once: 5 held and 2 picked shows 3. UnPick,
        // ResetMain(true) and DiscardPicks give it back, so a new way out of the merge mode must
        // do the same.
        BagManager::Instance()->ChangeItemDatanum(_exId, -1);
        ItemCell::SetText(clickobj, "MaterialNum", std::to_string(BagManager::Instance()->GetItemNum(_exId)));
        SetEquipmentData_Merge(slot, 0, _exId, _exId, false, false);
        if (full) {
            SetEnabled(clickobj, false);
            ShowChild(clickobj, "Gou", true);
        }
        filled.pick.ID = _exId;
        filled.pick.ExcelId = _exId;
        filled.pick.type = TypeOf(_exId);
    }
    // Recorded even when no slot was found, as CurAddNum has already counted it and the give-back
    // walks CurEquipments.
    CurEquipments.push_back(filled.pick);
    if (!slot) return;
    slot->data = filled;
    slot->SetTouchable(true);
    std::weak_ptr<engine::ui::Object> weak = slot;
    slot->onClick.Set([this, weak] {
        if (auto s = weak.lock()) UnPick(s, true);
    });
}

// Puts a slot back to its empty look, page 3 or 2, both of which ChoiseEquipmentItem treats as
// free. It takes no clicks until a pick fills it.
void Bag_Panel::ShowEmptySlot(const ObjectPtr& slot) {
    const auto& main = CurMergeEquipmentData._exdata;
    if (!slot || !main) return;
    if (IsLevelQuality) {
        SelectPage(ChildController(slot, "IsEquimeent"), 3);
        if (auto item = DB::ItemData::Get(main->id)) {
            ItemCell::SetIcon(slot, "BGIcon", item->RarityIcon);
            ItemCell::SetIcon(slot, "Equipmenticon", item->Icon);
            ItemCell::SetIcon(slot, "CircleIcon", item->CircleIcon);
        }
        ItemCell::SetIcon(slot, "Quality", main->EquipmentQualityIcon);
    } else {
        SelectPage(ChildController(slot, "IsEquimeent"), 2);
        // A tier the part's pictures lack leaves the picture empty (logged).
        ItemCell::SetIcon(
            slot, "NoEquipmentIcon",
            bag_rules::MergeSlotIcon(main->Part, main->EquipmentQuality).value_or(std::string()));
    }
    slot->SetTouchable(false);
}

// Locks the whole list, then unlocks the rows the needed entries ask for and keeps them in
// NeedListItems. For an entry below 0 and a main piece of quality 23, an unworn row of the same
// part at 28 is offered, one at 31 is not. A row that answers two entries is stored twice, which
// just repeats its settings.
void Bag_Panel::SortEquipmentList(const std::vector<int32_t>& need, const EquipmentItems& main) {
    NeedListItems.clear();
    const bag_rules::ListBatch batch(DataList.get());
    for (const auto& row : CurAllItems) {
        if (!row.obj) continue;
        SetEnabled(row.obj, false);
        ShowChild(row.obj, "lockICon", true);
    }
    for (const int32_t entry : need)
        for (const auto& row : CurAllItems) {
            if (!row.obj || Page(row.obj, "ChoiseControl") == 1 || bag_rules::MarkedWorn(row)) continue;
            if (!bag_rules::OffersFor(entry, row, main)) continue;
            if (DataList) DataList->MoveToTop(row.obj.get());
            SetEnabled(row.obj, true);
            ShowChild(row.obj, "lockICon", false);
            NeedListItems.push_back(row);
        }
}

// Turns the offered rows off when the slots are full and on again when one frees up. Rows on page
// 1 of ChoiseControl are used already, so they stay ticked and disabled either way.
void Bag_Panel::SetNeedList_ItemsGray(bool grey) {
    for (const auto& row : NeedListItems) {
        if (Page(row.obj, "ChoiseControl") == 1) {
            ShowChild(row.obj, "Gou", true);
            SetEnabled(row.obj, false);
            continue;
        }
        ShowChild(row.obj, "Gou", grey);
        SetEnabled(row.obj, !grey);
    }
}

// Empties one filled slot and undoes what its pick did to the count, the row, the bag and
// CurEquipments. A slot without a SlotPick is ignored, so a second call does nothing.
void Bag_Panel::UnPick(const ObjectPtr& slot, bool sound) {
    const auto* filled = std::any_cast<SlotPick>(&slot->data);
    if (!filled) return;
    // Copied before the reset, which destroys the object filled points to.
    const SlotPick pick = *filled;
    slot->data.reset();
    if (sound) MergeSfx("Button_Click_Small");
    --CurAddNum;
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OnePutIn"));
    SelectPage(CanmergeControl, 0);
    ShowEmptySlot(slot);
    auto row = pick.row.lock();
    SelectPage(ChildController(row, "ChoiseControl"), 0);
    SetEnabled(row, true);
    ShowChild(row, "Gou", false);
    const bool piece = pick.pick.type == 1;
    if (!piece) {
        BagManager::Instance()->ChangeItemDatanum(pick.pick.ID, 1);
        ItemCell::SetText(row, "MaterialNum",
                          std::to_string(BagManager::Instance()->GetItemNum(pick.pick.ID)));
    }
    auto same = std::find_if(CurEquipments.begin(), CurEquipments.end(), [&](const Items& p) {
        return piece ? p.type == 1 && p.ID == pick.pick.ID && p.Level == pick.pick.Level
                     : p.type != 1 && p.ID == pick.pick.ID;
    });
    if (same != CurEquipments.end()) CurEquipments.erase(same);
    // Has to follow the ChoiseControl change above, or the freed piece would still count as used
    // and be disabled again.
    SetNeedList_ItemsGray(false);
    CompactSlots();
}

// Moves filled slots in front of empty ones and keeps the order within both groups: A, empty, B
// becomes A, B, empty. The children are gathered first because SetChildIndex reorders the list
// being walked.
void Bag_Panel::CompactSlots() {
    if (!NeedEquipment_List) return;
    std::vector<ObjectPtr> filled, empty;
    for (const auto& child : NeedEquipment_List->children()) {
        const int page = Page(child, "IsEquimeent");
        (page == 2 || page == 3 ? empty : filled).push_back(child);
    }
    int at = 0;
    for (const auto& c : filled) NeedEquipment_List->SetChildIndex(c.get(), at++);
    for (const auto& c : empty) NeedEquipment_List->SetChildIndex(c.get(), at++);
}

void Bag_Panel::ReSetEquipmentData() { ResetMain(true); }

// Returns to choosing a main piece. giveBack is true while the picked materials are unspent, false
// after a completed merge. They go back before the rebuild, so the new cells show the restored
// counts; RefreshMergeEquipList comes last because it needs the rebuilt rows and page 1 of
// MergeControl.
void Bag_Panel::ResetMain(bool giveBack) {
    if (giveBack)
        for (const auto& pick : CurEquipments)
            if (pick.type != 1) BagManager::Instance()->ChangeItemDatanum(pick.ID, 1);
    SelectPage(CurEquipment_Btn->IsEquimeent, 2);
    SelectPage(GetEquipmentData->IsEquimeent, 2);
    SelectPage(MergeControl, 1);
    if (CurEquipment_Btn->Root) CurEquipment_Btn->Root->SetTouchable(false);
    if (NeedEquipment_List) NeedEquipment_List->RemoveChildrenToPool();
    CurAddNum = 0;
    CurMergeEquipmentData.ID = -1;
    for (const auto& row : CurAllItems) {
        if (!row.obj) continue;
        SetEnabled(row.obj, true);
        ShowChild(row.obj, "lockICon", false);
    }
    RefreshEquipment_ListData();
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OnePutIn"));
    CurEquipments.clear();
    RefreshRedPoint();
    RefreshMergeEquipList();
}

// Gives back the picked materials and forgets the merge without touching a widget. Clearing
// CurEquipments keeps a second call from giving them back twice.
void Bag_Panel::DiscardPicks() {
    for (const auto& pick : CurEquipments)
        if (pick.type != 1) BagManager::Instance()->ChangeItemDatanum(pick.ID, 1);
    CurEquipments.clear();
    CurAddNum = 0;
    CurMergeEquipmentData.ID = -1;
}

// Removes picked pieces that the player no longer owns and tells whether there were any. A
// vanished main piece resets the whole choice; a vanished slot piece frees just its slot.
// Materials are skipped, as they left the bag count when picked.
bool Bag_Panel::DropVanishedPicks() {
    auto owned = [](int32_t id) {
        if (BagManager::Instance()->GetEquipmentWearState(id) == 0) return true;
        for (const auto& slot : PlayerMessageManager::Instance()->GetCurPlayerEquipments())
            if (slot->ID == id) return true;
        return false;
    };
    if (CurMergeEquipmentData.ID != -1 && !owned(CurMergeEquipmentData.ID)) {
        LogUtility::WarningFormat("合成的主装备 {0} 已不在背包中", CurMergeEquipmentData.ID);
        ResetMain(true);
        return true;
    }
    bool dropped = false;
    if (!NeedEquipment_List) return false;
    // A copy, because UnPick reorders the children through CompactSlots during the walk.
    const auto slots = NeedEquipment_List->children();
    for (const auto& slot : slots) {
        const auto* filled = std::any_cast<SlotPick>(&slot->data);
        if (!filled || filled->pick.type != 1 || owned(filled->pick.ID)) continue;
        LogUtility::WarningFormat("合成材料中的装备 {0} 已不在背包中，已移出", filled->pick.ID);
        UnPick(slot, false);
        dropped = true;
    }
    return dropped;
}

void Bag_Panel::Click_MakeSureMerge() {
    LogUtility::Info("点合成");
    MergeSfx("Button_Click_Small");
    // The blocker stands from the request to its answer: a merge is never sent twice.
    if (UIManager::Instance()->IsOpenWindow(NoClick_Panel::Name)) {
        LogUtility::Info("合成请求已发送，等待服务器回复");
        return;
    }
    // Runs before the checks so that they see its result: a lost main piece ends in the first
    // notice, a lost slot piece lowers CurAddNum and ends in the second.
    DropVanishedPicks();
    if (CurMergeEquipmentData.ID == -1 || !CurMergeEquipmentData._exdata) {
        Notice("NotChoiseEquip");
        return;
    }
    if (CurAddNum < CurMergeEquipmentData._exdata->AddQualityNeedNum) {
        Notice("NotPutAllItems");
        return;
    }
    const auto req = bag_rules::MergeRequest(PlayerMessageManager::Instance()->Uid, CurMergeEquipmentData.ID,
                                             CurEquipments);
    NetworkMgr::Instance()->Send(req);
    UIManager::Instance()->Open<NoClick_Panel>();
}

// Takes the used pieces out of the bag, shows the result and goes back to choosing. Materials need
// no step here, since picking already took them. The main piece is removed just when its wear
// state is 0; otherwise the bag is left alone.
void Bag_Panel::EquipmentAddQuality() {
    if (CurMergeEquipmentData.ID == -1) return;  // no merge of this window waits
    auto* bag = BagManager::Instance();
    for (const auto& pick : CurEquipments)
        if (pick.type == 1) bag->ChangeEquipmentDatanum(pick.ExcelId, pick.ID, -1, pick.Level);
    if (bag->GetEquipmentWearState(CurMergeEquipmentData.ID) == 0)
        bag->ChangeEquipmentDatanum(CurEquipmentExID, CurMergeEquipmentData.ID, -1, CurEquipmentLevel);
    UIManager::Instance()->GetUI<MergeSuccess_Panel>()->OpenPanel(CurEquipmentExID, CurEquipmentLevel);
    CurEquipments.clear();  // spent: nothing is given back
    ResetMain(false);
}

void Bag_Panel::MergeControl_Normal() {
    MergeSfx("Button_Click_Small");
    PanelState_Normal();
}

// Leaves the merge mode. The picks are discarded first, so RefreshNormalListdata finds the
// materials back in the bag.
void Bag_Panel::PanelState_Normal() {
    DiscardPicks();
    SelectPage(MergeControl, 0);
    SetModelState(true);
    for (const auto& row : CurAllItems) {
        if (!row.obj) continue;
        SetEnabled(row.obj, true);
        ShowChild(row.obj, "lockICon", false);
        ShowChild(row.obj, "Gou", false);
    }
    // The next merge mode starts with empty merge cells.
    SelectPage(CurEquipment_Btn->IsEquimeent, 2);
    SelectPage(GetEquipmentData->IsEquimeent, 2);
    if (CurEquipment_Btn->Root) CurEquipment_Btn->Root->SetTouchable(false);
    if (NeedEquipment_List) NeedEquipment_List->RemoveChildrenToPool();
    RefreshNormalListdata();
}

// Runs the one-key button by state. With full slots it goes on to send the merge; with a main
// piece chosen it fills the remaining slots, or sends when the rule needs none; otherwise it
// chooses a main piece and fills its slots. The lists are refreshed first, because both the choice
// and PutInMaterial read them.
void Bag_Panel::Click_AutoMerge() {
    const int merge = MergeControl ? MergeControl->selectedIndex() : 0;
    if (merge == 2 && CanmergeControl && CanmergeControl->selectedIndex() == 1) {
        Click_Merge();
        return;
    }
    RefreshMergeEquipList();
    if (merge == 2 && CurMergeEquipmentData._exdata) {
        if (CurMergeEquipmentData._exdata->AddQualityNeedNum == 0)
            Click_MakeSureMerge();
        else
            PutInMaterial(CurEquipmentExID, CurEquipmentID);
        return;
    }
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OnePutIn"));
    MergeSfx("Button_Click_Small");
    auto chosen = bag_rules::OneKeyMainPiece(CanMergeEquipments, [](size_t n) {
        return static_cast<size_t>(engine::Engine::Current().random().Range(0, static_cast<int32_t>(n)));
    });
    if (!chosen) {
        Notice("NoMergeEquip");
    } else {
        const EquipmentItems row = CanMergeEquipments[*chosen];
        ChoiseEquipmentItem(row.ExcelId, row.ID, row.Level, row.obj, true);
        PutInMaterial(row.ExcelId, row.ID);
    }
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OneKeyMerge"));
}

// Fills the slots of the main piece, materials first and then pieces of the same part and tier.
// ChoiseEquipmentItem does the picking and refuses anything past the need, so extra calls change
// nothing.
void Bag_Panel::PutInMaterial(int32_t exId, int32_t id) {
    auto rule = DB::EquipmentData::Get(exId);
    // If the main piece was refused, MergeControl is not on page 2 and nothing is picked.
    if (!rule || !rule->AddQualityNeedID || MergeControl->selectedIndex() != 2) return;
    const int32_t need = rule->AddQualityNeedNum;
    int32_t remaining = need;
    bool full = false;
    if (!HaveMaterials.empty())
        for (const int32_t entry : *rule->AddQualityNeedID) {
            if (entry < 1 || entry >= bag_rules::kFirstPieceId) continue;
            auto mat = std::find_if(HaveMaterials.begin(), HaveMaterials.end(),
                                    [entry](const EquipmentItems& r) { return r.ExcelId == entry; });
            if (mat == HaveMaterials.end()) continue;
            const EquipmentItems row = *mat;
            // Read once before the picks, since each one lowers the count. A need of 3 with 2 held
            // gives two picks and leaves 1 for the pieces below; 3 or more held sets full.
            const int32_t held = BagManager::Instance()->GetItemNum(entry);
            const int32_t times = held < need ? held : need;
            for (int32_t i = 0; i < times; ++i) ChoiseEquipmentItem(entry, row.ID, held, row.obj, false);
            if (held < need)
                remaining -= held;
            else
                full = true;
        }
    if (remaining < 1 || full) return;
    const int32_t tier = bag_rules::Tier(rule->EquipmentQuality);
    const auto rows = CurAllItems;  // picking changes no rows, but keep the walk on a copy
    for (const auto& row : rows) {
        // CurAddNum also counts picks made by hand before, which remaining does not, so this is
        // the exact stop.
        if (CurAddNum >= need) break;
        if (!bag_rules::IsPiece(row.ExcelId) || row.Part != rule->Part ||
            bag_rules::Tier(row.Quality) != tier || row.ID == id || bag_rules::MarkedWorn(row) ||
            ShowsGou(row.obj))
            continue;
        ChoiseEquipmentItem(row.ExcelId, row.ID, row.Level, row.obj, true);
    }
}

void Bag_Panel::Tip_Click() {
    MergeSfx("Button_Click_Small");
    UIManager::Instance()->Open<MergeEquipmentRule_Panel>();
}

}  // namespace UI_Project
