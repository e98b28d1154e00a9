/*
 * Carries the game from initialisation through login and loading to the home scene or a request to
 * join a chapter. Each task wraps a coroutine that the start-up chain awaits to its end, so later
 * routines can rely on what earlier ones set up. Delayed actions and the bundle walk run outside
 * that await, so their callbacks compare the boot's generation and do nothing once a newer boot
 * has begun. Loading ends on an event, not with the walk itself.
 */
#include "boot/StartUpTasks.h"

#include <nlohmann/json.hpp>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BoundsManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/EffectManager.h"
#include "battle/GuideManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerSkillManager.h"
#include "boot/StartUpManager.h"
#include "engine/core/engine.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/Loading_Panel.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIPackageManager.h"
#include "home/BubbleManager.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/FollowingUIManager.h"
#include "home/GridInfamation.h"
#include "home/HomeEditorManager.h"
#include "player/BagManager.h"
#include "player/FmilyMissionManager.h"
#include "player/MissionManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "session/LoginManager.h"
#include "session/NetworkMgr.h"
#include "session/SorvaneMobileManager.h"
#include "tables/DBLoader.h"

namespace {

// Returns once the opening is scheduled, so the chain moves on to the login task without waiting
// the 0.2 s. The packages and the default font have been added by the time the panel opens.
engine::Routine LoadLoginPanel() {
    co_await engine::NextFrame{};
    UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
    UIPackageManager::Instance()->AddPackage("FGUI/Common");
    UIPackageManager::Instance()->SetDefaultFont("JCYT600WNoCn");
    co_await engine::NextFrame{};
    // A delayed action outlives its boot: one from an earlier boot does nothing.
    TimeUtil::Instance()->StartDelayAction(
        [generation = StartUpManager::Generation()] {
            if (generation != StartUpManager::Generation()) return;
            UIManager::Instance()->Open<Loading_Panel>();
            AudioManager::Instance()->PlayMusic("Unbattle");
        },
        0.2f);
}

engine::Routine InitRoutine() {
    LogUtility::Info("InitTask");
    co_await engine::NextFrame{};
    // From here to the next wait nothing yields, so no frame runs while only some of the managers
    // are initialised.
    ObjectPoolManager::Instance()->Initialize();
    AEventMgr::Instance()->Initialize();
    NetworkMgr::Instance()->Initialize();
    UIManager::Instance()->Initialize();
    FollowingUIManager::Instance()->Initialize();
    LevelManager::Instance()->Initialize();
    BlockManager::Instance()->Initialize();
    BulletManager::Instance()->Initialize();
    BattleEffectManager::Instance()->Initialize();
    EffectManager::Instance()->Initialize();
    BoundsManager::Instance()->Initialize();
    PlayerSkillManager::Instance()->Initialize();
    BubbleManager::Instance()->Initialize();
    BagManager::Instance()->Initialize();
    PlayerMessageManager::Instance()->Initialize();
    DropItemManager::Instance()->Initialize();
    LoginManager::Instance()->Initialize();
    GuideManager::Instance()->Initialize();
    AudioManager::Instance()->Initialize();
    FmilyMissionManager::Instance()->Initialize();
    RedPointManager::Instance()->Initialize();
    GridInfamation::Instance()->Initialize();
    EntityViewManager::Instance()->Initialize();
    EntityManager::Instance()->Initialize();
    HomeEditorManager::Instance()->Initialize();
    SorvaneMobileManager::Instance()->Initialize();
    MissionManager::Instance()->Initialize();
    co_await engine::NextFrame{};
    auto panel = LoadLoginPanel();
    co_await panel;
}

engine::Routine LoginRoutine() {
    LogUtility::Info("LoginTask");
    co_await engine::NextFrame{};
    LoginManager::Instance()->ShowLoginPanel();
    // No time limit applies: the chain waits here until the login succeeds or the next boot stops
    // it.
    auto loggedIn = engine::Until{[] { return LoginManager::Instance()->IsLogIn(); }};
    co_await loggedIn;
}

void RaiseProgress(float value) { EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, value); }

// Only the boot that started the walk may fill its loading screen's bar.
void LoadAllAssetFinish(uint64_t generation) {
    if (generation == StartUpManager::Generation()) RaiseProgress(1.0f);
}

// The shared pointer held by the coroutine keeps the task alive, since the routine and its wait
// condition use the flags after StartTask has returned.
engine::Routine LoadResourcesRoutine(std::shared_ptr<LoadResourcesTask> task) {
    // Cleared first, so a finish event from before this run does not count.
    task->loadFinish = false;
    task->loadFailed = false;
    co_await engine::NextFrame{};
    // The progress values are fixed steps, not measurements. The five waits of 0.1 s put at least
    // 0.5 s between this step and the bundle walk, and give the bar frames in which to move.
    RaiseProgress(0.1f);
    co_await engine::WaitForSeconds{0.1};
    RaiseProgress(0.3f);
    co_await engine::WaitForSeconds{0.1};
    UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
    RaiseProgress(0.6f);
    co_await engine::WaitForSeconds{0.1};
    UIPackageManager::Instance()->AddPackage("FGUI/Common");
    RaiseProgress(0.7f);
    co_await engine::WaitForSeconds{0.1};
    UIPackageManager::Instance()->RegisterFont("Fonts/JCYT600WNoCn", "JCYT600WNoCn");
    if (!DB::DBLoader::Load()) {
        // A broken table would leave the game without its data: the chain stops here. The
        // loader has logged which table it was.
        task->loadFailed = true;
        co_return;
    }
    RaiseProgress(0.8f);
    co_await engine::WaitForSeconds{0.1};
    const uint64_t generation = StartUpManager::Generation();
    StartUpManager::StartBeside(
        AssetBundleManager::Instance()->LoadAllAsset([generation] { LoadAllAssetFinish(generation); }));
    // The walk's callback only fills the bar; the task ends once Call_LoadAllFinish has set the
    // flag.
    auto finished = engine::Until{[task] { return task->loadFinish; }};
    co_await finished;
}

// Does no work of its own beyond letting a frame pass before the game is entered.
engine::Routine InitLoicRoutine() {
    LogUtility::Info("InitLoicTask");
    co_await engine::NextFrame{};
}

engine::Routine EnterGameRoutine() {
    LogUtility::Info("EnterGameTask");
    co_await engine::NextFrame{};
    // A MaxLevelID of 0 skips the home scene: the guide is set up and a request to join a chapter
    // is sent instead.
    if (PlayerMessageManager::Instance()->MaxLevelID() != 0) {
        auto load = engine::World::Current().LoadSceneAsync("MainMenu_UI");
        co_await load;
        // Returning before the Destroy below keeps the loading panel up when there is no scene to
        // show.
        if (load.failed()) {
            LogUtility::Error("EnterGameTask: the scene MainMenu_UI did not load");
            co_return;
        }
        co_await engine::WaitForSeconds{0.1};
        UIManager::Instance()->Destroy<Loading_Panel>();
        co_return;
    }
    GuideManager::Instance()->InitGuide();
    // ordered_json writes keys in insertion order, so a Uid of 7 gives {"UserId":7,"Id":0}; plain
    // nlohmann::json would put Id first.
    nlohmann::ordered_json body;
    body["UserId"] = PlayerMessageManager::Instance()->Uid;
    body["Id"] = 0;
    NetworkMgr::Instance()->SendMsg("CSJoinChapterReq", body.dump());
    // The loading screen goes: without the battle there is nothing else to be in.
    NetworkMgr::Instance()->AwaitAnswer("CSJoinChapterAck");
    TimeUtil::Instance()->StartDelayAction(
        [generation = StartUpManager::Generation()] {
            // The routine has returned long before this fires, so stopping the chain would not
            // cancel it; the generation check does that job.
            if (generation == StartUpManager::Generation()) UIManager::Instance()->Destroy<Loading_Panel>();
        },
        0.2f);
}

}  // namespace

engine::Routine InitTask::StartTask() { return InitRoutine(); }
engine::Routine LoginTask::StartTask() { return LoginRoutine(); }

// Listening starts with the task's construction, before its routine runs; the last argument is
// true to add the handler and false to remove it.
LoadResourcesTask::LoadResourcesTask() {
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadAllFinish,
                                   Handler(this, &LoadResourcesTask::Call_LoadAllFinish), true);
}

// The handler holds `this`, so leaving it registered would let the event call a destroyed task.
LoadResourcesTask::~LoadResourcesTask() {
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadAllFinish,
                                   Handler(this, &LoadResourcesTask::Call_LoadAllFinish), false);
}

// shared_from_this needs a shared_ptr that owns the task, which make_shared in
// StartUpManager::Initialize provides; without one it throws.
engine::Routine LoadResourcesTask::StartTask() { return LoadResourcesRoutine(shared_from_this()); }
void LoadResourcesTask::Call_LoadAllFinish() { loadFinish = true; }
engine::Routine InitLoicTask::StartTask() { return InitLoicRoutine(); }
engine::Routine EnterGameTask::StartTask() { return EnterGameRoutine(); }
