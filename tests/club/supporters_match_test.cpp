// Supporters on match day: gates prepared once, neutral venues, derbies,
// boycotts, the live chant, the crowd's pressure and player factor, booking,
// and the reactions to ticket prices.
#include <gtest/gtest.h>

#include <string>

#include "career/career.h"
#include "club/gate.h"
#include "club/extensions/supporters.h"
#include "match/match_setup.h"
#include "tests/club/supporters_fixture.h"

namespace {

// The sides are always 0 and 1, on which the timing of the live chant depends. The chant passed in
// is the one set before kick-off.
MatchSetup crowdSetup(float intensity, int chant, bool neutral = false) {
    MatchSetup s;
    s.home = 0;
    s.away = 1;
    s.crowdIntensity = intensity;
    s.crowdMood[1] = chant;
    s.neutral = neutral;
    return s;
}

}  // namespace

TEST_F(SupportersCareer, APreparedGateKeepsItsCrowdWhatEverChangesLater) {
    const int away = clubs[1];
    // The home side is set by hand, since the gate is stored in the home club's profile.
    comp(league).matches[0].home = user;
    comp(league).matches[0].away = away;
    g_career.supportersPrepareMatch(league, 0, 0);
    const SupporterAtmosphere before = supportersMatchAtmosphere(&g_career, user, away, league, 0, 0, false);
    ASSERT_GT(before.crowd, 0);
    StadiumInfo& s = g_world.teams[user].stadiumInfo;
    s.initialised = 1;
    // A far larger and dearer stand would change a freshly worked out crowd, so an equal one
    // afterwards must come from the stored gate.
    s.stands[0].capacity = 50000;
    s.stands[0].price = 80;
    const SupporterAtmosphere after = supportersMatchAtmosphere(&g_career, user, away, league, 0, 0, false);
    EXPECT_EQ(after.crowd, before.crowd);
    EXPECT_EQ(after.atmosphere, before.atmosphere);
    EXPECT_EQ(profile(user).gates.size(), 1u);
    g_career.supportersPrepareMatch(league, 0, 0);   // once a season
    EXPECT_EQ(profile(user).gates.size(), 1u);
    // Another fixture sees the new stadium.
    const SupporterAtmosphere estimate = supportersMatchAtmosphere(&g_career, user, away, -1, -1, 0, false);
    // With -1 for competition and match there is no stored gate to find, so the crowd is worked
    // out from the stadium as it now stands.
    EXPECT_NE(estimate.crowd, before.crowd);
}

TEST_F(SupportersCareer, ANeutralVenueHasRoomAndNoPull) {
    const int small = club("Petit", 6);
    g_world.teams[small].status = 2;
    g_world.teams[small].stadiumInfo.supporters = 5000;
    // The last argument marks the neutral venue. The crowd may then exceed the club's own ground,
    // up to 40000, but gives no boost and no intensity.
    const SupporterAtmosphere a = supportersMatchAtmosphere(&g_career, small, clubs[1], -1, -1, 0, true);
    EXPECT_GT(a.crowd, 500);   // beyond the 500 places of its own ground
    EXPECT_LE(a.crowd, 40000);
    EXPECT_EQ(a.boost, 0.0f);
    EXPECT_EQ(a.intensity, 0.0f);
    // Full intensity and chant 4 would weigh on both sides at a normal venue, so the zeros below
    // come from the neutral flag alone.
    MatchSetup s = crowdSetup(1.0f, 4, true);
    EXPECT_EQ(supporterPenaltyPressure(s, 0), 0.0f);
    EXPECT_EQ(supporterPenaltyPressure(s, 1), 0.0f);
    EXPECT_EQ(supporterPlayerMultiplier(s, 1, 18), 1.0f);
}

TEST_F(SupportersCareer, ASameTownDerbyGetsItsRivalryAndTifo) {
    const int neighbour = club("Voisin", 0);
    // The fixture gives each club a town of its own, so the shared town has to be copied over.
    g_world.teams[neighbour].town = g_world.teams[user].town;
    SupporterProfile& h = profile(user);
    h.fervour = 60;
    // With no stored rivalry left, the 60 expected below can only come from the shared town.
    h.rivalries.clear();
    const SupporterAtmosphere a = supportersMatchAtmosphere(&g_career, user, neighbour, -1, -1, 0, false);
    EXPECT_EQ(a.distance, 15);
    EXPECT_EQ(a.rivalry, 60);
    EXPECT_EQ(a.tifo, 1);
    EXPECT_STREQ(supporterTifoText(a.tifo), "Derby : le public prépare un tifo.");
    h.fervour = 39;   // a cold crowd shows none
    EXPECT_EQ(supportersMatchAtmosphere(&g_career, user, neighbour, -1, -1, 0, false).tifo, -1);
}

TEST_F(SupportersCareer, ABoycottEmptiesTheStandsAndCoolsTheAtmosphere) {
    SupporterProfile& h = profile(user);
    h.fervour = 100;
    h.loyalty = 90;
    h.satisfaction = 90;
    h.fanBase = 10000;
    // Measured before the boycott is set, as the base for the comparisons below.
    const SupporterAtmosphere full = supportersMatchAtmosphere(&g_career, user, clubs[1], -1, -1, 0, false);
    h.boycottMatches = 2;
    h.protest = 5;
    const SupporterAtmosphere empty = supportersMatchAtmosphere(&g_career, user, clubs[1], -1, -1, 0, false);
    // Visitors are taken off both sides because the limit concerns the home public. With 1000 home
    // spectators before, at most 401 may remain: 40 % and one for rounding.
    EXPECT_LE(empty.crowd - empty.visitors, (full.crowd - full.visitors) * 4 / 10 + 1);
    EXPECT_LE(empty.atmosphere, 70);
    EXPECT_EQ(empty.chant, 6);
    // boycottMatches is still 2, so only the protest's strength differs from the case above.
    h.protest = 1;   // a partial one keeps 70 %
    const SupporterAtmosphere partial = supportersMatchAtmosphere(&g_career, user, clubs[1], -1, -1, 0, false);
    EXPECT_GT(partial.crowd, empty.crowd);
}

TEST(SupporterCrowd, TheLiveChantFollowsTheScoreAndTheClock) {
    struct Case {
        const char* what;
        // pre is the chant before kick-off; home and away are the goals scored so far.
        int pre, loyalty, patience, home, away;
        float minute;
        int chant;
    };
    // Home 0, away 1: phase (3 + 0) mod 9 = 3, bursts where (3 + m) mod 17 is in 9..11.5.
    const Case cases[] = {
        {"a goal up at 88", 0, 60, 60, 1, 0, 88, 5},
        {"a goal up at 87", 0, 60, 60, 1, 0, 87, 0},
        {"two up", 0, 60, 60, 2, 0, 10, 5},
        {"0-4 in a burst", 0, 60, 60, 0, 4, 57, 4},
        {"0-4 out of a burst", 0, 60, 60, 0, 4, 60, 3},
        {"0-4 before the hour mark", 0, 60, 60, 0, 4, 50, 0},
        {"0-3 with a patient crowd", 0, 60, 50, 0, 3, 60, 0},
        {"0-3 with an impatient crowd", 0, 60, 44, 0, 3, 60, 3},
        {"1-2 at 70, loyal", 0, 66, 60, 1, 2, 70, 2},
        {"1-2 at 70, less loyal", 0, 65, 60, 1, 2, 70, 3},
        {"whistles in a burst", 4, 60, 60, 0, 0, 7, 4},
        {"whistles out of a burst", 4, 60, 60, 0, 0, 20, 3},
        {"protest in the first minutes", 6, 60, 60, 0, 0, 1, 6},
        {"tense silence", 3, 60, 60, 0, 0, 20, 3},
        {"loud singing", 1, 60, 60, 0, 0, 20, 1},
    };
    // Bursts by the clock: minute 57 gives 60 mod 17 = 9, inside, and minute 60 gives 63 mod 17 =
    // 12, outside. That is why 0-4 brings chant 4 at 57 but 3 at 60. In the same way minute 7
    // gives 10, inside, and minute 20 gives 6, outside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchSetup s = crowdSetup(0.5f, c.pre);
        // The setup carries the home crowd's loyalty in A and its patience in B. At 1-2, loyalty
        // 66 still brings chant 2 and 65 brings 3; at 0-3, patience 44 turns the crowd and 50 does
        // not.
        s.supporterValueA = c.loyalty;
        s.supporterValueB = c.patience;
        EXPECT_EQ(supportersLiveChant(s, c.home, c.away, c.minute), c.chant);
    }
    // Two goals up at minute 10 gives chant 5 in a match, but a drill ignores the score and
    // answers 3.
    MatchSetup drill = crowdSetup(0.5f, 0);
    drill.drill = 3;
    EXPECT_EQ(supportersLiveChant(drill, 2, 0, 10), 3);
}

TEST(SupporterCrowd, PressureFallsOnVisitorsAndOnAWhistledHomeSide) {
    struct Case {
        int chant, side;
        float pressure;
    };
    // The away side (1) bears the full intensity, 0.8. The home side bears none unless the chant
    // is 4 or 6, and then 70 % of it: 0.8 * 0.7 = 0.56.
    const Case cases[] = {{0, 1, 0.8f}, {4, 1, 0.8f}, {0, 0, 0.0f}, {4, 0, 0.56f}, {6, 0, 0.56f}, {3, 0, 0.0f}};
    for (const Case& c : cases) {
        // Chant and side in one number: 41 is chant 4 on side 1.
        SCOPED_TRACE(c.chant * 10 + c.side);
        EXPECT_FLOAT_EQ(supporterPenaltyPressure(crowdSetup(0.8f, c.chant), c.side), c.pressure);
    }
    MatchSetup full = crowdSetup(1.0f, 0);
    // 21 is the last value that still loses a little in front of a full hostile crowd; from 22 the
    // factor is exactly 1, as it is for the home side.
    EXPECT_FLOAT_EQ(supporterPlayerMultiplier(full, 1, 21), 0.997f);
    EXPECT_EQ(supporterPlayerMultiplier(full, 1, 22), 1.0f);
    EXPECT_EQ(supporterPlayerMultiplier(full, 0, 18), 1.0f);
    full.drill = 1;
    EXPECT_EQ(supporterPlayerMultiplier(full, 1, 18), 1.0f);
    EXPECT_EQ(supporterPenaltyPressure(full, 1), 0.0f);
}

TEST_F(SupportersCareer, TheUsersGateIsBookedOnceAndAlwaysWhenOff) {
    // Match 0 is the user's home match and match 1 his away match, so each refusal below has its
    // own cause: already booked, not at home, no such match.
    comp(league).matches[0].home = user;
    comp(league).matches[0].away = clubs[1];
    comp(league).matches[1].home = clubs[1];
    comp(league).matches[1].away = user;
    EXPECT_TRUE(g_career.supportersBookGate(league, 0));
    EXPECT_FALSE(g_career.supportersBookGate(league, 0));
    EXPECT_FALSE(g_career.supportersBookGate(league, 1));   // not at home
    EXPECT_FALSE(g_career.supportersBookGate(league, 9999));
    // With this option on, the booking is accepted even for the gate booked above, and again on
    // each call.
    g_career.opts[OPT_PLAY_ONLY] = 1;
    EXPECT_TRUE(g_career.supportersBookGate(league, 0));
    EXPECT_TRUE(g_career.supportersBookGate(league, 0));
}

TEST_F(SupportersCareer, TicketPricesMoveTheBoardsTrust) {
    struct Case {
        int from, to;
        int board, grievance;
        bool event;
    };
    // From 25, a rise to 30 (20 %) passes unnoticed. 31 (24 %) costs the board 8 points and leaves
    // an event; 40 (60 %) costs the same 8 and adds a grievance. A cut to 20 earns 3 points
    // without an event.
    const Case cases[] = {{25, 30, 60, 0, false}, {25, 31, 52, 0, true}, {25, 40, 52, 1, true}, {25, 20, 63, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        SupporterProfile& p = profile(user);
        // All cases share one profile, and the call stores the new price and may change the rest,
        // so each pass resets them.
        p.knownTicketPrice = c.from;
        p.boardTrust = 60;
        p.grievance = 0;
        p.events.clear();
        StadiumInfo& s = g_world.teams[user].stadiumInfo;
        s.stands[0].capacity = 1000;
        s.stands[0].price = (int16_t)c.to;
        g_career.supportersOnTicketPriceChange(user);
        EXPECT_EQ(p.knownTicketPrice, c.to);
        EXPECT_EQ(p.boardTrust, c.board);
        EXPECT_EQ(p.grievance, c.grievance);
        EXPECT_EQ(p.events.size(), c.event ? 1u : 0u);
    }
}

TEST_F(SupportersCareer, TheUsersHomeGateTakesTheSupportersCrowdOnceAndHoldersPayNoTicket) {
    comp(league).matches[0].home = user;
    comp(league).matches[0].away = clubs[1];
    StadiumInfo& s = g_world.teams[user].stadiumInfo;
    s.initialised = 1;
    // Every stand is wiped first, so that only the two filled in below can hold spectators.
    for (StandInfo& stand : s.stands) stand = StandInfo{};
    s.stands[0].capacity = 6000, s.stands[0].price = 20, s.stands[0].vipSeats = 400, s.stands[0].vipPrice = 60;
    s.stands[1].capacity = 3000, s.stands[1].price = 15;
    SupporterProfile& p = profile(user);
    g_career.supportersOnStadiumChange(user);
    p.seasonTicketHolders = 0;
    // Read before the match day, to be compared with what the stadium records afterwards.
    const SupporterAtmosphere crowd = supportersMatchAtmosphere(&g_career, user, clubs[1], league, 0, 0, false);
    g_career.homeMatchDay(league, 0);
    EXPECT_EQ(s.lastAttendance, crowd.crowd);
    EXPECT_EQ(s.stands[0].lastCrowd + s.stands[1].lastCrowd, crowd.crowd);
    // Copied now because the last booking below overwrites g_lastGate.
    const int64_t gross = g_lastGate.gross;
    const int64_t income = g_career.manager.gateIncome;
    g_career.homeMatchDay(league, 0);   // booked once
    EXPECT_EQ(g_career.manager.gateIncome, income);
    EXPECT_EQ(s.seasonHomeMatches, 1);
    // The same gate with season-ticket holders: fewer tickets sold.
    p.bookedGates.clear();
    // With the booked gates cleared, the same match can be booked again instead of being turned
    // away as the second call was. Attendance must stay the same while the takings fall, as
    // holders fill seats without buying a ticket.
    p.seasonTicketHolders = 2000;
    g_career.homeMatchDay(league, 0);
    EXPECT_EQ(s.lastAttendance, crowd.crowd);
    EXPECT_LT(g_lastGate.gross, gross);
}
