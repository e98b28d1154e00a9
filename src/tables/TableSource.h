#pragma once
// Where the tables' JSON texts come from: the boot installs the asset bundles' text assets, tests
// install a reader of content/tables. Reset with the engine.
#include <functional>
#include <optional>
#include <string>

namespace DB {

class TableSource {
  public:
    using Source = std::function<std::optional<std::string>(const std::string& tableName)>;

    static void Set(Source source);
    // The text of the table's asset; no text (logged) when there is no source or no such asset.
    static std::optional<std::string> Read(const std::string& tableName);
    static bool IsSet();
};

}  // namespace DB
