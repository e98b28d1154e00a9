/*
 * Drives the chapter select screen: lists chapter ids from the dungeon table, draws each list item
 * from its row and turns taps into previews, reward claims or a battle start. Init binds the
 * children, then OnInit sets the handlers, builds the id list and registers for events; OnShow
 * only refreshes and scrolls. Player data decides the lock and box pages at render time, so a
 * change in that data reaches the screen by drawing the list again. The two preview bubbles share
 * one flag that keeps the opening tap from closing them. A start closes the menus before sending,
 * and a refusal brings the main menu back.
 */
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"

#include "engine/core/text_format.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/ItemCell.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "session/FwWebSocket.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/DungeonsConfigData.h"
#include "tables/ItemData.h"
#include "tables/MonsterData.h"

namespace UI_Project {

namespace LevelSelect_Package {

// Root is bound first because the member binding looks below it. The member list comes from the
// header macro that also declares the fields, so a child added there is bound here with no further
// edit.
RewardBoxBubble::RewardBoxBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(REWARD_BOX_BUBBLE_MEMBERS, Root);
}

LevelRewardBubble::LevelRewardBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_REWARD_BUBBLE_MEMBERS, Root);
}

CheckDropBubble::CheckDropBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(CHECK_DROP_BUBBLE_MEMBERS, Root);
}

// The button wrappers bind Root as a Button instead of a Component, so the object handed in has to
// be a button.
LevelBoxRewardBtn::LevelBoxRewardBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_BOX_REWARD_BTN_MEMBERS, Root);
}

LevelStartBtn::LevelStartBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_START_BTN_MEMBERS, Root);
}

StartSweepBtn::StartSweepBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(START_SWEEP_BTN_MEMBERS, Root);
}

LevelItemData::LevelItemData(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_ITEM_DATA_MEMBERS, Root);
}

MonsterIcon::MonsterIcon(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MONSTER_ICON_MEMBERS, Root);
}

LevelRewardItem::LevelRewardItem(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_REWARD_ITEM_MEMBERS, Root);
}

RewardItemBtn::RewardItemBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(REWARD_ITEM_BTN_MEMBERS, Root);
}

}  // namespace LevelSelect_Package

namespace {

constexpr const char* kBoxNames[] = {"RewardBox1", "RewardBox2", "RewardBox3"};

// The rarity frame and picture of an item in a preview cell ("Dikuang", "icon"); nothing shown
// for no id or an id without a row (the table logs it).
void ShowPreviewItem(const ObjectPtr& cell, std::optional<int32_t> id) {
    // Both pictures are emptied first, since a reused cell still shows its previous item; an
    // absent id or row then leaves the cell blank instead of stale.
    ItemCell::SetIcon(cell, "Dikuang", "");
    ItemCell::SetIcon(cell, "icon", "");
    if (!id) return;
    if (auto item = DB::ItemData::Get(*id)) {
        ItemCell::SetIcon(cell, "Dikuang", item->RarityIcon);
        ItemCell::SetIcon(cell, "icon", item->Icon);
    }
}

// Takes a language key, not finished text. ClickStartGame uses it when a start fails its local
// checks, while this panel is still open.
void OpenTip(const std::string& key) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
        BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage(key), nullptr, nullptr, true);
}

}  // namespace

// Has to run before OnInit, which reads the members bound here.
void LevelSelect_Panel::Init() { UI_BIND_MEMBERS(LEVEL_SELECT_PANEL_MEMBERS, _gCom); }

void LevelSelect_Panel::OnInit() {
    if (Return_Btn) Return_Btn->onClick.Set([this] { ClosePanel(); });
    if (LevelDataList) {
        if (auto* pane = LevelDataList->scrollPane())
            pane->onScroll.Set([this] { CheckCanCloseRewardBubble(); });
        LevelDataList->onClick.Set([this] { CheckCanCloseRewardBubble(); });
        LevelDataList->SetVirtual();
        // The renderer is set before RefreshListData gives the list its item count, because
        // setting the count is what makes the list ask for items.
        LevelDataList->itemRenderer = [this](int index, const ObjectPtr& item) {
            LevelDataList_Renderer(index, item);
        };
    }
    // The laid-out geometry is recorded before CheckLevelReward first resizes the bubble; every
    // later size is worked out from these values, so growth never adds up from tap to tap. With
    // the background at x 20 and the list at x 32, the margin is 12.
    if (Drop_Bubble->Bubble_BG) {
        OnePos_x = Drop_Bubble->Bubble_BG->x();
        OneSize_x = Drop_Bubble->Bubble_BG->width();
        if (Drop_Bubble->DropReward_List) dropMargin_ = Drop_Bubble->DropReward_List->x() - OnePos_x;
    }
    InitLevelIDList();
    // Starts at the bottom item, the first usable table row, until the renderer meets the player's
    // highest chapter. An empty table gives -1, which OnShow checks before scrolling.
    ScrollIndex = static_cast<int32_t>(LevelIDList.size()) - 1;
    RefreshListData();
    RegisterEvents(true);
}

void LevelSelect_Panel::OnDestroy() { RegisterEvents(false); }

// Registered once for the panel's life; an earlier registration is removed first.
void LevelSelect_Panel::RegisterEvents(bool add) {
    const auto boxes = Handler(this, &LevelSelect_Panel::LevelRewardBoxChange);
    const auto res = Handler(this, &LevelSelect_Panel::RefreshResData);
    const auto refused = Handler(this, &LevelSelect_Panel::OnRequestRefused);
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelRewardBoxChange, boxes, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange, res, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_AnswerUnreadable, refused, false);
    if (!add) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelRewardBoxChange, boxes, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange, res, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_AnswerUnreadable, refused, true);
}

// Walks the table backwards and leaves out id 0: rows 0, 1, 2, 3 become 3, 2, 1. The loop tests i
// before lowering it, so the unsigned index stops cleanly at zero and an empty table is skipped.
// It appends without clearing, so it must run once per panel.
void LevelSelect_Panel::InitLevelIDList() {
    const auto& rows = DB::DungeonsConfigData::GetAll();
    for (size_t i = rows.size(); i-- > 0;)
        if (rows[i] && rows[i]->id != 0) LevelIDList.push_back(rows[i]->id);
}

void LevelSelect_Panel::OnShow() {
    RefreshResData();
    RefreshListData();
    if (LevelDataList && ScrollIndex >= 0) LevelDataList->ScrollToView(ScrollIndex);
}

void LevelSelect_Panel::LevelRewardBoxChange() { RefreshListData(); }

// Setting the same count again is how the panel redraws its items; lock and box pages are worked
// out afresh in the renderer.
void LevelSelect_Panel::RefreshListData() {
    if (LevelDataList) LevelDataList->SetNumItems(static_cast<int>(LevelIDList.size()));
}

// Runs on each show and also as the handler for player data changes, so the two amounts follow the
// data while the panel is open.
void LevelSelect_Panel::RefreshResData() {
    auto* player = PlayerMessageManager::Instance();
    SetText(Diamond_Btn, std::to_string(player->Diamond()));
    SetText(Heart_Btn, std::to_string(player->Heart()));
}

// List items are recycled between chapters, so texts, pages, icons and click handlers are set
// again on each call. Children are looked up by name in the item.
void LevelSelect_Panel::LevelDataList_Renderer(int index, const ObjectPtr& item) {
    if (index < 0 || index >= static_cast<int>(LevelIDList.size())) return;
    auto row = DB::DungeonsConfigData::Get(LevelIDList[index]);
    if (!row) return;  // logged by the table
    auto* player = PlayerMessageManager::Instance();
    // A chapter is locked only when its id is above the highest one reached: with MaxLevelID 3,
    // chapter 3 gets page 0 and chapter 4 gets page 1.
    SelectPage(ChildController(item, "CanPlayControl"), player->MaxLevelID() < row->id ? 1 : 0);
    // Drawing the highest reached chapter also stores its position, which OnShow later scrolls to.
    if (player->MaxLevelID() == row->id) ScrollIndex = index;
    SetText(Child(item, "Title"), row->LevelCount);
    SetText(Child(item, "LevelName"), row->LevelName);
    SetText(Child(item, "MaxLevel"), engine::Format(BaseUtility::GetLanguage("Max_Level_1"), row->ShowLevel));

    if (auto check = Child(item, "DownLoadCheck_Btn")) {
        // The handler is stored on the button itself, so a strong pointer in it would make the
        // button own itself and never be freed. The row is captured as a shared pointer and stays
        // valid until the tap.
        std::weak_ptr<engine::ui::Object> weak = check;
        check->onClick.Set([this, weak, row] {
            AudioManager::Instance()->PlaySfx("Button_Click_Small");
            CheckLevelReward(weak.lock(), row->ShowDrop);
        });
    }

    if (auto monsters = Child(item, "MonsterIconList")) {
        auto com = monsters->asCom();
        const int slots = com ? com->numChildren() : 0;
        // Every slot is hidden before the used ones are shown, or a recycled item would keep
        // monsters of another chapter. With 5 slots and 3 ids, two stay hidden; ids beyond the
        // slot count are not drawn.
        for (int i = 0; i < slots; ++i) com->GetChildAt(i)->SetVisible(false);
        const auto& ids = row->ShowMonster;
        for (int i = 0; ids && i < static_cast<int>(ids->size()) && i < slots; ++i) {
            auto slot = com->GetChildAt(i);
            slot->SetVisible(true);
            auto monster = DB::MonsterData::Get((*ids)[i]);
            ItemCell::SetIcon(slot, "Icon", monster ? monster->icon : std::string());
        }
    }

    // Pointers into the row, used only within this call while row keeps it alive; the click
    // handler below takes its own copy of the data.
    const std::optional<std::vector<int32_t>>* boxes[] = {&row->LevelBox1, &row->LevelBox2, &row->LevelBox3};
    for (int b = 0; b < 3; ++b) {
        auto box = Child(item, kBoxNames[b]);
        if (!box) continue;
        // Box ids count from 1, in the player data and the claim request as well as in the column
        // names LevelBox1 to LevelBox3.
        const int32_t boxId = b + 1;
        const auto& data = *boxes[b];
        const std::string column = "LevelBox" + std::to_string(boxId);
        // Element 0 of a box column is the threshold. If it is absent the label stays empty, and
        // BoxState gets an empty optional.
        auto threshold = ColumnAt(data, 0, "DungeonsConfigData", column, row->id);
        SetRewardBoxState(box, row->id, threshold, boxId);
        box->SetText(threshold ? std::to_string(*threshold) : std::string());
        std::weak_ptr<engine::ui::Object> weak = box;
        const int32_t chapter = row->id;
        box->onClick.Set([this, weak, data, chapter, boxId] {
            AudioManager::Instance()->PlaySfx("Button_Click_Small");
            auto self = weak.lock();
            // The page is read at the moment of the tap, so a box whose page has changed since
            // this handler was set acts on its present state.
            auto claim = ChildController(self, "ClaimControl");
            CheckRewardBoxData(self, data, claim ? claim->selectedIndex() : 0, chapter, boxId);
        });
    }

    if (auto start = Child(item, "LevelStatr_Btn")) {
        start->SetText(BaseUtility::GetLanguage("Start_Game"));
        SetText(Child(start, "num"), engine::Format("×{0}", row->ConsumeBrawn));
        start->onClick.Set([this, row] {
            AudioManager::Instance()->PlaySfx("Button_Click_Small");
            ClickStartGame(row);
        });
    }
    if (auto sweep = Child(item, "StartSweep_Btn")) {
        sweep->SetText(BaseUtility::GetLanguage("Sweep"));
        SetText(Child(sweep, "num"), engine::Format("×{0}", row->ConsumeBrawn));
        sweep->onClick.Set([this] {
            AudioManager::Instance()->PlaySfx("Button_Click_Small");
            ClickStartSweep();
        });
    }
}

// The order of the tests matters: a claimed box stays claimed whatever the progress, and chapters
// below the highest need no threshold. Only the current chapter compares, and strictly: with
// threshold 10, a MaxLevelNum of 10 gives 0 and 11 gives 1.
int LevelSelect_Panel::BoxState(int32_t chapterId, std::optional<int32_t> threshold, int32_t boxId) {
    auto* player = PlayerMessageManager::Instance();
    if (player->LevelRewardBoxClaimed(chapterId, boxId)) return 2;
    if (chapterId < player->MaxLevelID()) return 1;
    if (chapterId > player->MaxLevelID()) return 0;
    return threshold && *threshold < player->MaxLevelNum() ? 1 : 0;
}

void LevelSelect_Panel::SetRewardBoxState(const ObjectPtr& box, int32_t chapterId,
                                          std::optional<int32_t> threshold, int32_t boxId) {
    SelectPage(ChildController(box, "ClaimControl"), BoxState(chapterId, threshold, boxId));
}

// The page picks the action: 2 does nothing, 1 sends the claim and returns, anything else opens
// the preview. The first two leave the flag unset, so the same tap reaching the list closes an
// open bubble.
void LevelSelect_Panel::CheckRewardBoxData(const ObjectPtr& box,
                                           const std::optional<std::vector<int32_t>>& boxData, int page,
                                           int32_t chapterId, int32_t boxId) {
    LogUtility::Info("查看宝箱奖励");
    if (page == 2) return;
    if (page == 1) {
        LogUtility::InfoFormat("发送领奖信息  id: {0}   boxid: {1}", chapterId, boxId);
        CSReceiveChapterBoxReq req;
        req.UserId = PlayerMessageManager::Instance()->Uid;
        req.Id = chapterId;
        req.BoxId = boxId;
        NetworkMgr::Instance()->Send(req);
        // Recorded straight after the send; this method does not wait for the answer.
        PlayerMessageManager::Instance()->SetLevelRewardBoxData(chapterId, boxId);
        return;
    }
    // Set before the tap reaches the list, whose click handler would otherwise hide the bubble at
    // once.
    CloseRewardBoxFlag = true;
    SetRewardBoxBubbleShow(true);
    auto bubble = RewardBubble->Root;
    if (!bubble || !box) return;
    // The box's own origin is converted into the space of the bubble's parent, because the two sit
    // under different parents. A box at (300, 400) with height 60 puts the bubble at (300, 370).
    const auto at = box->TransformPoint({0, 0}, bubble->parent());
    bubble->SetPosition({at.x, at.y - 0.5f * box->height(), 0});
    auto list = RewardBubble->RewardList;
    const int slots = list ? list->numChildren() : 0;
    // Item ids stand at elements 1 and 3: a column of 5, 101, 20, 102, 3 has threshold 5 and
    // previews items 101 and 102.
    const size_t elements[] = {1, 3};
    for (int i = 0; i < 2 && i < slots; ++i)
        ShowPreviewItem(list->GetChildAt(i), ColumnAt(boxData, elements[i], "DungeonsConfigData",
                                                      "LevelBox" + std::to_string(boxId), chapterId));
}

// Opens the drop preview beside the tapped button, refills its list from the pool and then fits
// the background to the number of drops. An absent id list counts as zero drops.
void LevelSelect_Panel::CheckLevelReward(const ObjectPtr& button,
                                         const std::optional<std::vector<int32_t>>& ids) {
    SetDropBubbleShow(true);
    CloseRewardBoxFlag = true;
    auto bubble = Drop_Bubble->Root;
    if (!bubble || !button) return;
    const auto at = button->TransformPoint({0, 0}, bubble->parent());
    bubble->SetPosition({at.x + 0.5f * button->width(), at.y, 0});
    auto list = Drop_Bubble->DropReward_List;
    if (!list) return;
    list->RemoveChildrenToPool();
    float w = 0;
    const size_t n = ids ? ids->size() : 0;
    for (size_t i = 0; i < n; ++i) {
        auto cell = list->AddItemFromPool();
        if (!cell) break;
        // The last cell's width stands for all of them, so the sizing below expects cells of equal
        // width.
        w = cell->width();
        ShowPreviewItem(cell, (*ids)[i]);
    }
    if (auto bg = Drop_Bubble->Bubble_BG) {
        // The laid-out background already fits one drop, so only the others add width. With cells
        // 80 wide, a gap of 10 and 3 drops, grow is 180: a background at x 50 and width 100
        // becomes x -130 and width 280, and its right edge stays at 150.
        const float grow = (w + list->columnGap()) * (static_cast<float>(n) - 1);
        bg->SetSize(OneSize_x + grow, bg->height());
        bg->SetPosition({OnePos_x - grow, bg->y(), bg->z()});
        // The drops move with the background's left edge, so that they stay inside it.
        list->SetPosition({bg->x() + dropMargin_, list->y(), list->z()});
        // The margin is taken off both sides: a 280 wide background with margin 12 leaves 256 for
        // the list. The lower bound keeps the width from going negative.
        list->SetSize(std::max(0.0f, bg->width() - 2 * dropMargin_), list->height());
    }
}

// Called for clicks on the list and for scrolling. The first call after a bubble opens only uses
// up the flag; the next one hides both bubbles.
void LevelSelect_Panel::CheckCanCloseRewardBubble() {
    if (!CloseRewardBoxFlag) {
        SetRewardBoxBubbleShow(false);
        SetDropBubbleShow(false);
    } else {
        CloseRewardBoxFlag = false;
    }
}

void LevelSelect_Panel::SetRewardBoxBubbleShow(bool show) {
    if (RewardBubble->Root) RewardBubble->Root->SetVisible(show);
}

void LevelSelect_Panel::SetDropBubbleShow(bool show) {
    if (Drop_Bubble->Root) Drop_Bubble->Root->SetVisible(show);
}

void LevelSelect_Panel::ClickStartSweep() { LogUtility::Info("点开始扫荡"); }

// Takes the row by value, so it stays alive for the whole start even though the panel whose click
// handler held it is closed on the way. Both checks come before CloseAllPanel, so a failed one
// leaves the menus as they were.
void LevelSelect_Panel::ClickStartGame(std::shared_ptr<const DB::DungeonsConfigData> row) {
    if (!row) return;
    // Hearts equal to the cost are enough: 5 hearts pass for a cost of 5. They are not deducted
    // here.
    if (PlayerMessageManager::Instance()->Heart() < row->ConsumeBrawn) {
        OpenTip("HeartIsNotEnought");
        return;
    }
    // Without a connection the join could never be answered, and the blocker would stay up.
    auto socket = NetworkMgr::Instance()->GetSocket(NetworkMgr::Instance()->CurrentConnId());
    if (!socket || !socket->IsOpen()) {
        LogUtility::Warning("no connection: the chapter is not started");
        OpenTip("NoServer");
        return;
    }
    LogUtility::InfoFormat("点开始挑战   id  {0}", row->id);
    CloseAllPanel();
    // The body is JSON built by hand; both values are plain numbers and need no quoting. User 7
    // starting chapter 3 sends {"UserId":7,"Id":3}.
    const std::string body = "{\"UserId\":" + std::to_string(PlayerMessageManager::Instance()->Uid) +
                             ",\"Id\":" + std::to_string(row->id) + "}";
    NetworkMgr::Instance()->SendMsg("CSJoinChapterReq", body);
    // Raised after the menus are closed, to hold back input until the join is answered.
    UIManager::Instance()->Open<NoClick_Panel>(false);
}

// A refused join closes the blocker and shows the dialog; the menus that the start closed would
// stay closed, so the main menu comes back under the dialog.
void LevelSelect_Panel::OnRequestRefused(std::string api) {
    // The name may be that of the request or of its answer, so both are accepted. Failures of
    // other calls, such as a box claim, must not send the player back to the main menu.
    if (api != "CSJoinChapterAck" && api != "CSJoinChapterReq") return;
    UIManager::Instance()->Close<NoClick_Panel>();  // an unreadable answer has not closed it
    UIManager::Instance()->Open<MainMenu_Panel>(false);
}

// Includes this panel itself, so ClickStartGame touches none of its members after the call.
void LevelSelect_Panel::CloseAllPanel() {
    auto* ui = UIManager::Instance();
    ui->Close<LevelSelect_Panel>();
    ui->Close<MainMenu_Panel>();
    ui->Close<Bag_Panel>();
    ui->Close<Talent_Panel>();
}

void LevelSelect_Panel::ClosePanel() {
    AudioManager::Instance()->PlaySfx("Cancel");
    UIManager::Instance()->Close<LevelSelect_Panel>();
    UIManager::Instance()->Open<MainMenu_Panel>(false);
}

}  // namespace UI_Project
