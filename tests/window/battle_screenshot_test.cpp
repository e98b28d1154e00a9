// A battle as the window draws it: the real battle scene from the shipped templates and tables,
// with the built world pictures in a bundle, drawn by SDL's software renderer without a display
// (540 x 960, half the design screen) and checked where the camera puts the board, its blocks,
// the hero and balls in flight. Set WINDOW_TEST_SHOTS to a folder to keep the pictures.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../engine/window/window_test_util.h"
#include "battle/BulletBase.h"
#include "battle/BulletManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/assets/abx1.h"
#include "engine/assets/object_template.h"
#include "engine/core/files.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/window/pixels.h"
#include "engine/window/window.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "game/battle/battle_fixture.h"
#include "world_pictures.h"

namespace battle_test {
namespace {

using engine::window::Pixels;
using engine::window::Rgba;
namespace fs = std::filesystem;

class BattleScreenshotTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        window_test::CopyFontInto(resourcesDir());
        std::string error;
        pictures = window_test::PlantWorldPictures(&error);
        if (pictures.empty()) GTEST_SKIP() << error;
    }

    Pixels Shot(const std::string& name) {
        std::string error;
        auto p = engine::window::RenderOffscreen(540, 960, &error);
        EXPECT_TRUE(p) << error;
        if (!p) return {};
        if (const char* dir = std::getenv("WINDOW_TEST_SHOTS"); dir && *dir)
            engine::window::SavePng(*p, fs::path(dir) / (name + ".png"));
        return *p;
    }

    // Where a world point lands in the 540 x 960 picture.
    static engine::Vector2 At(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x / 2, s.y / 2};
    }

    // The average colour of the middle of a picture (a fraction `part` of each side).
    static Rgba Middle(const Pixels& p, float part) {
        const int w = std::max(1, int(p.width * part)), h = std::max(1, int(p.height * part));
        return p.Average((p.width - w) / 2, (p.height - h) / 2, w, h);
    }

    std::vector<std::string> pictures;
};

TEST_F(BattleScreenshotTest, TheBoardItsBlocksTheHeroAndBallsInFlight) {
    ASSERT_TRUE(EnterBattle(1, 101));
    StepSeconds(5.5);  // the smoke the monsters came in with has cleared
    // A volley on its way up, fired as the hero fires it.
    const engine::Vector3 muzzle =
        PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 0.6f, 0};
    BulletManager::Instance()->CreateAllBullets(muzzle, engine::Vector3{0.3f, 1, 0}.Normalized(),
                                                {310000, 310000, 310000, 310000});
    StepSeconds(0.45);
    std::vector<engine::ObjectRef> balls;
    for (const auto& b : BulletManager::Instance()->AllPlayerBullets)
        if (b->GetObj() && b->GetObj()->activeInHierarchy()) balls.push_back(engine::ObjectRef(b->GetObj()));
    ASSERT_FALSE(balls.empty());
    const Pixels shot = Shot("battle");
    ASSERT_EQ(shot.width, 540);
    EXPECT_GT(shot.DistinctColours(), 2000u) << "a drawn battle, not a blank screen";

    // Every block shows its kind's picture: the middle of its cell in the picture's colours.
    ASSERT_FALSE(Board()->AllBlocks.empty());
    int checked = 0;
    for (const auto& b : Board()->AllBlocks) {
        engine::GameObject* obj = b->GetObj();
        ASSERT_TRUE(obj);
        const std::string& kind = engine::ObjectTemplate::SourceOf(*obj);
        auto art = engine::window::LoadPng(window_test::PictureFile(kind));
        ASSERT_TRUE(art) << "no picture for " << obj->name() << " (" << kind << ")";
        const engine::Vector2 c = At(obj->WorldPosition());
        const Rgba want = Middle(*art, 0.3f);
        const Rgba got = shot.Average(int(c.x) - 12, int(c.y) - 12, 24, 24);
        EXPECT_TRUE(window_test::Near(got, want, 45)) << obj->name() << " at (" << c.x << ", " << c.y << ")";
        ++checked;
    }
    EXPECT_GT(checked, 0);

    // The board's floor where no block stands, in the chapter's background.
    auto bg = engine::window::LoadPng(window_test::PictureFile("BG_Battle_1"));
    ASSERT_TRUE(bg);
    const engine::Vector2 below = At({0.035f, -5.9f, 0});  // the ledge between the red line and the hero
    EXPECT_TRUE(window_test::Near(shot.Average(int(below.x) - 100, int(below.y) - 3, 40, 6),
                                  bg->Average(int(below.x * 2) - 200, int(below.y * 2) - 6, 80, 12), 25));

    // The hero below the board: its armour's blue.
    const engine::Vector2 hero = At(PlayerBattleManager::Instance()->PlayerObj()->WorldPosition());
    int blue = 0;
    for (int y = int(hero.y) - 30; y < int(hero.y) + 30; ++y)
        for (int x = int(hero.x) - 30; x < int(hero.x) + 30; ++x) {
            const Rgba p = shot.At(x, y);
            blue += p.b > p.r + 50 && p.b > 150;
        }
    EXPECT_GT(blue, 20) << "the hero at (" << hero.x << ", " << hero.y << ")";

    // The balls: bright and pale where they fly.
    for (const auto& ball : balls) {
        const engine::Vector2 p = At(ball->WorldPosition());
        const Rgba c = shot.Average(int(p.x) - 2, int(p.y) - 2, 5, 5);
        EXPECT_GT(int(c.r) + c.g + c.b, 3 * 180) << "a ball at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
}  // namespace battle_test
