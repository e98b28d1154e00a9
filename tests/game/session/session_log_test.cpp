#include <gtest/gtest.h>

#include "session/SessionLog.h"

namespace {

TEST(MaskTokens, ReplacesEveryTokenValueAndNothingElse) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"({"Token":"abc","Device":"Windows"})", R"({"Token":"******","Device":"Windows"})"},
        {R"({"Token":12345678901})", R"({"Token":"******"})"},
        {R"({ "Token" : "a\"b\\" , "x":1})", R"({ "Token" : "******" , "x":1})"},
        {R"({"A":{"Token":"x"},"B":[{"Token":"y"}]})", R"({"A":{"Token":"******"},"B":[{"Token":"******"}]})"},
        {R"({"Tok\u0065n":"x"})", R"({"Tok\u0065n":"******"})"},
        {R"({"Token":{"deep":"x"}})", R"({"Token":"******"})"},
        {R"({"Token":"unterminated)", R"({"Token":"******")"},
        {R"({"Name":"Token","Tokens":"x","T":"Token:"})", R"({"Name":"Token","Tokens":"x","T":"Token:"})"},
        {R"(["Token"])", R"(["Token"])"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(session_log::MaskTokens(c.in), c.out) << c.in;
}

TEST(MaskTokens, LongTextsAreCutForTheLog) {
    std::string big(session_log::kLogTextLimit * 2, 'x');
    EXPECT_LE(session_log::ForLog(big).size(), session_log::kLogTextLimit + 3);
}

}  // namespace
