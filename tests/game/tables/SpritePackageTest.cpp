// The "Sprite" UI package that holds every icon the tables name is accepted by the UI toolkit.
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/ui/package.h"
#include "support/engine_fixture.h"

class SpritePackageTest : public testing_support::EngineTest {};

TEST_F(SpritePackageTest, TheToolkitAcceptsThePackageAndResolvesItsIcons) {
    auto text = engine::ReadFile(testing_support::SourceDir() / "content/ui/FGUI/Sprite.json");
    ASSERT_TRUE(text);
    auto& packages = engine::ui::Packages::Current();
    const auto* pkg = packages.AddFromText(*text, "FGUI/Sprite");
    ASSERT_NE(pkg, nullptr);
    EXPECT_EQ(pkg->name, "Sprite");
    ASSERT_FALSE(pkg->items.empty());
    for (const char* icon :
         {"Icon_Gold", "Wood", "Equip_Weapon_5", "MergeSlot_Shoe_1", "Build_TownHall", "Bonus_1"})
        EXPECT_FALSE(packages.GetItemURL("Sprite", icon).empty()) << icon;
}
