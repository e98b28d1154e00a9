// The shared widgets: the bindings of "Common" over the real package, the tab pages of the bottom
// bar, the item cell, and the bottom bar as a window of its own.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/root.h"
#include "foundation/ui/FIconHelper.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/CommonBindings.h"
#include "screens/Common/ItemCell.h"
#include "screens/DownBtn_Panel/DownBtn_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens_fixture.h"
#include "tables/EquipmentData.h"
#include "tables/ItemData.h"

namespace {

using namespace UI_Project;

using CommonTest = ScreensTest;

// The binding types look up their children while being constructed, so building one over the real
// package and checking its members shows whether code and package still agree on the child names.
TEST_F(CommonTest, TheCommonComponentsHoldEveryChildTheirBindingsName) {
    Common::DownBtns bar(Make("Common", "DownBtns"));
    ASSERT_TRUE(bar.Root && bar.StateColtrol);
    // One page per tab, numbered in bar order: Shop_Btn is page 0, Bag_Btn 1, Play_Btn 2,
    // Mission_Btn 3 and Game_Btn 4. The later tests select tabs by these numbers.
    EXPECT_EQ(bar.StateColtrol->pageCount(), 5);
    EXPECT_EQ(bar.Root->resourceURL(), Common::DownBtns::URL);
    // The list holds the addresses of the bar's members, which are pointers themselves, so the
    // body dereferences twice to reach a tab's binding.
    for (const auto* tab : {&bar.Shop_Btn, &bar.Bag_Btn, &bar.Play_Btn, &bar.Mission_Btn, &bar.Game_Btn}) {
        const auto& t = **tab;
        ASSERT_TRUE(t.Root);
        EXPECT_TRUE(t.RedPointControl && t.NormalRedPoint && t.Build_LevelRedPoint &&
                    t.MergeEquipmentRedPoint && t.CanLevelUpRedPoint && t.CanWearRedPoint)
            << t.Root->name();
        EXPECT_FALSE(t.NormalRedPoint->visible()) << "badges start hidden";
    }
    EXPECT_TRUE(bar.Shop_Btn_Light && bar.Bag_Btn_Light && bar.Play_Btn_Light && bar.Mission_Btn_Light &&
                bar.Game_Btn_Light);

    Common::TopResData res(Make("Common", "TopResData"));
    for (const auto* b : {&res.Wood_Btn, &res.Heart_Btn, &res.Diamond_Btn, &res.Gold_Btn}) {
        const auto& r = **b;
        EXPECT_TRUE(r.Root && r.CountDownControl && r.AddControl && r.Bar_Res && r.CountDownTime);
    }
    EXPECT_TRUE(Common::Yellow_Btn_3(Make("Common", "Yellow_Btn_3")).num);
    EXPECT_TRUE(Common::FightDataBtn(Make("Common", "FightDataBtn")).TypeContral);
    EXPECT_TRUE(Common::NormalBtn(Make("Common", "NormalBtn")).RedPointControl);
    EXPECT_TRUE(Common::BuildRes_btn(Make("Common", "BuildRes_btn")).titleX);

    // No object binds nothing; an object of another kind is a programming error.
    Common::ResBtn none(nullptr);
    // Joined with "or", so a single member that got bound would fail the check.
    EXPECT_FALSE(none.Root || none.Bar_Res || none.CountDownControl);
    EXPECT_THROW(Common::ResBtn(Make("Common", "DownBtns")), engine::ui::BindError);
    EXPECT_THROW(Common::DownBtns(std::make_shared<engine::ui::TextField>()), engine::ui::BindError);
}

TEST_F(CommonTest, ATapOnATabSelectsItsPageOnceHoweverOftenTheBarIsLinked) {
    auto bar = Make("Common", "DownBtns")->asCom();
    engine::ui::Root::Get().root()->AddChild(bar);
    Common::DownBtns::LinkTabPages(bar);
    Common::DownBtns::LinkTabPages(bar);
    auto state = bar->GetController("StateColtrol");
    int changes = 0;
    // Added after both links, so it counts just the changes that the taps cause.
    state->onChanged.Add([&changes] { ++changes; });
    TapOn(bar->GetChild("Bag_Btn"));
    EXPECT_EQ(state->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    // The chosen tab shows its light twin, which covers it; the others stay tappable.
    EXPECT_FALSE(bar->GetChild("Bag_Btn")->IsDisplayed());
    EXPECT_TRUE(bar->GetChild("Bag_Btn_Light")->IsDisplayed());
    TapOn(bar->GetChild("Game_Btn"));
    EXPECT_EQ(state->selectedIndex(), 4);
    // Counts the handlers themselves: a second one would select page 4 again and leave the same
    // index, so the page check alone could not reveal it.
    EXPECT_EQ(bar->GetChild("Game_Btn")->onClick.Count(), 1u);
}

TEST_F(CommonTest, TheItemCellShowsAPieceOrAStackFromTheTables) {
    auto cell = Make("Common", "Equipment_Cell");
    // Any row will do, because the expected icons are read from the same tables as the cell's.
    auto piece = DB::EquipmentData::GetAll().front();
    ItemCell::ShowPiece(cell, piece->id, "LV7");
    // One id keys both tables: the rarity and piece icons come from the item row, the quality icon
    // from the equipment row.
    auto item = DB::ItemData::Get(piece->id);
    ASSERT_TRUE(item);
    EXPECT_EQ(ChildController(cell, "IsEquimeent")->selectedIndex(), 0);
    EXPECT_EQ(Child(cell, "BGIcon")->icon(), FIconHelper::GetIconUrl(item->RarityIcon));
    EXPECT_EQ(Child(cell, "Equipmenticon")->icon(), FIconHelper::GetIconUrl(item->Icon));
    EXPECT_EQ(Child(cell, "Quality")->icon(), FIconHelper::GetIconUrl(piece->EquipmentQualityIcon));
    // The comparisons above would also pass with two empty addresses; this rules that out for the
    // background.
    EXPECT_FALSE(Child(cell, "BGIcon")->icon().empty());
    EXPECT_EQ(Child(cell, "Level")->text(), "LV7");
    EXPECT_TRUE(Child(cell, "Level")->IsDisplayed());
    EXPECT_FALSE(Child(cell, "MaterialNum")->IsDisplayed());

    // Reuses the cell that just showed a piece, so the checks also prove that the piece's parts
    // disappear when the page goes from 0 to 1.
    ItemCell::ShowStack(cell, 4, "12");
    EXPECT_EQ(ChildController(cell, "IsEquimeent")->selectedIndex(), 1);
    EXPECT_EQ(Child(cell, "Materialicon")->icon(), FIconHelper::GetIconUrl(DB::ItemData::Get(4)->Icon));
    EXPECT_EQ(Child(cell, "MaterialNum")->text(), "12");
    EXPECT_FALSE(Child(cell, "Equipmenticon")->IsDisplayed());
}

TEST_F(CommonTest, AColumnShorterThanTheCodeReadsIsLoggedAndGivesNothing) {
    const std::optional<std::vector<int32_t>> pair = std::vector<int32_t>{7, 9};
    EXPECT_EQ(ColumnAt(pair, 1, "LevelData", "LevelUpReward", 3), 9);
    // A successful read logs nothing, which makes zero the baseline for the count of two below.
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);
    // The index is zero-based: with two elements, 1 is the last valid one and 2 is already past
    // the end. An absent column, tried next, gives the same empty result and its own error.
    EXPECT_EQ(ColumnAt(pair, 2, "LevelData", "LevelUpReward", 3), std::nullopt);
    EXPECT_EQ(ColumnAt(std::optional<std::vector<int32_t>>{}, 0, "LevelData", "LevelUpReward", 3),
              std::nullopt);
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(
        engine::Log::Contains("LevelData.LevelUpReward of row 3 has 2 elements; element 2 is missing"));
}

TEST_F(CommonTest, TheBarWindowClosesTheTabLeftAndOpensTheTabChosenThenItself) {
    auto* bar = ui().GetUI<DownBtn_Panel>();
    ASSERT_TRUE(bar->StateColtrol && bar->Bag_Btn->Root && bar->Bag_Btn->RedPointControl &&
                bar->Game_Btn_Light);
    EXPECT_EQ(bar->StateColtrol->selectedIndex(), 2);
    EXPECT_TRUE(ui().GetAllOpenWindows().empty()) << "creating the bar opens and closes nothing";

    // Page 2 is already selected, but its window has to be opened by hand so that leaving the page
    // has something to close. The bar is opened too, so that its reopening of itself finds it on
    // show.
    ui().Open<MainMenu_Panel>();
    ui().Open<DownBtn_Panel>();
    bar->StateColtrol->SetSelectedIndex(1);  // main city -> bag
    EXPECT_FALSE(ui().IsOpenWindow("MainMenu_Panel"));
    EXPECT_TRUE(ui().IsOpenWindow("Bag_Panel"));
    EXPECT_TRUE(Queued(EWinSortingGroup::PopUp_3, "DownBtn_Panel"))
        << "shown already: it waits to be shown again";

    bar->StateColtrol->SetSelectedIndex(4);  // bag -> talents: only the bar
    EXPECT_FALSE(ui().IsOpenWindow("Bag_Panel"));
    EXPECT_FALSE(ui().IsOpenWindow("Talent_Panel"));

    // Opened by hand while the bar stands on page 4. The bag belongs to page 1, so moving 4 to 0
    // to 3 must leave it alone: a tab change closes the window of the page left, not whatever is
    // open.
    ui().Open<Bag_Panel>();
    bar->StateColtrol->SetSelectedIndex(0);
    bar->StateColtrol->SetSelectedIndex(3);  // shop -> challenge: nothing closes
    EXPECT_TRUE(ui().IsOpenWindow("Bag_Panel"));
    EXPECT_FALSE(ui().IsOpenWindow("MainMenu_Panel"));
}

}  // namespace
