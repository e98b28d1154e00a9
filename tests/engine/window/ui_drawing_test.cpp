// What the window draws of a UI tree, read back from SDL's software renderer without a display:
// the 1080 x 1920 design drawn at 540 x 960, so a design pixel (x, y) lands at (x / 2, y / 2).
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"
#include "engine/window/letterbox.h"
#include "engine/window/ui_painter.h"
#include "engine/window/window.h"
#include "support/engine_fixture.h"
#include "window_test_util.h"

namespace {

using namespace window_test;
using engine::ui::Root;

// What a pixel shows where the UI draws nothing; the tests use it to prove that something is
// hidden, clipped or outside.
const Rgba kWorld{0x1B, 0x22, 0x33, 255};

// Eight-digit colours put alpha first, so Half is black at 0x80 and lies exactly over White. OnlyB
// shows only on page index 1 of Mode. Bar and Btn give no size and take that of their item. Each
// Row is 100 high with its fill inset by 5, which leaves thin gaps between rows. The tests below
// compute their sample points from these positions, so moving a child means recomputing them.
const char* kPackage = R"({"format":1,"name":"Test","id":"tst00001","items":[
  {"id":"i0","name":"Screen","type":"component","size":[1080,1920],
   "controllers":[{"name":"Mode","pages":["a","b"],"selected":0}],
   "children":[
     {"name":"Red","type":"graph","xy":[100,100],"size":[200,200],"color":"#FF0000"},
     {"name":"White","type":"graph","xy":[400,100],"size":[200,200],"color":"#FFFFFF"},
     {"name":"Half","type":"graph","xy":[400,100],"size":[200,200],"color":"#80000000"},
     {"name":"OnlyB","type":"graph","xy":[700,100],"size":[200,200],"color":"#00FF00","displayOn":{"Mode":[1]}},
     {"name":"Bar","src":"i1","xy":[100,400],"value":25},
     {"name":"Plain","type":"progress","xy":[100,600],"size":[800,60],"max":100,"value":50},
     {"name":"Rows","type":"list","xy":[100,800],"size":[400,200],"layout":"column","defaultItem":"ui://Test/Row"},
     {"name":"Pic","src":"i3","xy":[100,1100],"size":[200,200]},
     {"name":"GrayPic","src":"i3","xy":[400,1100],"size":[200,200]},
     {"name":"Btn","src":"i4","xy":[700,1100]},
     {"name":"Fit","type":"loader","xy":[700,780],"size":[300,300],"url":"ui://Test/Wide"},
     {"name":"Label","type":"text","xy":[100,1400],"size":[880,120],"fontSize":80,"textColor":"#FFFF00",
      "align":"center","valign":"middle","text":"WWWW"},
     {"name":"Note","type":"richtext","xy":[100,1600],"size":[880,120],"fontSize":60,"textColor":"#00FFFF",
      "text":"[color=#FF0000]A[/color]"}]},
  {"id":"i1","name":"Bar","type":"progress","size":[800,100],"max":100,
   "children":[{"name":"bg","type":"graph","size":[800,100],"color":"#0000FF"},
               {"name":"bar","type":"graph","size":[800,100],"color":"#FFFF00"}]},
  {"id":"i2","name":"Row","type":"component","size":[400,100],
   "children":[{"name":"fill","type":"graph","xy":[0,5],"size":[400,90],"color":"#FF8000"}]},
  {"id":"i3","name":"Swatch","type":"image","size":[64,64]},
  {"id":"i4","name":"Btn","type":"button","size":[200,200],
   "children":[{"name":"bg","type":"graph","size":[200,200],"color":"#FFFFFF"}]},
  {"id":"i5","name":"Wide","type":"image","size":[200,100]}]})";

// Writes the package and its pictures to disk, builds the screen from them and puts it on the
// root. Each test then changes the tree and calls Draw() again to see the effect.
class UiDrawingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteSolidPng(resourcesDir() / "FGUI" / "Test" / "Swatch.png", 64, 64, Rgba{255, 0, 255, 255});
        WriteSolidPng(resourcesDir() / "FGUI" / "Test" / "Wide.png", 200, 100, Rgba{0, 255, 255, 255});
        // Only the text test needs the font, so its absence is remembered here and skips that test
        // alone.
        hasFont = CopyFontInto(resourcesDir());
        WriteText(resourcesDir() / "FGUI" / "Test.json", kPackage);
        auto& root = Root::Get();
        root.SetContentScaleFactor(1080, 1920);
        ASSERT_TRUE(root.packages().Add("FGUI/Test"));
        screen = root.packages().CreateObject("Test", "Screen")->asCom();
        ASSERT_TRUE(screen);
        root.root()->AddChild(screen);
        screen->GetChild("GrayPic")->SetGrayed(true);
        // Five rows of 100 make 500 design pixels of content in a list 200 high, enough to test
        // both clipping and scrolling.
        screen->GetChildAs<engine::ui::List>("Rows")->SetNumItems(5);
    }

    // Renders the current state of the tree, so a picture taken earlier does not follow later
    // changes. A failure is recorded but does not end the test; an empty picture is returned
    // instead.
    Pixels Draw() {
        std::string error;
        auto p = engine::window::RenderOffscreen(540, 960, &error);
        EXPECT_TRUE(p) << error;
        return p ? *p : Pixels{};
    }
    // The colour at the middle of a design rectangle.
    static Rgba Mid(const Pixels& p, float x, float y, float w, float h) {
        // Takes design units and halves them for the output: the rectangle at (100, 100) of 200 x
        // 200 has its middle at design (200, 200), which is output (100, 100).
        return p.At(static_cast<int>((x + w / 2) / 2), static_cast<int>((y + h / 2) / 2));
    }

    engine::ui::ComponentPtr screen;
    bool hasFont = false;
};

TEST_F(UiDrawingTest, ShapesColoursAlphaAndPagesAsThePackageSays) {
    Pixels p = Draw();
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_TRUE(Near(p.At(5, 5), kWorld)) << "outside the UI the world shows";
    EXPECT_TRUE(Near(Mid(p, 100, 100, 200, 200), {255, 0, 0, 255}));
    // Whole design pixels land on whole output pixels: the edges are sharp.
    EXPECT_TRUE(Near(p.At(50, 50), {255, 0, 0, 255}));
    // Red spans design 100 to 300, output 50 up to but not including 150. Pixels 49 and 150 are
    // therefore the first ones outside.
    EXPECT_TRUE(Near(p.At(49, 50), kWorld));
    EXPECT_TRUE(Near(p.At(149, 149), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(p.At(150, 149), kWorld));
    // Black at alpha 128 leaves 127/255 of the white beneath it, hence 127.
    EXPECT_TRUE(Near(Mid(p, 400, 100, 200, 200), {127, 127, 127, 255})) << "half black over white";
    EXPECT_TRUE(Near(Mid(p, 700, 100, 200, 200), kWorld)) << "shown only on page b";

    screen->GetController("Mode")->SetSelectedIndex(1);
    screen->GetChild("Red")->SetAlpha(0.5f);
    p = Draw();
    EXPECT_TRUE(Near(Mid(p, 700, 100, 200, 200), {0, 255, 0, 255}));
    // Half of red over the world colour: (255 + 27) / 2 = 141 for red, then 17 and 25 from the
    // world alone.
    EXPECT_TRUE(Near(Mid(p, 100, 100, 200, 200), {(255 + 0x1B) / 2, 0x22 / 2, 0x33 / 2, 255}));
    screen->GetChild("Red")->SetVisible(false);
    EXPECT_TRUE(Near(Mid(Draw(), 100, 100, 200, 200), kWorld));
}

TEST_F(UiDrawingTest, ProgressBarsFillToTheirValue) {
    Pixels p = Draw();
    // The "bar" child is cut at 25 %: yellow up to design x 300, the blue track after it.
    EXPECT_TRUE(Near(p.At(60, 225), {255, 255, 0, 255}));
    // A quarter of 800 is 200, so the fill ends at design x 300, output 150. The samples at 145
    // and 155 stand five pixels to either side of that edge.
    EXPECT_TRUE(Near(p.At(145, 225), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(p.At(155, 225), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(p.At(440, 225), {0, 0, 255, 255}));
    // A bar without children gets a track and a fill of its own, to half here.
    const Rgba fill = p.At(100, 315), track = p.At(400, 315);
    // The built-in colours are not pinned down: the fill must be clearly greener than it is red
    // and must differ from the track. The half mark lies at output x 250, between the two samples.
    EXPECT_GT(fill.g, fill.r + 60);
    EXPECT_FALSE(Near(fill, track, 30));

    screen->GetChildAs<engine::ui::ProgressBar>("Bar")->SetValue(100);
    EXPECT_TRUE(Near(Draw().At(440, 225), {255, 255, 0, 255}));
}

// The list covers output y 400 to 500 and each row takes 50, so 425 and 475 are the middles of the
// first two rows, while 525 and 575 are where the next two would be without clipping.
TEST_F(UiDrawingTest, ListsShowOnlyWhatIsInsideThemAndFollowTheirScroll) {
    auto rows = screen->GetChildAs<engine::ui::List>("Rows");
    ASSERT_EQ(rows->numChildren(), 5);
    const Rgba orange{255, 128, 0, 255};
    Pixels p = Draw();
    EXPECT_TRUE(Near(p.At(150, 425), orange)) << "the first row";
    EXPECT_TRUE(Near(p.At(150, 475), orange)) << "the second row";
    // Rows 3 to 5 lie below the list's 200 design pixels and are clipped.
    EXPECT_TRUE(Near(p.At(150, 525), kWorld));
    EXPECT_TRUE(Near(p.At(150, 575), kWorld));

    // Scrolled by half a row, a row's edge shows at the list's top and nothing spills above it.
    rows->scrollPane()->SetPosY(50);
    p = Draw();
    EXPECT_TRUE(Near(p.At(150, 401), orange));
    EXPECT_TRUE(Near(p.At(150, 398), kWorld));
    EXPECT_TRUE(Near(p.At(150, 499), orange)) << "the third row moved into view";
    EXPECT_TRUE(Near(p.At(150, 502), kWorld));
}

TEST_F(UiDrawingTest, PicturesFromTheirItemsStretchedFittedAndGrey) {
    Pixels p = Draw();
    EXPECT_TRUE(Near(Mid(p, 100, 1100, 200, 200), {255, 0, 255, 255})) << "the item's PNG, stretched";
    EXPECT_TRUE(Near(p.At(51, 551), {255, 0, 255, 255}));
    const Rgba gray = Mid(p, 400, 1100, 200, 200);
    // With the usual weights, magenta gives 0.299 x 255 + 0.114 x 255, about 105. The tolerance of
    // 6 leaves room for rounding in the conversion.
    EXPECT_TRUE(Near(gray, {105, 105, 105, 255}, 6)) << "greyed: the picture's luminance";
    // The loader keeps 2:1: 300 x 150 centred in its 300 x 300 box.
    EXPECT_TRUE(Near(Mid(p, 700, 780, 300, 300), {0, 255, 255, 255}));
    // The fitted picture is 150 high in a box of 300, so 75 stay free above it. It starts at
    // design y 855, output 427.5, between the samples at 400 and 430.
    EXPECT_TRUE(Near(p.At(425, 400), kWorld)) << "above the fitted picture";
    EXPECT_TRUE(Near(p.At(425, 430), {0, 255, 255, 255}));

    // An image whose item has no picture file draws nothing and says so once.
    auto missing = std::make_shared<engine::ui::Image>();
    // The item exists but is a button, so the address resolves without giving a picture. The image
    // sits at the origin, where the world colour must remain.
    missing->SetUrl("ui://Test/Btn");
    missing->SetSize(100, 100);
    screen->AddChild(missing);
    EXPECT_TRUE(Near(Draw().At(25, 25), kWorld));
}

TEST_F(UiDrawingTest, APressedButtonIsDrawnDarker) {
    const Rgba before = Mid(Draw(), 700, 1100, 200, 200);
    EXPECT_TRUE(Near(before, {255, 255, 255, 255}));
    auto& input = Root::Get().input();
    // The input takes design coordinates, here the middle of the button. The press is held across
    // the next Draw(), since the darker look lasts only until the release.
    input.Press({800, 1200});
    const Rgba pressed = Mid(Draw(), 700, 1100, 200, 200);
    // A range instead of one value: the button must be visibly darker than white without turning
    // dark, and the exact shade may change.
    EXPECT_LT(pressed.r, 230);
    EXPECT_GT(pressed.r, 150);
    input.Release({800, 1200});
    EXPECT_TRUE(Near(Mid(Draw(), 700, 1100, 200, 200), {255, 255, 255, 255}));
}

TEST_F(UiDrawingTest, TextsInTheirColourAlignedInTheirField) {
    if (!hasFont) GTEST_SKIP() << "the game's font (fonts-wqy-microhei) is not installed";
    const Rgba yellow{255, 255, 0, 255};
    Pixels p = Draw();
    // Centred: the ink sits around the field's middle (design x 540), not at its left edge.
    EXPECT_GT(CountNear(p, 200, 700, 140, 60, yellow), 100);
    EXPECT_EQ(CountNear(p, 50, 700, 100, 60, yellow), 0);
    EXPECT_EQ(CountNear(p, 400, 700, 90, 60, yellow), 0);

    auto label = screen->GetChildAs<engine::ui::TextField>("Label");
    label->SetAlign(engine::ui::TextAlign::Left);
    p = Draw();
    EXPECT_GT(CountNear(p, 50, 700, 100, 60, yellow), 100);

    label->SetText("");
    // The region reaches ten pixels above and below the field, so ink spilling over its edge would
    // be counted too.
    EXPECT_EQ(CountNear(Draw(), 0, 690, 540, 80, yellow), 0);

    // Rich text shows its words, not its markup: one letter, no brackets.
    const Rgba cyan{0, 255, 255, 255};
    // The last picture still serves, as the Note has not changed since. The ink is counted in the
    // field's own cyan. The whole markup would be 24 characters instead of one, far more ink than
    // the upper limit allows.
    const int ink = CountNear(p, 50, 800, 440, 60, cyan);
    EXPECT_GT(ink, 20);
    EXPECT_LT(ink, 600);
}

// The second argument says whether the text is rich. Known tags go and a break becomes a newline,
// but brackets that form no known tag stay as written; plain text is not touched at all.
TEST(VisibleText, RichMarkupIsTakenOut) {
    using engine::window::VisibleText;
    EXPECT_EQ(VisibleText("[color=#FF0000]红[/color]字", true), "红字");
    EXPECT_EQ(VisibleText("a<br>b", true), "a\nb");
    EXPECT_EQ(VisibleText("[b]x[/b] [not a tag]", true), "x [not a tag]");
    EXPECT_EQ(VisibleText("[color=#FF0000]x", false), "[color=#FF0000]x");
}

// The scale is the smaller of the two ratios and the space left over is shared equally. For 1080 x
// 960 the ratios are 1 and 0.5, so the screen is 540 wide and starts at (1080 - 540) / 2 = 270.
// For 540 x 1200 it is 960 high and starts at 120.
TEST(Letterbox, FitsTheScreenAndMapsBothWays) {
    using engine::window::Letterbox;
    struct Case {
        float w, h, scale, offX, offY;
    };
    for (const Case c : {Case{540, 960, 0.5f, 0, 0}, Case{1080, 960, 0.5f, 270, 0},
                         Case{540, 1200, 0.5f, 0, 120}, Case{1080, 1920, 1, 0, 0}}) {
        const auto b = Letterbox::Fit({1080, 1920}, {c.w, c.h});
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.offset.x, c.offX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.offset.y, c.offY) << c.w << "x" << c.h;
        // The middle of the window must map to the middle of the design in every case, whatever
        // the bars.
        const engine::Vector2 mid = b.ToScreen({c.w / 2, c.h / 2});
        EXPECT_NEAR(mid.x, 540, 1e-3);
        EXPECT_NEAR(mid.y, 960, 1e-3);
        EXPECT_TRUE(b.OnScreen({c.w / 2, c.h / 2}));
    }
    const auto wide = Letterbox::Fit({1080, 1920}, {1080, 960});
    // The screen starts at x 270 here, so x 100 lies in the left bar.
    EXPECT_FALSE(wide.OnScreen({100, 480})) << "the bar beside the screen";
}

TEST(Colours, ThePackagesForms) {
    using engine::window::ParseColour;
    // Six digits mean fully opaque; eight put alpha in front, and the case of the letters does not
    // matter. The refused forms lack the hash, have five or seven digits, or hold a letter that is
    // not hexadecimal.
    EXPECT_EQ(ParseColour("#FF8000"), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(ParseColour("#80ff8000"), (Rgba{255, 128, 0, 128}));
    for (const char* bad : {"", "FF8000", "#FF800", "#GG8000", "#FF80001"})
        EXPECT_FALSE(ParseColour(bad)) << bad;
}

TEST(Pixels, PngRoundTrip) {
    testing_support::TempDir dir;
    Pixels p;
    p.width = 3;
    p.height = 2;
    // The half and fully transparent pixels matter: {10, 11, 12, 0} comes back unchanged only if
    // colour is stored independently of alpha.
    p.data = {{1, 2, 3, 255},  {4, 5, 6, 255},   {7, 8, 9, 128},
              {10, 11, 12, 0}, {250, 0, 0, 255}, {0, 250, 0, 255}};
    std::string error;
    // The folder "a" does not exist yet in the fresh temporary directory, so saving has to create
    // it.
    ASSERT_TRUE(engine::window::SavePng(p, dir.path() / "a" / "p.png", &error)) << error;
    auto back = engine::window::LoadPng(dir.path() / "a" / "p.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->data, p.data);
    EXPECT_EQ(back->DistinctColours(), 6u);
    EXPECT_FALSE(engine::window::LoadPng(dir.path() / "none.png", &error));
}

TEST(Pixels, ResamplingAveragesCoverageAndKeepsEdgesClean) {
    using engine::window::Resample;
    Pixels p;
    p.width = 4;
    p.height = 2;
    // Left half white, right half transparent black: shrinking must not bleed the black in.
    p.data = {{255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0},
              {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Pixels one = Resample(p, 1, 1);
    // Four of the eight source pixels are opaque: 4 x 255 / 8 = 127.5, rounded to 128. Colours are
    // weighted by alpha, so the transparent black adds nothing to the result.
    EXPECT_EQ(one.At(0, 0).a, 128);
    EXPECT_TRUE(Near(one.At(0, 0), {255, 255, 255, 255}, 1)) << "the colour stays white";
    Pixels two = Resample(p, 2, 1);
    EXPECT_EQ(two.At(0, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(two.At(1, 0).a, 0);
    // Three to two: the middle source pixel is split between both.
    Pixels row;
    row.width = 3;
    row.height = 1;
    row.data = {{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}};
    Pixels shrunk = Resample(row, 2, 1);
    // Each output pixel covers one and a half source pixels: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 +
    // 180) / 1.5 = 150.
    EXPECT_TRUE(Near(shrunk.At(0, 0), {30, 30, 30, 255}, 1));
    EXPECT_TRUE(Near(shrunk.At(1, 0), {150, 150, 150, 255}, 1));
    Pixels grown = Resample(two, 6, 3);
    EXPECT_EQ(grown.width, 6);
    EXPECT_EQ(grown.At(0, 2), (Rgba{255, 255, 255, 255}));
    // Enlarging by uneven factors must not lose coverage: weights that add up to less than one
    // would let alpha drop below 255.
    EXPECT_TRUE(engine::window::IsOpaque(Resample(row, 7, 5)));
    EXPECT_FALSE(engine::window::IsOpaque(p));
}

}  // namespace
