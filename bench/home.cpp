// The home map's costs on the sample content, each against a baseline measured in the same run.
//   BM_TraceSampleOutlines  the outlines of every building of the sample map (the fixed ones, as
//                           the scene entry traces them); "us" per whole map, "ratio" against
//                           combining the same pictures' meshes alone (the tracer's first step).
//   BM_PointerFrame50       one frame of a finger dragging the ground with 50 buildings on the
//                           map (raycast, pointer events, the camera's move and glide hooks);
//                           "us" per frame, "ratio" against an idle frame of the same scene.
//   BM_Raycast50            one pointer raycast over a building among the 50: "us".
// Goals: a whole map's outlines under 5 ms; a frame's pointer work under 100 µs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/eventsystem/physics_raycaster.h"
#include "engine/render/mesh.h"
#include "engine/ui/root.h"
#include "home/CameraController.h"
#include "home/GridRoot.h"
#include "home/HomeMap.h"
#include "home/MapReceivers.h"
#include "home/PolygonCollider2DMakerEx.h"
#include "tables/BuildingData.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Map {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<PolygonCollider2DMakerEx*> fixed;

    explicit Map(int extraBuildings) {
        if (auto text =
                engine::ReadFile(std::filesystem::path(GAME_SOURCE_DIR) / "content/tables/BuildingData.json"))
            DB::BuildingData::LoadFromText(*text);
        engine::ui::Root::Get();
        home_map::Build();
        engine::GameObject* root = BaseGround::Instance()->EntityRoot.get();
        for (const auto& b : home_map::FixedBuildings())
            fixed.push_back(root->FindChild(std::to_string(b.id))->GetComponent<PolygonCollider2DMakerEx>());
        // More houses on free ground, in rows of 2 × 2 footprints.
        int placed = 0;
        for (int y = -11; y <= 10 && placed < extraBuildings; y += 3)
            for (int x = -11; x <= 10 && placed < extraBuildings; x += 3) {
                const engine::Vector3Int cell{x, y, 0};
                if (!GridRoot::Instance()->GetOverritePutable(cell)) continue;
                home_map::PlaceBuilding(*root, "bench" + std::to_string(placed), cell, 2, 2, "Build_Bench");
                ++placed;
            }
        engine->StepFrame();
    }
    int buildings() const { return int(BaseGround::Instance()->EntityRoot->children().size()); }
};

void TraceAll(Map& map) {
    for (auto* maker : map.fixed) maker->CreatePolygon2DColliderPoints();
}

void CombineAll(Map& map) {
    for (auto* maker : map.fixed) {
        std::vector<engine::CombineInstance> entries;
        for (const auto& sr : maker->spriteRenderers)
            entries.push_back({engine::SpriteGeometry::Of(*sr->sprite).ToMesh(), 0, {}});
        engine::Mesh mesh;
        mesh.CombineMeshes(entries);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}

void BM_TraceSampleOutlines(benchmark::State& state) {
    Map map(0);
    Clock::duration trace{}, combine{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        CombineAll(map);
        const auto t1 = Clock::now();
        TraceAll(map);
        const auto t2 = Clock::now();
        combine += t1 - t0;
        trace += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["us"] = Micros(trace) / n;
    state.counters["ratio"] = combine.count() > 0 ? double(trace.count()) / double(combine.count()) : 0.0;
}

void BM_PointerFrame50(benchmark::State& state) {
    Map map(48);
    state.counters["buildings"] = map.buildings();
    auto& input = engine::ui::Root::Get().input();
    const engine::Vector2 start{120, 330};
    input.Press(start);
    map.engine->StepFrame();
    input.Move(start + engine::Vector2{40, 0});  // the drag begins
    map.engine->StepFrame();
    Clock::duration drag{}, idle{};
    int i = 0;
    for (auto _ : state) {
        // Back and forth, so the camera keeps moving inside the map.
        const float dx = ((i++ / 20) % 2 == 0) ? 6.0f : -6.0f;
        input.Move(input.lastPosition() + engine::Vector2{dx, 3.0f * (dx > 0 ? 1.0f : -1.0f)});
        const auto t0 = Clock::now();
        map.engine->StepFrame();
        const auto t1 = Clock::now();
        map.engine->StepFrame();  // no movement: the same frame without pointer work
        const auto t2 = Clock::now();
        drag += t1 - t0;
        idle += t2 - t1;
    }
    input.Release(input.lastPosition());
    const double n = double(state.iterations());
    state.counters["us"] = Micros(drag) / n;
    state.counters["idle_us"] = Micros(idle) / n;
    state.counters["ratio"] = idle.count() > 0 ? double(drag.count()) / double(idle.count()) : 0.0;
}

void BM_Raycast50(benchmark::State& state) {
    Map map(48);
    const engine::Vector3 hall = map.fixed.front()->gameObject().TransformPoint({0, 1.5f, 0});
    const engine::Vector3 s = CameraController::Instance()->eventCamera()->WorldToScreenPoint(hall);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::RaycastAll({s.x, s.y}));
}

}  // namespace

BENCHMARK(BM_TraceSampleOutlines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerFrame50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast50)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
