/*
 * Carries the player into a battle and books what comes out of it: rewards, chapter progress,
 * reward boxes and missions. Joining hands the battle data to the current SessionBattle and starts
 * a coroutine that loads the scene. The end of a battle adds the rewards, shows them and works out
 * the new progress from that same SessionBattle. The two pushes fill the progress and mission
 * managers from the server's lists. SessionBattle::Current and SessionScreens::Current may give
 * null, so they are tested before use.
 */
#include "session/handlers/BattleHandlers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/world.h"
#include "engine/json/record_io.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "player/FmilyMissionManager.h"
#include "player/MissionManager.h"
#include "player/PlayerMessageManager.h"
#include "session/SessionServices.h"
#include "session/handlers/HandlerSupport.h"
#include "session/messages/Answers.h"
#include "session/messages/Pushes.h"

using namespace handler_support;

namespace {

// The chapter numbers come from the server: one past its extremes stays at the extreme.
int32_t ClampToInt32(int64_t v) {
    // The explicit int64_t is needed because the limits are int32_t values, and std::clamp takes
    // one type for its three arguments. For example 2147483648 becomes 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void API_CSJoinChapterAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSJoinChapterAck>(Api, ApiJsonData);
    if (!ack) return;
    // The data is handed over before the task starts, so it is in place by the time the scene
    // loads. The scene is loaded even when there is no current battle to take the data.
    if (SessionBattle* battle = SessionBattle::Current()) battle->SetBattleData(ack->BattleData);
    TimeUtil::Instance()->StartTask(EnterBattle());
}

// Static and without parameters, so the suspended coroutine refers to nothing that belongs to the
// handler or its message. The load handle is a local kept in the coroutine frame until the load
// finishes.
engine::Routine API_CSJoinChapterAck::EnterBattle() {
    co_await engine::NextFrame{};
    auto load = engine::World::Current().LoadSceneAsync("GameMain");
    co_await load;
}

void API_CSBattleOverAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSBattleOverAck>(Api, ApiJsonData);
    if (!ack) return;
    AddItems(ack->BagAddList);
    AddPieces(ack->EquipageAddList);
    if (SessionScreens* screens = SessionScreens::Current()) {
        screens->OpenBattleEnd_Panel(ack->BagAddList, ack->EquipageAddList);
        screens->SetEntBattleFlag(true);
    }
    auto* player = PlayerMessageManager::Instance();
    // With no level on record yet, progress starts at chapter 1, level 1, whether the battle was
    // won or lost. Otherwise a win in section 3 gives (4, 0) and a loss there at level index 5
    // gives (3, 4). The sums are done in int64_t, since adding 1 to the largest int32_t would
    // overflow before the clamp could act. Without a current battle the progress stays as it is.
    if (player->MaxLevelID() == 0) {
        player->SetLevelData(1, 1);
    } else if (const SessionBattle* level = SessionBattle::Current()) {
        if (level->IsWin())
            // A won chapter opens the next one with no level of it reached yet, as the server
            // records it: its boxes are earned there, and every box of the won chapter is claimable.
            player->SetLevelData(ClampToInt32(int64_t{level->CurSectionId()} + 1), 0);
        else
            player->SetLevelData(level->CurSectionId(), ClampToInt32(int64_t{level->CurLevelIdx()} - 1));
    }
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagEquipmentChange);
    EventDispatcher::Dispatch(EventDefine::Eve_LevelRewardBoxChange);
}

void API_CSReceiveChapterBoxAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSReceiveChapterBoxAck>(Api, ApiJsonData);
    if (!ack) return;
    AddItems(ack->BagAddList);
    AddPieces(ack->EquipageAddList);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagEquipmentChange);
    EventDispatcher::Dispatch(EventDefine::Eve_LevelRewardBoxChange);
    // The panel opens after the stock is updated and announced, and shows the lists of this
    // answer, not the totals.
    if (SessionScreens* screens = SessionScreens::Current())
        screens->OpenGetReward_Panel(ack->BagAddList, ack->EquipageAddList);
}

void API_CSResetBounsAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    if (!ReadBody<CSResetBounsAck>(Api, ApiJsonData)) {
        // No re-roll comes of it: the bonus choice stops waiting for one.
        EventDispatcher::Dispatch(EventDefine::Eve_RequestRefused, Api);
        return;
    }
    EventDispatcher::Dispatch(EventDefine::Eve_RefreshSkillList);
}

void API_CSChapterInfoNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSChapterInfoNtf>(Api, ApiJsonData);
    if (!ntf) return;
    auto* player = PlayerMessageManager::Instance();
    // A chapter with an empty ReceiveBoxList records no box. Chapter 2 with boxes 1 and 3 makes
    // two calls, (2, 1) and (2, 3).
    for (const auto& chapter : ntf->ChapterBoxInfoList)
        for (int32_t box : chapter.ReceiveBoxList) player->SetLevelRewardBoxData(chapter.Id, box);
    player->SetLevelData(ntf->ChapterInfo.Id, ntf->ChapterInfo.Tier);
}

void API_CSMissionRateNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSMissionRateNtf>(Api, ApiJsonData);
    if (!ntf) return;
    // The same list feeds two managers: this one takes it whole, the other takes it mission by
    // mission.
    FmilyMissionManager::Instance()->RefreshMissionData(ntf->MissionRateInfoList);
    auto* missions = MissionManager::Instance();
    for (const auto& m : ntf->MissionRateInfoList)
        missions->AddMissionData(m.MissionId, m.IsComplete, m.IsReceive, m.Param);
}
