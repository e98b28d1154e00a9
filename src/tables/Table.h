#pragma once
// The one template every configuration table follows. A table is a JSON array of row objects in a
// text asset named like its row class; the rows are kept in file order (`GetAll`) and by key
// (`Get`). A table loads itself on first use when the loader has not run yet.
//
// Rows are shared and read-only: `Get` and `GetAll` hand out shared pointers to const rows, so a
// reload (every re-login runs the loader again) never invalidates a row or a list handed out
// earlier. A reload parses into new storage and replaces the list and the map together only when
// the whole table has been read; a failed load keeps the rows of the last good one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/record.h"
#include "tables/TableSource.h"

namespace DB {

// The seven column forms.
using Int = int32_t;
using Float = float;
using Bool = bool;
using String = std::string;
using IntArray = std::optional<std::vector<int32_t>>;  // absent (no array) is not []
using StringArray = std::optional<std::vector<std::string>>;
struct GameLevelData;
using LevelArray = std::optional<std::vector<GameLevelData>>;

// A table's rows in file order. Holds the list it was taken from, so it stays valid across a
// reload of the table.
template <class Row>
class RowList {
  public:
    using RowPtr = std::shared_ptr<const Row>;
    using Vector = std::vector<RowPtr>;

    RowList() = default;
    explicit RowList(std::shared_ptr<const Vector> rows) : rows_(std::move(rows)) {}

    typename Vector::const_iterator begin() const { return rows().begin(); }
    typename Vector::const_iterator end() const { return rows().end(); }
    size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const RowPtr& operator[](size_t i) const { return rows()[i]; }
    const RowPtr& front() const { return rows().front(); }
    const RowPtr& back() const { return rows().back(); }
    // No row for an index out of range.
    RowPtr At(size_t i) const { return i < size() ? rows()[i] : nullptr; }
    const Vector& rows() const {
        static const Vector empty;
        return rows_ ? *rows_ : empty;
    }

  private:
    std::shared_ptr<const Vector> rows_;
};

struct LoadOptions {
    bool strict = false;  // refuse columns the row class does not declare (the content lint)
    bool log = true;      // log a failure at error level
};

namespace detail {
std::string KeyText(int32_t key);
inline const std::string& KeyText(const std::string& key) { return key; }
void LogMissingRow(std::string_view table, std::string_view key);
// Parses and maps one table's text; defined once in Table.cpp for every row class (through
// the type-erased `RowReader`).
struct RowReader {
    // Allocates an empty row; reads one JSON row into it; enters it in the new list.
    void* context;
    bool (*readRow)(void* context, const engine::json::OrderedJson& value,
                    const engine::json::ReadOptions& options, engine::json::Error& error);
};
bool ParseTable(std::string_view table, std::string_view text, const LoadOptions& options, size_t& rowCount,
                const RowReader& reader);
void RegisterReset(void (*reset)());
void LogLoadFailure(std::string_view table, std::string_view why);
}  // namespace detail

template <class Row, class Key = int32_t>
class Table {
  public:
    using RowPtr = std::shared_ptr<const Row>;
    using KeyType = Key;

    // The row with that key; no row (and the table's error text logged) when it has none.
    static RowPtr Get(const Key& key) {
        auto& s = State();
        if (s.map.empty()) Load();
        auto it = s.map.find(key);
        if (it != s.map.end()) return it->second;
        detail::LogMissingRow(Row::TableName, detail::KeyText(key));
        return nullptr;
    }

    // Every row in file order.
    static RowList<Row> GetAll() {
        auto& s = State();
        if (s.map.empty()) Load();
        return RowList<Row>(s.list);
    }

    // Reads the table from the text asset named like the class. False (logged) on any failure.
    // (The loading members are defined in TableLoader.h and built once per row class.)
    static bool Load();

    // Parses the text into new rows and makes them the table's content; false (logged, the
    // previous content kept) when the text is not a valid table.
    static bool LoadFromText(std::string_view text, const LoadOptions& options = {});

    // Empties the table; the next read loads it again.
    static void Unload() {
        auto& s = State();
        s.list = std::make_shared<const std::vector<RowPtr>>();
        s.map.clear();
    }

    static bool IsLoaded() { return !State().map.empty(); }
    static size_t Count() { return State().list ? State().list->size() : 0; }

    // Whether a string column of this row was JSON null (not the empty string).
    template <class T>
    bool IsNullColumn(T Row::*column) const {
        return engine::json::IsNull(static_cast<const Row&>(*this), column);
    }

  private:
    static bool Commit(std::string_view text, const LoadOptions& options);

    struct Storage {
        std::shared_ptr<const std::vector<RowPtr>> list = std::make_shared<const std::vector<RowPtr>>();
        std::unordered_map<Key, RowPtr> map;
        bool resetRegistered = false;
    };
    static Storage& State() {
        static Storage storage;
        if (!storage.resetRegistered) {
            storage.resetRegistered = true;
            detail::RegisterReset([] { State() = Storage{}; });
        }
        return storage;
    }
};

}  // namespace DB

// Declares a row class's columns once. COLUMNS is a list macro of COLUMN(type, name) entries; the
// type is one of the seven forms above.
#define DB_TABLE_FIELD(type, name) type name{};
#define DB_TABLE_MEMBER(type, name) .Add(#name, &DbRowSelf::name)
#define DB_ROW(Class, COLUMNS)                            \
    using DbRowSelf = Class;                              \
    static constexpr std::string_view TableName = #Class; \
    COLUMNS(DB_TABLE_FIELD)                               \
    engine::json::NullMask jsonNulls;                     \
    static constexpr auto Members = engine::json::Members() COLUMNS(DB_TABLE_MEMBER);
