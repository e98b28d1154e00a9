/*
 * Drives the bag screen: worn slots, hero stats and resources, the list of unworn pieces and
 * materials, the hero model and the upgrade badges. OnInit wires buttons and subscribes to game
 * events; most of those events lead back to RefreshNormalListdata, which rebuilds the list from
 * BagManager, repeats the current sort and marks the badges. AllEquipments mirrors the piece rows
 * of that list and is what the sorts and the wear badge pass work on, so it must be refilled
 * together with the list. RefreshRedPoint runs the badge passes and publishes their three flags as
 * a single marker. Many steps depend on NormalView, because the merge mode uses the same list,
 * cells and badges.
 */
#include "screens/Bag_Panel/Bag_Panel.h"

#include "engine/core/text_format.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/Bag_Panel/BagOutside.h"
#include "screens/Bag_Panel/BagRules.h"
#include "screens/Common/CommonBindings.h"
#include "screens/Common/ItemCell.h"
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentPartIconData.h"
#include "tables/ItemData.h"

namespace UI_Project {

namespace {

void Sfx(const std::string& name) { AudioManager::Instance()->PlaySfx(name); }

}  // namespace

// Pieces are named by their unique id, since two can share a table id; materials by the table id.
// With id 12 and a piece's excelId the name is "Piece_12"; material 501 gives "Material_501"
// whatever id is passed, which is why the material loop passes 0.
std::string Bag_Panel::RowName(int32_t id, int32_t excelId) {
    return bag_rules::IsPiece(excelId) ? "Piece_" + std::to_string(id)
                                       : "Material_" + std::to_string(excelId);
}

// Binding comes first: linking the tabs already reads DownBtns, and OnInit reads the other
// members.
void Bag_Panel::Init() {
    UI_BIND_MEMBERS(BAG_PANEL_MEMBERS, _gCom);
    Common::DownBtns::LinkTabPages(DownBtns);
}

void Bag_Panel::OnInit() {
    PartSort_Click();  // the list is still empty: only the sound and the log line
    if (MyEquipment_Text) MyEquipment_Text->SetText(BaseUtility::GetLanguage("Equip_My"));
    if (auto state = UI_Project::BindController(DownBtns, "StateColtrol"))
        state->onChanged.Set([this] { Change_Panel(); });

    // Each sort button shows the page of the sort it runs; the names and the sorts differ.
    if (Merge_Btn) Merge_Btn->onClick.Set([this] { Click_Merge(); });
    // The page has to match the sort because ReapplySort picks the sort from the page after each
    // rebuild. Here page 1 maps to QualitySort_Click, so the order the player chose survives a
    // list refresh. Change the two together.
    if (LevelSort_Btn)
        LevelSort_Btn->onClick.Set([this] {
            SelectPage(SortControl, 1);
            QualitySort_Click();
        });
    if (QualitySort_Btn)
        QualitySort_Btn->onClick.Set([this] {
            SelectPage(SortControl, 2);
            PartSort_Click();
        });
    if (PartSort_Btn)
        PartSort_Btn->onClick.Set([this] {
            SelectPage(SortControl, 0);
            LevelSort_Click();
        });

    // Gives each bound slot the placeholder icon of its part. Page 0 set here is provisional:
    // RefreshPlayerEqyuipMentData, called below, moves the empty slots to page 2.
    for (int32_t part : {1, 3, 5, 2, 4, 6}) {
        auto cell = SlotCell(part);
        if (!cell->Root) continue;
        SelectPage(cell->IsEquimeent, 0);
        if (auto icons = DB::EquipmentPartIconData::Get(part); icons && cell->NoEquipmentIcon)
            cell->NoEquipmentIcon->SetUrl(
                FIconHelper::GetIconUrl(icons->NoEquipmentIcon, ItemCell::IconPackage));
    }
    RegisterMarkers();
    SelectPage(GetEquipmentData->IsWearEquipControl, 1);
    RefreshPlayerEqyuipMentData();
    RefreshNormalListdata();

    if (DataList) {
        // A tap on the list or a scroll hides the material bubble, which is placed once and would
        // not follow its row.
        DataList->onClick.Set([this] { CloseItemBubble(); });
        if (auto* pane = DataList->scrollPane()) pane->onScroll.Set([this] { CloseItemBubble(); });
    }

    EventDispatcher::RegisterEvent(EventDefine::Eve_WearEquipAddQuality,
                                   Handler(this, &Bag_Panel::WearEquipmentChange), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &Bag_Panel::RefreshRes), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BagEquipmentChange,
                                   Handler(this, &Bag_Panel::RefreshNormalListdata), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BagItemChange,
                                   Handler(this, &Bag_Panel::RefreshNormalListdata), true);
    // A level-up changes the piece's level and the material counts: the list only, since the
    // detail panel stands over the bag and the model stays hidden under it.
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelUpEquipment,
                                   Handler(this, &Bag_Panel::RefreshNormalListdata), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_AutoLevelAction,
                                   Handler(this, &Bag_Panel::RefreshNormalListdata), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_EquipageDecompose,
                                   Handler(this, &Bag_Panel::EquipageDecompose), true);
    // This event has two handlers: this one rebuilds the list, the next one is the merge mode's
    // own reaction.
    EventDispatcher::RegisterEvent(EventDefine::Eve_EquipmentAddQuality,
                                   Handler(this, &Bag_Panel::RefreshNormalListdata), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_EquipmentAddQuality,
                                   Handler(this, &Bag_Panel::EquipmentAddQuality), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, Handler(this, &Bag_Panel::PanelState_Normal),
                                   true);

    bag_outside::SetDownBtnsText(DownBtns);
    if (PutInEquipment_Desc) PutInEquipment_Desc->SetText(BaseUtility::GetLanguage("PutIn_MainEquip"));
    if (MakeSureMerge_Btn) MakeSureMerge_Btn->SetText(BaseUtility::GetLanguage("Merge"));
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->SetText(BaseUtility::GetLanguage("OnePutIn"));
    if (Tip_Btn) Tip_Btn->onClick.Set([this] { Tip_Click(); });
    if (CancelMerge_Btn) CancelMerge_Btn->onClick.Set([this] { MergeControl_Normal(); });
    if (CurEquipment_Btn->Root) CurEquipment_Btn->Root->onClick.Set([this] { ReSetEquipmentData(); });
    SelectPage(CurEquipment_Btn->DiControl, 1);
    SelectPage(GetEquipmentData->DiControl, 1);
    if (MakeSureMerge_Btn) MakeSureMerge_Btn->onClick.Set([this] { Click_MakeSureMerge(); });
    if (OneKeyMerge_Btn) OneKeyMerge_Btn->onClick.Set([this] { Click_AutoMerge(); });
    SetModelData();
}

void Bag_Panel::OnShow() {
    // Puts the tabs back on the bag's page. Change_Panel ignores page 1, so this does not
    // navigate, and a later move to page 2 or 4 is again a change of page that raises onChanged.
    SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 1);
    PanelState_Normal();
    RefreshRes();
    bag_outside::RefreshOtherBadges();
    RefreshRedPoint();
}

// Hiding goes through CloseAllBubble, so it also rebuilds the list.
void Bag_Panel::OnHide() { CloseAllBubble(); }

// An unknown part gives a cell without a Root rather than a null pointer, so callers can test
// cell->Root directly.
Bag_Panel::CellPtr Bag_Panel::SlotCell(int32_t part) const {
    switch (part) {
        case 1:
            return Weapon;
        case 2:
            return Headwear;
        case 3:
            return Armor;
        case 4:
            return Ring;
        case 5:
            return Cuff;
        case 6:
            return Shoe;
        default:
            return std::make_shared<Cell>(nullptr);
    }
}

// A missing controller counts as the normal view.
bool Bag_Panel::NormalView() const { return !MergeControl || MergeControl->selectedIndex() == 0; }

// Hands the badge objects inside the bottom tabs to RedPointManager. A tab or badge that is not
// found is skipped. Build_CanLevel and Build_JinKuang_CanLevel share one badge object.
void Bag_Panel::RegisterMarkers() {
    auto mark = [this](RedPointType type, const char* tab, const char* badge) {
        if (auto obj = Child(Child(DownBtns, tab), badge))
            RedPointManager::Instance()->AddRedPoint(type, obj);
    };
    mark(RedPointType::Talent_CanLevel, "Game_Btn", "NormalRedPoint");
    mark(RedPointType::Build_CanLevel, "Play_Btn", "Build_LevelRedPoint");
    mark(RedPointType::Build_Build_ClaimReward, "Play_Btn", "NormalRedPoint");
    mark(RedPointType::Build_JinKuang_CanLevel, "Play_Btn", "Build_LevelRedPoint");
}

void Bag_Panel::RefreshAllData() {
    RefreshPlayerEqyuipMentData();
    RefreshNormalListdata();
    RefreshRes();
    SetModelState(true);
}

void Bag_Panel::RefreshPlayerEqyuipMentData() {
    RefreshAtkData();
    auto* player = PlayerMessageManager::Instance();
    for (int32_t part : {1, 3, 5, 2, 4, 6}) {
        auto cell = SlotCell(part);
        auto slot = player->SlotOfPart(part);
        if (!cell->Root || !slot) continue;
        // An ID of -1 means nothing is worn on this part. The slot goes to its empty page and
        // loses its badge; any click handler from an earlier piece stays attached, and its own
        // page check makes it harmless.
        if (slot->ID == -1) {
            SelectPage(cell->IsEquimeent, 2);
            SelectPage(cell->RedPointControl, 0);
        } else {
            SetEquipmentData(cell, slot->Level, slot->ExcelID, slot->ID, true);
        }
    }
}

void Bag_Panel::SetEquipmentData(const CellPtr& item, int32_t CurLevel, int32_t CurExcelID, int32_t CurID,
                                 bool CanClick, bool AddEquipmentFlag) {
    if (item) SetEquipmentData(item->Root, CurLevel, CurExcelID, CurID, CanClick, AddEquipmentFlag);
}

// Returns the binding stored in item->data, creating it on first use. Pooled items keep their
// data, so a reused row is bound only once; other code must not store something else in data on
// these rows. Null and non-button items give nullptr, which callers have to test.
Bag_Panel::CellPtr Bag_Panel::CellOf(const ObjectPtr& item) const {
    if (!item || item->kind() != engine::ui::ObjectKind::Button) return nullptr;
    if (auto* kept = std::any_cast<CellPtr>(&item->data)) return *kept;
    auto cell = std::make_shared<Cell>(item);
    item->data = cell;
    return cell;
}

// Caches each icon name's URL, since many rows share the same few icons. The returned reference
// stays valid as entries are added, because std::map does not move its elements.
const std::string& Bag_Panel::IconUrl(const std::string& icon) {
    auto it = iconUrls_.find(icon);
    if (it == iconUrls_.end())
        it = iconUrls_.emplace(icon, FIconHelper::GetIconUrl(icon, ItemCell::IconPackage)).first;
    return it->second;
}

// The piece look of ItemCell::ShowPiece, through the row's binding.
void Bag_Panel::FillPiece(const Cell& cell, int32_t excelId, const std::string& levelText) {
    SelectPage(cell.IsEquimeent, 0);
    SelectPage(cell.LevelUpTip, 0);
    if (auto item = DB::ItemData::Get(excelId)) {
        if (cell.BGIcon) cell.BGIcon->SetUrl(IconUrl(item->RarityIcon));
        if (cell.CircleIcon) cell.CircleIcon->SetUrl(IconUrl(item->CircleIcon));
        if (cell.Equipmenticon) cell.Equipmenticon->SetUrl(IconUrl(item->Icon));
    }
    if (auto piece = DB::EquipmentData::Get(excelId); piece && cell.Quality)
        cell.Quality->SetUrl(IconUrl(piece->EquipmentQualityIcon));
    if (cell.Level) cell.Level->SetText(levelText);
}

void Bag_Panel::FillStack(const Cell& cell, int32_t itemId, int32_t count) {
    SelectPage(cell.IsEquimeent, 1);
    SelectPage(cell.LevelUpTip, 0);
    if (auto item = DB::ItemData::Get(itemId)) {
        if (cell.BGIcon) cell.BGIcon->SetUrl(IconUrl(item->RarityIcon));
        if (cell.Materialicon) cell.Materialicon->SetUrl(IconUrl(item->Icon));
    }
    if (cell.MaterialNum) cell.MaterialNum->SetText(std::to_string(count));
}

// Clears what an earlier use, including the merge mode, may have left on a pooled row.
// RedPointControl is not reset here; RefreshNormalListdata does that after sorting.
void Bag_Panel::ResetRow(const ObjectPtr& item, const Cell& cell) const {
    item->SetTouchable(true);
    item->SetGrayed(false);
    SelectPage(cell.ChoiseControl, 0);
    if (cell.Gou) cell.Gou->SetVisible(false);
    if (cell.lockICon) cell.lockICon->SetVisible(false);
    SelectPage(cell.IsWearEquipControl, 1);
    if (cell.IsWear_Text) cell.IsWear_Text->SetText("");
}

void Bag_Panel::SetEquipmentData(const ObjectPtr& item, int32_t CurLevel, int32_t CurExcelID, int32_t CurID,
                                 bool CanClick, bool) {
    if (!item) return;
    const std::string level = engine::Format(BaseUtility::GetLanguage("LV_1"), CurLevel);
    if (auto cell = CellOf(item))
        FillPiece(*cell, CurExcelID, level);
    else
        ItemCell::ShowPiece(item, CurExcelID, level);
    item->SetTouchable(CanClick);
    // The handler is stored on the item itself, so a strong pointer captured here would be a cycle
    // that keeps the item alive forever.
    std::weak_ptr<engine::ui::Object> weak = item;
    item->onClick.Set([this, weak, CurLevel, CurExcelID, CurID] {
        Sfx("Button_Click_Small");
        auto cell = weak.lock();
        // The page is read at tap time, not when the handler is set: a slot emptied since then is
        // on page 2, and the tap only plays the sound.
        auto look = ChildController(cell, "IsEquimeent");
        if (look && look->selectedIndex() == 0) OpenEquipmentMessageBubble(CurID, CurExcelID, CurLevel);
    });
}

void Bag_Panel::OpenEquipmentMessageBubble(int32_t id, int32_t exId, int32_t level) {
    LogUtility::Info("点击打开详细信息");
    // In the merge mode a tap must not open the details, and the model must stay as it is, so this
    // test comes before SetModelState.
    if (!NormalView()) return;
    SetModelState(false);
    UIManager::Instance()->GetUI<EquipmentMsg_Panel>()->OpenEquipmentPanel(id, exId, level);
}

// Rebuilds the whole list: pieces, separator, materials, then sort, then badges. The badges come
// last because they rely on the finished AllEquipments. The wear pass at the end only updates its
// flags and cells; publishing the bag's marker is left to RefreshRedPoint.
void Bag_Panel::RefreshNormalListdata() {
    if (!DataList) return;
    // Has to be a named object so that it lives until the function returns. ReapplySort opens a
    // second batch on the same list meanwhile, so batches must be able to nest.
    const bag_rules::ListBatch batch(DataList.get());
    DataList->RemoveChildrenToPool();
    // The old rows point at items that have just gone back to the pool and may come out again as
    // other pieces; keeping them would put badges on the wrong rows.
    AllEquipments.clear();
    const std::string lvFormat = BaseUtility::GetLanguage("LV_1");
    for (const auto& piece : BagManager::Instance()->AllEquipments()) {
        auto item = DataList->AddItemFromPool();
        auto cell = CellOf(item);
        if (!cell) break;
        item->SetName(RowName(piece->ID, piece->ExcelId));
        ResetRow(item, *cell);
        FillPiece(*cell, piece->ExcelId, engine::Format(lvFormat, piece->Level));
        std::weak_ptr<engine::ui::Object> weak = item;
        // These are copies from the moment of the rebuild. A piece's level can change later, which
        // is why the level-up events also rebuild the list: otherwise a tap would open the details
        // with the old level.
        const int32_t id = piece->ID, exId = piece->ExcelId, level = piece->Level;
        item->onClick.Set([this, weak, id, exId, level] {
            Sfx("Button_Click_Small");
            auto look = ChildController(weak.lock(), "IsEquimeent");
            if (look && look->selectedIndex() == 0) OpenEquipmentMessageBubble(id, exId, level);
        });
        EquipmentItems row;
        row.ID = piece->ID;
        row.ExcelId = piece->ExcelId;
        row.Level = piece->Level;
        if (auto data = DB::EquipmentData::Get(piece->ExcelId)) {
            row.Quality = data->EquipmentQuality;
            row.Part = data->Part;
        }
        row.obj = item->asCom();
        AllEquipments.push_back(std::move(row));
    }
    // The separator comes from its own template and is not a button, so CellOf returns nullptr for
    // it and the badge loop below passes over it.
    DataList->AddItemFromPool(BagPackage::ListItemTip::URL);
    for (const auto& [id, stack] : BagManager::Instance()->AllIems()) {
        if (stack->type != bag_rules::kMaterialType) continue;
        auto item = DataList->AddItemFromPool();
        auto cell = CellOf(item);
        if (!cell) break;
        item->SetName(RowName(0, stack->ExcelId));
        ResetRow(item, *cell);
        FillStack(*cell, stack->ExcelId, stack->num);
        // Only the id is captured; the table row is looked up again on the tap, and if there is
        // none the tap just plays the sound.
        const int32_t itemId = stack->ExcelId;
        std::weak_ptr<engine::ui::Object> weak = item;
        item->onClick.Set([this, weak, itemId] {
            Sfx("Button_Click_Small");
            auto row = DB::ItemData::Get(itemId);
            if (auto cell = weak.lock(); cell && row) OpenItemMessageBubble(*row, cell);
        });
    }
    ReapplySort();
    // Pooled rows keep the badge page of their last use, so all are cleared before the wear pass
    // marks the current ones.
    for (const auto& child : DataList->children())
        if (auto cell = CellOf(child)) SelectPage(cell->RedPointControl, 0);
    RefreshEquipmentWearRedPoint();
}

// Repeats the sort that matches the selected page. It calls the button handlers, so a rebuild
// plays the click sound too. Without a SortControl the rows keep the order in which they were
// added.
void Bag_Panel::ReapplySort() {
    switch (SortControl ? SortControl->selectedIndex() : -1) {
        case 0:
            LevelSort_Click();
            break;
        case 1:
            QualitySort_Click();
            break;
        case 2:
            PartSort_Click();
            break;
        default:
            break;
    }
}

// Sorting can reorder AllEquipments as well as the list, so do not keep an index or pointer into
// it across a sort.
void Bag_Panel::LevelSort_Click() {
    Sfx("Button_Click_Small");
    if (!DataList) return;
    const bag_rules::ListBatch batch(DataList.get());
    BagManager::Instance()->LevelSort_Click(*DataList, AllEquipments);
}

void Bag_Panel::QualitySort_Click() {
    Sfx("Button_Click_Small");
    if (!DataList) return;
    const bag_rules::ListBatch batch(DataList.get());
    BagManager::Instance()->QualitySort_Click(*DataList, AllEquipments);
}

void Bag_Panel::PartSort_Click() {
    Sfx("Button_Click_Small");
    if (!DataList) return;
    const bag_rules::ListBatch batch(DataList.get());
    BagManager::Instance()->PartSort_Click(*DataList, AllEquipments);
}

void Bag_Panel::OpenItemMessageBubble(const DB::ItemData& item, const ObjectPtr& obj) {
    LogUtility::Info("点打开强化卷气泡 ");
    // The same tap also reaches the list's own click handler, which would hide the bubble at once.
    // The flag makes CloseItemBubble skip that one call; the next tap or scroll then hides it.
    CloseItemBubbleflag = true;
    auto& bubble = *ItemBubble;
    if (!bubble.Root) return;
    const engine::ui::Object* parent = bubble.Root->parent();
    // Converts the row's top left corner into the coordinates of the bubble's parent, then moves
    // to the middle of the row. A corner at (100, 300) and a width of 80 put the bubble at (140,
    // 300).
    const engine::Vector2 corner = obj->TransformPoint({0, 0}, parent);
    bubble.Root->SetXY(corner.x + obj->width() / 2, corner.y);
    bubble.Root->SetVisible(true);
    if (bubble.Desc) bubble.Desc->SetText(item.Dec);
    if (bubble.ItemName) bubble.ItemName->SetText(item.Name);
}

void Bag_Panel::CloseItemBubble() {
    if (CloseItemBubbleflag) {
        CloseItemBubbleflag = false;
        return;
    }
    if (ItemBubble->Root) ItemBubble->Root->SetVisible(false);
}

void Bag_Panel::CloseAllBubble() {
    if (CloseItemBubbleflag)
        CloseItemBubbleflag = false;
    else if (ItemBubble->Root)
        ItemBubble->Root->SetVisible(false);
    LogUtility::Info("点击打开详细信息");
    RefreshNormalListdata();
}

void Bag_Panel::EquipageDecompose() { CloseAllBubble(); }

// Also refreshes the hero's stats, as one player change event serves both.
void Bag_Panel::RefreshRes() {
    auto* player = PlayerMessageManager::Instance();
    auto caption = [this](const char* button, int64_t value) {
        if (auto b = Child(BagResData, button)) b->SetText(std::to_string(value));
    };
    caption("Gold_Btn", player->Gold());
    caption("Diamond_Btn", player->Diamond());
    caption("Heart_Btn", player->Heart());
    caption("Wood_Btn", player->Wood());
    RefreshAtkData();
}

void Bag_Panel::RefreshAtkData() {
    const RoleInfo hero = PlayerMessageManager::Instance()->BattleInfo();
    if (ATK) ATK->SetText(std::to_string(hero.Atk));
    if (HP) HP->SetText(std::to_string(hero.Mhp));
    if (DEF) DEF->SetText(std::to_string(hero.Def));
}

// Recomputes the wear and level-up flags from nothing and marks the cells: page 1 for a piece
// worth wearing, page 2 for a worn piece that can be levelled. The flags are computed in the merge
// mode too.
void Bag_Panel::RefreshEquipmentWearRedPoint() {
    RedPoint_Wear_Lv1 = false;
    RedPoint_LevelUp_Lv2 = false;
    const bool normal = NormalView();
    auto* player = PlayerMessageManager::Instance();
    for (int32_t part = 1; part <= 6; ++part) {
        auto slot = player->SlotOfPart(part);
        if (!slot) continue;
        if (slot->ID == -1) {
            // With nothing worn, every unworn piece of this part counts, whatever its quality.
            for (const auto& row : AllEquipments) {
                if (row.Part != part) continue;
                if (auto cell = CellOf(row.obj)) SelectPage(cell->RedPointControl, 1);
                RedPoint_Wear_Lv1 = true;
            }
            continue;
        }
        auto worn = DB::EquipmentData::Get(slot->ExcelID);
        // Only a strictly higher quality counts: with quality 3 worn, a 3 is passed over and a 4
        // is marked. A worn piece missing from the table counts as 0.
        const int32_t wornQuality = worn ? worn->EquipmentQuality : 0;
        for (const auto& row : AllEquipments) {
            if (row.Part != part || row.Quality <= wornQuality) continue;
            if (normal)
                if (auto cell = CellOf(row.obj)) SelectPage(cell->RedPointControl, 1);
            RedPoint_Wear_Lv1 = true;
        }
        // Must run for each worn slot, even once the flag is true, because the call also sets or
        // clears that slot's badge.
        if (RefreshCanLevelUpRedPoint(part, slot->ExcelID, slot->Level, SlotCell(part)->Root))
            RedPoint_LevelUp_Lv2 = true;
    }
}

// Returns whether the worn piece can be levelled and updates its badge. The badge is cleared in
// either mode but shown only in the normal view, so in the merge mode true can come back with no
// badge visible.
bool Bag_Panel::RefreshCanLevelUpRedPoint(int32_t part, int32_t Exid, int32_t Level, const ObjectPtr& obj) {
    if (!bag_rules::CanLevelUp(part, Exid, Level)) {
        SelectPage(ChildController(obj, "RedPointControl"), 0);
        return false;
    }
    if (NormalView()) SelectPage(ChildController(obj, "RedPointControl"), 2);
    return true;
}

bool Bag_Panel::GetEquipmentItems(const EquipmentItems& piece,
                                  const std::vector<EquipmentItems>& rows) const {
    return bag_rules::CanMerge(piece, rows);
}

void Bag_Panel::RefreshMergeEquipRedPoint() {
    RedPoint_Merge_Lv3 = false;
    // In the merge mode CurAllItems holds the merge list's rows with their cells, so it is tested
    // as it stands; overwriting it here would lose those cells.
    if (NormalView()) {
        CurAllItems.clear();
        auto add = [this](int32_t id, int32_t exId, int32_t level) {
            EquipmentItems row;
            row.ID = id;
            row.ExcelId = exId;
            row.Level = level;
            if (auto data = DB::EquipmentData::Get(exId)) {
                row.Quality = data->EquipmentQuality;
                row.Part = data->Part;
            }
            CurAllItems.push_back(std::move(row));
        };
        for (const auto& piece : BagManager::Instance()->AllEquipments())
            add(piece->ID, piece->ExcelId, piece->Level);
        // Worn pieces take part in the merge test along with the unworn ones.
        for (const auto& slot : PlayerMessageManager::Instance()->GetCurPlayerEquipments())
            add(slot->ID, slot->ExcelID, slot->Level);
        for (const auto& [id, stack] : BagManager::Instance()->AllIems()) {
            if (stack->type != bag_rules::kMaterialType) continue;
            EquipmentItems row;
            row.ID = stack->ID;
            row.ExcelId = stack->ExcelId;
            CurAllItems.push_back(std::move(row));
        }
    }
    // Materials are not tested as the piece to merge, but they remain in the rows that the test
    // sees. One mergeable piece is enough to light the button.
    for (const auto& row : CurAllItems)
        if (bag_rules::IsPiece(row.ExcelId) && GetEquipmentItems(row, CurAllItems)) {
            RedPoint_Merge_Lv3 = true;
            break;
        }
    SelectPage(ChildController(Merge_Btn, "RedPointControl"), RedPoint_Merge_Lv3 ? 1 : 0);
}

// Clears the row badges first, then runs both passes, since BagMarker needs all three flags up to
// date. It relies on AllEquipments matching the list on screen.
void Bag_Panel::RefreshRedPoint() {
    if (DataList)
        for (const auto& child : DataList->children())
            SelectPage(ChildController(child, "RedPointControl"), 0);
    RefreshMergeEquipRedPoint();
    RefreshEquipmentWearRedPoint();
    const RedPointType shown =
        bag_rules::BagMarker(RedPoint_Wear_Lv1, RedPoint_LevelUp_Lv2, RedPoint_Merge_Lv3);
    auto* badges = RedPointManager::Instance();
    // At most one of the three kinds is shown; the other two are switched off explicitly, so a
    // marker from an earlier refresh does not linger.
    for (RedPointType kind : {RedPointType::Equipment_CanWear, RedPointType::Equipment_CanLevel,
                              RedPointType::Equipment_CanADDQuality})
        badges->ShowRedPoint(kind, kind == shown);
}

void Bag_Panel::SetModelData() {
    // The model is created once and kept in playerobj; later calls only attach it to the Model
    // widget again. If loading or instantiating fails, playerobj stays empty and the next call
    // tries again.
    if (!playerobj) {
        auto prefab = AssetBundleManager::Instance()->LoadPrefab(ModelAsset);
        if (!prefab) {
            LogUtility::Warning("the bag's hero model " + ModelAsset + " is missing");
            return;
        }
        auto instance = prefab->Instantiate();
        if (!instance) return;
        // Shown through the UI for the whole run, whatever scene is loaded.
        instance->DontDestroyOnLoad();
        auto& t = instance->transform();
        t.scale = {400, 400, 400};
        t.position = {Model ? Model->x() : 0, Model ? Model->y() : 0, -100};
        playerobj = engine::ObjectRef(instance);
        AnimCtrl = instance->GetComponent<PlayerAnimCtrl>();
        if (AnimCtrl) AnimCtrl->InitAnimCtrl();
    }
    if (!Model) return;
    Model->SetNativeObject(std::make_shared<engine::ui::SceneObjectWrapper>(playerobj));
    Model->SetVisible(true);
}

void Bag_Panel::SetModelState(bool show) {
    if (Model) Model->SetVisible(show);
}

// Equipping can happen while the model is hidden under the detail panel, so it is made visible
// before the animation plays. Only the worn slots and stats are refreshed here; the list has its
// own events.
void Bag_Panel::WearEquipmentChange() {
    if (Model && !Model->visible()) Model->SetVisible(true);
    if (AnimCtrl) AnimCtrl->PlayAnimByState(PlayerAnimState::EquipmentChange, nullptr);
    RefreshPlayerEqyuipMentData();
}

// Pages 2 and 4 leave the bag, closing it before the other screen opens. Other pages, including
// the bag's own page 1, do nothing.
void Bag_Panel::Change_Panel() {
    auto state = UI_Project::BindController(DownBtns, "StateColtrol");
    if (!state) return;
    switch (state->selectedIndex()) {
        case 2:
            Close_Panel();
            bag_outside::OpenMainMenu();
            break;
        case 4:
            Close_Panel();
            bag_outside::OpenTalents();
            break;
        default:
            break;
    }
}

void Bag_Panel::Close_Panel() { UIManager::Instance()->Close<Bag_Panel>(); }

// Shows a message with the shared "Tip" title. The key is a language key, not the text itself, and
// no callbacks are passed, so the caller learns nothing of the player's answer.
void Bag_Panel::Notice(const std::string& key) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
        BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage(key), nullptr, nullptr, true);
}

}  // namespace UI_Project
