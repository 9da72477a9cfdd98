#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include "platform/time/wall_clock.h"

TEST(DateTime, ReadsEveryAcceptedFormAndWritesOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"03/01/2026 22:05:09", "03/01/2026 22:05:09"},  {"3/1/2026 10:05:09 PM", "03/01/2026 22:05:09"},
        {"3/1/2026 12:00:00 AM", "03/01/2026 00:00:00"}, {"3/1/2026 12:30:00 PM", "03/01/2026 12:30:00"},
        {"2026/3/1 7:05:09", "03/01/2026 07:05:09"},     {"2024-02-29 10:00", "02/29/2024 10:00:00"},
        {"12/31/1969 23:59:59", "12/31/1969 23:59:59"},  {"01/01/0001", "01/01/0001 00:00:00"},
    };
    for (const auto& [text, written] : cases) {
        const auto date = DateTime::Parse(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->ToString(), written);
    }
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text :
         {"", "soon", "02/29/2026 10:00:00", "13/01/2026", "257/1/1/2026", "2026/257/1", "03/01/2026 24:00:00",
          "03/01/2026 13:00:00 PM", "03/01/2026 10:-5:00", "03/01/2026 10:00:00 tomorrow", "1/1/99999999999"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsAcrossTheEndOfALeapYear) {
    const DateTime eve(2024, 12, 31, 23, 30);
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ(eve.AddMinutes(45), DateTime(2025, 1, 1, 0, 15));
    EXPECT_EQ(eve.AddMinutes(45).DayOfYear(), 1);

    const TimeSpan back = eve - eve.AddMinutes(90.5);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.5);
    EXPECT_EQ(std::tuple(back.Hours(), back.Minutes(), back.Seconds()), std::tuple(-1, -30, -30));
}

TEST(WallClock, OnceSetMovesOnlyWhenTold) {
    const DateTime start(2026, 3, 1, 10);
    wall_clock::Set(start);
    for (int frame = 0; frame < 3600; ++frame) wall_clock::Advance(1.0 / 60);
    EXPECT_EQ(wall_clock::Now(), start.AddMinutes(1));
    wall_clock::Shift(120);
    EXPECT_EQ(wall_clock::UnixSeconds(), 1772359380);
}

TEST(DateTime, WritesOnlyWhatItCanRead) {
    const DateTime last(9999, 12, 31, 23, 59, 59);
    const std::pair<DateTime, const char*> cases[] = {
        {last, "12/31/9999 23:59:59"},
        {last.AddSeconds(1), "12/31/9999 23:59:59"},
        {DateTime(2026, 5, 31).AddDays(38000 * 365.2425), "12/31/9999 23:59:59"},
        {DateTime(1, 1, 1).AddSeconds(-1), "01/01/0001 00:00:00"},
    };
    for (const auto& [moment, written] : cases) {
        EXPECT_EQ(moment.ToString(), written);
        EXPECT_TRUE(DateTime::Parse(moment.ToString())) << written;
    }
}

TEST(WallClock, NeverGoesBackNorPastTheLastDateItCanWrite) {
    const DateTime start(2026, 3, 1, 10);
    wall_clock::Set(start);
    ASSERT_EQ(wall_clock::Now(), start);
    // Set back, the clock runs on with the time that passes; set forward, it follows at once.
    wall_clock::Shift(-3600);
    wall_clock::Advance(90);
    EXPECT_EQ(wall_clock::Now(), start.AddSeconds(90));
    EXPECT_TRUE(wall_clock::IsBehind());
    wall_clock::Shift(3600 + 600);
    EXPECT_EQ(wall_clock::Now(), start.AddSeconds(690));
    EXPECT_FALSE(wall_clock::IsBehind());

    // A new run starts where the device is, unless a save has seen later.
    wall_clock::Shift(-3600);
    wall_clock::BeginRun();
    EXPECT_EQ(wall_clock::Now(), start.AddSeconds(690 - 3600));
    wall_clock::SeenUpTo(start.AddSeconds(690));
    EXPECT_EQ(wall_clock::UtcNow(), start.AddSeconds(690));

    // A zone moves local time only.
    wall_clock::SetZone(14 * 3600);
    EXPECT_EQ(wall_clock::Now(), start.AddSeconds(690).AddHours(14));
    EXPECT_EQ(wall_clock::UtcNow(), start.AddSeconds(690));

    wall_clock::Set(DateTime(9999, 12, 31, 23, 59));
    wall_clock::Advance(3600);
    EXPECT_EQ(wall_clock::Now(), DateTime(9999, 12, 31, 23, 59, 59));
    wall_clock::Shift(1e12);
    EXPECT_EQ(wall_clock::Now().ToString(), "12/31/9999 23:59:59");
}
