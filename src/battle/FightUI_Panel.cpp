/*
 * Drives the battle HUD: counters, cards, damage numbers, HP bars, the recall button and the pause
 * page. The HUD in use is cached in known_, and delayed callbacks and routines ask Live for it
 * again instead of keeping a pointer, since the panel may be gone by then. Damage numbers and HP
 * bars are pooled: taken from a queue or created, shown, then hidden and queued again. Cards are
 * controller pages, with page 0 as the closed state. The bonus choice shares CanChoiseSkill,
 * ResetPending and the spins with the code here, so OnShow and the event handlers must keep them
 * consistent.
 */
#include "battle/FightUI_Panel.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/core/engine.h"
#include "engine/core/text_format.h"
#include "engine/render/camera.h"
#include "engine/render/world_ui.h"
#include "engine/ui/list.h"
#include "engine/ui/package.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "tables/MonsterData.h"

using namespace UI_Project;
using namespace UI_Project::FightUIPackage;

namespace {

// A missing controller gives -1, which equals no page, so the tests for a card that is already
// open let the call go on.
int Page(const ControllerPtr& c) { return c ? c->selectedIndex() : -1; }

void Click() { AudioManager::Instance()->PlaySfx("Button_Click_Small"); }

// A controller back to page 0 after the card time, unless another page was chosen meanwhile.
void ResetPageLater(ControllerPtr FightUI_Panel::*controller, int page) {
    TimeUtil::Instance()->StartDelayAction(
        [controller, page] {
            // The lambda holds a member pointer, not the controller, and looks the HUD up when the
            // delay ends. A panel destroyed meanwhile is not touched.
            auto* hud = FightUI_Panel::Live();
            if (!hud) return;
            const auto& c = hud->*controller;
            if (Page(c) == page) SelectPage(c, 0);
        },
        FightUI_Panel::CardSeconds);
}

// One card per monster per battle, of either kind: whether this one had its card.
bool Shown(const std::vector<int32_t>& shown, int32_t monsterId) {
    return std::find(shown.begin(), shown.end(), monsterId) != shown.end();
}

engine::Routine DelayToEnqueue(std::weak_ptr<engine::ui::Component> weak) {
    auto wait = engine::WaitForSeconds{FightUI_Panel::HurtTextSeconds};
    co_await wait;
    auto number = weak.lock();
    auto* hud = FightUI_Panel::Live();
    // Only a weak handle is held during the wait, so the number can die with its panel. It is
    // hidden before it is queued, because SetHurtText takes queue entries as free for the next
    // hit.
    if (!number || !hud || number->isDisposed()) co_return;
    number->SetVisible(false);
    hud->HurtTextQuene.push_back(number);
}

}  // namespace

// The seed is constant, so the start positions of the strips follow the same sequence in every new
// panel.
FightUI_Panel::FightUI_Panel() : spinRandom_(0x5EED5EEDu) {}

FightUI_Panel::~FightUI_Panel() {
    // The test matters when a newer HUD is already registered: destroying the old one must not
    // unregister it.
    if (known_ == this) known_ = nullptr;
}

void FightUI_Panel::OnDestroy() {
    // Unregistered from here on: the next request makes a new HUD.
    if (known_ == this) known_ = nullptr;
    UIBase::OnDestroy();
}

void FightUI_Panel::Remember(FightUI_Panel* hud) {
    if (!hud || known_ == hud) return;
    static bool armed = false;
    // The reset hook is registered once and disarms itself when it runs, so the first HUD
    // remembered after a reset registers a new one. Without it known_ would still point at a panel
    // of the engine before the reset.
    if (!armed && engine::Engine::Exists()) {
        armed = true;
        engine::Engine::AtReset([] {
            known_ = nullptr;
            armed = false;
        });
    }
    known_ = hud;
}

// Null is a normal answer here: there may be no manager, or no panel of this type under Name.
// Callers that run late or from routines have to check it.
FightUI_Panel* FightUI_Panel::Live() {
    if (known_) return known_;
    if (!UIManager::Exists()) return nullptr;
    auto* hud = dynamic_cast<FightUI_Panel*>(UIManager::Instance()->GetWin(Name));
    Remember(hud);
    return hud;
}

// Unlike Live, this asks the manager for the panel through GetUI and relies on UIManager being
// there, so it suits callers that need the HUD rather than those that merely update one.
FightUI_Panel* FightUI_Panel::Get() {
    if (known_) return known_;
    auto* hud = UIManager::Instance()->GetUI<FightUI_Panel>();
    Remember(hud);
    return hud;
}

// ---- set-up ----

void FightUI_Panel::Init() { UI_BIND_MEMBERS(FIGHTUI_PANEL_MEMBERS, _gCom); }

void FightUI_Panel::OnInit() {
    SetText(Level_Num, "1");
    SetText(PlayerBulletNum, "");
    if (SkillList)
        SkillList->itemRenderer = [this](int index, const ObjectPtr& item) {
            SkillListItemRender(index, item);
        };
    if (GetSkillList) {
        GetSkillList->itemRenderer = [this](int index, const ObjectPtr& item) {
            GetSkillListRenderer(index, item);
        };
        GetSkillList->onClick.Set([this] { SetSkillBubbleState(); });
        if (auto* pane = GetSkillList->scrollPane()) pane->onScroll.Set([this] { SetSkillBubbleState(); });
    }
    if (GoHome_Btn) GoHome_Btn->onClick.Set([this] { GiveUpBtnClick(); });
    if (Music_Btn) Music_Btn->onClick.Set([this] { MusicBtn_Click(); });
    if (Stop_Btn) Stop_Btn->onClick.Set([this] { Stop_Click(); });
    if (Play_Btn) Play_Btn->onClick.Set([this] { Play_Click(); });
    if (ReSetList_Btn->Root) ReSetList_Btn->Root->onClick.Set([this] { RefreshSkillList_Click(); });
    if (Close_SkillBubble) Close_SkillBubble->onClick.Set([this] { CloseSkillBubble_Click(); });
    if (ReCycle_Btn) ReCycle_Btn->onClick.Set([this] { ReCycle_Ball(); });
    // Both boss pages close when their transition reaches its "End" hook, not on the CardSeconds
    // timer that the other cards use.
    if (BossTo) BossTo->SetHook("End", [this] { ResetBossControl(); });
    if (BossWarning) BossWarning->SetHook("End", [this] { ResetBossControl(); });
    SetText(Combo_text, BaseUtility::GetLanguage("Combo"));
    SetText(Buff_Tip, BaseUtility::GetLanguage("Congratulation"));
    SetText(Buff_Desc, BaseUtility::GetLanguage("ChoiseNewSkill"));
    SetText(Level_Text, BaseUtility::GetLanguage("LevelNum"));
    SetText(ReSetList_Btn->ReSet_Text, BaseUtility::GetLanguage("ReSet"));
    RegisterEvent(true);
}

// Once per panel; an earlier registration is removed first, so a handler never runs twice.
void FightUI_Panel::RegisterEvent(bool add) {
    // Removal works only if a handler built again from the same object and method compares equal
    // to the one registered before.
    const auto refresh = Handler(this, &FightUI_Panel::RefreshGetSkillList);
    const auto relogin = Handler(this, &FightUI_Panel::ReLogin);
    const auto refused = Handler(this, &FightUI_Panel::OnRequestRefused);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RefreshSkillList, refresh, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, relogin, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, false);
    if (!add) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_RefreshSkillList, refresh, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, relogin, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_RequestRefused, refused, true);
}

// Puts a panel kept from an earlier battle back to its starting pages. The HP bars, the list of
// monsters already shown and the gold sum are not touched here; ClearAllXueXiao and ResetMonsterId
// reset those.
void FightUI_Panel::OnShow() {
    SetVisible(PlayerXuetiao->Root, true);
    for (const auto& c :
         {SpecialBuffColtrol, StopControl, BossTipControl, BuffSelectColtrol, NewMonsterControl})
        SelectPage(c, 0);
    SetVisible(ReCycle_Btn, false);
    // The choice's page is closed: a spin of an earlier battle must not enable its taps.
    StopSpins();
    CanChoiseSkill = false;
    SetVisible(Stop_Btn, LevelManager::Instance()->CurSectionId != 0);
    UIManager::Instance()->Close<NoClick_Panel>();
}

void FightUI_Panel::ReLogin() {
    ResetPending = false;  // its answer will never come
    // A hidden HUD has no battle to leave, but the pending re-roll above is dropped in either
    // case.
    if (!IsShowing()) return;
    LevelManager::Instance()->OutLine();
    UIManager::Instance()->Close<FightUI_Panel>();
}

void FightUI_Panel::OnRequestRefused(std::string api) {
    // A refused or unreadable re-roll keeps the offers; the player may try again.
    if (api == "CSResetBounsAck") ResetPending = false;
}

// ---- counters ----

void FightUI_Panel::UpDateShowComboNum() {
    const int32_t n = PlayerBattleManager::Instance()->CurLastHitNum();
    // The three labels get the same text and exactly one is visible: 49 shows ComboNum_50, 50 and
    // 199 show ComboNum_50_200, and 200 shows ComboNum_200_more.
    SetVisible(ComboNum_50, n < 50);
    SetVisible(ComboNum_50_200, n >= 50 && n <= 199);
    SetVisible(ComboNum_200_more, n >= 200);
    const std::string shown = n == 0 ? std::string() : std::to_string(n);
    for (const auto& t : {ComboNum_50, ComboNum_50_200, ComboNum_200_more}) SetText(t, shown);
    SetVisible(Combo_text, n != 0);
    if (Text) Text->Play();

    if (n <= 0) {
        // The end of a combo rearms the sounds, so the next combo plays them again from 20 on.
        Hit20flag = Hit50flag = Hit70flag = Hit150flag = Hit200flag = false;
        return;
    }
    // The sound plays once per band and combo: a hit count of 23 plays it, 24 does not, 50 plays
    // it again. The flag names don't give the bounds: Hit150flag stands for 100 to 149 and
    // Hit200flag for 150 to 199.
    bool* band = nullptr;
    if (n >= 20 && n <= 49)
        band = &Hit20flag;
    else if (n >= 50 && n <= 69)
        band = &Hit50flag;
    else if (n >= 70 && n <= 99)
        band = &Hit70flag;
    else if (n >= 100 && n <= 149)
        band = &Hit150flag;
    else if (n >= 150 && n <= 199)
        band = &Hit200flag;
    if (band) {
        if (*band) return;
        *band = true;
        AudioManager::Instance()->PlaySfx("ComboChange");
        return;
    }
    // Reached below 20 and from 200 up. No count from 1 to 19 divides by 50, so in effect the
    // sound comes at 200, 250, 300 and so on.
    if (n % 50 == 0) AudioManager::Instance()->PlaySfx("ComboChange");
}

void FightUI_Panel::UpDateGameLevel() {
    SetText(Level_Num, std::to_string(LevelManager::Instance()->CurLevelIdx));
}

// Resets more than the name says: monsters and bosses may show their cards again, and the gold sum
// restarts at 0.
void FightUI_Panel::ResetMonsterId() {
    AlreadyShowMonterId.clear();
    GetGoldNum = 0;
}

void FightUI_Panel::UpDateCurBulletNum(int32_t num) {
    if (!PlayerBulletNum) return;
    engine::Vector2 at;
    // When the point cannot be projected the label keeps its old place, but its text is still
    // updated: 7 shows "X7", 0 shows nothing.
    if (WorldToUIPoint(PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{-1, 3, 0}, at))
        PlayerBulletNum->SetXY(at.x, at.y);
    PlayerBulletNum->SetText(num == 0 ? std::string() : engine::Format("X{0}", num));
}

void FightUI_Panel::SetGoldNum(int32_t Num) {
    // Num is the amount gained, not the total: calls with 5 and then 3 show 8.
    GetGoldNum += Num;
    SetText(GetGold_Text, std::to_string(GetGoldNum));
}

engine::Vector3 FightUI_Panel::GetGoldScreenPos() const {
    const auto* camera = engine::Camera::main();
    if (!camera || !Gold_Icon) return {};
    const engine::Vector2 screen = Gold_Icon->LocalToGlobal({0, 0});
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});  // screen points are top-left here
}

// ---- tips and cards ----

void FightUI_Panel::ShowBuffTips(const std::string& name, const std::string& desc) {
    // A tip that arrives while another is up is dropped, not queued.
    if (Page(SpecialBuffColtrol) == 1) return;
    SetText(SpecialBuff_Name, name);
    SetText(SpecialBulff_Desc, desc);
    SelectPage(SpecialBuffColtrol, 1);
    ResetPageLater(&FightUI_Panel::SpecialBuffColtrol, 1);
}

void FightUI_Panel::ShowBossTips() {
    // Page 1 is the warning; page 2 of the same controller is the boss's card from
    // ShowBossMessage.
    if (Page(BossTipControl) == 1) return;
    SelectPage(BossTipControl, 1);
    if (BossWarning) BossWarning->Play();
}

void FightUI_Panel::ShowMonsterMessage(int32_t monsterId) {
    if (Page(NewMonsterControl) == 1 || Shown(AlreadyShowMonterId, monsterId)) return;
    // Without its row there is no card to show (the table logs the missing row).
    auto row = DB::MonsterData::Get(monsterId);
    if (!row) return;
    // The id is noted only once the card is certain to show. A call turned away because another
    // card was open, or because the row was missing, leaves the monster free to get its card
    // later.
    AlreadyShowMonterId.push_back(monsterId);
    SelectPage(NewMonsterControl, 1);
    ResetPageLater(&FightUI_Panel::NewMonsterControl, 1);
    if (MonsterIcon) MonsterIcon->SetIcon(FIconHelper::GetIconUrl(row->icon, "Sprite"));
    SetText(Monster_name, row->Name);
    SetText(Monster_Text, row->Dec);
}

void FightUI_Panel::ShowBossMessage(int32_t monsterId) {
    // Only page 2 blocks the card, so it may take over from a warning still showing on page 1.
    if (Page(BossTipControl) == 2 || Shown(AlreadyShowMonterId, monsterId)) return;
    auto row = DB::MonsterData::Get(monsterId);
    if (!row) return;
    AlreadyShowMonterId.push_back(monsterId);
    SelectPage(BossTipControl, 2);
    if (BossTo) BossTo->Play();
    SetText(BossName, row->Name);
    SetText(BossDesc, row->Dec);
    if (BossIcon) {
        BossIcon->SetIcon(FIconHelper::GetIconUrl(row->icon, "Sprite"));
        BossIcon->SetPosition({BossIcon->x(), BossIcon->y(), -100});
    }
}

void FightUI_Panel::ResetBossControl() { SelectPage(BossTipControl, 0); }

// ---- damage numbers and HP bars ----

bool FightUI_Panel::WorldToUIPoint(engine::Vector3 worldPos, engine::Vector2& uiPoint) {
    // On failure uiPoint is left as it was, so callers must test the result before using it.
    auto local = engine::WorldToUIRoot(worldPos);
    if (!local) return false;
    uiPoint = {local->x, local->y};
    return true;
}

void FightUI_Panel::SetHurtText(engine::Vector3 worldPos, int32_t hurt, int32_t attrType, bool IsCir) {
    engine::Vector2 p;
    if (!WorldToUIPoint(worldPos, p)) return;
    ComponentPtr number;
    if (!HurtTextQuene.empty()) {
        number = HurtTextQuene.front();
        HurtTextQuene.pop_front();
    } else {
        auto made = engine::ui::Packages::Current().CreateObjectFromURL(HurtTextURL);
        number = made ? made->asCom() : nullptr;
        // A new number is counted and added to the panel only after this check; a reused one is
        // already a child.
        if (!number || !_gCom) return;
        _gCom->AddChild(number);
        ++HurtTextMade;
    }
    // Each pooled number is bound once and found again by its address, which saves looking its
    // children up by name on every hit.
    auto known = HurtTextBound.find(number.get());
    if (known == HurtTextBound.end()) known = HurtTextBound.try_emplace(number.get(), number).first;
    const Hurt_Text& bound = known->second;
    number->SetVisible(true);
    SelectPage(bound.BaojiControl, IsCir ? 1 : 0);
    const std::string shown = "-" + std::to_string(hurt);
    if (IsCir) {
        SetText(bound.CirText, shown);
    } else {
        SetText(bound.Text, shown);
        if (bound.play) bound.play->Play();
    }
    // The page count limits the type: with 4 pages, 0 to 3 are selected and anything else is
    // ignored.
    if (bound.TextColorControl && attrType >= 0 && attrType < bound.TextColorControl->pageCount())
        bound.TextColorControl->SetSelectedIndex(attrType);
    number->SetPosition({p.x, p.y, 0});
    TimeUtil::Instance()->StartTask(DelayToEnqueue(number));
}

FightUI_Panel::ComponentPtr FightUI_Panel::InitMonsterXuetiao(engine::Vector3 worldPos, const std::string& Hp,
                                                              bool isBoss) {
    engine::Vector2 at;
    // Null means no bar: the point could not be projected, the object could not be created or the
    // panel has no component. The owner must cope with having none.
    if (!WorldToUIPoint(worldPos, at)) return nullptr;
    auto& idle = isBoss ? BossXuetiaoQuene : MonsterXuetiaoQuene;
    ComponentPtr bar;
    if (!idle.empty()) {
        bar = idle.front();
        idle.pop_front();
    } else {
        auto made =
            engine::ui::Packages::Current().CreateObjectFromURL(isBoss ? BossXuetiaoURL : MonsterXuetiaoURL);
        bar = made ? made->asCom() : nullptr;
        if (!bar || !_gCom) return nullptr;
        _gCom->AddChildAt(bar, 0);
    }
    bar->SetVisible(true);
    bar->SetPosition({at.x, at.y, 0});
    XueTiaoData bound(bar);
    SetText(bound.Text, Hp);
    if (bound.XueTiao) bound.XueTiao->SetValue(100);
    // Each owner gets its own lease of the bar: the same object, but a handle of its own, so an
    // owner that gave its bar back cannot give back the next owner's.
    struct Lease {
        ComponentPtr bar;
    };
    auto lease = std::make_shared<Lease>(Lease{bar});
    // This is shared_ptr's aliasing constructor: the handle points at the bar but shares ownership
    // with the Lease, which keeps the bar alive. That separate ownership is what SameLease
    // compares.
    ComponentPtr handle(lease, bar.get());
    (isBoss ? XuetiaoList_Boss : XuetiaoList_Monster).push_back(handle);
    return handle;
}

namespace {
// Comparing addresses would not do. If a bar is leased, given back and leased again, both handles
// hold the same address but have different owners, and only the second may return it.
bool SameLease(const FightUI_Panel::ComponentPtr& a, const FightUI_Panel::ComponentPtr& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
// The pooled bar itself, without the lease.
FightUI_Panel::ComponentPtr Pooled(const FightUI_Panel::ComponentPtr& handle) {
    // shared_from_this yields the bar's own ownership. Queuing the handle instead would wrap one
    // lease inside the next at every reuse.
    return std::static_pointer_cast<engine::ui::Component>(handle->shared_from_this());
}
}  // namespace

// A bar that is not in use under this lease (an owner giving back what it gave back already)
// is left as it is: it may be idle in the queue, or another enemy's by now.
void FightUI_Panel::InXuetiaoQueue(const ComponentPtr& bar, bool IsBoss) {
    if (!bar) return;
    auto& used = IsBoss ? XuetiaoList_Boss : XuetiaoList_Monster;
    auto it =
        std::find_if(used.begin(), used.end(), [&bar](const ComponentPtr& u) { return SameLease(u, bar); });
    if (it == used.end()) return;
    bar->SetVisible(false);
    used.erase(it);
    (IsBoss ? BossXuetiaoQuene : MonsterXuetiaoQuene).push_back(Pooled(bar));
}

void FightUI_Panel::ClearAllXueXiao() {
    for (auto& bar : XuetiaoList_Monster) MonsterXuetiaoQuene.push_back(Pooled(bar));
    for (auto& bar : XuetiaoList_Boss) BossXuetiaoQuene.push_back(Pooled(bar));
    // With the used lists empty, handles from before no longer match anything, so an owner that
    // gives its bar back late changes nothing.
    XuetiaoList_Monster.clear();
    XuetiaoList_Boss.clear();
    // Every bar, idle ones too: none stays up from an earlier battle.
    for (auto& bar : MonsterXuetiaoQuene) bar->SetVisible(false);
    for (auto& bar : BossXuetiaoQuene) bar->SetVisible(false);
}

void FightUI_Panel::ShowAllXuetiao(bool show) {
    // Only leased bars are switched. Idle ones stay hidden, so showing all again after a bonus
    // choice does not bring up bars without an enemy.
    for (auto& bar : XuetiaoList_Monster) bar->SetVisible(show);
    for (auto& bar : XuetiaoList_Boss) bar->SetVisible(show);
}

void FightUI_Panel::RefreshPlayerXuetiao(int32_t curhp, int32_t maxhp) {
    SetText(PlayerXuetiao->Text, std::to_string(curhp));
    // The bar works in percent: 30 of 120 HP gives 25. The casts prevent integer division, and a
    // maximum of 0 or less gives an empty bar instead of a division by zero.
    if (PlayerXuetiao->Bar)
        PlayerXuetiao->Bar->SetValue(
            maxhp > 0 ? static_cast<double>(curhp) / static_cast<double>(maxhp) * 100.0 : 0.0);
}

void FightUI_Panel::RefreshPlayerXuetiaoPos(engine::Vector3 worldPos) {
    engine::Vector2 at;
    if (!WorldToUIPoint(worldPos + engine::Vector3{0, -0.5f, 0}, at)) return;
    if (PlayerXuetiao->Root) PlayerXuetiao->Root->SetXY(at.x, at.y);
    // The recall button follows the hero's bar. UI y grows downwards, so subtracting 200 puts it
    // above.
    if (ReCycle_Btn) ReCycle_Btn->SetXY(at.x - 20, at.y - 200);
}

// ---- recall, give-up, pause page ----

void FightUI_Panel::ShowRecycle_Btn(bool show, std::function<void()> action) {
    SetVisible(ReCycle_Btn, show);
    ReCycleCallBack = std::move(action);
}

void FightUI_Panel::ReCycle_Ball() {
    // The action is moved out and the button hidden before the call. A second tap then finds
    // nothing to run, and an action that calls ShowRecycle_Btn again does not have its new
    // callback wiped afterwards.
    auto action = std::move(ReCycleCallBack);
    ReCycleCallBack = nullptr;
    SetVisible(ReCycle_Btn, false);
    if (action) action();
    AudioManager::Instance()->PlaySfx("BallReturned");
}

void FightUI_Panel::GiveUpBtnClick() {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
        BaseUtility::GetLanguage("Title"), BaseUtility::GetLanguage("MakeSure_GiveUP"),
        [] {
            // The answer may come after this panel is gone, so the HUD is looked up again rather
            // than captured.
            if (auto* hud = Live()) hud->GiveUpCallBack();
        },
        nullptr, false);
    Click();
}

void FightUI_Panel::GiveUpCallBack() { LevelManager::Instance()->GiveUp(); }

void FightUI_Panel::MusicBtn_Click() { Click(); }

// The package cannot switch a page from a button: the pause page opens and closes here.
void FightUI_Panel::Stop_Click() {
    SelectPage(StopControl, 1);
    // The count is set at each opening, so bonuses taken since the last pause appear in the list.
    if (GetSkillList)
        GetSkillList->SetNumItems(static_cast<int>(BoundsManager::Instance()->AllHaveBounds.size()));
    Click();
}

void FightUI_Panel::Play_Click() {
    SelectPage(StopControl, 0);
    SetVisible(SkillDesc->Root, false);
    CurChoiseSkillIndex = -1;
    Click();
}

void FightUI_Panel::CloseSkillBubble_Click() {
    SetVisible(SkillDesc->Root, false);
    // -1 stands for no item chosen. Without this reset the next tap on the same item would count
    // as its second and close the bubble instead of opening it.
    CurChoiseSkillIndex = -1;
}

void FightUI_Panel::SetSkillMsgBubble(bool show) {
    SetVisible(SkillDesc->Root, show);
    CurChoiseSkillIndex = -1;
}

void FightUI_Panel::SetSkillBubbleState() {
    // An item's tap sets SkillBubbleFlag, and the next call here uses it up instead of closing the
    // bubble just opened. With the flag down, a tap on the list or a scroll closes it.
    if (!SkillBubbleFlag) {
        SetVisible(SkillDesc->Root, false);
        CurChoiseSkillIndex = -1;
    }
    SkillBubbleFlag = false;
}

void FightUI_Panel::GetSkillListRenderer(int index, const ObjectPtr& item) {
    const auto& taken = BoundsManager::Instance()->AllHaveBounds;
    if (index < 0 || index >= static_cast<int>(taken.size()) || !item) return;
    auto row = DB::BounsData::Get(taken[static_cast<size_t>(index)]);  // a missing row is logged by the table
    if (!row) {
        // A reused item must not show the bonus it showed before.
        if (auto icon = Child(item, "icon")) icon->SetIcon("");
        SetText(Child(item, "title"), "");
        item->onClick.Clear();
        return;
    }
    if (auto icon = Child(item, "icon")) icon->SetIcon(FIconHelper::GetIconUrl(row->Icon, "Sprite"));
    SetText(Child(item, "title"), row->Name);
    // The handler is stored in the item itself, so capturing a strong pointer would make the item
    // keep itself alive.
    std::weak_ptr<engine::ui::Object> weak = item;
    const std::string desc = row->Desc;
    item->onClick.Set([this, index, weak, desc] { ClickHaveSkill(index, weak.lock(), desc); });
}

void FightUI_Panel::ClickHaveSkill(int index, const ObjectPtr& item, const std::string& desc) {
    auto bubble = SkillDesc->Root;
    // A second tap on the same item closes its bubble.
    if (index == CurChoiseSkillIndex) {
        SetVisible(bubble, false);
        CurChoiseSkillIndex = -1;
        return;
    }
    SkillBubbleFlag = true;
    SetVisible(bubble, true);
    CurChoiseSkillIndex = index;
    if (!bubble || !item) return;
    // Our objects have no pivot: the bubble stands centred over the item's top edge.
    const engine::Vector2 p = item->TransformPoint({0, 0}, bubble->parent());
    // With the item's corner at 200, 300, an item width of 80 and a bubble of 240 by 100, the
    // bubble goes to x = 200 + 40 - 120 = 120 and y = 300 - 100 = 200.
    bubble->SetXY(p.x + item->width() / 2 - bubble->width() / 2, p.y - bubble->height());
    SetText(SkillDesc->Text, desc);

    // The bubble moves a quarter of its width inwards at the sides, and the arrow moves the
    // opposite way so that it still points at the item's middle. With w 100 and g 10, an item at x
    // 0 shifts the bubble right, 110 and 220 leave it centred, and 330 shifts it left.
    const float q = bubble->width() / 4;
    const float g = GetSkillList ? GetSkillList->columnGap() : 0;
    const float x = item->x(), w = item->width();
    float arrowX = 2 * q;
    if (x < w + g) {
        arrowX = q;
        bubble->SetXY(bubble->x() + q, bubble->y());
    } else if (x > 2 * (w + g)) {
        arrowX = 3 * q;
        bubble->SetXY(bubble->x() - q, bubble->y());
    }
    if (auto arrow = SkillDesc->Arrow)
        arrow->SetPosition({arrowX - arrow->width() / 2, arrow->y(), arrow->z()});
}
