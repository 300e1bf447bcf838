// The player card's first page and its talks through the shell's frame on
// hand-made careers: the layout by kind of career (tab bar, history rows,
// totals, editor button), the identity rows, the return on a bad index, the
// three talks with and without personality, and the monthly talk log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/matchday/match_sheet.h"
#include "career/career.h"
#include "editor/edit_lines.h"
#include "render/text.h"
#include "tests/app/player_card_fixture.h"
#include "world/text.h"
#include "world/world.h"

namespace {

using namespace card_test;

// Colour expected at a point inside the card's tab when the tab bar is shown.
constexpr Color AMBER{240, 200, 60, 255};

class PlayerCard : public PlayerCardTest {};

// Six past seasons, 2024-25 to 2029-30, are followed by the running 2030-31. Career rules show the
// first five rows, plain rules all seven, and without a career the running season is left out. The
// totals still cover all six past seasons when only five are shown: under career rules that is 5 +
// 75 = 80 matches, 3 + 15 = 18 goals, 2 + 6 = 8 assists, 1 + 12 = 13 yellows and 1 red.
TEST_F(PlayerCard, LayoutHistoryAndTotalsFollowTheKindOfCareer) {
    enum Kind { CAREER_RULES, PLAIN_RULES, NO_CAREER };
    struct Case {
        Kind kind;
        int rows;            // history lines shown
        bool tabs, talks, editor;
        const char* footer;
    } cases[] = {
        {CAREER_RULES, 5, true, true, false, "postes puis personnalité"},
        {PLAIN_RULES, 7, false, false, false, "Retour"},
        {NO_CAREER, 6, false, false, true, "modifier le joueur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        makeCareer();
        g_career.careerRulesOff = c.kind == PLAIN_RULES;
        g_careerActive = c.kind != NO_CAREER;
        Player& p = player(3);
        // The totals below count only the seasons added here, so anything the player already had
        // must go first.
        p.history.clear();
        // Each initializer sets the player's running figure and starts the expected total with the
        // same number, which keeps the two in step.
        int total[5] = {p.apps = 5, p.goals = 3, p.assists = 2, p.yellowsOfSeason = 1, p.redsOfSeason = 1};
        // Without a career the running figures do not count, so the totals start from 0 and end at
        // 75 matches, 15 goals, 6 assists, 12 yellows and "0 rouge", zero taking the singular.
        if (c.kind == NO_CAREER) total[0] = total[1] = total[2] = total[3] = total[4] = 0;
        for (int i = 0; i < 6; ++i) {
            PlayerSeason s;
            s.year = (int16_t)(2024 + i);
            s.team = clubs[i % 2];
            s.apps = (int16_t)(10 + i);
            s.goals = (int16_t)i;
            s.assists = 1;
            s.yellowsOfSeason = 2;
            // The transferred season is the second row, which is within the rows shown in all
            // three cases.
            s.closedByTransfer = i == 1;
            p.history.push_back(s);
            total[0] += s.apps;
            total[1] += s.goals;
            total[2] += 1;
            total[3] += 2;
        }
        recordTexts();
        openCard(3);
        const char* seasons[7] = {"2024-25", "2025-26", "2026-27", "2027-28", "2028-29", "2029-30", "2030-31"};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(drawn(seasons[i]), i < c.rows) << seasons[i];
        EXPECT_TRUE(drawnContaining("(transféré)"));
        EXPECT_EQ(drawnContaining("(en cours)"), c.kind == PLAIN_RULES) << "the running season, when it shows";
        // The line after "Total : ", each count with its word in the right form.
        const std::string totals = fmt("%d matchs, %d buts, %d passes décisives, %d jaunes, %d rouge%s", total[0],
                                       total[1], total[2], total[3], total[4], total[4] >= 2 ? "s" : "");
        // The shorter text is checked first: if only the full line fails, the matches and goals
        // are right and the difference lies in the later counts or their words.
        EXPECT_TRUE(drawnContaining(fmt("%d matchs, %d buts, ", total[0], total[1]))) << totals;
        EXPECT_TRUE(drawnContaining(totals)) << totals;
        EXPECT_EQ(drawn("Fiche générale"), c.tabs);
        // Recorded texts cannot show how a tab is painted, so a pixel is read from the frame.
        EXPECT_EQ(sameColor(at(100, 40), AMBER), c.tabs) << "the card's tab";
        EXPECT_EQ(drawn("Féliciter"), c.talks);
        EXPECT_EQ(drawn("Modifier (éditeur)"), c.editor);
        EXPECT_EQ(drawn("Énergie"), !c.tabs) << "energy stands for the contract rows";
        EXPECT_EQ(drawn("Contrat"), c.tabs);
        EXPECT_TRUE(drawn(c.footer));
        save(c.kind == CAREER_RULES ? "player_card_career" : c.kind == PLAIN_RULES ? "player_card_plain"
                                                                                  : "player_card_no_career");
        // Escape goes back to the screen given on opening, which openCard() sets to SCR_SQUAD by
        // default.
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_SQUAD);
    }
}

// Both ways in must keep the selection: g_plTeam holds the index in g_world.teams, hence clubs[1]
// and not 1. The career is rebuilt on each pass because the first one ends on the editor screen.
TEST_F(PlayerCard, OutsideACareerTabAndTheButtonOpenTheEditor) {
    for (bool byTab : {true, false}) {
        makeCareer();
        g_careerActive = false;
        openCard(2, 1);
        if (byTab) tap(KEY_TAB);
        else clickAt(559, 333);
        EXPECT_EQ(g_screen, SCR_PLAYER_EDIT) << byTab;
        EXPECT_EQ(g_plTeam, clubs[1]);
        EXPECT_EQ(g_plIdx, 2);
    }
}

// The rows cover a player with no nation in a club with none, one who takes his club's nation, and
// one whose own nation wins over the club's.
TEST_F(PlayerCard, IdentityRowsNationalityAndBirthMonth) {
    struct Case {
        int nation, teamNation, month;
        const char* nationality;
        const char* monthName;
    } cases[] = {
        {-1, -1, 12, "-", "décembre"},
        {-1, World::nationIndex("FRA"), 1, "France", "janvier"},
        {World::nationIndex("ARG"), World::nationIndex("FRA"), 5, "Argentine", "mai"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nationality);
        makeCareer();
        Player& p = player(4);
        p.nation = (int16_t)c.nation;
        p.birthDay = 9;
        p.birthMonth = (uint8_t)c.month;
        p.age = 25;
        g_world.teams[clubs[0]].nation = c.teamNation;
        recordTexts();
        openCard(4);
        EXPECT_TRUE(drawn(c.nationality));
        // The season runs across two calendar years, so a birthday before July falls in its second
        // half and the birth year is one later. Aged 25 in season 2030, a player born in December
        // gets 2005, and one born in January or May gets 2006.
        EXPECT_TRUE(drawn(fmt("9 %s %d", c.monthName, 2030 - 25 + (c.month < 7 ? 1 : 0)))) << c.monthName;
        EXPECT_TRUE(drawn("25 ans"));
    }
}

// The title is the number and the whole name, drawn smaller when it is long:
// a one-word name as long as the editor takes, of wide letters, is never
// reduced to its number.
TEST_F(PlayerCard, TheTitleShowsALongOneWordNameWhole) {
    makeCareer();
    Player& p = player(4);
    p.number = 2;
    for (const std::string& name : {std::string(EDIT_NAME_MAX, 'W'), std::string(EDIT_NAME_MAX / 2, 'M') + "ÉÉÉÉÉÉÉÉÉÉ"}) {
        SCOPED_TRACE(name);
        // substr counts bytes, and each accented letter takes two in UTF-8, so the limit applies
        // to the stored length and not to the letters seen.
        p.name = name.substr(0, EDIT_NAME_MAX);
        recordTexts();
        openCard(4);
        EXPECT_TRUE(drawn("2. " + p.name));
    }
}

TEST_F(PlayerCard, AnInvalidTeamOrSquadIndexReturnsAtOnceDrawingNothing) {
    makeCareer();
    // The table reads the team count and the club indices, so it must come after makeCareer(). The
    // values lie just below zero or past the end of the list.
    struct Case {
        int team, index;
    } cases[] = {{-1, 0}, {(int)g_world.teams.size(), 0}, {clubs[0], -1}, {clubs[0], 11}};
    for (const Case& c : cases) {
        recordTexts();
        // The globals are set by hand because openCard() expects the card to stay open. The return
        // screen is SCR_TRAINING, not the usual squad screen, so the check proves that g_plBack is
        // followed.
        g_plTeam = c.team;
        g_plIdx = c.index;
        g_plBack = SCR_TRAINING;
        g_screen = SCR_PLAYER;
        frame();
        EXPECT_EQ(g_screen, SCR_TRAINING) << c.team << "/" << c.index;
        EXPECT_FALSE(drawn("Fiche joueur"));
    }
}

// The stored page itself must be corrected to 0, not just drawn as 0, since Tab moves on from that
// value: 0, 1, then 0 again.
TEST_F(PlayerCard, APageTheCareerDoesNotOfferShowsTheCard) {
    makeCareer();
    g_rolePlayerTab = 2;   // left by the tactics screen; personality is off
    recordTexts();
    openCard(1);
    EXPECT_TRUE(drawn("Fiche joueur"));
    EXPECT_FALSE(drawn("Personnalité du joueur"));
    EXPECT_EQ(g_rolePlayerTab, 0);
    tap(KEY_TAB);
    EXPECT_EQ(g_rolePlayerTab, 1);
    tap(KEY_TAB);
    EXPECT_EQ(g_rolePlayerTab, 0) << "two pages without personality";
}

// (C, Pr, Ld, SF, S, L) of the fake personality.
struct Traits {
    // The coach value goes to the bond, the others to the player's traits. Ambition has a default
    // so that only the row that needs it has to give it; an empty {} leaves the rest at 0.
    int coach, pro, lead, composure, sensitivity, loyalty, ambition = 50;
};

// Morale stays within 10 and 100, but the toast shows the change before that limit: 95 praised
// ends at 100 with +6 shown, and 12 reprimanded ends at 10 with -7 shown. The coach relation stops
// at 100 too, as the row starting from 98 checks. In the personality rows an accepted reprimand
// costs it 1 and a refused one 4, or 3 when loyalty is 80.
TEST_F(PlayerCard, TalksMoveMoraleAndTheCoachRelation) {
    struct Case {
        int talk;
        bool personality;
        Traits t;
        int morale, goals, assists, matches;
        int moraleAfter, coachAfter;  // coachAfter: -1 unchanged
        const char* phrase;
        int shown;                    // the toast's change
    } cases[] = {
        {TALK_PRAISE, false, {}, 95, 3, 2, 9, 100, -1, " apprécie vos félicitations, il est gonflé à bloc.", 6},
        {TALK_PRAISE, false, {}, 60, 0, 0, 9, 61, -1, " est surpris : il sait qu'il peut mieux faire.", 1},
        {TALK_REPRIMAND, false, {}, 72, 0, 0, 9, 74, -1, " a compris le message et redouble d'efforts.", 2},
        {TALK_REPRIMAND, false, {}, 72, 3, 0, 9, 65, -1, " le prend mal, son moral baisse.", -7},
        {TALK_REPRIMAND, false, {}, 75, 0, 0, 9, 68, -1, " le prend mal, son moral baisse.", -7},
        {TALK_REPRIMAND, false, {}, 12, 0, 0, 9, 10, -1, " le prend mal, son moral baisse.", -7},
        {TALK_ENCOURAGE, false, {}, 40, 0, 0, 0, 47, -1, " reprend confiance grâce à votre soutien.", 7},
        {TALK_ENCOURAGE, false, {}, 50, 0, 0, 0, 52, -1, " vous remercie, il était déjà serein.", 2},
        {TALK_REPRIMAND, true, {60, 80, 50, 60, 40, 50}, 72, 0, 0, 9, 74, 59,
         " accepte la critique en professionnel et redouble d'efforts.", 2},
        {TALK_REPRIMAND, true, {40, 50, 50, 50, 50, 50}, 60, 0, 0, 9, 53, 36, " le prend mal, son moral baisse.", -7},
        {TALK_REPRIMAND, true, {40, 50, 50, 50, 50, 80}, 60, 0, 0, 9, 53, 37, " le prend mal, son moral baisse.", -7},
        {TALK_REPRIMAND, true, {75, 50, 70, 50, 85, 80}, 60, 0, 0, 9, 56, 72, " le vit très mal et se ferme.", -4},
        {TALK_REPRIMAND, true, {75, 50, 70, 50, 85, 80}, 72, 0, 0, 9, 74, 74, " a compris le message et redouble d'efforts.", 2},
        {TALK_PRAISE, true, {60, 70, 50, 50, 50, 50}, 60, 0, 0, 9, 60, 60, " reste lucide : il sait qu'il doit faire plus.", 0},
        {TALK_PRAISE, true, {98, 50, 50, 50, 50, 50, 80}, 80, 0, 0, 9, 86, 100,
         " apprécie vos félicitations, il est gonflé à bloc. Il en veut encore plus.", 6},
        {TALK_ENCOURAGE, true, {60, 50, 50, 50, 70, 50}, 40, 0, 0, 0, 48, 62, " reprend confiance grâce à votre soutien.", 8},
        {TALK_ENCOURAGE, true, {60, 50, 75, 50, 50, 50}, 60, 0, 0, 0, 61, 61, " vous remercie, il était déjà serein.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "talk " << c.talk << " morale " << c.morale << " personality "
                                          << c.personality << " coach " << c.t.coach);
        makeCareer();
        fakePersonality(c.personality);
        g_fake.bond.coachBond = c.t.coach;
        // The talk reads the traits of the record, not g_fake.traits. Since g_fake outlives each
        // pass, every trait in the table is written again for every case.
        PlayerPersonality& t = g_fake.record.traits;
        t.professionalism = c.t.pro;
        t.leadership = c.t.lead;
        t.composure = c.t.composure;
        t.sensitivity = c.t.sensitivity;
        t.loyalty = c.t.loyalty;
        t.ambition = c.t.ambition;
        Player& p = player(5);
        p.morale = (uint8_t)c.morale;
        p.goals = (int16_t)c.goals;
        p.assists = (int16_t)c.assists;
        p.apps = (int16_t)c.matches;
        // Counted before the click, so that the talk can be shown to add exactly one line.
        const size_t news = g_career.season.news.size();
        openCard(5);
        // The talk's number is also its button's place, 106 apart: praise at 360, encourage at
        // 466, reprimand at 572. Reordering the constants or the buttons would make the cases
        // click the wrong talk.
        clickAt(360 + 106.0f * c.talk, 333);
        EXPECT_EQ(p.morale, c.moraleAfter);
        EXPECT_EQ(g_fake.bond.coachBond, c.coachAfter < 0 ? c.t.coach : c.coachAfter);
        // The sign is always printed, so an unchanged morale reads "(moral +0)". The news line
        // below carries the same phrase without the number.
        EXPECT_EQ(g_toast, p.name + c.phrase + fmt(" (moral %+d)", c.shown));
        // An assertion rather than an expectation, because back() on an empty list would be
        // undefined.
        ASSERT_EQ(g_career.season.news.size(), news + 1);
        EXPECT_EQ(g_career.season.news.back(), "Vestiaire : " + p.name + c.phrase);
        EXPECT_EQ(g_screen, SCR_PLAYER);
    }
}

// Calls talkOutcome() directly, with no card drawn. The sums beside the rows fit half of the coach
// relation less 50, half of professionalism, a fifth of leadership, a sixth of composure and half
// of 100 less sensitivity, each cut to a whole number, plus 25 for morale 72 when out of form. The
// rows place the limit above 66 and no higher than 91.
TEST_F(PlayerCard, RecadrerScoresFromTheTraits) {
    struct Case {
        Traits t;
        int morale;
        bool inForm;
        bool accepted;
    } cases[] = {
        {{60, 80, 50, 60, 40, 50}, 72, false, true},    // 5 + 25 + 40 + 10 + 10 + 30 = 120
        {{40, 50, 50, 50, 50, 50}, 60, false, false},   // -5 + 25 + 10 + 8 + 25 = 63
        {{75, 50, 70, 50, 85, 80}, 60, false, false},   // 12 + 25 + 14 + 8 + 7 = 66
        {{75, 50, 70, 50, 85, 80}, 72, false, true},    // 91
        {{75, 50, 70, 50, 85, 80}, 72, true, false},    // in form: 66
    };
    for (const Case& c : cases) {
        PlayerPersonality t;
        t.professionalism = c.t.pro;
        t.leadership = c.t.lead;
        t.composure = c.t.composure;
        t.sensitivity = c.t.sensitivity;
        t.loyalty = c.t.loyalty;
        // Good form is given as 5 goals in 9 matches, poor form as none.
        const TalkOutcome o = talkOutcome(TALK_REPRIMAND, c.morale, c.inForm ? 5 : 0, 0, 9, true, t, c.t.coach);
        // The change in the coach relation tells the two results apart: -1 when the reprimand is
        // accepted, a larger loss when it is refused.
        EXPECT_EQ(o.coach == -1, c.accepted) << c.t.coach << " " << c.morale << " " << c.inForm;
    }
}

TEST_F(PlayerCard, OneTalkAPlayerAMonthTheNextMonthReplacesHisEntry) {
    makeCareer();
    // Both year fields are set alike, so the expected keys hold whichever one is read.
    g_career.year = g_career.season.year = 2026;
    g_career.season.date = 8.0;
    // The keys fit year * 12 plus a month count: 2026 * 12 = 24312, so date 8.0 is in month 1 and
    // 8.69 already in month 2.
    EXPECT_EQ(talkMonthKey(8.0, 2026), 24313);
    EXPECT_EQ(talkMonthKey(8.69, 2026), 24314);
    const int other = player(6).id;
    // One entry is from the month before and one from the current month. The talk must drop the
    // first, keep the second and add its own after it.
    g_career.monthly.talks = {{other, 24312}, {player(7).id, 24313}};
    Player& p = player(5);
    p.morale = 40;
    openCard(5);
    clickAt(466, 333);   // "Encourager"
    EXPECT_EQ(p.morale, 47);
    ASSERT_EQ(g_career.monthly.talks.size(), 2u) << "last month's entry dropped";
    EXPECT_EQ(g_career.monthly.talks[1].key, p.id);
    EXPECT_EQ(g_career.monthly.talks[1].value, 24313);
    EXPECT_FALSE(talkAvailable(p.id));
    // Emptied so that a toast raised by any of the three clicks below would be noticed.
    g_toast.clear();
    for (float x : {360.0f, 466.0f, 572.0f}) clickAt(x, 333);
    EXPECT_EQ(p.morale, 47) << "the buttons are off for the month";
    EXPECT_TRUE(g_toast.empty());
    save("player_card_talked");

    // Only the date moves on; the card stays open. The entry with key 24313 is now out of date, so
    // the talk is offered again, and morale 47, still under 50, gains the full 7.
    g_career.season.date = 8.69;
    EXPECT_TRUE(talkAvailable(p.id));
    clickAt(466, 333);
    EXPECT_EQ(p.morale, 54);
    // Both entries of the previous month are gone, including the other player's, and only the new
    // one is left.
    ASSERT_EQ(g_career.monthly.talks.size(), 1u);
    EXPECT_EQ(g_career.monthly.talks[0].key, p.id);
    EXPECT_EQ(g_career.monthly.talks[0].value, 24314);
}

// Three conditions are told apart: the user's own club, another club, and the user's own club
// while life.asPlayer is set. "Recadrer" stands for the whole row of talk buttons.
TEST_F(PlayerCard, TalksOnlyForTheUsersPlayersInAClubCareer) {
    struct Case {
        int club;
        bool lifeMode;
        bool talks;
    } cases[] = {{0, false, true}, {1, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        makeCareer();
        g_career.life.asPlayer = c.lifeMode;
        recordTexts();
        openCard(2, c.club);
        EXPECT_EQ(drawn("Recadrer"), c.talks) << c.club << " " << c.lifeMode;
    }
}

}  // namespace
