/*
 * Sends each entry to up to three independent outputs: a capture list in memory, stderr and a
 * file. All settings and captured entries live in one process-wide sink, so they outlast any
 * single engine. The query methods look only at captured entries, so capture has to be on before
 * the code whose messages are to be counted.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace engine {
namespace {
struct Sink {
    // Read once, when the sink is first used; any value, even an empty one, turns the echo on.
    bool echo = std::getenv("GAME_LOG_ECHO") != nullptr;
    LogLevel echoLevel = LogLevel::Info;
    bool capture = false;
    std::vector<LogEntry> entries;
    std::unique_ptr<std::ofstream> file;
};
Sink& TheSink() {
    static Sink sink;
    return sink;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    Sink& s = TheSink();
    if (s.capture) s.entries.push_back({level, std::string(text)});
    // The minimum level relies on the order of the enum's values and filters stderr alone; capture
    // and file receive every level.
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file && *s.file) {
        *s.file << '[' << ToString(level) << "] " << text << '\n';
        // Flushed per entry, so the lines before a crash have already left the stream's buffer.
        s.file->flush();
    }
}

void Log::SetEcho(bool echo) { TheSink().echo = echo; }
void Log::SetMinimumEchoLevel(LogLevel level) { TheSink().echoLevel = level; }

bool Log::SetFile(const std::string& path) {
    Sink& s = TheSink();
    s.file.reset();
    if (path.empty()) return true;
    // Opens for appending, so earlier content is kept. If opening fails, the broken stream stays
    // in place and Write skips it.
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    return static_cast<bool>(*s.file);
}

void Log::StartCapture() { TheSink().capture = true; }
void Log::StopCapture() { TheSink().capture = false; }
const std::vector<LogEntry>& Log::Entries() { return TheSink().entries; }
void Log::Clear() { TheSink().entries.clear(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& e : TheSink().entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences: "a" counts once for the text "banana", and an empty fragment
// matches every entry.
size_t Log::Count(std::string_view fragment) {
    size_t n = 0;
    for (const auto& e : TheSink().entries)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

size_t Log::CountLevel(LogLevel level) {
    size_t n = 0;
    for (const auto& e : TheSink().entries)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
