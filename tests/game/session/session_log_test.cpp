/*
 * Pins down how session text is masked and shortened before it's logged. Valid JSON has only its
 * Token values replaced, text that doesn't parse is cut off at the first place a token could
 * begin, and long text is limited in size.
 */
#include <gtest/gtest.h>

#include "session/SessionLog.h"

namespace {

TEST(MaskTokens, ReplacesEveryTokenValueAndNothingElse) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Covers numbers, nested objects, escaped quotes and a key spelled with an escape. Spacing and
    // key spelling must come through unchanged, and "Token" as a value or array element isn't a
    // key.
    const Case cases[] = {
        {R"({"Token":"abc","Device":"Windows"})", R"({"Token":"******","Device":"Windows"})"},
        {R"({"Token":12345678901})", R"({"Token":"******"})"},
        {R"({ "Token" : "a\"b\\" , "x":1})", R"({ "Token" : "******" , "x":1})"},
        {R"({"A":{"Token":"x"},"B":[{"Token":"y"}]})",
         R"({"A":{"Token":"******"},"B":[{"Token":"******"}]})"},
        {R"({"Tok\u0065n":"x"})", R"({"Tok\u0065n":"******"})"},
        {R"({"Token":{"deep":"x"}})", R"({"Token":"******"})"},
        {R"({"Name":"Token","Tokens":"x","T":"Token:"})", R"({"Name":"Token","Tokens":"x","T":"Token:"})"},
        {R"(["Token"])", R"(["Token"])"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(session_log::MaskTokens(c.in), c.out) << c.in;
}

TEST(MaskTokens, TextThatIsNotJsonKeepsNothingPastItsFirstTokenOrEscape) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The count is of the bytes dropped after the kept prefix. In the first case what follows
    // Token is ":"secret2"}, which is 3 + 7 + 2 = 12 bytes.
    const Case cases[] = {
        // Quotes that open a string where a reader would see a key.
        {R"(x" {"Token":"secret2"})", R"(x" {"Token <12 bytes masked>)"},
        {R"({"a":"b\"} {"Token":"secret3"})", R"({"a":"b\"} {"Token <12 bytes masked>)"},
        {R"({"a":1} {"Token":"s4"})", R"({"a":1} {"Token <7 bytes masked>)"},
        {R"({"Token":"unterminated)", R"({"Token <15 bytes masked>)"},
        {R"({Token:secret5})", R"({Token <9 bytes masked>)"},
        // An escape may spell the key.
        {R"({"Tok\u0065n":"secret6",)", R"({"Tok <19 bytes masked>)"},
        // Nothing that could be a token: kept for the reader.
        {"<html>bad gateway</html>", "<html>bad gateway</html>"},
        {R"({"a":"b")", R"({"a":"b")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session_log::MaskTokens(c.in), c.out) << c.in;
        // Checks the log form as well, so shortening can't bring a masked value back.
        EXPECT_EQ(session_log::ForLog(c.in).find("secret"), std::string::npos) << c.in;
    }
    // Valid JSON after a byte order mark is masked as JSON.
    EXPECT_EQ(session_log::MaskTokens("\xEF\xBB\xBF{\"Token\":\"x\",\"a\":1}"),
              "\xEF\xBB\xBF{\"Token\":\"******\",\"a\":1}");
}

TEST(MaskTokens, LongTextsAreCutForTheLog) {
    // Twice the limit guarantees a cut; the result may exceed the limit by at most three bytes.
    std::string big(session_log::kLogTextLimit * 2, 'x');
    EXPECT_LE(session_log::ForLog(big).size(), session_log::kLogTextLimit + 3);
}

}  // namespace
