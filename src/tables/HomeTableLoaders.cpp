// The loaders of the player, home base and mission tables.
#include "tables/BuildingData.h"
#include "tables/BuildingShopData.h"
#include "tables/GlobalData.h"
#include "tables/GoldOreData.h"
#include "tables/HeadIconBoxData.h"
#include "tables/HeadIconData.h"
#include "tables/LevelData.h"
#include "tables/MainBuildingData.h"
#include "tables/MissionData.h"
#include "tables/NewPlayerHelpData.h"
#include "tables/PlayerDefaultData.h"
#include "tables/PlayerIconData.h"
#include "tables/PlayerIconFrameData.h"
#include "tables/PublicHouseData.h"
#include "tables/TableLoader.h"
#include "tables/TalentsBigData.h"
#include "tables/TalentsSmallData.h"

// Applies DB_TABLE_LOADER to sixteen row types of the player, home base and mission tables.
// Together with the battle, item and language loaders this covers the 39 types that
// DBLoader::Tables() registers, each in one place. A new table of this group needs its header and
// its line here, besides its entries in Tables() and LoadOrder().
DB_TABLE_LOADER(DB::BuildingData)
DB_TABLE_LOADER(DB::BuildingShopData)
DB_TABLE_LOADER(DB::GlobalData)
DB_TABLE_LOADER(DB::GoldOreData)
DB_TABLE_LOADER(DB::HeadIconBoxData)
DB_TABLE_LOADER(DB::HeadIconData)
DB_TABLE_LOADER(DB::LevelData)
DB_TABLE_LOADER(DB::MainBuildingData)
DB_TABLE_LOADER(DB::MissionData)
DB_TABLE_LOADER(DB::NewPlayerHelpData)
DB_TABLE_LOADER(DB::PlayerDefaultData)
DB_TABLE_LOADER(DB::PlayerIconData)
DB_TABLE_LOADER(DB::PlayerIconFrameData)
DB_TABLE_LOADER(DB::PublicHouseData)
DB_TABLE_LOADER(DB::TalentsBigData)
DB_TABLE_LOADER(DB::TalentsSmallData)
