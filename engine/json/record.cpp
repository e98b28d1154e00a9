/*
 * Holds the non-template parts of the record mapper: wording for errors, path building and float
 * output, plus the single instantiation of the leaf readers and writers. Paths grow from the
 * inside out, as each enclosing reader puts its own segment in front while a failure travels up,
 * and ToString renders the finished path.
 */
#include "engine/json/record.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "engine/json/record_io.h"

namespace engine::json {

std::string Error::ToString() const {
    if (path.empty()) return message;
    std::string_view p = path;
    // Prepend starts each segment with a dot, so a path that begins with a member name loses it
    // here: ".Init[0]" is shown as "Init[0]", while "[3].Id" stays as it is.
    if (p[0] == '.') p.remove_prefix(1);
    return std::string(p) + ": " + message;
}

namespace detail {
namespace {

constexpr size_t kDescribeLimit = 60;

template <class J>
std::string DescribeImpl(const J& v) {
    std::string kind;
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            kind = "bool";
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            kind = "number";
            break;
        case nlohmann::json::value_t::string:
            kind = "string";
            break;
        case nlohmann::json::value_t::array:
            // Containers are described without dumping them, which keeps messages short and avoids
            // recursion into deep trees.
            return "an array of " + std::to_string(v.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
    // The replace handler matters: the default one throws on invalid UTF-8, and describing an
    // error must not raise another.
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kDescribeLimit) {
        size_t cut = kDescribeLimit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return kind + " " + text;
}

}  // namespace

std::string Describe(const Json& v) { return DescribeImpl(v); }
std::string Describe(const OrderedJson& v) { return DescribeImpl(v); }

void Prepend(Error& e, std::string_view segment) {
    std::string p;
    p.reserve(segment.size() + 1 + e.path.size());
    p += '.';
    p += segment;
    p += e.path;
    e.path = std::move(p);
}

void PrependIndex(Error& e, size_t index) { e.path = "[" + std::to_string(index) + "]" + e.path; }

// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
OrderedJson FloatToJson(float f) {
    // JSON has no notation for NaN or infinity, so they are written as null.
    if (!std::isfinite(f)) return OrderedJson(nullptr);
    // Widening 0.1f directly would give a double that prints as 0.10000000149011612; going through
    // the text "0.1" gives the double nearest to 0.1.
    std::string text = fmt::format("{}", f);
    return OrderedJson(std::strtod(text.c_str(), nullptr));
}

}  // namespace detail

#define ENGINE_JSON_BUILD_LEAF(T)                                                                        \
    template bool detail::ReadValue<T, Json>(const Json&, T&, Error&, const ReadOptions&);               \
    template bool detail::ReadValue<T, OrderedJson>(const OrderedJson&, T&, Error&, const ReadOptions&); \
    template OrderedJson detail::WriteValue<T>(const T&);
// These definitions satisfy the extern template declarations in record_io.h. Both use the same
// type list, so a type added there is built here as well.
ENGINE_JSON_LEAVES(ENGINE_JSON_BUILD_LEAF)
#undef ENGINE_JSON_BUILD_LEAF

}  // namespace engine::json
