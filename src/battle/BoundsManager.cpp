#include "battle/BoundsManager.h"

#include <algorithm>

#include "battle/EffectManager.h"
#include "battle/FightUI_Panel.h"
#include "engine/core/engine.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/UIManager.h"

namespace {

bool Holds(const std::vector<BoundsManager::BoundRow>& rows, int32_t id) {
    return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r->id == id; });
}

// A negative weight would make the running sum fall: it counts as nothing.
int64_t WeightOf(const BoundsManager::BoundRow& row) { return std::max<int64_t>(0, row->Weight); }

}  // namespace

void BoundsManager::OnInitialize() { AllHaveBounds = {}; }

std::vector<BoundsManager::BoundRow> BoundsManager::GetRandomBounds(int32_t curLevelCount) const {
    std::vector<BoundRow> candidates;
    for (const auto& row : DB::BounsData::GetAll())
        if (row && row->MinLevelCount <= curLevelCount) candidates.push_back(row);
    if (candidates.size() <= 3) return candidates;

    // Rows that repeat an id can never fill three places: the draw stops at the distinct ids.
    std::vector<int32_t> ids;
    for (const auto& c : candidates)
        if (std::find(ids.begin(), ids.end(), c->id) == ids.end()) ids.push_back(c->id);
    const size_t wanted = std::min<size_t>(3, ids.size());

    int64_t total = 0;  // 64-bit: a table of large weights must not wrap
    for (const auto& c : candidates) total += WeightOf(c);

    std::vector<BoundRow> result;
    auto& random = engine::Engine::Current().random();
    int emptyPasses = 0;
    while (result.size() < wanted && emptyPasses < kMaxEmptyPasses) {
        const int64_t r = total > 0 ? static_cast<int64_t>(random.Next() % static_cast<uint64_t>(total)) : 0;
        int64_t sum = 0;
        bool took = false;
        for (const auto& c : candidates) {
            sum += WeightOf(c);
            if (sum < r || Holds(result, c->id)) continue;
            result.push_back(c);
            took = true;
            break;
        }
        if (!took) ++emptyPasses;
    }
    // A run of empty passes (the heavy rows already taken): the rest in table order.
    for (const auto& c : candidates) {
        if (result.size() >= wanted) break;
        if (!Holds(result, c->id)) result.push_back(c);
    }
    return result;
}

void BoundsManager::SelectBound(const BoundRow& bound) {
    if (!bound) return;
    if (std::find(AllHaveBounds.begin(), AllHaveBounds.end(), bound->id) != AllHaveBounds.end())
        LogUtility::Info("警告!!!   玩家当前已经拥有该宝箱");
    AllHaveBounds.push_back(bound->id);
    EffectManager::Instance()->CreateEnemyEffect(bound->Effect, nullptr, nullptr, true, engine::Vector3{});
    UIManager::Instance()->GetUI<FightUI_Panel>()->ShowBuffTips(bound->Name, bound->Desc);
    EventDispatcher::Dispatch(EventDefine::Evt_ChooseBounds, static_cast<int64_t>(bound->id));
}
