/*
 * Runs a chain of guide steps, each a coroutine that opens Guide_Panel and hands it a callback.
 * Closing the panel fires that callback, which starts the step named by NextId or ends the chain.
 * The chain's finish waits in _curGuideFinishCall, so a new ShowGuideStep replaces one still
 * pending.
 */
#include "battle/GuideManager.h"

#include <utility>

#include "battle/BlockManager.h"
#include "battle/Guide_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/UIManager.h"
#include "tables/NewPlayerHelpData.h"

bool GuideManager::IsGuide() const { return LevelManager::Instance()->CurSectionId == 0; }

void GuideManager::ShowGuideStep(int step, std::function<void()> finishCall) {
    _curGuideFinishCall = std::move(finishCall);
    CurGuideStep = step;
    TimeUtil::Instance()->StartTask(StartGuide(step, [] { Instance()->EndChain(); }));
}

void GuideManager::EndChain() {
    // Cleared before it runs: the finish may start the next chain.
    auto finish = std::move(_curGuideFinishCall);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _curGuideFinishCall = nullptr;
    if (finish) finish();
}

// The parameters are taken by value so that the coroutine frame still owns them after the wait.
engine::Routine GuideManager::StartGuide(int step, std::function<void()> finishCall) {
    auto frame = engine::NextFrame{};
    co_await frame;
    const engine::Vector2 p = GetGuideTargetPos(step);
    auto closed = [step, finishCall] {
        auto row = DB::NewPlayerHelpData::Get(step);
        // A missing row or a NextId of 0 or less ends the chain; a NextId of 6 starts step 6 with
        // the same finishCall.
        if (row && row->NextId > 0)
            TimeUtil::Instance()->StartTask(StartGuide(row->NextId, finishCall));
        else if (finishCall)
            finishCall();
    };
    // Without a panel the step counts as closed at once, so the chain still reaches its finish.
    if (auto* panel = UIManager::Instance()->GetUI<Guide_Panel>())
        panel->OpenGuide_Panel({p.x, p.y, 0}, step, std::move(closed));
    else
        closed();
}

engine::Vector2 GuideManager::GetGuideTargetPos(int step) {
    auto firstBlock = [](auto match) -> engine::Vector2 {
        // The first match in list order wins, not the nearest; with no match the target is the
        // origin.
        for (const auto& block : BlockManager::Instance()->AllBlocks) {
            if (!block || !match(block->BlockType)) continue;
            const engine::Vector3 at = block->GetObjPosition();
            return {at.x, at.y};
        }
        return {0, 0};
    };
    switch (step) {
        case 1:
            return firstBlock([](int32_t type) { return type >= 100; });
        case 2:
        case 6: {
            const engine::Vector3 hero = PlayerBattleManager::Instance()->GetPlayerCurPos();
            return {hero.x, hero.y};
        }
        case 5:
            return firstBlock([](int32_t type) { return type == 2; });
        case 7:
            return firstBlock([](int32_t type) { return type == 3; });
        default:
            return {0, 0};
    }
}
