#pragma once
// The production building panel. (Stand-in: the screens work fills it in.)
#include <string>
#include <vector>

#include "foundation/ui/UIBase.h"
#include "player/PlayerMessageManager.h"
#include "player/records/BuildOutputInfo.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"

class Tavern_Panel : public UIBase {
public:
    std::string WinName() const override { return "Tavern_Panel"; }
    std::string PanelName() const override { return "Tavern_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }

    // Set while the panel waits for a building's production state.
    bool OpenFlag = false;

    // Asks the server for the building's production state; the answer opens the panel.
    void StartTavern_Panel(int32_t id) {
        OpenFlag = true;
        CSGetBuildOutputReq req;
        req.UserId = PlayerMessageManager::Instance()->Uid;
        req.Id = id;
        NetworkMgr::Instance()->SendMsg("CSGetBuildOutputReq", engine::json::Write(req));
    }

    // Opens the panel on the building's production state.
    void OpenTaven_Panel(const BuildOutputInfo& data) {
        OpenFlag = false;
        shown.push_back(data);
    }

    std::vector<BuildOutputInfo> shown;
};
