#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Active in the hierarchy, found the long way: by walking up the parents.
bool WalkedActivity(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

// Counts each time it is told that its object's activity flipped, and what it was told.
struct ActivityWatcher : Component {
    std::vector<bool> told;
    void Awake() override { WatchActivation(); }
    void OnHierarchyActiveChanged() override { told.push_back(gameObject().activeInHierarchy()); }
};

class ActivityTest : public EngineTest {};

// Random SetActive and SetParent on a small forest: the kept flag always equals the walk, and a
// watcher hears of exactly the flips.
TEST_F(ActivityTest, TheKeptFlagFollowsEveryChangeOfAnAncestor) {
    std::mt19937 rng(7);
    std::vector<std::shared_ptr<GameObject>> objs;
    std::vector<ActivityWatcher*> watchers;
    std::vector<bool> last;
    for (int i = 0; i < 24; ++i) {
        GameObject* parent = i > 0 && rng() % 3 != 0 ? objs[rng() % objs.size()].get() : nullptr;
        auto o = GameObject::Create("o" + std::to_string(i), parent);
        watchers.push_back(o->AddComponent<ActivityWatcher>());
        objs.push_back(o);
        last.push_back(true);
    }
    for (int step = 0; step < 2000; ++step) {
        auto& o = objs[rng() % objs.size()];
        if (rng() % 2 == 0) {
            o->SetActive(rng() % 2 == 0);
        } else {
            GameObject* to = rng() % 4 == 0 ? nullptr : objs[rng() % objs.size()].get();
            o->SetParent(to);  // refused (and logged) when it would make a cycle
        }
        for (size_t k = 0; k < objs.size(); ++k) {
            const bool now = WalkedActivity(*objs[k]);
            ASSERT_EQ(objs[k]->activeInHierarchy(), now) << "object " << k << " after step " << step;
            if (now != last[k]) {
                ASSERT_FALSE(watchers[k]->told.empty());
                EXPECT_EQ(watchers[k]->told.back(), now);
            }
            last[k] = now;
        }
    }
    for (size_t k = 0; k < objs.size(); ++k) {
        // Told once per flip: alternating, starting from a flip to inactive.
        const auto& t = watchers[k]->told;
        for (size_t n = 0; n < t.size(); ++n) ASSERT_EQ(t[n], n % 2 == 1) << "object " << k;
    }
}

TEST_F(ActivityTest, ANewChildAndATemplateLikeTreeStartFromTheirParent) {
    auto root = GameObject::Create("root");
    root->SetActive(false);
    auto child = GameObject::Create("child", root.get());
    auto grandchild = GameObject::Create("grandchild", child.get());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    child->SetActive(false);
    grandchild->SetParent(nullptr);  // out from under the inactive child
    EXPECT_TRUE(grandchild->activeInHierarchy());
    grandchild->SetParent(child.get());
    EXPECT_FALSE(grandchild->activeInHierarchy());
}

}  // namespace
