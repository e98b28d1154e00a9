/*
 * Shows one piece of equipment and turns the taps on it into requests. The fields CurID, CurExID
 * and CurLevel name the piece; RefreshEquipmentData sets them and redraws, and the tap methods
 * read them, so it has to run before a tap. Wearing changes the player model only when its event
 * arrives, while levelling by one and lowering change the bag right after the request is sent. The
 * registered events then redraw the panel with a new level or close it. Lowering goes through a
 * bubble, which Refund supplies with the amounts to show.
 */
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/ItemCell.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/ActorSkillData.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentNeedMaterialData.h"
#include "tables/EquipmentQualityData.h"
#include "tables/ItemData.h"

namespace UI_Project {

namespace EquipmentMsg_Package {

// Root is bound before the members because they are looked up beneath it; the two bindings below
// follow the same order.
Title::Title(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TITLE_MEMBERS, Root);
}

EquipmentMsg_Quality::EquipmentMsg_Quality(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(EQUIPMENT_MSG_QUALITY_MEMBERS, Root);
}

SkillDescItem::SkillDescItem(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(SKILL_DESC_ITEM_MEMBERS, Root);
}

}  // namespace EquipmentMsg_Package

namespace {

void Sfx(const std::string& name) { AudioManager::Instance()->PlaySfx(name); }
std::string Lang(const std::string& key) { return BaseUtility::GetLanguage(key); }

// Puts the player's Uid into the request, so callers fill in only the fields of their own message.
// Any message type passed here needs a UserId field.
template <class Req>
void Send(Req req) {
    req.UserId = PlayerMessageManager::Instance()->Uid;
    NetworkMgr::Instance()->Send(req);
}

}  // namespace

void EquipmentMsg_Panel::Init() { UI_BIND_MEMBERS(EQUIPMENT_MSG_PANEL_MEMBERS, _gCom); }

void EquipmentMsg_Panel::OnInit() {
    // Sets up one button and skips it if the package lacks it. A null caption leaves its text
    // alone and a null sound keeps the tap silent. The sound is captured as a bare pointer, so
    // pass only strings that outlive the button, such as literals.
    auto button = [](const ButtonPtr& b, const char* caption, const char* sound,
                     std::function<void()> action) {
        if (!b) return;
        if (caption) b->SetText(Lang(caption));
        b->onClick.Set([sound, action = std::move(action)] {
            if (sound) Sfx(sound);
            action();
        });
    };
    button(AddEquipment, "Equip_Wear", "Button_Click_Small", [this] { AddEquipment_Click(); });
    button(SubEquipment, "Equip_NotWear", "Button_Click_Small", [this] { SubEquipment_Click(); });
    button(LevelUP_Bttn, "Level_Up", "Button_Click_Small", [this] { LevelUP_Btn_Click(); });
    button(LevelUp_Max_Btn, "OneKey_LevelUp", "Button_Click_Small", [this] { LevelUp_Max_Btn_Click(); });
    button(Down_Level_Btn, "DownLevel", "Button_Click_Small", [this] { OpenDownQuality(true); });
    button(Down_Quality_Btn, "DownQuality", "Button_Click_Small", [this] { OpenDownQuality(false); });
    // The bubble must have been bound by Init before this point, since it is dereferenced to reach
    // its buttons.
    auto& bubble = *Down_Quality;
    button(bubble.MakeSure_Down_Quality_Btn, "MakeSure", nullptr, [this] { MakeSureDownQuality(); });
    button(bubble.Cancel_Down_Quality_Btn, "Cancel", "Button_Click_Small",
           [this] { CloseDownQualityBubble(); });
    button(bubble.Close_DownQuality, nullptr, "Button_Click_Small", [this] { CloseDownQualityBubble(); });
    button(Clsoe_Bubble_Btn, nullptr, "Cancel", [this] { Close_Panel(); });
    button(Close_Btn_Full, nullptr, nullptr, [this] { Close_Panel(); });
    if (Skill_Desc) Skill_Desc->SetText(Lang("EquipQuality_Desc"));
    if (Skill_DescList)
        Skill_DescList->itemRenderer = [this](int index, const ObjectPtr& item) {
            Skill_DescListRenderer(index, item);
        };
    RegisterEvent(true);
}

// One list serves for both values of v, so an event added here is handled the same way in both
// directions. The handlers point at this panel, which therefore has to live as long as they are
// registered.
void EquipmentMsg_Panel::RegisterEvent(bool v) {
    EventDispatcher::RegisterEvent(EventDefine::Eve_WearEquipmentChange,
                                   Handler(this, &EquipmentMsg_Panel::WearEquipmentChange), v);
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelUpEquipment,
                                   Handler(this, &EquipmentMsg_Panel::RefreshData), v);
    EventDispatcher::RegisterEvent(EventDefine::Eve_AutoLevelAction,
                                   Handler(this, &EquipmentMsg_Panel::AutoLevelRefreshData), v);
    EventDispatcher::RegisterEvent(EventDefine::Eve_EquipageDecompose,
                                   Handler(this, &EquipmentMsg_Panel::Close_Panel), v);
}

// Fills the panel before opening it, so the window comes up with this piece's values. The children
// must already be bound, because the refresh writes straight into them.
void EquipmentMsg_Panel::OpenEquipmentPanel(int32_t ID, int32_t ExID, int32_t Level) {
    RefreshEquipmentData(ID, ExID, Level);
    UIManager::Instance()->Open<EquipmentMsg_Panel>();
}

void EquipmentMsg_Panel::RefreshEquipmentData(int32_t ID, int32_t Exid, int32_t Level) {
    // The fields, the cell and the worn page are set ahead of the row lookup, so they change even
    // for a table id without a row.
    CurID = ID;
    CurExID = Exid;
    CurLevel = Level;
    SetEquipmentData(EquipmentMsg, Level, Exid);
    auto* bag = BagManager::Instance();
    SelectPage(BtnControl, bag->GetEquipmentWearState(ID) == 1 ? 0 : 1);
    auto row = DB::EquipmentData::Get(Exid);
    if (!row) return;  // the table logged it; the rest stays as it was

    // Material and costs are those of the current level, the price of going from Level to Level +
    // 1. GetMaterialNum returns the amount needed and writes the amount owned into have.
    const int32_t material = bag->GetMaterialID(row->Part, Level);
    int32_t have = 0;
    const int32_t need = bag->GetMaterialNum(row->Part, Level, have);
    const std::string materialIcon = material > 0 ? bag->GetItemIconName(material) : std::string();
    // Both buttons carry the same material icon: the first shows what the player owns, the second
    // what the step costs. The gold pair below is split the same way.
    for (const auto& [button, count] : {std::pair{Material_Data1, have}, std::pair{Material_Data2, need}}) {
        if (!button) continue;
        button->SetIcon(FIconHelper::GetIconUrl(materialIcon, ItemCell::IconPackage));
        button->SetText(std::to_string(count));
    }
    if (Gold_Data1) Gold_Data1->SetText(std::to_string(PlayerMessageManager::Instance()->Gold()));
    if (Gold_Data2) Gold_Data2->SetText(std::to_string(bag->GetLevelNeedGoldNum(Level)));
    if (EquipMent_text) EquipMent_text->SetText(engine::Format("LV:{0}/{1}", Level, row->IntensifyMax));
    // Level 1 gives the base value, and each further level adds IntensifyAddNum: with TypeNum 100,
    // IntensifyAddNum 5 and level 3 the caption is 100 + 5 * 2 = 110.
    if (ATK_Btn_Message) {
        SelectPage(ATK_Btn_Message->GetController("TypeContral"), row->Type);
        // 64-bit: a level the server sends may be far beyond the table
        ATK_Btn_Message->SetText(
            std::to_string(int64_t{row->TypeNum} + int64_t{row->IntensifyAddNum} * (int64_t{Level} - 1)));
    }
    if (Equipment_name->title) Equipment_name->title->SetText(row->Name);
    if (Equipment_Desc) Equipment_Desc->SetText(row->Dec);
    // Both lists are stored before the list control is filled, because Skill_DescListRenderer
    // reads them for each row.
    CurAllSkillList = row->EquipmentSkill_dec;
    TakeEffectSkillList = row->EquipmentSkill;
    // Integer division drops the last digit: a quality of 32 gives tier 3, which names the quality
    // row and selects page 2, as pages count from 0.
    const int32_t tier = row->EquipmentQuality / 10;
    if (Quality_Text) {
        auto quality = DB::EquipmentQualityData::Get(tier);
        Quality_Text->SetText(quality ? quality->QualityName : std::string());
    }
    SelectPage(QualityCopntrol, tier - 1);
    if (Skill_DescList) {
        // Emptying the list first leaves no rows of the previous piece when this one has no skill
        // column. The values come in pairs, so six make three rows, and an odd value at the end
        // gets no row.
        Skill_DescList->SetNumItems(0);
        if (CurAllSkillList) Skill_DescList->SetNumItems(static_cast<int>(CurAllSkillList->size() / 2));
    }
}

// CurLevel is the parameter here and hides the field, so the bubble can draw a piece at level 1
// while the panel itself stays at level 7.
void EquipmentMsg_Panel::SetEquipmentData(const ObjectPtr& item, int32_t CurLevel, int32_t CurExcelID,
                                          int32_t) {
    ItemCell::ShowPiece(item, CurExcelID, engine::Format("LV{0}", CurLevel));
}

// Row index reads the pair at 2 * index: row 1 takes value 2 as the quality step and value 3 as
// the skill id. The test up front covers the second value of the pair, so a list that is absent or
// too short leaves the row untouched.
void EquipmentMsg_Panel::Skill_DescListRenderer(int index, const ObjectPtr& item) {
    if (!CurAllSkillList || 2 * static_cast<size_t>(index) + 1 >= CurAllSkillList->size()) return;
    const int32_t q = (*CurAllSkillList)[2 * static_cast<size_t>(index)];
    const int32_t s = (*CurAllSkillList)[2 * static_cast<size_t>(index) + 1];
    EquipmentMsg_Package::SkillDescItem row(item);
    if (row.Desc) {
        auto skill = DB::ActorSkillData::Get(s);
        row.Desc->SetText(skill ? skill->Desc : std::string());
    }
    SelectPage(row.QualityControl, q - 1);
    // A skill counts as in force when its id is also in TakeEffectSkillList; without that list
    // every row shows as not yet in force.
    const bool inForce =
        TakeEffectSkillList &&
        std::find(TakeEffectSkillList->begin(), TakeEffectSkillList->end(), s) != TakeEffectSkillList->end();
    SelectPage(row.TakeEffectControl, inForce ? 0 : 1);
    // The height follows the description, so this has to come after its text is set; 10 is added
    // to it.
    if (row.Root && row.Desc) row.Root->SetSize(row.Root->width(), row.Desc->height() + 10);
}

void EquipmentMsg_Panel::AddEquipment_Click() {
    LogUtility::Info("点装备");
    SendWear(1);
}

void EquipmentMsg_Panel::SubEquipment_Click() {
    LogUtility::Info("点卸载");
    SendWear(0);
}

// Sends 1 to wear and 0 to take off. Nothing changes locally until WearEquipmentChange runs, and
// that method works on CurID, CurExID and CurLevel as they are at that time.
void EquipmentMsg_Panel::SendWear(int32_t msgType) {
    CSWearEquipageReq req;
    req.Id = CurID;
    req.MsgType = msgType;
    Send(req);
}

// Runs for both directions and tells them apart by the wear state, which must be read before
// anything changes: 1 means the piece was still worn, so it has now been taken off. Without a
// table row there is no slot to update, but the bag is still adjusted.
void EquipmentMsg_Panel::WearEquipmentChange() {
    auto* bag = BagManager::Instance();
    auto* player = PlayerMessageManager::Instance();
    auto row = DB::EquipmentData::Get(CurExID);
    auto slot = row ? player->SlotOfPart(row->Part) : nullptr;
    if (bag->GetEquipmentWearState(CurID) == 1) {
        Sfx("Equip_UnWear");
        bag->ChangeEquipmentDatanum(CurExID, CurID, 1, CurLevel);
        if (slot) slot->Reset();
    } else {
        Sfx("Equip_Wear");
        bag->ChangeEquipmentDatanum(CurExID, CurID, -1, CurLevel);
        if (slot) {
            // An ID of -1 marks an empty slot. A piece already there goes back to the bag first,
            // because the next call overwrites the slot that holds its ids and level.
            if (slot->ID != -1) bag->ChangeEquipmentDatanum(slot->ExcelID, slot->ID, 1, slot->Level);
            player->SetPlayerEquipmentData(row->Part, CurExID, CurID, CurLevel);
        }
    }
    Close_Panel();
}

void EquipmentMsg_Panel::LevelUP_Btn_Click() {
    auto row = DB::EquipmentData::Get(CurExID);
    if (!row) return;
    // The level limit is tested before the cost, so a piece at its maximum gets the notice about
    // the level whatever the player owns.
    if (CurLevel >= row->IntensifyMax) {
        Notice(Lang("Level_IsMax"));
        return;
    }
    auto* bag = BagManager::Instance();
    const int64_t gold = bag->GetLevelNeedGoldNum(CurLevel);
    int32_t have = 0;
    const int32_t need = bag->GetMaterialNum(row->Part, CurLevel, have);
    // Gold and material share one notice; being short of either stops the request.
    if (PlayerMessageManager::Instance()->Gold() < gold || have < need) {
        Notice(Lang("Gold_NotEhought"));
        return;
    }
    CSEquipageIntensifyReq req;
    req.EquipageId = CurID;
    Send(req);
    // The bag gets the new level at once, but CurLevel stays as it is until RefreshData adds the
    // step when the event arrives.
    bag->SetEquipmentData(CurExID, CurID, CurLevel + 1);
}

// Tests only the cost of the next single level, since the server decides how far the piece rises.
// The bag is not touched here because the resulting level is not known yet; AutoLevelRefreshData
// receives it with its event.
void EquipmentMsg_Panel::LevelUp_Max_Btn_Click() {
    auto row = DB::EquipmentData::Get(CurExID);
    if (!row) return;
    auto* bag = BagManager::Instance();
    const int64_t gold = bag->GetLevelNeedGoldNum(CurLevel);
    int32_t have = 0;
    const int32_t need = bag->GetMaterialNum(row->Part, CurLevel, have);
    if (PlayerMessageManager::Instance()->Gold() < gold || have < need) {
        Notice(Lang("Gold_NotEhought"));
        return;
    }
    if (CurLevel < row->IntensifyMax) {
        CSOneKeyEquipageIntensifyReq req;
        req.EquipageId = CurID;
        Send(req);
        return;
    }
    Notice(engine::Format("{0}   {1}", Lang("Quality_IsMax"), row->IntensifyMax));
}

// Remembers which kind of lowering was chosen, for MakeSureDownQuality to act on. A refusal is
// only logged and returns before the bubble is shown: level 1 cannot go lower, and neither can a
// quality without a lower piece.
void EquipmentMsg_Panel::OpenDownQuality(bool IsDownLevel) {
    DownLevelFlag = IsDownLevel;
    auto& bubble = *Down_Quality;
    if (bubble.Down_Quality_Desc)
        bubble.Down_Quality_Desc->SetText(Lang(IsDownLevel ? "DownLevel_Desc" : "DownQuality_Desc"));
    if (IsDownLevel && CurLevel <= 1) {
        LogUtility::InfoFormat("当前是{0}级    不能降级了", CurLevel);
        return;
    }
    if (!IsDownLevel) {
        auto row = DB::EquipmentData::Get(CurExID);
        // The first entry of the column is the table id of the piece one quality lower; 0 or a
        // missing entry means there is none.
        auto lower = row ? ColumnAt(row->DownQualityNeedID, 0, "EquipmentData", "DownQualityNeedID", CurExID)
                         : std::nullopt;
        if (!lower || *lower == 0) {
            LogUtility::Info("降不了品质了");
            return;
        }
    }
    SelectPage(IsDownPanel, 1);
    SetDownQualityMessage(CurID, CurExID, CurLevel, IsDownLevel);
    if (bubble.title) bubble.title->SetText(Lang(IsDownLevel ? "EquipDownLevel" : "EquipDownQuality"));
}

// Only computes and changes nothing. An id without a row returns the defaults, and its pieceExId
// of 0 makes the bubble hide the piece cell.
DownQualityRefund EquipmentMsg_Panel::Refund(int32_t ExID, int32_t Level, bool IsDownLevel) {
    DownQualityRefund out;
    auto row = DB::EquipmentData::Get(ExID);
    if (!row) return out;
    if (IsDownLevel) {
        out.pieceExId = ExID;
        out.pieceLevel = 1;
        auto* bag = BagManager::Instance();
        out.materialId = bag->GetMaterialID(row->Part, Level);
        // Levels above the table's last row cost nothing, so the sum stops there: a level the
        // server sends as 2^31 - 1 does not walk two billion missing rows.
        int32_t lastLevel = 0;
        for (const auto& cost : DB::EquipmentNeedMaterialData::GetAll())
            lastLevel = std::max(lastLevel, cost->id);
        // Adds up the steps already paid, each priced at the level it started from: level 4 sums
        // rows 1, 2 and 3, and level 1 sums nothing. Subtracting in 64 bits keeps the lowest
        // int32_t from overflowing.
        const int32_t top = static_cast<int32_t>(std::min<int64_t>(int64_t{Level} - 1, lastLevel));
        for (int32_t i = 1; i <= top; ++i) {
            int32_t have = 0;
            out.materialNum += bag->GetMaterialNum(row->Part, i, have);
            out.gold += bag->GetLevelNeedGoldNum(i);
        }
        return out;
    }
    // Entry 0 is the lower piece, entry 2 the material and entry 3 its count. A short list gives 0
    // or no material for the entry it lacks. The piece keeps its level, and gold stays 0.
    const auto& down = row->DownQualityNeedID;
    out.pieceExId = ColumnAt(down, 0, "EquipmentData", "DownQualityNeedID", ExID).value_or(0);
    out.pieceLevel = Level;
    out.materialId = ColumnAt(down, 2, "EquipmentData", "DownQualityNeedID", ExID);
    out.materialNum = ColumnAt(down, 3, "EquipmentData", "DownQualityNeedID", ExID).value_or(0);
    return out;
}

// The large cell shows the piece as it is now, the list what comes back: piece, material and gold
// when the level is lowered, piece and material when the quality is. Old cells return to the pool
// first, so reopening does not add to them.
void EquipmentMsg_Panel::SetDownQualityMessage(int32_t Id, int32_t ExID, int32_t Level, bool IsDownLevel) {
    auto& bubble = *Down_Quality;
    SetEquipmentData(bubble.DownQuality_Equipment, Level, ExID, Id);
    if (!bubble.ListData) return;
    bubble.ListData->RemoveChildrenToPool();
    const DownQualityRefund refund = Refund(ExID, Level, IsDownLevel);
    if (auto piece = bubble.ListData->AddItemFromPool()) {
        // An unreadable lower piece leaves its cell empty.
        if (refund.pieceExId != 0)
            SetEquipmentData(piece, refund.pieceLevel, refund.pieceExId, Id);
        else
            piece->SetVisible(false);
    }
    auto materialCell = [&](const std::string& icon, int64_t count, const std::string& frame,
                            bool touchable) {
        auto cell = bubble.ListData->AddItemFromPool();
        if (!cell) return;
        // Both pages are set explicitly because a pooled cell may come back with the pages of its
        // last use.
        SelectPage(ChildController(cell, "IsEquimeent"), 1);
        SelectPage(ChildController(cell, "LevelUpTip"), 0);
        ItemCell::SetIcon(cell, "Materialicon", icon);
        ItemCell::SetText(cell, "MaterialNum", engine::Format("{0}", count));
        ItemCell::SetIcon(cell, "BGIcon", frame);
        cell->SetTouchable(touchable);
    };
    // An absent id, one of 0 or below, or one without an item row gives an empty name, which
    // SetIcon shows as no picture.
    auto icon = [](std::optional<int32_t> id) {
        auto item = id && *id > 0 ? DB::ItemData::Get(*id) : nullptr;
        return item ? item->Icon : std::string();
    };
    auto rarity = [](std::optional<int32_t> id) {
        auto item = id && *id > 0 ? DB::ItemData::Get(*id) : nullptr;
        return item ? item->RarityIcon : std::string();
    };
    if (IsDownLevel) {
        materialCell(icon(refund.materialId), refund.materialNum, rarity(ExID), true);
        materialCell("Gold", refund.gold, rarity(refund.materialId), true);
    } else {
        materialCell(icon(refund.materialId), refund.materialNum, rarity(refund.materialId), false);
    }
}

// Acts on the flag OpenDownQuality stored. Lowering the level keeps the piece and sets it to level
// 1 in the bag; lowering the quality takes the present piece out of the bag. Neither branch closes
// the bubble: that happens in Close_Panel, which Eve_EquipageDecompose also runs.
void EquipmentMsg_Panel::MakeSureDownQuality() {
    auto* bag = BagManager::Instance();
    if (DownLevelFlag) {
        CSEquipageDecomposeReq req;
        req.EquipageId = CurID;
        Send(req);
        bag->SetEquipmentData(CurExID, CurID, 1);
        return;
    }
    CSEquipageDownQualityReq req;
    req.EquipageId = CurID;
    Send(req);
    bag->ChangeEquipmentDatanum(CurExID, CurID, -1, CurLevel);
}

void EquipmentMsg_Panel::CloseDownQualityBubble() { SelectPage(IsDownPanel, 0); }

// This event brings no level, so the step is counted here: each run raises CurLevel by exactly
// one, from 7 to 8, matching the single step LevelUP_Btn_Click asks for.
void EquipmentMsg_Panel::RefreshData() {
    ++CurLevel;
    RefreshEquipmentData(CurID, CurExID, CurLevel);
}

// Here the event brings the final level, which replaces CurLevel instead of adding to it.
void EquipmentMsg_Panel::AutoLevelRefreshData(int64_t level) {
    RefreshEquipmentData(CurID, CurExID, static_cast<int32_t>(level));
}

// Hides the bubble too, so the next opening starts without it, and refreshes the bag so that it
// shows what was changed here.
void EquipmentMsg_Panel::Close_Panel() {
    SelectPage(IsDownPanel, 0);
    UIManager::Instance()->Close<EquipmentMsg_Panel>();
    UIManager::Instance()->GetUI<Bag_Panel>()->RefreshAllData();
}

void EquipmentMsg_Panel::Notice(const std::string& text) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(Lang("Tip"), text, nullptr, nullptr,
                                                                       true);
}

}  // namespace UI_Project
