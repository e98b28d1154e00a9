#include "battle/BulletManager.h"

#include "battle/BulletBase.h"
#include "battle/LevelManager.h"

#include "tables/BulletData.h"
#include "tables/GlobalData.h"

void BulletManager::OnInitialize() {
    if (Initialized) return;
    BulletSortData.clear();
    // The ball table loads on first use here, before the loader's pass.
    for (const auto& row : DB::BulletData::GetAll())
        BulletSortData.emplace(row->id, row->Sort);  // the first row of an id wins
    if (auto g = DB::GlobalData::Get(11)) _bulletUpSpeedRate = g->FloatParam;
    if (auto g = DB::GlobalData::Get(10)) _maxBulletAttackCanResaveTime = static_cast<float>(g->IntParam);
    if (auto g = DB::GlobalData::Get(9)) _maxBulletAttackUpSpeedTime = static_cast<float>(g->IntParam);
}

void BulletManager::ReCallAllBullet() {
    ++recalls;
    LevelManager::Instance()->PlayerAttackOver();
}

std::shared_ptr<BulletBase> BulletManager::CreateEnemyBullet(int32_t, engine::Vector3, engine::Vector3, EnemyBase*,
                                                             EnemyBase*) {
    return nullptr;
}
