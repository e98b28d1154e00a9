// Any bytes into every table's load: no crash, no exception out, no undefined behaviour. What
// loads is read back through the same accessors the game uses.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/AllTables.h"
#include "tables/Columns.h"
#include "tables/DBLoader.h"

namespace {

template <class T>
void Touch() {
    for (const auto& row : T::GetAll()) (void)row->id;
}

void TouchLayouts() {
    for (const auto& row : DB::DungeonsData::GetAll())
        for (const auto& line : DB::Items(row->Weave)) (void)DB::AtOr(line.Data, 5, 0);
    for (const auto& row : DB::EffectData::GetAll()) (void)DB::IntListAt(row->Parm, 3);
    for (const auto& row : DB::EquipmentPartIconData::GetAll()) (void)DB::At(row->MergeNoEquipmentIcons, 2);
    for (const auto& row : DB::LevelData::GetAll()) (void)DB::Pairs(row->LevelUpReward);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    DB::LoadOptions quiet;
    quiet.log = false;
    DB::LoadOptions strict = quiet;
    strict.strict = true;
    for (const auto& table : DB::DBLoader::Tables()) {
        table.loadText(text, quiet);
        table.loadText(text, strict);
    }
    // Only loaded tables are read: an empty one would ask the (absent) text source.
    if (DB::ItemData::IsLoaded()) Touch<DB::ItemData>();
    if (DB::LanguageData::IsLoaded()) (void)DB::LanguageText("Tip");
    if (DB::DungeonsData::IsLoaded() && DB::EffectData::IsLoaded() && DB::EquipmentPartIconData::IsLoaded() &&
        DB::LevelData::IsLoaded())
        TouchLayouts();
    (void)DB::ParseIntList(text);
    for (const auto& table : DB::DBLoader::Tables()) table.unload();
    return 0;
}
