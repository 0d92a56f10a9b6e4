/*
 * Checks that splitting keeps empty pieces, so that n separators always give n + 1 parts.
 */
#include "host/core/Split.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Parts = std::vector<std::string_view>;

TEST(SplitKeepingEmpty, KeepsEveryPieceBetweenSeparators) {
    struct Case {
        std::string_view text;
        Parts parts;
    };
    // Empty text still yields one empty part, and "a,,b" with two separators yields three.
    for (const Case& c : {Case{"", {""}}, Case{"a", {"a"}}, Case{"a,b", {"a", "b"}}, Case{"a,,b", {"a", "", "b"}},
                          Case{",", {"", ""}}, Case{"a,", {"a", ""}}, Case{",a", {"", "a"}}}) {
        EXPECT_EQ(host::SplitKeepingEmpty(c.text, ','), c.parts) << "'" << c.text << "'";
    }
    // Only the given separator splits; the tab stays inside its part.
    EXPECT_EQ(host::SplitKeepingEmpty("a\tb\nc", '\n'), (Parts{"a\tb", "c"}));
}

}  // namespace
