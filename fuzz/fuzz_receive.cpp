// Any bytes as one received frame: the envelope, the router, the "Code" test and every message
// record reader. No crash, no exception out, no undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "engine/ui/package.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/ui/UIManager.h"
#include "session/FwWebSocket.h"
#include "session/SessionLog.h"
#include "session/messages/Answers.h"
#include "session/messages/Pushes.h"
#include "session/messages/Requests.h"
#include "tables/EquipmentData.h"
#include "tables/GlobalData.h"
#include "tables/ItemData.h"

namespace {

// Built once and kept for the whole run, so whatever one frame leaves behind in the managers is
// still there for the next. A failure may therefore need the inputs before it, not just the last
// one, to show again.
struct World {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<FwWebSocket> connection;

    World() {
        dir = std::filesystem::temp_directory_path() / "fuzz_receive";
        std::filesystem::create_directories(dir);
        engine::EngineOptions options;
        options.paths.streaming = options.paths.persistent = options.paths.resources = dir;
        engine = std::make_unique<engine::Engine>(options);
        auto& packages = engine::ui::Packages::Current();
        // The resources path is the scratch directory and nothing here writes packages into it, so
        // the two panels' packages are handed over as text, registered under the paths given.
        packages.AddFromText(R"({"format":1,"name":"MakeSure_Package","id":"mks00001","items":[
            {"id":"i0","name":"MakeSure_Panel","type":"component","size":[1080,1920],
             "controllers":[{"name":"OneBtnControl","pages":["one","two"],"selected":0}],
             "children":[{"name":"Title","type":"text"},{"name":"Text","type":"richtext"},
                         {"name":"MakeSure_Btn","type":"button"}]}]})",
                             "FGUI/MakeSure_Package");
        packages.AddFromText(R"({"format":1,"name":"NoClick_Package","id":"nck00001","items":[
            {"id":"i0","name":"NoClick_Panel","type":"component","size":[1080,1920]}]})",
                             "FGUI/NoClick_Package");
        AEventMgr::Instance()->Initialize();
        UIManager::Instance()->Initialize();
        // Item 100101 has an equipment row with the same id and item 101 has none, so a frame can
        // name an item with or without one.
        DB::ItemData::LoadFromText(R"([{"id":101,"Type":2},{"id":100101,"Type":1}])");
        DB::EquipmentData::LoadFromText(R"([{"id":100101,"Part":1}])");
        DB::GlobalData::LoadFromText(R"([{"id":5,"StringParam":"Tip"}])");
        // Frames are passed straight to OnBinaryReceived; no call here opens the connection.
        connection = std::make_shared<FwWebSocket>("ws://127.0.0.1:1");
    }
};

// The result is dropped on purpose: a record that reads and one that is refused are equally good
// outcomes.
template <class R>
void TryRead(const JsonData& body) {
    engine::json::ReadOptions read;
    read.nullListIsEmpty = true;
    (void)engine::json::ReadAs<R>(body, nullptr, read);
}

// The fold runs the readers left to right on the same const body, and a refusal by one does not
// stop the next.
template <class... Rs>
void TryReadAll(const JsonData& body) {
    (TryRead<Rs>(body), ...);
}

}  // namespace

// Each input is used twice: first routed as a frame, then its first member's value is given to all
// 33 record readers whatever its key. With {"X":{"Code":0}} each reader gets {"Code":0}, so a
// reader is reached without the fuzzer guessing its message name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never torn down: the engine's reset at exit would run after other statics are gone.
    static World& world = *new World();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)session_log::MaskTokens(bytes);
    // Nothing here catches, so an exception that leaves the handler ends the run as a finding.
    world.connection->OnBinaryReceived(bytes);

    engine::json::ParseOptions options;
    options.log = false;
    auto tree = engine::json::ParseOrdered(bytes, options);
    // The empty test must come before begin().value(), since an empty object has no first member
    // to refer to.
    if (tree && tree->is_object() && !tree->empty()) {
        // A reference into the tree, which has to outlive the reads below. The value may be of any
        // JSON kind, a number or null as well as an object.
        const JsonData& body = tree->begin().value();
        TryReadAll<CSHeartBeatAck, CSLoginAccountAck, CSJoinChapterAck, CSBattleOverAck, CSWearEquipageAck,
                   CSEquipageIntensifyAck, CSOneKeyEquipageIntensifyAck, CSEquipageDecomposeAck,
                   CSEquipageAddQualityAck, CSEquipageDownQualityAck, CSUpTalentAck, CSReceiveChapterBoxAck,
                   CSGetBuildOutputAck, CSReceiveBuildOutputAck, CSPetAddQualityAck, CSPetDownQualityAck>(
            body);
        TryReadAll<CSRoleInfoNtf, CSUserAssetsNtf, CSUserBrawnNtf, CSUserLevelNtf, CSUserTalentNtf,
                   CSUserHeadDataNtf, CSBagInfoNtf, CSEquipageListNtf, CSChapterInfoNtf, CSMissionRateNtf,
                   CSUserUpLevelNtf, CSHomeInfoNtf, CSMailInfoNtf>(body);
        TryReadAll<CSBattleOverReq, CSEquipageAddQualityReq, CSPetAddQualityReq, CSLoginAccountReq>(body);
    }
    // Whatever the frame started (a scene load, a routine) runs too.
    world.engine->StepFrame();
    return 0;
}
