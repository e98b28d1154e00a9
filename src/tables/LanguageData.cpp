#include "tables/LanguageData.h"

namespace DB {

std::string LanguageText(const std::string& key) {
    auto row = LanguageData::Get(key);
    return row ? row->CHS : std::string();
}

}  // namespace DB
