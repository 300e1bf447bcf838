// While a season advances, a fixture's crowd is worked out from what the
// advance keeps between fixtures (a league's points late in the season, a
// round's kick-offs): it must be the crowd the fixture has when asked about
// alone, whatever results the result hook reports and however the rounds list
// the fixtures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/supporters.h"
#include "club/extensions/supporters_index.h"
#include "club/extensions/supporters_internal.h"
#include "competition/kickoff.h"
#include "tests/club/supporters_fixture.h"

namespace {

struct SupportersLongLeague : SupportersCareer {
    std::vector<int32_t> teams;   // ten clubs
    int longLeague = -1;
    std::vector<int> homeFixture;   // by team: its first home fixture

    void SetUp() override {
        SupportersCareer::SetUp();
        for (int i = 0; i < 10; ++i) teams.push_back(club("Ligue " + std::to_string(i), 0));
        Competition c;
        c.name = "Ligue longue";
        c.kind = 1;
        c.setupLeague(teams, 2, 1.0, 9.0, 1);   // two rounds a week: midweek ones too
        g_career.season.competitions.push_back(c);
        longLeague = (int)g_career.season.competitions.size() - 1;
        homeFixture.assign(g_world.teams.size(), -1);
        const std::vector<MatchRes>& matches = comp(longLeague).matches;
        for (int m = (int)matches.size() - 1; m >= 0; --m) homeFixture[matches[m].home] = m;
        // Stands that the crowd never fills, so that every pull shows.
        for (int t : teams) {
            SupporterProfile& p = profile(t);
            p.fanBase = 5000;
            supporter::splitFanBase(p);
        }
    }

    // Plays a fixture: a home win, a draw or an away win as `kind` is 0, 1 or
    // 2, by one goal or, with `wide`, by three.
    void play(int match, int kind, bool wide = false) {
        MatchRes& m = comp(longLeague).matches[match];
        const int margin = wide ? 3 : 1;
        m.homeGoals = (int16_t)(kind == 0 ? 1 + margin : 1);
        m.awayGoals = (int16_t)(kind == 2 ? 1 + margin : 1);
        m.played = 1;
        supporter::resultReported(g_career, longLeague, match);
    }

    // Takes a fixture's result back, as the result hook would report it.
    void takeBack(int match) {
        MatchRes& m = comp(longLeague).matches[match];
        m.played = 0;
        m.homeGoals = m.awayGoals = -1;
        supporter::resultReported(g_career, longLeague, match);
    }

    int crowd(int match, double date) {
        const MatchRes& m = comp(longLeague).matches[match];
        g_career.season.date = date;
        return supportersMatchAtmosphere(&g_career, m.home, m.away, longLeague, match, 0, false).crowd;
    }

    // Every team's home crowd has the late pull exactly when the team stands
    // among the first or the last three rows of the table as it is now.
    void expectPullAtTheEdges(const std::string& when) {
        const std::vector<Standing> rows = comp(longLeague).table(0, 0);
        ASSERT_EQ(rows.size(), teams.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            const int fixture = homeFixture[rows[r].team];
            const bool edge = r < 3 || r + 3 >= rows.size();
            const int early = crowd(fixture, 20.0), late = crowd(fixture, 30.0);
            ASSERT_LT(late, 20000) << "the stands must not cap the crowd";
            EXPECT_EQ(late > early, edge) << when << ", row " << r << " on " << rows[r].points << " points";
        }
    }
};

}  // namespace

TEST_F(SupportersLongLeague, TheLatePullFollowsTheTableAsResultsComeInDuringAnAdvance) {
    const SupporterProfileIndex span(&g_career);
    Competition& league = comp(longLeague);
    // Every tie-break: goals only, goal difference then head to head, head to
    // head first, goals then head to head.
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE("tie-break " + std::to_string(mode));
        league.tieBreak = mode;
        for (int m = 0; m < (int)league.matches.size(); ++m) takeBack(m);
        expectPullAtTheEdges("before a ball is kicked");
        // Results one at a time, wins by one or three goals and draws mixed so
        // that runs of teams level on points straddle the edges now and then,
        // some level on goals too.
        int step = 0;
        for (const Round& round : league.stages[0].rounds) {
            for (int32_t m : round.matches) {
                play(m, (step * 7 + m) % 3, (step + mode) % 4 == 0);
                ++step;
                expectPullAtTheEdges("after " + std::to_string(step) + " results");
                if (HasFailure()) return;
            }
            if (step > 40) break;
        }
        // A result taken back, then given again along with another
        // result's new score.
        const int32_t last = league.stages[0].rounds[4].matches[0];
        takeBack(last);
        expectPullAtTheEdges("after a result was taken back");
        play(last, 2);
        play(league.stages[0].rounds[6].matches[0], 2, true);
        expectPullAtTheEdges("after two results at once");
    }
}

TEST_F(SupportersLongLeague, TheLatePullFollowsTheTableWhenAskedOnceAResult) {
    // A single club asked about after each result: every result must count,
    // however few times the table was looked at since the last one.
    const SupporterProfileIndex span(&g_career);
    Competition& league = comp(longLeague);
    int step = 0;
    for (const Round& round : league.stages[0].rounds) {
        for (int32_t m : round.matches) {
            play(m, (step * 5 + m) % 3, step % 3 == 0);
            const std::vector<Standing> rows = league.table(0, 0);
            const size_t r = (size_t)(step * 7) % rows.size();
            const int fixture = homeFixture[rows[r].team];
            const bool edge = r < 3 || r + 3 >= rows.size();
            const int late = crowd(fixture, 30.0);
            EXPECT_EQ(late > crowd(fixture, 20.0), edge)
                << "after " << step + 1 << " results, row " << r << " on " << rows[r].points << " points";
            ++step;
            if (HasFailure()) return;
        }
    }
}

TEST_F(SupportersLongLeague, ARoundsKickOffsGiveTheCrowdOfEachFixtureAskedAlone) {
    // Fixtures listed again: one of the third round (at a weekend) in the
    // sixth (midweek) too, one twice in the eighth; a kick-off on a weekday
    // makes a smaller crowd.
    Stage& stage = comp(longLeague).stages[0];
    stage.rounds[5].matches.push_back(stage.rounds[2].matches[1]);
    stage.rounds[7].matches.push_back(stage.rounds[7].matches[0]);
    const int fixtures = (int)comp(longLeague).matches.size();
    const auto crowds = [&] {
        std::vector<int> out(fixtures);
        for (int m = 0; m < fixtures; ++m) out[m] = crowd(m, 10.0);
        return out;
    };
    // Asked alone (outside an advance), as listed and with one more listing.
    const std::vector<int> alone = crowds();
    stage.rounds[3].matches.push_back(stage.rounds[4].matches[4]);   // now first listed midweek
    const std::vector<int> relisted = crowds();
    stage.rounds[3].matches.pop_back();

    const SupporterProfileIndex span(&g_career);
    for (const Round& round : stage.rounds)
        for (int32_t m : round.matches) EXPECT_EQ(crowd(m, 10.0), alone[m]) << "fixture " << m;
    // A round listed anew during the advance is read anew.
    stage.rounds[3].matches.push_back(stage.rounds[4].matches[4]);
    for (const Round& round : stage.rounds)
        for (int32_t m : round.matches) EXPECT_EQ(crowd(m, 10.0), relisted[m]) << "fixture " << m;
}

TEST_F(SupportersLongLeague, AStadiumRenamedBetweenTwoAdvancesOpensAtTheNextHomeGate) {
    const int home = teams[0];
    std::vector<int> homeGates;
    const std::vector<MatchRes>& matches = comp(longLeague).matches;
    for (int m = 0; m < (int)matches.size() && homeGates.size() < 3; ++m)
        if (matches[m].home == home) homeGates.push_back(m);
    ASSERT_EQ(homeGates.size(), 3u);
    const auto gateTifo = [&](int match) {
        const SupporterGate* gate = supporter::gateOf(profile(home), g_career.year, longLeague, match);
        return gate ? gate->tifo : -100;
    };
    {
        const SupporterProfileIndex span(&g_career);
        g_career.supportersPrepareMatch(longLeague, homeGates[0], 0);
        EXPECT_NE(gateTifo(homeGates[0]), 7);
    }
    g_world.teams[home].stadium = "Stade neuf";   // between two advances
    {
        const SupporterProfileIndex span(&g_career);
        g_career.supportersPrepareMatch(longLeague, homeGates[1], 0);
        g_career.supportersPrepareMatch(longLeague, homeGates[2], 0);
    }
    EXPECT_EQ(gateTifo(homeGates[1]), 7) << "the first match in the renamed stadium";
    EXPECT_NE(gateTifo(homeGates[2]), 7);
    EXPECT_EQ(profile(home).stadiumName, "Stade neuf");
    int opened = 0;
    for (const SupporterEvent& e : profile(home).events) opened += e.eventKind == SUP_NEW_STADIUM;
    EXPECT_EQ(opened, 1);
}

TEST_F(SupportersLongLeague, RecordTextsReadAsWhenEachRecordWasBeatenWhetherOrNotASeasonAdvances) {
    // A cup tie at the first club's ground after the league, in a week that a
    // round drawn afterwards joins: the tie's kick-off moves with it.
    const int host = teams[0];
    Competition cup;
    cup.name = "Coupe d'essai";
    cup.kind = KIND_NATIONAL_CUP;
    cup.format = FMT_CUP;
    Stage stage;
    stage.type = STAGE_KNOCKOUT;
    Round tie;
    tie.date = 20.0;
    tie.name = "Huitièmes";
    tie.matches = {0};
    stage.rounds.push_back(tie);
    cup.stages.push_back(stage);
    MatchRes m;
    m.home = host;
    m.away = teams[5];
    cup.matches.push_back(m);
    g_career.season.competitions.push_back(cup);
    const int cupIndex = (int)g_career.season.competitions.size() - 1;
    const auto drawLaterRound = [&] {
        Competition& c = comp(cupIndex);
        MatchRes later;
        later.home = teams[6];
        later.away = teams[7];
        c.matches.push_back(later);
        Round round;
        round.date = 20.6;
        round.name = "Quarts";
        round.matches = {(int32_t)c.matches.size() - 1};
        c.stages[0].rounds.push_back(round);
    };
    const auto undrawLaterRound = [&] {
        Competition& c = comp(cupIndex);
        c.matches.resize(1);
        c.stages[0].rounds.resize(1);
        c.matches[0].played = 0;
        c.matches[0].homeGoals = c.matches[0].awayGoals = -1;
    };
    const std::string tieKickoff = kickoffText(cupIndex, 0, true);
    drawLaterRound();
    ASSERT_NE(kickoffText(cupIndex, 0, true), tieKickoff) << "the later round must move the tie's kick-off";
    undrawLaterRound();

    // The crowds grow through the season, so that records fall again and again.
    const SupporterState start = g_career.supporters;
    const auto season = [&](bool advancing) {
        g_career.supporters = start;
        for (MatchRes& f : comp(longLeague).matches) {
            f.played = 0;
            f.homeGoals = f.awayGoals = -1;
        }
        undrawLaterRound();
        std::optional<SupporterProfileIndex> span;
        if (advancing) span.emplace(&g_career);
        int step = 0;
        for (const Round& round : comp(longLeague).stages[0].rounds) {
            g_career.season.date = round.date;
            for (int32_t f : round.matches) {
                play(f, step++ % 3);
                g_career.supportersOnMatchEnd(longLeague, f);
            }
            for (int t : teams) g_career.supportersProfile(t).fanBase += 400;
        }
        g_career.season.date = 20.0;
        g_career.supportersProfile(host).fanBase += 6000;   // the town turns out for the cup
        MatchRes& cupTie = comp(cupIndex).matches[0];
        cupTie.homeGoals = 2;
        cupTie.awayGoals = 0;
        cupTie.played = 1;
        g_career.supportersOnMatchEnd(cupIndex, 0);
        drawLaterRound();
        span.reset();
        return g_career.supporters;
    };
    const SupporterState alone = season(false);
    const SupporterState advanced = season(true);

    int leagueRecords = 0;
    for (int t : teams) {
        SCOPED_TRACE("club " + std::to_string(t));
        const SupporterProfile& a = alone.profiles.at(t);
        const SupporterProfile& b = advanced.profiles.at(t);
        EXPECT_EQ(b.recordAttendance, a.recordAttendance);
        EXPECT_EQ(b.recordCompetition, a.recordCompetition);
        EXPECT_EQ(b.recordMatch, a.recordMatch);
        EXPECT_EQ(b.recordCompetitionName, a.recordCompetitionName);
        EXPECT_EQ(b.recordOpponentName, a.recordOpponentName);
        EXPECT_EQ(b.recordKickoff, a.recordKickoff);
        ASSERT_EQ(b.events.size(), a.events.size());
        for (size_t i = 0; i < a.events.size(); ++i) {
            EXPECT_EQ(b.events[i].eventKind, a.events[i].eventKind);
            EXPECT_EQ(b.events[i].text.str(), a.events[i].text.str());
            leagueRecords += a.events[i].eventKind == SUP_RECORD && a.events[i].key1 == longLeague;
        }
        if (t != host) {
            EXPECT_EQ(a.recordCompetitionName, "Ligue longue");
            EXPECT_EQ(a.recordKickoff, kickoffText(longLeague, a.recordMatch, true));
        }
    }
    EXPECT_GT(leagueRecords, 2 * (int)teams.size()) << "records must fall again and again";
    const SupporterProfile& hosts = alone.profiles.at(host);
    ASSERT_EQ(hosts.recordCompetition, cupIndex) << "the cup tie must beat the host's league record";
    EXPECT_EQ(hosts.recordCompetitionName, "Coupe d'essai");
    EXPECT_EQ(hosts.recordOpponentName, g_world.teams[teams[5]].name);
    EXPECT_EQ(hosts.recordKickoff, tieKickoff) << "the kick-off when the record fell";
}
