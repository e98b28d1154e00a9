#pragma once
// Every text the game shows by key, in Simplified Chinese.
#include "tables/Table.h"

namespace DB {

#define DB_LANGUAGEDATA_COLUMNS(COLUMN) \
    COLUMN(String, id)                  \
    COLUMN(String, CHS)

struct LanguageData : Table<LanguageData, std::string> {
    DB_ROW(LanguageData, DB_LANGUAGEDATA_COLUMNS)
};

}  // namespace DB

namespace DB {

// The Chinese text of a key: "" (after the table's error text) for a missing key, "" without an
// error for a key whose text is empty or null.
std::string LanguageText(const std::string& key);

}  // namespace DB
