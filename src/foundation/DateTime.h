#pragma once
// A UTC moment as seconds since 1970-01-01, and a span of time with a custom format
// ("hh", "mm", "ss", "d", "ff", "\:" literal escapes, 'quoted' text).
#include <cstdint>
#include <string>
#include <string_view>

struct DateTime {
    double seconds = 0;  // since 1970-01-01 00:00:00 UTC

    static DateTime FromUnix(double s) { return DateTime{s}; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int64_t UnixSeconds() const;
    DateTime AddSeconds(double s) const { return DateTime{seconds + s}; }
    DateTime AddHours(double h) const { return DateTime{seconds + h * 3600}; }
    bool operator==(const DateTime&) const = default;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
};

// Formats a span of `seconds` with a custom span format. Non-finite or out-of-range spans are
// shown as zero, with a logged warning.
std::string FormatSpan(double seconds, std::string_view format);
