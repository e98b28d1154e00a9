// The bonus choice of the battle HUD: three columns that spin through the icons of every bonus
// and stop, one after the other, on the bonuses drawn; a tap takes one, a re-roll for diamonds
// draws again. One choice per level box, one after another.
#include <algorithm>
#include <cmath>

#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/core/engine.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "engine/ui/list.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/GlobalData.h"

using namespace UI_Project;
using namespace UI_Project::FightUIPackage;

namespace {

// The price of a re-roll in diamonds.
constexpr int32_t kResetPriceRow = 7;

// Item i of a strip: the i-th bonus of the table, in file order.
void list_Render(int index, const ObjectPtr& item) {
    const auto all = DB::BounsData::GetAll();
    if (index < 0 || static_cast<size_t>(index) >= all.size() || !all[static_cast<size_t>(index)]) return;
    if (auto icon = Child(item, "icon"))
        icon->SetIcon(FIconHelper::GetIconUrl(all[static_cast<size_t>(index)]->Icon, "Sprite"));
}

float FrameTime() { return engine::Engine::Current().clock().DeltaTime(); }

// Whether the spin of `fill` may go on moving this strip.
std::shared_ptr<engine::ui::List> Still(const std::weak_ptr<engine::ui::List>& list, uint64_t fill) {
    auto* hud = FightUI_Panel::Live();
    auto strip = list.lock();
    if (!hud || !strip || strip->isDisposed() || hud->FillNumber() != fill) return nullptr;
    return strip;
}

}  // namespace

void FightUI_Panel::ShowChooseBounds(std::function<void()> FinishCall) {
    if (FinishCall) SkillChoiseAct = std::move(FinishCall);
    if (BuffSelectColtrol && BuffSelectColtrol->selectedIndex() == 1) return;
    auto* player = PlayerBattleManager::Instance();
    while (true) {
        if (player->CurCanOpenBoxNum <= 0) {
            // No box (left): the turn goes on at once rather than waiting for a tap that never comes.
            AfterChoice();
            return;
        }
        _bounsDatas = BoundsManager::Instance()->GetRandomBounds(LevelManager::Instance()->CurLevelIdx);
        player->CurCanOpenBoxNum -= 1;
        if (!_bounsDatas.empty()) break;
        LogUtility::WarningFormat("当前波次 {0} 没有可选的奖励", LevelManager::Instance()->CurLevelIdx);
    }
    CanChoiseSkill = false;
    ResetPending = false;  // a re-roll of an earlier choice is not waited for here
    FillColumns();
    AudioManager::Instance()->PlaySfx("RewardTurn");
    SelectPage(BuffSelectColtrol, 1);
    ShowAllXuetiao(false);
}

void FightUI_Panel::AfterChoice() {
    if (PlayerBattleManager::Instance()->CurCanOpenBoxNum > 0) {
        ShowChooseBounds(nullptr);
        return;
    }
    auto act = std::move(SkillChoiseAct);
    SkillChoiseAct = nullptr;
    if (act) act();
}

void FightUI_Panel::FillColumns() {
    StopSpins();  // a new fill takes the strips over
    ++fill_;
    if (!SkillList) return;
    SkillList->SetNumItems(0);
    SkillList->SetNumItems(static_cast<int>(std::min<size_t>(3, _bounsDatas.size())));
}

void FightUI_Panel::StopSpins() {
    if (TimeUtil::Exists())
        for (auto& spin : spins_) TimeUtil::Instance()->StopTask(spin);
    spins_.clear();
}

int FightUI_Panel::SpinsRunning() const {
    auto* scheduler = engine::Scheduler::Current();
    if (!scheduler) return 0;
    return static_cast<int>(std::count_if(spins_.begin(), spins_.end(),
                                          [scheduler](const auto& h) { return scheduler->IsRunning(h); }));
}

void FightUI_Panel::SkillListItemRender(int index, const ObjectPtr& item) {
    Endflag = false;
    SelectBuffBtn column(item);
    if (!column.Root) return;
    column.Root->onClick.Set([this, index] { SkillListItemClick(index); });
    SetText(Child(item, "title"), "");
    spins_.push_back(TimeUtil::Instance()->StartTask(DelayScrallPanel(column.SkillIconList, index, fill_)));
}

void FightUI_Panel::SkillListItemClick(int index) {
    if (!CanChoiseSkill) return;
    if (index < 0 || static_cast<size_t>(index) >= _bounsDatas.size()) return;
    CanChoiseSkill = false;  // one bonus per box: a second tap takes nothing
    ResetPending = false;
    SelectPage(BuffSelectColtrol, 0);
    BoundsManager::Instance()->SelectBound(_bounsDatas[static_cast<size_t>(index)]);
    ShowAllXuetiao(true);
    AfterChoice();
}

void FightUI_Panel::RefreshSkillList_Click() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    if (!CanChoiseSkill || ResetPending) return;
    auto price = DB::GlobalData::Get(kResetPriceRow);  // a missing row is logged by the table
    if (!price) return;
    auto* player = PlayerMessageManager::Instance();
    if (player->Diamond() < price->IntParam) {
        UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
            BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage("DiamondIsNotEnought"), nullptr,
            nullptr, true);
        return;
    }
    CSResetBounsReq req;
    req.UserId = player->Uid;
    NetworkMgr::Instance()->Send(req);
    ResetPending = true;
}

void FightUI_Panel::RefreshGetSkillList() {
    ResetPending = false;
    auto drawn = BoundsManager::Instance()->GetRandomBounds(LevelManager::Instance()->CurLevelIdx);
    if (drawn.empty()) {
        LogUtility::WarningFormat("当前波次 {0} 没有可选的奖励", LevelManager::Instance()->CurLevelIdx);
        return;  // the offers stay
    }
    CanChoiseSkill = false;
    _bounsDatas = std::move(drawn);
    FillColumns();
    AudioManager::Instance()->PlaySfx("RewardTurn");
}

void FightUI_Panel::SetSkillName(const std::string& name, int index) {
    if (!SkillList) return;
    SetText(Child(SkillList->GetChildAt(index), "title"), name);
}

void FightUI_Panel::list_OnScroll(const ListPtr& list, int index) {
    if (!list || index < 0) return;
    const float centre = list->scrollPane()->posY() + list->height() / 2;
    int k = 0;
    for (int i = 0; i < list->numChildren(); ++i) {
        const auto child = list->GetChildAt(i);
        const float half = child->height() / 2;
        if (std::fabs(centre - child->y() - half) <= half) k = std::max(0, list->ChildIndexToItemIndex(i));
    }
    if (Endflag) {
        if (static_cast<size_t>(index) < _bounsDatas.size())
            SetSkillName(_bounsDatas[static_cast<size_t>(index)]->Name, index);
        return;
    }
    const auto all = DB::BounsData::GetAll();
    if (static_cast<size_t>(k) < all.size() && all[static_cast<size_t>(k)])
        SetSkillName(all[static_cast<size_t>(k)]->Name, index);
}

void FightUI_Panel::PlaceDrawnIcon(const ListPtr& list, int index) {
    if (!list || static_cast<size_t>(index) >= _bounsDatas.size() || list->numChildren() == 0) return;
    // With three icons in view the third child becomes the middle one at the stop.
    const int at = list->numChildren() >= 3 ? 2 : std::min(1, list->numChildren() - 1);
    if (auto icon = Child(list->GetChildAt(at), "icon"))
        icon->SetIcon(FIconHelper::GetIconUrl(_bounsDatas[static_cast<size_t>(index)]->Icon, "Sprite"));
}

void FightUI_Panel::SpinEnded(int index) {
    if (index == static_cast<int>(std::min<size_t>(3, _bounsDatas.size())) - 1) CanChoiseSkill = true;
}

engine::Routine FightUI_Panel::DelayScrallPanel(std::weak_ptr<engine::ui::List> list, int index,
                                                uint64_t fill) {
    auto strip = Still(list, fill);
    if (!strip) co_return;
    const int n = static_cast<int>(DB::BounsData::GetAll().size());
    if (!strip->itemRenderer) {
        strip->SetVirtualAndLoop();
        strip->itemRenderer = list_Render;
        strip->SetNumItems(n);
        // The caption follows the column the strip stands in now.
        strip->scrollPane()->onScroll.Add([list] {
            auto s = list.lock();
            auto* hud = Live();
            if (!s || !hud || !hud->SkillList) return;
            hud->list_OnScroll(s, hud->SkillList->GetChildIndex(s->parent()));
        });
    } else {
        strip->SetNumItems(0);
        strip->SetNumItems(n);
    }
    if (n > 0) strip->ScrollToView(Live()->spinRandom_.Range(0, n));
    strip = nullptr;
    auto frame = engine::NextFrame{};
    co_await frame;

    strip = Still(list, fill);
    if (!strip) co_return;
    const auto first = strip->GetChildAt(0);
    const float h = first ? first->height() : 0;
    auto* pane = strip->scrollPane();
    float offset = pane->posY();
    if (h <= 0) {
        // Nothing to turn: the drawn bonus at once.
        Live()->Endflag = true;
        Live()->PlaceDrawnIcon(strip, index);
        Live()->SpinEnded(index);
        co_return;
    }
    strip = nullptr;

    // Fast, then slower and slower: columns 0, 1, 2 turn 0.6, 0.8 and 1.0 s at full speed.
    struct Phase {
        float seconds, speed;
    };
    const Phase phases[] = {{0.6f + 0.2f * static_cast<float>(index), 10}, {0.1f, 8}, {0.1f, 6}};
    for (const auto& phase : phases) {
        for (float timer = 0; timer < phase.seconds;) {
            co_await frame;
            strip = Still(list, fill);
            if (!strip) co_return;
            const float dt = FrameTime();
            timer += dt;
            offset += h * dt * phase.speed;
            strip->scrollPane()->SetPosY(offset);
            strip = nullptr;
        }
    }

    // The approach: two to three icons on, the drawn icon put in place one icon before the stop.
    const float stop = (std::ceil(offset / h) + 2) * h;
    bool placed = false;
    while (true) {
        co_await frame;
        strip = Still(list, fill);
        if (!strip) co_return;
        offset += h * FrameTime() * 6;
        strip->scrollPane()->SetPosY(offset);
        if (stop - offset < 10) break;
        if (!placed && std::fabs(stop - offset) <= h) {
            placed = true;
            Live()->Endflag = true;
            Live()->PlaceDrawnIcon(strip, index);
        }
        strip = nullptr;
    }
    // Once more (or for the first time, when the strip moved too far in one frame).
    Live()->Endflag = true;
    Live()->PlaceDrawnIcon(strip, index);
    const float rest = offset;
    strip = nullptr;

    // A bounce past the stop and back.
    bool back = false;
    while (true) {
        co_await frame;
        strip = Still(list, fill);
        if (!strip) co_return;
        const float dt = FrameTime();
        if (!back) {
            offset += (rest + 100 - offset) * std::min(1.0f, dt * 10);
            if (offset - rest > 95) back = true;
        } else {
            offset -= h * dt * 6;
            if (offset - rest <= 10) break;
        }
        strip->scrollPane()->SetPosY(offset);
        strip = nullptr;
    }
    strip->scrollPane()->SetPosY(rest);
    Live()->SpinEnded(index);
}
