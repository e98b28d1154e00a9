/*
 * Runs delayed actions as engine routines, raises an event about once a second and answers time
 * questions from the last server timestamp. StartDelayAction builds a routine and starts it
 * through StartTask, while Update drives the tick. The date functions go through UtcNow, so they
 * stand still between two server timestamps.
 */
#include "foundation/TimeUtil.h"

#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {
engine::Routine ScheduledAction(std::function<void()> action, float seconds, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    if (action) action();
}

engine::Routine AfterRoutine(engine::Routine handler, std::function<void()> action) {
    co_await handler;
    if (action) action();
}
}  // namespace

engine::RoutineHandle TimeUtil::StartTask(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}
void TimeUtil::StopTask(const engine::Routine& routine) { StopRoutine(routine); }
void TimeUtil::StopTask(engine::RoutineHandle handle) { StopRoutine(handle); }

engine::RoutineHandle TimeUtil::StartDelayAction(std::function<void()> call, float delay) {
    return StartTask(CreateScheduledAction(std::move(call), delay, true));
}

engine::Routine TimeUtil::CreateScheduledAction(std::function<void()> action, float seconds, bool realTime) {
    return ScheduledAction(std::move(action), seconds, realTime);
}

engine::Routine TimeUtil::CreateScheduledAction(engine::Routine handler, std::function<void()> action) {
    return AfterRoutine(std::move(handler), std::move(action));
}

void TimeUtil::Update() {
    timer -= engine::Engine::Current().clock().DeltaTime();
    if (timer <= 0) {
        // The countdown starts at 0, so the first Update already ticks. It restarts at a full
        // second, so a frame of 3 seconds raises one tick, not three.
        timer = 1;
        OnSecondReached();
    }
}

void TimeUtil::OnSecondReached() {
    if (!OnSecondEvent.Empty()) OnSecondEvent.Invoke();
}

DateTime TimeUtil::UtcNow() { return baeTime.AddSeconds(static_cast<double>(Instance()->serverTimestamp_)); }

DateTime TimeUtil::LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
    // Only the whole hours of the offset.
    int hours = local.tm_hour - utc.tm_hour;
    int dayDiff = local.tm_yday - utc.tm_yday;
    // At a year's turn the day numbers jump. Local 01:00 on January 1 against 17:00 UTC on
    // December 31 gives 0 - 364 = -364, corrected to 1, so the offset is 1 - 17 + 24 = 8 hours.
    if (dayDiff > 1) dayDiff = -1;
    if (dayDiff < -1) dayDiff = 1;
    hours += dayDiff * 24;
    return UtcNow().AddHours(hours);
}

std::string TimeUtil::FormatTime(double second, const std::string& formatStr) {
    return FormatSpan(second, formatStr);
}

std::string TimeUtil::FormatTime(DateTime finishTime, const std::string& formatStr) {
    double span = finishTime.seconds - UtcNow().seconds;
    // A finish time already past, or less than a second away, shows as zero rather than as a
    // negative span.
    if (span < 1) span = 0;
    return FormatSpan(span, formatStr);
}

bool TimeUtil::JudgeIsSameDay(int64_t time) {
    DateTime a = baeTime.AddSeconds(static_cast<double>(time));
    DateTime b = UtcNow();
    return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear();
}
