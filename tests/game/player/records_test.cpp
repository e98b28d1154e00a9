/*
 * Parses sample JSON into the player records and compares the text written back, which fixes
 * member names, their order and the values given to absent members. One helper template does the
 * read and the write, and a table of function pointers runs it over many record types. The
 * remaining tests cover a default-built record with a long stat list and input that Read must
 * refuse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "player/records/BattleData.h"
#include "player/records/BuildInfo.h"
#include "player/records/BuildOutputInfo.h"
#include "player/records/ChapterBoxInfo.h"
#include "player/records/ChapterBoxReceiveInfo.h"
#include "player/records/ChapterInfo.h"
#include "player/records/EquipageInfo.h"
#include "player/records/MailInfo.h"
#include "player/records/MissionRateInfo.h"
#include "player/records/PetInfo.h"
#include "player/records/RoleInfo.h"
#include "player/records/UserAssets.h"
#include "player/records/UserBrawn.h"
#include "player/records/UserData.h"
#include "player/records/UserHeadData.h"
#include "player/records/UserLevel.h"
#include "player/records/UserTalent.h"

namespace {

using engine::json::OrderedJson;

// Turns text into a T and back into text. The result shows what the record holds rather than what
// the input said: a member the text lacks still comes out, as with {"Brawn":3}, which returns with
// "BrawnCountDown":0.
template <class T>
std::string RoundTrip(const std::string& text) {
    T record;
    engine::json::Error err;
    // A failed read is reported with its error but does not stop the helper, so the caller's
    // comparison also runs and shows how far the record got.
    EXPECT_TRUE(engine::json::Read(OrderedJson::parse(text), record, &err)) << err.ToString();
    return engine::json::Write(record).dump();
}

// Written back in declaration order, whatever order the server used.
TEST(PlayerRecords, ReadAndWriteTheWireMembersInOrder) {
    struct Case {
        std::string in, out;
        // A pointer to one RoundTrip instantiation, so records of different types fit in one
        // table.
        std::string (*roundTrip)(const std::string&);
    };
    // Some numbers are chosen for their width: 8589934599 is 2^33 + 7 and 1099511627776 is 2^40,
    // so a UserId or Coin cut to 32 bits would come back changed. A list missing from the input is
    // written as [].
    const Case cases[] = {
        {R"({"Num":2,"Id":1})", R"({"Id":1,"Num":2})", &RoundTrip<ItemInfo>},
        {R"({"IsWear":1,"Id":9,"EquipageId":100101,"IntensifyLevel":3})",
         R"({"Id":9,"EquipageId":100101,"IntensifyLevel":3,"IsWear":1})", &RoundTrip<EquipageInfo>},
        {R"({"UserId":8589934599,"Nickname":"a","HeadImage":1,"HeadImageBox":2})",
         R"({"UserId":8589934599,"Nickname":"a","HeadImage":1,"HeadImageBox":2})", &RoundTrip<UserData>},
        {R"({"Coin":1099511627776,"Diamonds":1,"Wood":2})", R"({"Coin":1099511627776,"Diamonds":1,"Wood":2})",
         &RoundTrip<UserAssets>},
        {R"({"Brawn":3})", R"({"Brawn":3,"BrawnCountDown":0})", &RoundTrip<UserBrawn>},
        {R"({"Exp":3,"Level":2})", R"({"Level":2,"Exp":3})", &RoundTrip<UserLevel>},
        {R"({"BigLevel":3})", R"({"SmallLevel":0,"BigLevel":3})", &RoundTrip<UserTalent>},
        {R"({"HeadImageList":[1,2]})", R"({"HeadImageList":[1,2],"HeadImageBoxList":[]})",
         &RoundTrip<UserHeadData>},
        {R"({"Tier":4,"Id":2})", R"({"Id":2,"Tier":4})", &RoundTrip<ChapterInfo>},
        {R"({"Id":2,"ReceiveBoxList":[1,3]})", R"({"Id":2,"ReceiveBoxList":[1,3]})",
         &RoundTrip<ChapterBoxReceiveInfo>},
        {R"({"Tier":1,"ItemInfoList":[{"Id":5,"Num":6}]})", R"({"Tier":1,"ItemInfoList":[{"Id":5,"Num":6}]})",
         &RoundTrip<ChapterBoxInfo>},
        {R"({"MapId":3,"Id":1,"BattleId":7,"BoosItemInfoList":[{"Id":1,"Num":1}]})",
         R"({"BattleId":7,"Id":1,"MapId":3,"MonsterItemInfoList":[],"BoosItemInfoList":[{"Id":1,"Num":1}]})",
         &RoundTrip<BattleData>},
        {R"({"Y":4,"X":3,"Level":2,"Id":1})", R"({"Id":1,"Level":2,"X":3,"Y":4})", &RoundTrip<BuildInfo>},
        {R"({"Id":2,"EndOutputTime":1700000000,"LastAssetsTime":1600000000,"LastPropTime":5})",
         R"({"Id":2,"LastAssetsTime":1600000000,"LastPropTime":5,"EndOutputTime":1700000000,"ItemInfoList":[]})",
         &RoundTrip<BuildOutputInfo>},
        {R"({"MissionId":5,"IsComplete":1,"IsReceive":0,"Param":[3,4]})",
         R"({"MissionId":5,"IsComplete":1,"IsReceive":0,"Param":[3,4]})", &RoundTrip<MissionRateInfo>},
        {R"({"Pos":1,"PetId":2,"Id":3,"IntensifyLevel":4})",
         R"({"Id":3,"PetId":2,"IntensifyLevel":4,"Pos":1})", &RoundTrip<PetInfo>},
        {R"({"MailId":1,"Title":"t"})",
         R"({"MailId":1,"Title":"t","Description":"","MailType":0,"AnnexCoin":0,"MailState":0,"CreateTime":0})",
         &RoundTrip<MailInfo>},
    };
    for (const auto& c : cases) EXPECT_EQ(c.roundTrip(c.in), c.out) << c.in;
}

TEST(PlayerRecords, RoleInfoHoldsTheThirtyThreeStatsInOrder) {
    // The count plus the first and last key catch an added or dropped stat and a shift at either
    // end; a swap in the middle would pass.
    const auto written = engine::json::Write(RoleInfo{});
    ASSERT_EQ(written.size(), 33u);
    EXPECT_EQ(written.begin().key(), "Atk");
    EXPECT_EQ((--written.end()).key(), "PetAdditionDef");
}

TEST(PlayerRecords, OutOfRangeOrWrongKindsMakeARecordUnreadable) {
    // 2147483648 is one above the 32-bit signed maximum; the others are a fraction and a number in
    // quotes. Read must return false for them, not round, wrap or convert.
    for (const char* text : {R"({"Id":2147483648,"Num":1})", R"({"Id":1.5})", R"({"Id":"1"})"}) {
        ItemInfo item;
        EXPECT_FALSE(engine::json::Read(OrderedJson::parse(text), item)) << text;
    }
    // Coin is wider than Id, so its limit is tested apart: 9223372036854775808 is 2^63, one above
    // the 64-bit signed maximum.
    UserAssets assets;
    EXPECT_FALSE(engine::json::Read(OrderedJson::parse(R"({"Coin":9223372036854775808})"), assets));
}

}  // namespace
