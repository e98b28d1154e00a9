/*
 * Runs the player's profile window. OnInit wires the buttons, writes the fixed texts and fills
 * both lists from the head image and frame tables, while OnShow rereads the values that can change
 * from the player model. A tap on a list item stores its id, and the matching refresh method looks
 * that row up and passes its columns to FillTip, which serves both lists. A rename goes out when
 * the name field loses focus and comes back as an event that hands the stored name to the model.
 */
#include "screens/PlayerMessage_Panel/PlayerMessage_Panel.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/EquipmentTypeData.h"
#include "tables/MissionData.h"
#include "tables/PetQualityData.h"

namespace UI_Project {

namespace PlayerMessagePackage {

// Finds the named children below the given object once, so the panel can use them as plain members
// afterwards; the three wrappers below work alike.
Select_Btn_PlayerIcon_Frame::Select_Btn_PlayerIcon_Frame(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(PLAYERMESSAGE_SELECT_BTN_PLAYERICON_FRAME_MEMBERS, Root);
}

Tip_Com::Tip_Com(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(PLAYERMESSAGE_TIP_COM_MEMBERS, Root);
}

PlayerconCheckItem::PlayerconCheckItem(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(PLAYERMESSAGE_PLAYERCONCHECKITEM_MEMBERS, Root);
}

PlayerIcon_Item::PlayerIcon_Item(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(PLAYERMESSAGE_PLAYERICON_ITEM_MEMBERS, Root);
}

}  // namespace PlayerMessagePackage

namespace {

// Turns a table's picture name into an icon address; both lists and the two loaders of the header
// go through it.
std::string Icon(const std::string& picture) { return FIconHelper::GetIconUrl(picture, "Sprite"); }

// A linear search, run once for each list item as it is rendered.
bool Owns(const std::vector<int32_t>& owned, int32_t id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

PlayerMessageManager& Player() { return *PlayerMessageManager::Instance(); }

}  // namespace

// Fills the members that OnInit and OnShow use, so it has to run before them.
void PlayerMessage_Panel::Init() { UI_BIND_MEMBERS(PLAYERMESSAGE_PANEL_MEMBERS, _gCom); }

void PlayerMessage_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onClick.Set([this] { Close_Panel(); });
    if (Close_Full) Close_Full->onClick.Set([this] { Close_Panel(); });
    if (Use_Btn) Use_Btn->onClick.Set([this] { Use_Btn_Click(); });
    if (InputName_Btn) InputName_Btn->onClick.Set([this] { InputNameBtn_Click(); });
    // Losing focus is what submits the name; the button above only moves the focus into the field.
    if (PlayerName) PlayerName->onFocusOut.Set([this] { InputNameEnd(); });
    // The tab buttons select their page of "Select", as a page relation would in the package.
    if (PlayerIcon_Btn->Root) PlayerIcon_Btn->Root->onClick.Set([this] { SelectPage(Select, 0); });
    if (PlayerFrame_Btn->Root) PlayerFrame_Btn->Root->onClick.Set([this] { SelectPage(Select, 1); });

    SetText(PlayerMessage_Text, BaseUtility::GetLanguage("Role_Info"));
    SetText(PlayerIcon_Btn->Root, BaseUtility::GetLanguage("PlayerIcon"));
    SetText(PlayerIcon_Select, BaseUtility::GetLanguage("PlayerIcon"));
    SetText(PlayerFrame_Btn->Root, BaseUtility::GetLanguage("PlayerFrame"));
    SetText(PlayerIconFrame_Select, BaseUtility::GetLanguage("PlayerFrame"));
    SetText(Use_Btn, BaseUtility::GetLanguage("Use"));
    SetText(InUse_Desc, BaseUtility::GetLanguage("Using"));

    SetText(PlayerID, std::to_string(Player().Uid));
    SetText(PlayerName, Player().PlayerName());
    LevelChange();

    if (auto get = IconDesc_Bubble->Get_Btn) {
        // The handler reads CurPlayerIconID when it is clicked, not when it is set up, so it logs
        // the image last tapped, or 0 before the first tap.
        get->SetText("去获取");
        get->onClick.Set([this] { LogUtility::InfoFormat("点头像ID  {0} 去获取按钮", CurPlayerIconID); });
    }

    if (PlayerIcon_List) {
        // The renderer is set before the item count, so that it is in place when the items are
        // made. One item stands for one table row, owned or not.
        PlayerIcon_List->itemRenderer = [this](int index, const ObjectPtr& item) {
            PlayerIcon_List_Render(index, item);
        };
        PlayerIcon_List->SetNumItems(static_cast<int>(DB::HeadIconData::GetAll().size()));
    }
    if (PlayerFrame_List) {
        PlayerFrame_List->itemRenderer = [this](int index, const ObjectPtr& item) {
            PlayerFrame_List_List_Render(index, item);
        };
        PlayerFrame_List->SetNumItems(static_cast<int>(DB::HeadIconBoxData::GetAll().size()));
    }
    RegisterEvent(true);
}

// Refreshes what may have changed while the panel was hidden. Writing the name from the model also
// replaces a typed name that the model never took over.
void PlayerMessage_Panel::OnShow() {
    SetText(FightingCapacity, std::to_string(Player().BattleInfo().Atk));
    LevelChange();
    PlayerNameChange();
    // An id of 0 or below means nothing has been chosen yet, and the row with id 1 is shown in its
    // place.
    const int32_t icon = Player().CurPlayerIcon() > 0 ? Player().CurPlayerIcon() : 1;
    const int32_t frame = Player().CurPlayerIconBox() > 0 ? Player().CurPlayerIconBox() : 1;
    // A missing row has been logged by the table; the loader then shows nothing.
    if (PlayerIcon) {
        auto row = DB::HeadIconData::Get(icon);
        PlayerIcon->SetIcon(row ? Icon(row->Picture) : std::string());
    }
    if (PlayerIconFrame) {
        auto row = DB::HeadIconBoxData::Get(frame);
        PlayerIconFrame->SetIcon(row ? Icon(row->Picture) : std::string());
    }
}

// The rename handler stays for the panel's life, so an answer that comes while the panel is
// hidden still names the player.
void PlayerMessage_Panel::OnDestroy() { RegisterEvent(false); }

// The handler is removed before it is added, so calling this with true more than once still leaves
// a single registration; with false it only removes.
void PlayerMessage_Panel::RegisterEvent(bool add) {
    const auto handler = Handler(this, &PlayerMessage_Panel::SetPlayerName);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerNameChange, handler, false);
    if (add) EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerNameChange, handler, true);
}

void PlayerMessage_Panel::Close_Panel() { UIManager::Instance()->Close<PlayerMessage_Panel>(); }

void PlayerMessage_Panel::LevelChange() { SetText(PlayerLevel, engine::Format("LV{0}", Player().Level())); }

void PlayerMessage_Panel::InputNameBtn_Click() {
    if (PlayerName) PlayerName->RequestFocus();
}

void PlayerMessage_Panel::InputNameEnd() {
    const std::string text = PlayerName ? PlayerName->text() : std::string();
    LogUtility::Info("输入结束：" + text);
    // Kept because the name change handler takes no argument: SetPlayerName reads the new name
    // from here when the event arrives.
    CurName = text;
    CSModifyNicknameReq req;
    req.UserId = Player().Uid;
    req.NewNickname = text;
    NetworkMgr::Instance()->Send(req);
}

// Changes the model only. The field already shows the text the player typed, and OnShow writes it
// again from the model.
void PlayerMessage_Panel::SetPlayerName() { Player().SetPlayerName(CurName); }

void PlayerMessage_Panel::PlayerNameChange() { SetText(PlayerName, Player().PlayerName()); }

// The index is a position in table order, not an id. A missing row or item is left as it was.
void PlayerMessage_Panel::PlayerIcon_List_Render(int index, const ObjectPtr& item) {
    auto row = DB::HeadIconData::GetAll().At(static_cast<size_t>(index));
    if (!row || !item) return;
    item->SetIcon(Icon(row->Picture));
    auto state = ChildController(item, "State_Control");
    // Page 1 marks an image the player owns, page 0 one still to be unlocked.
    SelectPage(state, Owns(Player().PlayerIcon(), row->id) ? 1 : 0);
    // A handle: the item owns its handler and its controller.
    std::weak_ptr<engine::ui::Controller> page = state;
    // The page is read at the time of the tap, so a state that changed after rendering is reported
    // correctly; once the controller has gone, 0 is reported.
    item->onClick.Set([this, row, page] {
        auto shown = page.lock();
        ClickPlayerIcon_List(row, shown ? shown->selectedIndex() : 0);
    });
}

// The counterpart of PlayerIcon_List_Render for frames, checked against the player's owned frames
// instead of the images.
void PlayerMessage_Panel::PlayerFrame_List_List_Render(int index, const ObjectPtr& item) {
    auto row = DB::HeadIconBoxData::GetAll().At(static_cast<size_t>(index));
    if (!row || !item) return;
    item->SetIcon(Icon(row->Picture));
    auto state = ChildController(item, "State_Control");
    SelectPage(state, Owns(Player().PlayerIconBox(), row->id) ? 1 : 0);
    // A handle: the item owns its handler and its controller.
    std::weak_ptr<engine::ui::Controller> page = state;
    item->onClick.Set([this, row, page] {
        auto shown = page.lock();
        ClickPlayerIconBox_List(row, shown ? shown->selectedIndex() : 0);
    });
}

void PlayerMessage_Panel::ClickPlayerIcon_List(const DB::HeadIconData::RowPtr& row, int state) {
    if (!row) return;
    LogUtility::InfoFormat("点头像 {0}    {1}", row->id, state);
    // Has to be stored before the refresh, which looks the row up by this id and not by the row
    // passed in.
    CurPlayerIconID = row->id;
    RefreshPlayerIconDesc();
}

void PlayerMessage_Panel::ClickPlayerIconBox_List(const DB::HeadIconBoxData::RowPtr& row, int state) {
    if (!row) return;
    LogUtility::InfoFormat("点头像框 {0}  {1}", row->id, state);
    // Frames keep an id of their own, but their text lands in the same tip, so the last tap in
    // either list decides what it shows.
    CurPlayerIconFrameID = row->id;
    RefreshPlayerIconFrameDesc();
}

void PlayerMessage_Panel::RefreshPlayerIconDesc() {
    // If the id has no row, the tip keeps its earlier text, since FillTip is not reached.
    if (auto row = DB::HeadIconData::Get(CurPlayerIconID))
        FillTip(row->NeedMission, row->State, row->Quality);
}

void PlayerMessage_Panel::RefreshPlayerIconFrameDesc() {
    if (auto row = DB::HeadIconBoxData::Get(CurPlayerIconFrameID))
        FillTip(row->NeedMission, row->State, row->Quality);
}

// A row the tip needs that is missing (logged by its table) or a bonus of fewer than two numbers
// (logged here) leaves that part of the tip empty, not the last item's text.
void PlayerMessage_Panel::FillTip(int32_t needMission, const DB::IntArray& state, int32_t quality) {
    auto mission = DB::MissionData::Get(needMission);
    SetText(Unlock_Tip->Desc, mission ? mission->MissionDec : std::string());

    std::string bonus;
    // Two numbers are needed: the id of the attribute, then the amount. A State of {2, 50} becomes
    // the text for type 2 followed by "+50".
    if (!state || state->size() < 2) {
        LogUtility::ErrorFormat("头像或头像框的属性 State 需要两个数，只有 {0} 个",
                                static_cast<int>(state ? state->size() : 0));
    } else if (auto type = DB::EquipmentTypeData::Get((*state)[0])) {
        bonus = BaseUtility::GetLanguage(type->Key) + "+" + std::to_string((*state)[1]);
    }
    SetText(Unlock_Tip->Add_Num, bonus);

    // Integer division leaves the quality group: 35 and 30 both look up row 3, and 40 looks up row
    // 4.
    auto name = DB::PetQualityData::Get(quality / 10);
    SetText(Unlock_Tip->Quality_Text, name ? name->QualityName : std::string());
}

// Writes a log entry and changes nothing: neither the model nor the server hears of the tap.
void PlayerMessage_Panel::Use_Btn_Click() { LogUtility::Info("点击使用头像/框"); }

}  // namespace UI_Project
