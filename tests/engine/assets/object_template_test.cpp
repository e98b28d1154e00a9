/*
 * Parses JSON templates and builds object trees from them, with component types resolved by name
 * through TemplateRegistry. FromJson checks the shape and reports a bad template through its error
 * string, while Instantiate turns component names into components and only logs those it cannot
 * build. A type must therefore be registered before Instantiate, not before FromJson. The
 * registered types live as long as the engine does.
 */
#include "engine/assets/object_template.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {

struct Spinner : engine::Component {
    float speed = 0;
    std::string label;
    // Returning false refuses the fields, and the check comes before any assignment, so a refused
    // component keeps its defaults. A missing field is not an error: speed becomes 0 and label
    // empty.
    bool ApplyTemplateFields(const engine::json::Json& f) {
        if (f.contains("speed") && !f["speed"].is_number()) return false;
        speed = f.value("speed", 0.0f);
        label = f.value("label", std::string());
        return true;
    }
};
struct Marker : engine::Component {};

class ObjectTemplateTest : public testing_support::EngineTest {};

// Of the three components on the root, one is valid, one is never registered and one has a
// throwing factory, so a single tree covers success and both failures.
constexpr const char* kTree = R"({
  "name": "Ball", "tag": "Ball", "layer": 8,
  "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 2, 1]},
  "components": [{"type": "Spinner", "fields": {"speed": 12.5, "label": "fast"}},
                 {"type": "Unknown"},
                 {"type": "Thrower"}],
  "children": [{"name": "Shadow", "active": false, "components": [{"type": "Marker"}],
                "transform": {"eulerAngles": [30, 0, 45]},
                "children": [{"name": "Deep"}]},
               {"name": "Trail"}]
})";

TEST_F(ObjectTemplateTest, BuildsTheTreeThroughTheRegistry) {
    engine::TemplateRegistry::Register<Spinner>("Spinner");
    engine::TemplateRegistry::Register<Marker>("Marker");
    engine::TemplateRegistry::Register(
        "Thrower", [](engine::GameObject&, const engine::json::Json&) -> engine::Component* {
            throw std::runtime_error("boom");
        });
    std::string error;
    auto t = engine::ObjectTemplate::FromJson("ball", kTree, &error);
    ASSERT_TRUE(t) << error;
    // The log is emptied after parsing, so the errors found below come from Instantiate.
    engine::Log::Clear();
    auto root = t->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Ball");
    EXPECT_EQ(root->tag, "Ball");
    EXPECT_EQ(root->layer, 8);
    EXPECT_EQ(root->transform().position.x, 1);
    EXPECT_EQ(root->transform().position.y, 2);
    // A single "rotation" number is the angle about z, whereas "eulerAngles" on the child sets all
    // three.
    EXPECT_EQ(root->transform().rotationZ(), 90);
    EXPECT_EQ(root->transform().scale.x, 2);
    auto* spin = root->GetComponent<Spinner>();
    ASSERT_TRUE(spin);
    EXPECT_FLOAT_EQ(spin->speed, 12.5f);
    EXPECT_EQ(spin->label, "fast");
    // Both children are built even though two of the root's components failed before them.
    ASSERT_EQ(root->children().size(), 2u);
    auto* shadow = root->FindChild("Shadow");
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(shadow->transform().eulerAngles, (engine::Vector3{30, 0, 45}));
    EXPECT_TRUE(shadow->GetComponent<Marker>());
    EXPECT_TRUE(root->FindInChildren("Shadow/Deep"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "\"Unknown\""));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "boom"));

    // A second instance is a separate tree.
    auto again = t->Instantiate(shadow);
    // Passing a parent hangs the new tree under it, here under a child of the first instance.
    EXPECT_NE(again, root);
    EXPECT_EQ(again->parent(), shadow);
}

TEST_F(ObjectTemplateTest, AFactoryThatRefusesItsFieldsIsLogged) {
    engine::TemplateRegistry::Register<Spinner>("Spinner");
    auto t = engine::ObjectTemplate::FromJson(
        "t", R"({"name":"A","components":[{"type":"Spinner","fields":{"speed":"x"}}]})");
    // The template itself is valid, since FromJson does not know what type a component wants for
    // its fields. The string speed is refused only when the component is built.
    ASSERT_TRUE(t);
    auto root = t->Instantiate();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "refused its fields"));
}

TEST_F(ObjectTemplateTest, RejectsMisshapenTemplates) {
    // Each entry breaks one rule of shape, such as a missing or empty name, a fractional layer or
    // a position with one number. The last one shows that children are checked as strictly as the
    // root.
    for (const char* bad : {
             "",
             "[]",
             R"({"tag":"x"})",
             R"({"name":""})",
             R"({"name":"a","layer":1.5})",
             R"({"name":"a","transform":{"position":[1]}})",
             R"({"name":"a","components":[{"fields":{}}]})",
             R"({"name":"a","components":[{"type":"T","fields":[1]}]})",
             R"({"name":"a","children":[{"tag":"x"}]})",
         }) {
        std::string error;
        EXPECT_FALSE(engine::ObjectTemplate::FromJson("t", bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += R"({"name":"n","children":[)";
    EXPECT_FALSE(engine::ObjectTemplate::FromJson("t", deep));
}

TEST_F(ObjectTemplateTest, TheRegistryEmptiesWithTheEngine) {
    engine::TemplateRegistry::Register<Marker>("Marker");
    // Component types registered before a restart must be registered again afterwards.
    RestartEngine();
    EXPECT_FALSE(engine::TemplateRegistry::Has("Marker"));
}

}  // namespace
