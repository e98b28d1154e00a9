/*
 * Keeps a list of awaited answers by name, each with the connection and the real-time tick of its
 * request. Arm adds an entry, while Handled, Refused and Unreadable take it out again through
 * Take, so whichever comes first settles the answer. Update discards entries of a closed or
 * replaced connection before it tests the time limits, and one late entry gives up the session for
 * all.
 */
#include "session/AnswerWatch.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/text_format.h"
#include "foundation/LogUtility.h"
#include "session/LoginManager.h"

namespace {

int64_t NowTicks() { return engine::Engine::Current().clock().RealTicks(); }

}  // namespace

void AnswerWatch::Arm(const std::string& answer, int32_t connId, std::optional<double> timeoutSeconds) {
    // Take stops at its first match, so an older watch of the same name is removed before the new
    // one is added.
    Take(answer);
    Watch w;
    w.answer = answer;
    w.connId = connId;
    w.armedTicks = NowTicks();
    if (timeoutSeconds) w.limitTicks = engine::Clock::SecondsToTicks(*timeoutSeconds);
    watches_.push_back(std::move(w));
}

void AnswerWatch::Clear() { watches_.clear(); }

bool AnswerWatch::IsArmed(const std::string& answer) const {
    return std::any_of(watches_.begin(), watches_.end(), [&](const Watch& w) { return w.answer == answer; });
}

bool AnswerWatch::Take(const std::string& answer) {
    auto it =
        std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) { return w.answer == answer; });
    if (it == watches_.end()) return false;
    watches_.erase(it);
    return true;
}

void AnswerWatch::Handled(const std::string& answer) { Take(answer); }

std::function<void()> AnswerWatch::Refused(const std::string& answer) {
    // For an unwatched answer the empty function tells PassesCodeTest to dispatch
    // Eve_RequestRefused instead.
    if (!Take(answer)) return nullptr;
    LogUtility::Info("\"" + answer + "\" was refused: the session cannot go on; back to the login");
    return LoginManager::Instance()->LeaveSession();
}

bool AnswerWatch::Unreadable(const std::string& answer) {
    if (!Take(answer)) return false;
    LogUtility::Info("\"" + answer + "\" cannot be read: the session cannot go on; back to the login");
    LoginManager::Instance()->LeaveSessionWithNotice();
    return true;
}

void AnswerWatch::Update(int32_t currentConnId, bool connectionOpen) {
    if (watches_.empty()) return;
    // A lost connection takes the player back by itself.
    std::erase_if(watches_, [&](const Watch& w) { return !connectionOpen || w.connId != currentConnId; });
    const int64_t now = NowTicks();
    auto late = std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) {
        // With a limit of 10 s, an answer still pending at exactly 10 s is kept; a watch without a
        // limit is never late.
        return w.limitTicks && now - w.armedTicks > *w.limitTicks;
    });
    if (late == watches_.end()) return;
    // The entry is read here and in the log line, because clearing the list invalidates the
    // iterator.
    const double limit = engine::Clock::TicksToSeconds(*late->limitTicks);
    LogUtility::Error(engine::Format(
        "\"{0}\" did not come within {1} s of its request; the session is given up", late->answer, limit));
    // Leaving the session ends every other watch with it.
    watches_.clear();
    LoginManager::Instance()->LeaveSessionWithNotice();
}
