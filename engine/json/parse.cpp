/*
 * Turns outside text into JSON trees and finds the raw text of single members without building a
 * tree. Parse and ParseOrdered share ParseImpl, which runs NestingDepth over the raw text first
 * and calls the parser only when that passes; a failure goes to the caller's string and, if
 * wanted, to the log through CutForLog. RawMemberText validates first and then walks the top-level
 * object with the scanners, which rely on that validation and do no syntax checks of their own.
 */
#include "engine/json/parse.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine::json {

// Counts brackets without checking that they match, since the parser judges validity later. The
// text [[1],{}] gives 2, and brackets inside strings do not count.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped unseen, so an escaped quote does not end
            // the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    // Stopping here returns limit + 1, which is enough for the caller's comparison
                    // and spares the rest of a long text.
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                // Stray closers must not push the depth below zero, or later openers would be
                // undercounted.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

std::string CutForLog(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back, so no character is split: "abcé" (5 bytes) with limit 4 becomes "abc...". The dots
    // come on top of the limit.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

namespace {

template <class J>
std::optional<J> ParseImpl(std::string_view text, const ParseOptions& options, std::string* error) {
    std::string why;
    if (NestingDepth(text, options.maxDepth) > options.maxDepth) {
        why = "nested deeper than " + std::to_string(options.maxDepth);
    } else {
        try {
            // The parser skips a leading UTF-8 byte order mark itself.
            return J::parse(text.begin(), text.end());
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // Reached only on failure; after a successful parse the caller's string keeps whatever it
    // held.
    if (error) *error = why;
    if (options.log)
        Log::Error(std::string(options.what) + ": unreadable JSON (" + why +
                   "): " + CutForLog(text, options.logTextLimit));
    return std::nullopt;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, const ParseOptions& options, std::string* error) {
    return ParseImpl<Json>(text, options, error);
}

std::optional<OrderedJson> ParseOrdered(std::string_view text, const ParseOptions& options,
                                        std::string* error) {
    return ParseImpl<OrderedJson>(text, options, error);
}

namespace {

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(std::string_view t, size_t i) {
    while (i < t.size() && IsJsonSpace(t[i])) ++i;
    return i;
}

}  // namespace

// One past the closing quote of the string opening at `begin` (the text is valid JSON).
size_t ScanStringEnd(std::string_view t, size_t begin) {
    // A backslash skips the next character too, so in "a\"b" the scan passes the middle quote and
    // stops after the last one.
    for (size_t i = begin + 1; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return t.size();
}

// One past the value starting at `begin` (the text is valid JSON).
size_t ScanValueEnd(std::string_view t, size_t begin) {
    if (begin >= t.size()) return begin;
    if (t[begin] == '"') return ScanStringEnd(t, begin);
    if (t[begin] == '{' || t[begin] == '[') {
        size_t depth = 0;
        for (size_t i = begin; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '"') {
                // Jumps over the whole string so that brackets in it are not counted; the -1 makes
                // up for the loop's own ++i.
                i = ScanStringEnd(t, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
        }
        return t.size();
    }
    // Numbers, true, false and null have no closing mark, so they run until a separator, a closer
    // or white space.
    size_t i = begin;
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && !IsJsonSpace(t[i])) ++i;
    return i;
}

bool KeyLiteralIs(std::string_view literal, std::string_view key) {
    // Without escapes the literal is the key plus two quotes, so a plain comparison is enough and
    // no string is decoded.
    if (literal.find('\\') == std::string_view::npos)
        return literal.size() == key.size() + 2 && literal.substr(1, key.size()) == key;
    const Json decoded = Json::parse(literal, nullptr, false);
    return decoded.is_string() && decoded.get_ref<const std::string&>() == key;
}

std::optional<std::string_view> RawMemberText(std::string_view t, std::string_view key) {
    // accept() builds no tree and does not recurse, whatever the nesting.
    if (!Json::accept(t)) return std::nullopt;
    // accept() tolerates a byte order mark, but the scan below works on raw positions and must
    // step over it itself.
    size_t i = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    i = SkipSpace(t, i);
    if (i >= t.size() || t[i] != '{') return std::nullopt;
    std::optional<std::string_view> found;
    i = SkipSpace(t, i + 1);
    while (i < t.size() && t[i] == '"') {
        const size_t keyEnd = ScanStringEnd(t, i);
        const std::string_view literal = t.substr(i, keyEnd - i);
        i = SkipSpace(t, SkipSpace(t, keyEnd) + 1);  // past the colon
        const size_t valueEnd = ScanValueEnd(t, i);
        // The loop goes on after a match so that the last duplicate wins: {"a":1,"a":2} yields 2
        // for a. The view points into the caller's text and must not outlive it.
        if (KeyLiteralIs(literal, key)) found = t.substr(i, valueEnd - i);
        i = SkipSpace(t, valueEnd);
        if (i >= t.size() || t[i] != ',') break;
        i = SkipSpace(t, i + 1);
    }
    return found;
}

// Does not look at options.log; ReadText tests it before calling.
void LogReadFailure(const ParseOptions& options, const Error& err, std::string_view text) {
    Log::Error(std::string(options.what) + ": " + err.ToString() + " in " +
               CutForLog(text, options.logTextLimit));
}

}  // namespace engine::json
