#include "engine/json/parse.h"

#include "engine/core/log.h"

namespace engine::json {

int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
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
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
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

void LogReadFailure(const ParseOptions& options, const Error& err, std::string_view text) {
    Log::Error(std::string(options.what) + ": " + err.ToString() + " in " +
               CutForLog(text, options.logTextLimit));
}

}  // namespace engine::json
