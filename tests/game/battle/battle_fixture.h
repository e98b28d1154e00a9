#pragma once
// A battle on a fresh engine: the sample tables and templates, bare screens, the battle scene
// registered, and a recording connection that keeps every message the client sends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/Guide_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayGame_Start.h"
#include "battle/PlayerBattleManager.h"
#include "battle/SceneFind.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/ui/input.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "foundation/BaseUtility.h"
#include "foundation/SceneEntries.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"
#include "session/SessionSocket.h"
#include "session/messages/Requests.h"
#include "support/engine_fixture.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

inline std::ostream& operator<<(std::ostream& o, const Vector2Int& v) { return o << v.ToString(); }

namespace battle_test {

class RecordingSocket;

// The live recording socket and the heartbeats it owes an answer.
struct SocketLine {
    RecordingSocket* live = nullptr;
    int pendingAcks = 0;
};

// Keeps what the client sends; open at once. Heartbeats are answered in the next frame's poll,
// so that a battle longer than the heartbeat's limit keeps its connection.
class RecordingSocket : public SessionSocket {
  public:
    RecordingSocket(std::shared_ptr<std::vector<std::string>> sent, std::shared_ptr<SocketLine> line)
        : sent_(std::move(sent)), line_(std::move(line)) {
        line_->live = this;
        line_->pendingAcks = 0;
    }
    ~RecordingSocket() override {
        if (line_->live == this) line_->live = nullptr;
    }
    void Connect(const std::string&) override {}
    bool IsOpen() const override { return true; }
    bool SendBinary(std::string_view bytes) override {
        if (bytes.find("CSHeartBeatReq") != std::string_view::npos)
            ++line_->pendingAcks;
        else
            sent_->emplace_back(bytes);
        return true;
    }
    bool SendText(std::string_view) override { return true; }
    void Close() override {}

  private:
    std::shared_ptr<std::vector<std::string>> sent_;
    std::shared_ptr<SocketLine> line_;
};

class BattleTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpGame();
    }

    // The game on the current engine; a restarted engine gets it again.
    void SetUpGame() {
        const auto content = testing_support::SourceDir() / "content";
        DB::DBLoader::SetTextSource([content](const std::string& name) {
            return engine::ReadFile(content / "tables" / (name + ".json"));
        });
        ASSERT_TRUE(DB::DBLoader::Load());
        BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
        PlantTemplates(content / "templates");
        PlantPackages();
        UIManager::Instance()->Initialize();
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimComponents();
        engine::RegisterRenderComponents();
        RegisterBattleScene();
        eng().world().RegisterScene("GameMain", [] { BuildBattleScene(); });
        eng().world().RegisterScene("MainMenu_UI", [] { engine::GameObject::Create("MainMenu_Start"); });
        for (auto* init : {+[] { ObjectPoolManager::Instance()->Initialize(); },
                           +[] { LevelManager::Instance()->Initialize(); },
                           +[] { BlockManager::Instance()->Initialize(); },
                           +[] { BulletManager::Instance()->Initialize(); },
                           +[] { BattleEffectManager::Instance()->Initialize(); },
                           +[] { DropItemManager::Instance()->Initialize(); }})
            init();
        PlayerMessageManager::Instance()->Uid = 4294967302;
        PlayerMessageManager::Instance()->SetRoleInfo(NeutralHero(40, 300));
        SessionSocket::SetFactory([this] { return std::make_unique<RecordingSocket>(sent, line); });
        eng().AddFrameHook(engine::FramePhase::Poll, [line = line] {
            if (!line->live || line->pendingAcks == 0 || !line->live->onMessage) return;
            line->pendingAcks = 0;
            line->live->onMessage(R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":1700000000}})", true);
        });
        NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
    }

    void TearDown() override {
        if (HasFailure())  // what the battle said, to read with the failure
            for (const auto& e : engine::Log::Entries()) std::printf("log: %s\n", e.text.c_str());
        EngineTest::TearDown();
    }

    static void PlantTemplates(const std::filesystem::path& dir) {
        std::vector<engine::Abx1Entry> entries;
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir)) {
            if (f.path().extension() != ".json") continue;
            auto text = engine::ReadFile(f.path());
            ASSERT_TRUE(text);
            names.push_back(f.path().stem().string());
            entries.push_back({engine::AssetKind::Template, names.back(), *text});
        }
        auto bytes = engine::WriteAbx1(entries);
        ASSERT_TRUE(bytes);
        auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "templates");
        ASSERT_TRUE(bundle);
        auto* assets = AssetBundleManager::Instance();
        assets->bundleList["templates"] = bundle;
        for (const auto& n : names) assets->AssetNameToBundleList[n] = bundle;
    }

    // The battle HUD's package, the input blocker and the guide as shipped; the main menu bare.
    static void PlantPackages() {
        PlantShippedPackages({"FightUIPackage", "NoClick_Package", "Guide_Package"});
        auto& packages = engine::ui::Packages::Current();
        packages.AddFromText(R"({"format":1,"name":"MainmenuPackage","id":"scr00001","items":[
            {"id":"i0","name":"MainMenu_Panel","type":"component","size":[1080,1920]}]})",
                             "FGUI/MainmenuPackage");
    }

  public:
    // These packages of content/ui/FGUI as shipped.
    static void PlantShippedPackages(std::initializer_list<const char*> names) {
        const auto fgui = testing_support::SourceDir() / "content" / "ui" / "FGUI";
        for (const char* name : names) {
            auto text = engine::ReadFile(fgui / (std::string(name) + ".json"));
            ASSERT_TRUE(text) << name;
            ASSERT_TRUE(engine::ui::Packages::Current().AddFromText(*text, std::string("FGUI/") + name));
        }
    }

    // A hero whose every rate leaves damage as it is (10000), with no defence and no critical
    // hits: a ball's plain hit deals its attack, an enemy's plain attack its own attack.
    static RoleInfo NeutralHero(int32_t atk, int32_t hp) {
        RoleInfo hero;
        hero.Atk = atk;
        hero.Hp = hero.Mhp = hp;
        for (int32_t* rate :
             {&hero.EdAll, &hero.SdAll, &hero.EdBurn, &hero.EdFirstBall, &hero.EdLastBall, &hero.EdNoMalBall,
              &hero.EdSpBall, &hero.EdFire, &hero.EdIce, &hero.EdLightInt, &hero.EdHoly, &hero.EdDark})
            *rate = 10000;
        hero.CriDmg = 15000;
        return hero;
    }

    engine::Engine& Eng() { return eng(); }
    LevelManager* Level() { return LevelManager::Instance(); }
    BlockManager* Board() { return BlockManager::Instance(); }

    // Enters the battle scene with this battle, as the join acknowledgement does, and steps until
    // the turn machine has reached `until`.
    bool EnterBattle(int32_t chapter, int32_t mapId, std::vector<ItemInfo> monsterDrops = {},
                     std::vector<ItemInfo> bossDrops = {}, LevelState until = LevelState::PlayerAtk) {
        BattleData data;
        data.BattleId = 77;
        data.Id = chapter;
        data.MapId = mapId;
        data.MonsterItemInfoList = std::move(monsterDrops);
        data.BoosItemInfoList = std::move(bossDrops);
        Level()->SetBattleData(data);
        NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
        eng().world().LoadScene("GameMain");
        return eng().StepUntil([&] { return Level()->CurState() == LevelState::BattleInit; }, 60 * 5) &&
               eng().StepUntil(
                   [&] {
                       TakeOfferedBonus();
                       AnswerGuideStep();
                       return Level()->CurState() == until;
                   },
                   60 * 30);
    }

    // The bonus choice: while autoBonus is set, the first column is taken as soon as it may be.
    bool autoBonus = true;
    void TakeOfferedBonus() {
        auto* hud = dynamic_cast<FightUI_Panel*>(UIManager::Instance()->GetWin(FightUI_Panel::Name));
        if (!autoBonus || !hud || !hud->CanChoiseSkill || !hud->BuffSelectColtrol ||
            hud->BuffSelectColtrol->selectedIndex() != 1)
            return;
        hud->SkillListItemClick(0);
    }

    // The tutorial's steps: while autoGuide is set, an open step is closed as soon as it may be.
    bool autoGuide = true;
    void AnswerGuideStep() {
        auto* guide = dynamic_cast<Guide_Panel*>(UIManager::Instance()->GetWin("Guide_Panel"));
        if (autoGuide && guide && UIManager::Instance()->IsOpenWindow("Guide_Panel") && guide->CanClose)
            guide->Close_Panel();
    }

    // The reports sent so far.
    std::vector<CSBattleOverReq> Reports() const {
        std::vector<CSBattleOverReq> out;
        for (const auto& frame : *sent) {
            auto tree = engine::json::Parse(frame);
            if (!tree || !tree->contains("CSBattleOverReq")) continue;
            CSBattleOverReq req;
            if (engine::json::Read((*tree)["CSBattleOverReq"], req)) out.push_back(req);
        }
        return out;
    }

    std::vector<std::shared_ptr<EnemyBase>> Enemies() {
        std::vector<std::shared_ptr<EnemyBase>> out;
        for (const auto& b : Board()->AllBlocks)
            if (auto e = std::dynamic_pointer_cast<EnemyBase>(b)) out.push_back(e);
        return out;
    }

    void StepSeconds(double s) { eng().StepFrames(static_cast<int>(s * 60 + 0.5)); }

    // ---- the finger ----

    // The screen point of a world point, through the battle's camera.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const auto p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::ui::Input& Finger() { return engine::ui::Root::Get().input(); }
    // Presses just above the hero (clear of the HUD and the HP bars), drags to `at` and lets go
    // there: a shot toward it when the hero may fire.
    void Shoot(engine::Vector2 at) {
        Finger().Press(
            ScreenOf(PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 0.7f, 0}));
        eng().StepFrame();
        Finger().Move(at);
        eng().StepFrame();
        Finger().Release(at);
        eng().StepFrame();
    }
    // A shot from the hero toward the world direction (degrees from straight up, right positive).
    void ShootAt(float degrees) {
        const float r = degrees * engine::kDeg2Rad;
        const auto hero = PlayerBattleManager::Instance()->GetPlayerCurPos();
        Shoot(ScreenOf(hero + engine::Vector3{0, 0.5f, 0} +
                       engine::Vector3{std::sin(r), std::cos(r), 0} * 6.0f));
    }
    // Plays until the battle is over: each time the hero may fire, a shot at the next angle.
    // False when a turn waits longer than `turnLimit` seconds.
    bool PlayToTheEnd(const std::vector<float>& angles, double turnLimit = 60, int maxTurns = 80) {
        size_t next = 0;
        for (int turn = 0; turn < maxTurns; ++turn) {
            const bool ready = eng().StepUntil(
                [&] {
                    TakeOfferedBonus();
                    AnswerGuideStep();
                    return Level()->IsGameOver || PlayerBattleManager::Instance()->IsCanFire;
                },
                static_cast<int>(turnLimit * 60));
            if (!ready) return false;
            if (Level()->IsGameOver) return true;
            ShootAt(angles[next++ % angles.size()]);
        }
        return Level()->IsGameOver;
    }

    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<SocketLine> line = std::make_shared<SocketLine>();
};

}  // namespace battle_test
