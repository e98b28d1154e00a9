#pragma once
// Runs the five start-up tasks one after another as one routine on TimeUtil.
#include <cstdint>
#include <memory>
#include <vector>

#include "boot/ITask.h"
#include "engine/core/routine.h"

class StartUpManager {
  public:
    // A new list of the five tasks. A chain of an earlier boot that still waits is stopped, and
    // so is every routine it started beside itself: each boot has its own generation, and the
    // list serves one chain at a time.
    static void Initialize();
    static void StartGame();
    static void OnOver();
    // Starts a routine on TimeUtil that belongs to this boot's chain without being awaited by it;
    // the next boot stops it.
    static engine::RoutineHandle StartBeside(engine::Routine routine);

    static std::vector<std::shared_ptr<ITask>> mTaskList;
    static uint64_t Generation() { return generation_; }
    static bool ChainRunning();

  private:
    static engine::Routine TaskCoroutine(uint64_t generation);
    static void StopEarlierBoot();
    static uint64_t generation_;
    static engine::RoutineHandle chain_;
    static std::vector<engine::RoutineHandle> beside_;
};
