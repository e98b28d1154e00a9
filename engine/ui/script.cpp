/*
 * Parses input scripts and plays them against the UI as touches, keys and typed text.
 * RunScriptFile() loads the text and hands it to the root, which has Parse() check it as a whole
 * before a runner is made, so a faulty script never starts. The root then calls Tick() each frame:
 * it asks Due() whether the next step may start and Run() whether it is done, and moves next_
 * along. Repeats are jumps between paired step indexes, with loops_ holding the ones currently
 * entered.
 */
#include "engine/ui/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr size_t kMaxScriptBytes = 1024 * 1024;

// Splits on whitespace, so the carriage return of a Windows line ending vanishes, and a path or
// typed text cannot contain a space.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be a number: "1.5x" fails on the leftover character, and "inf" and "nan"
    // fail on isfinite.
    return end && *end == '\0' && std::isfinite(out);
}

bool ToInt64(const std::string& s, int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Overflow is reported through ec, and the end check refuses trailing characters such as in
    // "12a". An empty word fails too, so a bare "@" is an error.
    return ec == std::errc() && p == s.data() + s.size();
}

double Now() { return Engine::Current().clock().RealTime(); }
int64_t Frame() { return Engine::Current().clock().FrameCount(); }

}  // namespace

std::optional<std::vector<ScriptStep>> ScriptRunner::Parse(std::string_view text, std::string_view name) {
    std::vector<ScriptStep> steps;
    // Holds indexes rather than pointers, because steps may reallocate as it grows. The innermost
    // open repeat is at the back.
    std::vector<size_t> open;  // the repeats still waiting for their end
    bool ok = true;
    int lineNo = 0;
    // Records a fault without stopping, so one run reports faults from several lines. A rejected
    // repeat is not opened, so its end may be reported as well.
    auto bad = [&](const std::string& why) {
        Log::Error("input script " + std::string(name) + " line " + std::to_string(lineNo) + ": " + why);
        ok = false;
    };
    if (text.size() > kMaxScriptBytes) {
        Log::Error("input script " + std::string(name) + ": larger than 1 MiB");
        return std::nullopt;
    }
    size_t pos = 0;
    // The <= lets a last line without a newline through. For "a\nb" (size 3) pos goes 0, 2, 4, and
    // 4 ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A # cuts the line wherever it stands, even inside a word, so paths and typed text cannot
        // contain one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = Words(line);
        if (w.empty()) continue;
        ScriptStep s;
        s.line = lineNo;
        size_t i = 0;
        // An optional time comes first: "@120 tap Ok" waits for frame 120, "+0.5 tap Ok" for half
        // a second after the previous step. With neither, the step keeps its default timing.
        if (w[0][0] == '@') {
            if (!ToInt64(w[0].substr(1), s.frame) || s.frame < 0) {
                bad("'" + w[0] + "' is not @FRAME");
                continue;
            }
            s.when = ScriptStep::When::AtFrame;
            ++i;
        } else if (w[0][0] == '+') {
            if (!ToDouble(w[0].substr(1), s.delay) || s.delay < 0) {
                bad("'" + w[0] + "' is not +SECONDS");
                continue;
            }
            s.when = ScriptStep::When::After;
            ++i;
        }
        if (i >= w.size()) {
            bad("a time without a step");
            continue;
        }
        const std::string op = w[i++];
        const size_t argc = w.size() - i;
        // Changes the step only when exactly two numbers follow, so a failed call leaves it as it
        // was.
        auto point = [&](ScriptStep::Op kind) {
            double x = 0, y = 0;
            if (argc != 2 || !ToDouble(w[i], x) || !ToDouble(w[i + 1], y)) return false;
            s.op = kind;
            s.point = {static_cast<float>(x), static_cast<float>(y)};
            return true;
        };
        if (op == "tap") {
            // The word count decides: one word is a path, two are a point, as in "tap 540 960".
            if (argc == 1) {
                s.op = ScriptStep::Op::TapPath;
                s.path = w[i];
            } else if (!point(ScriptStep::Op::TapPoint)) {
                bad("tap needs a path or a point X Y");
                continue;
            }
        } else if (op == "press" || op == "move" || op == "release") {
            const auto kind = op == "press"  ? ScriptStep::Op::Press
                              : op == "move" ? ScriptStep::Op::Move
                                             : ScriptStep::Op::Release;
            int64_t finger = 0;
            double x = 0, y = 0;
            // The count is tested first; the short circuit keeps w[i + 1] from being read past the
            // end.
            if ((argc != 2 && argc != 3) || !ToDouble(w[i], x) || !ToDouble(w[i + 1], y)) {
                bad(op + " needs a point X Y");
                continue;
            }
            if (argc == 3 && (!ToInt64(w[i + 2], finger) || finger < 0 || finger > 9)) {
                bad(op + " takes a touch id from 0 to 9 after its point");
                continue;
            }
            s.op = kind;
            s.point = {static_cast<float>(x), static_cast<float>(y)};
            s.finger = static_cast<int>(finger);
        } else if (op == "wait") {
            if (argc != 1 || !ToDouble(w[i], s.seconds) || s.seconds < 0) {
                bad("wait needs a number of seconds");
                continue;
            }
            s.op = ScriptStep::Op::Wait;
        } else if (op == "waitfor") {
            s.op = ScriptStep::Op::WaitFor;
            // The limit when the script gives none; a second argument overwrites it.
            s.seconds = 10;
            if (argc < 1 || argc > 2 || (argc == 2 && (!ToDouble(w[i + 1], s.seconds) || s.seconds < 0))) {
                bad("waitfor needs a path and may take a time limit in seconds");
                continue;
            }
            s.path = w[i];
        } else if (op == "key") {
            // The cast matters: isalnum is undefined for negative char values, which bytes outside
            // ASCII can be.
            if (argc != 1 || w[i].size() != 1 || !std::isalnum(static_cast<unsigned char>(w[i][0]))) {
                bad("key needs one letter or digit");
                continue;
            }
            s.op = ScriptStep::Op::Key;
            s.key = std::tolower(static_cast<unsigned char>(w[i][0]));
        } else if (op == "type") {
            if (argc != 1) {
                bad("type needs one word of text");
                continue;
            }
            s.op = ScriptStep::Op::Type;
            s.path = w[i];
        } else if (op == "quit") {
            int64_t code = 0;
            if (argc > 1 || (argc == 1 && (!ToInt64(w[i], code) || code < 0 || code > 255))) {
                bad("quit takes an exit code from 0 to 255");
                continue;
            }
            s.op = ScriptStep::Op::Quit;
            s.exitCode = static_cast<int>(code);
        } else if (op == "repeat") {
            const bool withUntil = argc == 3 && w[i + 1] == "until";
            if ((argc != 1 && !withUntil) || !ToInt64(w[i], s.times) || s.times < 1) {
                bad("repeat needs a count of 1 or more and may take 'until PATH'");
                continue;
            }
            if (s.when != ScriptStep::When::Next) {
                bad("repeat takes no time; put it on the first step inside");
                continue;
            }
            if (withUntil) s.path = w[i + 2];
            s.op = ScriptStep::Op::Repeat;
            // The step is not pushed yet, so steps.size() is the index it will get.
            open.push_back(steps.size());
        } else if (op == "end") {
            if (argc != 0 || s.when != ScriptStep::When::Next || open.empty()) {
                bad(open.empty() ? "end without a repeat" : "end takes nothing");
                continue;
            }
            s.op = ScriptStep::Op::End;
            // Links both ends by index. With repeat at 0, tap at 1 and end at 2, the end gets
            // match 0 and the repeat gets match 2.
            s.match = open.back();
            steps[open.back()].match = steps.size();
            open.pop_back();
        } else {
            bad("unknown step '" + op + "'");
            continue;
        }
        steps.push_back(std::move(s));
    }
    for (size_t at : open) {
        // Moves the line number back so that the error names the repeat, not the last line of the
        // script.
        lineNo = steps[at].line;
        bad("repeat without an end");
    }
    if (!ok) return std::nullopt;
    return steps;
}

// passes_ takes its size from the member steps_, so steps_ must be declared before passes_ in the
// class. Starting from the current frame and time makes an untimed first step wait for a later
// frame and a first "+" delay count from here.
ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, std::string name)
    : steps_(std::move(steps)), name_(std::move(name)), passes_(steps_.size(), 0) {
    if (Engine::Exists()) {
        lastFrame_ = Frame();
        lastTime_ = Now();
    }
}

std::string ScriptRunner::Where(const ScriptStep& step) const {
    return "input script " + name_ + " line " + std::to_string(step.line);
}

// An untimed step needs a frame later than lastFrame_, which spaces such steps one per frame.
// Timed steps have no such check: two steps marked "@10" both run in frame 10, and one whose frame
// has already passed runs at once. The small tolerance absorbs rounding in the time sum.
bool ScriptRunner::Due(const ScriptStep& step) const {
    switch (step.when) {
        case ScriptStep::When::Next:
            return Frame() > lastFrame_;
        case ScriptStep::When::AtFrame:
            return Frame() >= step.frame;
        case ScriptStep::When::After:
            return Now() >= lastTime_ + step.delay - 1e-9;
    }
    return true;
}

bool ScriptRunner::Shown(const std::string& path) const {
    // A repeat without "until" has an empty path, so this also keeps it from ending early.
    if (path.empty()) return false;
    ObjectPtr obj = Root::Get().FindByPath(path);
    return obj && obj->IsVisibleInHierarchy();
}

// Checks the "until" paths from the outermost loop inwards. When one is shown, play goes on after
// that loop's end, and resize(k) drops it together with the loops nested inside it. With loops_
// {0, 3} and the path of step 0 shown, both are left.
bool ScriptRunner::LeaveFinishedLoops() {
    for (size_t k = 0; k < loops_.size(); ++k) {
        const ScriptStep& loop = steps_[loops_[k]];
        if (!Shown(loop.path)) continue;
        Log::Info(Where(loop) + ": '" + loop.path + "' is shown; the repeat ends");
        next_ = loop.match + 1;
        loops_.resize(k);
        if (next_ >= steps_.size()) Log::Info("input script " + name_ + " done");
        return true;
    }
    return false;
}

void ScriptRunner::Tick() {
    while (!finished()) {
        // Checked only between steps, so a wait already under way is finished before its loop can
        // end.
        if (!stepStarted_ && LeaveFinishedLoops()) continue;
        const ScriptStep& step = steps_[next_];
        if (!stepStarted_) {
            if (!Due(step)) return;
            stepStarted_ = true;
            // Taken once, when the step becomes due, so a wait that spans many frames measures
            // from its start.
            stepStart_ = Now();
        }
        if (!Run(step)) return;  // still waiting
        stepStarted_ = false;
        lastTime_ = Now();
        // After a wait or a loop's bounds the next step may run in the same frame; otherwise one
        // step per frame.
        const bool waited = step.op == ScriptStep::Op::Wait || step.op == ScriptStep::Op::WaitFor ||
                            step.op == ScriptStep::Op::Repeat || step.op == ScriptStep::Op::End;
        // Pretending the step ended a frame earlier lets Due() accept an untimed next step in this
        // same frame.
        lastFrame_ = waited ? Frame() - 1 : Frame();
        if (step.op == ScriptStep::Op::Repeat) {
            // Reset on every entry, so a nested repeat gets its full count again: 2 inside 3 runs
            // its body 6 times.
            passes_[next_] = 0;
            loops_.push_back(next_);
        } else if (step.op == ScriptStep::Op::End) {
            // With a count of 3, the first two ends jump back and the third falls through. The
            // jump lands after the repeat step, since running that again would reset the count and
            // push the loop twice.
            if (++passes_[step.match] < steps_[step.match].times) {
                next_ = step.match + 1;  // the next pass
                continue;
            }
            if (!loops_.empty()) loops_.pop_back();
        }
        ++next_;
        if (next_ >= steps_.size()) Log::Info("input script " + name_ + " done");
    }
}

// Taps the centre of the named object. When the object is missing or hidden, no touch is sent; the
// miss is counted and the script goes on.
void ScriptRunner::TapPath(const ScriptStep& step) {
    auto& root = Root::Get();
    ObjectPtr obj = root.FindByPath(step.path);
    if (!obj) {
        Log::Error(Where(step) + ": no UI object '" + step.path + "'");
        ++missed_;
        return;
    }
    if (!obj->IsVisibleInHierarchy()) {
        Log::Warning(Where(step) + ": '" + step.path + "' is not shown; nothing tapped");
        ++missed_;
        return;
    }
    const Vector2 at = obj->LocalToGlobal({obj->width() / 2, obj->height() / 2});
    ObjectPtr hit = root.HitTest(at);
    bool reached = false;
    // Climbs from the object hit to its ancestors, so a hit on a button's title counts as reaching
    // the button.
    for (Object* o = hit.get(); o && !reached; o = o->parent()) reached = o == obj.get();
    if (!reached) {
        ++missed_;
        Log::Warning(Where(step) + ": the tap on '" + step.path + "' did not reach it; it lands on '" +
                     (hit ? hit->Path() : std::string("nothing")) + "'");
    } else {
        Log::Info(Where(step) + ": tap " + step.path);
    }
    // Sent even when the target was not reached, so whatever covers it receives the touch.
    root.input().Tap(at);
}

// Carries out one step and returns true when it is done. On false, Tick() returns and calls this
// again for the same step next time, so only steps that may be repeated harmlessly, the two waits,
// return false.
bool ScriptRunner::Run(const ScriptStep& step) {
    auto& input = Root::Get().input();
    switch (step.op) {
        case ScriptStep::Op::TapPath:
            TapPath(step);
            return true;
        case ScriptStep::Op::TapPoint:
            input.Tap(step.point);
            return true;
        case ScriptStep::Op::Press:
            input.Press(step.point, step.finger);
            return true;
        case ScriptStep::Op::Move:
            input.Move(step.point, step.finger);
            return true;
        case ScriptStep::Op::Release:
            input.Release(step.point, step.finger);
            return true;
        case ScriptStep::Op::Wait:
            return Now() >= stepStart_ + step.seconds - 1e-9;
        case ScriptStep::Op::WaitFor: {
            // Tested before the time limit, so a limit of 0 still succeeds if the object is
            // already shown.
            if (Shown(step.path)) return true;
            if (Now() >= stepStart_ + step.seconds) {
                Log::Error(Where(step) + ": '" + step.path + "' was not shown within " +
                           std::to_string(step.seconds) + " s; the script stops");
                failed_ = true;
            }
            return false;
        }
        case ScriptStep::Op::Quit:
            Log::Info(Where(step) + ": quit");
            Engine::Current().RequestQuit(step.exitCode);
            return true;
        case ScriptStep::Op::Key:
            Keyboard::KeyDown(step.key);
            return true;
        case ScriptStep::Op::Type:
            // The text goes to whichever field has the focus, so a script has to focus one first.
            // Without one the step still counts as done and missed_ is unchanged.
            if (auto field = TextInput::Focused()) {
                field->TypeText(step.path);
                Log::Info(Where(step) + ": type " + step.path);
            } else {
                Log::Warning(Where(step) + ": no text input holds the focus; nothing typed");
            }
            return true;
        // The loop bounds have no effect of their own; Tick() does the counting and jumping.
        case ScriptStep::Op::Repeat:
        case ScriptStep::Op::End:
            return true;
    }
    return true;
}

// Needs a running engine, since Root::Get() throws without one. The size is checked before the
// read, so an oversized file is never loaded.
bool RunScriptFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Log::Error("input script " + file.string() + " cannot be read");
        return false;
    }
    if (size > kMaxScriptBytes) {
        Log::Error("input script " + file.string() + ": larger than 1 MiB");
        return false;
    }
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("input script " + file.string() + " cannot be read");
        return false;
    }
    // The runner gets only the file name, which its log lines use; the messages here show the path
    // as given. Parse() has already logged why a script was refused.
    if (!Root::Get().RunScript(*text, file.filename().string())) return false;
    Log::Info("input script " + file.string() + " started");
    return true;
}

bool ScriptFinished() {
    // No root or no script counts as finished. Exists() comes first because Get() would otherwise
    // build a root just to answer, or throw.
    if (!Root::Exists() || !Root::Get().script()) return true;
    return Root::Get().script()->finished();
}

}  // namespace engine::ui
