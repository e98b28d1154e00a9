#pragma once
// Scripted input for tests and headless runs: a small text file, one step a line, replayed
// through the same hit test a finger gets.
//
//   # a comment
//   waitfor Loading_Panel/StartGame_Btn 10   wait (up to 10 s of real time) until it is shown
//   tap Loading_Panel/StartGame_Btn          tap the middle of a UI object named by its path
//   +0.5 tap 540 960                         0.5 s after the step before: tap a screen point
//   @600 press 100 200                       at frame 600: press, move, release
//   move 100 400
//   release 100 400
//   press 300 900 1                          a second finger (touch id 1, up to 9): a pinch
//   move 200 800 1                           moves the fingers apart or together
//   wait 2                                   seconds of real time
//   key p                                    a key goes down (one character: letter or digit)
//   type Veteran2                            typing into the text input that holds the focus
//   quit 0                                   ask the engine to end (with an exit code)
//   repeat 200 until BattleEnd_Panel/Close_Btn   the steps up to "end", 200 times at most, left
//   ...                                      as soon as that object is shown (checked before
//   end                                      each step); "until PATH" may be left out
//
// A step runs in the frame after the step before it, unless it says "@FRAME" (not before that
// frame) or "+SECONDS" (not before that much real time after the step before). Points are screen
// pixels from the top left. Steps run at the start of a frame, so a press, move or release also
// reaches the world pointer (engine/core/pointer.h) in time for that frame's Update. A path is
// "Layer/Panel/Child" or starts with any object's name. A tap aimed at an object that something else covers
// lands on what covers it, as a finger would, and the log says the object was not reached. A script with a
// bad line is refused whole, with an error for each bad line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct ScriptStep {
    enum class Op { TapPath, TapPoint, Press, Move, Release, Wait, WaitFor, Quit, Repeat, End, Key, Type };
    enum class When { Next, AtFrame, After };
    Op op = Op::Wait;
    When when = When::Next;
    int64_t frame = 0;   // AtFrame
    double delay = 0;    // After: seconds
    Vector2 point;       // the point steps
    int finger = 0;      // Press, Move, Release: the touch id
    std::string path;    // TapPath, WaitFor; Type: the text
    int key = 0;         // Key: the character
    double seconds = 0;  // Wait; WaitFor's time limit
    int exitCode = 0;    // Quit
    int64_t times = 0;   // Repeat: at most this many passes (path: its "until", may be empty)
    size_t match = 0;    // Repeat: the index of its End; End: the index of its Repeat
    int line = 0;
};

class ScriptRunner {
  public:
    // Nothing, and an error per bad line in the log, when a line is not a step.
    static std::optional<std::vector<ScriptStep>> Parse(std::string_view text, std::string_view name);

    ScriptRunner(std::vector<ScriptStep> steps, std::string name);
    // Runs the steps that are due (the UI root calls it at the start of every frame).
    void Tick();

    bool finished() const { return next_ >= steps_.size() || failed_; }
    bool failed() const { return failed_; }
    size_t stepsDone() const { return next_; }
    // Scripted taps that did not reach the object they aimed at.
    int missedTaps() const { return missed_; }

  private:
    bool Due(const ScriptStep& step) const;
    bool Shown(const std::string& path) const;
    // Leaves every running repeat whose "until" object is shown; true when one was left.
    bool LeaveFinishedLoops();
    // True when the step is complete (waits may take several frames).
    bool Run(const ScriptStep& step);
    void TapPath(const ScriptStep& step);
    std::string Where(const ScriptStep& step) const;

    std::vector<ScriptStep> steps_;
    std::string name_;
    size_t next_ = 0;
    bool failed_ = false;
    int missed_ = 0;
    int64_t lastFrame_ = -1;
    double lastTime_ = 0;
    bool stepStarted_ = false;
    double stepStart_ = 0;
    std::vector<size_t> loops_;    // the running repeats, outermost first (their indices)
    std::vector<int64_t> passes_;  // per step: the passes a repeat has made
};

// What the game's --script FILE calls: reads the file and starts it. False (with an error in the
// log) when the file cannot be read or holds a bad line; the game goes on without it.
bool RunScriptFile(const std::filesystem::path& file);
// The running script is done (or there is none).
bool ScriptFinished();

}  // namespace engine::ui
