// The season-end page, the team plans and the season-start page on a
// hand-made career (a French league of four clubs), through the shell's frame:
// the season change and its notice, the guard of an unfinished season, the tab
// bar, the review's sorting and tallies, the season lines of the club's sides,
// the team plans' rows, and the tournament end's statuses and coach offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/media/article.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/season_lines.h"
#include "app/career_screens/team_plans.h"
#include "app/career_screens/tournament_end.h"
#include "app/confirm.h"
#include "career/career.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/world_tables.h"

namespace {

using drawn_texts::drawn;
using drawn_texts::g_drawn;

// Drives the season-end, team-plans, season-start and tournament-end pages by setting the career
// and page globals directly, then sending keys or drawing frames and reading back the globals, the
// recorded texts or the layout. finishedCareer plays a league out and opens the season-end page,
// recordTexts and recordAgain bracket what a frame draws, and addClubSides gives the user club a
// full set of sides. The pages share the tab, scroll, plan and hook globals, so SetUp puts the
// first two back to zero and TearDown restores the hooks that tests replace.
class SeasonEndTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        seTab = 0;
        seScroll = 0;
        // The places preview is kept per year and club, and the hand-made careers here all start
        // in 2030, so without this reset one kept from an earlier test could answer for the next.
        resetPlacesPreview();
    }
    void TearDown() override {
        // A test stopped by a failed ASSERT never reaches its own line that removes the recorder,
        // so it is removed here as well, before the language layer is set up again without the
        // recording catalogue.
        i18n::setMissHook(nullptr);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        // Tests swap this hook and the coach campaign below for lambdas of their own. Both are
        // globals that outlive the fixture, so a stub left in place would answer in later tests.
        g_previewEuroFn = [] { return g_career.previewEuro(); };
        g_coachCampaign = COACH_CAMPAIGN;
        seTab = 0;
        HubTest::TearDown();
    }
    // A club career whose league is played out; the league awards off (the
    // play-only league mode) unless `awards`.
    void finishedCareer(bool awards) {
        makeCareer();
        g_career.opts[OPT_PLAY_ONLY] = awards ? 0 : 1;
        g_career.season.advance(true);
        // A fatal failure in a helper returns only from the helper. That is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE: otherwise the test would go on with a season that is still
        // running and a page never opened.
        ASSERT_TRUE(g_career.season.finished);
        g_screen = SCR_SEASON_END;
    }
    // Every text drawn from now on is recorded (a catalogue that translates nothing).
    void recordTexts() { drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini")); }
    // Forgets what was recorded and what the layer translated so far.
    void recordAgain() { drawn_texts::again(); }
    // Beside the user club: a reserve, a third team, U19, U17 and U15 sides
    // entered in three cups ("Coupe 0" to "Coupe 2"), the women's section in
    // a fourth, and a fourth senior side (`idle`) in none.
    void addClubSides(int& idle, int& women) {
        // The rank goes into the team's reserveRank, and rank 3 also marks the one side that is
        // left out of every cup.
        struct Side {
            const char* name;
            int category, rank;
        };
        const Side sides[] = {{"Club 0 B", CAT_SENIOR, 1}, {"Club 0 C", CAT_SENIOR, 2}, {"Club 0 U19", CAT_U19, 0},
                              {"Club 0 U17", CAT_U17, 0},  {"Club 0 U15", CAT_U15, 0},  {"Club 0 D", CAT_SENIOR, 3},
                              {"Club 0 F", CAT_WOMEN, 0}};
        // The list ends with seven teams: the user club, B, C, U19, U17, U15 and the women's
        // section, which comes last. Only the rank 3 side is missing.
        std::vector<int32_t> entered = {clubs[0]};
        for (const Side& side : sides) {
            const int t = world.addTeam("FRA");
            Team& team = g_world.teams[t];
            team.name = side.name;
            team.category = side.category;
            team.reserveRank = side.rank;
            if (side.category == CAT_WOMEN) {
                women = t;
                // The women's section is tied to its club through this map and gets no parent,
                // unlike the other sides. The tests that use this helper erase the entry at their
                // end.
                g_world.clubWomen[clubs[0]] = t;
            } else {
                team.parent = clubs[0];
            }
            if (side.rank == 3) idle = t;
            else entered.push_back(t);
        }
        for (int k = 0; k < 4; ++k) {
            Competition cup;
            cup.name = "Coupe " + std::to_string(k);
            cup.kind = 4;
            // entrants holds one list of teams per round, here a single round. Cups 0 to 2 take
            // all seven teams and cup 3 the women's section alone, so that section has four
            // entries where a youth side has three.
            cup.entrants = {k < 3 ? entered : std::vector<int32_t>{women}};
            cup.stageNames = {"1er tour"};
            g_career.season.competitions.push_back(cup);
        }
    }
};

// A lower tier number is a higher division, so 3 to 2 is a promotion and 2 to 3 a relegation. A
// tier of -1 means the club has none: compared as a plain number, -1 to 8 would read as a
// relegation and 4 to -1 as a promotion, hence the neutral notice for both.
TEST(SeasonChangeNotice, ComparesTiersOnlyWhenTheClubHasOneOnBothSides) {
    struct Case {
        int before, after;
        const char* notice;
    };
    const Case cases[] = {
        {3, 2, "PROMOTION ! Nouvelle saison en N2"},
        {2, 3, "Relégation... Nouvelle saison en N2"},
        {2, 2, "Nouvelle saison en N2"},
        {-1, -1, "Nouvelle saison en N2"},
        {-1, 8, "Nouvelle saison en N2"},   // a new club placed in the pyramid
        {4, -1, "Nouvelle saison en N2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seasonChangeNotice(c.before, c.after, "N2"), c.notice) << c.before << " -> " << c.after;
}

TEST_F(SeasonEndTest, AnUnfinishedSeasonToastsAndChangesNothing) {
    // makeCareer leaves the league unplayed, so Enter meets the guard: a toast, the same page and
    // the year still 2030.
    makeCareer();
    g_screen = SCR_SEASON_END;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SEASON_END);
    EXPECT_EQ(g_toast, "La saison n'est pas encore terminée.");
    EXPECT_EQ(g_career.year, 2030);
}

TEST_F(SeasonEndTest, WithoutAwardsTheSeasonChangesAtOnceAndBackKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    // Leaving by Escape must not start the next season, so the year is checked before the page is
    // opened a second time on the same finished career.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2030);

    g_screen = SCR_SEASON_END;
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_END) << "no ceremony without awards";
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview first";
    EXPECT_TRUE(g_articleNoMatch);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2031);
    EXPECT_TRUE(g_needAdvance);
    // Only the beginning of the notice is compared, since the division's name follows it; rfind
    // with position 0 can match nowhere but at the start of the string.
    EXPECT_EQ(g_hubNotice.rfind("Nouvelle saison en ", 0), 0u) << g_hubNotice;
}

TEST_F(SeasonEndTest, WithAwardsTheCeremonyComesFirstThenTheTeamPlans) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(true));
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_AWARDS);
    tap(KEY_ESCAPE);   // leaves the ceremony at its first page
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    // A leftover request and a cursor on another row are planted, so that the checks after Enter
    // prove the page resets both on opening instead of finding them right by chance.
    g_plan[1] = true;
    g_planCursor = 0;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_TEAM_PLANS);
    EXPECT_EQ(g_planCursor, 4);
    EXPECT_FALSE(g_plan[1]) << "the requests start cleared";
    EXPECT_EQ(g_career.year, 2030);

    // Enter validates from a row; no request: the season changes at once.
    tap(KEY_UP);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview first";
    EXPECT_TRUE(g_articleNoMatch);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2031);
}

TEST_F(SeasonEndTest, TabWalksTheBarAndComesBackAfterFour) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    // The walk passes through the tab that asks for the European places. An empty answer keeps
    // this test independent of how those places are worked out.
    g_previewEuroFn = [] { return EuroSpots{}; };
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        tap(KEY_TAB);
        seen.push_back(seTab);
    }
    // The tab numbers do not follow the bar's order: from 0 the Tab key goes to 2, then 1, then 3
    // and back to 0. Code that steps with seTab + 1 would visit them wrongly.
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 3, 0}));
}

TEST_F(SeasonEndTest, TheSecondTabIsContinentalOutsideEuropeAndForAWomensTeam) {
    struct Case {
        const char* code;
        bool women;
        const char* label;
    };
    const Case cases[] = {{"FRA", false, "Qualifiés pour l'Europe"},
                          {"BRA", false, "Coupes continentales"},
                          {"FRA", true, "Coupes continentales"}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
        // The pyramid's key and the nation of all its clubs change together, so that the career is
        // of one country whichever of the two the page reads.
        g_career.pyramids[0].key = c.code;
        for (int club : clubs) g_world.teams[club].nation = World::nationIndex(c.code);
        g_world.teams[clubs[0]].category = c.women ? CAT_WOMEN : CAT_SENIOR;
        ASSERT_NO_FATAL_FAILURE(recordTexts());
        frame();
        EXPECT_TRUE(drawn(c.label)) << c.code << (c.women ? " women" : "");
        // The sentence is matched by two fragments because the club's rank depends on how the
        // season was played out; only the fixed words and the league's name are known beforehand.
        EXPECT_TRUE(std::any_of(g_drawn.begin(), g_drawn.end(), [](const std::string& t) {
            return t.find(" termine ") != std::string::npos && t.find(" de Ligue test") != std::string::npos;
        })) << "the standing line";
        i18n::setMissHook(nullptr);
    }
}

TEST_F(SeasonEndTest, APreviewIsComputedOncePerYearAndClub) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    // The counter is static so that a lambda without captures can reach it, and it is set to 0
    // again below because a static keeps its value if the test is run more than once in a process.
    static int calls = 0;
    calls = 0;
    g_previewEuroFn = [] {
        ++calls;
        return EuroSpots{};
    };
    seTab = 2;
    frame();
    frame();
    EXPECT_EQ(calls, 1);
    // The year stays the same and only the club changes, which shows that the club is part of what
    // the kept preview is checked against: two frames make one call, the frame after the change a
    // second.
    g_career.userTeam = clubs[1];
    frame();
    EXPECT_EQ(calls, 2) << "a new club recomputes the places";
}

TEST_F(SeasonEndTest, TheEuropeanOnlyPageShowsTheCupsAndTheSidesThenChangesTheSeason) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    g_career.euroOnly = true;
    // Adds a finished cup whose only stage is a final and returns its index. The career refers to
    // competitions by index, which stays right as more are appended, whereas a reference could
    // dangle when the vector grows.
    auto cup = [&](const char* name, const char* shortName, int winner, int loser) {
        Competition c;
        c.name = name;
        c.shortName = shortName;
        c.finished = true;
        c.winner = winner;
        Stage final;
        final.name = "Finale";
        final.ties = {Tie{winner, loser, winner}};
        c.stages = {final};
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    };
    g_career.uclComp = cup("Ligue des champions", "LDC", clubs[0], clubs[1]);
    g_career.uelComp = cup("Ligue Europa", "LE", clubs[2], clubs[3]);
    g_career.ueclComp = cup("Ligue Conférence", "LC", clubs[3], clubs[2]);
    const int idle = world.addTeam("FRA");
    g_world.teams[idle].name = "Club sans coupe";
    // The three sides cover the three results a row can show here: clubs[0] won the first cup,
    // clubs[1] lost its final, and the added club is in no cup.
    g_career.season.controlledTeams = {clubs[0], clubs[1], idle};
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    frame();
    EXPECT_TRUE(drawn("Fin de saison européenne"));
    EXPECT_TRUE(drawn("VAINQUEUR !")) << "the champions cup's winner";
    EXPECT_TRUE(drawn("Finale")) << "the beaten finalist's stage";
    EXPECT_TRUE(drawn("non qualifié")) << "a side in no cup";
    // The recorder and its catalogue are taken off before the next frame, so that the picture
    // shows the page as it is normally drawn.
    i18n::setMissHook(nullptr);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    frame();
    save("euro_end");
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2031);
    EXPECT_EQ(g_hubNotice, "Coupes d'Europe 2031-32");
}

TEST_F(SeasonEndTest, HonoursLabelTheGroupsAndShowTheFinalist) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    // The national cup: a single final won by Club 1 against Club 2; the
    // league cup ended by a league phase; the regional cup without a winner.
    auto cup = [&](const char* shortName, int winner, std::vector<Tie> lastTies) {
        // A winner of -1 makes the cup unfinished. The ties passed in become the last stage: one
        // tie gives a runner-up to name, an empty list stands for an ending without a final.
        Competition c;
        c.name = c.shortName = shortName;
        c.finished = winner >= 0;
        c.winner = winner;
        Stage last;
        last.ties = std::move(lastTies);
        c.stages = {last};
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    };
    g_career.cdfNationalComp = cup("CdF", clubs[1], {Tie{clubs[1], clubs[2], clubs[1]}});
    g_career.leagueCupComp = cup("CdL", clubs[3], {});
    g_career.megaCupComp = cup("Méga", -1, {});
    // Only Club 2 gets a short name of its own and the others share "X", so "(fin. CDEUX)" can
    // come from nothing but the loser of the national cup's final.
    for (int club : clubs) g_world.teams[club].shortName = g_world.teams[club].name == "Club 2" ? "CDEUX" : "X";
    struct Case {
        int groups;
        std::vector<std::string> labels;
    };
    const Case cases[] = {{1, {"Division 1"}}, {3, {"Division 1 A", "Division 1 B", "Division 1 C"}}};
    for (const Case& c : cases) {
        // Each group is an entry in leagueComps, here all pointing to competition 0. One entry
        // gives "Division 1" alone, three give the letters A, B and C.
        g_career.pyramids[0].pools[0].leagueComps.assign(c.groups, 0);
        ASSERT_NO_FATAL_FAILURE(recordTexts());
        frame();
        for (const std::string& label : c.labels) EXPECT_TRUE(drawn(label)) << label;
        EXPECT_FALSE(drawn("Division 1 A") && c.groups == 1) << "no letter for a single group";
        EXPECT_TRUE(drawn("(fin. CDEUX)")) << "the runner-up of a single final";
        EXPECT_FALSE(std::any_of(g_drawn.begin(), g_drawn.end(),
                                 [](const std::string& t) { return t.find("fin.") != std::string::npos && t != "(fin. CDEUX)"; }))
            << "no finalist after a league phase";
        EXPECT_TRUE(drawn("-")) << "a cup without a winner";
        i18n::setMissHook(nullptr);
    }
    // A regional division names its region before the group's letter.
    Pyramid& pyramid = g_career.pyramids[0];
    pyramid.tiers[0].name = "Régional 1";
    pyramid.tiers[0].scope = SCOPE_REGIONAL;
    // For a tier of regional scope the pool's key picks the region: with key 5 in this French
    // pyramid, two groups give "Régional 1 - Grand Est A" and "Régional 1 - Grand Est B".
    pyramid.pools[0].key = 5;
    pyramid.pools[0].leagueComps.assign(2, 0);
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    frame();
    EXPECT_TRUE(drawn("Régional 1 - Grand Est A")) << pyramid.key;
    EXPECT_TRUE(drawn("Régional 1 - Grand Est B"));
    i18n::setMissHook(nullptr);
}

TEST_F(SeasonEndTest, OutsideCoachModeConfirmEndsTheViewAndBackWins) {
    makeCareer();
    g_career.mode = MODE_CUSTOM;
    g_screen = SCR_SEASON_END;
    // Both keys are down in the same frame. Were confirm handled first, the career would be closed
    // and the main menu shown instead of the hub.
    chord({KEY_ENTER}, KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB) << "back wins";
    EXPECT_TRUE(g_careerActive);
    g_screen = SCR_SEASON_END;
    // In this mode Enter leaves for the main menu although the league has not been played out: the
    // unfinished-season toast of a club career does not apply.
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_careerActive);
}

TEST_F(SeasonEndTest, TheNextCampaignStartsWithItsNotice) {
    makeCareer();
    g_career.mode = MODE_NATIONAL;
    g_career.coachMode = true;
    g_career.intlType = 99;   // out of range: no name
    static int started = 0;
    started = 0;
    // The three steps of a campaign's end are replaced, so that the test controls the outcome and
    // counts the starts. endCampaign adds a message but leaves coachState alone, so the page goes
    // on to the next campaign instead of the job offers.
    g_coachCampaign.result = [] { return 2; };
    g_coachCampaign.endCampaign = [](std::vector<std::string>& msgs) { msgs.push_back("Objectif atteint"); };
    g_coachCampaign.startCampaign = [] { ++started; };
    g_screen = SCR_SEASON_END;
    tap(KEY_ENTER);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_needAdvance);
    // The two spaces before the year are expected: the tournament's name belongs between them, and
    // intlType 99 gives an empty one.
    EXPECT_EQ(g_hubNotice, "Nouvelle campagne :  2030");
}

// reviewRows turns the raw news into headed sections. A tag of -1 marks a heading, and the other
// tags number the section a row belongs to, which is also the order of the sections. The number in
// a heading counts the rows below it after folding, not the news: three reserve matches of one cup
// give "RÉSERVES (1)". In the summaries "qualifié" counts as a win and "éliminé" as a defeat.
TEST(SeasonReview, SortsTalliesAndWrapsTheNews) {
    struct Case {
        const char* what;
        std::vector<std::string> news;
        std::vector<std::pair<int, std::string>> rows;
    };
    const Case cases[] = {
        {"three results of one competition fold into one line",
         {"[Réserve] Coupe district : Mon Club B 2 - 0 X (victoire)",
          "[Réserve] Coupe district : Mon Club B 0 - 1 Y (défaite)",
          "[Réserve] Coupe district : Mon Club B 1 - 1 Z (nul)"},
         {{-1, "RÉSERVES (1)"},
          {2, "Coupe district : 3 matchs - 1 V / 1 N / 1 D   (dernier : Mon Club B 1 - 1 Z)"}}},
        {"one match is singular",
         {"[U17] Coupe U17 : Mon Club U17 3 - 0 W (qualifié)"},
         {{-1, "U17 (1)"}, {4, "Coupe U17 : 1 match - 1 V / 0 N / 0 D   (dernier : Mon Club U17 3 - 0 W)"}}},
        {"a line without a result is kept whole without its tag, after the summaries",
         {"[U19] Le U19 change d'entraîneur", "[U19] Coupe U19 : A 0 - 2 B (éliminé)"},
         {{-1, "U19 (2)"},
          {3, "Coupe U19 : 1 match - 0 V / 0 N / 1 D   (dernier : A 0 - 2 B)"},
          {3, "Le U19 change d'entraîneur"}}},
        {"own news about the U19 goes under U19, private life loses its prefix",
         {"[Votre club] Les U19 sont champions", "Vie privée : coup de foudre ! Vous êtes désormais en couple avec Lou.",
          "Presse : Une belle saison"},
         {{-1, "U19 (1)"},
          {3, "Les U19 sont champions"},
          {-1, "PRESSE (1)"},
          {7, "Une belle saison"},
          {-1, "VIE PRIVÉE (1)"},
          {8, "coup de foudre ! Vous êtes désormais en couple avec Lou."}}},
        {"keywords in order",
         {"Le gardien raccroche les gants", "Mon Club change de sponsor", "Sponsor trouvé", "Coupe : finale jouée",
          "Il pleut", "La U15 brille", "Départ vers le centre de formation"},
         {{-1, "VOTRE CLUB (2)"},
          {0, "Mon Club change de sponsor"},
          {0, "Sponsor trouvé"},
          {-1, "COMPÉTITIONS (1)"},
          {1, "Coupe : finale jouée"},
          {-1, "U15 (1)"},
          {5, "La U15 brille"},
          {-1, "EFFECTIF & STAFF (2)"},
          {6, "Le gardien raccroche les gants"},
          {6, "Départ vers le centre de formation"},
          {-1, "AILLEURS (1)"},
          {9, "Il pleut"}}},
        {"own news of a player leaving goes with the squad's changes, the rest under the club",
         {"[Votre club] Lou Marin arrive en fin de contrat et quitte le club (joueur libre).",
          "[Votre club] Vieux Briscard (37 ans) prend sa retraite.", "[Votre club] Nouvelle tribune inaugurée"},
         {{-1, "VOTRE CLUB (1)"},
          {0, "Nouvelle tribune inaugurée"},
          {-1, "EFFECTIF & STAFF (2)"},
          {6, "Lou Marin arrive en fin de contrat et quitte le club (joueur libre)."},
          {6, "Vieux Briscard (37 ans) prend sa retraite."}}},
        {"no news, no row", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, std::string>> rows;
        // The club's name is passed in because news without a tag is recognised by it: "Mon Club
        // change de sponsor" goes under the club, while "Il pleut" matches no keyword and ends in
        // the last section.
        for (const ReviewRow& r : reviewRows(c.news, "Mon Club")) rows.push_back({r.tag, r.text});
        EXPECT_EQ(rows, c.rows) << c.what;
    }
    // The argument takes room away from the list: 16 less, from 52 to 36, leaves two more rows.
    EXPECT_EQ(reviewVisibleRows(52), 22);
    EXPECT_EQ(reviewVisibleRows(36), 24);
}

TEST(SeasonReview, ALongLineContinuesOnTaggedPieces) {
    // The two spaces put among the 400 letters are the places where the line can break, leaving
    // runs of 100, 149 and 149 letters.
    const std::string line = "Coupe : " + std::string(400, 'x').replace(100, 1, " ").replace(250, 1, " ");
    const std::vector<ReviewRow> rows = reviewRows({line}, "");
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1].tag, 1);
    // A continued piece carries its section's tag plus 100, here 1 + 100 = 101, so a caller can
    // tell it from the start of a news item. Row 0 is the heading.
    EXPECT_EQ(rows[2].tag, 101);
}

TEST_F(SeasonEndTest, TheReviewsScrollIsClampedToItsRows) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    g_career.season.news.clear();
    for (int i = 0; i < 40; ++i) g_career.season.news.push_back("Il pleut " + std::to_string(i));
    seTab = 1;
    seScroll = 100;
    frame();
    // The 40 lines share one section, so there is one heading and 41 rows. With 22 visible the
    // last valid scroll is 41 - 22 = 19, and the 100 set above is brought back to it by drawing a
    // frame.
    EXPECT_EQ(seScroll, 41 - reviewVisibleRows(52)) << "header and 40 lines";
    g_career.season.news.resize(3);
    frame();
    // Three lines and their heading fit on the page, so the limit is 0 and not the negative 4 -
    // 22.
    EXPECT_EQ(seScroll, 0);
}

TEST_F(SeasonEndTest, SeasonLinesOfTheLeague) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(false));
    Pyramid& p = g_career.pyramids[0];
    // The lines are worked out from the tier at the moment of the call, so its number of relegated
    // clubs can still be changed after the season has been played: with 1, only the fourth of four
    // goes down.
    p.tiers[0].relegated = 1;
    const Competition& league = g_career.season.competitions[0];
    ASSERT_EQ(league.finalOrder.size(), 4u);
    const std::vector<SeasonLine> champion = seasonResults(league.finalOrder[0]);
    ASSERT_EQ(champion.size(), 1u);
    EXPECT_EQ(champion[0].text, "CHAMPION !") << "no promotion from the top tier";
    EXPECT_EQ(seasonResults(league.finalOrder[3])[0].text, "4e - relégation");
    EXPECT_EQ(seasonResults(league.finalOrder[2])[0].text, "3e");
    p.tiers[0].relegated = 0;
    EXPECT_EQ(seasonResults(league.finalOrder[3])[0].text, "4e") << "a pool that relegates nobody";
}

TEST_F(SeasonEndTest, SeasonEntriesAddTheFrenchCupByLevelAndPutTheLeagueFirst) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe régionale";
    cup.kind = 4;
    // The first round has no entrants, so the club comes in at the second. That round's stage name
    // is empty, and the line takes its name from the position instead: "2e tour".
    cup.entrants = {{}, {clubs[0], clubs[1]}};
    cup.stageNames = {"1er tour", ""};
    g_career.season.competitions.insert(g_career.season.competitions.begin(), cup);
    // Inserting the cup at the front moved the league from index 0 to 1, so the pool's reference
    // has to follow. The cup now precedes the league in the season's list, which shows that
    // "championnat" comes first by rule and not by that order.
    g_career.pyramids[0].pools[0].leagueComps = {1};
    struct Case {
        int level;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, {"championnat", "entrée : 2e tour", "entrée : 32es de finale (janvier)"}},
        {1, {"championnat", "entrée : 2e tour", "entrée : 7e tour (phase nationale)"}},
        {2, {"championnat", "entrée : 2e tour"}},
    };
    for (const Case& c : cases) {
        // The club's level decides the added French cup line: level 0 enters at the round of 32,
        // level 1 at the seventh round, and level 2 gets no such line.
        world.setLevel(clubs[0], c.level);
        std::vector<std::string> texts;
        for (const SeasonLine& line : seasonEntries(clubs[0])) texts.push_back(line.text);
        EXPECT_EQ(texts, c.texts) << "level " << c.level;
    }
}

// A cup round that is a "tour" reads "au", an ordinal one "1er" for the first;
// other rounds keep "en".
TEST_F(SeasonEndTest, CupLinesNameTheirRoundsAsFrenchWritesThem) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe régionale";
    cup.kind = 4;
    cup.entrants = {{clubs[0]}};
    g_career.season.competitions.insert(g_career.season.competitions.begin(), cup);
    // Picks the line by the competition's name, not by position, because a club's lines also cover
    // its other competitions.
    auto cupLine = [](const std::vector<SeasonLine>& lines) {
        for (const SeasonLine& line : lines)
            if (line.competition == "Coupe régionale") return line.text;
        return std::string("(none)");
    };
    // The cup has no stage names at all, so the first round's name is made from its position, with
    // "1er" and not "1e".
    EXPECT_EQ(cupLine(seasonEntries(clubs[0])), "entrée : 1er tour");

    struct Case {
        const char* round;
        const char* text;
    };
    const Case cases[] = {{"Tour à 128", "éliminé au tour à 128"},
                          {"Tour à 74", "éliminé au tour à 74"},
                          {"3e tour", "éliminé au 3e tour"},
                          {"1er tour", "éliminé au 1er tour"},
                          {"Tour préliminaire", "éliminé au tour préliminaire"},
                          {"Demi-finales", "éliminé en Demi-finales"}};
    for (const Case& c : cases) {
        Competition& played = g_career.season.competitions[0];
        played.entrants.clear();
        played.stages.assign(2, Stage{});
        // The club loses in the first stage and is absent from the final, so the text must come
        // from the last stage the club played in, not from the cup's last stage. "Tour" loses its
        // capital after "au", while "Demi-finales" keeps its own after "en".
        played.stages[0].name = c.round;
        played.stages[0].ties = {Tie{clubs[0], clubs[1], clubs[1]}};
        played.stages[1].name = "Finale";
        played.stages[1].ties = {Tie{clubs[1], clubs[2]}};
        played.finished = true;
        played.winner = clubs[1];
        EXPECT_EQ(cupLine(seasonResults(clubs[0])), c.text) << c.round;
    }
}

// A qualifying cup (the French cup's regional rounds) ends with several
// clubs through: those say where they went on to, the others where they
// went out.
TEST_F(SeasonEndTest, AQualifyingCupLeftByQualifyingSaysWhereTheClubWentOn) {
    makeCareer();
    Competition regional;
    regional.name = "Coupe de France - tours régionaux (Corse)";
    regional.format = FMT_CUP;
    regional.kind = KIND_NATIONAL_CUP;
    regional.stages.assign(1, Stage{});
    regional.stages[0].name = "6e tour";
    regional.stages[0].ties = {Tie{clubs[0], clubs[1], clubs[0]}, Tie{clubs[2], clubs[3], clubs[2]}};
    regional.finished = true;
    // Two clubs come through and no single winner is set, so qualification is read from this
    // order: clubs[0] and clubs[2] are in it, while clubs[1] lost its tie in "6e tour".
    regional.finalOrder = {clubs[0], clubs[2]};
    g_career.season.competitions.push_back(regional);
    auto cupLine = [](int side) {
        for (const SeasonLine& line : seasonResults(side))
            if (line.competition == "Coupe de France - tours régionaux (Corse)") return line.text;
        return std::string("(none)");
    };
    struct Case {
        int side;
        bool nationalRounds;   // the competition the qualified clubs go on to exists
        const char* text;
    };
    const Case cases[] = {
        {0, false, "qualifié"},
        {1, false, "éliminé au 6e tour"},
        {0, true, "qualifié pour Coupe de France"},
        {2, true, "qualifié pour Coupe de France"},
        {1, true, "éliminé au 6e tour"},
    };
    for (const Case& c : cases) {
        // The national competition is added at the first row that wants it and stays for the rest,
        // so the rows without it must come first in the table. The test on the last competition's
        // name keeps it from being added twice.
        if (c.nationalRounds && g_career.season.competitions.back().name != "Coupe de France") {
            Competition national;
            national.name = "Coupe de France";
            national.format = FMT_CUP;
            national.entrants = {{clubs[2], clubs[0]}};
            g_career.season.competitions.push_back(national);
        }
        EXPECT_EQ(cupLine(clubs[c.side]), c.text) << c.side << " " << c.nationalRounds;
    }
}

TEST_F(SeasonEndTest, SeasonStartBlocksFillTwoColumnsAndLeaveOutOneThatFitsNeither) {
    makeCareer();
    // Five sides entered in three cups, the women's section in four; a
    // reserve side in none.
    int idle = -1, women = -1;
    addClubSides(idle, women);
    ASSERT_EQ(seasonEntries(women).size(), 4u);
    // The idle reserve has no entries, so it gives no block and takes no room in the columns.
    EXPECT_TRUE(seasonEntries(idle).empty());
    g_screen = SCR_SEASON_START;
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    frame();
    for (const char* section : {"Équipe première", "Réserve", "Équipe C", "U19", "U17", "U15"})
        EXPECT_TRUE(drawn(section)) << section;
    EXPECT_FALSE(drawn("Section féminine")) << "its block fits in neither column";
    g_world.clubWomen.erase(clubs[0]);
}

// The season-start page and the season-end page's whole-club tab put the
// sides in two columns; a competition's long name takes its row up to the
// stage or result beside it, drawn smaller where it needs more, and is never cut.
TEST_F(SeasonEndTest, LongCompetitionNamesAreDrawnWholeInTheHalfColumns) {
    makeCareer();
    int idle = -1, women = -1;
    addClubSides(idle, women);
    const std::string longName = "Coupe régionale U19 - Île-de-France";
    for (Competition& cup : g_career.season.competitions)
        if (cup.name == "Coupe 0") cup.name = longName;
    // Every long name drawn whole, left of the text that follows it on its row.
    auto drawnWhole = [&](const char* page) {
        const LayoutFrame& f = layoutFrame();
        int whole = 0;
        for (const LayoutText& t : f.texts) {
            if (t.text != longName) continue;
            ++whole;
            // Two texts share a row when each starts above the other's bottom edge. Among those,
            // one that starts further right must begin at or after the right edge of the long
            // name.
            for (const LayoutText& o : f.texts)
                if (&o != &t && o.y < t.y + t.h && t.y < o.y + o.h && o.x > t.x) {
                    EXPECT_LE(t.x + t.w, o.x) << page << ": runs into " << o.text;
                }
        }
        // Without a minimum the loop above would pass on a page that draws no long name at all.
        // Seven teams are entered, but a block that fits in neither column is left out, so fewer
        // are asked for.
        EXPECT_GE(whole, 5) << page << ": one a side entered";
        // A shortened copy would no longer equal longName and the loop above would skip it, so the
        // recorded fits are searched for the full name as well.
        for (const LayoutFit& fit : f.fits) EXPECT_NE(fit.text, longName) << page;
    };
    g_screen = SCR_SEASON_START;
    layoutStart();
    frame();
    drawnWhole("season start");
    layoutStop();

    // The cups under way at their first round, in the whole-club tab.
    for (Competition& cup : g_career.season.competitions) {
        if (cup.kind != 4) continue;
        // Copied before entrants is cleared, since the ties are built from this list. With seven
        // teams the pairs are 0-1, 2-3 and 4-5, and the seventh meets clubs[1]; the cup of the
        // women's section alone gets just that last tie.
        std::vector<int32_t> entered = cup.entrants[0];
        cup.entrants.clear();
        cup.stages.assign(1, Stage{});
        cup.stages[0].name = "1er tour";
        // Written as k + 1 < size because size is unsigned: size - 1 would wrap to a huge number
        // on an empty list. The -1 in each tie leaves it undecided.
        for (size_t k = 0; k + 1 < entered.size(); k += 2)
            cup.stages[0].ties.push_back(Tie{entered[k], entered[k + 1], -1});
        if (entered.size() % 2) cup.stages[0].ties.push_back(Tie{entered.back(), clubs[1], -1});
    }
    g_screen = SCR_SEASON_END;
    seTab = 3;
    layoutStart();
    frame();
    drawnWhole("whole club");
    layoutStop();
    g_world.clubWomen.erase(clubs[0]);
}
TEST_F(SeasonEndTest, TeamPlansRowsFollowTheClubsSides) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(true));
    const int u19 = world.addTeam("FRA");
    g_world.teams[u19].parent = clubs[0];
    g_world.teams[u19].category = CAT_U19;
    g_screen = SCR_TEAM_PLANS;
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    frame();
    EXPECT_TRUE(drawn("Existe déjà")) << "the U19 side";
    EXPECT_FALSE(drawn("Déjà 3"));
    for (int i = 0; i < 3; ++i) {
        const int reserve = world.addTeam("FRA");
        g_world.teams[reserve].parent = clubs[0];
    }
    // The texts recorded so far must be forgotten before each change. Otherwise the "Déjà 3" of
    // one frame would still satisfy the check made after the next.
    recordAgain();
    frame();
    EXPECT_TRUE(drawn("Déjà 3")) << "three reserves";
    // The user club itself a reserve side: no reserve of its own.
    const int parent = world.addTeam("FRA");
    g_world.teams[clubs[0]].parent = parent;
    // The request is planted directly on a row that is unavailable, and drawing one frame is
    // enough to clear it; no key is pressed.
    g_plan[0] = true;
    recordAgain();
    frame();
    EXPECT_TRUE(drawn("Déjà 3"));
    EXPECT_FALSE(g_plan[0]) << "an unavailable row keeps no request";
}

TEST_F(SeasonEndTest, ARefusedCreationStopsTheValidationWithItsMessage) {
    ASSERT_NO_FATAL_FAILURE(finishedCareer(true));
    g_world.teams[clubs[0]].category = CAT_WOMEN;   // no reserve but from a men's first team
    g_screen = SCR_TEAM_PLANS;
    // The requests are handled in row order, so the refusal of row 0 comes before row 1 is tried.
    // The season changes only once no request is refused, hence the year still at 2030.
    g_plan[0] = g_plan[1] = true;
    g_planCursor = 4;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_TEAM_PLANS);
    EXPECT_EQ(g_toast, "La création de réserves se fait depuis l'équipe fanion.");
    EXPECT_GT(g_toastT, 0);
    EXPECT_FALSE(g_plan[0]) << "the refused request is dropped";
    EXPECT_TRUE(g_plan[1]) << "the later ones wait";
    EXPECT_EQ(g_career.year, 2030);
    EXPECT_TRUE(g_career.pendingClubs.empty()) << "nothing founded after the refusal";
}

TEST_F(SeasonEndTest, TournamentStatusesAndAWinnerTakenFromTheFinalOrder) {
    makeCareer();
    g_career.mode = MODE_CUSTOM;
    Competition& league = g_career.season.competitions[0];
    league.format = FMT_LEAGUE;
    // clubs[3] is left out of the order and no winner is recorded. The statuses are read from the
    // positions alone, a team missing from the order gets "-", and a competition index of -1 means
    // not qualified.
    league.finalOrder = {clubs[1], clubs[0], clubs[2]};
    league.winner = -1;
    EXPECT_EQ(tournamentStatus(0, clubs[1]), "CHAMPION !");
    EXPECT_EQ(tournamentStatus(0, clubs[0]), "2e place");
    EXPECT_EQ(tournamentStatus(0, clubs[3]), "-");
    EXPECT_EQ(tournamentStatus(-1, clubs[0]), "non qualifié");
    g_screen = SCR_SEASON_END;
    frame();
    EXPECT_EQ(g_career.season.competitions[0].winner, clubs[1]) << "the first of the order stays recorded";
    save("tournament_end");

    // A knock-out tournament: the group stage, then the last round reached.
    Competition cup;
    cup.format = FMT_TOURNAMENT;
    Stage groups;
    // The groups are the first stage and have no ties. clubs[1] appears only there, so its status
    // is the group stage, while clubs[0] also lost the final and takes that stage's name.
    groups.groups = {{clubs[0], clubs[1]}, {clubs[2], clubs[3]}};
    Stage final;
    final.name = "Finale";
    final.ties = {Tie{clubs[0], clubs[2], clubs[2]}};
    cup.stages = {groups, final};
    cup.winner = clubs[2];
    g_career.season.competitions[0] = cup;
    g_career.mode = MODE_NATIONAL;
    g_career.intlFinalComp = 0;
    EXPECT_EQ(tournamentStatus(0, clubs[0]), "Finale");
    EXPECT_EQ(tournamentStatus(0, clubs[1]), "phase de groupes");
    EXPECT_EQ(tournamentStatus(0, clubs[2]), "VAINQUEUR !");
}

TEST_F(SeasonEndTest, CoachOffersAfterADismissal) {
    // This test needs the real nations, so it builds the full world and starts from an empty
    // career instead of the hand-made one.
    g_world.build();
    const int france = World::nationIndex("FRA");
    g_career = Career();
    g_careerActive = true;
    g_career.mode = MODE_NATIONAL;
    g_career.coachMode = true;
    g_career.coachNation = france;
    Rng rng(7);
    const std::vector<int> senior = coachOffers(france, 0, rng);
    ASSERT_EQ(senior.size(), 5u);
    for (int nation : senior) {
        EXPECT_NE(nation, france);
        // An offer comes from a nation clearly weaker than the one left, by more than 2 points of
        // strength: one exactly 2 below is not offered. A nation's index is also the index of its
        // senior team in g_world.teams.
        EXPECT_LT(g_world.teams[nation].strength, g_world.teams[france].strength - 2);
    }
    // A new generator with the same seed is needed, as the first has already been drawn from. The
    // second argument selects the team: 0 gives senior offers, and 2 youth ones, which for France
    // stay within its own confederation.
    Rng same(7);
    EXPECT_EQ(coachOffers(france, 0, same), senior) << "the same draws give the same offers";
    Rng youthRng(7);
    for (int nation : coachOffers(france, 2, youthRng)) EXPECT_EQ(NATIONS[nation].confed, 0) << NATIONS[nation].code;
    // The weakest nation: nobody weaker, no offer.
    int weakest = 0;
    for (int i = 0; i < NUM_NATIONS; ++i)
        if (g_world.teams[i].strength < g_world.teams[weakest].strength) weakest = i;
    Rng weakRng(7);
    EXPECT_TRUE(coachOffers(weakest, 0, weakRng).empty());

    // Through the page: a dismissal opens the job screen with the offers.
    g_coachCampaign.endCampaign = [](std::vector<std::string>& msgs) {
        msgs.push_back("Vous êtes limogé.");
        // The dismissal is signalled through coachState, which the page reads after endCampaign
        // has run: with 1 it fills the offers and opens the job screen instead of starting another
        // campaign.
        g_career.coachState = 1;
    };
    g_career.intlFinalComp = -1;
    g_screen = SCR_SEASON_END;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_COACH_JOBS);
    EXPECT_EQ(g_coachMsgs, std::vector<std::string>{"Vous êtes limogé."});
    EXPECT_FALSE(g_coachOffers.empty());
}

}  // namespace
