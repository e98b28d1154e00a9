// The bag: its package, the three sorts of its list, the badges and the one marker it publishes,
// the hero model and the material bubble.
#include <gtest/gtest.h>

#include <functional>

#include "bag_fixture.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "screens/Bag_Panel/BagRules.h"
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"
#include "tables/ItemData.h"

namespace {

using namespace UI_Project;
using bag_test::BagTest;
using Listed = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(BagTest, ThePackageHoldsEveryChildTheBagBinds) {
    auto& b = bag();
    EXPECT_TRUE(b.SortControl && b.MergeControl && b.CanmergeControl && b.PlayerResData && b.ATK && b.HP &&
                b.DEF && b.MyEquipment_Text && b.LevelSort_Btn && b.QualitySort_Btn && b.PartSort_Btn &&
                b.Merge_Btn && b.CancelMerge_Btn && b.Tip_Btn && b.DataList && b.Model && b.DownBtns &&
                b.BagResData && b.PutInEquipment_BG && b.PutInEquipment_Desc && b.OneKeyMerge_Btn &&
                b.NeedEquipment_List && b.LevelUp_Desc && b.LevelMax_Desc && b.Num_Desc &&
                b.MakeSureMerge_Btn);
    EXPECT_TRUE(b.ItemBubble->Root && b.ItemBubble->Desc && b.ItemBubble->ItemName);
    for (int32_t part = 1; part <= 6; ++part) {
        const auto& c = *b.SlotCell(part);
        ASSERT_TRUE(c.Root) << part;
        EXPECT_TRUE(c.LevelUpTip && c.IsEquimeent && c.ChoiseControl && c.RedPointControl && c.DiControl &&
                    c.IsWearEquipControl && c.BGIcon && c.Equipmenticon && c.CircleIcon && c.Quality &&
                    c.Materialicon && c.NoEquipmentIcon && c.redpoint && c.Level && c.IsWear_Text &&
                    c.MaterialNum && c.MaterialX && c.Equipment_Group && c.Material_Group &&
                    c.NoEquipment_Group && c.Gou && c.lockICon && c.t0);
        // Nothing worn: each slot shows its part's picture.
        EXPECT_EQ(c.IsEquimeent->selectedIndex(), 2);
        EXPECT_FALSE(c.NoEquipmentIcon->url().empty());
    }
    EXPECT_TRUE(BagPackage::ListItemTip(Make("BagPackage", "ListItemTip")).Desc);
    EXPECT_EQ(b.MyEquipment_Text->text(), Text("Equip_My"));
    // An empty inventory lists only the separator.
    ASSERT_EQ(b.DataList->numChildren(), 1);
    EXPECT_EQ(b.DataList->GetChildAt(0)->resourceURL(),
              engine::ui::Packages::Current().NormalizeURL(BagPackage::ListItemTip::URL));
}

// Five pieces and a stack: each sort button runs its sort, shows its page, and leaves the
// separator and the material below the pieces.
TEST_F(BagTest, EachSortButtonOrdersThePiecesAboveTheSeparatorAndMaterials) {
    Own(100101, 1, 3);  // part 1, quality 10, EquipmentZZ 10
    Own(100202, 2, 5);  // part 2, quality 20, ZZ 20
    Own(100301, 3, 5);  // part 3, quality 10, ZZ 30
    Own(100102, 4, 1);  // part 1, quality 20, ZZ 10
    Own(100401, 5, 3);  // part 4, quality 10, ZZ 40
    inventory().ChangeItemDatanum(2101, 4);
    inventory().ChangeItemDatanum(2201, 1);  // type 3: never listed
    ui().Open<Bag_Panel>();
    struct Case {
        const char* button;
        int page;
        Listed order;
    };
    const Case cases[] = {
        {"PartSort_Btn", 0, {{100301, 5}, {100202, 5}, {100401, 3}, {100101, 3}, {100102, 1}}},  // by level
        {"LevelSort_Btn",
         1,
         {{100202, 5}, {100102, 1}, {100401, 3}, {100301, 5}, {100101, 3}}},  // by quality
        {"QualitySort_Btn", 2, {{100102, 1}, {100101, 3}, {100202, 5}, {100301, 5}, {100401, 3}}},  // by part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TapOn(bag()._gCom->GetChild(c.button));
        EXPECT_EQ(bag().SortControl->selectedIndex(), c.page);
        EXPECT_EQ(ListedPieces(), c.order);
        ASSERT_EQ(bag().DataList->numChildren(), 7);
        EXPECT_EQ(bag().DataList->GetChildAt(5)->resourceURL(),
                  engine::ui::Packages::Current().NormalizeURL(BagPackage::ListItemTip::URL));
        EXPECT_EQ(Page(bag().DataList->GetChildAt(6), "IsEquimeent"), 1);
        EXPECT_EQ(Child(bag().DataList->GetChildAt(6), "MaterialNum")->text(), "4");
        // An inventory event rebuilds the list in the same order.
        EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
        EXPECT_EQ(ListedPieces(), c.order);
    }
}

// Which one of the three bag markers the bottom bars show, from the worn slots and the bag.
TEST_F(BagTest, TheBagMarkerIsWearThenLevelThenMerge) {
    std::vector<std::shared_ptr<engine::ui::Image>> badges;
    for (RedPointType kind : {RedPointType::Equipment_CanWear, RedPointType::Equipment_CanLevel,
                              RedPointType::Equipment_CanADDQuality}) {
        badges.push_back(std::make_shared<engine::ui::Image>());
        RedPointManager::Instance()->AddRedPoint(kind, badges.back());
    }
    struct Case {
        const char* name;
        bool emptyWeaponSlot;  // else a first-quality weapon at `weaponLevel`
        int32_t weaponLevel;
        int32_t bagWeapon;  // a weapon in the bag (0 none)
        int32_t spares;     // more first-quality weapons in the bag
        int64_t gold;
        int32_t stones;  // weapon level-up material
        RedPointType shown;
    };
    const Case cases[] = {
        {"an empty slot and a piece for it", true, 1, 100101, 2, 100000, 10, RedPointType::Equipment_CanWear},
        {"a better piece for a filled slot", false, 1, 100102, 2, 100000, 10,
         RedPointType::Equipment_CanWear},
        {"a worn piece that can level", false, 1, 0, 2, 120, 1, RedPointType::Equipment_CanLevel},
        {"one gold short", false, 1, 0, 2, 119, 1, RedPointType::Equipment_CanADDQuality},
        {"at its maximum level", false, 10, 0, 2, 100000, 10, RedPointType::Equipment_CanADDQuality},
        {"nothing to do", false, 1, 0, 1, 0, 0, RedPointType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BagManager::Instance()->Initialize();
        PlayerMessageManager::Instance()->Initialize();
        for (int32_t part = 2; part <= 6; ++part) Wear(part, 100001 + part * 100, 10 + part, 1);
        if (!c.emptyWeaponSlot) Wear(1, 100101, 11, c.weaponLevel);
        if (c.bagWeapon) Own(c.bagWeapon, 20, 1);
        for (int32_t i = 0; i < c.spares; ++i) Own(100101, 30 + i, 1);
        SetGold(c.gold);
        inventory().ChangeItemDatanum(2101, c.stones);
        ui().Open<Bag_Panel>();
        for (RedPointType kind : {RedPointType::Equipment_CanWear, RedPointType::Equipment_CanLevel,
                                  RedPointType::Equipment_CanADDQuality})
            EXPECT_EQ(Shown(kind), kind == c.shown) << static_cast<int>(kind);
        EXPECT_EQ(bag_rules::BagMarker(bag().RedPoint_Wear_Lv1, bag().RedPoint_LevelUp_Lv2,
                                       bag().RedPoint_Merge_Lv3),
                  c.shown);
        if (c.shown == RedPointType::Equipment_CanLevel) {
            EXPECT_EQ(Page(bag().Weapon->Root, "RedPointControl"), 2);
        }
        if (c.bagWeapon) {
            EXPECT_EQ(Page(RowOf(20), "RedPointControl"), 1) << "the row that can be worn";
        }
        EXPECT_EQ(Page(bag().Merge_Btn, "RedPointControl"), c.spares >= 2 ? 1 : 0);
        ui().Close<Bag_Panel>();
    }
}

TEST_F(BagTest, TheHeroModelIsMadeOnceAndHiddenWhileTheDetailPanelIsOpen) {
    Wear(1, 100101, 11, 2);
    ui().Open<Bag_Panel>();
    auto& b = bag();
    ASSERT_TRUE(b.playerobj);
    ASSERT_TRUE(b.Model->nativeObject());
    EXPECT_EQ(b.Model->nativeObject()->target().get(), b.playerobj.get());
    EXPECT_TRUE(b.playerobj->IsPersistent());
    EXPECT_FLOAT_EQ(b.playerobj->transform().scale.x, 400);
    ASSERT_TRUE(b.AnimCtrl);
    EXPECT_EQ(b.AnimCtrl->PartCount(), 3u);
    auto* first = b.playerobj.get();

    TapOn(b.Weapon->Root);
    EXPECT_TRUE(ui().IsOpenWindow("EquipmentMsg_Panel"));
    EXPECT_FALSE(b.Model->visible());
    auto& detail = *ui().GetUI<EquipmentMsg_Panel>();
    EXPECT_EQ(detail.CurID, 11);
    EXPECT_EQ(detail.BtnControl->selectedIndex(), 0) << "a worn piece";
    TapOn(detail.Clsoe_Bubble_Btn);
    EXPECT_FALSE(ui().IsOpenWindow("EquipmentMsg_Panel"));
    EXPECT_TRUE(b.Model->visible());

    ui().Close<Bag_Panel>();
    ui().Open<Bag_Panel>();
    EXPECT_EQ(b.playerobj.get(), first);
    // A merge of the worn piece plays the model's equipment change.
    auto* part = b.playerobj->FindInChildren("Player/Root/Body")->GetComponent<engine::Animator>();
    ASSERT_TRUE(part);
    EventDispatcher::Dispatch(EventDefine::Eve_WearEquipAddQuality);
    EXPECT_TRUE(part->GetTrigger(engine::Animator::StringToHash("Show_Bag")));
}

TEST_F(BagTest, TheTapThatOpensTheMaterialBubbleLeavesItOpen) {
    inventory().ChangeItemDatanum(2101, 3);
    ui().Open<Bag_Panel>();
    auto material = bag().DataList->GetChildAt(1);
    TapOn(material);
    auto& bubble = *bag().ItemBubble;
    ASSERT_TRUE(bubble.Root->visible());
    EXPECT_EQ(bubble.ItemName->text(), DB::ItemData::Get(2101)->Name);
    EXPECT_EQ(bubble.Root->x(), material->x() + bag().DataList->x() + material->width() / 2);
    TapOn(material);
    EXPECT_TRUE(bubble.Root->visible()) << "a tap on the material opens it again";
    TapOn(bag().DataList->GetChildAt(0));
    EXPECT_FALSE(bubble.Root->visible()) << "the next tap elsewhere on the list closes it";
}

// The detail panel's two level-up events reach the bag on their own (the one-key one on its plain
// channel, after the panel's 64-bit handler): the list shows the new level at once, and the model
// stays hidden under the open detail panel.
TEST_F(BagTest, TheLevelUpEventsRebuildTheListAndLeaveTheModelHidden) {
    Own(100101, 7, 2);
    ui().Open<Bag_Panel>();
    TapOn(RowOf(7));
    ASSERT_TRUE(ui().IsOpenWindow("EquipmentMsg_Panel"));
    struct Case {
        const char* name;
        int32_t level;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"Eve_LevelUpEquipment", 3, [] { EventDispatcher::Dispatch(EventDefine::Eve_LevelUpEquipment); }},
        {"Eve_AutoLevelAction", 6,
         [] { EventDispatcher::Dispatch(EventDefine::Eve_AutoLevelAction, int64_t{6}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inventory().SetEquipmentData(100101, 7, c.level);
        c.raise();
        EXPECT_EQ(ListedPieces(), (Listed{{100101, c.level}}));
        EXPECT_EQ(Child(RowOf(7), "Level")->text(), engine::Format(Text("LV_1"), c.level));
        EXPECT_FALSE(bag().Model->visible());
    }
}

}  // namespace
