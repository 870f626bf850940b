/*
 * Checks four build rules: which setting text counts as on, which configuration name picks which
 * parameter set, when compiler output counts as failed, and what program a source file builds to.
 * Each test runs a table of inputs through one function and prints the input that fails.
 */
#include "BuildRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace kforge;

TEST(BuildRules, ASettingIsOnOnlyForTrueInAnyCase)
{
    for (const char* on : {"True", "TRUE", "true", "tRuE"}) EXPECT_TRUE(IsSettingOn(on)) << on;
    // Blanks are not trimmed, and other usual spellings of yes, such as "1" or "yes", count as
    // off.
    for (const char* off : {"True ", " true", "False", "", "1", "yes"}) {
        EXPECT_FALSE(IsSettingOn(off)) << off;
    }
}

TEST(BuildRules, EachConfigurationTakesItsParameterSet)
{
    EXPECT_EQ(ConfigurationIndex("Win32 Release"), 0);
    EXPECT_EQ(ConfigurationIndex("Win32 Debug"), 1);
    EXPECT_EQ(ConfigurationIndex("Win32 Library"), 2);
    // A name must match exactly, including case and trailing blanks, or it has no parameter set.
    for (const char* other : {"win32 debug", "Win32 Debug ", "Win32", "", "Win64 Release"}) {
        EXPECT_EQ(ConfigurationIndex(other), std::nullopt) << other;
    }
}

TEST(BuildRules, AnErrorLineCountsAfterTheFirstCharacter)
{
    // An error line must begin with "Error", in that case, right after a CRLF. So the first output
    // line never counts, and neither does a line after a lone LF, lower-case "error" or "Errors:".
    const std::pair<const char*, bool> cases[] = {
        {"Kiln bcc32\r\nError a.cpp 3: expected ';'\r\n", true},
        {"Kiln bcc32\r\nWarning a.cpp 3: unused\r\nError a.cpp 4: x\r\n", true},
        {"\r\nError a.cpp 3: x\r\n", false},
        {"\r\nError a.cpp 3: x\r\nError a.cpp 4: y\r\n", true},
        {"Kiln bcc32\r\n", false},
        {"Kiln bcc32\r\nWarning a.cpp 3: unused\r\n", false},
        {"Error a.cpp 3: on the first line\r\n", false},
        {"Kiln bcc32\nError a.cpp 3: LF only\n", false},
        {"Kiln bcc32\r\nerror a.cpp 3: lower case\r\n", false},
        {"Kiln bcc32\r\nErrors: none\r\n", false},
        {"", false},
    };
    for (const auto& [text, hasError] : cases) EXPECT_EQ(HasErrorLine(text), hasError) << text;
}

TEST(BuildRules, TheProgramReplacesTheExtensionAfterTheLastDot)
{
    // A dot in a folder name is no extension, so "C:\work.d\Hello" gets ".exe" appended. A name
    // already ending in ".exe" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\work\\Hello.kln", "C:\\work\\Hello.exe"},
        {"C:\\work\\hello.c", "C:\\work\\hello.exe"},
        {"C:\\work\\a.b.kln", "C:\\work\\a.b.exe"},
        {"C:\\work.d\\Hello", "C:\\work.d\\Hello.exe"},
        {"C:\\kforge\\b31415926.exe", "C:\\kforge\\b31415926.exe"},
        {"hello.kln", "hello.exe"},
    };
    for (const auto& [file, program] : cases) EXPECT_EQ(ExecutableFor(file), program) << file;
}
