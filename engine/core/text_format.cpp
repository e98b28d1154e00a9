/*
 * Turns typed values into text and fills numbered placeholders such as {0,8:F2} in a format
 * string. FormatText scans the string once, copies literal text, and hands each valid
 * placeholder's spec to FormatArg::Format, then pads the result to the requested width. Format
 * picks a rendering from the first letter of the spec and relies on small helpers for fixed,
 * grouped and shortest number text. Bad placeholders do not stop the work: they stay visible in
 * the output, and the call reports them with one warning and an optional flag.
 */
#include "engine/core/text_format.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

// Non-finite values are spelled out here, so the other helpers get the same words whatever the C
// library would print.
std::string Fixed(double v, int digits) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Groups the integer part in threes; the sign and the decimals are left out of the count.
std::string Grouped(double v, int digits) {
    std::string s = Fixed(v, digits);
    if (!std::isfinite(v)) return s;
    size_t start = (s[0] == '-') ? 1 : 0;
    size_t dot = s.find('.');
    size_t end = dot == std::string::npos ? s.size() : dot;
    // Working from right to left keeps the positions still to visit valid after an insertion. With
    // -1234567.89, start is 1 and end is 8: commas go in at 5 and then at 2, giving -1,234,567.89.
    // The strict comparison prevents a leading comma, so 123456 becomes 123,456.
    for (size_t i = end; i > start + 3; i -= 3) s.insert(i - 3, ",");
    return s;
}

// The shortest text that reads back as the same value (as a float when `single`).
std::string Shortest(double v, bool single) {
    if (!std::isfinite(v)) return Fixed(v, 0);
    // Whole numbers of moderate size skip %g, which would turn 100 into 1e+02 at one digit of
    // precision.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return Fixed(v, 0);
    char buf[64];
    // Tries rising precision until the text parses back to the value. 17 significant digits are
    // enough for any finite double, so the loop ends with a usable buffer. A float holding 0.1
    // stops at "0.1" because the comparison is made as float.
    for (int p = 1; p <= 17; ++p) {
        std::snprintf(buf, sizeof buf, "%.*g", p, v);
        if (single ? std::strtof(buf, nullptr) == static_cast<float>(v) : std::strtod(buf, nullptr) == v)
            break;
    }
    return buf;
}

// Reads the number after the spec letter: "F" gives def, "F3" gives 3, and "F2x" or "F100" gives
// -1. The limit of 99 also keeps Fixed within its buffer: a double has at most 309 integer digits,
// so sign, point and 99 decimals make 410 characters.
int Digits(std::string_view spec, int def) {
    if (spec.size() <= 1) return def;
    int d = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9') return -1;
        d = d * 10 + (c - '0');
        if (d > 99) return -1;
    }
    return d;
}

}  // namespace

// Strings ignore the spec. Numbers are kept both as a double, for the decimal formats, and as the
// original integer, for plain and D output.
std::string FormatArg::Format(std::string_view spec) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    double d = 0;
    bool integral = false;
    int64_t i = 0;
    uint64_t u = 0;
    bool isUnsigned = false;
    if (auto* p = std::get_if<int64_t>(&v_)) {
        i = *p;
        d = static_cast<double>(i);
        integral = true;
    } else if (auto* q = std::get_if<uint64_t>(&v_)) {
        u = *q;
        d = static_cast<double>(u);
        integral = true;
        isUnsigned = true;
    } else {
        d = std::get<double>(v_);
        if (isFloat_) d = static_cast<double>(static_cast<float>(d));
    }
    auto plain = [&]() -> std::string {
        if (integral) return isUnsigned ? std::to_string(u) : std::to_string(i);
        return Shortest(d, isFloat_);
    };
    if (spec.empty()) return plain();
    // Clearing this bit maps 'f' to 'F'. Digits, '#' and '.' turn into control codes that match no
    // case, so they reach the custom pattern below.
    char kind = static_cast<char>(spec[0] & ~0x20);  // upper case
    switch (kind) {
        case 'F': {
            int n = Digits(spec, 2);
            // An unreadable digit count yields the spec text itself, whereas D falls back to the
            // plain value.
            return n < 0 ? std::string(spec) : Fixed(d, n);
        }
        case 'N': {
            int n = Digits(spec, 2);
            return n < 0 ? std::string(spec) : Grouped(d, n);
        }
        case 'P': {
            int n = Digits(spec, 2);
            return n < 0 ? std::string(spec) : Grouped(d * 100, n) + " %";
        }
        case 'D': {
            int n = Digits(spec, 0);
            if (n < 0 || !integral) return plain();
            bool neg = !isUnsigned && i < 0;
            // Negating in unsigned arithmetic is defined even for the smallest int64_t, whose
            // magnitude does not fit in int64_t. The sign is added after padding, so -7 with D3
            // gives -007.
            uint64_t mag =
                isUnsigned ? u : (neg ? 0ull - static_cast<uint64_t>(i) : static_cast<uint64_t>(i));
            std::string s = std::to_string(mag);
            if (static_cast<int>(s.size()) < n) s = std::string(static_cast<size_t>(n) - s.size(), '0') + s;
            return neg ? "-" + s : s;
        }
        default:
            break;
    }
    // Custom zero-padding such as "00" or "0.0".
    bool allZeros = true;
    size_t dot = std::string_view::npos;
    for (size_t k = 0; k < spec.size(); ++k) {
        if (spec[k] == '.' && dot == std::string_view::npos)
            dot = k;
        else if (spec[k] != '0' && spec[k] != '#')
            allZeros = false;
    }
    // The pattern's length sets both sizes: "00.0" means at least two integer digits and one
    // decimal, so 3.14159 becomes 03.1. A second dot or any other character leads to the plain
    // value instead.
    if (allZeros) {
        int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(spec.size() - dot - 1);
        int width = static_cast<int>(dot == std::string_view::npos ? spec.size() : dot);
        std::string s = Fixed(d, decimals);
        bool neg = !s.empty() && s[0] == '-';
        if (neg) s.erase(0, 1);
        size_t intLen = s.find('.') == std::string::npos ? s.size() : s.find('.');
        if (static_cast<int>(intLen) < width) s = std::string(static_cast<size_t>(width) - intLen, '0') + s;
        return neg ? "-" + s : s;
    }
    return plain();
}

// A null ok is allowed. The returned text is complete even when some placeholders were bad.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args, bool* ok) {
    std::string out;
    out.reserve(format.size() + 16);
    bool good = true;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{') {
            // Doubled braces must be tested before looking for a closing brace, or "{{0}}" would
            // be taken as a placeholder.
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            size_t close = format.find('}', i + 1);
            // With no closing brace left, the remainder is copied unchanged and the scan ends.
            if (close == std::string_view::npos) {
                good = false;
                out.append(format.substr(i));
                break;
            }
            std::string_view body = format.substr(i + 1, close - i - 1);
            std::string_view spec;
            auto colon = body.find(':');
            // The spec is cut off before the comma is searched for, so a comma inside the spec is
            // never mistaken for an alignment.
            if (colon != std::string_view::npos) {
                spec = body.substr(colon + 1);
                body = body.substr(0, colon);
            }
            int align = 0;
            bool hasAlign = false;
            auto comma = body.find(',');
            std::string_view alignText;
            if (comma != std::string_view::npos) {
                alignText = body.substr(comma + 1);
                body = body.substr(0, comma);
                hasAlign = true;
            }
            size_t index = 0;
            // At most five digits are accepted, so an index that passes cannot overflow.
            bool valid = !body.empty() && body.size() < 6;
            for (char d : body) {
                if (d < '0' || d > '9') {
                    valid = false;
                    break;
                }
                index = index * 10 + static_cast<size_t>(d - '0');
            }
            if (hasAlign) {
                bool neg = !alignText.empty() && alignText[0] == '-';
                auto digits = neg ? alignText.substr(1) : alignText;
                if (digits.empty() || digits.size() > 3) valid = false;
                for (char d : digits) {
                    if (d < '0' || d > '9') {
                        valid = false;
                        break;
                    }
                    align = align * 10 + (d - '0');
                }
                if (neg) align = -align;
            }
            // The placeholder is copied as written, braces included, and scanning goes on after
            // it.
            if (!valid || index >= args.size()) {
                good = false;
                out.append(format.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
            std::string piece = args[index].Format(spec);
            // The sign of align picks the side: for "{0,-6:F1}" and 2.5, the piece "2.5" gets
            // three spaces on its right. Longer text is never cut, and width is counted in bytes.
            int pad = std::abs(align) - static_cast<int>(piece.size());
            if (pad > 0) {
                if (align > 0)
                    piece.insert(0, static_cast<size_t>(pad), ' ');
                else
                    piece.append(static_cast<size_t>(pad), ' ');
            }
            out += piece;
            i = close + 1;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A lone closing brace is kept in the output but marks the format as bad.
            good = false;
            out += '}';
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    if (!good) Log::Warning("format: malformed or unmatched placeholder in \"" + std::string(format) + "\"");
    if (ok) *ok = good;
    return out;
}

}  // namespace engine
