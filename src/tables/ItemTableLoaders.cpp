// The loaders of the item, equipment, pet and drop tables.
#include "tables/BounsData.h"
#include "tables/CardPoolData.h"
#include "tables/DropPackageData.h"
#include "tables/DropPackageSettingData.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentNeedMaterialData.h"
#include "tables/EquipmentPartIconData.h"
#include "tables/EquipmentQualityData.h"
#include "tables/EquipmentTypeData.h"
#include "tables/ItemData.h"
#include "tables/PetData.h"
#include "tables/PetNeedMaterialData.h"
#include "tables/PetQualityData.h"
#include "tables/TableLoader.h"

// Applies DB_TABLE_LOADER to thirteen row types of the item, equipment, pet and drop tables.
// CardPoolData has one line here even though DBLoader loads it twice, because the repetition
// belongs to LoadOrder(). The order of the lines has no bearing on the order in which DBLoader
// loads the tables.
DB_TABLE_LOADER(DB::BounsData)
DB_TABLE_LOADER(DB::CardPoolData)
DB_TABLE_LOADER(DB::DropPackageData)
DB_TABLE_LOADER(DB::DropPackageSettingData)
DB_TABLE_LOADER(DB::EquipmentData)
DB_TABLE_LOADER(DB::EquipmentNeedMaterialData)
DB_TABLE_LOADER(DB::EquipmentPartIconData)
DB_TABLE_LOADER(DB::EquipmentQualityData)
DB_TABLE_LOADER(DB::EquipmentTypeData)
DB_TABLE_LOADER(DB::ItemData)
DB_TABLE_LOADER(DB::PetData)
DB_TABLE_LOADER(DB::PetNeedMaterialData)
DB_TABLE_LOADER(DB::PetQualityData)
