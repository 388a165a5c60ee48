#include "run/runoptions.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(RunOptions, ReadsEveryOption)
{
    RunOptions o;
    QString error;
    ASSERT_TRUE(parseRunArguments({"--times", "3", "--pause", "2", "--window", "XLogo", "the logo", "--images",
                                   "/pics", "--allow-binary", "--verbose", "s.lua"},
                                  &o, &error))
        << error.toStdString();
    EXPECT_EQ(o.scriptPath, "s.lua");
    EXPECT_EQ(o.times, 3);
    EXPECT_EQ(o.pauseSecs, 2);
    EXPECT_TRUE(o.windowMode);
    EXPECT_EQ(o.windowClass, "XLogo");
    EXPECT_EQ(o.windowTitle, "the logo");
    EXPECT_EQ(o.imageDir, "/pics");
    EXPECT_TRUE(o.allowBinary);
    EXPECT_TRUE(o.verbose);
}

TEST(RunOptions, DefaultsAreOneRunWithoutPauseOnTheWholeScreen)
{
    RunOptions o;
    QString error;
    ASSERT_TRUE(parseRunArguments({"s.lua"}, &o, &error));
    EXPECT_EQ(o.times, 1);
    EXPECT_EQ(o.pauseSecs, 0);
    EXPECT_FALSE(o.windowMode);
    EXPECT_TRUE(o.imageDir.isEmpty());
    EXPECT_FALSE(o.allowBinary) << "precompiled chunks only when asked for";
    EXPECT_FALSE(o.verbose);
}

TEST(RunOptions, HelpNeedsNoScript)
{
    for (const char* flag : {"-h", "--help"}) {
        RunOptions o;
        QString error;
        ASSERT_TRUE(parseRunArguments({flag}, &o, &error)) << flag;
        EXPECT_TRUE(o.help) << flag;
    }
}

TEST(RunOptions, ScriptsStartingWithADashFollowADoubleDash)
{
    RunOptions o;
    QString error;
    ASSERT_TRUE(parseRunArguments({"--times", "2", "--", "-odd.lua"}, &o, &error));
    EXPECT_EQ(o.scriptPath, "-odd.lua");
    EXPECT_EQ(o.times, 2);
}

TEST(RunOptions, RefusesWhatMakesNoSense)
{
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{}, "no script given"},
        {{"a.lua", "b.lua"}, "one script at a time"},
        {{"--times", "0", "s.lua"}, "--times needs a whole number of at least 1"},
        {{"--times", "many", "s.lua"}, "--times needs a whole number"},
        {{"--pause", "-1", "s.lua"}, "--pause needs a whole number of at least 0"},
        {{"--pause", "1.5", "s.lua"}, "--pause needs a whole number"},
        {{"s.lua", "--times"}, "--times needs a value"},
        {{"--window", "XLogo"}, "--window needs 2 values"},
        {{"--images"}, "--images needs a value"},
        {{"--fast", "s.lua"}, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        RunOptions o;
        QString error;
        EXPECT_FALSE(parseRunArguments(c.arguments, &o, &error)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(error.startsWith(c.error)) << c.arguments.join(' ').toStdString() << ": " << error.toStdString();
    }
}

} // namespace
