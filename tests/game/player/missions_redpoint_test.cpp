/*
 * Checks two kinds of player state: missions, filed into dictionaries by the type in their table
 * row, and red-point badges, grouped by type and shown or hidden together. Missions pass through
 * two managers, one holding the latest push and the other merging pushes over time. Badge changes
 * are observed through the event that carries the badge type as a 64-bit argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/object.h"
#include "foundation/EventDefine.h"
#include "player/FmilyMissionManager.h"
#include "player/MissionManager.h"
#include "player/RedPointManager.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerTest;

MissionRateInfo Mission(int32_t id, int32_t complete, int32_t receive, std::vector<int32_t> param = {}) {
    MissionRateInfo m;
    m.MissionId = id;
    m.IsComplete = complete;
    m.IsReceive = receive;
    m.Param = std::move(param);
    return m;
}

// Keeps the dictionary's own iteration order, so the comparisons also test the order of the
// entries.
std::vector<int32_t> Keys(const MissionManager::MissionDic& dic) {
    std::vector<int32_t> keys;
    for (const auto& [id, info] : dic) keys.push_back(id);
    return keys;
}

// The handler's order: the raw list first, then each entry filed.
void Push(const std::vector<MissionRateInfo>& list) {
    FmilyMissionManager::Instance()->RefreshMissionData(list);
    // The first manager replaces its list as a whole, while this one merges entry by entry. After
    // pushes of eight and three missions the first holds three, the second everything it could
    // file.
    for (const auto& m : list) MissionManager::Instance()->AddMissionData(m);
}

TEST_F(PlayerTest, MissionsAreFiledByTypeAndReplacedInPlace) {
    auto* missions = MissionManager::Instance();
    // Types 2 to 5 land in the daily, main, icon and icon box dictionaries. 101 and 601 have types
    // 1 and 6 and appear in none of these four, and 9999 has no row.
    Push({Mission(202, 0, 0, {1}), Mission(201, 0, 0), Mission(301, 0, 0), Mission(401, 1, 0),
          Mission(501, 0, 0), Mission(101, 1, 0), Mission(601, 1, 0), Mission(9999, 1, 0)});
    Push({Mission(501, 1, 0), Mission(201, 1, 0), Mission(202, 1, 0, {3, 4})});

    EXPECT_EQ(FmilyMissionManager::Instance()->AllMissions.size(), 3u);              // the last push only
    EXPECT_EQ(Keys(missions->DailyMissionDic()), (std::vector<int32_t>{202, 201}));  // first arrival
    // A replacement swaps the parameters whole: {1} becomes {3, 4}, with nothing left of the old
    // list.
    EXPECT_EQ(missions->DailyMissionDic().Find(202)->Param, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Keys(missions->MainMissionDic()), std::vector<int32_t>{301});
    EXPECT_EQ(missions->MainMissionDic().Find(301)->IsComplete, 0);  // not in the last push: kept
    EXPECT_EQ(Keys(missions->PlayerIconMissionDic()), std::vector<int32_t>{401});
    ASSERT_EQ(Keys(missions->PlayerIconBoxMissionDic()), std::vector<int32_t>{501});
    EXPECT_EQ(missions->PlayerIconBoxMissionDic().Find(501)->IsComplete, 1);
    EXPECT_TRUE(engine::Log::Contains("无法从表 MissionData 中找到ID为: 9999"));

    // The state is true for a mission that is complete and whose reward is not yet received; 501
    // reached that only with the second push.
    EXPECT_TRUE(missions->GetPlayerIconUnlockMissionState(401));
    EXPECT_TRUE(missions->GetPlayerIconBoxUnlockMissionState(501));
    missions->AddMissionData(401, 1, 1, {});
    EXPECT_FALSE(missions->GetPlayerIconUnlockMissionState(401));  // reward taken
    EXPECT_FALSE(missions->GetPlayerIconUnlockMissionState(501));  // another kind

    missions->Initialize();
    FmilyMissionManager::Instance()->Initialize();
    EXPECT_TRUE(missions->DailyMissionDic().empty());
    EXPECT_TRUE(missions->PlayerIconBoxMissionDic().empty());
    EXPECT_TRUE(FmilyMissionManager::Instance()->AllMissions.empty());
}

TEST_F(PlayerTest, BadgesAreRegisteredOnceAndShownTogether) {
    Watch(EventDefine::Eve_RedPointChange);
    auto* red = RedPointManager::Instance();
    auto a = std::make_shared<engine::ui::Object>();
    auto b = std::make_shared<engine::ui::Object>();

    red->ShowRedPoint(RedPointType::Build_CanLevel, true);  // nothing registered: no event
    // Indexing the map creates an empty list for an event that was never raised, so this reads
    // correctly without an earlier entry.
    EXPECT_TRUE(longArgs[EventDefine::Eve_RedPointChange].empty());
    EXPECT_FALSE(red->GetRedPointState(RedPointType::Build_CanLevel));

    red->AddRedPoint(RedPointType::Equipment_CanWear, a);
    red->AddRedPoint(RedPointType::Equipment_CanWear, a);
    red->AddRedPoint(RedPointType::Equipment_CanWear, b);
    ASSERT_NE(red->GetRedPointType(RedPointType::Equipment_CanWear), nullptr);
    // Three registrations give two badges, because the repeated one is ignored.
    EXPECT_EQ(red->GetRedPointType(RedPointType::Equipment_CanWear)->size(), 2u);
    EXPECT_EQ(red->GetRedPointType(RedPointType::Talent_CanLevel), nullptr);

    red->ShowRedPoint(RedPointType::Equipment_CanWear, false);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(b->visible());
    // Set directly on the object, so that the badges differ: a is hidden and b is visible.
    b->SetVisible(true);
    EXPECT_FALSE(red->GetRedPointState(RedPointType::Equipment_CanWear));  // the first badge decides
    red->ShowRedPoint(RedPointType::Equipment_CanWear, true);
    EXPECT_TRUE(red->GetRedPointState(RedPointType::Equipment_CanWear));
    red->ShowRedPoint(RedPointType::Equipment_CanWear, true);  // raised even when nothing changes

    red->RemoveRedPoint(RedPointType::Equipment_CanWear, a);
    EXPECT_FALSE(a->visible());
    red->RemoveRedPoint(RedPointType::Equipment_CanWear, a);  // not there any more: nothing
    red->RemoveRedPointtype(RedPointType::Equipment_CanWear);
    // Dropping the whole type leaves b as it was, unlike RemoveRedPoint, which hid a.
    EXPECT_TRUE(b->visible());
    red->RemoveRedPointtype(RedPointType::Equipment_CanWear);
    EXPECT_EQ(red->GetRedPointType(RedPointType::Equipment_CanWear), nullptr);

    const int64_t wear = static_cast<int64_t>(RedPointType::Equipment_CanWear);
    // Three of the five come from the ShowRedPoint calls after registration. The four removal
    // calls add only two, so repeating a removal does not raise the event each time.
    EXPECT_EQ(longArgs[EventDefine::Eve_RedPointChange],
              (std::vector<int64_t>{wear, wear, wear, wear, wear}));
}

TEST_F(PlayerTest, LivingBadgesSurviveReinitialisationAndGoneOnesAreDropped) {
    auto* red = RedPointManager::Instance();
    auto window = std::make_shared<engine::ui::Object>();
    auto closed = std::make_shared<engine::ui::Object>();
    auto disposed = std::make_shared<engine::ui::Object>();
    red->AddRedPoint(RedPointType::Talent_CanLevel, closed);
    red->AddRedPoint(RedPointType::Talent_CanLevel, window);
    red->AddRedPoint(RedPointType::Build_CanLevel, disposed);
    // Two ways for a badge to go: its owner releases the last reference, or the object is disposed
    // while a reference still exists.
    closed.reset();
    disposed->Dispose();

    red->Initialize();  // a re-login
    ASSERT_NE(red->GetRedPointType(RedPointType::Talent_CanLevel), nullptr);
    EXPECT_EQ(red->GetRedPointType(RedPointType::Talent_CanLevel)->size(), 1u);
    // A type whose badges are all gone is dropped itself, so the lookup gives null instead of an
    // empty list.
    EXPECT_EQ(red->GetRedPointType(RedPointType::Build_CanLevel), nullptr);

    red->AddRedPoint(RedPointType::Talent_CanLevel, window);  // the window registers again
    EXPECT_EQ(red->GetRedPointType(RedPointType::Talent_CanLevel)->size(), 1u);
    // Hiding still reaches the window, so the entry that survived is the live object.
    red->ShowRedPoint(RedPointType::Talent_CanLevel, false);
    EXPECT_FALSE(window->visible());
}

}  // namespace
