// Any bytes as what the server sends to a running battle of the sample content: the join
// acknowledgement's battle data, the bonus re-roll answer and the battle-over answer, between
// shots, touches on the tutorial's overlay and time. Each input starts from a battle of chapter 1
// waiting for the hero's shot. It ends in order or plays on: no crash, no exception out, no
// undefined behaviour, no input that runs without end, and no count below zero.
//   J<json>   the join acknowledgement with this "BattleData" (a new battle: the scene reloads)
//   R<code>   the re-roll answer with this "Code"
//   O<json>   the battle-over answer with this body
//   F<text>   one received frame as it is
//   A<deg>    a shot this many degrees from straight up, when the hero may fire
//   T         a touch on the tutorial's overlay
//   S<n>      n tenths of a second (at most 5 s)
//   G         the give-up
// At most 24 lines count and 3 joins; every input runs at most 90 s of game time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/FightUI_Panel.h"
#include "battle/GuideManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayGame_Start.h"
#include "battle/PlayerBattleManager.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/ui/input.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "foundation/BaseUtility.h"
#include "foundation/SceneEntries.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "fuzz/leak_check.h"
#include "player/PlayerMessageManager.h"
#include "session/FwWebSocket.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource = GAME_SOURCE_DIR;
constexpr const char* kDefaultBattle =
    R"({"BattleId":1,"Id":1,"MapId":101,"MonsterItemInfoList":[{"Id":1,"Num":40},{"Id":2101,"Num":3}],)"
    R"("BoosItemInfoList":[{"Id":1,"Num":100}]})";
constexpr int kFramesPerInput = 90 * 60;

struct World {
    fs::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<FwWebSocket> connection;
    int frames = 0;  // of this input

    World() {
        dir = fs::temp_directory_path() / "fuzz_battle";
        fs::create_directories(dir);
        engine::EngineOptions options;
        options.paths.streaming = options.paths.persistent = dir;
        options.paths.resources = kSource / "content/ui";
        engine = std::make_unique<engine::Engine>(options);
        engine::ui::Root::Get();
        DB::DBLoader::SetTextSource([](const std::string& name) {
            return engine::ReadFile(kSource / "content/tables" / (name + ".json"));
        });
        DB::DBLoader::Load();
        BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimComponents();
        engine::RegisterRenderComponents();
        // Every ready-made object of the battle, as the templates bundle carries them.
        std::vector<engine::Abx1Entry> entries;
        for (const auto& f : fs::directory_iterator(kSource / "content/templates"))
            if (f.path().extension() == ".json")
                if (auto text = engine::ReadFile(f.path()))
                    entries.push_back({engine::AssetKind::Template, f.path().stem().string(), *text});
        auto bundle = engine::AssetBundle::LoadFromMemory(*engine::WriteAbx1(entries), "templates");
        AssetBundleManager::Instance()->bundleList["templates"] = bundle;
        for (const auto& e : entries) AssetBundleManager::Instance()->AssetNameToBundleList[e.name] = bundle;
        // The result screen and the main menu bare: the screens are not what is fuzzed here.
        auto& packages = engine::ui::Packages::Current();
        packages.AddFromText(R"({"format":1,"name":"BattleEndPackage","id":"fzb00001","items":[
            {"id":"i0","name":"BattleEnd_Panel","type":"component","size":[1080,1920]}]})",
                             "FGUI/BattleEndPackage");
        packages.AddFromText(R"({"format":1,"name":"MainmenuPackage","id":"fzb00002","items":[
            {"id":"i0","name":"MainMenu_Panel","type":"component","size":[1080,1920]}]})",
                             "FGUI/MainmenuPackage");
        RegisterBattleScene();
        engine->world().RegisterScene("GameMain", [] { BuildBattleScene(); });
        engine->world().RegisterScene("MainMenu_UI", [] { engine::GameObject::Create("MainMenu_Start"); });

        AEventMgr::Instance()->Initialize();
        UIManager::Instance()->Initialize();
        for (auto* init : {+[] { ObjectPoolManager::Instance()->Initialize(); },
                           +[] { LevelManager::Instance()->Initialize(); },
                           +[] { BlockManager::Instance()->Initialize(); },
                           +[] { BulletManager::Instance()->Initialize(); },
                           +[] { BattleEffectManager::Instance()->Initialize(); },
                           +[] { DropItemManager::Instance()->Initialize(); },
                           +[] { GuideManager::Instance()->Initialize(); }})
            init();
        TimeUtil::Instance();
        PlayerMessageManager::Instance()->Uid = 4294967302;
        RoleInfo hero;
        hero.Atk = 40;
        hero.Hp = hero.Mhp = 300;
        PlayerMessageManager::Instance()->SetRoleInfo(hero);
        connection = std::make_shared<FwWebSocket>("ws://127.0.0.1:1");
    }

    bool Step() {
        if (frames >= kFramesPerInput) return false;
        ++frames;
        engine->StepFrame();
        return true;
    }
    void StepFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Step(); ++i) {
        }
    }
    void Receive(const std::string& frame) { connection->OnBinaryReceived(frame); }
    void Join(std::string_view battleData) {
        Receive("{\"CSJoinChapterAck\":{\"Code\":0,\"BattleData\":" + std::string(battleData) + "}}");
    }

    // A battle of chapter 1 up to the hero's first chance to fire.
    void Begin() {
        frames = 0;
        Join(kDefaultBattle);
        for (int i = 0; i < 30 * 60 && !PlayerBattleManager::Instance()->IsCanFire && Step(); ++i) {
        }
        frames = 0;
    }

    // Whatever the input did, the battle ends as a re-login ends it and the scene goes.
    void End() {
        LevelManager::Instance()->OutLine();
        PlayerBattleManager::Instance()->IsCanFire = false;  // the next battle's turn gives it back
        engine->world().LoadScene("MainMenu_UI");
        engine->StepFrame();
        engine->StepFrame();
    }

    void Shoot(float degrees) {
        auto* hero = PlayerBattleManager::Instance();
        auto* camera = engine::Camera::main();
        if (!hero->IsCanFire || !camera) return;
        const float r = degrees * engine::kDeg2Rad;
        const auto from = camera->WorldToScreenPoint(hero->GetPlayerCurPos() + engine::Vector3{0, 0.7f, 0});
        const auto to = camera->WorldToScreenPoint(hero->GetPlayerCurPos() +
                                                   engine::Vector3{std::sin(r), std::cos(r), 0} * 6.0f);
        auto& finger = engine::ui::Root::Get().input();
        finger.Press({from.x, from.y});
        Step();
        finger.Move({to.x, to.y});
        Step();
        finger.Release({to.x, to.y});
        Step();
    }
};

double Number(std::string_view s) {
    const std::string text(s.substr(0, 12));
    const double v = std::strtod(text.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

void Apply(World& world, int& joins, std::string_view line) {
    if (line.empty()) return;
    const char op = line[0];
    const std::string_view rest = line.substr(1);
    switch (op) {
        case 'J':
            if (joins-- > 0) {
                world.Join(rest);
                world.StepFor(3);
            }
            break;
        case 'R':
            world.Receive("{\"CSResetBounsAck\":{\"Code\":" +
                          std::to_string(static_cast<int64_t>(Number(rest))) + "}}");
            break;
        case 'O':
            world.Receive("{\"CSBattleOverAck\":" + std::string(rest) + "}");
            break;
        case 'F':
            world.Receive(std::string(rest));
            break;
        case 'A':
            world.Shoot(static_cast<float>(std::fmod(Number(rest), 360.0)));
            break;
        case 'T': {
            auto& finger = engine::ui::Root::Get().input();
            finger.Press({540, 960});
            finger.Release({540, 960});
            world.Step();
            break;
        }
        case 'S':
            world.StepFor(std::fmin(std::fabs(Number(rest)), 50.0) / 10.0);
            break;
        case 'G':
            LevelManager::Instance()->GiveUp();
            break;
        default:
            break;
    }
}

// No count the battle keeps has gone below zero.
void Check() {
    for (const auto& [id, num] : DropItemManager::Instance()->CurAllDropItems)
        if (num <= 0) __builtin_trap();
    for (const auto& v : DropItemManager::Instance()->AllDropItems)
        if (!v || v->ItemNum() <= 0) __builtin_trap();
    auto* hero = PlayerBattleManager::Instance();
    if (hero->CurCanOpenBoxNum < 0 || hero->curPlayerAttr.CurInfo.Hp < 0) __builtin_trap();
    if (auto* hud = UIManager::Instance()->GetWin("FightUI_Panel"))
        if (static_cast<FightUI_Panel*>(hud)->GetGoldNum < 0) __builtin_trap();
    auto* level = LevelManager::Instance();
    if (level->CurLevelIdx < 0 || level->CurLevelIdx > level->MaxLevel() + 1) __builtin_trap();
}

}  // namespace

// The battle lives across inputs (see leak_check.h).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return LeakCheckOffUnlessAsked(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never torn down: the engine's reset at exit would run after other statics are gone.
    static World& world = *new World();

    world.Begin();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int joins = 3;
    size_t start = 0, lines = 0;
    while (start <= bytes.size() && lines < 24) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        Apply(world, joins, bytes.substr(start, end - start));
        Check();
        start = end + 1;
        ++lines;
    }
    world.StepFor(1);
    Check();
    world.End();
    return 0;
}
