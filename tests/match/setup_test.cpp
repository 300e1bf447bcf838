// Preparing a match from its set-up: the set-up record's defaults, the
// players' match attributes, substitutions and benches, the greeting, short
// squads and set-ups that cannot be played.
#include <gtest/gtest.h>

#include <cmath>

#include "club/referees.h"
#include "tests/match/match_support.h"

namespace {

// Prepares matches from set-ups in a small world of two clubs and checks what initialising makes
// of them: attributes, benches, texts, opening places and refusals. The usual path is to build a
// MatchSetup, change a few fields, pass it to prepared and read the Match that comes back. Several
// tests prepare a plain match first and compare a changed one with it slot by slot, which relies
// on both using the same seed. Two tests go on to play the prepared match to its end.
struct MatchSetupTest : ::testing::Test {
    // Must stay above the two clubs: members are initialised in the order they are declared, and
    // both club numbers come from calls on this world.
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18, 70);
    int away = world.addClub("Beta Sporting", "Beta", 18, 70);

    // A failed init is reported with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function
    // that returns a value. The default seed is fixed so that two set-ups can be compared.
    Match prepared(const MatchSetup& s, uint64_t seed = 3) {
        Match m;
        EXPECT_TRUE(initSeeded(m, s, seed));
        return m;
    }
};

// The ratings of a player record that a multiplier scales, the pace term of
// the top speed included.
std::vector<float> scaledRatings(const MPlayer& p) {
    // The last entry undoes topSpeed = 5 + 3.1 * pace, since a multiplier acts on the pace and not
    // on the base of 5. A top speed of 7.17 gives 0.7.
    return {p.shooting, p.passing, p.tackling, p.keeping, p.dribbling, p.heading, p.positioning, p.composure,
            (p.topSpeed - 5) / 3.1f};
}

}  // namespace

TEST(MatchSetupRecord, DefaultsOfAFreshRecord) {
    const MatchSetup s;
    EXPECT_EQ(s.ruleSet, 0);
    EXPECT_EQ(s.home, 0);
    EXPECT_EQ(s.away, 1);
    // The index is the controller and the value the side it steers, -1 for none: a fresh record
    // puts the first controller on side 0 and leaves the other five unused.
    const int control[6] = {0, -1, -1, -1, -1, -1};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.control[k], control[k]);
    EXPECT_FLOAT_EQ(s.halfSeconds, 180);
    EXPECT_FALSE(s.needWinner || s.specialFormat || s.secondLeg || s.neutral);
    EXPECT_EQ(s.firstLegHome + s.firstLegAway + s.pitch, 0);
    EXPECT_EQ(s.turf, 100);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FLOAT_EQ(s.sideFactor[side], 1);
        EXPECT_EQ(s.bribedPlayer[side], -1);
        EXPECT_EQ(s.lifePlayer[side], -1);
        EXPECT_EQ(s.formation[side], -1);
        EXPECT_EQ(s.kit[side], -1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.instructions[side][i], 1);
    }
    EXPECT_EQ(s.difficulty, 1);
    EXPECT_TRUE(s.stageText.empty() && s.stadium.empty() && s.channel.empty() && s.kickoffTime.empty() &&
                s.kickoffDate.empty() && s.anthemCode.empty());
    EXPECT_EQ(s.halfMinutes, 45);
    EXPECT_FALSE(s.straightPens || s.shootoutOnly);
    EXPECT_EQ(s.awayGoals, 0);
    EXPECT_EQ(s.yellowsPerBan, 3);
    EXPECT_TRUE(s.altControls);
    EXPECT_EQ(s.referee, 0);
    EXPECT_EQ(s.refereeKit, 0);
    EXPECT_FALSE(s.evening || s.televised);
    EXPECT_EQ(s.precipitation, 0);
    EXPECT_EQ(s.weather, 2);
    EXPECT_FLOAT_EQ(s.crowdFill, 0.7f);
    const int mood[4] = {40, 0, -1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.crowdMood[i], mood[i]);
    EXPECT_EQ(s.supporterValueA, 65);
    EXPECT_EQ(s.supporterValueB, 65);
    EXPECT_FLOAT_EQ(s.crowdIntensity, 0);
    EXPECT_EQ(s.attendance, 0);
    EXPECT_FLOAT_EQ(s.crowdNoise, 0);
    EXPECT_FALSE(s.personality || s.bigMatch);
    EXPECT_EQ(s.matchKey, 0);
    EXPECT_TRUE(s.commentary);
    EXPECT_EQ(s.drill, 0);
    EXPECT_FALSE(s.goalTune || s.cupMatch || s.studio || s.waitHalfTime || s.highlights || s.autoSubs ||
                 s.unlimitedSubs || s.anthems || s.headOfState || s.goldenGoal || s.drawAfterExtra ||
                 s.longCelebration || s.goalLineOfficials || s.media);
    EXPECT_EQ(s.managedSide, -1);
    // In these last three, -1 means not set. Zero could not serve for that, because 0
    // substitutions or a bench of 0 is a real choice.
    EXPECT_EQ(s.refSeverity, -1);
    EXPECT_EQ(s.bench, -1);
    EXPECT_EQ(s.subs, -1);
}

TEST_F(MatchSetupTest, DifficultyScalesOnlyComputerSides) {
    MatchSetup normal = setupFor(home, away);
    // Both sides are the computer's in the reference match, so its ratings are the unscaled ones
    // against which each case is measured.
    normal.control[0] = -1;
    const Match base = prepared(normal);
    struct Case { int difficulty; int control0; int managedSide; float side0, side1; };
    // Easy multiplies by 0.86 and hard by 1.1, with ratings capped at 99: a 70 drops to 60.2 on
    // easy, while a 95 would reach 104.5 on hard and stays at 99.
    const Case cases[] = {
        {0, -1, -1, 0.86f, 0.86f},   // easy: both computer sides weakened
        {0, 0, -1, 1.0f, 0.86f},     // a side with a controller never is
        {0, -1, 1, 0.86f, 1.0f},     // nor the side the user manages
        {2, 0, -1, 1.0f, 1.1f},
    };
    for (const Case& c : cases) {
        MatchSetup s = normal;
        s.difficulty = c.difficulty;
        s.control[0] = c.control0;
        s.managedSide = c.managedSide;
        const Match m = prepared(s);
        for (int slot = 0; slot < NUM_SLOTS; ++slot) {
            const std::vector<float> was = scaledRatings(base.players[slot]);
            const std::vector<float> now = scaledRatings(m.players[slot]);
            // Slots 0 to 10 belong to side 0 and 11 to 21 to side 1.
            const float factor = slot < 11 ? c.side0 : c.side1;
            for (size_t k = 0; k < was.size(); ++k)
                EXPECT_NEAR(now[k], std::min(99.0f, was[k] * factor), 0.01f)
                    << "difficulty " << c.difficulty << " slot " << slot;
        }
    }
}

TEST_F(MatchSetupTest, WeakenedPlayerPlaysAtSixTenths) {
    MatchSetup s = setupFor(home, away);
    const Match base = prepared(s);
    // The set-up names the player by his place in the squad, not by his slot, so the number is
    // read from the sixth slot of side 1 in the reference match.
    const int weakened = base.players[11 + 5].squadIndex;
    s.bribedPlayer[1] = weakened;
    const Match m = prepared(s);
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        // The team has to be compared too, as both squads number their players from the same range
        // and the other side may field the same index.
        const float factor = m.players[slot].team == 1 && m.players[slot].squadIndex == weakened ? 0.6f : 1.0f;
        EXPECT_NEAR(m.players[slot].shooting, base.players[slot].shooting * factor, 0.01f) << slot;
        // Only the part above 5 shrinks: a top speed of 8 becomes 5 + 3 * 0.6 = 6.8, not 4.8.
        EXPECT_NEAR(m.players[slot].topSpeed - 5, (base.players[slot].topSpeed - 5) * factor, 0.01f) << slot;
    }
    s.bribedPlayer[1] = 500;   // not in the squad: nobody
    // The correction shows in the match's own copy of the set-up.
    EXPECT_EQ(prepared(s).setup.bribedPlayer[1], -1);
}

TEST_F(MatchSetupTest, SubstitutionsAndBench) {
    struct Case { int subs; bool unlimited; int bench; int subsLeft; int benchSize; };
    // The whole bench of 7 is the squad of 18 less the eleven starters, so these numbers depend on
    // the clubs the fixture builds. Unlimited substitutions are held as 99.
    const Case cases[] = {
        {-1, false, -1, 5, 7},    // five by default, the whole bench
        {3, false, -1, 3, 7},
        {-1, false, 2, 5, 2},     // the sheet's bench cut
        {-1, true, -1, 99, 3},    // friendly rules: any number, a bench of three
        {-1, true, 5, 99, 5},     // ... unless the sheet sets it
        {0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.subs = c.subs;
        s.unlimitedSubs = c.unlimited;
        s.bench = c.bench;
        const Match m = prepared(s);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(m.subsLeft[side], c.subsLeft) << c.subs << " " << c.unlimited << " " << c.bench;
            EXPECT_EQ((int)m.bench[side].size(), c.benchSize) << c.subs << " " << c.unlimited << " " << c.bench;
        }
    }
}

TEST_F(MatchSetupTest, GreetingByHourAndGround) {
    struct Case { const char* kickoff; const char* stadium; bool neutral; const char* expected; };
    // Evening starts at 18h00 sharp, and a missing time counts as evening. The hour must be read
    // as a number: compared as text, "9h30" would come after "18h00". The ground is neutral by the
    // flag, by an empty name or by the name "Terrain neutre".
    const Case cases[] = {
        {"14h00", "Stade Alpha", false, "Bonjour à tous et bienvenue au Stade Alpha pour "},
        {"20h45", "Stade Alpha", false, "Bonsoir à tous et bienvenue au Stade Alpha pour "},
        {"", "Stade Alpha", false, "Bonsoir à tous et bienvenue au Stade Alpha pour "},
        {"17h59", "", false, "Bonjour à tous et bienvenue sur terrain neutre pour "},
        {"18h00", "Terrain neutre", false, "Bonsoir à tous et bienvenue sur terrain neutre pour "},
        {"9h30", "Stade Alpha", true, "Bonjour à tous et bienvenue sur terrain neutre pour "},
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.kickoffTime = c.kickoff;
        s.stadium = c.stadium;
        s.neutral = c.neutral;
        const Match m = prepared(s);
        EXPECT_EQ(m.commentary, std::string(c.expected) + "Alpha Football Club - Beta Sporting !") << c.kickoff;
        EXPECT_FLOAT_EQ(m.commentaryTime, 4.5f);
        EXPECT_EQ(m.bannerTitle, "Alpha Football Club - Beta Sporting");
        // The banner keeps the stadium's name even when the greeting speaks of neutral ground, as
        // in the last case; the stage text steps in only for an empty name.
        EXPECT_EQ(m.bannerSub, c.stadium[0] ? std::string(c.stadium) : s.stageText);
    }
}

TEST_F(MatchSetupTest, ShortSquadLeavesSlotsOffThePitch) {
    // Nine players for eleven slots: two slots stay without a squad index and must be passed over
    // wherever a player is looked up.
    const int nine = world.addClub("Neuf Joueurs", "Neuf", 9);
    MatchSetup s = watchedSetup(nine, away);
    s.halfSeconds = 20;
    Match m = prepared(s);
    int empty = 0;
    for (int slot = 0; slot < 11; ++slot) {
        const MPlayer& p = m.players[slot];
        if (p.squadIndex >= 0) continue;
        ++empty;
        EXPECT_FALSE(p.onPitch);
        EXPECT_EQ(p.action, 7);
        EXPECT_EQ(m.playerName(slot), "?");
        EXPECT_EQ(m.playerTag(slot), "?");
    }
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(m.teamPlayersCount(0), 9);
    EXPECT_EQ(m.teamPlayersCount(1), 11);
    EXPECT_TRUE(m.bench[0].empty());
    runMatch(m);   // plays through without reading a squad at -1
    EXPECT_TRUE(m.over);
    // Checked again after the whole match, because play changes the players' actions and must
    // leave those of the empty slots at 7.
    for (int slot = 0; slot < 11; ++slot)
        if (m.players[slot].squadIndex < 0) { EXPECT_EQ(m.players[slot].action, 7); }
}

TEST_F(MatchSetupTest, RefusesTeamsOutsideTheWorld) {
    const int count = static_cast<int>(g_world.teams.size());
    // The number of teams is itself one past the last valid index. The pairs put the bad index on
    // the home side, on the away side and on both.
    const std::pair<int, int> bad[] = {{-1, away}, {home, count}, {count + 5, -2}};
    for (const auto& [h, a] : bad) {
        Match m;
        // An arbitrary mark: a refused init must leave the serial as it found it.
        m.serial = 41;
        MatchSetup s;
        s.home = h;
        s.away = a;
        testing::internal::CaptureStderr();
        // Calls init directly, since prepared expects success. The error output is captured around
        // it to check the message.
        EXPECT_FALSE(m.init(s));
        const std::string log = testing::internal::GetCapturedStderr();
        // rfind with position 0 tests that the log starts with this prefix.
        EXPECT_EQ(log.rfind("MATCH: ", 0), 0u) << log;
        EXPECT_EQ(m.phase, Match::PreMatch);   // nothing started
        EXPECT_TRUE(m.snaps.empty());
        EXPECT_EQ(m.serial, 41u);
        EXPECT_FALSE(m.ceremony);
    }
}

TEST_F(MatchSetupTest, OutOfRangeValuesReadAsDefaults) {
    // This bad formation sits in the team's record and the other in the set-up. Both end at the
    // last formation, unlike the remaining fields, which go back to their defaults.
    g_world.teams[home].formation = 42;
    MatchSetup s = setupFor(home, away);
    s.formation[1] = 99;
    s.control[3] = 7;
    s.difficulty = 9;
    s.weather = -4;
    s.halfMinutes = 0;
    s.turf = 250;
    s.kit[0] = 12;
    const Match m = prepared(s);
    EXPECT_EQ(m.formation[0], NUM_FORMATIONS - 1);
    EXPECT_EQ(m.formation[1], NUM_FORMATIONS - 1);
    EXPECT_EQ(m.setup.control[3], -1);
    EXPECT_EQ(m.setup.difficulty, 1);
    EXPECT_EQ(m.setup.weather, 2);
    EXPECT_EQ(m.setup.halfMinutes, 45);
    EXPECT_EQ(m.setup.turf, 100);
    EXPECT_EQ(m.setup.kit[0], -1);
    // The end of the first period has to follow the corrected half length, not the 0 that was
    // asked for.
    EXPECT_EQ(m.periodEnd, 45);
}

TEST_F(MatchSetupTest, GroundAndWind) {
    struct Case { int pitch, weather, turf; float roll, bounce; };
    // A larger roll slows the ball more. Wear adds up to 0.55, but not in proportion to the turf
    // value: 45 adds two fifths of it, giving 1.22, and the bounce stays the same.
    const Case cases[] = {
        {0, 2, 100, 1.0f, 0.5f},
        {1, 0, 100, 0.8f, 0.62f},
        {2, 3, 100, 0.62f, 0.35f},
        {3, 4, 100, 1.9f, 0.25f},
        {4, 2, 100, 0.45f, 0.7f},
        {4, 5, 100, 1.35f, 0.3f},           // frozen under snow
        {0, 2, 0, 1.55f, 0.5f},             // a worn-out turf rolls worse
        {0, 2, 45, 1.0f + 0.55f * 0.4f, 0.5f},
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.pitch = c.pitch;
        s.weather = c.weather;
        s.turf = c.turf;
        const Match m = prepared(s);
        EXPECT_NEAR(m.ballRoll, c.roll, 1e-4f) << c.pitch << " " << c.weather << " " << c.turf;
        EXPECT_FLOAT_EQ(m.ballBounce, c.bounce);
        const float wind = length(m.wind);
        // Wind blows only in weather 4 among these cases, and its strength is pinned to a range
        // instead of one value.
        if (c.weather == 4) EXPECT_TRUE(wind >= 1.2f && wind < 2.6f) << wind;
        else EXPECT_EQ(wind, 0);
    }
}

TEST_F(MatchSetupTest, OpeningPlacesAndShootoutOnly) {
    MatchSetup s = setupFor(home, away);
    Match m = prepared(s);
    EXPECT_TRUE(m.ceremony);
    EXPECT_EQ(m.ceremonyState, -1);
    EXPECT_EQ(m.ceremonyBall, 1);
    EXPECT_EQ(m.ballPos, m.ballStand);
    // Each place in the queue is 0.9 m further back, so slot 3 stands at x = -6.6. Slot 14 is the
    // same place in the other team's file, 2 m across.
    EXPECT_EQ(m.players[3].pos, (V2{-3.9f - 0.9f * 3, 51.5f}));   // queued in the tunnel
    EXPECT_EQ(m.players[14].pos, (V2{-3.9f - 0.9f * 3, 53.5f}));
    // The replay buffers have their full size from the start, one entry per slot and frame for the
    // players and one per frame for the ball.
    EXPECT_EQ((int)m.snaps.size(), REPLAY_FRAMES * NUM_SLOTS);
    EXPECT_EQ((int)m.ballSnaps.size(), REPLAY_FRAMES);
    EXPECT_EQ(m.camera, (V2{4, 52.5f}));

    s = watchedSetup(home, away);   // the computer kicks for both sides
    s.shootoutOnly = true;
    m = prepared(s);
    EXPECT_FALSE(m.ceremony);
    EXPECT_EQ(m.ceremonyState, 99);
    // Not set by this test: asking for a shoot-out alone makes init demand a winner.
    EXPECT_TRUE(m.setup.needWinner);
    // The match opens in the break that leads to the shoot-out, with the ceremony already marked
    // as finished, so no ordinary play comes first.
    EXPECT_EQ(m.phase, Match::Break);
    EXPECT_EQ(m.restartKind, Match::BreakShootout);
    EXPECT_EQ(m.period, 1);
    EXPECT_EQ(m.bannerTitle, "SÉANCE DE TIRS AU BUT");
    EXPECT_EQ(m.bannerSub, "Alpha - Beta");
    EXPECT_EQ(m.commentary, "Place à une séance de tirs au but entre Alpha Football Club et Beta Sporting !");
    const MatchTranscript t = runMatch(m);
    EXPECT_TRUE(m.over);
    EXPECT_TRUE(m.shootout);
    EXPECT_NE(m.finalShootout[0], m.finalShootout[1]) << "a shoot-out has a winner";
}

TEST(MatchReferee, SeverityOfTheSetUpsReferee) {
    struct Case { int referee, override; float severity; };
    // A severity set in the set-up comes first, then the referee's own, and 60 stands in when the
    // index names nobody. NUM_REFEREES is the first index past the table.
    const Case cases[] = {
        {0, -1, 72},      // the first referee by default
        {-1, -1, 60},     // no referee
        {NUM_REFEREES, -1, 60},
        {0, 95, 95},      // the friendly set-up's choice wins
        {-1, 35, 35},
    };
    for (const Case& c : cases) {
        // No init is needed, as the severity is worked out from the set-up's fields when asked
        // for.
        Match m;
        m.setup.referee = c.referee;
        m.setup.refSeverity = c.override;
        EXPECT_FLOAT_EQ(m.refSeverity(), c.severity) << c.referee << " " << c.override;
    }
}
