#pragma once
// The five start-up tasks.
#include <memory>

#include "boot/ITask.h"

// Initialises the managers in their fixed order and opens the loading screen.
class InitTask : public ITask {
  public:
    engine::Routine StartTask() override;
};

// Waits until the login has been acknowledged.
class LoginTask : public ITask {
  public:
    engine::Routine StartTask() override;
};

// UI packages, the font, the tables and the bundles, reporting progress to the loading screen.
class LoadResourcesTask : public ITask, public std::enable_shared_from_this<LoadResourcesTask> {
  public:
    LoadResourcesTask();
    ~LoadResourcesTask() override;
    engine::Routine StartTask() override;
    bool Failed() const override { return loadFailed; }
    void Call_LoadAllFinish();

    bool loadFinish = false;
    // The tables did not load: the start-up does not go on.
    bool loadFailed = false;
};

class InitLoicTask : public ITask {
  public:
    engine::Routine StartTask() override;
};

// The main menu for a returning player, the tutorial chapter for a new one.
class EnterGameTask : public ITask {
  public:
    engine::Routine StartTask() override;
};
