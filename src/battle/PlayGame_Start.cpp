#include "battle/PlayGame_Start.h"

#include "battle/AimTarget.h"
#include "battle/AnimBase.h"
#include "battle/Bullet.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/LineCtrler.h"
#include "battle/PlayerAnimCtrl.h"
#include "engine/assets/object_template.h"
#include "engine/core/engine.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "foundation/LogUtility.h"
#include "foundation/SceneEntries.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/BulletData.h"
#include "tables/Columns.h"
#include "tables/DungeonsConfigData.h"
#include "tables/DungeonsData.h"
#include "tables/MonsterData.h"

namespace {

// The hero's behaviour on its template; the hero's battle state lives in PlayerBattleManager.
class Player : public engine::Component {};

void PreCreateMonsters(const DB::IntArray& ids) {
    for (int32_t id : DB::Items(ids))
        if (auto row = DB::MonsterData::Get(id))
            ObjectPoolManager::Instance()->PreCreateGameObject(row->Prefab);
}

}  // namespace

void PlayGame_Start::Start() { TimeUtil::Instance()->StartTask(Enter()); }

engine::Routine PlayGame_Start::Enter() {
    for (const auto& row : DB::BulletData::GetAll()) {
        ObjectPoolManager::Instance()->PreCreateGameObject(row->Prefab);
        co_await engine::NextFrame{};
    }
    auto* level = LevelManager::Instance();
    auto chapter = DB::DungeonsConfigData::Get(level->CurSectionId);
    auto mould = DB::DungeonsData::Get(level->CurModelId);
    if (!chapter || !mould) {
        LogUtility::ErrorFormat("战斗数据错误: 章节 {0} 或地图 {1} 不存在, 返回主界面", level->CurSectionId,
                                level->CurModelId);
        level->LeaveBrokenBattle();
        co_return;
    }
    PreCreateMonsters(chapter->MonsterId);
    PreCreateMonsters(chapter->SpecialMonsterId);
    PreCreateMonsters(chapter->BossId);
    ObjectPoolManager::Instance()->PreCreateGameObject("Char1");
    co_await engine::NextFrame{};
    // Fixed steps fall on the frames in a pattern that repeats every 6 frames: the battle starts
    // at the same place in it however long the join took, so the same input meets the same
    // physics (a run with frames of another length just goes on after 6 frames).
    const int64_t cycle = 5 * engine::Clock::kFixedStepTicks;
    for (int i = 0; i < 6 && engine::Engine::Current().clock().GameTicks() % cycle != 0; ++i)
        co_await engine::NextFrame{};
    if (auto* camera = engine::Camera::main()) {
        // Sprites further along z draw behind.
        camera->transparencySortMode = engine::TransparencySortMode::CustomAxis;
        camera->transparencySortAxis = {0, 0, 1};
    }
    co_await engine::NextFrame{};
    if (auto& fsm = LevelManager::Instance()->FsmLevelStep) fsm->TransitionState(LevelState::BattleInit);
    co_await engine::NextFrame{};
    UIManager::Instance()->Open<FightUI_Panel>(false);
    AudioManager::Instance()->PlayMusic("Battle");
}

namespace {

// The paths the battle looks up, made in code when the scene template is missing.
void BuildBareScene() {
    auto main = engine::GameObject::Create("Main");
    for (const char* child :
         {"BlockRoot", "PlayerPos", "EffecttRoot", "DropItemRoot", "BulletRoot", "LeftLimit", "RightLimit"})
        engine::GameObject::Create(child, main.get());
    engine::GameObject::Create("PlayGame_Start")->AddComponent<PlayGame_Start>();
}

}  // namespace

void SetBattleLayerRules() {
    // Balls fly through each other; a ball that passes through blocks keeps to the field by a
    // rim that meets only the walls and the line below the hero.
    engine::Physics2D::IgnoreLayerCollision(8, 8, true);
    engine::Physics2D::SetLayerCollisionMask(10, 1 << 12);
    Bullet::SetBlockCollisionEnable(true);
}

void BuildGameMainScene() {
    SetBattleLayerRules();
    auto tpl = AssetBundleManager::Instance()->LoadPrefab("GameMain");
    if (!tpl) {
        LogUtility::Error("GameMain: the scene template is missing; the battle runs on a bare scene");
        BuildBareScene();
        return;
    }
    // The template's root only holds the scene's root objects.
    auto holder = tpl->Instantiate(nullptr);
    const auto roots = holder->children();
    for (const auto& root : roots) {
        const engine::Vector3 at = root->WorldPosition();
        root->SetParent(nullptr);
        root->SetWorldPosition(at);
    }
    holder->Destroy();
}

void RegisterBattleScene() {
    // The platform's components are registered by the game's services; these are the battle's.
    engine::SortingLayer::SetLayers({"Background", "Default", "Block", "Ball", "Player", "Effect"});
    engine::LayerMask::SetLayerName(8, "Ball");
    engine::LayerMask::SetLayerName(9, "Player");
    engine::LayerMask::SetLayerName(10, "BallEdge");  // a passing ball's rim: it bounces off walls only
    engine::LayerMask::SetLayerName(11, "Block");     // what the aim's sweep stops at
    engine::LayerMask::SetLayerName(12, "Wall");      // what the aim's ray stops at
    engine::TemplateRegistry::Register<PlayGame_Start>("PlayGame_Start");
    engine::TemplateRegistry::Register<AnimBase>("AnimBase");
    engine::TemplateRegistry::Register<AnimEnemy>("AnimEnemy");
    engine::TemplateRegistry::Register<AnimEnemyBoss>("AnimEnemyBoss");
    engine::TemplateRegistry::Register<PlayerAnimCtrl>("PlayerAnimCtrl");
    engine::TemplateRegistry::Register<Player>("Player");
    engine::TemplateRegistry::Register<Bullet>("Bullet");
    engine::TemplateRegistry::Register<AimTarget>("AimTarget");
    engine::TemplateRegistry::Register<LineCtrler>("LineCtrler");
    SetBattleSceneBuilder(BuildGameMainScene);
}
