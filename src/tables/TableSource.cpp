/*
 * Keeps one process-wide function that supplies table texts and turns its failures into logged,
 * empty results. Read calls it afresh each time and caches nothing; a std::exception from it is
 * treated like a missing text.
 */
#include "tables/TableSource.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace DB {
namespace {
TableSource::Source& Current() {
    static TableSource::Source source;
    return source;
}
bool& ResetRegistered() {
    static bool registered = false;
    return registered;
}
}  // namespace

void TableSource::Set(Source source) {
    Current() = std::move(source);
    if (!ResetRegistered()) {
        ResetRegistered() = true;
        // The flag keeps later Set calls from adding another hook. The hook clears the flag as
        // well as the source, so a Set after a reset registers again.
        engine::Engine::AtReset([] {
            Current() = nullptr;
            ResetRegistered() = false;
        });
    }
}

bool TableSource::IsSet() { return static_cast<bool>(Current()); }

std::optional<std::string> TableSource::Read(const std::string& tableName) {
    auto& source = Current();
    if (!source) {
        engine::Log::Error("Table " + tableName + ": no table source is installed, the table cannot load");
        return std::nullopt;
    }
    std::optional<std::string> text;
    try {
        text = source(tableName);
    } catch (const std::exception& e) {
        engine::Log::Error("Table " + tableName + ": reading its text asset failed: " + e.what());
        return std::nullopt;
    }
    if (!text) engine::Log::Error("Table " + tableName + ": no text asset named \"" + tableName + "\"");
    return text;
}

}  // namespace DB
