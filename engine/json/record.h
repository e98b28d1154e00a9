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
#include <nlohmann/json.hpp>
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
    bool rejectUnknown = false;   // strict: a member the record does not declare is an error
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

// "number 3.9", "string \"5\"", "null", ... (cut to a sane length).
std::string Describe(const Json& v);
std::string Describe(const OrderedJson& v);

void Prepend(Error& e, std::string_view segment);
void PrependIndex(Error& e, size_t index);

template <class J>
bool Fail(Error& err, const char* expected, const J& v) {
    err.path.clear();
    err.message = std::string("expected ") + expected + ", got " + Describe(v);
    return false;
}

template <class T, class J>
bool ReadValue(const J& v, T& out, Error& err, const ReadOptions& opt);

template <class R, class J>
bool ReadRecord(const J& v, R& out, Error& err, const ReadOptions& opt);

template <class T, class J>
bool ReadInteger(const J& v, T& out, Error& err) {
    if (!v.is_number_integer()) return Fail(err, "an integer", v);
    if (v.is_number_unsigned()) {
        const auto u = v.template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return Fail(err, "an integer in range", v);
        out = static_cast<T>(u);
        return true;
    }
    const auto s = v.template get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return Fail(err, "an integer in range", v);
    } else {
        if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            s > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return Fail(err, "an integer in range", v);
    }
    out = static_cast<T>(s);
    return true;
}

template <class T, class J>
bool ReadValue(const J& v, T& out, Error& err, const ReadOptions& opt) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return Fail(err, "true or false", v);
        out = v.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(v, out, err);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return Fail(err, "a number", v);
        const double d = v.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return Fail(err, "a number in range", v);
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return Fail(err, "a string", v);
        out = v.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsJsonTree<T>::value) {
        out = T(v);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadValue(v, inner, err, opt)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (IsNullableT<T>::value) {
        if (v.is_null()) {
            out.SetNull();
            return true;
        }
        std::remove_cvref_t<decltype(*out)> inner{};
        if (!ReadValue(v, inner, err, opt)) return false;
        out.Set(std::move(inner));
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) return Fail(err, "an array", v);
        T result;
        result.reserve(v.size());
        size_t i = 0;
        for (const auto& e : v) {
            typename T::value_type item{};
            if (!ReadValue(e, item, err, opt)) {
                PrependIndex(err, i);
                return false;
            }
            result.push_back(std::move(item));
            ++i;
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!v.is_object()) return Fail(err, "an object", v);
        T result;
        for (auto it = v.begin(); it != v.end(); ++it) {
            typename T::mapped_type item{};
            if (!ReadValue(it.value(), item, err, opt)) {
                Prepend(err, it.key());
                return false;
            }
            result.emplace(it.key(), std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (Record<T>) {
        return ReadRecord(v, out, err, opt);
    } else {
        static_assert(sizeof(T) == 0, "engine::json: unsupported member type");
    }
}

// One member: null handling, then the value.
template <size_t I, class R, class M, class J>
bool ReadMember(const J& v, R& out, const M& m, Error& err, const ReadOptions& opt) {
    using T = typename M::Type;
    auto& field = out.*(m.ptr);
    if (v.is_null() && !IsOptional<T>::value && !IsNullableT<T>::value && !IsJsonTree<T>::value) {
        if constexpr (std::is_same_v<T, std::string> && HasNullMask<R>) {
            static_assert(I < 64, "engine::json: a NullMask covers 64 members");
            field.clear();
            out.jsonNulls.set(I);
            return true;
        }
        if constexpr (IsVector<T>::value) {
            if (opt.nullListIsEmpty) {
                field.clear();
                return true;
            }
        }
        err.path.clear();
        err.message = "null is not allowed here";
        return false;
    }
    if constexpr (std::is_same_v<T, std::string> && HasNullMask<R>) out.jsonNulls.reset(I);
    return ReadValue(v, field, err, opt);
}

template <class R, class J>
struct RecordTable {
    using Fn = bool (*)(const J&, R&, Error&, const ReadOptions&);
    struct Entry {
        std::string_view name;
        Fn fn;
    };

    template <size_t I>
    static bool Thunk(const J& v, R& out, Error& err, const ReadOptions& opt) {
        return ReadMember<I>(v, out, MemberAt<I, R>(), err, opt);
    }

    template <size_t... I>
    static std::vector<Entry> Build(std::index_sequence<I...>) {
        return std::vector<Entry>{Entry{MemberAt<I, R>().name, &Thunk<I>}...};
    }

    static const std::vector<Entry>& Entries() {
        static const std::vector<Entry> entries = Build(
            std::make_index_sequence<MemberCount<R>()>{});
        return entries;
    }
};

template <class R, class J>
bool ReadRecord(const J& v, R& out, Error& err, const ReadOptions& opt) {
    if (!v.is_object()) return Fail(err, "an object", v);
    const auto& entries = RecordTable<R, J>::Entries();
    const size_t n = entries.size();
    size_t cursor = 0;  // members usually come in declaration order: try the next one first
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        size_t found = n;
        for (size_t k = 0; k < n; ++k) {
            size_t idx = cursor + k;
            if (idx >= n) idx -= n;
            if (entries[idx].name == key) {
                found = idx;
                break;
            }
        }
        if (found == n) {
            if (opt.rejectUnknown) {
                err.path.clear();
                err.message = "unknown member";
                Prepend(err, key);
                return false;
            }
            continue;
        }
        cursor = found + 1 == n ? 0 : found + 1;
        if (!entries[found].fn(it.value(), out, err, opt)) {
            Prepend(err, key);
            return false;
        }
    }
    return true;
}

}  // namespace detail

// Reads `value` into `out`. On failure `out` may be partly written; `error` says where and why.
template <class T, class J>
bool Read(const J& value, T& out, Error* error = nullptr, const ReadOptions& options = {}) {
    Error local;
    Error& err = error ? *error : local;
    err = Error{};
    return detail::ReadValue(value, out, err, options);
}

// Reads a whole value; no value on failure.
template <class T, class J>
std::optional<T> ReadAs(const J& value, Error* error = nullptr, const ReadOptions& options = {}) {
    T out{};
    if (!Read(value, out, error, options)) return std::nullopt;
    return out;
}

namespace detail {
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

// ---- writing -------------------------------------------------------------------------------

namespace detail {

OrderedJson FloatToJson(float f);

template <class T>
OrderedJson WriteValue(const T& v);

template <size_t I, class R>
void WriteMember(const R& r, OrderedJson& obj) {
    const auto& m = MemberAt<I, R>();
    using MT = typename std::remove_cvref_t<decltype(m)>::Type;
    const auto& field = r.*(m.ptr);
    if constexpr (IsNullableT<MT>::value) {
        if (field.IsAbsent()) return;
    }
    if constexpr (HasNullMask<R>) {
        if constexpr (std::is_same_v<MT, std::string>) {
            if (r.jsonNulls.test(I)) {
                obj[std::string(m.name)] = nullptr;
                return;
            }
        }
    }
    obj[std::string(m.name)] = WriteValue(field);
}

template <class R, size_t... I>
OrderedJson WriteRecordImpl(const R& r, std::index_sequence<I...>) {
    OrderedJson obj = OrderedJson::object();
    (WriteMember<I>(r, obj), ...);
    return obj;
}

template <class R>
OrderedJson WriteRecord(const R& r) {
    return WriteRecordImpl(r, std::make_index_sequence<MemberCount<R>()>{});
}

template <class T>
OrderedJson WriteValue(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, double>) {
        return OrderedJson(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(v);
    } else if constexpr (IsJsonTree<T>::value) {
        return OrderedJson(v);
    } else if constexpr (IsOptional<T>::value) {
        if (!v) return OrderedJson(nullptr);
        return WriteValue(*v);
    } else if constexpr (IsNullableT<T>::value) {
        if (!v.HasValue()) return OrderedJson(nullptr);
        return WriteValue(*v);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson arr = OrderedJson::array();
        for (const auto& e : v) arr.push_back(WriteValue(e));
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        OrderedJson obj = OrderedJson::object();
        for (const auto& [k, e] : v) obj[k] = WriteValue(e);
        return obj;
    } else if constexpr (Record<T>) {
        return WriteRecord(v);
    } else {
        static_assert(sizeof(T) == 0, "engine::json: unsupported member type");
    }
}

}  // namespace detail

// The value as JSON; records become objects with their members in declaration order.
template <class T>
OrderedJson Write(const T& value) {
    return detail::WriteValue(value);
}

}  // namespace engine::json
