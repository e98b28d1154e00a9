/*
 * Files each pushed mission record into one of four dictionaries, chosen by the MissionType of its
 * table row, and answers from the two icon dictionaries whether a reward is waiting to be taken.
 */
#include "player/MissionManager.h"

#include "tables/MissionData.h"

namespace {

// A mission that was not filed counts as false, the same as one unfinished or already received.
bool Unclaimed(const MissionManager::MissionDic& dic, int32_t missionId) {
    const MissionRateInfo* info = dic.Find(missionId);
    return info && info->IsComplete == 1 && info->IsReceive == 0;
}

}  // namespace

void MissionManager::OnInitialize() {
    dailyMissionDic.clear();
    mainMissionDic.clear();
    playerIconMissionDic.clear();
    playerIconBoxMissionDic.clear();
}

void MissionManager::AddMissionData(const MissionRateInfo& info) {
    auto row = DB::MissionData::Get(info.MissionId);
    if (!row) return;
    MissionDic* dic = nullptr;
    switch (row->MissionType) {
        case 2:
            dic = &dailyMissionDic;
            break;
        case 3:
            dic = &mainMissionDic;
            break;
        case 4:
            dic = &playerIconMissionDic;
            break;
        case 5:
            dic = &playerIconBoxMissionDic;
            break;
        default:
            return;
    }
    // The whole record is replaced, so a push with IsReceive 1 turns the unclaimed answer from
    // true to false.
    dic->Set(info.MissionId, info);
}

void MissionManager::AddMissionData(int32_t MissionId, int32_t IsComplete, int32_t IsReceive,
                                    const std::vector<int32_t>& Param) {
    MissionRateInfo info;
    info.MissionId = MissionId;
    info.IsComplete = IsComplete;
    info.IsReceive = IsReceive;
    info.Param = Param;
    AddMissionData(info);
}

// Searches the type 4 dictionary alone; the id of a type 5 mission gives false here.
bool MissionManager::GetPlayerIconUnlockMissionState(int32_t missionId) const {
    return Unclaimed(playerIconMissionDic, missionId);
}

bool MissionManager::GetPlayerIconBoxUnlockMissionState(int32_t missionId) const {
    return Unclaimed(playerIconBoxMissionDic, missionId);
}
