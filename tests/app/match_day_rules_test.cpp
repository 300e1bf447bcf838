// The simulated finish, the locker-room talks, the interview's typing and
// answers, the half-time lists and the drill records.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/matchday/match_rules.h"
#include "app/matchday/post_record.h"
#include "app/media/article.h"
#include "app/matchday/broadcast.h"
#include "app/media/tv_screens.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/train_records.h"
#include "app/settings.h"
#include "match/match.h"
#include "platform/input.h"
#include "render/overlays.h"
#include "render/render.h"
#include "tests/match/match_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"
#include "world/rng.h"

namespace {

struct RulesClubs : MatchWorld {
    int home = addClub("Alpha", "ALP", 18);
    int away = addClub("Beta", "BET", 18);
};

// The result of a simulated finish from minute `minute` of a 45-minute half.
struct Finish {
    int home, away;
    bool extra, shootout;
    int pensHome, pensAway;
    float clock;
    int period;
};

Finish simulate(MatchSetup s, int minute, int scoreHome, int scoreAway, uint64_t seed) {
    Match m;
    EXPECT_TRUE(initSeeded(m, s, seed));
    m.clock = (float)minute;
    m.score[0] = scoreHome;
    m.score[1] = scoreAway;
    g_rng = Rng(seed * 7 + 1);
    simulateRest(m);
    EXPECT_TRUE(m.over);
    return {m.score[0], m.score[1], m.afterExtraTime, m.shootout, m.finalShootout[0], m.finalShootout[1], m.clock,
            m.period};
}

// An event of a played match, as the engine records it.
MatchEvent matchEvent(MatchEventKind kind, int team, float minute, const char* player, bool penalty = false,
                      float periodEnd = 0) {
    MatchEvent e;
    e.kind = kind;
    e.team = team;
    e.minute = minute;
    e.periodEnd = periodEnd;
    e.player = player;
    e.penalty = penalty;
    return e;
}

}  // namespace

TEST(SimulateRest, AtFullTimeALevelTieIsSettled) {
    RulesClubs w;
    MatchSetup s = watchedSetup(w.home, w.away);
    s.needWinner = true;
    int shootouts = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const Finish f = simulate(s, 90, 1, 1, seed);
        EXPECT_TRUE(f.extra);
        EXPECT_FLOAT_EQ(f.clock, 120);
        EXPECT_EQ(f.period, 3);
        if (f.shootout) {
            ++shootouts;
            EXPECT_EQ(f.home, 1);   // r = 0: no goal in normal time; none in extra time either
            EXPECT_NE(f.pensHome, f.pensAway);
            EXPECT_GE(std::min(f.pensHome, f.pensAway), 2);
            EXPECT_LE(std::max(f.pensHome, f.pensAway), 6);
        } else {
            EXPECT_NE(f.home, f.away);   // settled by the extra-time goal
        }
    }
    EXPECT_GT(shootouts, 15);
    // Without a needed winner the draw stands at 90 minutes.
    s.needWinner = false;
    const Finish draw = simulate(s, 90, 2, 2, 3);
    EXPECT_EQ(draw.home, 2);
    EXPECT_EQ(draw.away, 2);
    EXPECT_FALSE(draw.extra);
    EXPECT_FALSE(draw.shootout);
    EXPECT_FLOAT_EQ(draw.clock, 90);
}

TEST(SimulateRest, FollowsThePlayedEndRules) {
    RulesClubs w;
    MatchSetup s = watchedSetup(w.home, w.away);
    s.needWinner = true;
    // A second leg level on aggregate, won on away goals by the home side
    // (one away goal in the first leg, none conceded here): no extra time.
    MatchSetup legs = s;
    legs.secondLeg = true;
    legs.awayGoals = 1;
    legs.firstLegHome = 1;
    legs.firstLegAway = 2;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const Finish f = simulate(legs, 90, 1, 0, seed);
        EXPECT_FALSE(f.extra) << seed;
        EXPECT_FALSE(f.shootout) << seed;
        EXPECT_EQ(f.pensHome, -1);
    }
    // Straight to penalties: no extra time.
    MatchSetup pens = s;
    pens.straightPens = true;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const Finish f = simulate(pens, 90, 0, 0, seed);
        EXPECT_FALSE(f.extra);
        EXPECT_TRUE(f.shootout);
        EXPECT_FLOAT_EQ(f.clock, 90);
    }
    // A draw after extra time stands: never a shoot-out.
    MatchSetup draw = s;
    draw.drawAfterExtra = true;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const Finish f = simulate(draw, 90, 1, 1, seed);
        EXPECT_TRUE(f.extra);
        EXPECT_FALSE(f.shootout);
    }
}

TEST(SimulateRest, CardsOnlyForOutfieldPlayersOnThePitch) {
    RulesClubs w;
    MatchSetup s = watchedSetup(w.home, w.away);
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Match m;
        ASSERT_TRUE(initSeeded(m, s, seed));
        for (int i = 1; i < 11; ++i) m.players[i].onPitch = false;   // the home side is down to its keeper
        m.clock = 0;
        g_rng = Rng(seed);
        simulateRest(m);
        for (const MatchEvent& e : m.events) {
            const bool card = e.kind == MatchEventKind::Yellow || e.kind == MatchEventKind::Red;
            EXPECT_FALSE(card && e.team == 0);
        }
    }
}

// The simulated minutes add up: each card is shown at its own drawn minute,
// in time order, after a foul of its side; every simulated shot on target that
// is not a goal is a save of the other side; possession stays that of the
// minutes played.
TEST(SimulateRest, CardsAtTheirOwnMinutesWithTheirFoulsAndSavesForTheShotsOnTarget) {
    RulesClubs w;
    MatchSetup s = watchedSetup(w.home, w.away);
    int withTwoCards = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Match m;
        ASSERT_TRUE(initSeeded(m, s, seed));
        m.clock = 5;
        m.possessionTime[0] = 40;
        m.possessionTime[1] = 20;
        g_rng = Rng(seed);
        simulateRest(m);
        std::vector<float> minutes;
        int cards[2] = {0, 0}, goals[2] = {0, 0};
        for (const MatchEvent& e : m.events) {
            if (e.kind == MatchEventKind::Yellow || e.kind == MatchEventKind::Red) {
                if (!minutes.empty() && e.minute == minutes.back()) continue;   // a second yellow and its red
                minutes.push_back(e.minute);
                cards[e.team & 1] += 1;
            }
            if (e.kind == MatchEventKind::Goal) goals[e.team & 1] += 1;
        }
        EXPECT_TRUE(std::is_sorted(minutes.begin(), minutes.end())) << seed;
        EXPECT_EQ(std::adjacent_find(minutes.begin(), minutes.end()), minutes.end()) << seed << ": two cards at one minute";
        withTwoCards += minutes.size() >= 2;
        for (int side = 0; side < 2; ++side) {
            EXPECT_GE(m.fouls[side], cards[side]) << seed;
            EXPECT_EQ(m.shotsOnTarget[side], m.saves[1 - side] + goals[side]) << seed;
        }
        EXPECT_FLOAT_EQ(m.possessionTime[0], 40) << seed;
        EXPECT_FLOAT_EQ(m.possessionTime[1], 20) << seed;
    }
    EXPECT_GT(withTwoCards, 0) << "no seed gave two cards: the order of the minutes went untested";
}

// "Tirs bloqués" on the result page: each side's own shots that the other
// side blocked.
TEST(SimulateRest, BlockedShotsAreTheSideOwnShotsTheOtherBlocked) {
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 1));
    m.blocks[0] = 1;   // side 0 blocked one shot of side 1
    m.blocks[1] = 4;
    const MStats stats = statsOf(m);
    EXPECT_EQ(stats.blocked[0], 4);
    EXPECT_EQ(stats.blocked[1], 1);
}

// A match played headless to minute 8, then finished from the pause board:
// the sheet agrees with the score and the clock reads the full time of the
// last period played.
TEST(SimulateRest, FromMinute8TheSheetAgreesWithTheScore) {
    RulesClubs w;
    int goals = 0, extraTimes = 0;
    for (bool knockout : {false, true}) {
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            MatchSetup s = watchedSetup(w.home, w.away);
            s.needWinner = knockout;
            Match m;
            ASSERT_TRUE(initSeeded(m, s, seed));
            m.ceremony = false;
            m.startPeriod(0);
            for (int step = 0; step < 60 * 120 && m.clock < 8; ++step) m.update(1.0f / 60);
            ASSERT_GE(m.clock, 8);
            ASSERT_EQ(m.period, 0);
            g_rng = Rng(seed * 31 + 5);
            simulateRest(m);
            ASSERT_TRUE(m.over);
            EXPECT_EQ(clockText(m), m.shootout ? "TAB" : m.afterExtraTime ? "120'" : "90'") << seed;
            EXPECT_EQ(m.period, m.afterExtraTime ? 3 : 1);
            extraTimes += m.afterExtraTime;
            int credited[2] = {0, 0};
            float last = 0;
            for (const MatchEvent& e : m.events) {
                EXPECT_GE(e.minute, last) << "events in time order";
                last = e.minute;
                if (e.kind != MatchEventKind::Goal && e.kind != MatchEventKind::OwnGoal) continue;
                credited[e.team] += 1;
                EXPECT_FALSE(e.player.empty()) << "a goal has its scorer";
                EXPECT_NE(e.playerId, 0);
            }
            for (int side = 0; side < 2; ++side) {
                goals += m.score[side];
                EXPECT_EQ(credited[side], m.score[side]) << "seed " << seed << " side " << side;
                EXPECT_GE(m.shotsOnTarget[side], m.score[side]) << seed;
                EXPECT_GE(m.shots[side], m.shotsOnTarget[side]) << seed;
            }
        }
    }
    EXPECT_GT(goals, 20) << "the simulated time scores";
    EXPECT_GT(extraTimes, 0);
}

// The simulated minutes add shots, shots on target, corners and fouls at the
// engine's rates, in proportion to the time left; the minutes played keep
// their figures.
TEST(SimulateRest, TheSimulatedMinutesAddStatisticsInProportion) {
    RulesClubs w;
    const MatchSetup s = watchedSetup(w.home, w.away);
    struct Case {
        int minute;
        double shotsLo, shotsHi;   // mean shots per side over the seeds
    } cases[] = {{0, 5.4, 7.6}, {45, 2.6, 4.0}, {90, 0, 0}};
    for (const Case& c : cases) {
        double shots = 0, onTarget = 0, corners = 0, fouls = 0;
        const int seeds = 150;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Match m;
            ASSERT_TRUE(initSeeded(m, s, seed));
            m.clock = (float)c.minute;
            m.shots[0] = 3, m.shotsOnTarget[0] = 2, m.corners[1] = 1, m.fouls[1] = 2;   // the minutes played
            g_rng = Rng(seed * 11 + 3);
            simulateRest(m);
            ASSERT_GE(m.shots[0], 3);
            ASSERT_GE(m.shotsOnTarget[0], 2);
            ASSERT_GE(m.corners[1], 1);
            ASSERT_GE(m.fouls[1], 2);
            for (int side = 0; side < 2; ++side) {
                EXPECT_GE(m.shotsOnTarget[side], m.score[side]) << c.minute << " seed " << seed;
                EXPECT_GE(m.shots[side], m.shotsOnTarget[side]) << c.minute << " seed " << seed;
            }
            shots += m.shots[0] - 3 + m.shots[1];
            onTarget += m.shotsOnTarget[0] - 2 + m.shotsOnTarget[1];
            corners += m.corners[0] + m.corners[1] - 1;
            fouls += m.fouls[0] + m.fouls[1] - 2;
        }
        const double perSide = 2.0 * seeds;
        EXPECT_GE(shots / perSide, c.shotsLo) << c.minute;
        EXPECT_LE(shots / perSide, c.shotsHi) << c.minute;
        if (c.minute == 0) {
            EXPECT_GT(onTarget / shots, 0.45);
            EXPECT_LT(onTarget / shots, 0.75) << "goals are shots on target too";
            EXPECT_NEAR(corners / perSide, 1.2, 0.3);
            EXPECT_NEAR(fouls / perSide, 0.85 + 1.3, 0.35) << "the engine's rate, and a foul for each card";
        } else if (c.minute == 90) {
            EXPECT_EQ(corners + fouls + onTarget, 0);
        }
    }
}

// The statistics come from a generator of their own: two matches alike but for
// the figures of the minutes played end with the same score, the same cards
// and the shared generator in the same state.
TEST(SimulateRest, TheStatisticsLeaveTheScoreAndTheSharedGeneratorAlone) {
    RulesClubs w;
    const MatchSetup s = watchedSetup(w.home, w.away);
    int differentShots = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Match a, b;
        ASSERT_TRUE(initSeeded(a, s, seed));
        ASSERT_TRUE(initSeeded(b, s, seed));
        a.clock = b.clock = 20;
        b.shots[0] = 7, b.shotsOnTarget[0] = 4, b.corners[0] = 3, b.fouls[1] = 2;
        g_rng = Rng(seed * 5 + 2);
        simulateRest(a);
        const uint64_t after = g_rng.state;
        g_rng = Rng(seed * 5 + 2);
        simulateRest(b);
        EXPECT_EQ(g_rng.state, after) << seed;
        EXPECT_EQ(a.score[0], b.score[0]) << seed;
        EXPECT_EQ(a.score[1], b.score[1]) << seed;
        ASSERT_EQ(a.events.size(), b.events.size()) << seed;
        for (size_t i = 0; i < a.events.size(); ++i) {
            EXPECT_EQ(a.events[i].kind, b.events[i].kind) << seed;
            EXPECT_EQ(a.events[i].player, b.events[i].player) << seed;
        }
        differentShots += a.shots[1] != b.shots[1];
    }
    EXPECT_GT(differentShots, 0) << "the statistics' draws depend on the match";
}

// The caption of a restart that waits for a person names the key of his
// device that plays it, and goes once the restart is taken.
TEST(RestartCaption, NamesTheKeyOfTheTakersDevice) {
    RulesClubs w;
    const Settings saved = g_settings;
    struct Case {
        int device;
        bool alt;
        int kind;
        std::string key;
    } cases[] = {
        {0, false, Match::ThrowIn, keyName(g_settings.keys[0][KA_PASS])},
        {1, false, Match::Corner, keyName(g_settings.keys[1][KA_PASS])},
        {2, false, Match::FreeKick, padButtonName(g_settings.pads[0][PA_PASS])},
        {0, true, Match::Penalty, keyName(g_settings.keys[0][KA_SHOT])},
        {0, true, Match::GoalKick, keyName(g_settings.keys[0][KA_PASS])},
    };
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(w.home, w.away);
        s.control[c.device] = 0;
        s.altControls = c.alt;
        Match m;
        ASSERT_TRUE(initSeeded(m, s, 4));
        m.ceremony = false;
        m.phase = Match::SetPiece;
        m.spKind = c.kind;
        m.spTeam = 0;
        m.spTaker = 9;
        m.players[9].controller = c.device;
        m.spAimAid = true;
        EXPECT_EQ(restartCaption(m), c.key + " : jouer") << c.device << " " << c.kind;
        m.spAimAid = false;   // a computer taker
        EXPECT_EQ(restartCaption(m), "");
        m.spAimAid = true;
        m.phase = Match::Play;   // taken
        EXPECT_EQ(restartCaption(m), "");
    }
    g_settings = saved;
}

// The toss's and the kick order's panels name the key that confirms for the
// side choosing: its first device's pass key; "Tir" for a side no person steers.
TEST(ChoiceHint, NamesTheConfirmKeyOfTheChoosingSidesDevice) {
    RulesClubs w;
    MatchSetup s = watchedSetup(w.home, w.away);
    s.control[0] = -1;
    s.control[1] = 1;   // the second keyboard steers the visitors
    s.control[2] = 1;   // and so does the first pad
    Match m;
    ASSERT_TRUE(initSeeded(m, s, 4));
    auto* const saved = g_confirmKeyName;
    g_confirmKeyName = confirmKeyName;
    const std::string key = keyName(g_settings.keys[1][KA_PASS]);
    EXPECT_EQ(choiceHint(m, 1, "< > : choisir"), "< > : choisir    " + key + " : valider");
    EXPECT_EQ(choiceHint(m, 0, "Haut/Bas : choisir"), "Haut/Bas : choisir    Tir : valider");
    m.setup.control[1] = -1;   // only the pad is left
    EXPECT_EQ(confirmKeyName(m, 1), padButtonName(g_settings.pads[0][PA_PASS]));
    g_confirmKeyName = nullptr;   // no bindings known: the action is named
    EXPECT_EQ(choiceHint(m, 1, "< > : choisir"), "< > : choisir    Tir : valider");
    g_confirmKeyName = saved;
}

TEST(LockerEffect, ByPhaseTalkAndMentality) {
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 2));
    struct Case {
        int phase, talk, mentality, after;
        const char* line;
    } cases[] = {
        {0, 0, 2, 1, "Mentalité de départ : Défensive"},
        {0, 0, 0, 0, "Les joueurs abordent le match avec engagement."},
        {0, 1, 2, 2, "Les joueurs abordent le match avec engagement."},
        {0, 2, 3, 4, "Mentalité de départ : Ultra offensive"},
        {0, 2, 4, 4, "Les joueurs abordent le match avec engagement."},
        {1, 0, 2, 2, "Pas de changement : l'équipe garde son organisation."},
        {1, 2, 2, 3, "Mentalité en seconde période : Offensive"},
        {1, 2, 4, 4, "Pas de changement : l'équipe garde son organisation."},
        {2, 0, 2, 2, ""},
        {2, 2, 2, 2, ""},
    };
    for (const Case& c : cases) {
        m.setMentality(0, c.mentality, false);
        ASSERT_EQ(m.mentality[0], c.mentality);
        EXPECT_EQ(lockerEffect(m, 0, c.phase, c.talk), c.line) << c.phase << "/" << c.talk;
        EXPECT_EQ(m.mentality[0], c.after) << c.phase << "/" << c.talk;
    }
}

TEST(LockerEffect, RecoveryIsCappedAtTheCeilingAndSkipsPlayersOffThePitch) {
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 2));
    m.players[3].startEnergy = 1.0f;
    m.players[3].energy = 0.99f;
    m.players[4].startEnergy = 0.9f;
    m.players[4].energy = 0.5f;
    m.players[5].onPitch = false;
    m.players[5].energy = 0.5f;
    m.players[14].energy = 0.5f;   // the other side
    EXPECT_EQ(lockerEffect(m, 0, 1, 1), "Récupération : +3 % d'endurance pour la seconde période.");
    EXPECT_FLOAT_EQ(m.players[3].energy, 1.0f);
    EXPECT_FLOAT_EQ(m.players[4].energy, 0.53f);
    EXPECT_FLOAT_EQ(m.players[5].energy, 0.5f);
    EXPECT_FLOAT_EQ(m.players[14].energy, 0.5f);
}

TEST(Interview, TypingShowsWholeCharactersOnly) {
    const std::string text = "Éé à la fin";   // two-byte letters
    EXPECT_EQ(typedPart(text, 0.6f, 38, 0.6f), "");
    EXPECT_EQ(typedPart(text, 0.0f, 38, 0.6f), "");
    for (float t = 0.6f; t < 1.2f; t += 0.005f) {
        const std::string shown = typedPart(text, t, 38, 0.6f);
        ASSERT_LE(shown.size(), text.size());
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0);
        if (!shown.empty() && shown.size() < text.size()) {
            EXPECT_NE(static_cast<unsigned char>(text[shown.size()]) & 0xC0, 0x80) << "cut inside a letter";
        }
    }
    EXPECT_EQ(typedPart(text, 10, 38, 0.6f), text);
}

// A goal or a card of added time reads as the clock read it ("45+3'") on the
// half-time page, in the studio, on the result page and in the article of the
// match just played; the stored event keeps its minute.
TEST(Halftime, EventsOfAddedTimeReadAsTheClock) {
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 2));
    auto event = [](MatchEventKind kind, int team, float minute, float periodEnd, const char* player) {
        return matchEvent(kind, team, minute, player, false, periodEnd);
    };
    struct Case {
        MatchEvent event;
        const char* shown;
        int stored;           // the stored record's minute
    } cases[] = {
        {event(MatchEventKind::Goal, 0, 47.2f, 45, "Alpha 9"), "45+3'", 48},
        {event(MatchEventKind::Yellow, 0, 45.4f, 45, "Alpha 4"), "45+1'", 46},
        {event(MatchEventKind::Goal, 0, 44.6f, 45, "Alpha 7"), "45'", 45},
        {event(MatchEventKind::Goal, 0, 61.0f, 90, "Alpha 8"), "62'", 62},
        {event(MatchEventKind::Red, 0, 94.9f, 90, "Alpha 5"), "90+5'", 95},
        {event(MatchEventKind::Goal, 0, 106.5f, 105, "Alpha 11"), "105+2'", 107},
        {event(MatchEventKind::Goal, 0, 50.0f, 0, "Alpha 10"), "51'", 51},   // no period known
    };
    for (const Case& c : cases) {
        m.events = {c.event};
        EXPECT_EQ(eventClockText(c.event), c.shown) << c.event.player;
        const std::vector<HalftimeLine> lines = halftimeLines(m, 0);
        ASSERT_EQ(lines.size(), 1u) << c.event.player;
        EXPECT_EQ(lines[0].text, std::string(c.shown) + "  " + c.event.player);
        EXPECT_EQ(evLineMinute(evLineOf(c.event)), c.shown) << c.event.player;
        EXPECT_EQ(makeMEv(c.event, 0, w.home, w.away).minute, c.stored) << c.event.player;
    }

    m.events = {cases[0].event};
    const std::vector<std::string> studio = studioScript(1, m.setup, TvInfo(), StudioFacts(), &m);
    EXPECT_TRUE(std::any_of(studio.begin(), studio.end(),
                            [](const std::string& line) { return line.find("Alpha 9 (45+3')") != std::string::npos; }));
    PostInfo post;
    post.home = w.home;
    post.away = w.away;
    post.homeScore = 1;
    post.events = {evLineOf(cases[0].event)};
    makeArticle(post);   // true only when a cup's news page follows
    EXPECT_TRUE(std::any_of(g_article.begin(), g_article.end(),
                            [](const std::string& line) { return line.find("Alpha 9 (45+3')") != std::string::npos; }));
}

TEST(Halftime, AnOwnGoalIsListedUnderTheSideItCountsFor) {
    // The engine files an own goal under the side whose score it raises, as the pause statistics and the
    // match sheet read it: one own goal for each side.
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 2));
    auto event = [](MatchEventKind kind, int team, float minute, const char* player, bool penalty = false) {
        return matchEvent(kind, team, minute, player, penalty);
    };
    m.events = {event(MatchEventKind::OwnGoal, 0, 12.4f, "Beta 4"),   // an away defender: counts for home
                event(MatchEventKind::Yellow, 1, 20, "Beta 6"),
                event(MatchEventKind::OwnGoal, 1, 25, "Alpha 3"),     // a home defender: counts for away
                event(MatchEventKind::Goal, 0, 30, "Alpha 10", true)};
    struct Case {
        int side;
        std::vector<std::pair<MatchEventKind, std::string>> lines;
    } cases[] = {
        {0, {{MatchEventKind::OwnGoal, "13'  Beta 4 (csc)"}, {MatchEventKind::Goal, "31'  Alpha 10 (pen.)"}}},
        {1, {{MatchEventKind::OwnGoal, "26'  Alpha 3 (csc)"}, {MatchEventKind::Yellow, "21'  Beta 6"}}},
    };
    for (const Case& c : cases) {
        const std::vector<HalftimeLine> lines = halftimeLines(m, c.side);
        ASSERT_EQ(lines.size(), c.lines.size()) << "side " << c.side;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kind, c.lines[i].first) << "side " << c.side << " line " << i;
            EXPECT_EQ(lines[i].text, c.lines[i].second) << "side " << c.side << " line " << i;
        }
    }
    m.events.clear();
    EXPECT_TRUE(halftimeLines(m, 0).empty());   // "Rien à signaler"
}

class TrainRecords : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string path;
    void SetUp() override {
        trainRecordsReset();
        path = dir.path + "/entrainement.txt";
    }
    void TearDown() override { trainRecordsReset(); }
    void write(const std::string& text) {
        std::ofstream out(path);
        out << text;
    }
};

TEST_F(TrainRecords, ParsingWithRangesStopsAtTheFirstBadPair) {
    struct Case {
        const char* text;
        int best[8];
    } cases[] = {
        {"1=4\n2=7\n", {0, 4, 7, 0, 0, 0, 0, 0}},
        {"3=15\n", {0, 0, 0, 10, 0, 0, 0, 0}},           // 15 reads 10
        {"9=5\n4=2\n", {0, 0, 0, 0, 2, 0, 0, 0}},        // drill 9 is ignored
        {"0=6\n5=-2\n", {6, 0, 0, 0, 0, 0, 0, 0}},       // drill 0 read into index 0; -2 gives 0
        {"1=3\nx\n2=9\n", {0, 3, 0, 0, 0, 0, 0, 0}},     // the read stops at the first bad pair
        {"1=3 2=4", {0, 3, 4, 0, 0, 0, 0, 0}},           // white space separates pairs
        {"1 =3\n", {0, 0, 0, 0, 0, 0, 0, 0}},            // '=' right after the drill
        {"1=99999999999\n2=4\n", {0, 0, 0, 0, 0, 0, 0, 0}},   // a number beyond int stops the read
    };
    for (const Case& c : cases) {
        int best[8] = {};
        trainBestParse(c.text, best);
        for (int d = 0; d < 8; ++d) EXPECT_EQ(best[d], c.best[d]) << c.text << " drill " << d;
    }
}

TEST_F(TrainRecords, OnlyABeatenRecordRewritesTheFile) {
    write("1=0\n2=7\n3=0\n4=0\n5=0\n6=0\n7=0\n");
    trainBestLoad(path.c_str());
    EXPECT_EQ(g_trainBest[2], 7);
    EXPECT_FALSE(trainRecordSeries(2, 7, path.c_str()));   // 7 against 7 leaves the file
    EXPECT_EQ(readFile(path), "1=0\n2=7\n3=0\n4=0\n5=0\n6=0\n7=0\n");
    EXPECT_EQ(g_trainLastDrill, 2);
    EXPECT_EQ(g_trainLastScore, 7);
    write("2=7\n");   // the file as another run left it: only a new record rewrites it
    EXPECT_TRUE(trainRecordSeries(2, 8, path.c_str()));
    EXPECT_EQ(readFile(path), "1=0\n2=8\n3=0\n4=0\n5=0\n6=0\n7=0\n");
    EXPECT_EQ(g_trainBest[2], 8);
    g_trainLastT = 3;
    EXPECT_FALSE(trainRecordSeries(9, 10, path.c_str()));   // not a drill
    EXPECT_EQ(g_trainLastT, 0);
}

TEST_F(TrainRecords, WithoutAFileTheFirstSeriesCreatesIt) {
    trainBestLoad(path.c_str());
    trainBestLoad(path.c_str());   // read once: later calls do nothing
    for (int d = 1; d <= TRAIN_DRILLS; ++d) EXPECT_EQ(g_trainBest[d], 0);
    EXPECT_FALSE(trainRecordSeries(4, 0, path.c_str()));
    EXPECT_TRUE(readFile(path).empty());
    EXPECT_TRUE(trainRecordSeries(4, 6, path.c_str()));
    EXPECT_EQ(readFile(path), "1=0\n2=0\n3=0\n4=6\n5=0\n6=0\n7=0\n");
}

TEST_F(TrainRecords, AFailedWriteKeepsTheOldFileAndTheNewRecordInMemory) {
    const std::string folder = dir.path + "/records";   // a folder where the file should be
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    trainBestLoad(folder.c_str());
    EXPECT_FALSE(trainRecordSeries(1, 5, folder.c_str()));
    EXPECT_EQ(g_trainBest[1], 5);
}

// A change chosen in play waits for the next stoppage: the substitutions page
// marks the player going off and names both players until it is made.
TEST(PendingSubstitution, MarksThePlayerGoingOffUntilTheChangeIsMade) {
    RulesClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 5));
    m.ceremony = false;
    m.phase = Match::Play;
    ASSERT_FALSE(m.bench[0].empty());
    const std::string coming = g_world.teams[m.teamIndex(0)].squad[m.bench[0][0]].name;
    const std::string going = m.playerName(4);
    m.substitute(0, 4, 0);
    ASSERT_EQ(m.pendingSubs.size(), 1u) << "the change waits for a stoppage";
    for (int entry = 0; entry < 22; ++entry)
        EXPECT_EQ(subMarkOf(m, entry < 11 ? 0 : 1, entry), entry == 4 ? SubMark::Leaving : SubMark::None) << entry;
    EXPECT_EQ(subMarkOf(m, 1, 4), SubMark::None) << "the other side's page";
    EXPECT_EQ(pendingSubLines(m, 0),
              std::vector<std::string>{going + " sort, " + coming + " entre au prochain arrêt de jeu"});
    EXPECT_TRUE(pendingSubLines(m, 1).empty());
    // Made at a stoppage: no mark left.
    m.doSub(0, 4, m.pendingSubs[0].squadIndex, false);
    m.pendingSubs.clear();
    EXPECT_EQ(subMarkOf(m, 0, 4), SubMark::None);
    EXPECT_TRUE(pendingSubLines(m, 0).empty());
}
