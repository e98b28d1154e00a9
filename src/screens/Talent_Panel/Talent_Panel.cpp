/*
 * Runs the talent page: a track of rows, one for each required player level, each holding small
 * talents and sometimes a big one. OnInit groups the small talent table by level and has the list
 * render it, the last group at the top. Tapping a talent fills and shows a tip and stores the
 * choice in the Cur members; the tip's button sends that choice, and TalentChange applies it when
 * the answer comes. CanClickFlag blocks new choices in between, because the answer is matched to
 * the stored one. Progress is kept as the highest learnt id, separately for small and big talents.
 */
#include "screens/Talent_Panel/Talent_Panel.h"

#include <algorithm>

#include "engine/json/record_io.h"
#include "engine/ui/package.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/UIManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/CommonBindings.h"
#include "screens/Common/ItemCell.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/TalentsBigData.h"
#include "tables/TalentsSmallData.h"

namespace UI_Project {

namespace Talent_Package {

BG_Com_Q::BG_Com_Q(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TALENT_BG_COM_Q_MEMBERS, Root);
}

LevelTalentBtn::LevelTalentBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(TALENT_LEVELTALENTBTN_MEMBERS, Root);
}

TalentLevelBubble::TalentLevelBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TALENT_TALENTLEVELBUBBLE_MEMBERS, Root);
}

SmallTalent::SmallTalent(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(TALENT_SMALLTALENT_MEMBERS, Root);
}

BigTalent::BigTalent(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(TALENT_BIGTALENT_MEMBERS, Root);
}

LevelTalentItem_Data::LevelTalentItem_Data(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TALENT_LEVELTALENTITEM_DATA_MEMBERS, Root);
}

}  // namespace Talent_Package

namespace {

using namespace Talent_Package;

const std::string kSmallTalentURL = "ui://Talent_Package/SmallTalent";
const std::string kPointURL = "ui://Talent_Package/Point";
const std::string kNullItemURL = "ui://Talent_Package/List_Item_Null";

// What the panel reads of a talent row; both tables have the same columns.
struct TalentRow {
    int32_t id = 0;
    int32_t Needlevel = 0;
    std::string Name, Dec, Icon;
    // Empty when the column has no such number, which keeps a gap in the table distinct from a
    // real 0.
    std::optional<int32_t> shown;        // TalentsState[1]
    // The id of what is paid with, then the amount. Both have to be present before a talent counts
    // as affordable.
    std::optional<int32_t> cost, price;  // Need[0], Need[1]
};

template <class Row>
TalentRow Read(const Row& row, const char* table) {
    // Copies the columns, so callers can treat small and big talents alike after the lookup and
    // hold no table row.
    TalentRow t;
    t.id = row.id;
    t.Needlevel = row.Needlevel;
    t.Name = row.Name;
    t.Dec = row.Dec;
    t.Icon = row.Icon;
    t.shown = ColumnAt(row.TalentsState, 1, table, "TalentsState", row.id);
    t.cost = ColumnAt(row.Need, 0, table, "Need", row.id);
    t.price = ColumnAt(row.Need, 1, table, "Need", row.id);
    return t;
}

std::optional<TalentRow> SmallRow(int32_t id) {
    auto row = DB::TalentsSmallData::Get(id);  // a missing row is logged by the table
    if (!row) return std::nullopt;
    return Read(*row, "TalentsSmallData");
}

std::optional<TalentRow> BigRow(int32_t id) {
    auto row = DB::TalentsBigData::Get(id);
    if (!row) return std::nullopt;
    return Read(*row, "TalentsBigData");
}

// The first big talent of that level, in table order.
std::optional<TalentRow> BigOfLevel(int32_t level) {
    for (const auto& row : DB::TalentsBigData::GetAll())
        if (row && row->Needlevel == level) return Read(*row, "TalentsBigData");
    return std::nullopt;
}

// How much of a talent's cost the player holds: a resource for a small talent, a bag item for a
// big one.
int64_t Held(int32_t type, int32_t cost) {
    // Type 1 is a big talent, any other value a small one. The same id means a different thing in
    // each case, so the type has to travel with the cost.
    if (type == 1) return BagManager::Instance()->GetItemNum(cost);
    return PlayerMessageManager::Instance()->GetResNumByID(cost);
}

// Whether the next talent of a type is out of reach now; a cost the table does not give blocks.
bool Blocked(const TalentRow& t, int32_t type) {
    if (!t.cost || !t.price) return true;
    // Either condition is enough to block: with 120 held at a price of 100, a level 4 player is
    // still blocked from a talent that needs level 5. Holding exactly the price is enough.
    return Held(type, *t.cost) < *t.price || PlayerMessageManager::Instance()->Level() < t.Needlevel;
}

// Learnt (0) or not (1): learnt once its id is reached and the player's level allows it.
int LearntPage(int32_t learnt, const TalentRow& t) {
    // The ids serve as progress, so they have to rise in the order of learning. With 7 learnt, id
    // 5 counts as learnt if the level allows it, and id 8 does not.
    if (learnt < t.id) return 1;
    return PlayerMessageManager::Instance()->Level() >= t.Needlevel ? 0 : 1;
}

// A row and its background grow downwards; a bar's track and fill grow with the bar, as the
// package editor's size relation would make them.
void GrowHeight(const ObjectPtr& obj, float by) {
    if (!obj) return;
    // The old height is remembered before the resize because the children are compared with it
    // below. In a bar of height 100 grown by 60, parts that are 100 high become 160, while a cap
    // of height 20 keeps its size.
    const float old = obj->height();
    obj->SetSize(obj->width(), old + by);
    if (obj->kind() != engine::ui::ObjectKind::ProgressBar) return;
    for (const auto& child : obj->asCom()->children())
        if (child->height() == old) child->SetSize(child->width(), old + by);
}

// Moves a group and its members: the siblings inside the group's rectangle, as the package
// editor groups them.
void MoveGroup(const ComponentPtr& parent, const GroupPtr& group, float dy) {
    if (!parent || !group) return;
    // The rectangle is taken before anything moves, and the group itself moves last. For a group
    // from y 100 to 180, a child from 120 to 140 moves along, while one from 170 to 200 reaches
    // outside and stays.
    const float x0 = group->x(), y0 = group->y(), x1 = x0 + group->width(), y1 = y0 + group->height();
    for (const auto& child : parent->children()) {
        if (child == group) continue;
        const bool inside = child->x() >= x0 && child->y() >= y0 && child->x() + child->width() <= x1 &&
                            child->y() + child->height() <= y1;
        if (inside) child->SetXY(child->x(), child->y() + dy);
    }
    group->SetXY(group->x(), group->y() + dy);
}

ObjectPtr Make(const std::string& url) { return engine::ui::Packages::Current().CreateObjectFromURL(url); }

// Needs at least one id, since it reads the last one; Talent_ListRender returns early for an empty
// group.
float RowBarValue(int32_t learnt, const std::vector<int32_t>& ids) {
    if (learnt >= ids.back()) return 100;
    // Not reached (or a one-talent row not learnt): empty, never a division by zero.
    if (ids.size() < 2) return 0;
    const auto it = std::find(ids.begin(), ids.end(), learnt);
    const float i = it == ids.end() ? -1.0f : static_cast<float>(it - ids.begin());
    // The first talent sits at 0 and the last at 100, so n talents make n - 1 gaps. With ids 4, 5,
    // 6, 7 and 5 learnt, the value is 1 / 3 * 100, about 33.
    return i / static_cast<float>(ids.size() - 1) * 100;
}

}  // namespace

void Talent_Panel::Init() {
    UI_BIND_MEMBERS(TALENT_PANEL_MEMBERS, _gCom);
    // Comes after the binding, because DownBtns has no object before it.
    Common::DownBtns::LinkTabPages(DownBtns);
}

void Talent_Panel::OnInit() {
    CanClickFlag = true;
    if (auto state = UI_Project::BindController(DownBtns, "StateColtrol"))
        state->onChanged.Set([this] { Change_Panel(); });
    if (Talent_List) {
        // Both scrolling and tapping the list ask for the tip to close. CloseLevelTipFlag lets the
        // first such request after an opening pass, so the tap that opened the tip does not hide
        // it again.
        Talent_List->scrollPane()->onScroll.Set([this] { CloseLevelTip(); });
        Talent_List->onClick.Set([this] { CloseLevelTip(); });
        Talent_List->itemRenderer = [this](int index, const ObjectPtr& obj) {
            Talent_ListRender(index, obj);
        };
    }
    if (LevelTalent_Item->Level_Btn->Root)
        LevelTalent_Item->Level_Btn->Root->onClick.Set([this] { ClickGetTalentBtn(); });
    if (auto list = BG->BG_List) {
        // The background items carry no data, hence the empty renderer. The list loops, so
        // DelayBG_ListMove can go on lowering the scroll position without reaching an end.
        list->itemRenderer = [](int, const ObjectPtr&) {};
        list->SetVirtualAndLoop();
        list->SetNumItems(BGItemCount);
    }
    RefreshListData();
    RegisterEvents(true);

    // The markers of the other tabs on this bar; the talent tab's own is the main menu's.
    auto* red = RedPointManager::Instance();
    auto mark = [this, red](const char* tab, const char* badge, RedPointType type) {
        // A tab or badge that the bar does not have is skipped.
        if (auto obj = Child(Child(DownBtns, tab), badge)) red->AddRedPoint(type, obj);
    };
    mark("Bag_Btn", "CanWearRedPoint", RedPointType::Equipment_CanWear);
    mark("Bag_Btn", "CanLevelUpRedPoint", RedPointType::Equipment_CanLevel);
    mark("Bag_Btn", "MergeEquipmentRedPoint", RedPointType::Equipment_CanADDQuality);
    mark("Play_Btn", "Build_LevelRedPoint", RedPointType::Build_CanLevel);
    mark("Play_Btn", "NormalRedPoint", RedPointType::Build_Build_ClaimReward);
    // This badge serves two marker types: Build_CanLevel was added to it above.
    mark("Play_Btn", "Build_LevelRedPoint", RedPointType::Build_JinKuang_CanLevel);
}

void Talent_Panel::OnDestroy() {
    RegisterEvents(false);
    StopBG();
}

// Registered once for the panel's life; an earlier registration is removed first.
void Talent_Panel::RegisterEvents(bool add) {
    const auto res = Handler(this, &Talent_Panel::RefreshRes);
    const auto change = Handler(this, &Talent_Panel::TalentChange);
    const auto refused = Handler(this, &Talent_Panel::OnRequestRefused);
    const auto relogin = Handler(this, &Talent_Panel::OnReLogin);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange, res, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_TalentLevelChange, change, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, relogin, false);
    // With add false the work ends here. With true the handlers are added to a cleared state, so
    // repeated calls do not make one event run a handler twice.
    if (!add) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange, res, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_TalentLevelChange, change, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, relogin, true);
}

void Talent_Panel::OnShow() {
    // Marks this page's own tab. Change_Panel may run because of it, but acts only on pages 1 and
    // 2, so nothing is closed.
    SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 4);
    // A show after a close by another way than the bar would otherwise add a second drift.
    StopBG();
    bgRoutine_ = TimeUtil::Instance()->StartTask(DelayBG_ListMove(BG->BG_List));
    RefreshRes();
    RefreshCanLevelTip();
    UIManager::Instance()->GetUI<TownHall_Panel>()->CanLevelUp();
}

void Talent_Panel::StopBG() {
    // Checks that the time service still exists before using it, since OnDestroy also comes here.
    // Clearing the handle afterwards makes a second call do nothing.
    if (bgRoutine_ && TimeUtil::Exists()) TimeUtil::Instance()->StopTask(bgRoutine_);
    bgRoutine_ = {};
}

engine::Routine Talent_Panel::DelayBG_ListMove(std::weak_ptr<engine::ui::List> list) {
    if (auto bg = list.lock()) bg->scrollPane()->SetPosY(0);
    while (true) {
        auto wait = engine::WaitForFixedUpdate{};
        co_await wait;
        // Locked again after every wait and released at the end of the step, so the routine never
        // keeps the list alive while suspended and ends by itself once the list is gone or
        // disposed.
        auto bg = list.lock();
        if (!bg || bg->isDisposed()) co_return;
        bg->scrollPane()->SetPosY(bg->scrollPane()->posY() - BGStep);
    }
}

// Finds a group by its position in levelList and, if asked, reports its level. The pointer leads
// into levelList and is valid only until RefreshListData clears it. A position outside the range
// gives null and leaves level untouched.
const std::vector<int32_t>* Talent_Panel::GroupIds(int group, int32_t* level) const {
    int n = 0;
    for (const auto& [key, ids] : levelList) {
        if (n++ != group) continue;
        if (level) *level = key;
        return &ids;
    }
    return nullptr;
}

void Talent_Panel::RefreshListData() {
    levelList.clear();
    for (const auto& row : DB::TalentsSmallData::GetAll()) {
        if (!row) continue;
        // The entry has to exist before the next line, which uses the result of Find without
        // testing it. Inside a group the ids keep their table order.
        if (!levelList.ContainsKey(row->Needlevel)) levelList.Set(row->Needlevel, {});
        levelList.Find(row->Needlevel)->push_back(row->id);
    }
    if (!Talent_List) return;
    const int groups = static_cast<int>(levelList.size());
    // Talent_ListRender passes this flag from one row to the next, so it has to be false before
    // the first row is rendered.
    CanShowFlag = false;
    Talent_List->SetNumItems(groups);
    // The closing item, never rendered; the track opens at its bottom.
    Talent_List->AddItemFromPool(kNullItemURL);
    // The index groups is the closing item, as the rows take 0 to groups - 1. This extra child is
    // also why the loops over the list elsewhere stop at numChildren() - 1.
    Talent_List->ScrollToView(groups);
}

void Talent_Panel::AddSmallTalent(const ObjectPtr& button, int32_t id, const ObjectPtr& row) {
    SmallTalent talent(button);
    if (!talent.Root) return;
    // The button owns its click handler, so a strong handle to the button inside that handler
    // would keep it alive for good.
    std::weak_ptr<engine::ui::Object> weakButton = talent.Root, weakRow = row;
    talent.Root->onClick.Set([this, weakButton, id, weakRow] {
        AudioManager::Instance()->PlaySfx("Button_Click_Small");
        ClickTalent(weakButton.lock(), id, 0, weakRow.lock());
    });
    // RefreshCanLevelTip and its markers find the button through this map. It is filled before the
    // table lookup, so a button whose row is missing is still listed and can be tapped.
    TalentDic[id] = talent.Root;
    auto t = SmallRow(id);
    if (!t) return;
    if (talent.Icon) talent.Icon->SetIcon(FIconHelper::GetIconUrl(t->Icon, "Sprite"));
    SetText(talent.text, t->shown ? engine::Format("+{0}", *t->shown) : std::string());
    SelectPage(talent.GetControl, LearntPage(PlayerMessageManager::Instance()->SmallTalentLevel(), *t));
}

// Builds one row from a package item: it binds the parts, adds a button for each further small
// talent, stretches the row to fit and draws the ruler. The heights are read after the buttons are
// in, because every added button makes the row taller.
void Talent_Panel::Talent_ListRender(int index, const ObjectPtr& obj) {
    const int groups = static_cast<int>(levelList.size());
    int32_t key = 0;
    // Counts the groups backwards so that progress runs upwards: with five groups, index 0 shows
    // group 4 and index 4 shows group 0.
    const auto* found = GroupIds(groups - 1 - index, &key);
    LevelTalentItem_Data row(obj);
    if (!found || found->empty() || !row.Root) return;
    const std::vector<int32_t> ids = *found;
    const int n = static_cast<int>(ids.size());
    auto* player = PlayerMessageManager::Instance();

    if (index == 0) {
        SetVisible(row.Left_BG_Top, false);
        SetVisible(row.Right_BG_Top, false);
        SetVisible(row.CanStart, false);
    }
    // Page 1 marks the bottom row, the start of the track. TalentChange reads it to know that no
    // row lies below.
    SelectPage(row.IsFirst, index == groups - 1 ? 1 : 0);
    // Shows the value left by the row above and then works out the one for the row below, so rows
    // have to be rendered in index order. With first ids 9, 5 and 1 from the top and 6 learnt,
    // only the bottom row shows CanStart, since 6 reaches 5 but not 9.
    SetVisible(row.CanStart, CanShowFlag);
    CanShowFlag = player->SmallTalentLevel() >= ids[0];

    if (auto big = BigOfLevel(key)) {
        // RefreshCanLevelTip relies on this page to tell which rows have a big talent.
        SelectPage(row.HaveBigTalent, 1);
        if (auto button = row.BigTalent_Btn->Root) {
            std::weak_ptr<engine::ui::Object> weakButton = button, weakRow = obj;
            const int32_t id = big->id;
            button->onClick.Set([this, weakButton, id, weakRow] {
                AudioManager::Instance()->PlaySfx("Button_Click_Small");
                ClickTalent(weakButton.lock(), id, 1, weakRow.lock());
            });
        }
        if (row.BigTalent_Btn->SkillIcon)
            row.BigTalent_Btn->SkillIcon->SetIcon(FIconHelper::GetIconUrl(big->Icon, "Sprite"));
        SelectPage(row.BigTalent_Btn->BigTalentControl, LearntPage(player->BigTalentLevel(), *big));
    }

    // The package item already contains one button, which takes the group's first id; the loop
    // below creates the rest.
    AddSmallTalent(row.SmallTalent_Btn->Root, ids[0], obj);
    auto first = row.SmallTalent_Btn->Root;
    // Goes from the highest id down. In a group of three whose first button lies within First_Data
    // at height y, that button is pushed down twice: ids[2] ends at y, ids[1] one TalentStep lower
    // and ids[0] two steps lower, so the lowest id is at the bottom.
    for (int k = n - 1; k >= 1; --k) {
        GrowHeight(row.Root, TalentStep);
        GrowHeight(row.Left_Bg, TalentStep);
        GrowHeight(row.Talent_Bar, TalentStep);
        auto button = Make(kSmallTalentURL);
        if (!button) continue;
        row.Root->AddChild(button);
        MoveGroup(row.Root, row.First_Data, TalentStep);
        // Placed only after MoveGroup, which could otherwise shift the new child as well if it
        // happened to lie inside the group's rectangle.
        if (first) button->SetPosition({first->x(), first->y() - TalentStep, first->z()});
        AddSmallTalent(button, ids[k], obj);
    }

    if (row.Talent_Bar) {
        row.Talent_Bar->SetValue(RowBarValue(player->SmallTalentLevel(), ids));
        row.Talent_Bar->SetXY(row.Talent_Bar->x(), BarY);
    }

    // Read after the loop, so the side backgrounds cover the full height including the added
    // buttons.
    const float height = row.Root->height();
    if (row.Right_BG_Top) row.Right_BG_Top->SetSize(row.Right_BG_Top->width(), height);
    if (row.Right_BG_Light_Top) row.Right_BG_Light_Top->SetSize(row.Right_BG_Light_Top->width(), height);
    if (row.Left_BG_Top && row.Right_BG_Top) row.Left_BG_Top->SetSize(row.Right_BG_Top->width(), height);
    if (row.CanStart) {
        row.CanStart->SetSize(row.CanStart->width(), row.CanStart->height() + BarY);
        row.CanStart->SetXY(row.CanStart->x(), CanStartY);
    }

    // The dotted ruler behind the row.
    const float step = height / static_cast<float>(2 * n);
    const float x = row.Level ? row.Level->x() : 0;
    for (int j = 0; j < 2 * n; ++j) {
        auto point = Make(kPointURL);
        if (!point) break;
        // Index 0 puts the point behind everything already in the row.
        row.Root->AddChildAt(point, 0);
        point->SetPosition({x, step * static_cast<float>(j), point->z()});
    }

    if (row.Right_BG_Light_Top) {
        bool lit = false;
        // Ids start at 1, so with nothing learnt the lookup is left out. The light is on for rows
        // below the last learnt big talent: one needing level 10 lights the row of level 5, but
        // not that of level 10.
        if (player->BigTalentLevel() >= 1)
            if (auto learnt = BigRow(player->BigTalentLevel())) lit = learnt->Needlevel > key;
        row.Right_BG_Light_Top->SetVisible(lit);
    }
    SetText(row.Level, std::to_string(key));
}

// Marks the next small and the next big talent as available or not and returns whether at least
// one of them can be learnt. The result feeds the red point, while other callers use the method
// only for the marks.
bool Talent_Panel::RefreshCanLevelTip() {
    if (!Talent_List) return false;
    auto* player = PlayerMessageManager::Instance();
    const int groups = static_cast<int>(levelList.size());
    bool result = false;
    for (int a = 0; a < Talent_List->numChildren() - 1; ++a) {
        int32_t level = 0;
        const auto* ids = GroupIds(groups - 1 - a, &level);
        if (!ids) continue;
        for (int32_t id : *ids) {
            // Only the id directly after the learnt one can be next, so the ids have to run
            // without gaps: with 6 learnt, 7 is looked at and 8 is not.
            if (id != player->SmallTalentLevel() + 1) continue;
            auto button = TalentDic.find(id);
            auto t = SmallRow(id);
            if (button == TalentDic.end() || !t) continue;
            const bool blocked = Blocked(*t, 0);
            SelectPage(ChildController(button->second, "CanGetControl"), blocked ? 0 : 1);
            if (!blocked) result = true;
        }
        auto row = Talent_List->GetChildAt(a);
        auto have = ChildController(row, "HaveBigTalent");
        if (!have || have->selectedIndex() != 1) continue;
        auto big = BigOfLevel(level);
        // Big talents advance by a count of their own, independent of how far the small ones have
        // come.
        if (!big || big->id != player->BigTalentLevel() + 1) continue;
        const bool blocked = Blocked(*big, 1);
        SelectPage(ChildController(Child(row, "BigTalent_Btn"), "BigCanGetControl"), blocked ? 0 : 1);
        if (!blocked) result = true;
    }
    return result;
}

void Talent_Panel::RefreshRedPoint() {
    // The argument is worked out by refreshing the marks, so the page and the red point cannot
    // disagree after this call.
    RedPointManager::Instance()->ShowRedPoint(RedPointType::Talent_CanLevel, RefreshCanLevelTip());
}

void Talent_Panel::SetLevelTipShow() {
    SetVisible(LevelTalent_Item->Root, true);
    // Tells the next CloseLevelTip call to spare the tip.
    CloseLevelTipFlag = true;
}

void Talent_Panel::ClickTalent(const ObjectPtr& clickitem, int32_t ID, int32_t TalentType,
                               const ObjectPtr& listobj) {
    LogUtility::InfoFormat("点击天赋   ID  {0}    Type   {1}", ID, TalentType);
    // Stays false while a learn request is under way. Without this check a tap would overwrite the
    // Cur members, and TalentChange would apply the answer to the wrong talent.
    if (!CanClickFlag) return;
    auto bubble = LevelTalent_Item->Root;
    if (!clickitem || !bubble) return;
    const engine::Vector2 screen = clickitem->LocalToGlobal({0, 0});
    // The button and the bubble sit under different parents, so the position goes through screen
    // coordinates into those of the bubble's parent.
    const engine::Vector2 local = bubble->parent() ? bubble->parent()->GlobalToLocal(screen) : screen;
    bubble->SetPosition({local.x, local.y - clickitem->height() / 2, 0});

    // Stored for ClickGetTalentBtn, which sends the id and type, and for TalentChange, which
    // updates the button and the row.
    CurTalentID = ID;
    CurTalentType = TalentType;
    CurTalentobj = clickitem;
    CurLevelobj = listobj;

    auto* player = PlayerMessageManager::Instance();
    const auto t = TalentType == 1 ? BigRow(ID) : SmallRow(ID);
    const int32_t learnt = TalentType == 1 ? player->BigTalentLevel() : player->SmallTalentLevel();
    auto& tip = *LevelTalent_Item;
    auto& learn = *tip.Level_Btn;
    // Reset before the lookup, so a talent without a table row cannot inherit the permission of
    // the one tapped before.
    CanGetFlag = false;
    if (t) {
        // Page 0 is for the next talent in line when the level is reached. With 4 learnt, id 5
        // gives page 0, while the learnt id 4 and the later id 6 both give page 2.
        SelectPage(tip.GetControl, player->Level() < t->Needlevel ? 2 : (ID == learnt + 1 ? 0 : 2));
        SetText(tip.Title, t->Name);
        SetText(tip.Desc, t->Dec);
        SetText(learn.num, t->price ? "×" + std::to_string(*t->price) : std::string());
        if (learn.Root)
            learn.Root->SetIcon(
                t->cost ? FIconHelper::GetIconUrl(BagManager::Instance()->GetItemIconName(*t->cost), "Sprite")
                        : "");
        // A missing cost or price counts as not held; holding 5 at a price of 5 is enough.
        const bool held = t->cost && t->price && Held(TalentType, *t->cost) >= *t->price;
        CanGetFlag = held;
        SelectPage(learn.ResControl, held ? 0 : 1);
    }
    SetLevelTipShow();
}

void Talent_Panel::ClickGetTalentBtn() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    if (!CanGetFlag) {
        LogUtility::Info("资源不够");
        return;
    }
    LogUtility::InfoFormat("学习天赋   ID  {0}    Type   {1}", CurTalentID, CurTalentType);
    CSUpTalentReq req;
    req.UserId = PlayerMessageManager::Instance()->Uid;
    req.TalentType = CurTalentType;
    // The request's level field carries the talent's id, which is also how progress is counted.
    req.TalentLevel = CurTalentID;
    NetworkMgr::Instance()->Send(req);
    // Holds back further choices until TalentChange, OnRequestRefused or OnReLogin sets the flag
    // again.
    CanClickFlag = false;
}

// The event brings no data, so the talent learnt is taken from the Cur members. It changes only
// the parts of the page that depend on it and does not render the list again.
void Talent_Panel::TalentChange() {
    auto* player = PlayerMessageManager::Instance();
    const int groups = static_cast<int>(levelList.size());
    const int rows = Talent_List ? Talent_List->numChildren() - 1 : 0;
    if (CurTalentType == 1) {
        // The model is updated before the marks, because RefreshCanLevelTip at the end looks for
        // the id after the learnt one.
        player->SetBigTalentValue(CurTalentID);
        SelectPage(ChildController(CurTalentobj, "BigTalentControl"), 0);
        const auto big = BigRow(CurTalentID);
        for (int a = 0; a < rows; ++a) {
            int32_t level = 0;
            if (!GroupIds(groups - 1 - a, &level)) continue;
            // Applies the same rule as Talent_ListRender, so a row looks the same whether it was
            // updated here or rendered anew.
            SetVisible(Child(Talent_List->GetChildAt(a), "Right_BG_Light_Top"),
                       big && big->Needlevel > level);
        }
    } else {
        player->SetSmallTalentValue(CurTalentID);
        SelectPage(ChildController(CurTalentobj, "GetControl"), 0);
        if (const auto learnt = SmallRow(CurTalentID)) {
            std::vector<int32_t> ids;
            for (const auto& row : DB::TalentsSmallData::GetAll())
                if (row && row->Needlevel == learnt->Needlevel) ids.push_back(row->id);
            const auto it = std::find(ids.begin(), ids.end(), CurTalentID);
            const int i = it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
            // Being past the first place means that the group has at least two ids, so the
            // division below is defined. With ids 4, 5, 6, 7 and 6 just learnt, the bar goes to 2
            // / 3 * 100, about 67.
            if (i > 0) {
                if (auto bar = Child(CurLevelobj, "Talent_Bar"))
                    if (auto progress = std::dynamic_pointer_cast<engine::ui::ProgressBar>(bar))
                        progress->SetValue(static_cast<float>(i) / static_cast<float>(ids.size() - 1) * 100);
            } else if (i == 0) {
                // Learning the first talent of a row switches on CanStart in the row below it, as
                // rendering would. The bottom row, on page 1 of "IsFirst", has none below.
                auto first = ChildController(CurLevelobj, "IsFirst");
                if (first && first->selectedIndex() == 0 && Talent_List && CurLevelobj) {
                    const int c = Talent_List->GetChildIndex(CurLevelobj.get());
                    // Leaves out the closing item: with five rows there are six children, so c may
                    // be at most 3 and c + 1 is at most the last real row, 4.
                    if (c >= 0 && c < Talent_List->numChildren() - 2)
                        SetVisible(Child(Talent_List->GetChildAt(c + 1), "CanStart"), true);
                }
            }
        }
    }
    CanClickFlag = true;
    if (!CloseLevelTipFlag) SetVisible(LevelTalent_Item->Root, false);
    CloseLevelTipFlag = false;
    // Comes last, so the talent that is now next in line gets its mark from the updated model.
    RefreshCanLevelTip();
}

void Talent_Panel::CloseLevelTip() {
    // The first call after SetLevelTipShow only clears the flag; the call after that hides the
    // tip. Calling it with the tip already hidden changes nothing visible.
    if (!CloseLevelTipFlag) SetVisible(LevelTalent_Item->Root, false);
    CloseLevelTipFlag = false;
}

// Also the handler of the player message event, so the resource bar follows the model while the
// panel exists.
void Talent_Panel::RefreshRes() {
    auto* player = PlayerMessageManager::Instance();
    SetText(Child(ResData, "Wood_Btn"), std::to_string(player->Wood()));
    SetText(Child(ResData, "Heart_Btn"), std::to_string(player->Heart()));
    SetText(Child(ResData, "Diamond_Btn"), std::to_string(player->Diamond()));
    SetText(Child(ResData, "Gold_Btn"), std::to_string(player->Gold()));
}

void Talent_Panel::Change_Panel() {
    auto state = UI_Project::BindController(DownBtns, "StateColtrol");
    if (!state) return;
    // Page 1 leads to the bag and page 2 to the main menu. Any other page, including this panel's
    // own page 4, is ignored.
    if (state->selectedIndex() == 1) {
        Close_Panel();
        UIManager::Instance()->Open<Bag_Panel>(false);
    } else if (state->selectedIndex() == 2) {
        Close_Panel();
        UIManager::Instance()->Open<MainMenu_Panel>(false);
    }
}

void Talent_Panel::Close_Panel() {
    UIManager::Instance()->Close<Talent_Panel>();
    // Ends the background drift, which would otherwise keep running on the closed page.
    StopBG();
}

// A refused learn request gives the taps back; so does a lost connection, whose answer never comes.
void Talent_Panel::OnRequestRefused(std::string api) {
    // Refusals of other requests are ignored, because the learn request may still be waiting for
    // its own answer.
    if (api == "CSUpTalentAck") CanClickFlag = true;
}

void Talent_Panel::OnReLogin() { CanClickFlag = true; }

}  // namespace UI_Project
