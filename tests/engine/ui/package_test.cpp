/*
 * Loads UI packages from JSON and checks both what gets built and what gets refused. Packages
 * reach the loader either as files, written under the resource directory and added by path, or
 * directly as text. The accepting tests create objects by name or by URL and read their properties
 * back, while the refusing ones expect a null result and, in most cases, a logged reason. Item
 * URLs come in two forms, by name and by id, and several rules on ids and names exist to keep both
 * forms unambiguous. Further tests cover font lookup and the limits on object count and gap size.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "support/engine_fixture.h"
#include "ui_test_util.h"

using namespace engine::ui;
using testing_support::EngineTest;

namespace {

class PackageTest : public EngineTest {
  protected:
    // Stores the text where Add looks for it: Write("Shared", ...) is loaded with
    // Add("FGUI/Shared"), without the extension.
    void Write(const std::string& name, const std::string& text) {
        WriteResource(resourcesDir(), "FGUI/" + name + ".json", text);
    }
    Packages& packages() { return Packages::Current(); }
};

const char* kShared = R"({"format":1,"name":"Shared","id":"shr00001","items":[
  {"id":"b0","name":"Btn","type":"button","size":[200,80],"children":[{"name":"title","type":"text","size":[200,80]}]},
  {"id":"p0","name":"Icon","type":"image","size":[64,64]}]})";

// Covers several ways a child can be declared: by type alone, by source alone as in Ok_Btn, and by
// both as in Cancel_Btn. Cancel_Btn is tied to page 1 of Mode, which starts on page 0, so it is
// hidden at first. The test below repeats these values, so change both together.
const char* kDialog = R"({"format":1,"name":"Dialog","id":"dlg00001","dependencies":["Shared"],"items":[
  {"id":"i0","name":"Dialog_Panel","type":"component","size":[1080,1920],
   "controllers":[{"name":"Mode","pages":["one","two"],"selected":0}],
   "transitions":[{"name":"Open","duration":0.3,"labels":{"Mid":0.1,"End":0.3}}],
   "children":[
     {"name":"Title","type":"text","xy":[10,20],"size":[300,40],"text":"hello","fontSize":30,"textColor":"#112233",
      "align":"center","valign":"middle"},
     {"name":"Ok_Btn","src":"b0","pkg":"Shared","xy":[100,900],"text":"OK"},
     {"name":"Cancel_Btn","type":"button","src":"b0","pkg":"Shared","xy":[400,900],"displayOn":{"Mode":[1]}},
     {"name":"Bar","type":"progress","size":[500,20],"max":50,"value":5},
     {"name":"Rows","type":"list","size":[300,400],"layout":"column","lineGap":4,"defaultItem":"ui://Shared/Btn"},
     {"name":"Pic","type":"loader","url":"ui://Shared/Icon"}]}]})";

TEST_F(PackageTest, LoadsWithDependenciesAndBuildsWhatItDescribes) {
    Write("Shared", kShared);
    Write("Dialog", kDialog);
    // Only Dialog is added by hand; Shared has to come in through the dependency list.
    const Package* dialog = packages().Add("FGUI/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(packages().Find("Shared"), nullptr) << "the dependency comes first";
    EXPECT_EQ(packages().Add("FGUI/Dialog"), dialog) << "a second add returns the same package";

    auto panel = packages().CreateObject("Dialog", "Dialog_Panel");
    ASSERT_TRUE(panel);
    auto com = panel->asCom();
    ASSERT_TRUE(com);
    EXPECT_EQ(com->name(), "Dialog_Panel");
    EXPECT_EQ(com->width(), 1080);
    // The item was created by name, yet its resource URL is in the id form: package id "dlg00001"
    // followed by item id "i0".
    EXPECT_EQ(com->resourceURL(), "ui://dlg00001i0");
    EXPECT_EQ(com->numChildren(), 6);

    auto title = com->GetChildAs<TextField>("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "hello");
    EXPECT_EQ(title->fontSize(), 30);
    EXPECT_EQ(title->color(), "#112233");
    EXPECT_EQ(title->xy(), (engine::Vector2{10, 20}));
    EXPECT_EQ(title->align(), TextAlign::Center);
    EXPECT_EQ(title->verticalAlign(), TextVerticalAlign::Middle);

    auto ok = com->GetChildAs<Button>("Ok_Btn");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->title(), "OK") << "a button's text is its title child";
    // The child gives no size of its own, so the 200 by 80 of Btn in Shared applies, while the
    // position comes from the child entry.
    EXPECT_EQ(ok->size(), (engine::Vector2{200, 80})) << "the source's size is kept";
    EXPECT_EQ(ok->xy(), (engine::Vector2{100, 900}));
    // The two failures differ on purpose for callers: a child of another type throws, while a name
    // that is not there gives null.
    EXPECT_THROW(com->GetChildAs<List>("Ok_Btn"), BindError);
    EXPECT_EQ(com->GetChildAs<Button>("Nothing"), nullptr);

    auto mode = com->GetController("Mode");
    auto cancel = com->GetChild("Cancel_Btn");
    ASSERT_TRUE(mode && cancel);
    EXPECT_FALSE(cancel->IsDisplayed());
    // Switching the controller is enough to show the button; nothing is rebuilt, and the same
    // child object is asked again.
    mode->SetSelectedIndex(1);
    EXPECT_TRUE(cancel->IsDisplayed());

    auto bar = com->GetChildAs<ProgressBar>("Bar");
    EXPECT_EQ(bar->max(), 50);
    EXPECT_EQ(bar->value(), 5);
    auto rows = com->GetChildAs<List>("Rows");
    EXPECT_EQ(rows->lineGap(), 4);
    EXPECT_EQ(rows->defaultItem(), "ui://Shared/Btn");
    auto pic = com->GetChildAs<Loader>("Pic");
    EXPECT_TRUE(pic->HasContent());

    auto open = com->GetTransition("Open");
    ASSERT_TRUE(open);
    EXPECT_FLOAT_EQ(open->duration(), 0.3f);
    EXPECT_FLOAT_EQ(open->LabelTime("Mid"), 0.1f);
}

TEST_F(PackageTest, ItemUrlsInBothFormsNameTheSameItem) {
    Write("Shared", kShared);
    ASSERT_TRUE(packages().Add("FGUI/Shared"));
    EXPECT_EQ(packages().GetItemURL("Shared", "Icon"), "ui://shr00001p0");
    // An unknown item and an unknown package both give an empty string, without distinguishing
    // which part was missing.
    EXPECT_EQ(packages().GetItemURL("Shared", "Missing"), "");
    EXPECT_EQ(packages().GetItemURL("Nope", "Icon"), "");
    EXPECT_EQ(packages().NormalizeURL("ui://Shared/Btn"), "ui://shr00001b0");
    EXPECT_EQ(packages().NormalizeURL("ui://shr00001b0"), "ui://shr00001b0");
    // A name URL that resolves to nothing comes back unchanged, so getting a URL back from
    // NormalizeURL does not prove that the item exists.
    EXPECT_EQ(packages().NormalizeURL("ui://Shared/Nope"), "ui://Shared/Nope");
    auto a = packages().CreateObjectFromURL("ui://Shared/Btn");
    auto b = packages().CreateObjectFromURL("ui://shr00001b0");
    ASSERT_TRUE(a && b);
    // Each call builds a new object. The two share only their resource URL, which is the same
    // whichever form was used to ask.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->resourceURL(), b->resourceURL());
    // The package id is known here but has no item "zz". The result is null and the log names the
    // whole URL.
    EXPECT_FALSE(packages().CreateObjectFromURL("ui://shr00001zz"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ui://shr00001zz"));
}

// One row of the rejection table. The what text also becomes the test's name, so it must be unique
// after every character that is not a letter or digit turns into an underscore.
struct Rejected {
    const char* what;
    const char* text;
    const char* error;  // a fragment of the logged reason
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Rejected. Without it a failing case would be printed as raw bytes.
void PrintTo(const Rejected& r, std::ostream* os) { *os << r.what; }

// Deriving from PackageTest brings in Write and packages(); the second base supplies GetParam.
class PackageRejectionTest : public PackageTest, public ::testing::WithParamInterface<Rejected> {};

TEST_P(PackageRejectionTest, IsRejectedWithAReasonAndLeavesNothingBehind) {
    Write("Shared", kShared);
    // Shared must be in place first: some cases take a source from it, and one claims its id.
    ASSERT_TRUE(packages().Add("FGUI/Shared"));
    Write("Bad", GetParam().text);
    EXPECT_EQ(packages().Add("FGUI/Bad"), nullptr);
    // Looked up by the name inside the text, to show that a refused package is not left
    // registered.
    EXPECT_EQ(packages().Find("Bad"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "UI package 'FGUI/Bad' rejected"));
    // The path prefix and the specific reason are checked separately, so a case fails if the
    // package is refused for a different cause than the one it was written for.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, GetParam().error)) << GetParam().what;
}

// Joins adjacent string literals at compile time, so the argument must be a literal itself. Cases
// that need another format, name or id spell out the whole text instead.
#define PKG(items) R"({"format":1,"name":"Bad","id":"bad00001","items":[)" items "]}"

INSTANTIATE_TEST_SUITE_P(
    Cases, PackageRejectionTest,
    ::testing::Values(
        Rejected{"duplicate id",
                 PKG(R"({"id":"a","name":"A","type":"component"},{"id":"a","name":"B","type":"component"})"),
                 "the id 'a' repeats"},
        Rejected{"duplicate name",
                 PKG(R"({"id":"a","name":"A","type":"component"},{"id":"b","name":"A","type":"component"})"),
                 "the name 'A' repeats"},
        Rejected{"unresolved src",
                 PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","src":"zz"}]})"),
                 "'zz' is no item of Bad"},
        Rejected{
            "src into a missing package",
            PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","src":"b0","pkg":"Gone"}]})"),
            "the package 'Gone' is not added"},
        Rejected{"self cycle",
                 PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","src":"a"}]})"),
                 "cycle: Bad/A"},
        Rejected{"two-step cycle",
                 PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","src":"b"}]},
                                         {"id":"b","name":"B","type":"component","children":[{"name":"y","src":"a"}]})"),
                 "the sources form a cycle"},
        Rejected{
            "kind unlike its source",
            PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","type":"list","src":"b0","pkg":"Shared"}]})"),
            "is a list but its source 'Btn' is a button"},
        Rejected{"xy not numbers", PKG(R"({"id":"a","name":"A","type":"component","xy":"1,2"})"),
                 "items[0].xy: must be two numbers"},
        Rejected{"negative size", PKG(R"({"id":"a","name":"A","type":"component","size":[-1,2]})"),
                 "must not be negative"},
        Rejected{"fontSize not whole", PKG(R"({"id":"a","name":"A","type":"text","fontSize":3.5})"),
                 "fontSize: must be a whole number"},
        Rejected{"fontSize huge", PKG(R"({"id":"a","name":"A","type":"text","fontSize":4294967297})"),
                 "fontSize: must be from 1"},
        Rejected{"bad colour", PKG(R"({"id":"a","name":"A","type":"graph","color":"red"})"),
                 "must be a colour"},
        Rejected{"unknown align", PKG(R"({"id":"a","name":"A","type":"text","align":"middle"})"),
                 "items[0].align: must be left, center or right"},
        Rejected{"unknown valign", PKG(R"({"id":"a","name":"A","type":"text","valign":"center"})"),
                 "items[0].valign: must be top, middle or bottom"},
        Rejected{"unknown kind", PKG(R"({"id":"a","name":"A","type":"widget"})"), "unknown kind 'widget'"},
        Rejected{"children on an image",
                 PKG(R"({"id":"a","name":"A","type":"image","children":[{"name":"x","type":"text"}]})"),
                 "only components have children"},
        Rejected{
            "displayOn unknown controller",
            PKG(R"({"id":"a","name":"A","type":"component","children":[{"name":"x","type":"text","displayOn":{"C":[0]}}]})"),
            "names no controller of 'A'"},
        Rejected{
            "displayOn page out of range",
            PKG(R"({"id":"a","name":"A","type":"component","controllers":[{"name":"C","pages":["p"]}],"children":[{"name":"x","type":"text","displayOn":{"C":[1]}}]})"),
            "pages must be indices"},
        Rejected{
            "label after the end",
            PKG(R"({"id":"a","name":"A","type":"component","transitions":[{"name":"T","duration":0.2,"labels":{"End":0.5}}]})"),
            "must be a time within the duration"},
        Rejected{"wrong format", R"({"format":2,"name":"Bad","id":"bad00001","items":[]})",
                 "format: must be 1"},
        Rejected{"name unlike the file", R"({"format":1,"name":"Other","id":"bad00001","items":[]})",
                 "is stored as 'Bad'"},
        Rejected{"id of another package", R"({"format":1,"name":"Bad","id":"shr00001","items":[]})",
                 "already the id of package 'Shared'"},
        // An id URL with a '/' would read as a name URL and find nothing.
        Rejected{"item id with a slash", PKG(R"({"id":"a/b","name":"A","type":"component"})"),
                 "items[0].id: 'a/b' must not hold '/'"},
        Rejected{"package id with a slash", R"({"format":1,"name":"Bad","id":"bad/0001","items":[]})",
                 "id: 'bad/0001' must not hold '/'"},
        Rejected{"not JSON", "{\"format\":1,", "unreadable JSON"},
        Rejected{"too deep",
                 "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]"
                 "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                 "nested deeper"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a parameterised test's name, so
        // "duplicate id" becomes "duplicate_id".
        std::string n = info.param.what;
        for (auto& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(PackageTest, MissingFilesAndUnsafePathsAreErrors) {
    EXPECT_EQ(packages().Add("FGUI/Nowhere"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "UI package 'FGUI/Nowhere' not found"));
    // A path with ".." is refused with a reason of its own rather than reported as not found.
    EXPECT_EQ(packages().Add("FGUI/../../etc/passwd"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "not a resource path"));
    Write("Loop1", R"({"format":1,"name":"Loop1","id":"l1","dependencies":["Loop2"],"items":[]})");
    Write("Loop2", R"({"format":1,"name":"Loop2","id":"l2","dependencies":["Loop1"],"items":[]})");
    // Adding Loop1 asks for Loop2, which asks for Loop1 again while it is still being loaded. The
    // loader has to notice this instead of recursing without end.
    EXPECT_EQ(packages().Add("FGUI/Loop1"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "dependencies form a cycle"));
}

// The length is passed with the collection's header because it holds zero bytes, which would
// otherwise end the string after "ttcf".
TEST_F(PackageTest, FontsResolveToFontFilesAmongTheResources) {
    // A TrueType collection starts with "ttcf".
    WriteResource(resourcesDir(), "Fonts/JCYT600WNoCn.ttc",
                  std::string("ttcf\0\1\0\0", 8) + std::string(64, '\0'));
    // The extension is right but the content is not, so the check has to look at the bytes of the
    // file.
    WriteResource(resourcesDir(), "Fonts/Fake.ttf", "<html>not a font</html>");
    auto& fonts = Fonts::Current();
    // Resolve finds the file by its bare name, before anything was registered under that name.
    auto file = fonts.Resolve("JCYT600WNoCn");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "JCYT600WNoCn.ttc");
    EXPECT_TRUE(fonts.Register("JCYT600WNoCn", "Fonts/JCYT600WNoCn"));
    EXPECT_FALSE(fonts.Register("Fake", "Fonts/Fake"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is not a font file"));
    EXPECT_FALSE(fonts.Register("None", "Fonts/None"));
    // The failed registration must not make the name usable, and the file lying in Fonts must not
    // be picked up by its name either.
    EXPECT_FALSE(fonts.Resolve("Fake"));
    // A font name may not lead out of the font directory, even towards a file name that exists
    // inside it.
    EXPECT_FALSE(fonts.Resolve("../JCYT600WNoCn"));

    fonts.SetDefaultFont("JCYT600WNoCn");
    TextField t;
    EXPECT_EQ(t.EffectiveFont(), "JCYT600WNoCn");
    t.SetFont("Other");
    // A font set on the field wins over the default, and EffectiveFont returns the name although
    // no file called Other was written.
    EXPECT_EQ(t.EffectiveFont(), "Other");
}

}  // namespace

namespace {

// Each item holds the next one twice: 2^22 objects for the top item.
std::string FanOutPackage(int levels) {
    std::string items;
    for (int i = 0; i < levels; ++i) {
        if (i) items += ",";
        items += R"({"id":"n)" + std::to_string(i) + R"(","name":"N)" + std::to_string(i) +
                 R"(","type":"component")";
        // The last level gets no children, which ends the doubling. The others refer to an item
        // that appears later in the text, so sources can only be resolved once the items have been
        // read.
        if (i + 1 < levels)
            items += R"(,"children":[{"name":"a","src":"n)" + std::to_string(i + 1) +
                     R"("},{"name":"b","src":"n)" + std::to_string(i + 1) + R"("}])";
        items += "}";
    }
    return R"({"format":1,"name":"Fan","id":"fan00001","items":[)" + items + "]}";
}

TEST_F(PackageTest, AnItemThatWouldBuildTooManyObjectsIsRefused) {
    // The text is small and the package is accepted; the cost only shows when an item is built, so
    // the refusal comes from CreateObject.
    ASSERT_NE(packages().AddFromText(FanOutPackage(22), "FGUI/Fan"), nullptr);
    EXPECT_EQ(packages().CreateObject("Fan", "N0"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "would build more than"));
    // Levels 12 to 21 remain below this item, ten in all, which makes 2^10 - 1 = 1023 objects.
    EXPECT_NE(packages().CreateObject("Fan", "N12"), nullptr);  // 2^10 objects is fine
}

// 5e38 is a finite double but lies above the largest float, about 3.4e38, so it would turn into
// infinity if it were narrowed without a range check.
TEST_F(PackageTest, GapsBeyondAMillionPixelsAreRefused) {
    EXPECT_EQ(packages().AddFromText(
                  R"({"format":1,"name":"G","id":"g0000001","items":[{"id":"i0","name":"M","type":"component",
                      "children":[{"name":"v","type":"list","lineGap":5e38}]}]})",
                  "FGUI/G"),
              nullptr);
}

}  // namespace

namespace {

TEST_F(PackageTest, EveryAcceptedItemResolvesByBothUrls) {
    // Not stored under its own name, so the name is not checked as a file name.
    EXPECT_EQ(packages().AddFromText(R"({"format":1,"name":"N/M","id":"nm000001","items":[
                  {"id":"i0","name":"A","type":"component"}]})",
                                     ""),
              nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "'N/M' must not hold '/'"));
    // The slash is refused in an item's id but accepted in an item's name further down, because
    // only the id form would be misread.
    EXPECT_EQ(packages().AddFromText(R"({"format":1,"name":"S","id":"s0000001","items":[
                  {"id":"x/y","name":"A","type":"component"}]})",
                                     "FGUI/S"),
              nullptr);
    // Reuses the name and id of the package just refused, which works only if that attempt left
    // neither of them taken.
    const Package* pkg = packages().AddFromText(R"({"format":1,"name":"S","id":"s0000001","items":[
        {"id":"x.y","name":"A/B","type":"component"}]})",
                                                "FGUI/S");
    ASSERT_NE(pkg, nullptr);
    const std::string url = packages().GetItemURL("S", "A/B");
    EXPECT_EQ(url, "ui://s0000001x.y");
    EXPECT_EQ(packages().ItemByURL(url), &pkg->items[0]);
    EXPECT_EQ(packages().ItemByURL("ui://S/A/B"), &pkg->items[0]);
}

TEST_F(PackageTest, APackageIdThatBeginsAnotherIsRefused) {
    ASSERT_NE(packages().AddFromText(R"({"format":1,"name":"A","id":"abc00001","items":[]})", "FGUI/A"),
              nullptr);
    // "ui://abc0000" + "1i0" would read as package A's item "i0".
    EXPECT_EQ(packages().AddFromText(R"({"format":1,"name":"B","id":"abc0000","items":[]})", "FGUI/B"),
              nullptr);
    // An id of the same length that shares no beginning is fine; the rule concerns prefixes, not
    // similar packages in general.
    EXPECT_NE(packages().AddFromText(R"({"format":1,"name":"C","id":"xyz00001","items":[]})", "FGUI/C"),
              nullptr);
}

}  // namespace
