/*
 * Turns seconds since 1970 into UTC calendar and clock fields, and formats spans of time. The date
 * getters floor the seconds to a day number with DaysOf and convert it with FromDays; the clock
 * getters work on SecondOfDay, so moments before 1970 still give valid fields. Nothing is cached,
 * so ToString repeats the conversion for each field. FormatSpan is independent of DateTime and
 * consumes its format one run of equal characters at a time.
 */
#include "foundation/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace {
struct Civil {
    int64_t y;
    unsigned m, d;
};
// Days since 1970-01-01 to a civil date (proleptic Gregorian).
Civil FromDays(int64_t z) {
    // Moves day zero to 1 March of year 0, so that a leap day falls at the end of a counted year.
    // Day 0 becomes 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of that
    // year, which comes out as 1 January 1970.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Years are counted from March here, so January and February belong to the next civil year.
    return {y + (m <= 2), m, d};
}
bool Leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int64_t Floor(double s) { return static_cast<int64_t>(std::floor(s)); }
// Rounds towards minus infinity, where plain division would round towards zero: second -1 is day
// -1, not day 0.
int64_t DaysOf(double s) {
    int64_t t = Floor(s);
    return t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
}
// Stays in 0..86399 for negative times too: second -1 gives 86399, that is 23:59:59 of the day
// before.
int64_t SecondOfDay(double s) {
    int64_t t = Floor(s);
    int64_t r = t % 86400;
    return r < 0 ? r + 86400 : r;
}
}  // namespace

int DateTime::Year() const { return static_cast<int>(FromDays(DaysOf(seconds)).y); }
int DateTime::Month() const { return static_cast<int>(FromDays(DaysOf(seconds)).m); }
int DateTime::Day() const { return static_cast<int>(FromDays(DaysOf(seconds)).d); }
int DateTime::DayOfYear() const {
    static const int cum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    Civil c = FromDays(DaysOf(seconds));
    // The table holds the days before each month of a common year; the leap day counts only from
    // March on. 1 March 2024 is 59 + 1 + 1 = 61.
    return cum[c.m - 1] + static_cast<int>(c.d) + ((c.m > 2 && Leap(c.y)) ? 1 : 0);
}
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(seconds) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(seconds) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(seconds) % 60); }
int64_t DateTime::UnixSeconds() const { return Floor(seconds); }

std::string DateTime::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::string FormatSpan(double seconds, std::string_view format) {
    // The largest span shown: about 29 000 years, far beyond any countdown.
    constexpr double kMax = 922337203685.0;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kMax) {
        engine::Log::Warning("FormatTime: span out of range, shown as zero");
        seconds = 0;
    }
    // Components are of the magnitude; the sign is never printed, as in a custom span format.
    const double mag = std::fabs(seconds);
    const int64_t whole = static_cast<int64_t>(std::floor(mag));
    const double frac = mag - static_cast<double>(whole);
    const int64_t days = whole / 86400;
    // Hours wrap at 24 and the rest goes into days, so a format without 'd' drops whole days:
    // 90000 seconds with "hh" prints "01".
    const int hours = static_cast<int>(whole / 3600 % 24);
    const int minutes = static_cast<int>(whole / 60 % 60);
    const int secs = static_cast<int>(whole % 60);
    std::string out;
    auto pad = [](int64_t v, size_t width) {
        std::string s = std::to_string(v);
        if (s.size() < width) s = std::string(width - s.size(), '0') + s;
        return s;
    };
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'h':
                // Two or more letters give two digits, a single one gives no padding; minutes and
                // seconds follow the same rule.
                out += pad(hours, run >= 2 ? 2 : 1);
                i += run;
                break;
            case 'm':
                out += pad(minutes, run >= 2 ? 2 : 1);
                i += run;
                break;
            case 's':
                out += pad(secs, run >= 2 ? 2 : 1);
                i += run;
                break;
            case 'd':
                // Days are padded to the length of the run and are not cut when they need more
                // digits.
                out += pad(days, run);
                i += run;
                break;
            case 'f':
            case 'F': {
                size_t n = run > 7 ? 7 : run;
                // Truncates instead of rounding, so the fraction never carries into the seconds:
                // 0.999 with "ff" prints "99". Runs are capped at seven digits, and 'F' keeps
                // trailing zeros just as 'f' does.
                auto digits = static_cast<int64_t>(std::floor(frac * std::pow(10.0, static_cast<double>(n))));
                out += pad(digits, n);
                i += run;
                break;
            }
            case '\\':
                // Takes only one escaped character, whatever the run length; a backslash at the
                // very end prints nothing.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                // An unclosed quote takes the rest of the format as literal text.
                if (end == std::string_view::npos) end = format.size();
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            default:
                out += c;
                ++i;
                break;
        }
    }
    return out;
}
