#pragma once
// Message text as it may appear in the log: the value of every "Token" member replaced by a fixed
// mask (the frame itself keeps the real token), and very long texts cut.
#include <string>
#include <string_view>

namespace session_log {

inline constexpr const char* kTokenMask = "\"******\"";
// Longest message text quoted in one log line.
inline constexpr size_t kLogTextLimit = 64 * 1024;

// The text with the value of every member named "Token", at any depth, replaced by the mask.
// Text that is not valid JSON is kept only up to its first "Token" (or \u escape); the rest
// becomes a note with its length, since no quote in it can be trusted to end a value.
std::string MaskTokens(std::string_view text);

// MaskTokens, then cut to kLogTextLimit bytes.
std::string ForLog(std::string_view text);

}  // namespace session_log
