/*
 * Sends log messages of three levels to the engine's log through one local function, which adds
 * the context object's name. The format variants build their text first and then take the same
 * path, so plain and formatted messages get the same suffix.
 */
#include "foundation/LogUtility.h"

#include "engine/core/object.h"

namespace {
// The context rides along as a suffix when it is still alive.
void Write(engine::LogLevel level, std::string_view message, const engine::GameObject* context) {
    // IsDestroyed is asked before name(), so a destroyed object's name is never read. "Saved" with
    // a live context named Shop becomes "Saved (Shop)".
    if (context && !context->IsDestroyed()) {
        std::string text(message);
        text += " (";
        text += context->name();
        text += ')';
        engine::Log::Write(level, text);
    } else {
        engine::Log::Write(level, message);
    }
}
}  // namespace

void LogUtility::Info_Debug(std::string_view m, const engine::GameObject* c) {
    Write(engine::LogLevel::Info, m, c);
}
void LogUtility::Warring_Debug(std::string_view m, const engine::GameObject* c) {
    Write(engine::LogLevel::Warning, m, c);
}
void LogUtility::Error_Debug(std::string_view m, const engine::GameObject* c) {
    Write(engine::LogLevel::Error, m, c);
}

void LogUtility::Info_Debug_Format(const engine::GameObject* c, std::string_view f,
                                   const std::vector<engine::FormatArg>& a) {
    // The suffix is added after formatting, so braces in an object's name are not taken for
    // placeholders.
    Write(engine::LogLevel::Info, engine::FormatText(f, a), c);
}
void LogUtility::Warring_Debug_Format(const engine::GameObject* c, std::string_view f,
                                      const std::vector<engine::FormatArg>& a) {
    Write(engine::LogLevel::Warning, engine::FormatText(f, a), c);
}
void LogUtility::Error_Debug_Format(const engine::GameObject* c, std::string_view f,
                                    const std::vector<engine::FormatArg>& a) {
    Write(engine::LogLevel::Error, engine::FormatText(f, a), c);
}
