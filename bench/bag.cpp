// The bag's list with 500 pieces and 200 material stacks, each cost against a baseline measured in
// the same run.
//   BM_BagSort     one sort of the list (the level sort: every piece row moved to the top in
//                  order, the list laid out after each move, since the list is not virtual); "us"
//                  per sort, "ratio" against sorting the same rows alone, without the list.
//   BM_BagRebuild  the list rebuilt as an inventory event rebuilds it: every item back to the
//                  pool, 500 pieces, the separator and 200 stacks taken and filled again, the
//                  active sort re-applied and the wear and level badges; "us" per rebuild, "ratio"
//                  against returning and taking the same 701 items from the pool, unfilled.
//   BM_BagSortAndRebuild  both, as one inventory event with a sort after it; "us" (goal: under 2000).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/root.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIPackageManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "tables/DBLoader.h"
#include "tables/EquipmentData.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "content";

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.paths.resources = kContent / "ui";  // the packages as the build copies them: FGUI/<Package>.json
    return o;
}

constexpr int32_t kFirstExtra = 3000;

// The bag of a player with 500 unworn pieces (every piece kind, levels 1 to 9) and 200 material
// stacks (the six level-up stones and 194 more materials added to the item table).
struct FullBag {
    engine::Engine engine{Options()};
    UI_Project::Bag_Panel* bag = nullptr;

    FullBag() {
        DB::DBLoader::SetTextSource([](const std::string& name) -> std::optional<std::string> {
            auto text = engine::ReadFile(kContent / "tables" / (name + ".json"));
            if (!text || name != "ItemData") return text;
            // 194 more materials beside the six stones, so that the bag can hold 200 stacks.
            auto rows = nlohmann::json::parse(*text);
            for (int32_t id = kFirstExtra; id < kFirstExtra + 194; ++id)
                rows.push_back({{"id", id},
                                {"Name", "M"},
                                {"Dec", ""},
                                {"Prefab", ""},
                                {"Type", 2},
                                {"RarityIcon", "Rarity_2"},
                                {"CircleIcon", "Circle_2"},
                                {"Icon", "Icon_Mat_Weapon"},
                                {"CanADD", 1}});
            return rows.dump();
        });
        DB::DBLoader::Load();
        engine::ui::Root::Get();
        UIManager::Instance()->Initialize();
        UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
        UIPackageManager::Instance()->AddPackage("FGUI/Common");
        PlayerMessageManager::Instance()->Initialize();
        auto* inventory = BagManager::Instance();
        inventory->Initialize();
        const auto pieces = DB::EquipmentData::GetAll();
        for (int i = 0; i < 500; ++i)
            inventory->ChangeEquipmentDatanum(pieces[static_cast<size_t>(i) % pieces.size()]->id, 10000 + i,
                                              1, 1 + i % 9);
        for (int32_t id = 2101; id <= 2106; ++id) inventory->ChangeItemDatanum(id, 5);
        for (int32_t id = kFirstExtra; id < kFirstExtra + 194; ++id) inventory->ChangeItemDatanum(id, 3);
        bag = UIManager::Instance()->GetUI<UI_Project::Bag_Panel>();
        bag->RefreshNormalListdata();
    }
    int Rows() const { return bag->DataList->numChildren(); }
};

// The level sort's order on the rows alone.
void SortRowsAlone(std::vector<EquipmentItems> rows) {
    std::vector<std::pair<int32_t, const EquipmentItems*>> keyed;
    keyed.reserve(rows.size());
    for (const auto& r : rows) {
        auto d = DB::EquipmentData::Get(r.ExcelId);
        keyed.emplace_back(d ? d->EquipmentZZ : 0, &r);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.second->Level, a.first, -int64_t{a.second->Part}, a.second->ExcelId) <
               std::make_tuple(b.second->Level, b.first, -int64_t{b.second->Part}, b.second->ExcelId);
    });
    benchmark::DoNotOptimize(keyed.data());
}

void BM_BagSort(benchmark::State& state) {
    FullBag full;
    Clock::duration sort{}, alone{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        full.bag->LevelSort_Click();
        auto t1 = Clock::now();
        SortRowsAlone(full.bag->AllEquipments);
        auto t2 = Clock::now();
        sort += t1 - t0;
        alone += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["us"] = Micros(sort) / n;
    state.counters["ratio"] = alone.count() > 0 ? double(sort.count()) / double(alone.count()) : 0.0;
    state.counters["rows"] = full.Rows();
}
BENCHMARK(BM_BagSort)->Unit(benchmark::kMicrosecond);

void BM_BagRebuild(benchmark::State& state) {
    FullBag full;
    auto& list = *full.bag->DataList;
    Clock::duration rebuild{}, bare{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        full.bag->RefreshNormalListdata();
        auto t1 = Clock::now();
        const int count = list.numChildren();
        list.RemoveChildrenToPool();
        for (int i = 0; i < count - 1; ++i) list.AddItemFromPool();
        list.AddItemFromPool(UI_Project::BagPackage::ListItemTip::URL);
        auto t2 = Clock::now();
        rebuild += t1 - t0;
        bare += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["us"] = Micros(rebuild) / n;
    state.counters["ratio"] = bare.count() > 0 ? double(rebuild.count()) / double(bare.count()) : 0.0;
    state.counters["rows"] = full.Rows();
}
BENCHMARK(BM_BagRebuild)->Unit(benchmark::kMicrosecond);

void BM_BagSortAndRebuild(benchmark::State& state) {
    FullBag full;
    Clock::duration both{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        full.bag->RefreshNormalListdata();
        full.bag->QualitySort_Click();
        both += Clock::now() - t0;
    }
    state.counters["us"] = Micros(both) / double(state.iterations());
    state.counters["rows"] = full.Rows();
}
BENCHMARK(BM_BagSortAndRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
