#pragma once
// Parsing outside JSON text: the nesting depth is checked on the raw text before any tree is
// built (copying or dumping a deep tree recurses), a UTF-8 byte order mark is skipped, and a
// failure is logged with the raw text cut to a sane length, never with a re-dump.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace engine::json {

struct ParseOptions {
    int maxDepth = 64;               // deepest nesting of arrays and objects accepted
    std::string_view what = "JSON";  // names the text in the log line
    size_t logTextLimit = 256;       // bytes of raw text quoted in the log line
    bool log = true;                 // log failures at error level
};

// Deepest nesting of arrays/objects in the text (outside strings); stops counting past `limit`.
int NestingDepth(std::string_view text, int limit);

// The raw text cut to at most `limit` bytes at a UTF-8 boundary, with "..." when cut.
std::string CutForLog(std::string_view text, size_t limit);

// No value (and `error`, when given, says why) for text that is not one JSON value or nests too deep.
std::optional<Json> Parse(std::string_view text, const ParseOptions& options = {},
                          std::string* error = nullptr);
std::optional<OrderedJson> ParseOrdered(std::string_view text, const ParseOptions& options = {},
                                        std::string* error = nullptr);

// Parse and map in one: no value when the text does not parse or does not fit T. Failures are
// logged (when options.log) with the member path. Defined in record_io.h.
template <class T>
std::optional<T> ReadText(std::string_view text, const ReadOptions& readOptions = {},
                          const ParseOptions& options = {}, std::string* error = nullptr);

void LogReadFailure(const ParseOptions& options, const Error& err, std::string_view text);

// The exact text of the value of the top-level member `key` of a JSON object text, as it was
// written (a number keeps digits that no double holds); the last one when the key repeats, as
// the parser keeps it. Nothing when the text is not valid JSON, not an object or lacks the key.
std::optional<std::string_view> RawMemberText(std::string_view text, std::string_view key);

// Scanners over text already accepted as JSON: one past the string literal opening at `begin`,
// one past the value starting at `begin`, and whether a key's literal (quotes included, escapes
// decoded) spells `key`.
size_t ScanStringEnd(std::string_view text, size_t begin);
size_t ScanValueEnd(std::string_view text, size_t begin);
bool KeyLiteralIs(std::string_view literal, std::string_view key);

}  // namespace engine::json
