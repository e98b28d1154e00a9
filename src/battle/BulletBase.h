#pragma once
// A ball or an enemy projectile. (Stand-in until the balls are built: the row it flies by.)
#include <cstdint>
#include <memory>

#include "foundation/pool/BaseObject.h"
#include "tables/BulletData.h"

class EnemyBase;

class BulletBase : public BaseObject {
public:
    int32_t BulletId = 0;
    std::shared_ptr<const DB::BulletData> ExcelData;
    // The effect it runs on what it hits; 0 without a row.
    int32_t Effect() const { return ExcelData ? ExcelData->Effect : 0; }
    void Fire() {}
};
