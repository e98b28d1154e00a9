#pragma once
// Host of the timed routines of plain objects (they survive scene loads), the one-second tick,
// and the server clock: the last server timestamp received, which does not advance between two.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "foundation/BaseMonoManager.h"
#include "foundation/Callback.h"
#include "foundation/DateTime.h"

class TimeUtil : public BaseMonoManager<TimeUtil> {
  public:
    static inline const DateTime baeTime{0};

    // The tick's subscribers.
    Action<> OnSecondEvent;

    int64_t ServerTimestamp() const { return serverTimestamp_; }
    void SetServerTimestamp(int64_t value) { serverTimestamp_ = value; }

    engine::RoutineHandle StartTask(engine::Routine routine);
    void StopTask(const engine::Routine& routine);
    void StopTask(engine::RoutineHandle handle);
    // Calls `call` once, `delay` seconds of real time later (never at once).
    engine::RoutineHandle StartDelayAction(std::function<void()> call, float delay);
    // The routine StartDelayAction starts, made but not started.
    static engine::Routine CreateScheduledAction(std::function<void()> action, float seconds, bool realTime);
    // Runs `handler` to its end, then calls `action`.
    static engine::Routine CreateScheduledAction(engine::Routine handler, std::function<void()> action);

    void OnSecondReached();

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow(); }
    static DateTime LocalNow();
    static DateTime GetDateTime(double timeStamp) { return baeTime.AddSeconds(timeStamp); }
    static std::string FormatTime(double second, const std::string& formatStr);
    static std::string FormatTime(DateTime finishTime, const std::string& formatStr);
    static bool JudgeIsSameDay(int64_t time);

    void Update() override;

  private:
    int64_t serverTimestamp_ = 0;
    float timer = 0;
};
