#pragma once
// The checked record mapper. A record declares its members once, as (JSON name, pointer to member):
//
//   struct ItemInfo {
//       int32_t Id = 0;
//       int32_t Num = 0;
//       static constexpr auto Members = engine::json::Members(
//           engine::json::Member("Id", &ItemInfo::Id), engine::json::Member("Num", &ItemInfo::Num));
//   };
//
// Reading checks every value: integers accept only JSON integers in the member's range (3.9, 1e3,
// "5" and 2^32+1 into an int32 are refused), floats accept numbers, strings strings, bools bools.
// Anything else makes the whole record unreadable with an error naming the member path
// ("[3].Init[0].Data[2]: ..."). A member the JSON object lacks keeps its value at construction.
// Writing produces an ordered_json object in declaration order (outgoing messages are routed by
// member order).
//
// Supported member types: bool, the integer types, float, double, std::string, std::vector<T>,
// std::optional<T> (absent or null -> empty), Nullable<T> (absent, null and a value kept apart),
// std::map<std::string, T>, nested records, and nlohmann::json / ordered_json (taken as they are).
//
// A record may also hold `engine::json::NullMask jsonNulls;`: its std::string members then accept
// JSON null, which leaves "" in the member and sets the member's bit (see IsNull).
#include <bitset>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---- declaring members ---------------------------------------------------------------------

template <class C, class T>
struct MemberInfo {
    using Class = C;
    using Type = T;
    std::string_view name;
    T C::*ptr;
};

template <class C, class T>
constexpr MemberInfo<C, T> Member(std::string_view name, T C::*ptr) {
    return MemberInfo<C, T>{name, ptr};
}

namespace detail {
// One member's place in a MemberList. The list is a flat set of bases rather than a std::tuple:
// every file that sees a record's member list instantiates it, and the recursive tuple (with
// tuple_cat for each Add) made those lists the costliest templates of the whole build.
template <size_t I, class M>
struct MemberSlot {
    M member;
};
template <class Seq, class... Ms>
struct MemberSlots;
template <size_t... I, class... Ms>
struct MemberSlots<std::index_sequence<I...>, Ms...> : MemberSlot<I, Ms>... {};

template <size_t I, class M>
constexpr const M& SlotAt(const MemberSlot<I, M>& slot) {
    return slot.member;
}
}  // namespace detail

// An ordered list of members; Add appends one (for lists built one line per member).
template <class... Ms>
struct MemberList {
    detail::MemberSlots<std::index_sequence_for<Ms...>, Ms...> items;

    template <class C, class T>
    constexpr MemberList<Ms..., MemberInfo<C, T>> Add(std::string_view name, T C::*ptr) const {
        return Append(MemberInfo<C, T>{name, ptr}, std::index_sequence_for<Ms...>{});
    }
    static constexpr size_t size = sizeof...(Ms);

    template <class M, size_t... I>
    constexpr MemberList<Ms..., M> Append(const M& m, std::index_sequence<I...>) const {
        return MemberList<Ms..., M>{{{detail::SlotAt<I>(items)}..., {m}}};
    }
};

template <class... Ms>
constexpr MemberList<Ms...> Members(Ms... ms) {
    return MemberList<Ms...>{{{ms}...}};
}

// Bit i set: the i-th declared member (a string) was JSON null.
using NullMask = std::bitset<64>;

// A value that tells an absent member, an explicit null and a value apart.
template <class T>
class Nullable {
  public:
    enum class State { Absent, Null, Value };
    Nullable() = default;
    Nullable(T v) : state_(State::Value), value_(std::move(v)) {}  // NOLINT
    static Nullable MakeNull() {
        Nullable n;
        n.state_ = State::Null;
        return n;
    }
    State state() const { return state_; }
    bool IsAbsent() const { return state_ == State::Absent; }
    bool IsNull() const { return state_ == State::Null; }
    bool HasValue() const { return state_ == State::Value; }
    explicit operator bool() const { return HasValue(); }
    const T& operator*() const { return value_; }
    T& operator*() { return value_; }
    const T* operator->() const { return &value_; }
    void SetNull() {
        state_ = State::Null;
        value_ = T{};
    }
    void Set(T v) {
        state_ = State::Value;
        value_ = std::move(v);
    }
    bool operator==(const Nullable& o) const {
        return state_ == o.state_ && (state_ != State::Value || value_ == o.value_);
    }

  private:
    State state_ = State::Absent;
    T value_{};
};

// ---- reading -------------------------------------------------------------------------------

struct ReadOptions {
    bool rejectUnknown = false;  // strict: a member the record does not declare is an error
    // A null list member (a std::vector, at any depth) reads as an empty list. A null anywhere
    // else stays an error: a null count or record must never pass for a zero one.
    bool nullListIsEmpty = false;
};

struct Error {
    std::string path;     // "[3].Init[0].Data[2]"; empty for the top value
    std::string message;  // what was expected and what was found
    std::string ToString() const;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullableT : std::false_type {};
template <class T>
struct IsNullableT<Nullable<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class Cmp, class A>
struct IsStringMap<std::map<std::string, T, Cmp, A>> : std::true_type {};
template <class T>
struct IsJsonTree : std::false_type {};
template <>
struct IsJsonTree<Json> : std::true_type {};
template <>
struct IsJsonTree<OrderedJson> : std::true_type {};

template <class T>
concept Record = requires {
    T::Members.items;
};

template <class T>
concept HasNullMask = requires(T t) {
    { t.jsonNulls } -> std::same_as<NullMask&>;
};

// The I-th declared member of record R.
template <size_t I, class R>
constexpr const auto& MemberAt() {
    return SlotAt<I>(R::Members.items);
}

template <class R>
constexpr size_t MemberCount() {
    return std::remove_cvref_t<decltype(R::Members)>::size;
}

template <class R, class T, size_t... I>
bool IsNullImpl(const R& record, T R::*member, std::index_sequence<I...>) {
    bool result = false;
    (
        [&] {
            using P = std::remove_cvref_t<decltype(MemberAt<I, R>().ptr)>;
            if constexpr (std::is_same_v<P, T R::*>) {
                if (MemberAt<I, R>().ptr == member) result = record.jsonNulls.test(I);
            }
        }(),
        ...);
    return result;
}
}  // namespace detail

// Whether the member (a std::string of a record with a NullMask) was JSON null.
template <class R, class T>
bool IsNull(const R& record, T R::*member) {
    if constexpr (detail::HasNullMask<R>) {
        return detail::IsNullImpl(record, member, std::make_index_sequence<detail::MemberCount<R>()>{});
    } else {
        return false;
    }
}

// ---- reading and writing ---------------------------------------------------------------
// Declared here, defined in engine/json/record_io.h: the .cpp files that read or write records
// include that header (and with it nlohmann's full one); everything else sees only this.

// Reads `value` into `out`. On failure `out` may be partly written; `error` says where and why.
template <class T, class J>
bool Read(const J& value, T& out, Error* error = nullptr, const ReadOptions& options = {});

// Reads a whole value; no value on failure.
template <class T, class J>
std::optional<T> ReadAs(const J& value, Error* error = nullptr, const ReadOptions& options = {});

// The value as JSON; records become objects with their members in declaration order.
template <class T>
OrderedJson Write(const T& value);

}  // namespace engine::json
