#pragma once
// Loads all configuration tables once during start-up, in a fixed order, and stops at the first
// table that does not load (the start-up must not go on without its content).
#include <string_view>
#include <vector>

#include "tables/Table.h"
#include "tables/TableSource.h"

namespace DB {

// One table, reachable by name (the loader, the content lint, the fuzz target).
struct TableInfo {
    std::string_view name;
    bool (*load)();
    bool (*loadText)(std::string_view text, const LoadOptions& options);
    void (*unload)();
    size_t (*count)();
    bool (*isLoaded)();
};

class DBLoader {
  public:
    // Where the tables' texts come from (the boot: the bundles' text assets).
    static void SetTextSource(TableSource::Source source) { TableSource::Set(std::move(source)); }

    // Loads every table in the loader's order; false (naming the table in the log) at the first
    // table that fails, leaving the tables after it unloaded.
    static bool Load();

    // The 39 tables, in the order of their first load.
    static const std::vector<TableInfo>& Tables();
    // The 40 loads (the card pool table is loaded twice).
    static const std::vector<std::string_view>& LoadOrder();
    static const TableInfo* Find(std::string_view name);
};

}  // namespace DB
