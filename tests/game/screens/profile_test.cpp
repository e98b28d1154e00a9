// The player's profile: what it shows from the model, the head image and frame pages with their
// tip, and the rename: its request when the name field loses the focus, and the model taking the
// name only from an accepted answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/FIconHelper.h"
#include "panels_fixture.h"
#include "player/records/RoleInfo.h"
#include "player/records/UserData.h"
#include "player/records/UserHeadData.h"
#include "screens/PlayerMessage_Panel/PlayerMessage_Panel.h"
#include "tables/EquipmentTypeData.h"
#include "tables/HeadIconBoxData.h"
#include "tables/HeadIconData.h"
#include "tables/MissionData.h"
#include "tables/PetQualityData.h"

namespace {

using namespace UI_Project;

// Drives the profile panel through its widgets and checks what reaches the panel's texts and
// icons, the player model and the recorded socket. SetUp fills the model first, because the panel
// takes its values from there when it is made and shown. A rename is a loop: Type edits the field,
// losing the focus sends the request, Renames reads it back from the recorded frames, and Deliver
// hands in the answer that may change the model. The panel object outlives a close, so a test can
// keep one reference across closing and opening again.
class ProfileTest : public PanelsTest {
  protected:
    // The base SetUp initialises the player model and the recording socket, so it has to run
    // before the model is filled here. The id is 2^32 + 5: cut to 32 bits anywhere on its way it
    // would read 5, and the checks on the shown id and on the request body would fail.
    void SetUp() override {
        PanelsTest::SetUp();
        UserData user;
        user.UserId = 4294967301;
        user.Nickname = "Veteran";
        user.HeadImage = 3;
        user.HeadImageBox = 0;
        player().OnInitData(user);
        player().Uid = 4294967301;
        RoleInfo role;
        role.Atk = 95;
        player().SetRoleInfo(role);
        player().SetUserLevel(12, 0);
    }
    // Losing the focus makes the panel send a rename, so a field still being edited is released
    // while the screens, model and socket of the test still stand, before the base takes its part
    // down.
    void TearDown() override {
        engine::ui::TextInput::ClearFocus();
        PanelsTest::TearDown();
    }
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }
    PlayerMessage_Panel& Open() { return *ui().Pop<PlayerMessage_Panel>(); }
    // Reaches the panel without showing it, unlike Open.
    PlayerMessage_Panel& panel() { return *ui().GetUI<PlayerMessage_Panel>(); }
    // The request bodies of renames sent so far, as their names.
    std::vector<std::string> Renames() {
        std::vector<std::string> names;
        for (const auto& body : Sent("CSModifyNicknameReq")) {
            // A body without the id reads as 0 and fails here.
            EXPECT_EQ(body.value("UserId", int64_t{0}), 4294967301);
            // A missing name becomes "?" and so stays distinct from an empty one, which a test
            // sends on purpose.
            names.push_back(body.value("NewNickname", std::string("?")));
        }
        return names;
    }
    // The button gives the field its focus, and the typed text takes the place of what stood
    // there. The field keeps the focus on return, so no request goes out until the caller takes it
    // away. A failed ASSERT leaves just this helper; the calling test runs on.
    void Type(const std::string& text) {
        panel().InputName_Btn->onClick.Call();
        ASSERT_TRUE(panel().PlayerName->focused());
        panel().PlayerName->TypeText(text);
    }
    // Page 1 marks an owned item and page 0 one not owned. An item without the controller gives
    // -1, so it cannot pass for "not owned".
    static int Page(const ObjectPtr& item) {
        auto c = ChildController(item, "State_Control");
        return c ? c->selectedIndex() : -1;
    }
};

TEST_F(ProfileTest, ShowsTheModelAndEveryHeadImageAndFrameOfTheTables) {
    auto& p = Open();
    // The lines below dereference these parts, so a missing one has to end the test here instead
    // of crashing it further down.
    ASSERT_TRUE(p.Select && p.Use_Control && p.Mask && p.Close_Btn && p.Close_Full && p.PlayerMessage_Text &&
                p.PlayerIcon && p.PlayerIconFrame && p.PlayerLevel && p.PlayerID && p.FightingCapacity &&
                p.InputName_Btn && p.PlayerName && p.PlayerIcon_Btn->Root &&
                p.PlayerIcon_Btn->Redpoint_Control && p.PlayerFrame_Btn->Root && p.PlayerIcon_Select &&
                p.PlayerIconFrame_Select && p.PlayerIcon_List && p.PlayerFrame_List && p.Wood_Btn &&
                p.Heart_Btn && p.Use_Btn && p.Unlock_Tip->Root && p.Unlock_Tip->UnLock_Control &&
                p.Unlock_Tip->Desc && p.Unlock_Tip->Add_Num && p.Unlock_Tip->Quality_Text &&
                p.IconDesc_Bubble->IconDescBG && p.IconDesc_Bubble->PlayerIcon_Desc &&
                p.IconDesc_Bubble->Get_Btn && p.InUse_Desc);
    EXPECT_EQ(p.PlayerMessage_Text->text(), Text("Role_Info"));
    EXPECT_EQ(p.PlayerIcon_Btn->Root->text(), Text("PlayerIcon"));
    EXPECT_EQ(p.PlayerIcon_Select->text(), Text("PlayerIcon"));
    EXPECT_EQ(p.PlayerFrame_Btn->Root->text(), Text("PlayerFrame"));
    EXPECT_EQ(p.PlayerIconFrame_Select->text(), Text("PlayerFrame"));
    EXPECT_EQ(p.Use_Btn->text(), Text("Use"));
    EXPECT_EQ(p.InUse_Desc->text(), Text("Using"));
    EXPECT_EQ(p.IconDesc_Bubble->Get_Btn->text(), "去获取");
    EXPECT_EQ(p.PlayerID->text(), "4294967301");
    EXPECT_EQ(p.PlayerName->text(), "Veteran");
    EXPECT_EQ(p.PlayerLevel->text(), "LV12");
    EXPECT_EQ(p.FightingCapacity->text(), "95");
    EXPECT_EQ(p.PlayerIcon->icon(), FIconHelper::GetIconUrl(DB::HeadIconData::Get(3)->Picture));
    EXPECT_EQ(p.PlayerIconFrame->icon(), FIconHelper::GetIconUrl(DB::HeadIconBoxData::Get(1)->Picture))
        << "no frame in use shows row 1";

    // One item per row in file order, none owned before a head-data push.
    const auto icons = DB::HeadIconData::GetAll();
    const auto frames = DB::HeadIconBoxData::GetAll();
    // The loops below use the row number as the child index, so the counts must agree before they
    // run.
    ASSERT_EQ(p.PlayerIcon_List->numChildren(), static_cast<int>(icons.size()));
    ASSERT_EQ(p.PlayerFrame_List->numChildren(), static_cast<int>(frames.size()));
    for (size_t i = 0; i < icons.size(); ++i) {
        auto item = p.PlayerIcon_List->GetChildAt(static_cast<int>(i));
        EXPECT_EQ(item->icon(), FIconHelper::GetIconUrl(icons[i]->Picture));
        EXPECT_EQ(Page(item), 0);
    }
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(p.PlayerFrame_List->GetChildAt(static_cast<int>(i))->icon(),
                  FIconHelper::GetIconUrl(frames[i]->Picture));

    // A level of 0 or 1 reads as 1; the id and the lists are set once, at creation.
    player().SetUserLevel(0, 0);
    // Changed after the panel was made. On the second show the level drops from LV12 to LV1, while
    // the id stays 4294967301 and does not become 7.
    player().Uid = 7;
    ui().Close<PlayerMessage_Panel>();
    Open();
    EXPECT_EQ(p.PlayerLevel->text(), "LV1");
    EXPECT_EQ(p.PlayerID->text(), "4294967301");
    p.Close_Full->onClick.Call();
    EXPECT_FALSE(p.IsShowing());
}

// The owned lists are pushed before Open, because an item takes its page when it is made. Items
// stand in row order with ids from 1, so head image 3 gives a 1 at index 2, and frames 1 and 4
// give a 1 at indexes 0 and 3.
TEST_F(ProfileTest, OwnedMarksFollowTheOwnedListsAsTheyStoodWhenTheItemsWereMade) {
    UserHeadData owned;
    owned.HeadImageList = {3};
    owned.HeadImageBoxList = {1, 4};
    player().SetPlayerIconData(owned);
    auto& p = Open();
    std::vector<int> icons, frames;
    for (int i = 0; i < p.PlayerIcon_List->numChildren(); ++i)
        icons.push_back(Page(p.PlayerIcon_List->GetChildAt(i)));
    for (int i = 0; i < p.PlayerFrame_List->numChildren(); ++i)
        frames.push_back(Page(p.PlayerFrame_List->GetChildAt(i)));
    EXPECT_EQ(icons, (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(frames, (std::vector<int>{1, 0, 0, 1, 0}));
    // An owned item taps as any other, with its page in the log; a later push is not redrawn.
    engine::Log::Clear();
    // Index 2 is head image 3; the log line ends with its page, 1.
    engine::ui::Input::DispatchClick(p.PlayerIcon_List->GetChildAt(2), {});
    EXPECT_TRUE(engine::Log::Contains("点头像 3    1"));
    // An empty record takes all ownership out of the model, yet the item still stands on page 1
    // after the panel is shown again.
    player().SetPlayerIconData(UserHeadData{});
    ui().Close<PlayerMessage_Panel>();
    Open();
    EXPECT_EQ(Page(p.PlayerIcon_List->GetChildAt(2)), 1);
}

// Both lists write to one tip: a tap looks up the row's mission, attribute and quality and
// overwrites the three texts, so the frame's values replace those of the head image. No owned
// lists are pushed here, so both taps fall on items at page 0.
TEST_F(ProfileTest, TappingAHeadImageOrFrameFillsTheSharedTipWhetherOwnedOrNot) {
    auto& p = Open();
    auto& tip = *p.Unlock_Tip;
    // Contains searches the whole log, so lines from before the taps are dropped first.
    engine::Log::Clear();
    // Head image 2: mission 302, +10 of attribute 1, quality 20 (row 2).
    engine::ui::Input::DispatchClick(p.PlayerIcon_List->GetChildAt(1), {});
    EXPECT_EQ(p.CurPlayerIconID, 2);
    EXPECT_TRUE(engine::Log::Contains("点头像 2    0"));
    EXPECT_EQ(tip.Desc->text(), DB::MissionData::Get(302)->MissionDec);
    // The bonus is the attribute's name in the current language, followed by a plus sign and the
    // amount.
    EXPECT_EQ(tip.Add_Num->text(), Text(DB::EquipmentTypeData::Get(1)->Key) + "+10");
    EXPECT_EQ(tip.Quality_Text->text(), DB::PetQualityData::Get(2)->QualityName);

    // The frames' page, then frame 5: mission 405, attribute 3 +150, quality 50.
    p.PlayerFrame_Btn->Root->onClick.Call();
    EXPECT_EQ(p.Select->selectedIndex(), 1);
    EXPECT_TRUE(p.PlayerFrame_List->IsDisplayed() && !p.PlayerIcon_List->IsDisplayed());
    engine::ui::Input::DispatchClick(p.PlayerFrame_List->GetChildAt(4), {});
    EXPECT_EQ(p.CurPlayerIconFrameID, 5);
    EXPECT_EQ(p.CurPlayerIconID, 2) << "each list keeps its own last tap";
    EXPECT_TRUE(engine::Log::Contains("点头像框 5  0"));
    EXPECT_EQ(tip.Desc->text(), DB::MissionData::Get(405)->MissionDec);
    EXPECT_EQ(tip.Add_Num->text(), Text(DB::EquipmentTypeData::Get(3)->Key) + "+150");
    EXPECT_EQ(tip.Quality_Text->text(), DB::PetQualityData::Get(5)->QualityName);
    p.PlayerIcon_Btn->Root->onClick.Call();
    EXPECT_EQ(p.Select->selectedIndex(), 0);

    // The use and "go and get it" buttons only log; nothing goes to the server.
    const size_t sent = SentCount();
    p.Use_Btn->onClick.Call();
    p.IconDesc_Bubble->Get_Btn->onClick.Call();
    EXPECT_TRUE(engine::Log::Contains("点击使用头像/框"));
    // The logged id is the last tapped head image, 2, although frame 5 was tapped later; the head
    // image page is the one selected at this point.
    EXPECT_TRUE(engine::Log::Contains("点头像ID  2 去获取按钮"));
    // SentCount leaves heartbeat frames out, so one sent in between would not upset the
    // comparison.
    EXPECT_EQ(SentCount(), sent);
}

TEST_F(ProfileTest, RowsWithoutTheirContentLeaveTheTipsPartsEmpty) {
    // The two rows have to be in place before Open, which builds the items from the table. The
    // first has a State without an amount; the second names a mission, an attribute and a quality
    // that have no row.
    ASSERT_TRUE(DB::HeadIconData::LoadFromText(R"([
        {"id": 1, "NeedMission": 301, "Picture": "Head_1", "State": [1], "Quality": 35},
        {"id": 2, "NeedMission": 999, "Picture": "Head_2", "State": [99, 3], "Quality": 9}])"));
    auto& p = Open();
    auto& tip = *p.Unlock_Tip;
    // Counted after Open, so errors logged while the panel is built do not enter the sums below.
    const size_t errors = engine::Log::CountLevel(engine::LogLevel::Error);
    engine::ui::Input::DispatchClick(p.PlayerIcon_List->GetChildAt(0), {});
    EXPECT_EQ(tip.Desc->text(), DB::MissionData::Get(301)->MissionDec);
    EXPECT_EQ(tip.Add_Num->text(), "") << "a bonus of one number";
    EXPECT_EQ(tip.Quality_Text->text(), DB::PetQualityData::Get(3)->QualityName) << "35 / 10 is row 3";
    // Mission 301 and quality row 3 are found, so the one new error belongs to the State that has
    // an attribute but no amount.
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), errors + 1);
    engine::ui::Input::DispatchClick(p.PlayerIcon_List->GetChildAt(1), {});
    EXPECT_EQ(tip.Desc->text(), "");
    EXPECT_EQ(tip.Add_Num->text(), "");
    EXPECT_EQ(tip.Quality_Text->text(), "") << "9 / 10 is row 0, which the table lacks";
    // One error from the first tap plus three from this one: mission 999, attribute 99 and quality
    // row 0.
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), errors + 4) << "three missing rows";
    // Drops the two-row table so that it does not outlive this test.
    DB::HeadIconData::Unload();
}

// Walks the rename through an accepted answer, a refused one and one that arrives while the panel
// is closed. The model's name changes at Code 0 and stays as it is at Code 1.
TEST_F(ProfileTest, LeavingTheNameFieldSendsItAndOnlyAnAcceptedAnswerRenamesThePlayer) {
    auto& p = Open();
    Type("Hero");
    EXPECT_TRUE(Renames().empty()) << "nothing goes out while the field is being edited";
    engine::ui::TextInput::PressAt(p.Close_Btn);  // a press elsewhere
    EXPECT_EQ(Renames(), (std::vector<std::string>{"Hero"}));
    // The answer carries just a code, so the panel has to remember the name it sent until the
    // answer arrives.
    EXPECT_EQ(p.CurName, "Hero");
    EXPECT_EQ(player().PlayerName(), "Veteran") << "until the server accepts it";
    Deliver(R"({"CSModifyNicknameAck":{"Code":0}})");
    EXPECT_EQ(player().PlayerName(), "Hero");

    // Leaving it unchanged sends the name again; a refused one keeps the model's name, and the next
    // show puts it back into the field.
    p.InputName_Btn->onClick.Call();
    // Nothing was typed since the last rename, so the field still holds "Hero" and that goes out a
    // second time.
    engine::ui::TextInput::ClearFocus();
    Type("");
    engine::ui::TextInput::ClearFocus();
    // The record runs over the whole test: the first rename, the unchanged one, then the empty
    // text, which is sent like any other.
    EXPECT_EQ(Renames(), (std::vector<std::string>{"Hero", "Hero", ""}));
    Deliver(R"({"CSModifyNicknameAck":{"Code":1}})");
    EXPECT_EQ(player().PlayerName(), "Hero");
    // The refusal leaves the field as the player left it; the reset comes with the next show.
    EXPECT_EQ(p.PlayerName->text(), "");
    ui().Close<PlayerMessage_Panel>();
    Open();
    EXPECT_EQ(p.PlayerName->text(), "Hero");

    // The handler stays while the panel is hidden: a late acceptance names the player then.
    Type("Later");
    engine::ui::TextInput::ClearFocus();
    ui().Close<PlayerMessage_Panel>();
    Deliver(R"({"CSModifyNicknameAck":{"Code":0}})");
    EXPECT_EQ(player().PlayerName(), "Later");
    // Two opens and two closes leave exactly one handler: opening adds no second one, and closing
    // does not take the first away, which the late answer depends on.
    EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_PlayerNameChange), 1u);
}

}  // namespace
