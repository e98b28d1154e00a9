/*
 * Checks the player's own state: level, currencies, hearts, profile, worn slots, skills, claimed
 * boxes and chapter progress. The tests push data as a server answer would and read it back
 * through the accessors, often with values at the edge of the integer range. Several then call
 * Initialize, since a re-login clears some of this state and keeps the rest. All of it lives in
 * one PlayerMessageManager, so the steps of a test build on each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/EventDefine.h"
#include "player/PlayerMessageManager.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerTest;

using player_test::Assets;
using player_test::Player;

TEST_F(PlayerTest, LevelReadsAtLeastOneAndTheLevelPushKeepsThePreviousValues) {
    Watch(EventDefine::Eve_LevelDataChange);
    auto* p = Player();
    for (int stored : {-3, 0, 1}) {
        p->SetUserLevel(stored, 0);
        EXPECT_EQ(p->Level(), 1) << stored;
    }
    UserLevel first;
    first.Level = 4;
    first.Exp = 30;
    p->SetUserLevel(first);
    EXPECT_EQ(p->LastLevel(), 1);  // the accessor's value before the push
    EXPECT_EQ(p->Level(), 4);
    UserLevel second;
    second.Level = 5;
    second.Exp = 7;
    p->SetUserLevel(second);
    EXPECT_EQ(p->LastLevel(), 4);
    EXPECT_EQ(p->LastCurExp(), 30);
    EXPECT_EQ(p->CurExp(), 7);
    // Three raisings come from the loop and two from the pushes, so the event is raised even when
    // the level still reads 1.
    EXPECT_EQ(raised[EventDefine::Eve_LevelDataChange], 5);
}

// Each push in order: the sounds it plays and the stored totals.
TEST_F(PlayerTest, AssetPushesPlayTheCurrencySoundsOnlyForRisesAfterTheFirstPush) {
    Watch(EventDefine::Eve_PlayerMessageChange);
    std::vector<std::string> heard;
    // Recording the names instead of playing them lets each push be compared with the exact sounds
    // and their order.
    Player()->SfxPlayer = [&](const std::string& name) { heard.push_back(name); };
    struct Push {
        UserAssets assets;
        std::vector<std::string> sounds;
    };
    // 2^40 has only zeros in its low 32 bits, so a comparison cut to 32 bits would see a fall from
    // 150 to 0 and play nothing.
    const int64_t big = int64_t{1} << 40;
    const std::vector<Push> pushes = {
        {Assets(100, 5, 0), {}},  // the stock at login
        {Assets(150, 5, 0), {"Currency_Gold"}},
        {Assets(150, 9, 0), {"Currency_Diamond"}},
        {Assets(150, 9, 500), {}},                                     // wood plays nothing
        {Assets(big, big, 0), {"Currency_Gold", "Currency_Diamond"}},  // 64-bit values
        {Assets(big - 1, big + 1, 0), {"Currency_Diamond"}},
    };
    for (size_t i = 0; i < pushes.size(); ++i) {
        heard.clear();
        Player()->SetAssetData(pushes[i].assets);
        EXPECT_EQ(heard, pushes[i].sounds) << "push " << i;
        EXPECT_EQ(Player()->Gold(), pushes[i].assets.Coin);
        EXPECT_EQ(Player()->Diamond(), pushes[i].assets.Diamonds);
        EXPECT_EQ(Player()->Wood(), pushes[i].assets.Wood);
    }
    // The event does not depend on a sound: the silent pushes raise it as well.
    EXPECT_EQ(raised[EventDefine::Eve_PlayerMessageChange], static_cast<int>(pushes.size()));

    // A re-login keeps the totals and the flag: the first push after it can play.
    Player()->Initialize();
    heard.clear();
    Player()->SetAssetData(Assets(big, big + 1, 0));
    // Gold goes from big - 1 to big and plays, while diamonds stay at big + 1. Had Initialize
    // cleared the totals, both would play; had it cleared the flag, neither would.
    EXPECT_EQ(heard, std::vector<std::string>{"Currency_Gold"});
}

TEST_F(PlayerTest, CurrencyAndHeartChangesStayInRange) {
    auto* p = Player();
    UserBrawn brawn;
    brawn.Brawn = 3;
    brawn.BrawnCountDown = 200;
    p->SetUserBrawn(brawn);
    p->ChangeHeart(-5);
    // 3 - 5 stops at 0 instead of going negative, and the countdown is left alone.
    EXPECT_EQ(p->Heart(), 0);
    EXPECT_EQ(p->CurCountDownTime(), 200);
    p->ReSetHeart(std::numeric_limits<int32_t>::max());
    p->ChangeHeart(1);
    EXPECT_EQ(p->Heart(), std::numeric_limits<int32_t>::max());

    p->SetAssetData(Assets(std::numeric_limits<int64_t>::max(), 10, 0));
    p->ChangeGold(5);
    EXPECT_EQ(p->Gold(), std::numeric_limits<int64_t>::max());
    p->ChangeDiamond(-11);
    EXPECT_EQ(p->Diamond(), 0);

    // Gold stands at the 64-bit maximum here, so the lookup by id must return the full width.
    const std::vector<std::pair<int32_t, int64_t>> resources = {{1, p->Gold()}, {2, 0}, {3, p->Heart()},
                                                                {4, 0},         {5, 0}, {0, 0}};
    for (const auto& [id, value] : resources) EXPECT_EQ(p->GetResNumByID(id), value) << id;
}

TEST_F(PlayerTest, LoginAnswerAndHeadDataFillTheProfile) {
    UserData user;
    // The id needs more than 32 bits; cut to 32 it would read 7.
    user.UserId = (int64_t{1} << 33) + 7;
    user.Nickname = "勇者";
    user.HeadImage = 3;
    user.HeadImageBox = 4;
    Player()->OnInitData(user);
    EXPECT_EQ(Player()->Uid, user.UserId);
    EXPECT_EQ(Player()->PlayerName(), "勇者");
    EXPECT_EQ(Player()->CurPlayerIcon(), 3);
    EXPECT_EQ(Player()->CurPlayerIconBox(), 4);

    UserHeadData heads;
    heads.HeadImageList = {1, 3};
    heads.HeadImageBoxList = {4};
    Player()->SetPlayerIconData(heads);
    EXPECT_EQ(Player()->PlayerIcon(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Player()->PlayerIconBox(), (std::vector<int32_t>{4}));
}

TEST_F(PlayerTest, WornSlotsAreKeptObjectsThatInitialisationEmptiesInPlace) {
    auto* p = Player();
    // Taken before anything is worn, this reference shows later that the slot is filled and
    // emptied in place and never swapped for a new object. An empty slot has -1 in all three
    // fields.
    auto weapon = p->CurWeapon();
    EXPECT_EQ(weapon->ID, -1);
    EXPECT_EQ(weapon->ExcelID, -1);
    EXPECT_EQ(weapon->Level, -1);

    // The arguments are part, table id, unique id and level.
    p->SetPlayerEquipmentData(1, 100101, 77, 3);
    p->SetPlayerEquipmentData(3, 100301, 78, 1);
    p->SetPlayerEquipmentData(7, 100201, 79, 1);  // no such part
    p->SetPlayerEquipmentData(0, 100201, 79, 1);
    EXPECT_EQ(weapon->ID, 77);
    auto worn = p->GetCurPlayerEquipments();
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0], p->CurWeapon());
    EXPECT_EQ(worn[1], p->CurArmor());
    // 100201 is a cap by its table row, but it was offered for parts 7 and 0. The part argument
    // picks the slot, so the headwear stays empty.
    EXPECT_EQ(p->CurHeadwear()->ID, -1);

    RoleInfo stats;
    stats.Atk = 12;
    stats.PetAdditionDef = 9;
    p->SetRoleInfo(stats);
    EXPECT_EQ(p->BattleInfo(), stats);

    p->Initialize();
    EXPECT_EQ(p->CurWeapon(), weapon);  // the same object a screen may hold...
    EXPECT_EQ(weapon->ID, -1);          // ...now empty
    EXPECT_TRUE(p->GetCurPlayerEquipments().empty());
    EXPECT_EQ(p->BattleInfo(), RoleInfo{});
}

TEST_F(PlayerTest, SkillListFollowsSlotOrderThenBigTalentsAndSkipsMissingRows) {
    auto* p = Player();
    EXPECT_TRUE(p->PlayerSkillList().empty());

    p->bigTalentLevel = 3;  // row 2 is missing
    // Level 3 asks for rows 1 to 3, and the missing one is logged and skipped without ending the
    // walk.
    EXPECT_EQ(p->GetCurEquipmentSkillList(), (std::vector<int32_t>{901, 903}));
    EXPECT_TRUE(engine::Log::Contains("无法从表 TalentsBigData 中找到ID为: 2"));

    p->SetPlayerEquipmentData(2, 100201, 10, 1);
    p->SetPlayerEquipmentData(1, 100101, 11, 1);
    p->SetPlayerEquipmentData(3, 100301, 12, 1);  // a piece without skills
    p->SetPlayerEquipmentData(6, 999999, 13, 1);  // no equipment row
    p->bigTalentLevel = 1;
    // The cap was put on before the weapon, yet the weapon's 501 and 502 come first, then the
    // cap's 601, and the talent 901 last.
    EXPECT_EQ(p->PlayerSkillList(), (std::vector<int32_t>{501, 502, 601, 901}));
    EXPECT_TRUE(engine::Log::Contains("无法从表 EquipmentData 中找到ID为: 999999"));
    EXPECT_EQ(p->GetSkills(*p->CurShoe()), std::vector<int32_t>{});

    // A level far past the table costs no more than the rows there are.
    p->bigTalentLevel = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(p->GetCurEquipmentSkillList(), (std::vector<int32_t>{501, 502, 601, 901, 903, 904}));
}

TEST_F(PlayerTest, BigTalentsUpToTheTopOfTheIntRangeEndTheWalk) {
    // A row at the very top: the walk up to it must neither wrap past it nor step through every id.
    ASSERT_TRUE(DB::TalentsBigData::LoadFromText(R"([
        {"id":2147483647,"TalentsSkill":999},{"id":1,"TalentsSkill":901},{"id":3,"TalentsSkill":903}])"));
    // The load replaces the fixture's rows, so 904 no longer appears below. The rows are given out
    // of order, but the skills follow in ascending id.
    auto* p = Player();
    // The level equals the last id, so a counter that steps once more after that row would
    // overflow.
    p->bigTalentLevel = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(p->GetCurEquipmentSkillList(), (std::vector<int32_t>{901, 903, 999}));
    // One missing-row line per gap.
    EXPECT_TRUE(engine::Log::Contains("无法从表 TalentsBigData 中找到ID为: 2"));
    EXPECT_TRUE(engine::Log::Contains("无法从表 TalentsBigData 中找到ID为: 4"));
    // The gaps are 2 and the run from 4 to 2147483646. Each is reported by its first id, so 5 must
    // not be logged.
    EXPECT_FALSE(engine::Log::Contains("无法从表 TalentsBigData 中找到ID为: 5"));
    p->bigTalentLevel = 3;
    EXPECT_EQ(p->GetCurEquipmentSkillList(), (std::vector<int32_t>{901, 903}));
}

TEST_F(PlayerTest, ChapterBoxClaimsAreRecordedOncePerBox) {
    auto* p = Player();
    // The screen marks its claim at once; the chapter push then repeats every claimed box.
    for (int32_t box : {11, 11, 12, 11, 12}) p->SetLevelRewardBoxData(4, box);
    p->SetLevelRewardBoxData(5, 1);
    p->SetLevelRewardBoxData(5, 0);  // never a box
    ASSERT_EQ(p->LevelRewardBoxData().size(), 2u);
    EXPECT_EQ(p->LevelRewardBoxData()[0].Id, 4);
    // A chapter has three places, and 0 marks a free one. The claims 11, 11, 12, 11, 12 therefore
    // fill two places and leave the third open.
    EXPECT_EQ(p->LevelRewardBoxData()[0].ReceiveBoxList, (std::vector<int32_t>{11, 12, 0}));
    EXPECT_EQ(p->LevelRewardBoxData()[1].ReceiveBoxList, (std::vector<int32_t>{1, 0, 0}));

    for (int32_t box : {13, 14}) p->SetLevelRewardBoxData(4, box);  // the fourth finds no place
    // 13 takes the last free place, and 14 is dropped without pushing out an earlier claim.
    EXPECT_EQ(p->LevelRewardBoxData()[0].ReceiveBoxList, (std::vector<int32_t>{11, 12, 13}));

    struct Case {
        int32_t chapter, box;
        bool claimed;
    };
    // Chapter 5 still has free places holding 0, so a plain search for box 0 would find one; the
    // answer must be false all the same. Chapter 6 has no entry at all.
    for (const Case& c : std::vector<Case>{{4, 12, true},
                                           {4, 13, true},
                                           {4, 14, false},
                                           {4, 0, false},
                                           {5, 1, true},
                                           {5, 0, false},
                                           {6, 1, false}})
        EXPECT_EQ(p->LevelRewardBoxClaimed(c.chapter, c.box), c.claimed) << c.chapter << "/" << c.box;

    p->Initialize();
    EXPECT_TRUE(p->LevelRewardBoxData().empty());
}

TEST_F(PlayerTest, ChapterProgressNeverGoesBack) {
    struct Step {
        int32_t chapter, wave;
        int32_t wantId, wantNum;
    };
    // The steps share one state. Entering chapter 3 lowers the wave from 5 to 2, because the wave
    // counts within its chapter and only the pair as a whole never goes back.
    const std::vector<Step> steps = {
        {1, 1, 1, 1},   // a new player's first battle
        {1, 5, 1, 5},   // better run in the same chapter
        {1, 3, 1, 5},   // worse run: the best stays
        {3, 2, 3, 2},   // a higher chapter sets both
        {2, 9, 3, 2},   // a replayed earlier chapter changes nothing
        {3, -1, 3, 2},  // a loss on the first wave
        {3, 6, 3, 6},
    };
    for (const Step& s : steps) {
        Player()->SetLevelData(s.chapter, s.wave);
        EXPECT_EQ(Player()->MaxLevelID(), s.wantId) << s.chapter << "," << s.wave;
        EXPECT_EQ(Player()->MaxLevelNum(), s.wantNum) << s.chapter << "," << s.wave;
    }
    Player()->Initialize();  // a re-login keeps the progress until the server's push
    // Claimed boxes are cleared by the same call, but progress is not.
    EXPECT_EQ(Player()->MaxLevelID(), 3);
}

}  // namespace
