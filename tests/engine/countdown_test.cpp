/*
 * Checks the interval countdown by starting it on a MatchState and ticking it by hand, so no timer
 * or waiting is involved. StartCountdown takes a length in seconds and reports whether it started.
 * Each TickCountdown then returns the new caption with a stop flag, which turns true together with
 * the closing text.
 */
#include "match_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Countdown, ShowsEverySecondDownToTheEndOfTheInterval)
{
    engine::MatchState s;
    ASSERT_TRUE(engine::StartCountdown(s, 3, texts::ElevenPointCaption));
    EXPECT_EQ(engine::CountdownText(s), driver::Countdown(texts::ElevenPointCaption, 3));

    // The 3 is shown before any tick, so three ticks give 2, 1 and the closing text; a zero is not
    // shown.
    const engine::Tick first = engine::TickCountdown(s);
    EXPECT_EQ(first.caption, driver::Countdown(texts::ElevenPointCaption, 2));
    EXPECT_FALSE(first.stop);
    EXPECT_EQ(engine::TickCountdown(s).caption, driver::Countdown(texts::ElevenPointCaption, 1));
    const engine::Tick last = engine::TickCountdown(s);
    EXPECT_EQ(last.caption, driver::Text(texts::IntervalOver));
    EXPECT_TRUE(last.stop);
}

TEST(Countdown, SixtySecondsShowOneAfterFiftyNineTicksAndEndOnTheSixtieth)
{
    auto s = driver::NewMatch({}, 60);
    // Here the countdown is started by judging the rally that reaches 11, not by a direct call.
    const auto j = driver::PlayTo(s, 11, 4);
    EXPECT_EQ(j.message, driver::Countdown(texts::ElevenPointCaption, 60));
    engine::Tick tick;
    for (int k = 0; k < 59; ++k)
        tick = engine::TickCountdown(s);
    EXPECT_EQ(tick.caption, driver::Countdown(texts::ElevenPointCaption, 1));
    EXPECT_FALSE(tick.stop);
    tick = engine::TickCountdown(s);
    EXPECT_EQ(tick.caption, driver::Text(texts::IntervalOver));
    EXPECT_TRUE(tick.stop);
}

TEST(Countdown, NoLengthOrANegativeOneStartsNothing)
{
    engine::MatchState s;
    // A marker: a refused start must leave the caption already there.
    s.IntervalCaption = "x";
    EXPECT_FALSE(engine::StartCountdown(s, 0, texts::InterGameCaption));
    EXPECT_FALSE(engine::StartCountdown(s, -5, texts::InterGameCaption));
    EXPECT_EQ(s.IntervalCaption, "x");
}

// Lengths come from a settings file and may be any 32-bit number of seconds.
TEST(Countdown, TheLongestLengthDoesNotOverflow)
{
    engine::MatchState s;
    const std::int32_t longest = std::numeric_limits<std::int32_t>::max();
    ASSERT_TRUE(engine::StartCountdown(s, longest, texts::BeforeFinalCaption));
    EXPECT_EQ(engine::CountdownText(s), driver::Countdown(texts::BeforeFinalCaption, longest));
    // 2147483647 seconds are 2147483647000 milliseconds, which a 32-bit remaining time could not
    // hold.
    EXPECT_EQ(engine::TickCountdown(s).caption,
              driver::Text(texts::BeforeFinalCaption) + std::to_string(longest - 1)
                  + driver::Text(texts::Seconds));
}

}  // namespace
