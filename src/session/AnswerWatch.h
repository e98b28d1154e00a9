#pragma once
// The answers without which the player cannot go on: the start-up's join of a new player's first
// battle and the report of a finished battle. Each is watched from its request until it has been
// handled. When it is refused, cannot be read, or (given a time-out) does not come while its
// connection lives, the session is given up: the player goes back to the login the way a lost
// connection takes (LoginManager::LeaveSession).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AnswerWatch {
  public:
    // Watches `answer` on connection `connId`; `timeoutSeconds` of real time, or no time limit.
    // A second watch of the same answer replaces the first.
    void Arm(const std::string& answer, int32_t connId, std::optional<double> timeoutSeconds);
    void Clear();
    bool IsArmed(const std::string& answer) const;

    // The answer has been handled: its watch ends.
    void Handled(const std::string& answer);
    // The answer was refused: for a watched one, the session is given up and the action that
    // leads back is returned, for the refusal's dialog; nothing otherwise.
    std::function<void()> Refused(const std::string& answer);
    // The answer cannot be read: true when it was watched and the session has been given up.
    bool Unreadable(const std::string& answer);

    // Once per frame: a watch whose connection is gone ends (the lost connection leads back by
    // itself); one past its time limit gives the session up.
    void Update(int32_t currentConnId, bool connectionOpen);

  private:
    struct Watch {
        std::string answer;
        int32_t connId = 0;
        int64_t armedTicks = 0;
        std::optional<int64_t> limitTicks;
    };
    bool Take(const std::string& answer);

    std::vector<Watch> watches_;
};
