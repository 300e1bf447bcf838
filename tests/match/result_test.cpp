// A played match's events as the competition stores them.
#include <gtest/gtest.h>

#include "competition/competition.h"
#include "match/match.h"

// Passes hand-built events through makeMEv as match 5, with 10 as the home team and 20 as the away
// team, then compares the stored record field by field. The side is carried over unchanged, while
// the stored team is looked up from it and swapped for an own goal.
TEST(MatchResult, StoredEventOfEveryKind) {
    struct Case {
        MatchEventKind kind;
        int side;
        float minute;
        bool penalty;
        MEvKind stored;
        int team;      // 10 home, 20 away
        // Stored minutes count the one in progress: 12.7 becomes 13, and an exact 30.0 becomes 31,
        // so plain rounding up would not do.
        int storedMinute;
    };
    const Case cases[] = {
        {MatchEventKind::Goal, 0, 12.7f, false, MEvKind::Goal, 10, 13},
        {MatchEventKind::Goal, 1, 88.2f, true, MEvKind::Goal, 20, 89},
        {MatchEventKind::Yellow, 1, 30.0f, false, MEvKind::Yellow, 20, 31},
        {MatchEventKind::Red, 0, 44.99f, false, MEvKind::Red, 10, 45},
        {MatchEventKind::OwnGoal, 0, 60.5f, false, MEvKind::OwnGoal, 20, 61},   // credited home, scored by away
        {MatchEventKind::OwnGoal, 1, 60.5f, false, MEvKind::OwnGoal, 10, 61},
        {MatchEventKind::Injury, 1, 0.4f, false, MEvKind::Injury, 20, 1},
        {MatchEventKind::Goal, 0, 130.0f, false, MEvKind::Goal, 10, 125},      // kept within 1..125
        {MatchEventKind::Goal, 0, 124.7f, false, MEvKind::Goal, 10, 125},
        {MatchEventKind::Goal, 0, -3.0f, false, MEvKind::Goal, 10, 1},
    };
    for (const Case& c : cases) {
        MatchEvent e;
        e.kind = c.kind;
        e.team = c.side;
        e.minute = c.minute;
        e.playerId = 77;
        e.assistId = 78;
        e.penalty = c.penalty;
        const MEv stored = makeMEv(e, 5, 10, 20);
        EXPECT_EQ(stored.match, 5);
        EXPECT_EQ(stored.playerId, 77);
        EXPECT_EQ(stored.assistId, 78);
        // The minute is printed on failure to tell the table's rows apart.
        EXPECT_EQ(stored.kind, c.stored) << c.minute;
        EXPECT_EQ(stored.team, c.team) << c.minute;
        EXPECT_EQ(stored.side, c.side);
        EXPECT_EQ(stored.minute, c.storedMinute) << c.minute;
        // The stored penalty mark is a number, 1 or 0, not a bool.
        EXPECT_EQ(stored.penalty, c.penalty ? 1 : 0);
    }
}
