/*
 * Makes a building of the kind its table row names and turns taps on its view into home screens.
 * Create constructs the entity first and registers its tap handler last; Release takes the handler
 * out again. A tap event carries only a building id, so a handler drops ids other than its
 * entity's own. Stand buildings then compare the shared GuildhallEntity::Instance level with their
 * row's requirement before the kind's own action runs, while the gold ore acts directly.
 */
#include "home/Entity.h"

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/HomeScreens.h"

namespace Kestrov::Entity {
namespace {

enum BuildingType : int32_t { kTownHall = 1, kTavern = 2, kGoldOre = 3, kMarket = 4 };

// The town hall outlives the registry's entries, but not the engine.
void KeepTownHall(std::shared_ptr<GuildhallEntity> hall) {
    // One reset hook serves every hall made between two resets. The hook clears the flag, so the
    // first hall after a reset arms it again.
    static bool armed = false;
    if (!armed && engine::Engine::Exists()) {
        armed = true;
        engine::Engine::AtReset([] {
            GuildhallEntity::Instance.reset();
            armed = false;
        });
    }
    GuildhallEntity::Instance = std::move(hall);
}

// A 64-bit tap handler keyed by the entity and the operation; it holds the entity weakly.
template <class T>
Callback<int64_t> TapHandler(T* self, const char* operation, void (T::*member)(int64_t)) {
    std::weak_ptr<Entity> weak = self->weak_from_this();
    std::function<void(int64_t)> fn = [weak, member](int64_t id) {
        // The lock keeps the entity alive through the call. The Released check still matters: a
        // removed town hall stays alive through Instance, so its lock succeeds.
        auto alive = weak.lock();
        if (!alive || alive->Released()) return;
        (static_cast<T*>(alive.get())->*member)(id);
    };
    // Function objects cannot be compared, so removal relies on the key: Listen(false) builds a
    // fresh closure with the same entity and operation name.
    return KeyedHandler<int64_t>(self, operation, std::move(fn));
}

}  // namespace

Entity::Entity(std::shared_ptr<const DB::BuildingData> data, engine::Vector3Int position, int32_t level)
    : Data(std::move(data)), Position(position), Level(level) {}

std::shared_ptr<Entity> Entity::Create(std::shared_ptr<const DB::BuildingData> data,
                                       engine::Vector3Int position, int32_t level) {
    std::shared_ptr<Entity> entity;
    // A missing row counts as type 0 and, like an unlisted type, gives a plain Entity that
    // registers no handler.
    switch (data ? data->BuildingType : 0) {
        case kTownHall: {
            auto hall = std::make_shared<GuildhallEntity>(data, position, level);
            // Instance shares this object with the caller, so later changes to its Level reach the
            // gate at once.
            KeepTownHall(hall);
            entity = hall;
            break;
        }
        case kTavern:
            entity = std::make_shared<PubEntity>(data, position, level);
            break;
        case kGoldOre:
            entity = std::make_shared<GoldOreEntity>(data, position, level);
            break;
        case kMarket:
            entity = std::make_shared<MarketEntity>(data, position, level);
            break;
        default:
            entity = std::make_shared<Entity>(data, position, level);
            break;
    }
    entity->Listen(true);
    return entity;
}

// ---- StandBuildEntity

void StandBuildEntity::Listen(bool value) {
    EventDispatcher::RegisterEvent(
        EventDefine::Eve_OnBuildEntityViewOnPointerClickPass,
        TapHandler(this, "StandBuildEntity.CheckClickBuild", &StandBuildEntity::CheckClickBuild), value);
}

void StandBuildEntity::Release() {
    Listen(false);
    Entity::Release();
}

void StandBuildEntity::CheckClickBuild(int64_t ID) {
    // The UID is widened instead of narrowing ID: 4294967301 cut to 32 bits would wrongly match
    // building 5.
    if (ID != static_cast<int64_t>(UID())) return;
    const int32_t need = Data ? Data->NeedMainBuildingLevel : 0;
    // Without a town hall the gate reads level 0: only buildings that need none open.
    const int32_t hallLevel = GuildhallEntity::Instance ? GuildhallEntity::Instance->Level : 0;
    // With a need of 3, a hall at level 3 passes and one at level 2 brings up the tip.
    if (hallLevel >= need) {
        OnCheckClickBuildPass();
        return;
    }
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
        BaseUtility::GetLanguage("Tip"), engine::Format(BaseUtility::GetLanguage("NeedMainBulidingLv"), need),
        nullptr, nullptr, true);
}

GuildhallEntity::GuildhallEntity(std::shared_ptr<const DB::BuildingData> data, engine::Vector3Int position,
                                 int32_t level)
    : StandBuildEntity(std::move(data), position, level) {}

void GuildhallEntity::OnCheckClickBuildPass() {
    if (HomeScreens* screens = HomeScreens::Current()) screens->OpenTownHall_Panel(UID(), Level);
}

void PubEntity::OnCheckClickBuildPass() {
    if (HomeScreens* screens = HomeScreens::Current()) screens->StartTavern_Panel(UID());
}

// ---- GoldOreEntity

void GoldOreEntity::Listen(bool value) {
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass,
                                   TapHandler(this, "GoldOreEntity.OnClick", &GoldOreEntity::OnClick), value);
}

// Entity::Release only sets the flag, so a kind that listens must remove its handler itself.
void GoldOreEntity::Release() {
    Listen(false);
    Entity::Release();
}

void GoldOreEntity::OnClick(int64_t ID) {
    if (ID != static_cast<int64_t>(UID())) return;
    if (HomeScreens* screens = HomeScreens::Current()) screens->StartTavern_Panel(UID());
}

}  // namespace Kestrov::Entity
