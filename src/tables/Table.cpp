/*
 * Holds the table code that does not depend on the row type, so it is compiled once while each
 * Table<Row> supplies a callback that builds its own rows. ParseTable turns the text into a JSON
 * tree, hands the array's elements to that callback in file order and stops at the first one
 * refused. The callback collects rows in the caller's context, so the live table stays untouched
 * until parsing has succeeded.
 */
#include "tables/Table.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/json/parse.h"

namespace DB::detail {

std::string KeyText(int32_t key) { return std::to_string(key); }

void LogMissingRow(std::string_view table, std::string_view key) {
    std::string text;
    text.reserve(96 + table.size() + key.size());
    text += " <配置错误>  无法从表 ";
    text += table;
    text += " 中找到ID为: ";
    text += key;
    text += "  的数据，请策划检查！！！";
    engine::Log::Error(text);
}

void RegisterReset(void (*reset)()) { engine::Engine::AtReset(reset); }

void LogLoadFailure(std::string_view table, std::string_view why) {
    engine::Log::Error("Table " + std::string(table) + " failed to load: " + std::string(why));
}

namespace {

// "row 3 (id 103)": the row's place, and its key when the object has a readable one.
std::string RowPlace(const engine::json::OrderedJson& row, size_t index) {
    std::string place = "row " + std::to_string(index);
    if (row.is_object()) {
        auto it = row.find("id");
        // The replace handler keeps dump from throwing when a string id holds invalid UTF-8, so
        // the row can still be named in the log.
        if (it != row.end() && (it->is_number_integer() || it->is_string()))
            place += " (id " +
                     engine::json::CutForLog(
                         it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40) +
                     ")";
    }
    return place;
}

}  // namespace

bool ParseTable(std::string_view table, std::string_view text, const LoadOptions& options, size_t& rowCount,
                const RowReader& reader) {
    const std::string what = "Table " + std::string(table);
    auto fail = [&](const std::string& why) {
        if (options.log) engine::Log::Error(what + " failed to load: " + why);
        return false;
    };
    try {
        engine::json::ParseOptions po;
        po.what = what;
        // The parser's own logging is off because fail reports the error, and only when
        // options.log allows it.
        po.log = false;
        std::string parseError;
        auto tree = engine::json::ParseOrdered(text, po, &parseError);
        if (!tree) return fail("unreadable JSON (" + parseError + "): " + engine::json::CutForLog(text, 160));
        if (!tree->is_array()) return fail("the text is not a JSON array of rows");
        engine::json::ReadOptions ro;
        ro.rejectUnknown = options.strict;
        engine::json::Error err;
        size_t index = 0;
        for (const auto& row : *tree) {
            if (!reader.readRow(reader.context, row, ro, err)) {
                std::string where = RowPlace(row, index);
                if (err.path.empty()) return fail(where + ": " + err.message);
                // A leading dot is dropped, so a path of ".Size" is reported as column Size.
                std::string column = err.path[0] == '.' ? err.path.substr(1) : err.path;
                return fail(where + ", column " + column + ": " + err.message);
            }
            ++index;
        }
        // Set only on success. An empty array also succeeds, with 0 rows, but leaves the map
        // empty, so the next Get loads again.
        rowCount = index;
        return true;
    } catch (const std::exception& e) {
        return fail(std::string("unexpected failure: ") + e.what());
    }
}

}  // namespace DB::detail
