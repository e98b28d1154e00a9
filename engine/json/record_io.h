/*
 * Maps JSON trees to C++ values and back by choosing a branch on the target type at compile time.
 * Reading goes from Read to ReadValue, which recurses through containers and hands records to
 * ReadRecord; that looks up each key in a RecordTable and calls ReadMember, which settles nulls
 * and returns to ReadValue. A failure returns false at once, and each level on the way out adds
 * its path segment to the shared Error. Writing mirrors this through WriteValue, WriteRecord and
 * WriteMember. ReadText joins the parser to the reader.
 */
#pragma once
// The bodies of the record mapper (record.h) and of ReadText (parse.h), with nlohmann's full
// header. Only the .cpp files that read or write records include this.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/parse.h"
#include "engine/json/record.h"

namespace engine::json {

namespace detail {

// "number 3.9", "string \"5\"", "null", ... (cut to a sane length).
std::string Describe(const Json& v);
std::string Describe(const OrderedJson& v);

void Prepend(Error& e, std::string_view segment);
void PrependIndex(Error& e, size_t index);

// Starts an error at the place of failure: the path is emptied here and the callers then prepend
// to it. It returns false in every case, so a reader can return its result directly.
template <class J>
bool Fail(Error& err, const char* expected, const J& v) {
    err.path.clear();
    err.message = std::string("expected ") + expected + ", got " + Describe(v);
    return false;
}

// Declared ahead because ReadValue and ReadRecord call each other for nested records.
template <class T, class J>
bool ReadValue(const J& v, T& out, Error& err, const ReadOptions& opt);

template <class R, class J>
bool ReadRecord(const J& v, R& out, Error& err, const ReadOptions& opt);

template <class T, class J>
bool ReadInteger(const J& v, T& out, Error& err) {
    // True for signed and unsigned integers alike. A literal with a fraction or exponent is stored
    // as a float and is refused, even when its value is whole.
    if (!v.is_number_integer()) return Fail(err, "an integer", v);
    // The parser stores non-negative literals as unsigned, so they are compared as uint64_t;
    // reading them as int64_t first could turn huge values negative. For example, 300 into a
    // uint8_t fails because 300 > 255.
    if (v.is_number_unsigned()) {
        const auto u = v.template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return Fail(err, "an integer in range", v);
        out = static_cast<T>(u);
        return true;
    }
    const auto s = v.template get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        // The sign is tested before the cast. Otherwise -1 would become 2^64 - 1, which does not
        // exceed the maximum of uint64_t and would be accepted.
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
    // bool must come before the integral branch, because std::is_integral_v<bool> is true and 0 or
    // 1 would then pass for a bool.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return Fail(err, "true or false", v);
        out = v.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(v, out, err);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return Fail(err, "a number", v);
        const double d = v.template get<double>();
        // Checked before narrowing, since converting a double beyond float's range is undefined.
        // 1e300 is accepted for a double and refused for a float.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return Fail(err, "a number in range", v);
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return Fail(err, "a string", v);
        out = v.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsJsonTree<T>::value) {
        // Parentheses, not braces: nlohmann's initializer-list constructor can turn T{v} into an
        // array holding v.
        out = T(v);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        // Reading into a fresh value leaves the old content alone on failure and keeps leftovers
        // from it out of the new one.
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
        // Built aside and moved in at the end, so a bad element leaves the old list untouched and
        // a good read replaces it instead of appending.
        T result;
        result.reserve(v.size());
        size_t i = 0;
        for (const auto& e : v) {
            typename T::value_type item{};
            if (!ReadValue(e, item, err, opt)) {
                // Adds this level's position. A bad third element of Data inside the first Init
                // grows from "[2]" to ".Data[2]", then "[0].Data[2]", then ".Init[0].Data[2]".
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
        // Every key is accepted here, as a map has no declared names; rejectUnknown matters only
        // to records, including those held as map values.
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
        // The condition depends on T, so it fires only when an unsupported type reaches this
        // branch and not when the template is merely parsed.
        static_assert(sizeof(T) == 0, "engine::json: unsupported member type");
    }
}

// One member: null handling, then the value.
template <size_t I, class R, class M, class J>
bool ReadMember(const J& v, R& out, const M& m, Error& err, const ReadOptions& opt) {
    using T = typename M::Type;
    auto& field = out.*(m.ptr);
    // Optional, Nullable and raw JSON members give null a meaning of their own and go on to
    // ReadValue. For other types null ends here, either in one of two allowed cases or as an
    // error.
    if (v.is_null() && !IsOptional<T>::value && !IsNullableT<T>::value && !IsJsonTree<T>::value) {
        if constexpr (std::is_same_v<T, std::string> && HasNullMask<R>) {
            static_assert(I < 64, "engine::json: a NullMask covers 64 members");
            field.clear();
            // The bit number is the member's declaration index, the same one IsNull and
            // WriteMember test. Reordering members therefore moves their bits.
            out.jsonNulls.set(I);
            return true;
        }
        if constexpr (IsVector<T>::value) {
            // The option is applied to record members only; list elements and map values reach
            // ReadValue directly, where a null fails as "expected an array".
            if (opt.nullListIsEmpty) {
                field.clear();
                return true;
            }
        }
        err.path.clear();
        err.message = "null is not allowed here";
        return false;
    }
    // Clears a bit left from an earlier read into the same record, so that a string is not taken
    // for null.
    if constexpr (std::is_same_v<T, std::string> && HasNullMask<R>) out.jsonNulls.reset(I);
    return ReadValue(v, field, err, opt);
}

// Gives ReadRecord a run-time list of members. Each member has its own type, so a Thunk per index
// hides it behind one common function signature.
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
        // The pack expands in order, so an entry's position equals the member's declaration index.
        return std::vector<Entry>{Entry{MemberAt<I, R>().name, &Thunk<I>}...};
    }

    static const std::vector<Entry>& Entries() {
        // Built on first use and then shared by all reads of this record and tree type;
        // initialization of a local static is thread-safe.
        static const std::vector<Entry> entries = Build(std::make_index_sequence<MemberCount<R>()>{});
        return entries;
    }
};

// Walks the keys present in the JSON, not the declared members, so a member the object lacks is
// never touched. It writes straight into out, and members read before a failure keep their new
// values.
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
            // Wraps the search around so that each entry is tried once: with n = 3 and cursor = 2
            // the order is 2, 0, 1. Keys in declaration order match on the first try.
            if (idx >= n) idx -= n;
            if (entries[idx].name == key) {
                found = idx;
                break;
            }
        }
        if (found == n) {
            // Unknown keys are skipped unless the caller is strict; the cursor stays put, so the
            // next declared key is still found quickly.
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
bool Read(const J& value, T& out, Error* error, const ReadOptions& options) {
    // Stands in when the caller passes no Error, so the readers below can take a reference without
    // testing for null.
    Error local;
    Error& err = error ? *error : local;
    // Clears a message left from an earlier call; after a successful read the error is empty.
    err = Error{};
    return detail::ReadValue(value, out, err, options);
}

// Reads a whole value; no value on failure.
template <class T, class J>
std::optional<T> ReadAs(const J& value, Error* error, const ReadOptions& options) {
    // A partly filled value stays local and is dropped on failure, unlike with Read.
    T out{};
    if (!Read(value, out, error, options)) return std::nullopt;
    return out;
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
        // An absent Nullable leaves its key out altogether, whereas an empty std::optional is
        // written as null.
        if (field.IsAbsent()) return;
    }
    if constexpr (HasNullMask<R>) {
        if constexpr (std::is_same_v<MT, std::string>) {
            // The bit wins over the string's content. Code that gives such a member a new value
            // must also clear its bit, or null is still written.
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
    // Starts as an explicit object so that a record without members gives {} and not null. The
    // comma fold below runs left to right, which puts the keys in declaration order.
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
        // Floats take a detour to keep their short decimal form; doubles are stored directly
        // above.
        return FloatToJson(v);
    } else if constexpr (IsJsonTree<T>::value) {
        return OrderedJson(v);
    } else if constexpr (IsOptional<T>::value) {
        if (!v) return OrderedJson(nullptr);
        return WriteValue(*v);
    } else if constexpr (IsNullableT<T>::value) {
        // Outside a record, for example in a list, there is no key to leave out, so an absent
        // value is written as null too.
        if (!v.HasValue()) return OrderedJson(nullptr);
        return WriteValue(*v);
    } else if constexpr (IsVector<T>::value) {
        // Created as an array up front, so an empty list is written as [] and not as null.
        OrderedJson arr = OrderedJson::array();
        for (const auto& e : v) arr.push_back(WriteValue(e));
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        OrderedJson obj = OrderedJson::object();
        // std::map iterates in key order, so the output is sorted by key whatever order the
        // entries were added in.
        for (const auto& [k, e] : v) obj[k] = WriteValue(e);
        return obj;
    } else if constexpr (Record<T>) {
        return WriteRecord(v);
    } else {
        static_assert(sizeof(T) == 0, "engine::json: unsupported member type");
    }
}

}  // namespace detail

template <class T>
OrderedJson Write(const T& value) {
    return detail::WriteValue(value);
}

// ---- parse and map -----------------------------------------------------------------------

template <class T>
std::optional<T> ReadText(std::string_view text, const ReadOptions& readOptions, const ParseOptions& options,
                          std::string* error) {
    // Parse failures have already been stored and logged by ParseOrdered when this returns
    // nothing, so only mapping failures are reported below.
    auto tree = ParseOrdered(text, options, error);
    if (!tree) return std::nullopt;
    Error err;
    auto value = ReadAs<T>(*tree, &err, readOptions);
    if (!value) {
        if (error) *error = err.ToString();
        if (options.log) LogReadFailure(options, err, text);
    }
    return value;
}

// The leaf readers and writers every record shares are built once, in record.cpp.
#define ENGINE_JSON_LEAVES(X) \
    X(bool) X(int32_t) X(uint32_t) X(int64_t) X(uint64_t) X(float) X(double) X(std::string)
// Keeps files that include this header from instantiating the leaf readers and writers themselves;
// they link to the copies built in record.cpp. Containers and records are still instantiated where
// they are used.
#define ENGINE_JSON_EXTERN_READ(T)                                                                \
    extern template bool detail::ReadValue<T, Json>(const Json&, T&, Error&, const ReadOptions&); \
    extern template bool detail::ReadValue<T, OrderedJson>(const OrderedJson&, T&, Error&,        \
                                                           const ReadOptions&);                   \
    extern template OrderedJson detail::WriteValue<T>(const T&);
ENGINE_JSON_LEAVES(ENGINE_JSON_EXTERN_READ)
#undef ENGINE_JSON_EXTERN_READ

}  // namespace engine::json
