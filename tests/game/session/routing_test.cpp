// What a received frame reaches: the routing table, the first member in text order, frames that
// are not messages, a handler that throws.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "session/MessageRouter.h"
#include "session_fixture.h"

namespace session_test {
namespace {

using engine::Log;

// The order counts as well as the names, because the table test compares this list with
// RoutedNames() element by element. A new route has to be added here at the position where the
// router reports it.
const char* const kRouted[] = {"CSHeartBeatAck",
                               "CSLoginAccountAck",
                               "CSJoinChapterAck",
                               "CSBattleOverAck",
                               "CSWearEquipageAck",
                               "CSEquipageIntensifyAck",
                               "CSOneKeyEquipageIntensifyAck",
                               "CSEquipageDecomposeAck",
                               "CSEquipageAddQualityAck",
                               "CSEquipageDownQualityAck",
                               "CSUpTalentAck",
                               "CSReceiveChapterBoxAck",
                               "CSResetBounsAck",
                               "CSGetBuildOutputAck",
                               "CSReceiveBuildOutputAck",
                               "CSUpBuildAck",
                               "CSModifyNicknameAck",
                               "CSRoleInfoNtf",
                               "CSUserAssetsNtf",
                               "CSUserBrawnNtf",
                               "CSUserLevelNtf",
                               "CSUserTalentNtf",
                               "CSUserHeadDataNtf",
                               "CSBagInfoNtf",
                               "CSEquipageListNtf",
                               "CSChapterInfoNtf",
                               "CSMissionRateNtf",
                               "CSUserUpLevelNtf",
                               "CSHomeInfoNtf"};

// Handler classes exist for the first eight, but no frame reaches them; the rest have none.
const char* const kNotRouted[] = {
    "CSCarryPetAck",      "CSChangeHeadDataAck",     "CSPetIntensifyAck",    "CSPetDecomposeAck",
    "CSPetAddQualityAck", "CSPetDownQualityAck",     "CSReceiveHeadDataAck", "CSReceiveMissionRewardAck",
    "CSMailInfoNtf",      "CSAccountRepeatLoginNtf", "CSBuildStructureAck",  "CSMoveBuildAck",
    "cshomeinfontf",      "CSHeartBeatReq"};

// Comparing whole vectors catches a missing, an extra and a moved route alike. The second loop
// asks IsRouted by name; its lower-case "cshomeinfontf" shows that the lookup is case-sensitive,
// since "CSHomeInfoNtf" is routed.
TEST(MessageRouterTable, RoutesExactlyTheHandledNames) {
    std::vector<std::string> expected(std::begin(kRouted), std::end(kRouted));
    EXPECT_EQ(MessageRouter::RoutedNames(), expected);
    for (const char* name : kNotRouted) EXPECT_FALSE(MessageRouter::IsRouted(name)) << name;
}

class RoutingTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        OpenConnection();
        // Clearing comes after the connection is opened, so whatever that step logged cannot
        // satisfy a Contains check or shift the error counts that the tests below take from zero.
        Log::Clear();
    }
};

TEST_F(RoutingTest, UnroutedNameIsLoggedAsReceivedThenDropped) {
    Socket().Receive(R"({"CSMailInfoNtf":{"MailInfo":[]}})");
    // The receive line holds the complete frame and is written even though no route exists. The
    // warning checked next names just the message.
    EXPECT_TRUE(Log::Contains(R"(<<<<<<<<<<<<<<<== 收到网络消息 {"CSMailInfoNtf":{"MailInfo":[]}} )"));
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Warning, "CSMailInfoNtf"));
}

// A frame with two members counts as one message, named by whichever member is written first. The
// first frame starts with CSHomeInfoNtf and takes home to 1. The second carries the same member
// behind CSBagInfoNtf, so home stays at 1.
TEST_F(RoutingTest, FirstMemberInTextOrderDecides) {
    int home = 0;
    std::function<void(std::string)> onHome = [&](std::string) { ++home; };
    EventDispatcher::RegisterEvent(EventDefine::Eve_CSHomeInfoNtfChange, KeyedHandler(this, "home", onHome),
                                   true);
    Socket().Receive(
        R"({"CSHomeInfoNtf":{"BuildInfoList":[]},"CSBagInfoNtf":{"ItemInfoList":[{"Id":1,"Num":1}]}})");
    Socket().Receive(R"({"CSBagInfoNtf":{"ItemInfoList":[]},"CSHomeInfoNtf":{"BuildInfoList":[]}})");
    EXPECT_EQ(home, 1);
}

TEST_F(RoutingTest, FramesThatAreNotMessagesAreLoggedAndDropped) {
    // The samples cover empty input, a bare word, JSON whose top level is an array or a string, an
    // object without members, a truncated object, bytes that are not valid UTF-8, and 200 unclosed
    // brackets as a nesting test.
    const std::string frames[] = {"",         "not json", "[1,2]",      "{}",
                                  "\"text\"", "{\"a\":",  "\xff\xfe{}", std::string(200, '[')};
    size_t errors = 0;
    for (const auto& f : frames) {
        Socket().Receive(f);
        // The expected count is cumulative: after the third frame it must be exactly 3. A frame
        // that logs no error, or two, fails here at its own entry.
        EXPECT_EQ(Log::CountLevel(engine::LogLevel::Error), ++errors) << f;
    }
    // The connection goes on.
    Socket().Receive(R"({"CSHeartBeatAck":{"ServerTime":5}})");
    // The heartbeat's ServerTime reaches TimeUtil, which makes it a visible sign that frames are
    // still dispatched after the bad ones.
    EXPECT_EQ(TimeUtil::Instance()->ServerTimestamp(), 5);
}

TEST_F(RoutingTest, AHandlerThatThrowsIsLoggedAndTheSessionGoesOn) {
    // The exception starts in an event listener, below the message handler. It must not leave
    // Receive, or the test would end there; its what() text has to turn up in an error entry
    // instead.
    std::function<void()> boom = [] { throw std::runtime_error("screen broke"); };
    EventDispatcher::RegisterEvent(EventDefine::Eve_WearEquipmentChange, KeyedHandler(this, "boom", boom),
                                   true);
    Socket().Receive(R"({"CSWearEquipageAck":{"Code":0}})");
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "screen broke"));
    Socket().Receive(R"({"CSHeartBeatAck":{"ServerTime":9}})");
    EXPECT_EQ(TimeUtil::Instance()->ServerTimestamp(), 9);
}

TEST_F(RoutingTest, ReceivedTokensAreMaskedInTheLog) {
    // This message has no route, so masking cannot depend on a handler running. The token contains
    // an escaped quote, and the space after the colon is kept in the masked text.
    Socket().Receive(R"({"CSAccountRepeatLoginNtf":{"Code":0,"Token": "abc\"def"}})");
    EXPECT_FALSE(Log::Contains("abc"));
    EXPECT_TRUE(Log::Contains(R"("Token": "******")"));
    // Frames that are not JSON: no quote in them can be trusted to end a value.
    for (const char* frame : {R"(x" {"Token":"secret2"})", R"({"a":"b\"} {"Token":"secret3"})",
                              R"({"CSBagInfoNtf":{"Token":"secret4")"}) {
        // In turn: a stray quote ahead of the object, an escaped quote that leaves a string open,
        // and an object cut off before its closing braces.
        Socket().Receive(frame);
        // The receive line must still appear, so the missing secrets are due to masking and not to
        // a frame that went unlogged.
        EXPECT_TRUE(Log::Contains("<<<<<<<<<<<<<<<== 收到网络消息 ")) << frame;
    }
    EXPECT_FALSE(Log::Contains("secret"));
}

}  // namespace
}  // namespace session_test
