// The bag's merge mode, its rule's slots and offers, and the merge result's reveal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bag_fixture.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "screens/Bag_Panel/BagRules.h"
#include "screens/MergeEquipmentRule_Panel/MergeEquipmentRule_Panel.h"
#include "screens/MergeSuccess_Panel/MergeSuccess_Panel.h"
#include "tables/EquipmentData.h"

namespace {

using namespace UI_Project;
using bag_test::BagTest;

// Type 1 is a piece: its ID is the unique id and its table id is fixed. For the other types both
// ids are the item id, as materials have no unique id.
Items Pick(int32_t id, int32_t type) {
    Items p;
    p.ID = id;
    p.ExcelId = type == 1 ? 100101 : id;
    p.type = type;
    return p;
}

TEST(MergeRequestTest, MaterialsAreCountedInTheOrderOfTheirFirstPickAndPiecesKeepPickOrder) {
    // Traced: 2301 is picked first among the materials and three times in all, 2101 once, which
    // gives (2301, 3) and (2101, 1). The pieces 5, 3 and 8 go to their own list, unsorted. Types 2
    // and 3 both count as materials.
    const auto req = bag_rules::MergeRequest(
        77, 9,
        {Pick(5, 1), Pick(2301, 3), Pick(3, 1), Pick(2101, 2), Pick(2301, 3), Pick(2301, 3), Pick(8, 1)});
    EXPECT_EQ(req.UserId, 77);
    EXPECT_EQ(req.EquipageId, 9);
    ASSERT_EQ(req.ItemInfoList.size(), 2u);
    EXPECT_EQ(req.ItemInfoList[0].Id, 2301);
    EXPECT_EQ(req.ItemInfoList[0].Num, 3);
    EXPECT_EQ(req.ItemInfoList[1].Id, 2101);
    EXPECT_EQ(req.ItemInfoList[1].Num, 1);
    EXPECT_EQ(req.EquipageIdList, (std::vector<int32_t>{5, 3, 8}));
}

class MergeTest : public BagTest {
  protected:
    // Pieces 1 to 3 share a table id, so one can be the main piece and two can fill its slots;
    // piece 4 is a tier higher. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        BagTest::SetUp();
        Own(100101, 1, 3);
        Own(100101, 2, 1);
        Own(100101, 3, 1);
        Own(100102, 4, 1);
        ui().Open<Bag_Panel>();
        TapOn(bag().Merge_Btn);
        ASSERT_EQ(bag().MergeControl->selectedIndex(), 1);
    }
    // Read again on every call, because un-picking or dropping a pick changes which slot is
    // filled.
    std::vector<ObjectPtr> Slots() { return bag().NeedEquipment_List->children(); }
    // Keeps the inventory's own order, which the merge test relies on to see where the upgraded
    // piece ends up.
    std::vector<int32_t> BagIds() {
        std::vector<int32_t> out;
        for (const auto& p : inventory().AllEquipments()) out.push_back(p->ID);
        return out;
    }
};

TEST_F(MergeTest, AMergeSendsItsPicksInPickOrderOnceAndCompletesOnTheAnswer) {
    EXPECT_FALSE(bag().Model->visible());
    TapOn(RowOf(1));
    // MergeControl has three pages in these tests: 0 is the plain bag, 1 waits for a main piece
    // and 2 fills its slots.
    ASSERT_EQ(bag().MergeControl->selectedIndex(), 2);
    EXPECT_EQ(bag().LevelMax_Desc->text(), Text("Level_Max") + "10->20");
    EXPECT_EQ(bag().Num_Desc->text(), Text("CurProperty") + "18->36") << "both at the main piece's level 3";
    ASSERT_EQ(Slots().size(), 2u);
    for (const auto& slot : Slots()) {
        // A slot's page tells what it holds: 0 a piece, 1 a material, 2 nothing yet.
        EXPECT_EQ(Page(slot, "IsEquimeent"), 2);
        EXPECT_EQ(Child(slot, "NoEquipmentIcon")->icon(),
                  FIconHelper::GetIconUrl("MergeSlot_Weapon_1", "Sprite"));
    }
    // The offered rows move to the top; a piece of another tier stays locked.
    EXPECT_TRUE(RowOf(2)->touchable() && RowOf(3)->touchable());
    EXPECT_FALSE(RowOf(4)->touchable());
    EXPECT_TRUE(Child(RowOf(4), "lockICon")->visible());

    // Merging with empty slots has to stop at the notice. The later count of exactly one request
    // also covers this tap.
    TapOn(bag().MakeSureMerge_Btn);
    EXPECT_EQ(ui().GetUI<MakeSure_Panel>()->Text->text(), Text("NotPutAllItems"));
    ui().GetUI<MakeSure_Panel>()->Close_Panel();

    // Piece 3 is tapped before piece 2 so that pick order differs from id order; a sorted list
    // would send 2, 3 and fail below.
    TapOn(RowOf(3));
    TapOn(RowOf(2));
    EXPECT_EQ(bag().CanmergeControl->selectedIndex(), 1);
    EXPECT_EQ(bag().OneKeyMerge_Btn->text(), Text("OneKeyMerge"));
    EXPECT_TRUE(Child(RowOf(2), "Gou")->visible());
    TapOn(bag().MakeSureMerge_Btn);
    // Calls the handler directly instead of tapping, so the guard against a second request is
    // tested in the handler and does not depend on whether a tap can still reach the button.
    bag().Click_MakeSureMerge();  // a second merge while the first waits
    auto sent = Sent("CSEquipageAddQualityReq");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["UserId"], int64_t{4294967301});
    EXPECT_EQ(sent[0]["EquipageId"], 1);
    EXPECT_EQ(sent[0]["EquipageIdList"], JsonData::array({3, 2}));
    EXPECT_EQ(sent[0]["ItemInfoList"], JsonData::array());
    EXPECT_TRUE(ui().IsOpenWindow("NoClick_Panel"));

    // The answer describes the result under the main piece's unique id, 1, now with table id
    // 100102 and still at level 3.
    Reply("CSEquipageAddQualityAck",
          {{"EquipageInfo", {{"Id", 1}, {"EquipageId", 100102}, {"IntensifyLevel", 3}, {"IsWear", 0}}}});
    EXPECT_FALSE(ui().IsOpenWindow("NoClick_Panel"));
    // Piece 1 was first in the bag and is now last: the old entry was removed and the new one
    // appended, which is why back() finds the upgraded piece.
    EXPECT_EQ(BagIds(), (std::vector<int32_t>{4, 1})) << "the picks and the old main piece are gone";
    EXPECT_EQ(inventory().AllEquipments().back()->ExcelId, 100102);
    EXPECT_TRUE(ui().IsOpenWindow("MergeSuccess_Panel"));
    EXPECT_EQ(bag().MergeControl->selectedIndex(), 1) << "ready for the next main piece";
    EXPECT_TRUE(bag().CurEquipments.empty());
    // An ID of -1 means that no main piece is chosen.
    EXPECT_EQ(bag().CurMergeEquipmentData.ID, -1);
}

TEST_F(MergeTest, APieceTheServerNoLongerListsLeavesThePicks) {
    TapOn(RowOf(1));
    TapOn(RowOf(2));
    TapOn(RowOf(3));
    ASSERT_EQ(bag().CurAddNum, 2);
    // An equipment list push without piece 3.
    EquipageInfo keep1{1, 100101, 3, 0}, keep2{2, 100101, 1, 0}, keep4{4, 100102, 1, 0};
    inventory().ReplaceEquipment({}, {keep1, keep2, keep4});
    // The stale pick is found when the merge is confirmed. Sending it would name a piece the
    // server no longer has, so nothing goes out.
    TapOn(bag().MakeSureMerge_Btn);
    EXPECT_TRUE(Sent("CSEquipageAddQualityReq").empty());
    EXPECT_TRUE(engine::Log::Contains("合成材料中的装备 3 已不在背包中，已移出"));
    // Dropping piece 3 leaves one of two slots filled, so the player sees the same notice as for
    // any incomplete merge.
    EXPECT_EQ(ui().GetUI<MakeSure_Panel>()->Text->text(), Text("NotPutAllItems"));
    EXPECT_EQ(bag().CurAddNum, 1);
    ASSERT_EQ(bag().CurEquipments.size(), 1u);
    EXPECT_EQ(bag().CurEquipments[0].ID, 2);
    EXPECT_EQ(Page(Slots()[0], "IsEquimeent"), 0) << "the filled slot first";
    EXPECT_EQ(Page(Slots()[1], "IsEquimeent"), 2);
}

TEST_F(MergeTest, OneKeyChoosesAMainPieceAndFillsItsSlots) {
    // One tap does both steps from page 1: it picks the main piece and fills its slots. It does
    // not merge yet.
    TapOn(bag().OneKeyMerge_Btn);
    ASSERT_EQ(bag().MergeControl->selectedIndex(), 2);
    // Table id 100101 has three pieces, one main and two for the slots, while piece 4 stands alone
    // in its tier.
    EXPECT_EQ(bag().CurEquipmentExID, 100101) << "the only piece that can merge";
    EXPECT_EQ(bag().CurAddNum, 2);
    EXPECT_EQ(bag().OneKeyMerge_Btn->text(), Text("OneKeyMerge"));
    TapOn(bag().OneKeyMerge_Btn);  // full: it merges
    ASSERT_EQ(Sent("CSEquipageAddQualityReq").size(), 1u);
    // Leaving the mode discards the picks.
    ui().Close<NoClick_Panel>();
    TapOn(bag().CancelMerge_Btn);
    EXPECT_EQ(bag().MergeControl->selectedIndex(), 0);
    EXPECT_TRUE(bag().CurEquipments.empty());
    EXPECT_TRUE(bag().Model->visible());
}

// The material side, through the panel: the sample rule of the second-quality weapon asks for
// three slots of another weapon of its tier or weapon stones (item 2101, a material stack).
class MaterialMergeTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        // Pins the table row these tests depend on, so a change to the sample data fails here and
        // not in some later count. In the need list, -1 stands for another piece of the same part
        // and tier, and a positive number names an item.
        auto rule = DB::EquipmentData::Get(100102);
        ASSERT_TRUE(rule && rule->AddQualityNeedID);
        ASSERT_EQ(*rule->AddQualityNeedID, (std::vector<int32_t>{-1, kStone}));
        ASSERT_EQ(rule->AddQualityNeedNum, 3);
        Own(100102, kMain, 2);
        Own(100102, kSpare, 1);
        Own(100101, 6, 1);  // another tier: never offered
        // Five stones against three slots: enough to fill every slot and still see what stays in
        // the bag.
        inventory().ChangeItemDatanum(kStone, 5);
        ui().Open<Bag_Panel>();
        TapOn(bag().Merge_Btn);
    }
    // A failed ASSERT returns from this helper only; the calling test carries on and reports
    // further failures after it.
    void ChooseMain() {
        TapOn(RowOf(kMain));
        ASSERT_EQ(bag().MergeControl->selectedIndex(), 2);
    }
    std::vector<ObjectPtr> Slots() { return bag().NeedEquipment_List->children(); }
    // Reads the label on the row, not the inventory, so the tests can check that the shown count
    // keeps up with the real one.
    std::string StoneCount() { return Child(MaterialRow(kStone), "MaterialNum")->text(); }
    bool Gou(const ObjectPtr& row) { return Child(row, "Gou")->visible(); }

    static constexpr int32_t kStone = 2101, kMain = 4, kSpare = 5;
};

TEST_F(MaterialMergeTest, PickingAMaterialTakesOneUnitAtOnceAndTheAnswerTakesNoMore) {
    ChooseMain();
    // The named material is offered beside the other piece of the tier; the last offered is on top.
    ASSERT_TRUE(MaterialRow(kStone));
    EXPECT_EQ(bag().DataList->GetChildAt(0).get(), MaterialRow(kStone).get());
    EXPECT_EQ(bag().DataList->GetChildAt(1).get(), RowOf(kSpare).get());
    EXPECT_TRUE(MaterialRow(kStone)->touchable());
    EXPECT_FALSE(Child(MaterialRow(kStone), "lockICon")->visible());
    EXPECT_FALSE(RowOf(6)->touchable());
    ASSERT_EQ(Slots().size(), 3u);

    // Two units, one tap each: the bag count goes down at once and the row can be tapped again.
    for (int n = 1; n <= 2; ++n) {
        TapOn(MaterialRow(kStone));
        EXPECT_EQ(inventory().GetItemNum(kStone), 5 - n);
        EXPECT_EQ(StoneCount(), std::to_string(5 - n));
        EXPECT_EQ(bag().CurAddNum, n);
        EXPECT_TRUE(MaterialRow(kStone)->touchable());
        EXPECT_FALSE(Gou(MaterialRow(kStone)));
    }
    EXPECT_EQ(Page(Slots()[0], "IsEquimeent"), 1) << "a slot with the material look";
    EXPECT_EQ(Child(Slots()[0], "MaterialNum")->text(), "") << "and no count";
    EXPECT_EQ(Page(Slots()[2], "IsEquimeent"), 2);

    // Un-picking the first slot gives its unit back and moves the filled slot to the front.
    TapOn(Slots()[0]);
    EXPECT_EQ(inventory().GetItemNum(kStone), 4);
    EXPECT_EQ(StoneCount(), "4");
    EXPECT_EQ(bag().CurAddNum, 1);
    EXPECT_EQ(Page(Slots()[0], "IsEquimeent"), 1);
    EXPECT_EQ(Page(Slots()[1], "IsEquimeent"), 2);
    EXPECT_FALSE(Slots()[1]->touchable()) << "an emptied slot takes no taps";

    // The piece, then the last unit: full; the material row is disabled with its tick.
    TapOn(RowOf(kSpare));
    TapOn(MaterialRow(kStone));
    EXPECT_EQ(bag().CanmergeControl->selectedIndex(), 1);
    EXPECT_FALSE(MaterialRow(kStone)->touchable());
    EXPECT_TRUE(Gou(MaterialRow(kStone)));
    // All slots are full, so this tap on the disabled row must take nothing: the count stays at 3.
    TapOn(MaterialRow(kStone));
    EXPECT_EQ(inventory().GetItemNum(kStone), 3) << "no unit beyond the slots";

    TapOn(bag().MakeSureMerge_Btn);
    auto sent = Sent("CSEquipageAddQualityReq");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["EquipageId"], kMain);
    // Two units, not three: two were picked, one given back and one picked again. The request
    // counts the picks that remain, not the taps.
    EXPECT_EQ(sent[0]["ItemInfoList"], JsonData::parse(R"([{"Id":2101,"Num":2}])"));
    EXPECT_EQ(sent[0]["EquipageIdList"], JsonData::array({kSpare}));

    // The units left the bag when they were picked. Taking them again with the answer would leave
    // 3 - 2 = 1 stone.
    Reply("CSEquipageAddQualityAck",
          {{"EquipageInfo", {{"Id", kMain}, {"EquipageId", 100103}, {"IntensifyLevel", 2}, {"IsWear", 0}}}});
    EXPECT_EQ(inventory().GetItemNum(kStone), 3) << "the picked units stay spent, nothing more is taken";
    EXPECT_TRUE(ui().IsOpenWindow("MergeSuccess_Panel"));
    EXPECT_EQ(StoneCount(), "3");
}

TEST_F(MaterialMergeTest, ResetAndLeavingGiveEveryPickedUnitBack) {
    ChooseMain();
    TapOn(MaterialRow(kStone));
    TapOn(MaterialRow(kStone));
    ASSERT_EQ(inventory().GetItemNum(kStone), 3);
    // Tapping the chosen main piece undoes the choice and returns both picked units, from 3 back
    // to 5.
    TapOn(bag().CurEquipment_Btn->Root);  // reset: back to choosing the main piece
    EXPECT_EQ(bag().MergeControl->selectedIndex(), 1);
    EXPECT_EQ(inventory().GetItemNum(kStone), 5);
    EXPECT_EQ(StoneCount(), "5");

    // Starts over to check the other way out, which leaves merge mode altogether and has to return
    // its unit too.
    ChooseMain();
    TapOn(MaterialRow(kStone));
    ASSERT_EQ(inventory().GetItemNum(kStone), 4);
    TapOn(bag().CancelMerge_Btn);
    EXPECT_EQ(bag().MergeControl->selectedIndex(), 0);
    EXPECT_EQ(inventory().GetItemNum(kStone), 5);
    EXPECT_TRUE(bag().CurEquipments.empty());
}

// The one-key fill takes the material first: as many units as the slots when the bag holds
// enough, else every unit held and then pieces of the tier.
TEST_F(MaterialMergeTest, TheAutoFillPutsInTheMaterialBeforePieces) {
    struct Case {
        const char* name;
        int32_t stones;
        std::vector<int32_t> picked;  // the picks' ids in order: item ids and unique ids
        int32_t left;
    };
    const Case cases[] = {
        {"enough stones for every slot", 5, {kStone, kStone, kStone}, 2},
        {"one stone", 1, {kStone, kSpare}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaving merge mode comes first, because it hands back the units of the previous case.
        // After the first case 2 stones lie in the bag and 3 in the slots; setting the count to 1
        // before cancelling would end at 1 + 3 = 4.
        TapOn(bag().CancelMerge_Btn);
        inventory().ChangeItemDatanum(kStone, c.stones - inventory().GetItemNum(kStone));
        TapOn(bag().Merge_Btn);
        ChooseMain();
        // With a main piece chosen and free slots, the button only fills. It would merge on a
        // further tap with all slots full.
        TapOn(bag().OneKeyMerge_Btn);
        std::vector<int32_t> picked;
        for (const auto& pick : bag().CurEquipments) picked.push_back(pick.ID);
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(inventory().GetItemNum(kStone), c.left);
        // One stone and the single spare piece fill two of three slots, so the second case stays
        // at page 0.
        EXPECT_EQ(bag().CanmergeControl->selectedIndex(), c.picked.size() == 3 ? 1 : 0);
        if (c.picked.size() == 3) {
            EXPECT_TRUE(Gou(MaterialRow(kStone)));
        }
    }
}

TEST_F(BagTest, TheRuleSlotsShowTheirTiersPictureAndOfferTheirPieces) {
    struct Case {
        int32_t part, quality;
        const char* icon;  // nullptr: none, logged
    };
    // The number in the picture's name is the tens of the quality: 45 gives 4. A quality of 5
    // gives 0 and 60 gives 6, neither of which has a picture.
    const Case cases[] = {{1, 10, "MergeSlot_Weapon_1"},
                          {3, 30, "MergeSlot_Clothes_3"},
                          {6, 50, "MergeSlot_Shoe_5"},
                          {4, 45, "MergeSlot_Ring_4"},
                          {1, 5, nullptr},
                          {2, 60, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << "/" << c.quality);
        // Cleared for each case, so a message logged by an earlier one cannot satisfy the check
        // for a missing picture.
        engine::Log::Clear();
        auto icon = bag_rules::MergeSlotIcon(c.part, c.quality);
        if (c.icon) {
            EXPECT_EQ(icon, std::string(c.icon));
        } else {
            EXPECT_FALSE(icon);
            EXPECT_TRUE(engine::Log::Contains("MergeNoEquipmentIcons"));
        }
    }
    auto row = [](int32_t id, int32_t exId) {
        EquipmentItems r;
        r.ID = id;
        r.ExcelId = exId;
        // Quality and part are filled in only when the id is in the equipment table; for any other
        // id they keep their defaults.
        if (auto d = DB::EquipmentData::Get(exId)) {
            r.Quality = d->EquipmentQuality;
            r.Part = d->Part;
        }
        return r;
    };
    const EquipmentItems main = row(1, 100102);
    struct Offer {
        int32_t entry;
        EquipmentItems row;
        bool offered;
    };
    // An entry of -1 goes by part and tier and leaves out the main piece itself. A positive entry
    // goes by table id, so 100101 is offered although its tier differs from that of 100102.
    const Offer offers[] = {
        {-1, row(2, 100102), true},      // same part and tier
        {-1, row(1, 100102), false},     // the main piece itself
        {-1, row(3, 100101), false},     // another tier
        {-1, row(4, 100202), false},     // another part
        {-1, row(0, 2301), false},       // a material
        {2301, row(0, 2301), true},      // the named material
        {100101, row(3, 100101), true},  // the named piece
    };
    for (const auto& o : offers)
        EXPECT_EQ(bag_rules::OffersFor(o.entry, o.row, main), o.offered) << o.entry << " " << o.row.ExcelId;
}

TEST(MergeSuccessRowsTest, ANewSkillRowOnlyForTheFirstSkillTheOldPieceLacks) {
    struct Case {
        std::optional<std::vector<int32_t>> olds, news;
        int32_t skill;  // 0: no third row
    };
    // In the first case 1001 is known already, so 1005 gets the row, and 1006, though also new,
    // gets none. Without an old skill list there is no row, nor when the new list starts with -1.
    const Case cases[] = {{std::vector<int32_t>{1001}, std::vector<int32_t>{1001, 1005, 1006}, 1005},
                          {std::nullopt, std::vector<int32_t>{1005}, 0},
                          {std::vector<int32_t>{1001}, std::vector<int32_t>{1001}, 0},
                          {std::vector<int32_t>{}, std::vector<int32_t>{-1, 7}, 0}};
    for (const auto& c : cases) {
        DB::EquipmentData o, n;
        o.IntensifyMax = 10;
        n.IntensifyMax = 20;
        o.TypeNum = 12;
        n.TypeNum = 24;
        n.Type = 3;
        o.EquipmentSkill = c.olds;
        n.EquipmentSkill = c.news;
        auto rows = MergeSuccess_Panel::Rows(o, n);
        // Stops the test on a wrong count, because reading rows[2] below would otherwise go past
        // the end.
        ASSERT_EQ(rows.size(), c.skill ? 3u : 2u);
        EXPECT_EQ(rows[0].label, std::string("Level_Max"));
        // Note which field holds what: after carries the old piece's maximum, 10, and before the
        // new piece's, 20.
        EXPECT_EQ(rows[0].after, 10);
        EXPECT_EQ(rows[0].before, 20);
        EXPECT_EQ(rows[1].label, std::string("MaxHP"));
        if (c.skill) {
            EXPECT_EQ(rows[2].skill, c.skill);
        }
    }
}

TEST_F(BagTest, TheResultRevealsItsRowsOneByOneAndATapSkipsThenCloses) {
    auto& result = *ui().GetUI<MergeSuccess_Panel>();
    // The arguments are the table id of the old piece and its level; the panel finds the resulting
    // piece on its own.
    result.OpenPanel(100102, 4);  // into 100103, which brings skill 4011
    ASSERT_TRUE(ui().IsOpenWindow("MergeSuccess_Panel"));
    EXPECT_EQ(Child(result.Equipment_Data, "Level")->text(), engine::Format(Text("LV_1"), 4));
    const auto& rows = result.MessageList->children();
    ASSERT_EQ(rows.size(), 3u);
    auto visible = [&] {
        int n = 0;
        for (const auto& r : rows) n += r->visible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visible(), 0);
    EXPECT_FALSE(result.EndPlayFlag());
    // The rows wait for this label in the opening animation, so the time is read from the
    // animation instead of being written down here. The extra 0.02 seconds carries the step safely
    // past it.
    const float label = result.Open->LabelTime("ListDataFlag");
    eng().Step(label + 0.02);
    EXPECT_EQ(visible(), 1);
    eng().Step(MergeSuccess_Panel::RowDelay);
    EXPECT_EQ(visible(), 2);
    eng().Step(MergeSuccess_Panel::RowDelay);
    EXPECT_EQ(visible(), 3);
    // Counting from the label, the rows appear after 0, 1 and 2 delays, and the flag is set after
    // the third. Until then a tap still means skip.
    EXPECT_FALSE(result.EndPlayFlag()) << "the wait follows the last row too";
    eng().Step(MergeSuccess_Panel::RowDelay);
    EXPECT_TRUE(result.EndPlayFlag());
    MergeSuccess_Package::MergeSuccessListAnim skill(Child(rows[2], "Data"));
    // Page 1 marks the third row as the one for a new skill.
    EXPECT_EQ(skill.GetNewSkillControl->selectedIndex(), 1);

    // Again, skipped before the label: every row at once, the popup stays; the next tap closes.
    ui().Close<MergeSuccess_Panel>();
    result.OpenPanel(100102, 4);
    // One frame keeps the animation short of the label, so no row has been shown when the skip
    // comes.
    eng().StepFrame();
    TapOn(result.Close_Btn);
    EXPECT_TRUE(result.EndPlayFlag());
    EXPECT_EQ(visible(), 3);
    EXPECT_TRUE(ui().IsOpenWindow("MergeSuccess_Panel"));
    // Lets the time of the normal reveal pass, to show that nothing left over from it changes the
    // rows after a skip.
    eng().Step(1.0);
    EXPECT_EQ(visible(), 3);
    // The same button now closes the popup, because EndPlayFlag was set by the skip.
    TapOn(result.Close_Btn);
    EXPECT_FALSE(ui().IsOpenWindow("MergeSuccess_Panel"));
}

TEST_F(BagTest, TheRulePageSetsItsTitleAndCloses) {
    ui().Open<Bag_Panel>();
    // The rule page is reached from merge mode, so that mode is entered before its tip button is
    // tapped.
    TapOn(bag().Merge_Btn);
    TapOn(bag().Tip_Btn);
    auto& rule = *ui().GetUI<MergeEquipmentRule_Panel>();
    ASSERT_TRUE(ui().IsOpenWindow("MergeEquipmentRule_Panel"));
    EXPECT_EQ(rule.Title->text(), Text("EquipMerge_Rule"));
    TapOn(rule.Close_Btn);
    EXPECT_FALSE(ui().IsOpenWindow("MergeEquipmentRule_Panel"));
}

}  // namespace
