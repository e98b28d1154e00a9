#pragma once
// Three-level log sink of the engine. Tests capture it; the app echoes it to stderr or a file.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Echo to stderr (the app turns this on; tests keep it off unless GAME_LOG_ECHO is set).
    static void SetEcho(bool echo);
    // Also append every entry to this file; empty path turns it off.
    static bool SetFile(const std::string& path);
    static void SetMinimumEchoLevel(LogLevel level);

    // Capture for tests: every entry since the last Clear.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogEntry>& Entries();
    static void Clear();
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);
    static size_t Count(std::string_view fragment);
    static size_t CountLevel(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace engine
