// Any bytes as what the server and the player do to a running main-menu scene: lines of home
// notifications, received frames (the building answers among them) and editor steps, applied to
// the home base of the sample content. No crash, no exception out, no undefined behaviour, and
// the registries and the cell occupancy agree with the map afterwards.
//   N<text>   the home notification's body, as its handler raises it
//   F<text>   one received frame (routed: "CSHomeInfoNtf", "CSGetBuildOutputAck", ...)
//   B<n>      the shop row n handed to the editor, as the shop hands it
//   H<id>     a long press on a movable building; T<id> a tap on one, t<id> a tap on a fixed one
//   M<x>,<y>  the edited view put on a cell; P confirm; C cancel
//   O<text>   a production record for a bubble, then a few one-second ticks
//   E         the scene entered again (once an input); S a frame
// At most 24 lines count, and two B and two P: the slow steps are few, so the runs stay quick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/render_components.h"
#include "engine/ui/root.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/SceneEntries.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIPackageManager.h"
#include "fuzz/leak_check.h"
#include "home/BubbleManager.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/FollowingUIManager.h"
#include "home/GridInfamation.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"
#include "home/MainMenuScene.h"
#include "home/MapReceivers.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Start.h"
#include "session/FwWebSocket.h"
#include "tables/BuildingData.h"
#include "tables/BuildingShopData.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource = GAME_SOURCE_DIR;

struct World {
    fs::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<FwWebSocket> connection;

    World() {
        dir = fs::temp_directory_path() / "fuzz_home";
        fs::create_directories(dir);
        engine::EngineOptions options;
        options.paths.streaming = options.paths.persistent = dir;
        options.paths.resources = kSource / "content/ui";
        engine = std::make_unique<engine::Engine>(options);
        engine::ui::Root::Get();
        DB::DBLoader::SetTextSource([](const std::string& name) {
            return engine::ReadFile(kSource / "content/tables" / (name + ".json"));
        });
        BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        UI_Project::MainMenu_Start::Register();
        // The movable buildings' assets, as the templates bundle carries them.
        std::vector<engine::Abx1Entry> entries;
        for (const auto& row : DB::BuildingData::GetAll())
            if (row->DefaultBuilding != 0)
                if (auto text = engine::ReadFile(kSource / "content/templates" / (row->Prefab + ".json")))
                    entries.push_back({engine::AssetKind::Template, row->Prefab, *text});
        auto bundle = engine::AssetBundle::LoadFromMemory(*engine::WriteAbx1(entries), "templates");
        for (const auto& e : entries) AssetBundleManager::Instance()->AssetNameToBundleList[e.name] = bundle;
        engine->world().RegisterScene("MainMenu_UI", [] { BuildMainMenuScene(); });

        AEventMgr::Instance()->Initialize();
        UIManager::Instance()->Initialize();
        UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
        UIPackageManager::Instance()->AddPackage("FGUI/Common");
        FollowingUIManager::Instance()->Initialize();
        BubbleManager::Instance()->Initialize();
        PlayerMessageManager::Instance()->Initialize();
        RedPointManager::Instance()->Initialize();
        GridInfamation::Instance()->Initialize();
        EntityViewManager::Instance()->Initialize();
        EntityManager::Instance()->Initialize();
        HomeEditorManager::Instance()->Initialize();
        TimeUtil::Instance();
        connection = std::make_shared<FwWebSocket>("ws://127.0.0.1:1");
        Enter();
    }

    void Enter() {
        engine->world().LoadScene("MainMenu_UI");
        engine->StepFrame();
    }

    // Every input starts from the same home: the fixed buildings only, nothing in hand. Loading
    // the scene is the slow part, so it is loaded again only when a fixed building's scene object
    // went; otherwise a notification of the fixed buildings alone clears the movable ones.
    void Reset() {
        HomeEditorManager::Instance()->ReleaseCurEntityView();
        bool whole = GridRoot::Instance() && BaseGround::Instance() && BaseGround::Instance()->EntityRoot;
        std::string fixed;
        for (const auto& row : DB::BuildingData::GetAll()) {
            if (row->DefaultBuilding != 0) continue;
            whole = whole && BaseGround::Instance()->EntityRoot->FindChild(std::to_string(row->id)) &&
                    EntityManager::Instance()->ContainEntity(row->id);
            fixed += (fixed.empty() ? "" : ",") + std::string("{\"Id\":") + std::to_string(row->id) +
                     ",\"Level\":0,\"X\":0,\"Y\":0}";
        }
        if (whole) {
            EventDispatcher::Dispatch(EventDefine::Eve_CSHomeInfoNtfChange,
                                      "{\"BuildInfoList\":[" + fixed + "],\"BuildOutputInfoList\":[]}");
            engine->StepFrame();
        }
        EntityManager::Instance()->BuildInfoList.clear();
        if (!whole) Enter();
    }
};

int32_t Number(std::string_view s) {
    const std::string text(s.substr(0, 12));
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// What one input may do at most of the slow steps (a scene load; a view made from its asset).
struct Budget {
    int enters = 1, builds = 2, puts = 2;
};

void Apply(World& world, Budget& budget, std::string_view line) {
    if (line.empty()) return;
    const char op = line[0];
    const std::string_view rest = line.substr(1);
    auto* editor = HomeEditorManager::Instance();
    switch (op) {
        case 'N':
            EventDispatcher::Dispatch(EventDefine::Eve_CSHomeInfoNtfChange, std::string(rest));
            break;
        case 'F':
            world.connection->OnBinaryReceived(std::string(rest));
            break;
        case 'B': {
            if (budget.builds-- <= 0) break;
            const auto& rows = DB::BuildingShopData::GetAll();
            if (rows.empty()) break;
            const auto& shop = rows[static_cast<size_t>(Number(rest)) % rows.size()];
            auto building = DB::BuildingData::Get(shop->BuildingID);
            GridRoot* grid = GridRoot::Instance();
            if (!building || !grid) break;
            Kestrov::Entity::TempEntityViewData data;
            SharedCells around;
            grid->GetRectangleRangeList(building->LandType_X, building->LandType_Y, data.originShapes,
                                        around);
            data.prefab = building->Prefab;
            data.shopId = shop->id;
            data.buildID = shop->BuildingID;
            data.cost = shop->NeedWood;
            editor->CreatTempEntityView(data);
            break;
        }
        case 'H':
            EventDispatcher::Dispatch(EventDefine::Eve_OnFreeBuildEntityViewPointerPressOverPass,
                                      static_cast<int64_t>(Number(rest)));
            break;
        case 'T':
            EventDispatcher::Dispatch(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass,
                                      static_cast<int64_t>(Number(rest)));
            break;
        case 't':
            EventDispatcher::Dispatch(EventDefine::Eve_OnBuildEntityViewOnPointerClickPass,
                                      static_cast<int64_t>(Number(rest)));
            break;
        case 'M': {
            const size_t comma = rest.find(',');
            const int32_t x = Number(rest) % 64;
            const int32_t y = comma == std::string_view::npos ? 0 : Number(rest.substr(comma + 1)) % 64;
            editor->MoveCurEntityView({x, y, 0});
            break;
        }
        case 'P':
            if (budget.puts-- > 0) editor->PutCurEntityView();
            break;
        case 'C':
            editor->ReleaseCurEntityView();
            break;
        case 'O': {
            engine::json::ParseOptions parse;
            parse.log = false;
            engine::json::ReadOptions read;
            read.nullListIsEmpty = true;
            if (auto record = engine::json::ReadText<BuildOutputInfo>(rest, read, parse))
                UIManager::Instance()->GetUI<MainMenu_Panel>()->SetRewardRedPoint(*record);
            for (int i = 0; i < 3; ++i) TimeUtil::Instance()->OnSecondEvent.Invoke();
            break;
        }
        case 'E':
            if (budget.enters-- > 0) world.Enter();
            break;
        case 'S':
            world.engine->StepFrame();
            break;
        default:
            break;
    }
}

// The registries agree with the map: every registered live view is the view of its entity.
void CheckRegistries() {
    auto* entities = EntityManager::Instance();
    for (const auto& [id, ref] : EntityViewManager::Instance()->EntityViewDic) {
        auto* view = ref.get();
        if (!view) continue;
        auto* building = dynamic_cast<Kestrov::Entity::BuildEntityView*>(view);
        if (!building || building->UID() != id || !entities->ContainEntity(id)) __builtin_trap();
    }
}

// The occupancy agrees with the map: cell by cell, one record per footprint cell of every live
// movable view where it stands. The view in the editor's hand occupies nothing; fixed views and
// the temporary view (id 0) never register.
void CheckOccupancy() {
    using Kestrov::Entity::FreeBuildEntityView;
    const auto* held =
        dynamic_cast<const FreeBuildEntityView*>(HomeEditorManager::Instance()->CurEntityView());
    std::map<engine::Vector3Int, std::vector<int32_t>> expected;
    engine::World::Current().ForEachObject([&](engine::GameObject& obj) {
        if (obj.IsDestroyed()) return;
        const auto* view = obj.GetComponent<FreeBuildEntityView>();
        if (!view || view->UID() == 0 || view == held) return;
        const engine::Vector3Int at = view->PosInt();
        for (const engine::Vector3Int& s : view->OriginShapes()) expected[at + s].push_back(view->UID());
    });
    size_t cells = 0;
    for (const auto& [cell, uids] : GridInfamation::Instance()->EntityItemsOccupyDic) {
        if (uids.empty()) continue;
        ++cells;
        auto want = expected.find(cell);
        if (want == expected.end()) __builtin_trap();
        std::vector<int32_t> have = uids, need = want->second;
        std::sort(have.begin(), have.end());
        std::sort(need.begin(), need.end());
        if (have != need) __builtin_trap();
    }
    if (cells != expected.size()) __builtin_trap();
}

}  // namespace

// The scene lives across inputs (see leak_check.h).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return LeakCheckOffUnlessAsked(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never torn down: the engine's reset at exit would run after other statics are gone.
    static World& world = *new World();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Budget budget;
    size_t start = 0, lines = 0;
    while (start <= bytes.size() && lines < 24) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        Apply(world, budget, bytes.substr(start, end - start));
        start = end + 1;
        ++lines;
    }
    world.engine->StepFrame();
    CheckRegistries();
    CheckOccupancy();
    // Back to the start here rather than at the next input: what this input made is freed within
    // it, so the leak check has nothing to look into.
    world.Reset();
    return 0;
}
