#include "boot/StartUpManager.h"

#include <algorithm>

#include "boot/StartUpTasks.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"

std::vector<std::shared_ptr<ITask>> StartUpManager::mTaskList;
uint64_t StartUpManager::generation_ = 0;
engine::RoutineHandle StartUpManager::chain_;
std::vector<engine::RoutineHandle> StartUpManager::beside_;

namespace {
bool gResetHooked = false;
}

void StartUpManager::Initialize() {
    if (!gResetHooked) {
        gResetHooked = true;
        engine::Engine::AtReset([] {
            mTaskList.clear();
            chain_ = {};
            beside_.clear();
            gResetHooked = false;
        });
    }
    ++generation_;
    StopEarlierBoot();
    mTaskList.clear();
    mTaskList.push_back(std::make_shared<InitTask>());
    mTaskList.push_back(std::make_shared<LoginTask>());
    mTaskList.push_back(std::make_shared<LoadResourcesTask>());
    mTaskList.push_back(std::make_shared<InitLoicTask>());
    mTaskList.push_back(std::make_shared<EnterGameTask>());
}

void StartUpManager::StopEarlierBoot() {
    if (!TimeUtil::Exists()) {
        chain_ = {};
        beside_.clear();
        return;
    }
    // The chain of an earlier boot, still waiting in a task: stop it and the task it runs.
    if (chain_) TimeUtil::Instance()->StopTask(chain_);
    chain_ = {};
    // What it started beside itself (the bundle walk) would otherwise report to the new boot.
    for (auto handle : beside_) TimeUtil::Instance()->StopTask(handle);
    beside_.clear();
}

void StartUpManager::StartGame() { chain_ = TimeUtil::Instance()->StartTask(TaskCoroutine(generation_)); }

void StartUpManager::OnOver() { mTaskList.clear(); }

engine::RoutineHandle StartUpManager::StartBeside(engine::Routine routine) {
    auto& scheduler = engine::Engine::Current().scheduler();
    std::erase_if(beside_, [&scheduler](engine::RoutineHandle h) { return !scheduler.IsRunning(h); });
    auto handle = TimeUtil::Instance()->StartTask(std::move(routine));
    if (handle && scheduler.IsRunning(handle)) beside_.push_back(handle);
    return handle;
}

bool StartUpManager::ChainRunning() {
    return chain_ && engine::Engine::Current().scheduler().IsRunning(chain_);
}

engine::Routine StartUpManager::TaskCoroutine(uint64_t generation) {
    const size_t count = mTaskList.size();
    for (size_t i = 0; i < count; ++i) {
        if (generation != generation_ || i >= mTaskList.size()) co_return;
        // The chain holds its task while the task's routine runs.
        std::shared_ptr<ITask> task = mTaskList[i];
        auto routine = task->StartTask();
        co_await routine;
        if (generation == generation_ && task->Failed()) {
            // The task has logged why. Nothing after it runs, and the loading screen stays.
            mTaskList.clear();
            chain_ = {};
            co_return;
        }
    }
    if (generation == generation_) {
        mTaskList.clear();
        chain_ = {};
    }
}
