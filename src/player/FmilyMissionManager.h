#pragma once
// The mission progress list exactly as the server last pushed it (the town hall reads it).
#include <vector>

#include "foundation/BaseManager.h"
#include "player/records/MissionRateInfo.h"

class FmilyMissionManager : public BaseManager<FmilyMissionManager> {
  public:
    std::vector<MissionRateInfo> AllMissions;

    // Replaces the list with copies of the pushed entries, in order.
    void RefreshMissionData(const std::vector<MissionRateInfo>& missions) { AllMissions = missions; }

  protected:
    void OnInitialize() override { AllMissions.clear(); }
};
