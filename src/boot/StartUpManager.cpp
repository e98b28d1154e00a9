#include "boot/StartUpManager.h"

#include "boot/StartUpTasks.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"

std::vector<std::shared_ptr<ITask>> StartUpManager::mTaskList;
uint64_t StartUpManager::generation_ = 0;
engine::RoutineHandle StartUpManager::chain_;

namespace {
bool gResetHooked = false;
}

void StartUpManager::Initialize() {
    if (!gResetHooked) {
        gResetHooked = true;
        engine::Engine::AtReset([] {
            mTaskList.clear();
            chain_ = {};
            gResetHooked = false;
        });
    }
    ++generation_;
    if (chain_ && TimeUtil::Exists()) {
        // The chain of an earlier boot, still waiting in a task: stop it and the task it runs.
        TimeUtil::Instance()->StopTask(chain_);
        chain_ = {};
    }
    mTaskList.clear();
    mTaskList.push_back(std::make_shared<InitTask>());
    mTaskList.push_back(std::make_shared<LoginTask>());
    mTaskList.push_back(std::make_shared<LoadResourcesTask>());
    mTaskList.push_back(std::make_shared<InitLoicTask>());
    mTaskList.push_back(std::make_shared<EnterGameTask>());
}

void StartUpManager::StartGame() { chain_ = TimeUtil::Instance()->StartTask(TaskCoroutine(generation_)); }

void StartUpManager::OnOver() { mTaskList.clear(); }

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
    }
    if (generation == generation_) {
        mTaskList.clear();
        chain_ = {};
    }
}
