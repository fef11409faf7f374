/*
 * Checks how Url escapes query text and path segments, comparing exact strings and running the
 * query table in both directions.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace engine {
namespace {

TEST(UrlTest, QueryEscapingUsesUtf8AndPlusForSpace) {
    struct C {
        const char* in;
        const char* out;
    };
    // Escaping works per byte with uppercase hex: the two bytes c3 bc become %C3%BC.
    const C cases[] = {{"", ""},
                       {"abcXYZ019-_.*", "abcXYZ019-_.*"},
                       {"a b", "a+b"},
                       {"a+b&c=d/e?f#g%", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25"},
                       {"\xc3\xbc\xe4\xb8\xad", "%C3%BC%E4%B8%AD"},
                       {"~'!", "%7E%27%21"}};
    for (const C& c : cases) {
        EXPECT_EQ(Url::EscapeQuery(c.in), c.out) << c.in;
        EXPECT_EQ(Url::UnescapeQuery(c.out), c.in) << c.out;
    }
    EXPECT_EQ(Url::UnescapeQuery("100%"), "100%");  // malformed escapes stay
    // "zz" is not hex and "%4" is one digit short, so both are copied unchanged.
    EXPECT_EQ(Url::UnescapeQuery("%zz%4"), "%zz%4");
    EXPECT_EQ(Url::BuildQuery({{"user id", "p&q"}, {"n", "1"}}), "user+id=p%26q&n=1");
}

TEST(UrlTest, PathSegmentsCannotAddLevels) {
    EXPECT_EQ(Url::EscapePathSegment("a b"), "a%20b");
    EXPECT_EQ(Url::EscapePathSegment("../etc/passwd"), "..%2Fetc%2Fpasswd");
    // A segment of only dots would be read as a step in the path; dots within longer names stay.
    EXPECT_EQ(Url::EscapePathSegment(".."), "%2E%2E");
    EXPECT_EQ(Url::EscapePathSegment("."), "%2E");
    EXPECT_EQ(Url::EscapePathSegment("name~1.png"), "name~1.png");
    EXPECT_EQ(Url::EscapePathSegment("\xe4\xb8\xad?"), "%E4%B8%AD%3F");
}

}  // namespace
}  // namespace engine
