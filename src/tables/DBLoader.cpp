/*
 * Keeps the registry of tables and runs the start-up load. Tables() wraps the static functions of
 * each row type in a TableInfo, LoadOrder() lists names, and Load() joins the two through Find(),
 * stopping at the first failure. A new table needs an entry in both lists: without the name it is
 * not loaded here, and without the registry entry its name makes Load() fail.
 */
#include "tables/DBLoader.h"

#include "engine/core/log.h"
#include "tables/AllTables.h"

namespace DB {
namespace {

template <class T>
TableInfo Info() {
    // The values fill TableInfo by position. load and isLoaded have the same function type, so
    // swapping them would still compile. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    return TableInfo{
        T::TableName,
        [] { return T::Load(); },
        [](std::string_view text, const LoadOptions& options) { return T::LoadFromText(text, options); },
        [] { T::Unload(); },
        [] { return T::Count(); },
        [] { return T::IsLoaded(); }};
}

}  // namespace

const std::vector<TableInfo>& DBLoader::Tables() {
    // Built on the first call and kept for the rest of the program, so pointers handed out by
    // Find() stay valid.
    static const std::vector<TableInfo> tables = {
        Info<BounsData>(),
        Info<ItemData>(),
        Info<EquipmentData>(),
        Info<EquipmentQualityData>(),
        Info<EquipmentPartIconData>(),
        Info<EquipmentTypeData>(),
        Info<EquipmentNeedMaterialData>(),
        Info<DungeonsConfigData>(),
        Info<PlayerIconData>(),
        Info<PlayerIconFrameData>(),
        Info<DungeonsData>(),
        Info<GuardSkillData>(),
        Info<BuildingData>(),
        Info<MainBuildingData>(),
        Info<MissionData>(),
        Info<BuildingShopData>(),
        Info<PlayerDefaultData>(),
        Info<PublicHouseData>(),
        Info<GlobalData>(),
        Info<GoldOreData>(),
        Info<LevelData>(),
        Info<TalentsSmallData>(),
        Info<TalentsBigData>(),
        Info<NewPlayerHelpData>(),
        Info<PetNeedMaterialData>(),
        Info<PetData>(),
        Info<PetQualityData>(),
        Info<HeadIconData>(),
        Info<HeadIconBoxData>(),
        Info<CardPoolData>(),
        Info<BulletData>(),
        Info<BuffData>(),
        Info<ActorSkillData>(),
        Info<EffectData>(),
        Info<MonsterData>(),
        Info<MonsterSkill>(),
        Info<DropPackageData>(),
        Info<DropPackageSettingData>(),
        Info<LanguageData>(),
    };
    return tables;
}

const std::vector<std::string_view>& DBLoader::LoadOrder() {
    // Names must match T::TableName exactly, since nothing checks them at compile time.
    // CardPoolData stands before and after BulletData, so its load function is called twice.
    static const std::vector<std::string_view> order = {
        "BounsData",
        "ItemData",
        "EquipmentData",
        "EquipmentQualityData",
        "EquipmentPartIconData",
        "EquipmentTypeData",
        "EquipmentNeedMaterialData",
        "DungeonsConfigData",
        "PlayerIconData",
        "PlayerIconFrameData",
        "DungeonsData",
        "GuardSkillData",
        "BuildingData",
        "MainBuildingData",
        "MissionData",
        "BuildingShopData",
        "PlayerDefaultData",
        "PublicHouseData",
        "GlobalData",
        "GoldOreData",
        "LevelData",
        "TalentsSmallData",
        "TalentsBigData",
        "NewPlayerHelpData",
        "PetNeedMaterialData",
        "PetData",
        "PetQualityData",
        "HeadIconData",
        "HeadIconBoxData",
        "CardPoolData",
        "BulletData",
        "CardPoolData",
        "BuffData",
        "ActorSkillData",
        "EffectData",
        "MonsterData",
        "MonsterSkill",
        "DropPackageData",
        "DropPackageSettingData",
        "LanguageData",
    };
    return order;
}

const TableInfo* DBLoader::Find(std::string_view name) {
    // Binding by reference matters: the address returned must be that of the element in the static
    // vector, not of a loop copy.
    for (const auto& t : Tables())
        if (t.name == name) return &t;
    return nullptr;
}

// Tables loaded before a failure stay loaded, as nothing is rolled back here.
bool DBLoader::Load() {
    for (std::string_view name : LoadOrder()) {
        const TableInfo* table = Find(name);
        // The null test comes first, so an unregistered name is reported like a failed load
        // instead of being called through a null pointer.
        if (!table || !table->load()) {
            engine::Log::Error("DBLoader: table " + std::string(name) + " did not load; start-up stops here");
            return false;
        }
    }
    // Counts registered tables, not load calls: 39 here, although the loop made 40.
    engine::Log::Info("DBLoader: " + std::to_string(Tables().size()) + " tables loaded");
    return true;
}

}  // namespace DB
