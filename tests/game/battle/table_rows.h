#pragma once
// Test rows loaded beside a sample table's own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "support/engine_fixture.h"

namespace battle_test {

// Reloads `Table` from content/tables/<name>.json with `rows` appended.
template <class Table>
void AddRows(const std::string& name, const std::vector<nlohmann::json>& rows) {
    auto text = engine::ReadFile(testing_support::SourceDir() / "content/tables" / (name + ".json"));
    ASSERT_TRUE(text);
    auto all = nlohmann::json::parse(*text);
    for (const auto& r : rows) all.push_back(r);
    ASSERT_TRUE(Table::LoadFromText(all.dump()));
}

}  // namespace battle_test
