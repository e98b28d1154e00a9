#include "engine/core/text_format.h"

#include <gtest/gtest.h>

using engine::FormatArg;
using engine::FormatText;

TEST(TextFormat, Table) {
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
        const char* expected;
        bool ok;
    };
    const Case cases[] = {
        {" <配置错误>  无法从表 ItemData 中找到ID为: {0}  的数据",
         {42},
         " <配置错误>  无法从表 ItemData 中找到ID为: 42  的数据",
         true},
        {"{1}-{0}", {"a", "b"}, "b-a", true},
        {"{0:F2}", {3.14159}, "3.14", true},
        {"{0:F0}", {2.5f}, "2", true},
        {"{0:D3}", {7}, "007", true},
        {"{0:D3}", {-7}, "-007", true},
        {"{0:N0}", {1234567}, "1,234,567", true},
        {"{0:00}", {5}, "05", true},
        {"{{literal}} {0}", {1}, "{literal} 1", true},
        {"{2}", {1}, "{2}", false},
        {"stray } brace", {}, "stray } brace", false},
        {"open { brace", {}, "open { brace", false},
        {"{x}", {1}, "{x}", false},
        {"{0,4}|{0,-4}|", {7}, "   7|7   |", true},
        {"{0}", {9223372036854775807LL}, "9223372036854775807", true},
        {"{0}", {0.1f}, "0.1", true},
        {"{0}", {true}, "True", true},
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(FormatText(c.fmt, c.args, &ok), c.expected) << c.fmt;
        EXPECT_EQ(ok, c.ok) << c.fmt;
    }
}
