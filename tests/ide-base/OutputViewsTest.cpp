/*
 * Checks the table of views the output selector offers, and the rule ErrorFileViewText uses to
 * decide whether an error file's text is shown.
 */
#include "OutputViews.h"

#include <gtest/gtest.h>

#include <string>

using namespace kforge;

TEST(OutputViews, TheSelectorListsTheToolOutputThenTheErrorFiles)
{
    ASSERT_EQ(kOutputViewCount, 4);
    EXPECT_STREQ(kOutputViews[kToolOutputView].name, " Output");
    EXPECT_EQ(kOutputViews[kToolOutputView].errorFile, nullptr);
    const std::pair<std::string, std::string> fileViews[] = {
        {" Compiler", "bcc32.err"}, {" Linker", "ilink32.err"}, {" Library", "tlib.err"}};
    // Each view after the tool output pairs a name, leading space included, with the error file it
    // displays.
    for (int i = 1; i < kOutputViewCount; ++i) {
        EXPECT_EQ(kOutputViews[i].name, fileViews[i - 1].first);
        EXPECT_EQ(kOutputViews[i].errorFile, fileViews[i - 1].second);
    }
}

TEST(OutputViews, AnErrorFileIsShownWholeOnlyWhenItsSecondLineHasText)
{
    const std::string banner = "bcc32: Kiln front-end\r\n";
    // The text comes back whole only when its second CR LF line holds something besides spaces;
    // otherwise the result is empty. Empty and single-line text fall in that case. LF alone does
    // not split lines, so the last case is one line.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"bcc32: Kiln front-end", false},                 // no second line
        {banner, false},                                  // an empty second line
        {banner + "   \r\nError x.cpp 1: y\r\n", false},  // a blank second line
        {banner + "Error x.cpp 1: y\r\n", true},
        {banner + "Error x.cpp 1: y", true},  // no line end after it
        {banner + "  note\r\n\r\n", true},
        {"bcc32\nError x.cpp 1: y\n", false},  // LF alone does not end a line
    };
    for (const auto& [content, shown] : cases) {
        EXPECT_EQ(ErrorFileViewText(content), shown ? content : std::string()) << content;
    }
}
