#pragma once
// The pushed mission progress filed by mission type, for the task and profile screens. Each
// dictionary lists its missions in the order they first arrived; a later push replaces a
// mission's record in place.
#include <cstdint>
#include <vector>

#include "foundation/BaseManager.h"
#include "player/OrderedDictionary.h"
#include "player/records/MissionRateInfo.h"

class MissionManager : public BaseManager<MissionManager> {
  public:
    using MissionDic = OrderedDictionary<int32_t, MissionRateInfo>;

    const MissionDic& DailyMissionDic() const { return dailyMissionDic; }
    const MissionDic& MainMissionDic() const { return mainMissionDic; }
    const MissionDic& PlayerIconMissionDic() const { return playerIconMissionDic; }
    const MissionDic& PlayerIconBoxMissionDic() const { return playerIconBoxMissionDic; }

    // Files the entry under its MissionData type (2 daily, 3 main, 4 head icon, 5 head frame);
    // any other type, or a mission without a row, is not filed.
    void AddMissionData(const MissionRateInfo& info);
    void AddMissionData(int32_t MissionId, int32_t IsComplete, int32_t IsReceive,
                        const std::vector<int32_t>& Param);

    // Whether the unlock mission is complete and its reward not yet taken.
    bool GetPlayerIconUnlockMissionState(int32_t missionId) const;
    bool GetPlayerIconBoxUnlockMissionState(int32_t missionId) const;

  protected:
    void OnInitialize() override;

  private:
    MissionDic dailyMissionDic;
    MissionDic mainMissionDic;
    MissionDic playerIconMissionDic;
    MissionDic playerIconBoxMissionDic;
};
