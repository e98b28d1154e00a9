#include "session/SessionLog.h"

#include <nlohmann/json.hpp>

#include "engine/json/parse.h"

namespace session_log {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Valid JSON: every string is where it seems, so a key is a key and a value ends where it ends.
std::string MaskJsonTokens(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    size_t copied = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '"') continue;
        const size_t end = engine::json::ScanStringEnd(t, i);
        size_t j = end;
        while (j < t.size() && IsSpace(t[j])) ++j;
        if (j < t.size() && t[j] == ':' && engine::json::KeyLiteralIs(t.substr(i, end - i), "Token")) {
            ++j;
            while (j < t.size() && IsSpace(t[j])) ++j;
            const size_t valueEnd = engine::json::ScanValueEnd(t, j);
            out.append(t.substr(copied, j - copied));
            out.append(kTokenMask);
            copied = valueEnd;
            i = valueEnd - 1;
            continue;
        }
        i = end - 1;
    }
    if (copied < t.size()) out.append(t.substr(copied));
    return out;
}

// Not JSON: its quotes cannot be trusted, so neither can the end of any value. Kept up to the
// first "Token" (or the first \u escape, which could spell it); the rest is replaced by a note.
std::string MaskBrokenText(std::string_view t) {
    constexpr std::string_view kKey = "Token";
    const size_t key = t.find(kKey);
    const size_t escape = t.find("\\u");
    if (key == std::string_view::npos && escape == std::string_view::npos) return std::string(t);
    const size_t cut = key < escape ? key + kKey.size() : escape;
    return std::string(t.substr(0, cut)) + " <" + std::to_string(t.size() - cut) + " bytes masked>";
}

}  // namespace

std::string MaskTokens(std::string_view t) {
    // accept() parses without building a tree, so a deep text costs no recursion.
    if (nlohmann::json::accept(t)) return MaskJsonTokens(t);
    return MaskBrokenText(t);
}

std::string ForLog(std::string_view text) { return engine::json::CutForLog(MaskTokens(text), kLogTextLimit); }

}  // namespace session_log
