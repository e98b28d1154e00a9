#include "session/SessionLog.h"

#include <nlohmann/json.hpp>

#include "engine/json/parse.h"

namespace session_log {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// End of the string literal opening at `begin` (one past its closing quote), or npos.
size_t StringEnd(std::string_view t, size_t begin) {
    for (size_t i = begin + 1; i < t.size(); ++i) {
        if (t[i] == '\\') {
            ++i;
        } else if (t[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Whether the literal t[begin, end) spells "Token", escapes decoded.
bool IsTokenKey(std::string_view t, size_t begin, size_t end) {
    std::string_view lit = t.substr(begin, end - begin);
    if (lit == "\"Token\"") return true;
    if (lit.find('\\') == std::string_view::npos) return false;
    auto decoded = nlohmann::json::parse(lit, nullptr, false);
    return decoded.is_string() && decoded.get_ref<const std::string&>() == "Token";
}

// End of the value starting at `begin`: a string, a balanced object or array, or a bare scalar.
size_t ValueEnd(std::string_view t, size_t begin) {
    if (begin >= t.size()) return begin;
    if (t[begin] == '"') {
        size_t e = StringEnd(t, begin);
        return e == std::string_view::npos ? t.size() : e;
    }
    if (t[begin] == '{' || t[begin] == '[') {
        int depth = 0;
        for (size_t i = begin; i < t.size(); ++i) {
            char c = t[i];
            if (c == '"') {
                size_t e = StringEnd(t, i);
                if (e == std::string_view::npos) return t.size();
                i = e - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
        }
        return t.size();
    }
    size_t i = begin;
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !IsSpace(t[i])) ++i;
    return i;
}

// Valid JSON: every string is where it seems, so a key is a key and a value ends where it ends.
std::string MaskJsonTokens(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    size_t copied = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '"') continue;
        size_t end = StringEnd(t, i);
        if (end == std::string_view::npos) break;
        size_t j = end;
        while (j < t.size() && IsSpace(t[j])) ++j;
        if (j < t.size() && t[j] == ':' && IsTokenKey(t, i, end)) {
            ++j;
            while (j < t.size() && IsSpace(t[j])) ++j;
            size_t valueEnd = ValueEnd(t, j);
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

std::string ForLog(std::string_view text) {
    return engine::json::CutForLog(MaskTokens(text), kLogTextLimit);
}

}  // namespace session_log
