// The bonus choice: the weighted draw, the taking of a bonus, and the three spinning columns of
// the HUD with their taps and the diamond re-roll, over a running battle.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/BoundsManager.h"
#include "battle/FightUI_Panel.h"
#include "engine/audio/audio_backend.h"
#include "engine/ui/scroll_pane.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "game/battle/battle_fixture.h"
#include "support/audio_clips.h"
#include "tables/BounsData.h"
#include "tables/GlobalData.h"

namespace battle_test {
namespace {

// One bonus of a test table. A row can be drawn once the wave reaches minLevel. The weight is
// 64-bit and is written to the table as given, so a case can pass zero or negative values.
struct Row {
    int32_t id, minLevel;
    int64_t weight;
};

// A BounsData table of these rows (the shipped effects, names "B<id>", icons of the sample art).
void LoadBonuses(const std::vector<Row>& rows) {
    // The text starts as "[", so a length above 1 means a row is already in it and a comma is due;
    // no rows at all give "[]".
    std::string text = "[";
    for (const auto& r : rows) {
        if (text.size() > 1) text += ",";
        // The icon number runs from 1 to 11 and then starts over: id 11 gives Bonus_11 and id 12
        // gives Bonus_1 again.
        text += "{\"id\":" + std::to_string(r.id) + ",\"Name\":\"B" + std::to_string(r.id) +
                "\",\"Desc\":\"D" + std::to_string(r.id) + "\",\"Icon\":\"Bonus_" +
                std::to_string(1 + (r.id - 1) % 11) +
                "\",\"Effect\":500201,\"MinLevelCount\":" + std::to_string(r.minLevel) +
                ",\"MaxCount\":5,\"Weight\":" + std::to_string(r.weight) + "}";
    }
    // A failed ASSERT only leaves this helper, so the calling test runs on with whatever table is
    // loaded.
    ASSERT_TRUE(DB::BounsData::LoadFromText(text + "]"));
}

// Keeps the order of the draw, because some tests compare the order as well as the ids.
std::vector<int32_t> Ids(const std::vector<BoundsManager::BoundRow>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r->id);
    return ids;
}

class BonusTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        autoBonus = false;
        testing_support::ProvideAudioClips({"RewardTurn", "Button_Click_Small"}, 80);
        AudioManager::Instance()->Initialize();
        PlantShippedPackages({"Sprite", "Common", "MakeSure_Package"});
        // A fatal failure inside a helper returns from that helper only. Without this check the
        // battle would be entered with the packages missing.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EnterBattle(1, 101));
    }
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }
    BoundsManager* Bonuses() { return BoundsManager::Instance(); }
    // Returns a reference, so a test sets the number of boxes by assigning to the call, as in
    // Boxes() = 2.
    int32_t& Boxes() { return PlayerBattleManager::Instance()->CurCanOpenBoxNum; }
    // Page 1 of this controller is the open choice; after the last box is taken the HUD leaves it.
    bool Open() { return Hud()->BuffSelectColtrol->selectedIndex() == 1; }
    // Steps the engine until the last column has stopped, which is what sets CanChoiseSkill. The
    // limit of 60 * 5 = 300 makes a spin that never ends fail the test instead of hanging it.
    bool WaitReady() {
        return eng().StepUntil([&] { return Hud()->CanChoiseSkill; }, 60 * 5);
    }
    engine::ui::ListPtr Strip(int column) {
        return UI_Project::FightUIPackage::SelectBuffBtn(Hud()->SkillList->GetChildAt(column)).SkillIconList;
    }
    // Sends a real tap through the input at the middle of the column's width, so it also proves
    // that the column can be hit. Tests that call SkillListItemClick skip that path and reach the
    // handler even when the choice is closed.
    void TapColumn(int column) {
        auto c = Hud()->SkillList->GetChildAt(column);
        ASSERT_TRUE(c);
        engine::ui::Root::Get().input().Tap(c->LocalToGlobal({c->width() / 2, 80}));
    }
    // Counts over every frame still in sent, so the number adds up through a test: a second
    // request reads 2, not 1. The quotes in the search text keep it to the whole message name.
    size_t ReRolls() const {
        return static_cast<size_t>(std::count_if(sent->begin(), sent->end(), [](const std::string& f) {
            return f.find("\"CSResetBounsReq\"") != std::string::npos;
        }));
    }
    // Hands the frame straight to the connection's handler as if the server had sent it. The
    // handler runs inside this call, so its effects can be checked without stepping a frame.
    void Answer(const std::string& frame) {
        ASSERT_TRUE(line->live && line->live->onMessage);
        line->live->onMessage(frame, true);
    }
    // ChangeDiamond takes a difference, not a total: going from 500 to 99 passes -401. The closing
    // check catches a change that was not applied in full.
    void SetDiamonds(int64_t n) {
        auto* p = PlayerMessageManager::Instance();
        p->ChangeDiamond(static_cast<int32_t>(n - p->Diamond()));
        ASSERT_EQ(p->Diamond(), n);
    }
};

TEST_F(BonusTest, TheDrawTakesDifferentRowsByWeightAndAlwaysEnds) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int32_t wave;
        size_t count;                  // results of every draw
        // Left empty when the draw is random; then only the number of results and their being
        // different are checked.
        std::vector<int32_t> exactly;  // when the result is fixed
    };
    // The largest signed 32-bit value. Four such weights add up to 8589934588, so a 32-bit total
    // would wrap round.
    const int64_t big = 2147483647;
    // In the first case row 2 needs wave 9, which leaves exactly three rows; they come as 1, 3, 4
    // although their weights are 0, 5 and 100. In the negative case a plain sum would be -81, yet
    // three rows must still come out.
    const Case cases[] = {
        {"three allowed: those three in file order",
         {{1, 1, 0}, {2, 9, 50}, {3, 1, 5}, {4, 1, 100}},
         1,
         3,
         {1, 3, 4}},
        {"nothing allowed yet", {{1, 3, 10}, {2, 3, 10}}, 2, 0, {}},
        {"a row of wave 3 is not offered before",
         {{1, 3, 10}, {2, 1, 10}, {3, 1, 10}, {4, 1, 10}},
         2,
         3,
         {2, 3, 4}},
        {"all weights 0: the first rows in order",
         {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}},
         1,
         3,
         {1, 2, 3}},
        {"negative weights count as nothing",
         {{1, 1, -50}, {2, 1, -50}, {3, 1, 10}, {4, 1, 10}, {5, 1, -1}},
         1,
         3,
         {}},
        {"two distinct ids: two results", {{1, 1, 10}, {1, 1, 10}, {2, 1, 10}, {1, 1, 10}}, 1, 2, {}},
        {"weights that overflow 32 bits", {{1, 1, big}, {2, 1, big}, {3, 1, big}, {4, 1, big}}, 1, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBonuses(c.rows);
        // One draw could pass by luck, so each table is drawn 50 times.
        for (int draw = 0; draw < 50; ++draw) {
            const auto ids = Ids(Bonuses()->GetRandomBounds(c.wave));
            ASSERT_EQ(ids.size(), c.count);
            // A set drops repeated ids, so equal sizes mean that no id came twice, even from a
            // table that lists id 1 three times.
            EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "different ids";
            if (!c.exactly.empty()) {
                EXPECT_EQ(ids, c.exactly);
            }
        }
    }
}

TEST_F(BonusTest, WeightsZeroZeroZeroTenTakeTheHeavyRowAndTheOthersInFileOrder) {
    LoadBonuses({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 10}});
    int withFour = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const auto ids = Ids(Bonuses()->GetRandomBounds(1));
        ASSERT_EQ(ids.size(), 3u);
        // The comparison adds 1 when row 4 is among the three results and 0 otherwise.
        withFour += std::count(ids.begin(), ids.end(), 4) > 0;
        // With row 4 taken only weight-0 rows are left, and these are picked from the top. A
        // missed row 4 leaves 1, 2, 3, which is sorted as well.
        std::vector<int32_t> light;
        for (int32_t id : ids)
            if (id != 4) light.push_back(id);
        EXPECT_TRUE(std::is_sorted(light.begin(), light.end())) << "weight-0 rows come in file order";
    }
    // More than 290 of 300 lets up to 9 draws miss row 4, since the choice is still random when r
    // falls outside 1 to 9.
    EXPECT_GT(withFour, 290) << "any r from 1 to 9 takes the fourth row";
}

TEST_F(BonusTest, ABonusTakenTwiceStandsTwiceAndWarnsOnce) {
    LoadBonuses({{7, 1, 10}, {8, 1, 10}, {9, 1, 10}});
    std::vector<int64_t> heard;
    EventDispatcher::RegisterEvent(
        EventDefine::Evt_ChooseBounds,
        KeyedHandler<int64_t>(this, "heard",
                              std::function<void(int64_t)>([&heard](int64_t id) { heard.push_back(id); })),
        true);
    const auto row = DB::BounsData::Get(8);
    // Cleared just before the two calls, so the count below holds only what they wrote.
    engine::Log::Clear();
    Bonuses()->SelectBound(row);
    // The second call finds id 8 already held. It logs the warning but still adds the bonus and
    // sends the event again.
    Bonuses()->SelectBound(row);
    EXPECT_EQ(Bonuses()->AllHaveBounds, (std::vector<int32_t>{8, 8}));
    EXPECT_EQ(heard, (std::vector<int64_t>{8, 8}));
    const auto& log = engine::Log::Entries();
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [](const auto& e) { return e.text.find("玩家当前已经拥有该宝箱") != std::string::npos; }),
              1);
    EXPECT_EQ(Hud()->SpecialBuffColtrol->selectedIndex(), 1);
    EXPECT_EQ(Hud()->SpecialBuff_Name->text(), "B8");
    // A little more than the 2 s of the tip, so the check does not fall on the very frame in which
    // it goes.
    StepSeconds(2.1);
    EXPECT_EQ(Hud()->SpecialBuffColtrol->selectedIndex(), 0) << "the tip goes after 2 s";
}

TEST_F(BonusTest, TheColumnsStopInOrderOnTheDrawnBonusesAndTwoBoxesTakeTwoTaps) {
    Level()->CurLevelIdx = 5;  // the whole sample table may be drawn
    Boxes() = 2;
    int finished = 0;
    Hud()->ShowChooseBounds([&finished] { ++finished; });
    ASSERT_TRUE(Open());
    EXPECT_EQ(Boxes(), 1) << "a box is spent as its choice opens";
    // A copy, because the second box refills _bounsDatas while the checks further down still need
    // the first offers.
    const auto offers = Hud()->_bounsDatas;
    ASSERT_EQ(offers.size(), 3u);
    ASSERT_EQ(Hud()->SkillList->numChildren(), 3);

    // Spin to the end, tapping all the while: a column and the re-roll are both ignored.
    const size_t clicks = engine::Audio::Recorder()->Count("Button_Click_Small");
    // No column rests at -1, so the first frame counts as a move for each of them. From then on
    // lastMove keeps the frame in which a column's position last changed.
    std::vector<float> last(3, -1);
    std::vector<int64_t> lastMove(3, 0);
    int64_t readyAt = -1;
    for (int frame = 0; frame < 60 * 4 && readyAt < 0; ++frame) {
        // The tap comes before the step and readiness is read after it. The loop ends as soon as
        // the taps are enabled, so no tap from here can land on a ready column.
        Hud()->SkillListItemClick(0);
        if (frame == 30) Hud()->RefreshSkillList_Click();
        eng().StepFrame();
        for (int c = 0; c < 3; ++c) {
            const float y = Strip(c)->scrollPane()->posY();
            if (y != last[c]) lastMove[c] = eng().clock().FrameCount();
            last[c] = y;
        }
        if (Hud()->CanChoiseSkill) readyAt = eng().clock().FrameCount();
    }
    // Still -1 if the columns did not come to rest within the 240 frames.
    ASSERT_GT(readyAt, 0);
    EXPECT_TRUE(Bonuses()->AllHaveBounds.empty()) << "no tap was taken during the spin";
    EXPECT_EQ(ReRolls(), 0u);
    EXPECT_GT(engine::Audio::Recorder()->Count("Button_Click_Small"), clicks)
        << "the ignored re-roll still sounds";
    EXPECT_LT(lastMove[0], lastMove[1]);
    EXPECT_LT(lastMove[1], lastMove[2]);
    // The taps open in the same frame as the last movement of the third column, neither earlier
    // nor a frame later.
    EXPECT_EQ(readyAt, lastMove[2]) << "the last column's stop enables the taps";

    // Each column rests with its drawn bonus in the middle of the strip, named in its caption.
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        auto strip = Strip(c);
        // The centre in the strip's own scrolled coordinates. With posY 400 and a height of 300 it
        // is 550, which lies in an item that starts at 500 and is 100 high. The upper bound is
        // exclusive, so a border belongs to one item only.
        const float centre = strip->scrollPane()->posY() + strip->height() / 2;
        engine::ui::ObjectPtr middle;
        for (const auto& item : strip->children())
            if (item->y() <= centre && centre < item->y() + item->height()) middle = item;
        ASSERT_TRUE(middle);
        EXPECT_EQ(UI_Project::FightUIPackage::Skillicon_Item(middle).icon->url(),
                  FIconHelper::GetIconUrl(offers[static_cast<size_t>(c)]->Icon, "Sprite"));
        // Two missing icons would both give an empty url and pass the comparison above, so the url
        // must also hold something.
        EXPECT_FALSE(UI_Project::FightUIPackage::Skillicon_Item(middle).icon->url().empty());
        EXPECT_EQ(UI_Project::Child(Hud()->SkillList->GetChildAt(c), "title")->text(),
                  offers[static_cast<size_t>(c)]->Name);
    }

    // The first tap takes its column and opens the second box's choice at once.
    const uint64_t fill = Hud()->FillNumber();
    TapColumn(1);
    EXPECT_EQ(Bonuses()->AllHaveBounds, (std::vector<int32_t>{offers[1]->id}));
    EXPECT_TRUE(Open());
    EXPECT_EQ(Hud()->FillNumber(), fill + 1);
    // Opening the first choice took the count from 2 to 1, and opening the second takes it to 0.
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(finished, 0) << "the turn waits for the last box";
    TapColumn(2);
    EXPECT_EQ(Bonuses()->AllHaveBounds.size(), 1u) << "the new columns still turn";
    ASSERT_TRUE(WaitReady());
    const auto second = Hud()->_bounsDatas;
    TapColumn(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(finished, 1);
    // Calls the handler directly, since the choice is closed and has no column to tap.
    Hud()->SkillListItemClick(0);
    EXPECT_EQ(Bonuses()->AllHaveBounds, (std::vector<int32_t>{offers[1]->id, second[2]->id}))
        << "a second tap takes nothing";
    EXPECT_EQ(finished, 1);
}

TEST_F(BonusTest, FewOffersNoOffersAndNoBoxes) {
    int finished = 0;
    auto finish = [&finished] { ++finished; };

    // Row 3 needs wave 4 and the battle stands at wave 1, so two offers remain. With no more rows
    // than places they come in file order, which makes column 1 the bonus with id 2.
    LoadBonuses({{1, 1, 10}, {2, 1, 10}, {3, 4, 10}});
    Level()->CurLevelIdx = 1;
    Boxes() = 1;
    Hud()->ShowChooseBounds(finish);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Hud()->SkillList->numChildren(), 2) << "as many columns as offers";
    ASSERT_TRUE(WaitReady()) << "the last column enables the taps";
    Hud()->SkillListItemClick(1);
    EXPECT_EQ(Bonuses()->AllHaveBounds, (std::vector<int32_t>{2}));
    EXPECT_EQ(finished, 1);

    // Both rows need wave 3 while the level is still 1. The two boxes are dropped together and the
    // callback runs once, not once per box.
    LoadBonuses({{1, 3, 10}, {2, 3, 10}});
    Boxes() = 2;
    Hud()->ShowChooseBounds(finish);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Boxes(), 0) << "boxes with nothing to offer are spent";
    EXPECT_EQ(finished, 2);

    Boxes() = 0;
    Hud()->ShowChooseBounds(finish);
    EXPECT_EQ(finished, 3) << "no box: the turn goes on at once";
}

TEST_F(BonusTest, TheReRollCostsItsPriceOnceAtATimeAndARefusalKeepsTheOffers) {
    // The price is read from the table, so the test holds when the table changes.
    const int64_t price = DB::GlobalData::Get(7)->IntParam;
    Boxes() = 1;
    Hud()->ShowChooseBounds(nullptr);
    ASSERT_TRUE(WaitReady());
    const auto offers = Ids(Hud()->_bounsDatas);

    // One diamond short: no request leaves the client, and the player gets a dialog instead.
    SetDiamonds(price - 1);
    Hud()->RefreshSkillList_Click();
    EXPECT_EQ(ReRolls(), 0u);
    StepSeconds(0.1);
    auto* dialog = UIManager::Instance()->GetUI<MakeSure_Panel>();
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(dialog->Text->text(), BaseUtility::GetLanguage("DiamondIsNotEnought"));
    dialog->Close_Panel();

    // Exactly the price is enough, so the check must refuse only amounts below it.
    SetDiamonds(price);
    Hud()->RefreshSkillList_Click();
    ASSERT_EQ(ReRolls(), 1u);
    EXPECT_NE(sent->back().find(std::to_string(PlayerMessageManager::Instance()->Uid)), std::string::npos);
    Hud()->RefreshSkillList_Click();
    EXPECT_EQ(ReRolls(), 1u) << "one re-roll outstanding at a time";

    // Taken after the request, so the checks below show that neither asking nor being refused
    // refills the columns.
    const uint64_t fill = Hud()->FillNumber();
    Answer(R"({"CSResetBounsAck":{"Code":1003}})");
    StepSeconds(0.1);
    EXPECT_EQ(Ids(Hud()->_bounsDatas), offers) << "a refusal keeps the offers";
    EXPECT_EQ(Hud()->FillNumber(), fill);
    EXPECT_TRUE(Hud()->CanChoiseSkill);
    // The request takes no diamonds by itself, so there is nothing to give back after a refusal.
    EXPECT_EQ(PlayerMessageManager::Instance()->Diamond(), price);

    Hud()->RefreshSkillList_Click();
    ASSERT_EQ(ReRolls(), 2u) << "after the refusal the player may try again";
    Answer(R"({"CSResetBounsAck":{"Code":0}})");
    // The new columns are filled while the answer is being handled; no frame has been stepped
    // since. They spin again, so taps are off until they stop.
    EXPECT_EQ(Hud()->FillNumber(), fill + 1) << "new columns";
    EXPECT_FALSE(Hud()->CanChoiseSkill);
    // The box was spent when the choice opened, 1 to 0, and the redraw must not take another.
    EXPECT_EQ(Boxes(), 0) << "a re-roll redraws the same box";
    EXPECT_TRUE(Open());
}

TEST_F(BonusTest, AnUnreadableReRollAnswerKeepsTheOffersAndNoChoiceWaitsForAnOldReRoll) {
    SetDiamonds(DB::GlobalData::Get(7)->IntParam);
    Boxes() = 1;
    Hud()->ShowChooseBounds(nullptr);
    ASSERT_TRUE(WaitReady());
    const auto offers = Ids(Hud()->_bounsDatas);
    const uint64_t fill = Hud()->FillNumber();
    Hud()->RefreshSkillList_Click();
    ASSERT_EQ(ReRolls(), 1u);
    // The answer has the right name but holds a string where an object belongs. It must end the
    // wait like a refusal, or the button would stay dead.
    Answer(R"({"CSResetBounsAck":"redrawn"})");
    StepSeconds(0.1);
    EXPECT_FALSE(Hud()->ResetPending);
    EXPECT_EQ(Ids(Hud()->_bounsDatas), offers) << "nothing redrawn";
    EXPECT_EQ(Hud()->FillNumber(), fill);
    EXPECT_TRUE(Hud()->CanChoiseSkill);
    Hud()->RefreshSkillList_Click();
    ASSERT_EQ(ReRolls(), 2u) << "the player may try again";

    // That answer never comes: taking a bonus ends the wait, and so does opening the next choice.
    Hud()->SkillListItemClick(0);
    EXPECT_FALSE(Hud()->ResetPending);
    // Set by hand, because taking the bonus has just cleared it. This shows that opening a choice
    // clears it on its own.
    Hud()->ResetPending = true;
    Boxes() = 1;
    Hud()->ShowChooseBounds(nullptr);
    EXPECT_FALSE(Hud()->ResetPending);
    ASSERT_TRUE(WaitReady());
    Hud()->RefreshSkillList_Click();
    EXPECT_EQ(ReRolls(), 3u);
}

TEST_F(BonusTest, ANewFillStopsTheSpinsOfTheOldOne) {
    Boxes() = 1;
    Hud()->ShowChooseBounds(nullptr);
    // Long enough for the spins to have begun and too short for them to end.
    StepSeconds(0.3);
    // Copied before the refill, which starts spins with handles of their own.
    const auto old = Hud()->Spins();
    ASSERT_EQ(old.size(), 3u);
    EventDispatcher::Dispatch(EventDefine::Eve_RefreshSkillList);
    for (const auto& h : old) EXPECT_FALSE(engine::Scheduler::Current()->IsRunning(h));
    // Three and not six: the old spins are stopped before the new ones count. One left running
    // could still move a column or enable the taps early.
    EXPECT_EQ(Hud()->SpinsRunning(), 3);
    ASSERT_TRUE(WaitReady());
    Hud()->SkillListItemClick(0);
    EXPECT_EQ(Bonuses()->AllHaveBounds.size(), 1u);
}

}  // namespace
}  // namespace battle_test
