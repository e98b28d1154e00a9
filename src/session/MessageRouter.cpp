/*
 * Turns a message name into a call on the handler of that name. One constant array pairs each name
 * with an instantiation of the same template function, so handlers of unrelated types share one
 * plain function pointer type. The hash table used for lookups and the list of routed names are
 * both built from that array on first use and then kept, so the array is the one place to edit
 * when a message gains or loses its handler.
 */
#include "session/MessageRouter.h"

#include <unordered_map>

#include "session/handlers/AccountHandlers.h"
#include "session/handlers/BagHandlers.h"
#include "session/handlers/BattleHandlers.h"
#include "session/handlers/HomeHandlers.h"

namespace {

using RouteFn = void (*)(const std::string&, const JsonData&);

// The handler's Instance() is asked for at each delivery, so building the table touches no
// handler.
template <class H>
void Deliver(const std::string& name, const JsonData& envelope) {
    H::Instance()->DataChange(name, envelope);
}

struct RouteEntry {
    const char* name;
    RouteFn fn;
};

// The answers' handlers of requests the game never sends are left out on purpose.
constexpr RouteEntry kRoutes[] = {
    {"CSHeartBeatAck", &Deliver<API_CSHeartBeatAck>},
    {"CSLoginAccountAck", &Deliver<API_CSLoginAccountAck>},
    {"CSJoinChapterAck", &Deliver<API_CSJoinChapterAck>},
    {"CSBattleOverAck", &Deliver<API_CSBattleOverAck>},
    {"CSWearEquipageAck", &Deliver<API_CSWearEquipageAck>},
    {"CSEquipageIntensifyAck", &Deliver<API_CSEquipageIntensifyAck>},
    {"CSOneKeyEquipageIntensifyAck", &Deliver<API_CSOneKeyEquipageIntensifyAck>},
    {"CSEquipageDecomposeAck", &Deliver<API_CSEquipageDecomposeAck>},
    {"CSEquipageAddQualityAck", &Deliver<API_CSEquipageAddQualityAck>},
    {"CSEquipageDownQualityAck", &Deliver<API_CSEquipageDownQualityAck>},
    {"CSUpTalentAck", &Deliver<API_CSUpTalentAck>},
    {"CSReceiveChapterBoxAck", &Deliver<API_CSReceiveChapterBoxAck>},
    {"CSResetBounsAck", &Deliver<API_CSResetBounsAck>},
    {"CSGetBuildOutputAck", &Deliver<API_CSGetBuildOutputAck>},
    {"CSReceiveBuildOutputAck", &Deliver<API_CSReceiveBuildOutputAck>},
    {"CSUpBuildAck", &Deliver<API_CSUpBuildAck>},
    {"CSModifyNicknameAck", &Deliver<API_CSModifyNicknameAck>},
    {"CSRoleInfoNtf", &Deliver<API_CSRoleInfoNtf>},
    {"CSUserAssetsNtf", &Deliver<API_CSUserAssetsNtf>},
    {"CSUserBrawnNtf", &Deliver<API_CSUserBrawnNtf>},
    {"CSUserLevelNtf", &Deliver<API_CSUserLevelNtf>},
    {"CSUserTalentNtf", &Deliver<API_CSUserTalentNtf>},
    {"CSUserHeadDataNtf", &Deliver<API_CSUserHeadDataNtf>},
    {"CSBagInfoNtf", &Deliver<API_CSBagInfoNtf>},
    {"CSEquipageListNtf", &Deliver<API_CSEquipageListNtf>},
    {"CSChapterInfoNtf", &Deliver<API_CSChapterInfoNtf>},
    {"CSMissionRateNtf", &Deliver<API_CSMissionRateNtf>},
    {"CSUserUpLevelNtf", &Deliver<API_CSUserUpLevelNtf>},
    {"CSHomeInfoNtf", &Deliver<API_CSHomeInfoNtf>},
};

// Built once, on the first call. emplace keeps the first entry of a name, so names in kRoutes must
// be unique: a second row would never be reached here, yet RoutedNames would list it.
const std::unordered_map<std::string, RouteFn>& Table() {
    static const std::unordered_map<std::string, RouteFn> table = [] {
        std::unordered_map<std::string, RouteFn> t;
        for (const auto& r : kRoutes) t.emplace(r.name, r.fn);
        return t;
    }();
    return table;
}

}  // namespace

// True means that a handler was found and returned, not that it accepted the body.
// "CSHeartBeatAck" reaches API_CSHeartBeatAck::DataChange, while a name without a row leaves the
// envelope untouched.
bool MessageRouter::Route(const std::string& name, const JsonData& envelope) {
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    it->second(name, envelope);
    return true;
}

bool MessageRouter::IsRouted(const std::string& name) { return Table().count(name) != 0; }

// Filled from the array and not from Table(), because an unordered_map has no dependable order.
const std::vector<std::string>& MessageRouter::RoutedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& r : kRoutes) n.emplace_back(r.name);
        return n;
    }();
    return names;
}
