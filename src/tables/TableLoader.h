#pragma once
// The loading members of Table<Row>: reading a table's text into rows. They live here, not in
// Table.h, so that the many files that only look rows up compile none of the JSON reader; each
// row class's loader is built once, by DB_TABLE_LOADER(Row) at namespace scope in one .cpp file.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/record_io.h"
#include "tables/Table.h"

namespace DB {

template <class Row, class Key>
bool Table<Row, Key>::Load() {
    auto text = TableSource::Read(std::string(Row::TableName));
    if (!text) return false;
    return LoadFromText(*text);
}

template <class Row, class Key>
bool Table<Row, Key>::LoadFromText(std::string_view text, const LoadOptions& options) {
    try {
        return Commit(text, options);
    } catch (const std::exception& e) {
        detail::LogLoadFailure(Row::TableName, e.what());
        return false;
    }
}

template <class Row, class Key>
bool Table<Row, Key>::Commit(std::string_view text, const LoadOptions& options) {
    struct Context {
        std::vector<RowPtr> rows;
    } ctx;
    detail::RowReader reader{&ctx, [](void* c, const engine::json::OrderedJson& value,
                                      const engine::json::ReadOptions& ro, engine::json::Error& err) {
                                 auto row = std::make_shared<Row>();
                                 if (!engine::json::Read(value, *row, &err, ro)) return false;
                                 static_cast<Context*>(c)->rows.push_back(std::move(row));
                                 return true;
                             }};
    size_t count = 0;
    if (!detail::ParseTable(Row::TableName, text, options, count, reader)) return false;
    std::unordered_map<Key, RowPtr> map;
    map.reserve(ctx.rows.size());
    for (const auto& row : ctx.rows) map[row->id] = row;  // a later duplicate key wins
    auto list = std::make_shared<const std::vector<RowPtr>>(std::move(ctx.rows));
    auto& s = State();  // list and map change together, after everything has been read
    s.list = std::move(list);
    s.map = std::move(map);
    return true;
}

}  // namespace DB

// Builds the loader of one row class (a fully qualified name, at global scope).
#define DB_TABLE_LOADER(Row)                            \
    template bool DB::Table<Row, Row::KeyType>::Load(); \
    template bool DB::Table<Row, Row::KeyType>::LoadFromText(std::string_view, const DB::LoadOptions&);
