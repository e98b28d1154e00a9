// The talents: the track built once from the two tables, the next talents and what blocks them,
// the bubble, learning a small and a big talent with their requests and answers, a refusal, and
// the drifting background with its one routine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/ui/FIconHelper.h"
#include "panels_fixture.h"
#include "player/BagManager.h"
#include "player/records/UserAssets.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "tables/TalentsBigData.h"
#include "tables/TalentsSmallData.h"

namespace {

using namespace UI_Project;

// Three levels: two talents at level 2, one at level 4 (with two big talents, the first shown),
// three at level 6; a big talent at level 8, where no small talent is, never shows.
constexpr const char* kSmall = R"([
  {"id":1,"Needlevel":2,"TalentsState":[1,5],"TalentsSkill":0,"Need":[1,100],"Name":"A1","Dec":"d1","Icon":"Talent_Atk"},
  {"id":2,"Needlevel":2,"TalentsState":[3,30],"TalentsSkill":0,"Need":[1,200],"Name":"A2","Dec":"d2","Icon":"Talent_Hp"},
  {"id":3,"Needlevel":4,"TalentsState":[4,3],"TalentsSkill":0,"Need":[4,50],"Name":"B1","Dec":"d3","Icon":"Talent_Def"},
  {"id":4,"Needlevel":6,"TalentsState":[1,10],"TalentsSkill":0,"Need":[1,300],"Name":"C1","Dec":"d4","Icon":"Talent_Atk"},
  {"id":5,"Needlevel":6,"TalentsState":[3,60],"TalentsSkill":0,"Need":[1,400],"Name":"C2","Dec":"d5","Icon":"Talent_Hp"},
  {"id":6,"Needlevel":6,"TalentsState":[4,6],"TalentsSkill":0,"Need":[1,500],"Name":"C3","Dec":"d6","Icon":"Talent_Def"}])";
// Need pairs an item id with an amount: the first row costs one of item 2201. It is paid from the
// bag, whereas the small talents above cost gold (kind 1) or wood (kind 4). The tests put the item
// into the bag themselves, so a big talent is out of reach until they do.
constexpr const char* kBig = R"([
  {"id":1,"Needlevel":4,"TalentsState":[1,10],"TalentsSkill":4101,"Need":[2201,1],"Name":"Big1","Dec":"bd1","Icon":"Talent_Big_1"},
  {"id":2,"Needlevel":4,"TalentsState":[1,20],"TalentsSkill":4102,"Need":[2201,2],"Name":"Big2","Dec":"bd2","Icon":"Talent_Big_2"},
  {"id":3,"Needlevel":8,"TalentsState":[1,30],"TalentsSkill":4103,"Need":[2201,3],"Name":"Big3","Dec":"bd3","Icon":"Talent_Big_3"}])";

// Starts each test with talent 1 learnt, at player level 5 and with 1000 gold, so talent 2 (level
// 2, 200 gold) is next and can be learnt. The panel builds its track once, from the tables and the
// model, so SetUp has to load and fill both before a test first touches the panel.
class TalentTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        BagManager::Instance()->Initialize();
        ASSERT_TRUE(DB::TalentsSmallData::LoadFromText(kSmall));
        ASSERT_TRUE(DB::TalentsBigData::LoadFromText(kBig));
        // Level 5 lies between the rows of level 4 and level 6: talents 1 to 3 are within the
        // player's level, talents 4 to 6 are not.
        player().SetUserLevel(5, 0);
        player().SetSmallTalentValue(1);
        SetGold(1000);
    }
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }
    Talent_Panel& panel() { return *ui().GetUI<Talent_Panel>(); }
    // Writes gold and wood together. SetGold(1000) therefore leaves no wood, which keeps talent 3
    // with its price of 50 wood out of reach, and SetGold(0, 50) takes the gold away.
    void SetGold(int64_t gold, int64_t wood = 0) {
        UserAssets assets;
        assets.Coin = gold;
        assets.Wood = wood;
        player().SetAssetData(assets);
    }
    // Rows from the top: level 6, level 4, level 2, then the closing item.
    ObjectPtr Row(int i) { return panel().Talent_List->GetChildAt(i); }
    // An id that is not on the track makes at() throw, so a wrong id fails the test at once.
    ObjectPtr Small(int32_t id) { return panel().TalentDic.at(id); }
    // Row 1 is level 4, the one row that shows a big talent.
    ObjectPtr Big() { return Child(Row(1), "BigTalent_Btn"); }
    // A missing controller gives -1, which matches no page the tests expect.
    int Page(const ObjectPtr& obj, const char* controller) {
        auto c = ChildController(obj, controller);
        return c ? c->selectedIndex() : -1;
    }
    Talent_Package::TalentLevelBubble& Bubble() { return *panel().LevelTalent_Item; }
    bool BubbleShown() { return Bubble().Root->visible(); }
    // Taps the button inside the bubble, so a talent has to be tapped first to open it.
    void Learn() { TapOn(Bubble().Level_Btn->Root); }
    // The cast gives null when the row's child is missing or is no progress bar.
    std::shared_ptr<engine::ui::ProgressBar> Bar(int row) {
        return std::dynamic_pointer_cast<engine::ui::ProgressBar>(Child(Row(row), "Talent_Bar"));
    }
};

TEST_F(TalentTest, TheTrackHasARowPerLevelWithItsTalentsStackedBottomUp) {
    auto& p = panel();
    ASSERT_TRUE(p.BG->BG_List && p.Talent_List && p.LevelTalent_Item->GetControl &&
                p.LevelTalent_Item->Title && p.LevelTalent_Item->Desc &&
                p.LevelTalent_Item->Level_Btn->ResControl && p.LevelTalent_Item->Level_Btn->num &&
                p.DownBtns && p.ResData);
    // Three level rows and the closing item below them; Row counts from the top, so the closing
    // item is index 3.
    ASSERT_EQ(p.Talent_List->numChildren(), 4);
    // Both sides are normalised because one package item can be addressed by differently written
    // URLs.
    EXPECT_EQ(engine::ui::Packages::Current().NormalizeURL(Row(3)->resourceURL()),
              engine::ui::Packages::Current().NormalizeURL("ui://Talent_Package/List_Item_Null"));
    Talent_Package::LevelTalentItem_Data top(Row(0)), middle(Row(1)), bottom(Row(2));
    ASSERT_TRUE(top.Left_Bg && top.Right_BG && top.Right_BG_Light && top.Left_BG_Top && top.Right_BG_Top &&
                top.CanStart && top.Right_BG_Light_Top && top.Talent_Bar && top.Level &&
                top.BigTalent_Btn->Root && top.SmallTalent_Btn->GetControl &&
                top.SmallTalent_Btn->CanGetControl && top.SmallTalent_Btn->Icon &&
                top.SmallTalent_Btn->text && top.SmallTalent_Btn->t0 && top.BigTalent_Btn->BigTalentControl &&
                top.BigTalent_Btn->BigCanGetControl && top.BigTalent_Btn->SkillIcon && top.First_Data &&
                top.HaveBigTalent && top.IsFirst);

    EXPECT_EQ(top.Level->text(), "6");
    EXPECT_EQ(middle.Level->text(), "4");
    EXPECT_EQ(bottom.Level->text(), "2");
    EXPECT_EQ(bottom.IsFirst->selectedIndex(), 1);
    EXPECT_EQ(top.IsFirst->selectedIndex(), 0);
    // Each further talent adds 320 units; ids go upwards in id order.
    const float base = middle.Root->height();
    // The middle row has a single talent, so its height is the base. The top row has three, two
    // more than that: 2 × 320 = 640. The bottom row has two, so one step of 320.
    EXPECT_FLOAT_EQ(top.Root->height(), base + 640);
    EXPECT_FLOAT_EQ(bottom.Root->height(), base + 320);
    // y grows downwards, so talent 4 with the larger y stands below talent 5.
    EXPECT_FLOAT_EQ(Small(4)->y() - Small(5)->y(), 320);
    EXPECT_FLOAT_EQ(Small(5)->y() - Small(6)->y(), 320);
    EXPECT_EQ(Small(4), top.SmallTalent_Btn->Root) << "the first talent of a row is its lowest";
    EXPECT_EQ(p.TalentDic.size(), 6u);
    EXPECT_EQ(Child(Small(1), "text")->text(), "+5");
    EXPECT_EQ(Child(Small(3), "Icon")->icon(), FIconHelper::GetIconUrl("Talent_Def"));
    // On a talent's own button page 0 means learnt and page 1 not yet learnt. Talent 1 is learnt
    // from SetUp, talent 2 is not.
    EXPECT_EQ(Page(Small(1), "GetControl"), 0);
    EXPECT_EQ(Page(Small(2), "GetControl"), 1);
    // The big talents: only the first of level 4 shows; level 8 has no row.
    EXPECT_EQ(middle.HaveBigTalent->selectedIndex(), 1);
    EXPECT_EQ(top.HaveBigTalent->selectedIndex(), 0);
    EXPECT_EQ(middle.BigTalent_Btn->SkillIcon->icon(), FIconHelper::GetIconUrl("Talent_Big_1"));
    EXPECT_EQ(middle.BigTalent_Btn->BigTalentControl->selectedIndex(), 1);

    // The bars: a row begun but not past its first talent, a one-talent row not learnt, a row not
    // reached: all empty, and every value finite.
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // The middle row has one talent and so no gap between talents; a progress measured over
        // such gaps would be 0 / 0 there, which this check would catch.
        EXPECT_TRUE(std::isfinite(Bar(r)->value()));
        // The bottom row stays at 0 with the first of its two talents learnt; the bar stands for
        // the way from the first talent to the last.
        EXPECT_EQ(Bar(r)->percent(), 0);
        EXPECT_FLOAT_EQ(Bar(r)->y(), Talent_Panel::BarY);
    }
    EXPECT_FALSE(top.CanStart->visible() || middle.CanStart->visible() || bottom.CanStart->visible());
    EXPECT_FALSE(top.Left_BG_Top->visible() || top.Right_BG_Top->visible()) << "nothing above the top row";
    EXPECT_TRUE(middle.Left_BG_Top->visible());
    EXPECT_FLOAT_EQ(middle.Right_BG_Top->height(), middle.Root->height());
    EXPECT_FLOAT_EQ(top.CanStart->y(), Talent_Panel::CanStartY);
    // The dotted ruler: two points per talent, behind everything.
    int points = 0;
    const auto pointURL = engine::ui::Packages::Current().NormalizeURL("ui://Talent_Package/Point");
    for (const auto& child : top.Root->children())
        points += engine::ui::Packages::Current().NormalizeURL(child->resourceURL()) == pointURL;
    // Three talents with two points each. The points are told from the row's other children by
    // their URL.
    EXPECT_EQ(points, 6);
    EXPECT_EQ(engine::ui::Packages::Current().NormalizeURL(top.Root->GetChildAt(0)->resourceURL()), pointURL);
    // The track opens at its bottom.
    EXPECT_GT(p.Talent_List->scrollPane()->posY(), 0);
}

// Changes one condition at a time: level 1 is too low for talent 2, 199 gold is one short, and
// exactly 200 at level 2 is enough. The result of RefreshCanLevelTip covers small and big talents
// together, so the book is left out until the end.
TEST_F(TalentTest, TheNextSmallTalentIsBlockedByItsCostOrThePlayersLevel) {
    struct Case {
        int32_t level;
        int64_t gold;
        bool can;
    };
    // The next small talent is id 2: level 2, 200 gold. The big one waits for a book.
    for (const Case& c : {Case{1, 1000, false}, Case{2, 199, false}, Case{2, 200, true}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.gold);
        player().SetUserLevel(c.level, 0);
        SetGold(c.gold);
        EXPECT_EQ(panel().RefreshCanLevelTip(), c.can);
        EXPECT_EQ(Page(Small(2), "CanGetControl"), c.can ? 1 : 0);
        EXPECT_EQ(Page(Small(3), "CanGetControl"), 0) << "only the next talent is looked at";
    }
    BagManager::Instance()->ChangeItemDatanum(2201, 1);
    player().SetUserLevel(4, 0);
    // Without gold the small talent is blocked, so the true result below can come from the big one
    // alone: its level 4 is just met and its one book is in the bag.
    SetGold(0);
    EXPECT_TRUE(panel().RefreshCanLevelTip()) << "the big talent alone can be learnt";
    EXPECT_EQ(Page(Big(), "BigCanGetControl"), 1);
}

TEST_F(TalentTest, LearningASmallTalentSendsItsRequestAndTheAnswerMovesTheTrack) {
    ui().Open<Talent_Panel>();
    TapOn(Small(2));
    ASSERT_TRUE(BubbleShown()) << "the tap that opens the bubble does not close it";
    // The bubble numbers its pages differently from the talent's button: here page 0 offers the
    // talent for learning, and a learnt one gets page 2.
    EXPECT_EQ(Bubble().GetControl->selectedIndex(), 0);
    EXPECT_EQ(Bubble().Title->text(), "A2");
    EXPECT_EQ(Bubble().Desc->text(), "d2");
    EXPECT_EQ(Bubble().Level_Btn->num->text(), "×200");
    EXPECT_EQ(Bubble().Level_Btn->Root->icon(), FIconHelper::GetIconUrl("Icon_Gold"));
    // Page 0 means the cost is covered, page 1 that it is not.
    EXPECT_EQ(Bubble().Level_Btn->ResControl->selectedIndex(), 0);
    // Placed over the talent: at its left edge, half its height above it.
    const auto at = Small(2)->LocalToRoot({0, 0});
    const auto bubble = Bubble().Root->LocalToRoot({0, 0});
    EXPECT_FLOAT_EQ(bubble.x, at.x);
    EXPECT_FLOAT_EQ(bubble.y, at.y - Small(2)->height() / 2);

    Learn();
    // TalentType is 0 for small talents and 1 for big ones, and TalentLevel names the talent to be
    // reached, here 2, not the level held now. Comparing the whole list also proves that one
    // request went out.
    EXPECT_EQ(
        Sent("CSUpTalentReq"),
        std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"TalentType":0,"TalentLevel":2})")});
    // The flag drops with the request and comes back with the answer, so a second talent cannot be
    // asked for in between.
    EXPECT_FALSE(panel().CanClickFlag);
    TapOn(Small(1));
    EXPECT_EQ(panel().CurTalentID, 2) << "a tap while the request is out only logs";
    EXPECT_EQ(engine::Log::Count("点击天赋   ID  1    Type   0"), 1u);

    Deliver(R"({"CSUpTalentAck":{"Code":0,"BagAddList":[]}})");
    // The answer names no level: at Code 0 the client moves its own level on, from 1 to 2.
    EXPECT_EQ(player().SmallTalentLevel(), 2);
    EXPECT_EQ(Page(Small(2), "GetControl"), 0);
    // Both talents of the bottom row are learnt now, so its bar is full.
    EXPECT_DOUBLE_EQ(Bar(2)->value(), 100);
    EXPECT_TRUE(panel().CanClickFlag);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Page(Small(3), "CanGetControl"), 0) << "level 4 wants wood";

    // The first talent of a row above the bottom lights the way from the row below.
    SetGold(0, 50);
    // Talent 3 wants level 4, which level 5 meets, and 50 wood, which is just there.
    EXPECT_TRUE(panel().RefreshCanLevelTip());
    TapOn(Small(3));
    Learn();
    // The record still holds the request for talent 2, so the newest one is taken from the end.
    EXPECT_EQ(Sent("CSUpTalentReq").back(),
              JsonData::parse(R"({"UserId":4294967301,"TalentType":0,"TalentLevel":3})"));
    Deliver(R"({"CSUpTalentAck":{"Code":0,"BagAddList":[]}})");
    EXPECT_EQ(player().SmallTalentLevel(), 3);
    // Talent 3 is the first of the level 4 row, and the light belongs to the row below it, not to
    // its own.
    EXPECT_TRUE(Child(Row(2), "CanStart")->visible());
    EXPECT_FALSE(Child(Row(1), "CanStart")->visible());
}

// Follows a big talent from tap to answer. It has its own level counter and its own request type,
// and its cost comes out of the bag when the answer arrives.
TEST_F(TalentTest, LearningABigTalentPaysWithTheBagAndLightsTheRowsBelowIt) {
    BagManager::Instance()->ChangeItemDatanum(2201, 1);
    ui().Open<Talent_Panel>();
    TapOn(Big());
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(Bubble().Title->text(), "Big1");
    EXPECT_EQ(Bubble().GetControl->selectedIndex(), 0);
    EXPECT_EQ(Bubble().Level_Btn->ResControl->selectedIndex(), 0);
    Learn();
    EXPECT_EQ(
        Sent("CSUpTalentReq"),
        std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"TalentType":1,"TalentLevel":1})")});
    Deliver(R"({"CSUpTalentAck":{"Code":0,"BagAddList":[{"Id":2201,"Num":1}]}})");
    // The amount in BagAddList is taken off the bag: one book held, one listed, none left.
    EXPECT_EQ(BagManager::Instance()->GetItemNum(2201), 0);
    EXPECT_EQ(player().BigTalentLevel(), 1);
    EXPECT_EQ(Page(Big(), "BigTalentControl"), 0);
    // The light reaches the row below the big talent; its own row and the one above stay dark.
    EXPECT_TRUE(Child(Row(2), "Right_BG_Light_Top")->visible());
    EXPECT_FALSE(Child(Row(1), "Right_BG_Light_Top")->visible());
    EXPECT_FALSE(Child(Row(0), "Right_BG_Light_Top")->visible());

    // A learnt talent still shows its bubble, on the "other" page with its cost.
    TapOn(Big());
    EXPECT_EQ(Bubble().GetControl->selectedIndex(), 2);
    EXPECT_EQ(Bubble().Level_Btn->num->text(), "×1");
    EXPECT_EQ(Bubble().Level_Btn->ResControl->selectedIndex(), 1) << "no book left";
}

TEST_F(TalentTest, AShortCostSendsNothingAndARefusalGivesTheTapsBack) {
    ui().Open<Talent_Panel>();
    SetGold(10);
    TapOn(Small(2));
    // Ten gold against a price of 200 puts the button on its "short" page, but it can still be
    // tapped.
    EXPECT_EQ(Bubble().Level_Btn->ResControl->selectedIndex(), 1);
    Learn();
    EXPECT_EQ(engine::Log::Count("资源不够"), 1u);
    EXPECT_TRUE(Sent("CSUpTalentReq").empty());
    // Nothing was sent, so no answer would ever come to give the taps back; the flag must not have
    // dropped.
    EXPECT_TRUE(panel().CanClickFlag);

    SetGold(1000);
    TapOn(Small(2));
    Learn();
    // If no request were out, the refusal below would prove nothing about the flag.
    ASSERT_FALSE(panel().CanClickFlag);
    Deliver(R"({"CSUpTalentAck":{"Code":1002}})");
    EXPECT_TRUE(ui().IsOpenWindow("MakeSure_Panel"));
    EXPECT_EQ(player().SmallTalentLevel(), 1);
    EXPECT_TRUE(panel().CanClickFlag) << "a refused request gives the taps back";
    // Tapping again shows that the talents really answer, not just that the flag reads true.
    TapOn(Small(2));
    EXPECT_TRUE(BubbleShown());
}

TEST_F(TalentTest, TheBubbleClosesOnTheNextTapOrScrollOfTheTrack) {
    ui().Open<Talent_Panel>();
    TapOn(Small(1));
    ASSERT_TRUE(BubbleShown());
    // The level label lies in the same row as the talent; the offset keeps the tap near its
    // corner.
    TapOn(Child(Row(2), "Level"), {5, 5});  // beside the bubble
    EXPECT_FALSE(BubbleShown());
    TapOn(Small(1));
    ASSERT_TRUE(BubbleShown());
    auto* pane = panel().Talent_List->scrollPane();
    // The track opens at its bottom, so there is room to move 50 units up, and the position really
    // changes.
    pane->SetPosY(pane->posY() - 50);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(TalentTest, TheBackgroundDriftsEachFixedStepWithOneRoutineHoweverOftenThePanelOpens) {
    auto* host = TimeUtil::Instance();
    // Taken before the panel is first used, so the routine it starts shows up as one more than
    // this count.
    const size_t before = host->RunningRoutineCount();
    auto list = panel().BG->BG_List;
    ASSERT_TRUE(list->isVirtual() && list->isLoop());
    EXPECT_EQ(list->numItems(), Talent_Panel::BGItemCount);
    // The list is virtual: it makes items for what is in view, not for all of BGItemCount. This
    // count is what the drift is measured against at the end.
    const int pooled = list->numChildren();

    for (int i = 0; i < 5; ++i) {
        // Closed by the window manager (another screen's way) or by the panel's own bar.
        if (i % 2 == 0)
            ui().Close<Talent_Panel>();
        else
            panel().Close_Panel();
        ui().Open<Talent_Panel>();
        // The rounds before have moved the background, so a show that merely went on would not
        // start at 0.
        EXPECT_EQ(list->scrollPane()->posY(), 0) << "each show starts from the top";
        const int64_t steps = eng().FixedStepCount();
        eng().Step(0.3);
        // The expected way comes from the fixed steps that actually ran, so the check does not
        // depend on how 0.3 s divides into steps. A second routine would double the movement.
        const double moved = static_cast<double>(eng().FixedStepCount() - steps) * Talent_Panel::BGStep;
        EXPECT_GT(moved, 0);
        // The position runs below zero, which the looping list allows.
        EXPECT_NEAR(list->scrollPane()->posY(), -moved, 1e-3);
    }
    EXPECT_EQ(host->RunningRoutineCount(), before + 1);
    EXPECT_LE(list->numChildren(), pooled + 1)
        << "a looping list keeps the items in view however far it drifts";
    panel().Close_Panel();
    // Closing ends the routine, so the host is back at the count from before the panel was used.
    EXPECT_EQ(host->RunningRoutineCount(), before);
}

}  // namespace
