// The season change of a small club career played to its end: the guard,
// the career kinds, the play-only mode, the sporting director, and what the
// new season starts with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/media/news_inbox.h"
#include "platform/progress.h"
#include "tests/career/season_change_fixture.h"
#include "world/rng.h"

namespace {

// The frames of the progress screen drawn: the step each one named, and
// whether the step's bar had moved.
struct ProgressFrames {
    std::vector<std::string> steps;  // consecutive frames of one step count once
    bool barMoved = false;
};
ProgressFrames g_changeFrames;
void recordChangeFrame(const ProgressView& view) {
    if (g_changeFrames.steps.empty() || g_changeFrames.steps.back() != view.step)
        g_changeFrames.steps.push_back(view.step);
    if (view.step == "Promotions et relégations" && view.done > 0) g_changeFrames.barMoved = true;
}

struct SeasonChange : ::testing::Test {
    WorldFixture world;
    std::vector<int32_t> top, lower;
    int user = -1;

    int club(const std::string& name, float strength) {
        const int t = world.addTeam("ENG");
        g_world.teams[t].name = name;
        g_world.teams[t].strength = strength;
        return t;
    }
    // England in two divisions of four, one up and one down; the user's club
    // is the first of the top division.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) top.push_back(club("Haut " + std::to_string(i), 70 - i));
        for (int i = 0; i < 4; ++i) lower.push_back(club("Bas " + std::to_string(i), 50 - i));
        user = top[0];
        Pyramid england = makePyramid("ENG", 2);
        england.tiers[0].relegated = 1;
        england.tiers[1].promoted = 1;
        addPool(england, 0, 0, {top});
        addPool(england, 1, 0, {lower});
        for (Pool& pool : england.pools) pool.groupSize = 4;
        g_basePyramids = {england};
        g_careerActive = true;
        g_career.newClubCareer(user, 2026);
    }
    // Plays the season to its end, then puts the user's club last of its
    // league and the first of the lower division first.
    void finishSeason() {
        ASSERT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
        ASSERT_TRUE(g_career.season.finished);
        for (int q = 0; q < 2; ++q) {
            Competition& league = g_career.season.competitions[g_career.pyramids[0].pools[q].leagueComps[0]];
            league.finalOrder = q == 0 ? std::vector<int32_t>{top[1], top[2], top[3], user} : lower;
            league.winner = league.finalOrder[0];
        }
    }
    int tier(int team) const { return g_career.tierOfTeam(team); }
};

}  // namespace

TEST_F(SeasonChange, NothingWhileACompetitionRuns) {
    const size_t comps = g_career.season.competitions.size();
    const std::vector<std::string> news = g_career.season.news;
    g_career.endSeason();
    EXPECT_EQ(g_career.year, 2026);
    EXPECT_EQ(g_career.season.competitions.size(), comps);
    EXPECT_EQ(g_career.season.news, news);
    EXPECT_TRUE(g_career.seasonSummaries.empty());
    EXPECT_EQ(g_career.pyramids[0].pools[0].teams, top);
}

// Every line the season change writes about a player leaving the user's
// club is the club's own news: the inbox's "Mon club" lists it. A veteran
// retires, a contract ends in a squad that can spare him, a borrowed player
// goes back to his lender and a semi-professional club's amateurs may find a
// semi-professional contract.
TEST_F(SeasonChange, EveryDepartureFromTheClubIsItsOwnNews) {
    finishSeason();
    Team& club = g_world.teams[user];
    club.status = 1;
    for (int k = 0; (int)club.squad.size() < 24; ++k) {
        Player p = ratedPlayer(500000 + k, 1 + k % 3, k < 4 ? 80 : 50);
        p.name = "Joueur du club " + std::to_string(k);
        p.age = 25;
        p.contractYears = 3;
        if (k < 4) p.contractKind = 2;   // an amateur licence
        club.squad.push_back(p);
    }
    Player veteran = ratedPlayer(424242, 2, 60);
    veteran.name = "Vieux Briscard";
    veteran.age = 36;
    club.squad.push_back(veteran);
    Player ending = ratedPlayer(424243, 1, 55);
    ending.name = "Fin Decontrat";
    ending.age = 26;
    ending.contractYears = 1;
    club.squad.push_back(ending);
    Player borrowed = ratedPlayer(424244, 3, 55);
    borrowed.name = "Pret Termine";
    borrowed.contractYears = 3;
    club.squad.push_back(borrowed);
    g_career.loans.push_back(Loan{424244, top[1], user, 2026, 50, 0});
    std::vector<std::pair<int, std::string>> before;
    for (const Player& p : club.squad) before.push_back({p.id, p.name});
    g_rng = Rng(5);
    g_career.endSeason();
    ASSERT_EQ(g_career.year, 2027);

    int departures = 0;
    for (const auto& [id, name] : before) {
        if (g_world.findPlayer(id, nullptr) == user) continue;
        ++departures;
        int lines = 0;
        for (const std::string& line : g_career.season.news) {
            if (line.find(name) == std::string::npos) continue;
            ++lines;
            EXPECT_TRUE(newsMatch(line, 1)) << line;
            EXPECT_TRUE(line.starts_with("[Votre club] ")) << line;
        }
        EXPECT_GE(lines, 1) << name << " left without a word";
    }
    EXPECT_GE(departures, 3);
}

// A club career: summaries of the finished season, the moves, the notices
// in the next season's news, and the new season built.
TEST_F(SeasonChange, AClubCareersSeasonChange) {
    finishSeason();
    Player veteran = ratedPlayer(424242, 2, 60);
    veteran.name = "Vieux Briscard";
    veteran.age = 36;
    g_world.teams[user].squad.push_back(veteran);
    g_career.endSeason();
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_FALSE(g_career.season.finished);
    EXPECT_EQ(g_career.season.year, 2027);
    EXPECT_TRUE(hasLine(g_career.seasonSummaries, "2026-27 Haut 0 : 4e en Division 1"));
    // England's four top clubs alone play the Champions League.
    EXPECT_TRUE(hasLineContaining(g_career.seasonSummaries, "2026-27 Ligue des Champions : Haut "));
    EXPECT_EQ(tier(user), 1);
    EXPECT_EQ(tier(lower[0]), 0);
    const std::vector<std::string>& news = g_career.season.news;
    EXPECT_TRUE(hasLine(news, "[Votre club] RELÉGATION : Haut 0 descend en Division 2."));
    EXPECT_TRUE(hasLine(news, "[Votre club] Vieux Briscard (37 ans) prend sa retraite."));
    EXPECT_FALSE(g_career.compArchive.empty());
    for (const Player& p : g_world.teams[user].squad) EXPECT_EQ(p.goals + p.apps + p.injury + p.suspension, 0);
    // A second call before the new season is over does nothing.
    g_career.endSeason();
    EXPECT_EQ(g_career.year, 2027);
}

TEST_F(SeasonChange, EuropeanCupsOnlySkipsTheMoves) {
    finishSeason();
    g_career.euroOnly = true;
    g_career.life.adminRelegation = 1;
    g_career.endSeason();
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_EQ(g_career.pyramids[0].pools[0].teams, top);
    EXPECT_EQ(g_career.pyramids[0].pools[1].teams, lower);
    EXPECT_FALSE(hasLineContaining(g_career.season.news, "RELÉGATION"));
    EXPECT_FALSE(hasLineContaining(g_career.season.news, "CORRUPTION"));
    EXPECT_FALSE(hasLineContaining(g_career.seasonSummaries, "Haut 0 :"));
}

// National-team and custom-competition careers move their pyramids but
// archive nothing and run no club management.
TEST_F(SeasonChange, OtherCareersMoveThePyramidsOnly) {
    for (int mode : {MODE_NATIONAL, MODE_CUSTOM}) {
        SCOPED_TRACE(mode);
        g_world = World();
        g_career = Career();
        top.clear(), lower.clear();
        SetUp();
        finishSeason();
        g_career.mode = mode;
        g_career.sporting.active = 1;
        g_career.manager.sacked = 1;
        g_career.endSeason();
        EXPECT_EQ(g_career.year, 2027);
        EXPECT_EQ(g_career.pyramids[0].pools[0].teams.size(), 4u);
        EXPECT_NE(std::find(g_career.pyramids[0].pools[0].teams.begin(), g_career.pyramids[0].pools[0].teams.end(),
                            lower[0]),
                  g_career.pyramids[0].pools[0].teams.end());
        EXPECT_TRUE(g_career.compArchive.empty());
        EXPECT_TRUE(g_career.clubArchive.empty());
        EXPECT_EQ(g_career.manager.sacked, 1);   // the club-management step did not run
        EXPECT_FALSE(hasLineContaining(g_career.season.news, "[Votre club]"));
    }
}

TEST_F(SeasonChange, PlayOnlyKeepsItsTeamsAndItsManager) {
    finishSeason();
    g_career.opts[OPT_PLAY_ONLY] = 1;
    g_career.season.controlledTeams = {top[2], lower[3]};
    g_career.manager.sacked = 1;
    g_career.endSeason();
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{top[2], lower[3]}));
    EXPECT_EQ(g_career.manager.noSacking, 1);
    EXPECT_EQ(g_career.manager.managerMode, 0);
    EXPECT_EQ(g_career.manager.sacked, 0);
}

TEST_F(SeasonChange, SportingDirectorControlsTheClubWhenAttached) {
    for (bool attached : {true, false}) {
        SCOPED_TRACE(attached);
        g_world = World();
        g_career = Career();
        top.clear(), lower.clear();
        SetUp();
        finishSeason();
        g_career.sporting.active = 1;
        g_career.sporting.attached = attached;
        g_career.manager.sacked = 1;
        g_career.endSeason();
        EXPECT_EQ(g_career.season.controlledTeams, attached ? std::vector<int32_t>{user} : std::vector<int32_t>{});
        EXPECT_EQ(g_career.manager.sacked, 0);
    }
}

// A season change under the progress screen draws a frame at each of its
// steps, in order, the moves' bar going; drawn at every point or not drawn
// at all, it gives the same season and leaves g_rng where it would be.
TEST_F(SeasonChange, TheProgressScreenNamesEveryStepAndChangesNothing) {
    const std::vector<std::string> STEPS = {
        "",  // the title alone, as the task begins
        "Récompenses de la saison", "Bilans de la saison", "Fin de saison du club",
        "Coefficients et places européennes", "Promotions et relégations", "Personnalités des joueurs",
        "Supporters", "Musées", "Archives", "Vieillissement des effectifs", "Calendrier de la nouvelle saison",
        "Transferts", "Préparation de la nouvelle saison", "Rangement"};
    RngGuard rng;
    std::vector<std::string> outcome[2];
    for (int drawn = 0; drawn < 2; ++drawn) {
        SCOPED_TRACE(drawn ? "drawn at every point" : "not drawn");
        g_world = World();
        g_career = Career();
        top.clear(), lower.clear();
        g_rng = Rng(20260517);
        SetUp();
        finishSeason();
        g_changeFrames = ProgressFrames{};
        const double interval = progressInterval();
        progressSetDrawer(drawn ? recordChangeFrame : nullptr);
        progressSetInterval(0);
        {
            ProgressTask task("Changement de saison");
            g_career.endSeason();
        }
        progressSetDrawer(nullptr);
        progressSetInterval(interval);
        if (drawn) {
            EXPECT_EQ(g_changeFrames.steps, STEPS);
            EXPECT_TRUE(g_changeFrames.barMoved);
        }
        outcome[drawn] = g_career.season.news;
        outcome[drawn].insert(outcome[drawn].end(), g_career.seasonSummaries.begin(), g_career.seasonSummaries.end());
        outcome[drawn].push_back(std::to_string(g_rng.next()));
        for (int32_t t : g_career.pyramids[0].pools[1].teams) outcome[drawn].push_back(g_world.teams[t].name);
    }
    EXPECT_EQ(outcome[0], outcome[1]);
}
