/*
 * Counts what enemies drop, lays the drops out on the board and later sends them flying to the
 * hero or the gold counter. AddBattleDropItem updates the tally and passes a copy of the set to
 * CreateDropItem, which fills AllDropItems. MoveAllRes starts the flights, and each landing comes
 * back through OnMoveFinish, which applies the item and takes the visual off the list.
 * CleanDropItems empties the same list without applying anything.
 */
#include "battle/DropItemManager.h"

#include <algorithm>
#include <limits>

#include "battle/BattleEpoch.h"
#include "battle/BlockManager.h"
#include "battle/FightUI_Panel.h"
#include "battle/PlayerBattleManager.h"
#include "battle/Saturate.h"
#include "battle/SceneFind.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/world_ui.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/GlobalData.h"

// The tally takes the set as it was given, while the board shows a copy that may hold one more
// heal item. That extra heal is therefore never part of the tally.
void DropItemManager::AddBattleDropItem(const DropSet& dropDic, Vector2Int gridPos) {
    if (dropDic.empty()) return;
    for (const auto& [id, count] : dropDic) {
        if (count <= 0) continue;  // the server's data is not trusted to count upwards
        const int32_t* have = CurAllDropItems.Find(id);
        // The sum is made in 64 bits: 2147483647 held plus 5 reaches Saturate as 2147483652
        // instead of overflowing first.
        CurAllDropItems.Set(id, battle_math::Saturate(int64_t{have ? *have : 0} + count));
    }
    // The enemy object is reused by the pool: its own set must not keep the extra item.
    DropSet shown = dropDic;
    const auto row = DB::GlobalData::Get(4);
    const int32_t r = engine::Engine::Current().random().Range(0, 10000);
    // With a chance of 500, the rolls 0 to 499 add the heal item.
    if (row && HealChanceHits(r, row->IntParam)) {
        const int32_t* heal = shown.Find(HealId);
        shown.Set(HealId, battle_math::Saturate(int64_t{heal ? *heal : 0} + 1));
    }
    CreateDropItem(shown, gridPos, true);
}

void DropItemManager::CreateDropItem(const DropSet& dropDic, Vector2Int gridPos, bool randShowNum) {
    if (dropDic.empty()) return;
    if (!rootObj) rootObj = engine::ObjectRef(FindScenePath("Main/DropItemRoot"));
    const engine::Vector2 cell = BlockManager::Instance()->GridSize;
    const float cx = BlockManager::GridStartX + cell.x * static_cast<float>(gridPos.x);
    // Rows are counted downwards, so a larger gridPos.y gives a smaller world y.
    const float cy = BlockManager::GridStartY - cell.y * static_cast<float>(gridPos.y);
    auto& random = engine::Engine::Current().random();
    auto* pool = ObjectPoolManager::Instance();
    auto make = [&](int32_t id, int32_t num, engine::Vector3 pos) {
        auto visual = pool->Request<DropItem>();
        visual->InitItem(id, num, rootObj.get(), pos);
        AllDropItems.push_back(visual);
    };
    for (const auto& [id, count] : dropDic) {
        if (count <= 0) continue;
        const auto row = DB::ItemData::Get(id);  // a missing row logs its own error
        if (!row || row->Prefab.empty()) continue;
        // Each scattered piece carries the whole count, not a share of it.
        if (id < 100 && randShowNum) {
            const int32_t k = random.Range(1, 5);
            for (int32_t i = 0; i < k; ++i) {
                const float jx = random.Range(-0.8f, 0.8f);
                const float jy = random.Range(-0.8f, 0.8f);
                make(id, count, {cx + jx, cy + jy, 0});
            }
        } else {
            make(id, 1, {cx, cy, 0});
            // This also holds for the rest of the set: an id below 100 that follows is laid down
            // as one piece with a count of 1, so the order of the set matters.
            randShowNum = false;
        }
    }
}

void DropItemManager::MoveAllRes() {
    // Without the panel the point stays zero, and the next pass asks for it again.
    if (resPosition.x == 0 && resPosition.y == 0 && resPosition.z == 0)
        if (auto* hud = UIManager::Instance()->GetUI<FightUI_Panel>()) resPosition = hud->GetGoldScreenPos();
    const engine::Vector3 hero = PlayerBattleManager::Instance()->GetPlayerCurPos();
    bool gold = false;
    int heals = 0;
    for (const auto& visual : AllDropItems) {
        // A visual that went back to the pool, or lost its scene object, ends the pass.
        if (!visual || visual->Recycled || !visual->Obj()) return;
        if (visual->IsFlying()) continue;  // sent by an earlier pass: it lands once
        const int32_t id = visual->ItemId();
        const bool toHero = id == HealId || id == BoxId || id == BallId;
        PooledHandle<DropItem> handle(visual);
        visual->Fly(toHero ? hero : resPosition, FlyTime, [handle] {
            if (auto v = handle.lock()) Instance()->OnMoveFinish(v);
        });
        gold = gold || id == GoldId;
        heals += id == HealId ? 1 : 0;
    }
    if (gold) {
        // One sound serves all the gold of the pass, timed for the landing. It stays silent if the
        // epoch has changed by then.
        const uint64_t epoch = battle_epoch::Current();
        TimeUtil::Instance()->StartDelayAction(
            [epoch] {
                if (epoch == battle_epoch::Current()) AudioManager::Instance()->PlaySfx("Currency_Gold");
            },
            FlyTime);
    }
    // Sent when the flight starts, one for each heal item; the healing itself waits for
    // OnMoveFinish.
    for (int i = 0; i < heals; ++i)
        EventDispatcher::Dispatch(EventDefine::Evt_SelectRecoverItem, int64_t{103});
}

void DropItemManager::OnMoveFinish(const std::shared_ptr<DropItem>& visual) {
    switch (visual->ItemId()) {
        case BoxId:
            PlayerBattleManager::Instance()->GetBoxProps();
            break;
        case HealId:
            PlayerBattleManager::Instance()->UseBloodReturningProps();
            break;
        case GoldId:
            if (auto* hud = UIManager::Instance()->GetUI<FightUI_Panel>()) {
                // Pieces of a huge drop would carry the counter past its range.
                const int64_t room = int64_t{std::numeric_limits<int32_t>::max()} - hud->GetGoldNum;
                hud->SetGoldNum(static_cast<int32_t>(
                    std::clamp<int64_t>(visual->ItemNum(), 0, std::max<int64_t>(room, 0))));
            }
            break;
        // Ball items end up here too: they fly to the hero, but their landing only removes the
        // visual.
        default:
            break;
    }
    // Taken off the list before it is destroyed, since a recycled visual left in the list would
    // end the next MoveAllRes at that entry.
    auto it = std::find(AllDropItems.begin(), AllDropItems.end(), visual);
    if (it != AllDropItems.end()) AllDropItems.erase(it);
    visual->Destroy();
}

void DropItemManager::CleanDropItems() {
    // Moved out first: a recycle must not see the list it is taken from.
    auto all = std::move(AllDropItems);
    AllDropItems.clear();
    for (const auto& visual : all)
        if (visual) visual->Destroy();
}
