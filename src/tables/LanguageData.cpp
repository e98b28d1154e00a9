/*
 * Applies the language table's loader and looks up texts by string key.
 */
#include "tables/LanguageData.h"

#include "tables/TableLoader.h"

DB_TABLE_LOADER(DB::LanguageData)

namespace DB {

std::string LanguageText(const std::string& key) {
    auto row = LanguageData::Get(key);
    return row ? row->CHS : std::string();
}

}  // namespace DB
