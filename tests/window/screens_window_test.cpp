// The meta-game's screens as the window draws them, in process: the shipped packages with the
// pictures the build rendered for them, the sample tables, the hero model's templates and world
// pictures, drawn by SDL's software renderer without a display at 540 x 960 (half the design
// screen, so a design pixel (x, y) is (x / 2, y / 2) here). The profile and task panels, which no
// menu opens, are opened here. Set WINDOW_TEST_SHOTS to a folder to keep the pictures.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/window/window_test_util.h"
#include "engine/ui/list.h"
#include "engine/ui/text.h"
#include "engine/window/pixels.h"
#include "engine/window/window.h"
#include "game/screens/bag_fixture.h"
#include "player/MissionManager.h"
#include "player/records/ItemInfo.h"
#include "player/records/RoleInfo.h"
#include "player/records/UserData.h"
#include "screens/Common/CommonBindings.h"
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/LevelUP_Panel/LevelUP_Panel.h"
#include "screens/MergeSuccess_Panel/MergeSuccess_Panel.h"
#include "screens/PlayerMessage_Panel/PlayerMessage_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "screens/Task_Panel/Task_Panel.h"
#include "world_pictures.h"

namespace {

using engine::window::DrawnText;
using engine::window::Pixels;
using engine::window::Rgba;
using UI_Project::ObjectPtr;
namespace fs = std::filesystem;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

std::string Show(const Box& b) {
    return "(" + std::to_string(b.x0) + "," + std::to_string(b.y0) + ")-(" + std::to_string(b.x1) + "," +
           std::to_string(b.y1) + ")";
}

class ScreensWindowTest : public bag_test::BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        // The pictures of the packages, as the build installs them beside the executable.
        const fs::path built = testing_support::BuildDir() / "app" / "resources" / "FGUI";
        std::error_code ec;
        int copied = 0;
        for (const auto& dir : fs::directory_iterator(built, ec)) {
            if (!dir.is_directory()) continue;
            fs::create_directories(resourcesDir() / "FGUI" / dir.path().filename());
            for (const auto& f : fs::directory_iterator(dir.path(), ec))
                if (f.path().extension() == ".png") {
                    fs::copy_file(f.path(),
                                  resourcesDir() / "FGUI" / dir.path().filename() / f.path().filename(),
                                  fs::copy_options::overwrite_existing, ec);
                    ++copied;
                }
        }
        if (copied == 0) GTEST_SKIP() << "no UI pictures in " << built << " (build the resources target)";
        window_test::CopyFontInto(resourcesDir());
        std::string error;
        if (window_test::PlantWorldPictures(&error).empty()) GTEST_SKIP() << error;
    }

    Pixels Shot(const std::string& name, std::vector<DrawnText>* texts = nullptr) {
        std::string error;
        auto p = engine::window::RenderOffscreen(540, 960, &error, false, texts);
        EXPECT_TRUE(p) << error;
        if (!p) return {};
        if (const char* dir = std::getenv("WINDOW_TEST_SHOTS"); dir && *dir)
            engine::window::SavePng(*p, fs::path(dir) / (name + ".png"));
        return *p;
    }

    // Where an object lies in the picture.
    static Box Place(const ObjectPtr& obj) {
        const engine::Vector2 a = obj->LocalToGlobal({0, 0}),
                              b = obj->LocalToGlobal({obj->width(), obj->height()});
        return {int(a.x / 2), int(a.y / 2), int(b.x / 2 + 0.5f), int(b.y / 2 + 0.5f)};
    }

    // The pixels that differ between two pictures of the same size, as a bounding box.
    static Box Difference(const Pixels& a, const Pixels& b) {
        Box box{a.width, a.height, 0, 0};
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (!window_test::Near(a.At(x, y), b.At(x, y), 12)) {
                    box.x0 = std::min(box.x0, x);
                    box.y0 = std::min(box.y0, y);
                    box.x1 = std::max(box.x1, x + 1);
                    box.y1 = std::max(box.y1, y + 1);
                }
        return box;
    }

    // What a player would call broken about the texts drawn: a text whose lines take more room
    // than its box (cut off, or spilling into its neighbours), and two texts over each other.
    static std::vector<std::string> TextFaults(const std::vector<DrawnText>& texts) {
        std::vector<std::string> faults;
        constexpr int kSlack = 2;
        for (const auto& t : texts)
            if (t.w > t.boxW + kSlack || t.h > t.boxH + kSlack)
                faults.push_back("'" + t.text + "' (" + t.path + ") takes " + std::to_string(t.w) + " x " +
                                 std::to_string(t.h) + " in a box of " + std::to_string(t.boxW) + " x " +
                                 std::to_string(t.boxH));
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const auto &a = texts[i], &b = texts[j];
                // The glyphs' line boxes carry some room above and below the ink.
                const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                if (w > 2 && h > std::min(a.h, b.h) / 3)
                    faults.push_back("'" + a.text + "' (" + a.path + ") and '" + b.text + "' (" + b.path +
                                     ") overlap");
            }
        return faults;
    }

    // The common dialog frame (Common/Panel_Frame, 900 x 880 as drawn) at its size on the screen,
    // in design pixels: the cream page, and the title band across its top.
    struct FrameParts {
        Box page, band;
    };
    static FrameParts PartsOf(const ObjectPtr& frame) {
        const engine::Vector2 o = frame->LocalToGlobal({0, 0});
        const float sx = frame->width() / 900, sy = frame->height() / 880;
        auto part = [&](float x0, float y0, float x1, float y1) {
            return Box{int(o.x + x0 * sx), int(o.y + y0 * sy), int(o.x + x1 * sx), int(o.y + y1 * sy)};
        };
        return {part(34, 130, 866, 836), part(30, 26, 870, 120)};
    }
    static Box DesignBox(const ObjectPtr& obj) {
        const engine::Vector2 a = obj->LocalToGlobal({0, 0}),
                              b = obj->LocalToGlobal({obj->width(), obj->height()});
        return {int(a.x), int(a.y), int(b.x + 0.5f), int(b.y + 0.5f)};
    }
    static bool Inside(const Box& in, const Box& out, int slack = 2) {
        return in.x0 >= out.x0 - slack && in.y0 >= out.y0 - slack && in.x1 <= out.x1 + slack &&
               in.y1 <= out.y1 + slack;
    }
    // Every shown child of a panel lies on its frame's page, except those named (the frame
    // itself, full-screen shades and close buttons, the title on the band); the title sits in
    // the band's lower part, clear of its gloss.
    static void ExpectOnThePage(const ObjectPtr& panel, const ObjectPtr& frame,
                                const std::vector<std::string>& free, const ObjectPtr& title) {
        const FrameParts parts = PartsOf(frame);
        for (const auto& child : panel->asCom()->children()) {
            if (!child->IsDisplayed() || child == frame || child == title) continue;
            if (std::find(free.begin(), free.end(), child->name()) != free.end()) continue;
            EXPECT_TRUE(Inside(DesignBox(child), parts.page))
                << child->name() << " at " << Show(DesignBox(child)) << " leaves the page "
                << Show(parts.page);
        }
        if (!title) return;
        const Box t = DesignBox(title);
        const int middle = (t.y0 + t.y1) / 2;
        EXPECT_GT(middle, parts.band.y0 + parts.band.h() / 3)
            << "the title " << Show(t) << " on the band " << Show(parts.band);
        EXPECT_LT(middle, parts.band.y1) << "the title " << Show(t) << " on the band " << Show(parts.band);
    }

    // A returning player's profile: high stats and a ten-digit wood count.
    void ReturningPlayer() {
        UserData user;
        user.UserId = 4294967301;
        user.Nickname = "Veteran";
        user.HeadImage = 1;
        player().OnInitData(user);
        player().Uid = 4294967301;
        RoleInfo role;
        role.Atk = 100;
        role.Mhp = 300;
        role.Hp = 300;
        role.Def = 10;
        player().SetRoleInfo(role);
        player().SetUserLevel(12, 40);
        UserAssets assets;
        assets.Coin = 125000;
        assets.Diamonds = 3200;
        assets.Wood = 4999999800;
        player().SetAssetData(assets);
    }
};

TEST_F(ScreensWindowTest, TheBagsHeroModelIsDrawnInsideItsGraph) {
    ReturningPlayer();
    Wear(1, 100101, 11, 3);
    Wear(3, 100301, 13, 3);
    Own(100102, 21, 1);
    inventory().ChangeItemDatanum(2101, 12345);  // a material stack with a long count
    ui().Open<UI_Project::Bag_Panel>();
    eng().StepFrames(60);
    auto& b = bag();
    ASSERT_TRUE(b.playerobj && b.Model && b.Model->IsDisplayed());
    std::vector<DrawnText> texts;
    const Pixels with = Shot("bag", &texts);
    b.SetModelState(false);
    const Pixels without = Shot("bag_no_model");
    ASSERT_EQ(with.width, 540);

    // The hero, 0.9 x 0.5 units of sprites at a scale of 400, is 360 x 200 design pixels on the
    // graph's middle (180 x 100 here), inside the 480 x 560 graph.
    const Box drawn = Difference(with, without), graph = Place(b.Model);
    ASSERT_FALSE(drawn.empty()) << "the model is drawn";
    EXPECT_GE(drawn.x0, graph.x0) << Show(drawn) << " in " << Show(graph);
    EXPECT_GE(drawn.y0, graph.y0) << Show(drawn) << " in " << Show(graph);
    EXPECT_LE(drawn.x1, graph.x1) << Show(drawn) << " in " << Show(graph);
    EXPECT_LE(drawn.y1, graph.y1) << Show(drawn) << " in " << Show(graph);
    EXPECT_LE(drawn.w(), 181);
    EXPECT_LE(drawn.h(), 101);
    EXPECT_GE(drawn.w(), 90) << "a hero a player can make out";
    EXPECT_GE(drawn.h(), 60);
    const int cx = (drawn.x0 + drawn.x1) / 2;
    EXPECT_NEAR(cx, (graph.x0 + graph.x1) / 2, 20) << "on the graph's middle";

    // The resource bar keeps its four counts apart, the ten-digit wood count too.
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << fault;
    UI_Project::Common::TopResData bar(b.BagResData);
    const std::vector<std::shared_ptr<UI_Project::Common::ResBtn>> cells{bar.Gold_Btn, bar.Diamond_Btn,
                                                                         bar.Wood_Btn, bar.Heart_Btn};
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(cells[i] && cells[i]->Root);
        const Box a = DesignBox(cells[i]->Root);
        EXPECT_TRUE(Inside(a, {0, 0, 1080, 1920}, 0)) << cells[i]->Root->name() << " " << Show(a);
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const Box c = DesignBox(cells[j]->Root);
            EXPECT_TRUE(a.x1 <= c.x0 || c.x1 <= a.x0) << cells[i]->Root->name() << " " << Show(a) << " and "
                                                      << cells[j]->Root->name() << " " << Show(c);
        }
    }
    bool countShown = false;
    for (const auto& t : texts) countShown = countShown || t.text == "12345";
    EXPECT_TRUE(countShown) << "the material's count";
    bool woodShown = false;
    for (const auto& t : texts) woodShown = woodShown || t.text == "4999999800";
    EXPECT_TRUE(woodShown);
}

TEST_F(ScreensWindowTest, TheTalentTracksRightPathRunsOnlyBetweenBigTalents) {
    // A returning player: two small talents and the first big talent (level 4) learnt.
    ReturningPlayer();
    player().SetSmallTalentValue(2);
    player().SetBigTalentValue(1);
    ui().Open<UI_Project::Talent_Panel>();
    eng().StepFrames(30);
    auto& p = *ui().GetUI<UI_Project::Talent_Panel>();
    ASSERT_TRUE(p.Talent_List);
    const int rows = p.Talent_List->numChildren() - 1;
    ASSERT_EQ(rows, 10) << "levels 2 to 20 of the sample talents";
    auto row = [&](int i) { return p.Talent_List->GetChildAt(i); };
    auto child = [&](int i, const char* name) { return UI_Project::Child(row(i), name); };

    // The track opens at its bottom (level 2, below the first big talent): no path right of the
    // lane there, neither lit nor in its groove.
    std::vector<DrawnText> texts;
    Pixels shot = Shot("talents", &texts);
    const Box list = Place(p.Talent_List);
    const Box column{414, list.y0, 426, list.y1};
    auto gold = [](Rgba c) { return c.r > 200 && c.g > 150 && c.r > c.b + 50; };  // its band and core
    auto groove = [](Rgba c) { return window_test::Near(c, {0x34, 0x45, 0x6B, 255}, 6); };
    int lit = 0, dark = 0;
    for (int y = column.y0; y < column.y1; ++y) {
        const Rgba c = shot.At(420, y);
        lit += gold(c);
        dark += groove(c);
    }
    const Box bottomRow = Place(row(rows - 1));
    EXPECT_EQ(lit, 0) << "no lit path hangs below the first big talent; the bottom row at "
                      << Show(bottomRow);
    EXPECT_EQ(dark, 0) << "nor its groove";
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << fault;

    // From the big talent of level 4 to the one of level 8: the groove joins their cards.
    const int row4 = rows - 2, row8 = rows - 4;
    ASSERT_TRUE(UI_Project::ChildController(row(row4), "HaveBigTalent")->selectedIndex() == 1 &&
                UI_Project::ChildController(row(row8), "HaveBigTalent")->selectedIndex() == 1);
    p.Talent_List->ScrollToView(row4 - 1);
    eng().StepFrames(30);
    shot = Shot("talents_path");
    const Box card4 = Place(child(row4, "Right_BG")), card8 = Place(child(row8, "Right_BG"));
    ASSERT_LT(card8.y1, card4.y0);
    int gaps = 0, checked = 0;
    for (int y = std::max(card8.y1, list.y0); y < std::min(card4.y0, list.y1); ++y) {
        ++checked;
        gaps += !groove(shot.At(420, y));
    }
    EXPECT_GT(checked, 100) << "the two cards and the path between them are in view";
    EXPECT_EQ(gaps, 0) << "the groove runs without a break from " << Show(card8) << " to " << Show(card4);
}

TEST_F(ScreensWindowTest, TheLitPathJoinsTheLearntBigTalentToTheOneBelow) {
    ReturningPlayer();
    player().SetSmallTalentValue(6);
    player().SetBigTalentValue(2);  // level 8
    ui().Open<UI_Project::Talent_Panel>();
    eng().StepFrames(30);
    auto& p = *ui().GetUI<UI_Project::Talent_Panel>();
    const int rows = p.Talent_List->numChildren() - 1;
    auto row = [&](int i) { return p.Talent_List->GetChildAt(i); };
    const int row4 = rows - 2, row8 = rows - 4;
    p.Talent_List->ScrollToView(row4 - 1);
    eng().StepFrames(30);
    const Pixels shot = Shot("talents_lit");
    const Box list = Place(p.Talent_List);
    const Box card4 = Place(UI_Project::Child(row(row4), "Right_BG")),
              card8 = Place(UI_Project::Child(row(row8), "Right_BG"));
    auto gold = [](Rgba c) { return c.r > 200 && c.g > 150 && c.r > c.b + 50; };  // its band and core
    int gaps = 0, checked = 0;
    for (int y = std::max(card8.y1, list.y0); y < std::min(card4.y0, list.y1); ++y) {
        ++checked;
        gaps += !gold(shot.At(420, y));
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(gaps, 0) << "lit without a break from " << Show(card8) << " to " << Show(card4);
    // Below the first big talent, nothing is lit.
    int below = 0;
    for (int y = card4.y1 + 4; y < list.y1; ++y) below += gold(shot.At(420, y));
    EXPECT_EQ(below, 0);
}

TEST_F(ScreensWindowTest, TheProfileAndTaskPanelsShowTheirTextsInTheirBoxes) {
    ReturningPlayer();
    auto& profile = *ui().Pop<UI_Project::PlayerMessage_Panel>();
    eng().StepFrames(60);
    ASSERT_TRUE(profile._gCom && profile._gCom->IsOnStage());
    std::vector<DrawnText> texts;
    Pixels shot = Shot("profile", &texts);
    EXPECT_GT(shot.DistinctColours(), 200u) << "a drawn panel";
    EXPECT_GT(texts.size(), 5u);
    bool named = false;
    for (const auto& t : texts) named = named || t.text.find("Veteran") != std::string::npos;
    EXPECT_TRUE(named) << "the player's name";
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << "profile: " << fault;
    ExpectOnThePage(profile._gCom, profile._gCom->GetChild("Frame"), {"Close_Full", "Close_Btn"},
                    profile.PlayerMessage_Text);
    ui().Close<UI_Project::PlayerMessage_Panel>();

    MissionManager::Instance()->Initialize();
    MissionManager::Instance()->AddMissionData(101, 1, 0, {3});
    MissionManager::Instance()->AddMissionData(102, 0, 0, {17});
    MissionManager::Instance()->AddMissionData(103, 0, 0, {0});
    MissionManager::Instance()->AddMissionData(105, 0, 0, {0});
    MissionManager::Instance()->AddMissionData(201, 0, 0, {0});
    auto& tasks = *ui().Pop<UI_Project::Task_Panel>();
    eng().StepFrames(60);
    ASSERT_TRUE(tasks.TaskList);
    EXPECT_EQ(tasks.TaskList->numChildren(), 4);
    shot = Shot("tasks", &texts);
    EXPECT_GT(shot.DistinctColours(), 200u);
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << "tasks: " << fault;
    ExpectOnThePage(tasks._gCom, tasks._gCom->GetChild("BG"), {"Shade", "Back_Botton"}, tasks.Title);
}

TEST_F(ScreensWindowTest, TheRewardPopupKeepsItsButtonOnItsPage) {
    ReturningPlayer();
    auto& popup = *ui().GetUI<UI_Project::GetReward_Panel>();
    popup.OpenGetReward_Panel({ItemInfo{1, 4320}, ItemInfo{2101, 24}}, {});
    eng().StepFrames(60);
    ASSERT_TRUE(popup.IsShowing());
    std::vector<DrawnText> texts;
    Shot("reward", &texts);
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << fault;
    ExpectOnThePage(popup._gCom, popup._gCom->GetChild("Frame"), {"Mask"}, popup.Title);
}

// The detail panel of a worn piece with two quality skills, over the bag: its texts in their boxes.
TEST_F(ScreensWindowTest, TheDetailPanelsTextsStayInTheirBoxes) {
    ReturningPlayer();
    Wear(1, 100102, 11, 3);
    inventory().ChangeItemDatanum(2101, 10);
    ui().Open<UI_Project::Bag_Panel>();
    eng().StepFrames(30);
    auto& detail = *ui().GetUI<UI_Project::EquipmentMsg_Panel>();
    detail.OpenEquipmentPanel(11, 100102, 3);
    eng().StepFrames(60);
    ASSERT_TRUE(detail.IsShowing());
    std::vector<DrawnText> texts;
    Shot("detail", &texts);
    std::vector<DrawnText> mine;
    for (const auto& t : texts)
        if (t.path.find("EquipmentMsg_Panel") != std::string::npos) mine.push_back(t);
    EXPECT_GT(mine.size(), 8u);
    for (const std::string& fault : TextFaults(mine)) ADD_FAILURE() << fault;
}

// The merge mode with a main piece chosen, then the merge result revealed to its end.
TEST_F(ScreensWindowTest, TheMergePagesShowTheirTextsInTheirBoxes) {
    ReturningPlayer();
    Own(100101, 1, 3);
    Own(100101, 2, 1);
    Own(100101, 3, 1);
    ui().Open<UI_Project::Bag_Panel>();
    eng().StepFrames(30);
    TapOn(bag().Merge_Btn);
    eng().StepFrames(30);
    TapOn(RowOf(1));
    eng().StepFrames(30);
    ASSERT_EQ(bag().MergeControl->selectedIndex(), 2);
    std::vector<DrawnText> texts;
    Shot("merge", &texts);
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << "merge: " << fault;

    auto& result = *ui().GetUI<UI_Project::MergeSuccess_Panel>();
    result.OpenPanel(100102, 4);
    eng().StepFrames(240);
    Shot("merge_result", &texts);
    std::vector<DrawnText> mine;
    for (const auto& t : texts)
        if (t.path.find("MergeSuccess_Panel") != std::string::npos) mine.push_back(t);
    EXPECT_GT(mine.size(), 3u);
    for (const std::string& fault : TextFaults(mine)) ADD_FAILURE() << "result: " << fault;
}

TEST_F(ScreensWindowTest, TheLevelUpPopupKeepsItsButtonOnItsPage) {
    ReturningPlayer();
    auto& popup = *ui().GetUI<UI_Project::LevelUP_Panel>();
    popup.OpenLevelUpPanel(2);
    eng().StepFrames(120);
    ASSERT_TRUE(popup.IsShowing());
    std::vector<DrawnText> texts;
    Shot("level_up", &texts);
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << fault;
    ExpectOnThePage(popup._gCom, popup._gCom->GetChild("Frame"), {"Mask"}, popup.Title);
}

// A resource button with a long count and its "+" mark: the mark stays clear of the count.
TEST_F(ScreensWindowTest, AResourceButtonsAddMarkStaysClearOfATenDigitCount) {
    auto button = Make("Common", "ResBtn");
    ASSERT_TRUE(button);
    engine::ui::Root::Get().root()->AddChild(button);
    button->SetXY(380, 404);
    button->SetText("4999999800");
    UI_Project::Common::ResBtn res(button);
    ASSERT_TRUE(res.AddControl);
    res.AddControl->SetSelectedIndex(1);
    std::vector<DrawnText> texts;
    Shot("res_button", &texts);
    ASSERT_EQ(texts.size(), 2u) << "the count and the mark";
    for (const std::string& fault : TextFaults(texts)) ADD_FAILURE() << fault;
}

}  // namespace
