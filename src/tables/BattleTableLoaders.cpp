// The loaders of the battle tables.
#include "tables/ActorSkillData.h"
#include "tables/BuffData.h"
#include "tables/BulletData.h"
#include "tables/DungeonsConfigData.h"
#include "tables/DungeonsData.h"
#include "tables/EffectData.h"
#include "tables/GuardSkillData.h"
#include "tables/MonsterData.h"
#include "tables/MonsterSkill.h"
#include "tables/TableLoader.h"

// Applies DB_TABLE_LOADER to the nine battle row types. The order of these lines does not set the
// order of loading, which DBLoader::LoadOrder() decides by table name.
DB_TABLE_LOADER(DB::ActorSkillData)
DB_TABLE_LOADER(DB::BuffData)
DB_TABLE_LOADER(DB::BulletData)
DB_TABLE_LOADER(DB::DungeonsConfigData)
DB_TABLE_LOADER(DB::DungeonsData)
DB_TABLE_LOADER(DB::EffectData)
DB_TABLE_LOADER(DB::GuardSkillData)
DB_TABLE_LOADER(DB::MonsterData)
DB_TABLE_LOADER(DB::MonsterSkill)
