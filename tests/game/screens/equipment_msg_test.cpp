// The equipment detail panel: levelling with and without what it costs, wearing over a worn
// piece, and the lowering bubble's refunds.
#include <gtest/gtest.h>

#include <climits>

#include "bag_fixture.h"
#include "engine/core/log.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"
#include "tables/EquipmentNeedMaterialData.h"

namespace {

using namespace UI_Project;
using bag_test::BagTest;

// The tests drive the panel through its buttons, then compare places that can disagree for a
// while: the requests sent, the inventory and what the panel shows.
class EquipmentMsgTest : public BagTest {
  protected:
    EquipmentMsg_Panel& detail() { return *ui().GetUI<EquipmentMsg_Panel>(); }
    // Asks whether the window is open before reading it, so text left in a closed notice is not
    // taken for a new one.
    std::string NoticeText() {
        if (!ui().IsOpenWindow("MakeSure_Panel")) return {};
        return ui().GetUI<MakeSure_Panel>()->Text->text();
    }
    // Searches the bag by unique id. -1 means the piece is not there, which is how the tests tell
    // a worn piece from a carried one.
    int32_t BagLevel(int32_t uid) {
        for (const auto& p : inventory().AllEquipments())
            if (p->ID == uid) return p->Level;
        return -1;
    }
};

TEST_F(EquipmentMsgTest, LevellingAsksForGoldAndMaterialAndRisesOnTheAnswer) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t stones;
        const char* notice;  // nullptr: the request goes
    };
    // Level 1 of a weapon costs 120 gold and one weapon stone; its maximum is 10.
    const Case cases[] = {
        {"enough of both", 1, 120, 1, nullptr},
        {"no stone", 1, 120, 0, "Gold_NotEhought"},
        {"one gold short", 1, 119, 1, "Gold_NotEhought"},
        {"at the maximum, whatever it holds", 10, 0, 0, "Level_IsMax"},
    };
    // Every case gets its own piece, 101 to 104, so the level gained in the first case cannot
    // reach the later ones.
    int32_t uid = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++uid;
        Own(100101, uid, c.level);
        SetGold(c.gold);
        // ChangeItemDatanum takes a difference, not a total: going from one stone held to none
        // wanted passes 0 - 1 = -1.
        inventory().ChangeItemDatanum(2101, c.stones - inventory().GetItemNum(2101));
        detail().OpenEquipmentPanel(uid, 100101, c.level);
        // The count before the tap is the baseline, so a request from an earlier case is not
        // mistaken for this one's.
        const size_t before = Sent("CSEquipageIntensifyReq").size();
        TapOn(detail().LevelUP_Bttn);
        if (c.notice) {
            EXPECT_EQ(NoticeText(), Text(c.notice));
            EXPECT_EQ(Sent("CSEquipageIntensifyReq").size(), before);
            EXPECT_EQ(BagLevel(uid), c.level);
            // Left open, this notice would still be found by NoticeText in the next case.
            ui().GetUI<MakeSure_Panel>()->Close_Panel();
        } else {
            auto sent = Sent("CSEquipageIntensifyReq");
            ASSERT_EQ(sent.size(), before + 1);
            EXPECT_EQ(sent.back()["EquipageId"], uid);
            // The user id is 2^32 + 5, so a field cut to 32 bits would send 5 and fail here.
            EXPECT_EQ(sent.back()["UserId"], int64_t{4294967301});
            EXPECT_EQ(BagLevel(uid), c.level + 1) << "the inventory rises at once";
            EXPECT_EQ(detail().CurLevel, c.level) << "the panel waits for the answer";
            // Once the answer is handled, the one stone held is spent, 1 - 1 = 0, and the panel's
            // material count has to follow the inventory.
            Reply("CSEquipageIntensifyAck",
                  {{"ItemInfoList", JsonData::array({JsonData{{"Id", 2101}, {"Num", 1}}})}});
            EXPECT_EQ(detail().CurLevel, c.level + 1);
            EXPECT_EQ(detail().EquipMent_text->text(), "LV:2/10");
            EXPECT_EQ(inventory().GetItemNum(2101), 0);
            EXPECT_EQ(detail().Material_Data1->text(), "0");
        }
        detail().Close_Panel();
    }
}

TEST_F(EquipmentMsgTest, WearingOverAWornPieceSendsItBackToTheBagWithItsLevel) {
    // Mind the argument order: Wear takes the unique id first, Own the table id. Piece 1 is worn
    // at level 4, piece 2 lies in the bag at level 1.
    Wear(1, 100101, 1, 4);
    Own(100102, 2, 1);
    ui().Open<Bag_Panel>();
    detail().OpenEquipmentPanel(2, 100102, 1);
    EXPECT_EQ(detail().BtnControl->selectedIndex(), 1);
    TapOn(detail().AddEquipment);
    auto sent = Sent("CSWearEquipageReq");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Id"], 2);
    EXPECT_EQ(sent[0]["MsgType"], 1);
    EXPECT_EQ(player().CurWeapon()->ID, 1) << "nothing changes before the answer";
    // The answer names no piece, so the swap has to come from what the client itself remembers
    // about the request.
    Reply("CSWearEquipageAck", {});
    EXPECT_EQ(player().CurWeapon()->ID, 2);
    EXPECT_EQ(player().CurWeapon()->ExcelID, 100102);
    EXPECT_EQ(BagLevel(1), 4);
    EXPECT_EQ(BagLevel(2), -1);
    EXPECT_FALSE(ui().IsOpenWindow("EquipmentMsg_Panel"));
    EXPECT_EQ(Page(bag().Weapon->Root, "IsEquimeent"), 0);

    // Taking it off leaves the slot empty.
    detail().OpenEquipmentPanel(2, 100102, 1);
    TapOn(detail().SubEquipment);
    Reply("CSWearEquipageAck", {});
    // An empty slot is still an object, with ID -1, so CurWeapon() can be dereferenced after the
    // piece is taken off.
    EXPECT_EQ(player().CurWeapon()->ID, -1);
    EXPECT_EQ(BagLevel(2), 1);
}

TEST_F(EquipmentMsgTest, LoweringListsWhatComesBack) {
    // A level-5 weapon: the stones and gold of rows 1 to 4.
    auto level = EquipmentMsg_Panel::Refund(100102, 5, true);
    int64_t stones = 0, gold = 0;
    // Row n is the cost of going from level n to n + 1. A level-5 piece has paid rows 1 to 4; row
    // 5 would refund a step not yet bought.
    for (int32_t row = 1; row <= 4; ++row) {
        stones += DB::EquipmentNeedMaterialData::Get(row)->WeaponNeedMaterialNum;
        gold += DB::EquipmentNeedMaterialData::Get(row)->NeedGold;
    }
    EXPECT_EQ(level.pieceExId, 100102);
    EXPECT_EQ(level.pieceLevel, 1);
    // The material id comes from the row of the current level, 5, although the amounts stop at row
    // 4.
    EXPECT_EQ(level.materialId, DB::EquipmentNeedMaterialData::Get(5)->WeaponNeedMaterialID);
    EXPECT_EQ(level.materialNum, stones);
    EXPECT_EQ(level.gold, gold);
    // A quality down: the lower piece at the same level and the row's material.
    auto quality = EquipmentMsg_Panel::Refund(100102, 5, false);
    EXPECT_EQ(quality.pieceExId, 100101);
    EXPECT_EQ(quality.pieceLevel, 5);
    EXPECT_EQ(quality.materialId, 2301);
    EXPECT_EQ(quality.materialNum, 4);

    // The bubble: the lowering of a first-quality piece is refused without a notice.
    Own(100101, 7, 3);
    detail().OpenEquipmentPanel(7, 100101, 3);
    TapOn(detail().Down_Quality_Btn);
    EXPECT_EQ(detail().IsDownPanel->selectedIndex(), 0);
    // Page 0 alone would also fit a tap that did nothing; the log line shows that the tap arrived
    // and was refused.
    EXPECT_TRUE(engine::Log::Contains("降不了品质了"));
    TapOn(detail().Down_Level_Btn);
    ASSERT_EQ(detail().IsDownPanel->selectedIndex(), 1);
    EXPECT_EQ(detail().Down_Quality->ListData->numChildren(), 3) << "the piece, the material and the gold";
    TapOn(detail().Down_Quality->MakeSure_Down_Quality_Btn);
    ASSERT_EQ(Sent("CSEquipageDecomposeReq").size(), 1u);
    EXPECT_EQ(BagLevel(7), 1) << "level 1 at once";
    Reply("CSEquipageDecomposeAck",
          {{"ItemInfoList", JsonData::array({JsonData{{"Id", 2101}, {"Num", 2}}})}});
    EXPECT_FALSE(ui().IsOpenWindow("EquipmentMsg_Panel"));
    EXPECT_EQ(inventory().GetItemNum(2101), 2);
}

// A level beyond the cost table (the server's reader takes any 32-bit level): the refund is the
// cost of every row the table has, and the sum stops at its last row instead of walking the
// missing ones (2^31 - 1 would hang the game).
TEST_F(EquipmentMsgTest, LoweringAHugeLevelSumsTheTableOnce) {
    int64_t stones = 0, gold = 0;
    for (const auto& row : DB::EquipmentNeedMaterialData::GetAll()) {
        stones += row->WeaponNeedMaterialNum;
        gold += row->NeedGold;
    }
    for (const int32_t level : {1000, INT32_MAX}) {
        SCOPED_TRACE(level);
        // Cleared for each level, so the error limit below counts a single Refund call.
        engine::Log::Clear();
        const auto refund = EquipmentMsg_Panel::Refund(100101, level, true);
        EXPECT_EQ(refund.materialNum, stones);
        EXPECT_EQ(refund.gold, gold);
        // A lookup of each missing row up to level 1000 would log far more errors than this limit
        // allows.
        EXPECT_LE(engine::Log::CountLevel(engine::LogLevel::Error), 2u)
            << "only the missing row of the level itself";
    }
    Own(100101, 9, INT32_MAX);
    detail().OpenEquipmentPanel(9, 100101, INT32_MAX);
    TapOn(detail().Down_Level_Btn);
    ASSERT_EQ(detail().Down_Quality->ListData->numChildren(), 3);
    // Child 0 is the piece, 1 the material and 2 the gold. The labels must show the full sums, not
    // values worked out again from the level.
    EXPECT_EQ(Child(detail().Down_Quality->ListData->GetChildAt(1), "MaterialNum")->text(),
              std::to_string(stones));
    EXPECT_EQ(Child(detail().Down_Quality->ListData->GetChildAt(2), "MaterialNum")->text(),
              std::to_string(gold));
}

}  // namespace
