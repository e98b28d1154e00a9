#pragma once
// The game's total text formatter for "{0}"-style placeholders: indices, "{{" and "}}", an
// optional alignment "{0,5}" and simple specifiers ("{0:F2}", "{0:D3}", "{0:N0}", "{0:P1}").
// It never throws: an unknown index or a stray brace stays literal and is logged once per call.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class FormatArg {
  public:
    FormatArg(int v) : v_(static_cast<int64_t>(v)) {}                   // NOLINT
    FormatArg(long v) : v_(static_cast<int64_t>(v)) {}                  // NOLINT
    FormatArg(long long v) : v_(static_cast<int64_t>(v)) {}             // NOLINT
    FormatArg(unsigned v) : v_(static_cast<int64_t>(v)) {}              // NOLINT
    FormatArg(unsigned long v) : v_(static_cast<uint64_t>(v)) {}        // NOLINT
    FormatArg(unsigned long long v) : v_(static_cast<uint64_t>(v)) {}   // NOLINT
    FormatArg(float v) : v_(static_cast<double>(v)), isFloat_(true) {}  // NOLINT
    FormatArg(double v) : v_(v) {}                                      // NOLINT
    FormatArg(bool v) : v_(std::string(v ? "True" : "False")) {}        // NOLINT
    FormatArg(const char* v) : v_(std::string(v ? v : "")) {}           // NOLINT
    FormatArg(std::string v) : v_(std::move(v)) {}                      // NOLINT
    FormatArg(std::string_view v) : v_(std::string(v)) {}               // NOLINT

    std::string Format(std::string_view spec) const;

  private:
    std::variant<int64_t, uint64_t, double, std::string> v_;
    bool isFloat_ = false;
};

// Formats `format` with `args`. `ok` (when given) is cleared on any malformed placeholder.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args, bool* ok = nullptr);

template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
    return FormatText(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

}  // namespace engine
