#pragma once
// A fresh engine with the sample home map built (the building table from the content), and
// touches through the UI input as a finger or an input script gives them.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/eventsystem/physics_raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/root.h"
#include "home/CameraController.h"
#include "home/GridRoot.h"
#include "home/HomeMap.h"
#include "home/MapReceivers.h"
#include "support/engine_fixture.h"
#include "tables/BuildingData.h"

namespace home_test {

inline std::string ReadContent(const std::string& relative) {
    std::ifstream in(testing_support::SourceDir() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HomeTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(DB::BuildingData::LoadFromText(ReadContent("content/tables/BuildingData.json")));
        engine::ui::Root::Get();
        home_map::Build();
        eng().StepFrame();
        ASSERT_NE(Grid(), nullptr);
        ASSERT_NE(Camera(), nullptr);
    }

    GridRoot* Grid() const { return GridRoot::Instance(); }
    CameraController* Camera() const { return CameraController::Instance(); }
    engine::GameObject* Building(int id) const {
        auto* ground = BaseGround::Instance();
        return ground && ground->EntityRoot ? ground->EntityRoot->FindChild(std::to_string(id)) : nullptr;
    }
    // Screen points (top left, y down) of world points through the map camera, and back.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = Camera()->eventCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector3 WorldOf(engine::Vector2 screen) const {
        return Camera()->ScreenToWorld({screen.x, screen.y, 0});
    }

    // The object the pointer events would go to at a screen point ("" for none).
    std::string EventHit(engine::Vector2 screen) const {
        const auto hit = engine::EventSystem::RaycastAll(screen);
        return hit.isValid() ? hit.gameObject->name() : std::string();
    }

    engine::ui::Input& Touch() { return engine::ui::Root::Get().input(); }
    // A finger going down, then moving in `steps` frames to `to`, and up again.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Touch().Press(from);
        eng().StepFrame();
        for (int i = 1; i <= steps; ++i) {
            Touch().Move(from + (to - from) * (float(i) / float(steps)));
            eng().StepFrame();
        }
        Touch().Release(to);
        eng().StepFrame();
    }
};

}  // namespace home_test
