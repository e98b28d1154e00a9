#pragma once
// One start-up task: its routine runs to its end before the chain starts the next task.
#include "engine/core/routine.h"

class ITask {
  public:
    virtual ~ITask() = default;
    // A new routine at every call.
    virtual engine::Routine StartTask() = 0;
    // Whether the last routine ended without doing its work: nothing after it may run.
    virtual bool Failed() const { return false; }
};
