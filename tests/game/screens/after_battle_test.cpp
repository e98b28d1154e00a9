// After the battle: the result's count-up, experience bar and tip, the level-up popup (once, for
// the level reached), the reward popup's order and reveal, and chapter select's locks, boxes and
// starts, on the sample content and packages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/LevelManager.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/NoClick_Panel.h"
#include "panels_fixture.h"
#include "player/records/UserBrawn.h"
#include "player/records/UserLevel.h"
#include "screens/BattleEnd_Panel/BattleEnd_Panel.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"
#include "screens/LevelUP_Panel/LevelUP_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "tables/DBLoader.h"
#include "tables/EquipmentData.h"
#include "tables/ItemData.h"
#include "tables/LevelData.h"

namespace {

using namespace UI_Project;

// Gives the tests short access to the panels and the singletons they read. The result panel gets
// only its reward lists as arguments; level, experience, chapter and outcome come from the player
// and level managers, so Levels and Battle have to be called before a panel is opened. The
// accessors dereference what GetUI returns and need each panel to exist.
class AfterBattleTest : public PanelsTest {
  protected:
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }
    BattleEnd_Panel& result() { return *ui().GetUI<BattleEnd_Panel>(); }
    LevelUP_Panel& levelUp() { return *ui().GetUI<LevelUP_Panel>(); }
    GetReward_Panel& rewards() { return *ui().GetUI<GetReward_Panel>(); }
    LevelSelect_Panel& chapters() { return *ui().GetUI<LevelSelect_Panel>(); }

    // The level push before the report: `from` and `to` as (level, experience).
    void Levels(int32_t fromLevel, int32_t fromExp, int32_t toLevel, int32_t toExp) {
        // Two pushes are needed: the second turns the first into the previous level, from which
        // the result's bar starts. Equal pairs mean that no experience was gained.
        UserLevel from, to;
        from.Level = fromLevel;
        from.Exp = fromExp;
        to.Level = toLevel;
        to.Exp = toExp;
        player().SetUserLevel(from);
        player().SetUserLevel(to);
    }
    void Battle(int32_t chapter, bool won, int32_t levelIdx) {
        auto* level = LevelManager::Instance();
        level->CurSectionId = chapter;
        level->IsWin = won;
        level->CurLevelIdx = levelIdx;
    }
    void SetHearts(int32_t hearts) {
        UserBrawn b;
        b.Brawn = hearts;
        player().SetUserBrawn(b);
    }
    static std::string Shown(const engine::ui::ObjectPtr& o) { return o ? o->text() : std::string("<none>"); }
    // The list item of the chapter whose title is that text.
    ObjectPtr ChapterItem(const std::string& title) {
        // Searches the items now rendered in the list. Returns null if no title matches, and has
        // to be called again after a re-render, when an item may show another chapter.
        for (const auto& item : chapters().LevelDataList->children())
            if (Shown(Child(item, "Title")) == title) return item;
        return nullptr;
    }
    // Gives -1 when the controller is missing, which equals no page number, so the comparison
    // fails instead of crashing.
    int Page(const ObjectPtr& obj, const char* controller) {
        auto c = ChildController(obj, controller);
        return c ? c->selectedIndex() : -1;
    }
};

// The panels find their children by name in the packages. This test builds every wrapper used
// below and checks its members, so a renamed child is reported here and not as a null access in
// some later test.
TEST_F(AfterBattleTest, ThePackagesHoldEveryChildThePanelsAndTheirItemsBind) {
    auto& r = result();
    EXPECT_TRUE(r.Title_Group->Title && r.Num_Group->Num && r.Num_Group->Chapter && r.Desc &&
                r.GetReward_Test && r.Expbar_Data->Exp && r.Expbar_Data->Level && r.Close_Tip &&
                r.Close_Btn && r.RewardList && r.ExtraReward_Btn && r.Open);
    // The bar's value is a percentage, so its maximum must be 100 for the expected values in the
    // tests below to fit.
    EXPECT_EQ(r.Expbar_Data->Exp->max(), 100);
    EXPECT_GE(r.Open->LabelTime("LevelFlag"), 0);
    EXPECT_GE(r.Open->LabelTime("ExpFlag"), 0);
    EXPECT_GE(r.Open->LabelTime("RewardFlag"), 0);
    // List cells exist only once the list is filled, so one is taken from its pool to have
    // something to bind.
    BattleEndPackage::RewardItemAnim reward(r.RewardList->AddItemFromPool());
    EXPECT_TRUE(reward.Open && reward.Data->EquipmentControl && reward.Data->BGIcon && reward.Data->Icon &&
                reward.Data->Circle && reward.Data->Quality && reward.Data->num &&
                reward.Data->Equipment_Group);

    auto& u = levelUp();
    EXPECT_TRUE(u.Title && u.Text && u.Close_Text && u.GetReward_Text && u.Reward_List && u.Close_Btn &&
                u.Level_Obj->Level_Text && u.Open && u.Open->LabelTime("RewardFlag") >= 0);
    LevelUP_Package::RewardList gift(u.Reward_List->AddItemFromPool());
    auto& c = *gift.Data;
    EXPECT_TRUE(gift.Open && c.LevelUpTip && c.IsEquimeent && c.ChoiseControl && c.BGIcon &&
                c.Equipmenticon && c.CircleIcon && c.Quality && c.Materialicon && c.NoEquipmentIcon &&
                c.Level && c.MaterialNum && c.Equipment_Group && c.Material_Group && c.NoEquipment_Group &&
                c.Gou && c.lockICon);

    auto& g = rewards();
    EXPECT_TRUE(g.Close_Text && g.Title && g.CloseBtn && g.RewardList);
    GetReward_Package::Equipment_GetReward cell(g.RewardList->AddItemFromPool());
    EXPECT_TRUE(cell.LevelUpTip && cell.IsEquimeent && cell.ChoiseControl && cell.BGIcon &&
                cell.Equipmenticon && cell.CircleIcon && cell.Quality && cell.Materialicon &&
                cell.NoEquipmentIcon && cell.Level && cell.MaterialNum && cell.Equipment_Group &&
                cell.Material_Group && cell.NoEquipment_Group && cell.Gou && cell.lockICon);

    auto& l = chapters();
    EXPECT_TRUE(l.LevelDataList && l.Return_Btn && l.ResidueDegree && l.Heart_Btn && l.Diamond_Btn &&
                l.RewardBubble->RewardList && l.LevelRewardBubble->LevelRewardList &&
                l.Drop_Bubble->Bubble_BG && l.Drop_Bubble->DropReward_List);
    EXPECT_EQ(l.RewardBubble->RewardList->numChildren(), 2) << "the two items a box preview shows";
    LevelSelect_Package::RewardItemBtn preview(l.RewardBubble->RewardList->GetChildAt(0));
    EXPECT_TRUE(preview.Dikuang);
    LevelSelect_Package::LevelRewardItem drop(l.Drop_Bubble->DropReward_List->AddItemFromPool());
    EXPECT_TRUE(drop.Dikuang && drop.icon);
    LevelSelect_Package::LevelItemData item(l.LevelDataList->GetFromPool());
    EXPECT_TRUE(item.CanSweepControl && item.CanPlayControl && item.BGIcon && item.Title && item.LevelName &&
                item.MaxLevel && item.DownLoadCheck_Btn && item.MonsterIconList && item.StartSweep_Btn->num &&
                item.LevelStatr_Btn->num);
    // The three pages match the results of BoxState: 0 not reached, 1 claimable, 2 claimed.
    for (const auto& box : {item.RewardBox1, item.RewardBox2, item.RewardBox3})
        EXPECT_TRUE(box->ClaimControl && box->ClaimControl->pageCount() == 3 && box->Open);
    // Fatal on purpose: the next line reads child 0, which an empty list does not have.
    ASSERT_GT(item.MonsterIconList->numChildren(), 0);
    EXPECT_TRUE(LevelSelect_Package::MonsterIcon(item.MonsterIconList->GetChildAt(0)).Icon);
}

// A win counts up to the chapter's level total, so level index 11 ends at 10. A loss counts the
// levels finished before the current one: index 5 ends at 4 and index 1 stays at 0.
TEST_F(AfterBattleTest, TheCountUpShowsEveryLevelReachedOnePerFrame) {
    struct Case {
        bool won;
        int32_t levelIdx;
        int last;  // the last number shown
    };
    // Chapter 1 shows 10 levels: a win counts to them, a loss to the levels completed.
    for (const Case c : {Case{true, 11, 10}, Case{false, 1, 0}, Case{false, 5, 4}}) {
        SCOPED_TRACE(std::to_string(c.levelIdx) + (c.won ? " won" : " lost"));
        // No gain in level or experience, which keeps the level-up popup out of the count-up.
        Levels(1, 0, 1, 0);
        Battle(1, c.won, c.levelIdx);
        result().OpenBattleEnd_Panel({}, {});
        ASSERT_TRUE(result().IsShowing());
        // Starts with the text shown on opening and then adds only changes. For an end of 4 the
        // list must be exactly 0, 1, 2, 3, 4; a skipped or repeated number breaks the comparison.
        std::vector<std::string> shown{Shown(result().Num_Group->Num)};
        for (int f = 0; f < 90; ++f) {
            eng().StepFrame();
            const std::string now = Shown(result().Num_Group->Num);
            if (now != shown.back()) shown.push_back(now);
        }
        std::vector<std::string> expected;
        for (int i = 0; i <= c.last; ++i) expected.push_back(std::to_string(i));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(Shown(result().Num_Group->Chapter), "第1章");
        ui().Close<BattleEnd_Panel>();
    }
}

TEST_F(AfterBattleTest, TheTipAndTheBarWidthStayFiniteForEveryLevelSize) {
    // The percentages are compared as formatted text, to the two decimals that the tip shows.
    EXPECT_EQ(engine::Format("{0:F2}", BattleEnd_Panel::TipPercent(10, 50)), "54.89");
    EXPECT_EQ(engine::Format("{0:F2}", BattleEnd_Panel::TipPercent(50, 50)), "99.63");
    EXPECT_EQ(engine::Format("{0:F2}", BattleEnd_Panel::TipPercent(20, 20)), "98.17");
    // The last level's size is -1, a broken row may say 0: a full bar, never an infinite width.
    EXPECT_FLOAT_EQ(BattleEnd_Panel::ExpBarValue(40, 160), 25);
    // Sizes that can't be divided by in a useful way give a full bar whatever the experience is,
    // negative values included.
    for (int32_t size : {0, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(size);
        for (float exp : {0.0f, 40.0f, -1.0f}) EXPECT_EQ(BattleEnd_Panel::ExpBarValue(exp, size), 100);
    }
    // At the last level of the sample table, the whole result and its animation.
    Levels(30, 500, 30, 900);
    Battle(2, true, 13);
    result().OpenBattleEnd_Panel({}, {});
    EXPECT_EQ(result().Desc->text(), engine::Format(Text("BattleEndTip"), "95.83"));
    for (int f = 0; f < 120; ++f) {
        eng().StepFrame();
        // Checked in each frame and fatal, so the test stops at the first bad value instead of
        // reporting every frame after it.
        ASSERT_TRUE(std::isfinite(result().Expbar_Data->Exp->value()));
    }
    EXPECT_EQ(result().Expbar_Data->Exp->value(), 100);
    EXPECT_FALSE(levelUp().IsShowing());
}

// The cases are a gain within one level, a step of one level, a jump over three levels and no gain
// at all. The jump from 1 to 4 must still open a single popup, showing 4.
TEST_F(AfterBattleTest, TheBarFillsThroughTheGainedLevelsAndOpensOnePopupForTheLevelReached) {
    struct Case {
        int32_t fromLevel, fromExp, toLevel, toExp;
        int popups;
    };
    // Level sizes of the sample table: 100, 160, 220, 280, ...
    for (const Case c :
         {Case{2, 10, 2, 40, 0}, Case{1, 50, 2, 30, 1}, Case{1, 50, 4, 30, 1}, Case{2, 40, 2, 40, 0}}) {
        SCOPED_TRACE(std::to_string(c.fromLevel) + "->" + std::to_string(c.toLevel));
        // A popup left open by the case before would make IsShowing true from the start.
        ui().Close<LevelUP_Panel>();
        // The log keeps the lines of earlier cases, so only the difference from this count belongs
        // to the current one.
        const size_t popupsBefore = engine::Log::Count("打开升级界面");
        Levels(c.fromLevel, c.fromExp, c.toLevel, c.toExp);
        Battle(1, true, 11);
        result().OpenBattleEnd_Panel({}, {});
        auto& bar = *result().Expbar_Data->Exp;
        // For 30 experience at level 2, with size 160, this is 18.75; at level 4, with size 280,
        // about 10.7.
        const float target =
            BattleEnd_Panel::ExpBarValue(static_cast<float>(c.toExp), DB::LevelData::Get(c.toLevel)->Exp);
        // The bar holds its final value as soon as the panel opens, before the animation has moved
        // it. The loop below then watches it run from the old level.
        EXPECT_FLOAT_EQ(static_cast<float>(bar.value()), target) << "filled with the level reached";
        float highestBeforePopup = 0;
        bool popupSeen = false;
        int framesAnimated = 0;
        double last = bar.value();
        for (int f = 0; f < 150; ++f) {
            eng().StepFrame();
            // The popup opens in the frame that fills the old level's bar.
            if (!popupSeen)
                highestBeforePopup = std::max(highestBeforePopup, static_cast<float>(bar.value()));
            popupSeen = popupSeen || levelUp().IsShowing();
            // Adds 1 for each frame in which the bar moved, so waiting time before and between the
            // phases is not counted.
            framesAnimated += bar.value() != last;
            last = bar.value();
        }
        EXPECT_EQ(engine::Log::Count("打开升级界面") - popupsBefore, static_cast<size_t>(c.popups));
        EXPECT_EQ(levelUp().IsShowing(), c.popups == 1);
        EXPECT_EQ(Shown(result().Expbar_Data->Level), std::to_string(c.toLevel));
        if (c.popups) {
            EXPECT_EQ(Shown(levelUp().Level_Obj->Level_Text), std::to_string(c.toLevel))
                << "the level reached";
            // When a level was gained, the bar first has to fill to the end of the old level, here
            // at least 99 of 100, before the popup covers it.
            EXPECT_GE(highestBeforePopup, 99.0f) << "the old level's bar filled first";
        }
        // The new level's bar ends where the experience is, within a frame's step.
        EXPECT_NEAR(bar.value(), target,
                    2 * 100.0 * c.toExp / DB::LevelData::Get(c.toLevel)->Exp / 60 + 1e-3);
        // Half a second is 30 frames at 60 per second. One phase may take 32 with slack, and a
        // level gain has two phases, hence 64.
        EXPECT_LE(framesAnimated, c.popups ? 64 : 32) << "each phase fills in half a second";
        ui().Close<BattleEnd_Panel>();
    }
}

TEST_F(AfterBattleTest, TheResultRevealsItsRewardsTenthOfASecondApartItemsFirst) {
    Levels(1, 0, 1, 0);
    Battle(1, false, 3);
    ItemInfo gold{1, 500}, books{2102, 3};
    // Id and EquipageId differ so the icon check below can tell them apart: the table row is found
    // by EquipageId.
    EquipageInfo sword;
    sword.Id = 9;
    sword.EquipageId = 100101;
    sword.IntensifyLevel = 2;
    result().OpenBattleEnd_Panel({gold, books}, {sword});
    auto& list = *result().RewardList;
    ASSERT_EQ(list.numChildren(), 3);
    // -1 stands for not yet seen, as a cell may already be visible at time 0.
    std::vector<double> shownAt(3, -1);
    double t = 0;
    for (int f = 0; f < 120; ++f) {
        // Looks before stepping, so the recorded time is that of the frame in which the cell was
        // first visible.
        for (int i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && list.GetChildAt(i)->visible()) shownAt[i] = t;
        eng().StepFrame();
        t += 1.0 / 60;
    }
    // Must hold before the differences are taken, since a -1 left in the list would give a
    // meaningless gap.
    for (int i = 0; i < 3; ++i) ASSERT_GE(shownAt[i], 0) << i;
    // A tenth of a second is 6 frames; the tolerance of one and a half frames allows for rounding
    // to whole frames.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.1, 1.5 / 60);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.1, 1.5 / 60);
    auto data = [&](int i) { return Child(list.GetChildAt(i), "Data"); };
    // Page 1 is the layout for a stack of items and page 0 the one for equipment.
    EXPECT_EQ(Page(data(0), "EquipmentControl"), 1);
    EXPECT_EQ(Shown(Child(data(0), "num")), "500");
    EXPECT_EQ(Shown(Child(data(1), "num")), "3");
    EXPECT_EQ(Page(data(2), "EquipmentControl"), 0);
    // The same text field shows a count for items and the intensify level for equipment.
    EXPECT_EQ(Shown(Child(data(2), "num")), engine::Format(Text("LV_1"), 2));
    EXPECT_EQ(Child(data(2), "Quality")->icon(),
              FIconHelper::GetIconUrl(DB::EquipmentData::Get(100101)->EquipmentQualityIcon, "Sprite"));
}

// Refilling a list reuses its cells. Setting only what a stack needs would leave the quality frame
// and circle of the equipment that the cell showed before.
TEST_F(AfterBattleTest, APooledRewardCellRefilledWithAStackDropsThePiecesPictures) {
    Levels(1, 0, 1, 0);
    Battle(1, false, 3);
    EquipageInfo sword;
    sword.EquipageId = 100101;
    sword.IntensifyLevel = 2;
    const ItemInfo gold{1, 500};
    const std::string none = FIconHelper::GetIconUrl("", "Sprite");

    result().OpenBattleEnd_Panel({}, {sword});
    auto cell = Child(result().RewardList->GetChildAt(0), "Data");
    // Proves that the first fill did set a picture; without this, the checks after the refill
    // could pass on a cell that never had one.
    ASSERT_NE(Child(cell, "Quality")->icon(), none);
    result().OpenBattleEnd_Panel({gold}, {});
    ASSERT_EQ(result().RewardList->numChildren(), 1);
    // Looked up again, because the refilled list decides which cell stands at index 0.
    cell = Child(result().RewardList->GetChildAt(0), "Data");
    EXPECT_EQ(Page(cell, "EquipmentControl"), 1);
    EXPECT_EQ(Child(cell, "Quality")->icon(), none);
    EXPECT_EQ(Child(cell, "Circle")->icon(), none);

    // The reward popup renders its cells with its own code, so it needs the same check. Here the
    // controls sit directly on the cell, without a Data child between.
    rewards().OpenGetReward_Panel({}, {sword});
    ASSERT_NE(Child(rewards().RewardList->GetChildAt(0), "Equipmenticon")->icon(), none);
    rewards().OpenGetReward_Panel({gold}, {});
    auto popupCell = rewards().RewardList->GetChildAt(0);
    EXPECT_EQ(Page(popupCell, "IsEquimeent"), 1);
    for (const char* loader : {"Quality", "CircleIcon", "Equipmenticon"})
        EXPECT_EQ(Child(popupCell, loader)->icon(), none) << loader;
}

TEST_F(AfterBattleTest, TheLevelUpPopupShowsItsLevelsRewardsAndWaitsForTheDialog) {
    // Level 3's rewards in the sample table: 900 gold, then 13 diamonds.
    Dialog()->OpenMakeSure_Panel("t", "x", nullptr, nullptr, true);
    // With the dialog open the popup is filled but only queued, so its level text can be read
    // before it is visible.
    levelUp().OpenLevelUpPanel(3);
    EXPECT_FALSE(levelUp().IsShowing()) << "the dialog holds the layer";
    EXPECT_EQ(Shown(levelUp().Level_Obj->Level_Text), "3");
    // Closing the dialog frees the layer, and the waiting popup opens without another call.
    ui().Close<MakeSure_Panel>();
    ASSERT_TRUE(levelUp().IsShowing());
    auto& list = *levelUp().Reward_List;
    ASSERT_EQ(list.numChildren(), 2);
    // Cells start hidden, and the opening animation shows them one after the other.
    EXPECT_FALSE(list.GetChildAt(0)->visible()) << "revealed by the opening";
    int firstAt = -1, secondAt = -1;
    for (int f = 0; f < 90; ++f) {
        eng().StepFrame();
        if (firstAt < 0 && list.GetChildAt(0)->visible()) firstAt = f;
        if (secondAt < 0 && list.GetChildAt(1)->visible()) secondAt = f;
    }
    ASSERT_GE(firstAt, 0);
    // Six frames are a tenth of a second. If the second cell never appeared, secondAt would still
    // be -1 and the difference negative, so this fails too.
    EXPECT_NEAR(secondAt - firstAt, 6, 1);
    auto cell = [&](int i) { return Child(list.GetChildAt(i), "Data"); };
    EXPECT_EQ(Page(cell(0), "IsEquimeent"), 1);
    // The reward list of the table row is read as pairs of item id and count: item 1 with 900,
    // then the second pair with 13.
    EXPECT_EQ(Shown(Child(cell(0), "MaterialNum")), "900");
    EXPECT_EQ(Child(cell(0), "Materialicon")->icon(),
              FIconHelper::GetIconUrl(DB::ItemData::Get(1)->Icon, "Sprite"));
    EXPECT_EQ(Shown(Child(cell(1), "MaterialNum")), "13");
    TapOn(levelUp().Close_Btn);
    EXPECT_FALSE(levelUp().IsShowing());
}

TEST_F(AfterBattleTest, AnOddRewardListIsLoggedAndItsLastCountLeftEmpty) {
    // Replaces the LevelData table alone and reads the others from the sample content, since the
    // popup also needs the item table for its icons. It has to be set before the popup asks for a
    // row.
    DB::DBLoader::SetTextSource([](const std::string& name) -> std::optional<std::string> {
        // Three elements are one full pair, item 1 with 300, and a second item id with no count.
        if (name == "LevelData") return std::string(R"([{"id":1,"Exp":100,"LevelUpReward":[1,300,2]}])");
        std::ifstream in(testing_support::SourceDir() / "content/tables" / (name + ".json"),
                         std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    });
    levelUp().OpenLevelUpPanel(1);
    auto& list = *levelUp().Reward_List;
    // The incomplete pair still gets its cell, with the count left empty. Reading on past the end
    // of the list is what this guards against.
    ASSERT_EQ(list.numChildren(), 2);
    EXPECT_EQ(Shown(Child(Child(list.GetChildAt(0), "Data"), "MaterialNum")), "300");
    EXPECT_EQ(Shown(Child(Child(list.GetChildAt(1), "Data"), "MaterialNum")), "");
    EXPECT_TRUE(engine::Log::Contains("LevelUpReward of row 1 has 3 elements; element 3 is missing"));
}

// Unlike the level-up popup's, this popup's cells carry the controls themselves, so they are read
// without a Data child.
TEST_F(AfterBattleTest, TheRewardPopupListsItemsThenPiecesAndARewardWhileShownRefillsIt) {
    ItemInfo gold{1, 500}, books{2101, 3};
    EquipageInfo piece;
    piece.EquipageId = 100101;
    piece.IntensifyLevel = 1;
    rewards().OpenGetReward_Panel({gold, books}, {piece});
    ASSERT_TRUE(rewards().IsShowing());
    EXPECT_EQ(Shown(rewards().Title), Text("GetReward"));
    auto& list = *rewards().RewardList;
    ASSERT_EQ(list.numChildren(), 3);
    EXPECT_EQ(Page(list.GetChildAt(0), "IsEquimeent"), 1);
    EXPECT_EQ(Shown(Child(list.GetChildAt(0), "MaterialNum")), "500");
    EXPECT_EQ(Shown(Child(list.GetChildAt(1), "MaterialNum")), "3");
    EXPECT_EQ(Page(list.GetChildAt(2), "IsEquimeent"), 0);
    EXPECT_EQ(Shown(Child(list.GetChildAt(2), "Level")), "LV1");

    // Replaces the three cells instead of adding to them. The two equal stacks are not merged into
    // one of 6.
    rewards().OpenGetReward_Panel({books, books}, {});
    ASSERT_EQ(list.numChildren(), 2) << "the same item twice stays two cells";
    // The list is rebuilt while visible, so a cell that showed equipment before must be back on
    // the item page.
    EXPECT_EQ(Page(list.GetChildAt(0), "IsEquimeent"), 1);
    // Opened again while shown, it waits in its layer's queue too: it shows once more.
    TapOn(rewards().CloseBtn);
    EXPECT_TRUE(rewards().IsShowing());
    TapOn(rewards().CloseBtn);
    EXPECT_FALSE(rewards().IsShowing());
    // The list has to be emptied as well, or the cells of the last reward would show under the
    // title.
    rewards().OpenGetReward_Panel({}, {});
    EXPECT_TRUE(rewards().IsShowing()) << "an empty reward still opens";
    EXPECT_EQ(list.numChildren(), 0);
}

// Chapter 1 is the highest reached, with 10 levels. Chapters after it are locked, and the list
// runs from the newest to the oldest.
TEST_F(AfterBattleTest, ChapterSelectLocksTheChaptersBeyondTheHighestAndStatesEachBox) {
    player().SetLevelData(1, 10);
    ui().Open<LevelSelect_Panel>();
    EXPECT_EQ(chapters().LevelIDList, (std::vector<int32_t>{2, 1})) << "the tutorial chapter is not listed";
    auto first = ChapterItem("第1章"), second = ChapterItem("第2章");
    // Fatal, as every check below looks inside these two items.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Page(first, "CanPlayControl"), 0);
    EXPECT_EQ(Page(second, "CanPlayControl"), 1);
    EXPECT_EQ(Shown(Child(first, "MaxLevel")), engine::Format(Text("Max_Level_1"), 10));
    // The start button shows the chapter's price in hearts, the same 5 that the start check
    // compares with.
    EXPECT_EQ(Shown(Child(Child(first, "LevelStatr_Btn"), "num")), "×5");
    // Chapter 1's boxes need 3, 6 and 10 levels: with 10 reached, the third is not yet earned.
    EXPECT_EQ(Page(Child(first, "RewardBox1"), "ClaimControl"), 1);
    EXPECT_EQ(Page(Child(first, "RewardBox3"), "ClaimControl"), 0);
    EXPECT_EQ(Shown(Child(first, "RewardBox3")), "10");
    // Only as many monsters as the chapter lists.
    auto monsters = Child(first, "MonsterIconList")->asCom();
    int shown = 0;
    // Slots that are not needed stay in the list but hidden, so counting the children would not
    // give the number of monsters.
    for (const auto& slot : monsters->children()) shown += slot->visible();
    EXPECT_EQ(shown, 4);

    struct Case {
        int32_t chapter, threshold, box;
        int page;
    };
    // Marks box 2 of chapter 0 as claimed, for the fourth case below. Cases 1 and 2 show that the
    // level reached must exceed the threshold: 10 is not enough for 10 but is for 9. An earlier
    // chapter counts as finished whatever the threshold, even 99, and a later one is not reached
    // even at 0.
    player().SetLevelRewardBoxData(0, 2);
    for (const Case c :
         {Case{1, 10, 1, 0}, Case{1, 9, 1, 1}, Case{0, 99, 1, 1}, Case{0, 1, 2, 2}, Case{2, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(c.threshold));
        EXPECT_EQ(LevelSelect_Panel::BoxState(c.chapter, c.threshold, c.box), c.page);
    }
    EXPECT_EQ(LevelSelect_Panel::BoxState(1, std::nullopt, 1), 0)
        << "a box without its threshold is not reached";
}

// Being in chapter 2 with no level done makes the boxes of chapter 1 claimable and leaves those of
// chapter 2 out of reach, so one setup covers both kinds of tap.
TEST_F(AfterBattleTest, AClaimableBoxIsClaimedOnceAndABoxNotReachedShowsItsPreview) {
    player().SetLevelData(2, 0);
    ui().Open<LevelSelect_Panel>();
    auto first = ChapterItem("第1章");
    ASSERT_TRUE(first);
    TapOn(Child(first, "RewardBox2"));
    // Compares the whole list of sent requests, so a second message would fail too. The user id is
    // 2^32 + 5 and must not be cut to 32 bits.
    ASSERT_EQ(Sent("CSReceiveChapterBoxReq"),
              std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"Id":1,"BoxId":2})")});
    // Set when the request goes out, not when the answer comes, so a quick second tap finds the
    // box claimed already.
    EXPECT_TRUE(player().LevelRewardBoxClaimed(1, 2)) << "marked at once";
    Deliver(
        R"({"CSReceiveChapterBoxAck":{"Code":0,"BagAddList":[{"Id":2,"Num":20},{"Id":2102,"Num":3}],"EquipageAddList":[]}})");
    EXPECT_TRUE(rewards().IsShowing());
    EXPECT_EQ(rewards().RewardList->numChildren(), 2);
    // The answer renders the list again, so the item is looked up anew.
    first = ChapterItem("第1章");
    EXPECT_EQ(Page(Child(first, "RewardBox2"), "ClaimControl"), 2) << "re-rendered by the answer's event";
    TapOn(rewards().CloseBtn);
    TapOn(Child(first, "RewardBox2"));
    // The count is still the one from the first tap.
    EXPECT_EQ(Sent("CSReceiveChapterBoxReq").size(), 1u) << "a claimed box only logs";

    // Chapter 2 has none of its levels reached: its first box shows what it holds.
    auto second = ChapterItem("第2章");
    TapOn(Child(second, "RewardBox1"));
    // A box that can't be claimed yet sends nothing and opens a bubble with its two items.
    auto& bubble = *chapters().RewardBubble;
    ASSERT_TRUE(bubble.Root->visible());
    EXPECT_EQ(Child(bubble.RewardList->GetChildAt(0), "icon")->icon(),
              FIconHelper::GetIconUrl(DB::ItemData::Get(1)->Icon, "Sprite"));
    EXPECT_EQ(Child(bubble.RewardList->GetChildAt(1), "icon")->icon(),
              FIconHelper::GetIconUrl(DB::ItemData::Get(4)->Icon, "Sprite"));
    EXPECT_TRUE(bubble.Root->visible()) << "the tap that opened it does not close it";
    // A click anywhere on the list closes the bubble. The tap on the box must not reach this
    // handler in the same click, or the bubble would vanish as it opens.
    chapters().LevelDataList->onClick.Call();
    EXPECT_FALSE(bubble.Root->visible());
    EXPECT_EQ(Sent("CSReceiveChapterBoxReq").size(), 1u);
}

TEST_F(AfterBattleTest, StartingAChapterChecksTheHeartsAndTheConnection) {
    player().SetLevelData(1, 0);
    SetHearts(4);  // chapter 1 costs 5
    ui().Open<LevelSelect_Panel>();
    // One heart short: the dialog explains it, no request is sent and the panel stays open.
    TapOn(Child(ChapterItem("第1章"), "LevelStatr_Btn"));
    EXPECT_TRUE(DialogShows(Text("HeartIsNotEnought")));
    EXPECT_TRUE(Sent("CSJoinChapterReq").empty());
    EXPECT_TRUE(chapters().IsShowing());
    ui().Close<MakeSure_Panel>();

    // Exactly the price is enough, so the comparison has to allow equality.
    SetHearts(5);
    TapOn(Child(ChapterItem("第1章"), "LevelStatr_Btn"));
    ASSERT_EQ(Sent("CSJoinChapterReq").size(), 1u);
    EXPECT_EQ(Sent("CSJoinChapterReq")[0].dump(), R"({"UserId":4294967301,"Id":1})");
    // After sending, the panel closes and a blocker takes the input until the answer arrives.
    EXPECT_FALSE(chapters().IsShowing());
    EXPECT_TRUE(ui().GetUI<NoClick_Panel>()->IsShowing());

    // Refused: the dialog over the main menu, the blocker gone.
    Deliver(R"({"CSJoinChapterAck":{"Code":1004}})");
    EXPECT_FALSE(ui().GetUI<NoClick_Panel>()->IsShowing());
    EXPECT_TRUE(ui().IsOpenWindow("MakeSure_Panel"));
    EXPECT_TRUE(ui().GetUI<MainMenu_Panel>()->IsShowing());
    ui().Close<MakeSure_Panel>();

    // Without a connection nothing is sent and no blocker waits for an answer.
    ui().Close<MainMenu_Panel>();
    // The successful start closed this panel, so it is opened again for the last attempt.
    ui().Open<LevelSelect_Panel>();
    // Drops the connection once the panel is open, so the check has to happen at the tap and not
    // on opening.
    NetworkMgr::Instance()->DeleteWebSocket(NetworkMgr::Instance()->CurrentConnId());
    TapOn(Child(ChapterItem("第1章"), "LevelStatr_Btn"));
    EXPECT_TRUE(DialogShows(Text("NoServer")));
    EXPECT_FALSE(ui().GetUI<NoClick_Panel>()->IsShowing());
    EXPECT_TRUE(chapters().IsShowing());
    // Still the single request from the attempt with five hearts.
    EXPECT_EQ(Sent("CSJoinChapterReq").size(), 1u);
}

}  // namespace
