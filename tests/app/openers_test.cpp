// The screen openers on small fixtures, and the automatic save's slot line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/player_card.h"
#include "app/editors/club_editor.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "app/openers.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

using Related = std::vector<std::pair<int, std::string>>;

// Fixture for the opener tests. The openers act on globals such as g_world, g_career and g_screen,
// so a test fills those through the helpers here, calls an opener and reads the globals back.
class Openers : public ShellTest {
protected:
    WorldFixture world;

    // A competition of the running season whose stages hold these groups.
    int addCompetition(std::vector<std::vector<std::vector<int32_t>>> stages, int current) {
        // The nesting is stages, then groups, then team indices: {{{1, 2}}, {{3, 7}, {4, 5}}} is a
        // stage of one group followed by a stage of two.
        Competition c;
        for (auto& groups : stages) {
            Stage s;
            s.groups = std::move(groups);
            c.stages.push_back(std::move(s));
        }
        // The index is stored unchecked. A competition without stages may carry 0 here, which is
        // how the test of a missing stage is built.
        c.currentStage = current;
        g_career.season.competitions.push_back(std::move(c));
        return (int)g_career.season.competitions.size() - 1;
    }
    // Adds a side hanging under the club `parent`; a parent of -1 makes a first team. In these
    // tests rank 1 is the reserve, 2 the C side, and 9 goes with the under-19 category.
    int addSide(int parent, int rank, int category = CAT_SENIOR) {
        int t = world.addTeam("FRA");
        g_world.teams[t].parent = parent;
        g_world.teams[t].reserveRank = rank;
        g_world.teams[t].category = category;
        return t;
    }
};

}  // namespace

TEST_F(Openers, CompViewPicksItsStageAndTheLastGroupOfThePlayer) {
    // Two user teams, so that "last" can be told from "first": in stage 1, group 0 holds 7 and
    // group 2 holds 12, and the expected answer is 2. Stage 0 holds neither.
    g_career.season.controlledTeams = {7, 12};
    int two = addCompetition({{{1, 2}}, {{3, 7}, {4, 5}, {12, 6}, {8, 9}}}, 1);
    int none = addCompetition({}, 0);
    struct Case {
        int comp, stage, group;
        int wantStage, wantGroup;
    } cases[] = {
        {two, 3, 0, 1, 0},     // past the last stage: the last one
        {two, -1, -1, 1, 2},   // the current stage, on the last group holding a user team
        {two, 1, 0, 1, 0},     // a group given: the first group
        {two, 0, -1, 0, 0},    // no user team in that stage: the first group
        {none, -1, -1, -1, 0}, // no stage at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " group " + std::to_string(c.group));
        // The view's globals get leftover values before each call. Without them the checks on
        // mode, round and list would also pass for an opener that resets nothing.
        g_screen = SCR_HUB;
        g_cvMode = 3;
        g_cvRound = 5;
        g_cvLW.sel = 4;
        openCompView(c.comp, c.stage, c.group);
        EXPECT_EQ(g_screen, SCR_COMP_VIEW);
        EXPECT_EQ(g_cv, c.comp);
        EXPECT_EQ(g_cvStage, c.wantStage);
        EXPECT_EQ(g_cvGroup, c.wantGroup);
        EXPECT_EQ(g_cvMode, 0);
        EXPECT_EQ(g_cvRound, -1);
        EXPECT_EQ(g_cvLW.sel, 0);
        EXPECT_EQ(g_cvLW.hl, -1.0f);
    }
    // A competition index outside the running season opens nothing.
    for (int bad : {-1, (int)g_career.season.competitions.size()}) {
        // Both ends just outside the valid range: -1 and the size itself. The old g_cv must
        // survive, since a refused call may not leave the view pointing at a competition that does
        // not exist.
        g_screen = SCR_HUB;
        g_cv = two;
        openCompView(bad, -1, -1);
        EXPECT_EQ(g_screen, SCR_HUB) << bad;
        EXPECT_EQ(g_cv, two) << bad;
    }
}

TEST_F(Openers, PlayerCardMakesTheSquadAndNeedsASlotInIt) {
    int club = world.addTeam("FRA");
    // With squadReady off the club has no players yet. The opener has to generate them before it
    // can judge whether a slot exists.
    g_world.teams[club].squadReady = false;
    g_world.teams[club].strength = 60;
    g_screen = SCR_SQUAD;
    // The slot is refused, yet the squad has been made by then: generation comes before the range
    // check, so a refused call still changes the team.
    openPlayer(club, 40, SCR_SQUAD);
    const int size = (int)g_world.teams[club].squad.size();
    EXPECT_GT(size, 0) << "the squad is made";
    // The refusal above proves something only while 40 lies outside the squad, so a larger
    // generated squad stops the test here.
    ASSERT_LT(size, 40);
    EXPECT_EQ(g_screen, SCR_SQUAD) << "slot 40 of " << size << ": nothing opens";
    for (int bad : {-1, (int)g_world.teams.size()}) {
        openPlayer(bad, 0, SCR_SQUAD);
        EXPECT_EQ(g_screen, SCR_SQUAD);
    }
    // Leftovers of an earlier card: an open archive page and a scrolled list. Both must be back to
    // their start when the card opens.
    g_psychArchive = true;
    g_plLW.top = 3;
    // The last valid slot, the near side of the range check. The way back is SCR_FICHE here,
    // unlike the refused calls, so g_plBack must come from the argument.
    openPlayer(club, size - 1, SCR_FICHE);
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_plTeam, club);
    EXPECT_EQ(g_plIdx, size - 1);
    EXPECT_EQ(g_plBack, SCR_FICHE);
    EXPECT_FALSE(g_psychArchive);
    EXPECT_EQ(g_plLW.top, 0);
}

TEST_F(Openers, ClubCardListsTheFirstTeamAndItsSides) {
    int nation = world.addTeam("FRA", 0);
    int first = addSide(-1, 0);
    int other = addSide(-1, 0);
    int b = addSide(first, 1);
    int c = addSide(first, 2);
    int u19 = addSide(first, 9, CAT_U19);
    // A reserve of the other club. It must not appear in the lists below, which shows that sides
    // are gathered by their parent and not by nation or rank.
    addSide(other, 1);
    // Each card lists the rest of the family and leaves out the team shown. From the reserve the
    // first team comes first, then the sides in rank order; a team without relatives gets an empty
    // list.
    struct Case {
        int team;
        Related related;
    } cases[] = {
        {b, {{first, "Équipe première"}, {c, "Équipe réserve (C)"}, {u19, "Équipe U19"}}},
        {first, {{b, "Équipe réserve"}, {c, "Équipe réserve (C)"}, {u19, "Équipe U19"}}},
        {nation, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("team " + std::to_string(k.team));
        // A page left over from another card; the opener must return to page 0.
        g_fichePage = 2;
        openFiche(k.team, SCR_HUB);
        EXPECT_EQ(g_screen, SCR_FICHE);
        EXPECT_EQ(g_ficheTeam, k.team);
        EXPECT_EQ(g_ficheBack, SCR_HUB);
        EXPECT_EQ(g_fichePage, 0);
        EXPECT_EQ(g_ficheRelated, k.related);
    }
    // The loop's last case was the national side, so the division text still on the card is the
    // one for a selection.
    EXPECT_EQ(g_ficheDiv, "Sélection nationale");
    g_screen = SCR_HUB;
    openFiche((int)g_world.teams.size(), SCR_MAIN);
    EXPECT_EQ(g_screen, SCR_HUB) << "an index that names no team";
}

TEST_F(Openers, ANewClubIsFoundedInTheCareersYearOrIn2026) {
    // The career's year counts only when a career is active and in club mode. 2031 differs from
    // the fallback 2026, so each result tells which source was used.
    struct Case {
        bool active;
        int mode, year, founded;
    } cases[] = {{false, MODE_CLUB, 2031, 2026}, {true, MODE_CLUB, 2031, 2031}, {true, MODE_NATIONAL, 2031, 2026}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " mode " + std::to_string(c.mode));
        g_careerActive = c.active;
        g_career.mode = c.mode;
        g_career.year = c.year;
        // Text entry left on by another screen. The editor must open with it off and with no field
        // being typed, which g_edTyping marks with -1.
        g_textMode = true;
        // An index of -1 asks for a new club, and g_editTeam keeps that -1 to tell it from the
        // editing of an existing team.
        openClubEditor(-1, c.active, SCR_EDIT_MENU);
        EXPECT_EQ(g_screen, SCR_CLUB_EDIT);
        EXPECT_EQ(g_ed.founded, c.founded);
        EXPECT_EQ(g_ed.name, "Mon Club");
        EXPECT_EQ(g_ed.shortName, "MONCLUB");
        EXPECT_EQ(g_ed.stadium, "Stade Municipal");
        EXPECT_EQ(g_ed.kits[0].shirt, 0x0055A4);
        EXPECT_EQ(g_ed.kits[0].shorts, 0xFFFFFF);
        EXPECT_EQ(g_ed.nation, World::nationIndex("FRA"));
        EXPECT_FLOAT_EQ(g_ed.strength, 30);
        EXPECT_EQ(g_ed.presAge, 50);
        EXPECT_NE(g_ed.presName.find(' '), std::string::npos) << "a first name and a surname";
        EXPECT_TRUE(g_edU19);
        EXPECT_EQ(g_editTeam, -1);
        EXPECT_EQ(g_editForCareer, c.active);
        EXPECT_EQ(g_editBack, SCR_EDIT_MENU);
        EXPECT_EQ(g_edTyping, -1);
        EXPECT_FALSE(g_textMode);
    }
}

TEST_F(Openers, AnExistingClubGetsItsPresidentAndYouthFlag) {
    int plain = world.addTeam("FRA");
    int withYouth = world.addTeam("FRA");
    addSide(plain, 1);  // a reserve side is senior: no youth
    addSide(withYouth, 9, CAT_U19);
    // Only this club has a president in the world data. The other one's is generated, so the two
    // calls cover the kept name and the made one.
    g_world.teams[withYouth].presName = "Nom Choisi";
    openClubEditor(plain, false, SCR_FICHE);
    EXPECT_EQ(g_editTeam, plain);
    EXPECT_FALSE(g_ed.presName.empty()) << "a generated president";
    EXPECT_GT(g_ed.presAge, 0);
    EXPECT_FALSE(g_ed.presPlace.empty());
    EXPECT_FALSE(g_edU19);
    // The generated president lives in the editor's copy g_ed. Opening the editor must not write
    // to g_world.
    EXPECT_TRUE(g_world.teams[plain].presName.empty()) << "the world's club is left as it was";
    openClubEditor(withYouth, false, SCR_FICHE);
    EXPECT_EQ(g_ed.presName, "Nom Choisi");
    EXPECT_TRUE(g_edU19);
    g_screen = SCR_HUB;
    openClubEditor((int)g_world.teams.size(), false, SCR_FICHE);
    EXPECT_EQ(g_screen, SCR_HUB) << "an index that names no team";
}

TEST_F(Openers, CeremoniesOpenTheirEditionAndPlayTheJingleOnlyWithOne) {
    // The probe records which jingles were asked for, so the sound can be checked without
    // listening. The jingle checks below mean nothing if it did not start.
    ASSERT_TRUE(audioProbeStart());
    int club = world.addTeam("FRA");
    g_career.userTeam = club;
    g_career.mode = MODE_CLUB;

    // Without an edition the screen still opens, but on -1 and in silence.
    openSeasonAwards(true);
    EXPECT_EQ(g_screen, SCR_SEASON_AWARDS);
    EXPECT_EQ(g_awardEdition, -1) << "no edition yet";
    EXPECT_TRUE(g_awardReplay);
    EXPECT_FALSE(audioProbeJingle(1));

    // Two blank editions, so the replay must answer index 1, the last one.
    g_career.seasonAwards.resize(2);
    openSeasonAwards(true);
    EXPECT_EQ(g_awardEdition, 1) << "replay: the last edition";
    EXPECT_TRUE(audioProbeJingle(1));
    // The probe remembers the jingle of the replay. Without this reset the next check for silence
    // would find the old one.
    audioProbeReset();
    openSeasonAwards(false);
    EXPECT_EQ(g_awardEdition, -1) << "nothing waits to be presented";
    EXPECT_FALSE(audioProbeJingle(1));

    g_career.ballonEditions.resize(3);
    // Edition 0 counts as shown and 1 and 2 do not. Presenting takes the earliest still waiting,
    // index 1, where a replay would take the last.
    g_career.ballonEditions[0].shown = 1;
    openBallon(false);
    EXPECT_EQ(g_screen, SCR_BALLON);
    EXPECT_EQ(g_ballonEdition, 1) << "the first edition not shown yet";
    EXPECT_EQ(g_ballonGender, 0);
    EXPECT_TRUE(audioProbeJingle(1));
    audioProbeReset();
    g_career.ballonEditions.clear();
    openBallon(true);
    EXPECT_EQ(g_ballonEdition, -1);
    EXPECT_FALSE(audioProbeJingle(1));
    // The gender follows the category of the user's team, even with no edition left to show.
    g_world.teams[club].category = CAT_WOMEN;
    openBallon(false);
    EXPECT_EQ(g_ballonGender, 1) << "a women's club";
}

TEST_F(Openers, FormsStartFresh) {
    // The forms are dirtied first, here and before the second form, so that a field the opener
    // forgets to reset shows up.
    g_lifeTyping = true;
    openLifeNew();
    EXPECT_EQ(g_screen, SCR_LIFE_NEW);
    EXPECT_EQ(g_lifeNew.name, "Nouveau joueur");
    EXPECT_EQ(g_lifeNew.age, 17);
    EXPECT_EQ(g_lifeNew.pos, 3);
    EXPECT_FALSE(g_lifeNew.female);
    EXPECT_EQ(g_lifeNat, World::nationIndex("FRA"));
    EXPECT_FALSE(g_lifeTyping);

    g_sdTyping = 2;
    g_sdNew.skills[3] = 40;
    openSportingNew();
    EXPECT_EQ(g_screen, SCR_SPORTING_NEW);
    // The director's name is held twice, in the profile and in the strings g_sdFirst and g_sdLast.
    // The opener must fill both alike.
    EXPECT_EQ(std::string(g_sdNew.firstName), g_sdFirst);
    EXPECT_EQ(std::string(g_sdNew.lastName), g_sdLast);
    EXPECT_FALSE(g_sdFirst.empty());
    EXPECT_FALSE(g_sdLast.empty());
    EXPECT_EQ(g_sdNew.age, 35);
    EXPECT_EQ(g_sdNew.nation, World::nationIndex("FRA"));
    EXPECT_EQ(g_sdNew.reputation, 20);
    EXPECT_EQ(g_sdNew.philosophy, 2);
    EXPECT_EQ(g_sdNew.skills[3], 0);
    EXPECT_EQ(g_sdTyping, -1);

    // The counter may stand at any value after other tests, so only its growth by one is checked.
    int stamp = g_lvlStampCounter;
    openHub();
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_lvlStampCounter, stamp + 1) << "the hub refreshes its league labels";
}

TEST(SaveDescription, NamesTheSideTheCompetitionAndTheMonth) {
    WorldFixture world;
    int club = world.addTeam("FRA");
    g_world.teams[club].name = "Stade Test";
    // Dates run from the start of August at about 4.35 to a month: 10.5 / 4.35 = 2.4 gives month
    // 2, October, and 26.2 / 4.35 = 6.02 gives month 6, February of the next year. Negative dates
    // fall in the summer before and keep the starting year. The season's second year has two
    // digits, so 2099 gives 2099-00.
    struct Case {
        int mode;
        int year;
        double date;
        const char* want;
    } cases[] = {
        {MODE_CLUB, 2026, 10.5, "Stade Test - saison 2026-27 - Octobre 2026"},
        {MODE_CLUB, 2026, 26.2, "Stade Test - saison 2026-27 - Février 2027"},
        {MODE_CLUB, 2026, -5, "Stade Test - saison 2026-27 - juin 2026"},
        {MODE_CLUB, 2026, -2, "Stade Test - saison 2026-27 - juillet 2026"},
        {MODE_CLUB, 2026, 0, "Stade Test - saison 2026-27 - Août 2026"},
        {MODE_CLUB, 2026, 21.7, "Stade Test - saison 2026-27 - Décembre 2026"},
        {MODE_CLUB, 2026, 52.2, "Stade Test - saison 2026-27 - Août 2027"},  // m = 12: a year on
        {MODE_CLUB, 2099, 4.0, "Stade Test - saison 2099-00 - Août 2099"},
        {MODE_NATIONAL, 2028, 3, "Stade Test - Euro 2028 - Août 2028"},
        {MODE_CUSTOM, 2026, 10.5, "Stade Test - Coupe des Amis - Octobre 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        g_career.mode = c.mode;
        g_career.userTeam = club;
        // The side, the tournament type and the custom name are set for each case alike; the mode
        // alone decides which of them the text uses.
        g_career.season.controlledTeams = {club};
        g_career.year = c.year;
        g_career.season.year = c.year;
        g_career.season.date = c.date;
        g_career.intlType = 1;
        g_career.customDef.name = "Coupe des Amis";
        EXPECT_EQ(saveDescription(g_career), c.want);
    }
}

// A sporting director without a post has no club, as his hub's header says,
// though the career still names the club he last held or was refused by.
TEST(SaveDescription, ADirectorWithoutAPostHasNoClub) {
    WorldFixture world;
    const int club = world.addTeam("FRA");
    g_world.teams[club].name = "FC Nantes";
    // g_career outlives the test, so the sporting part is copied here and put back at the end.
    const SportingCareer sporting = g_career.sporting;
    g_career.mode = MODE_CLUB;
    g_career.userTeam = club;
    g_career.year = 2026;
    g_career.season.year = 2026;
    g_career.season.date = 0.5;
    g_career.sporting.active = 1;
    // userTeam is the same in both cases. The attached flag alone decides between the club's name
    // and "Sans club".
    struct Case {
        uint8_t attached;
        const char* want;
    } cases[] = {
        {0, "Sans club - saison 2026-27 - Août 2026"},
        {1, "FC Nantes - saison 2026-27 - Août 2026"},
    };
    for (const Case& c : cases) {
        g_career.sporting.attached = c.attached;
        // EXPECT lets the test go on after a failure, so the restore below still runs.
        EXPECT_EQ(saveDescription(g_career), c.want);
    }
    g_career.sporting = sporting;
}

TEST(SaveDescription, MonthsRunFromAugustToJuly) {
    EXPECT_STREQ(SEASON_MONTHS[0], "Août");
    EXPECT_STREQ(SEASON_MONTHS[5], "Janvier");
    EXPECT_STREQ(SEASON_MONTHS[11], "Juillet");
    // 47.9 / 4.35 = 11.01, just inside the last month. The year has already moved on, since
    // January is month 5.
    EXPECT_EQ(seasonDateText(47.9, 2026), "Juillet 2027");
    // 1e300 does not fit an int, and converting it would be undefined behaviour. The date must
    // therefore be limited before it becomes a month, and then reads like 5200.
    EXPECT_EQ(seasonDateText(1e300, 2026), seasonDateText(5200, 2026)) << "an absurd date stays a date";
}

TEST_F(Openers, AutosaveWritesNothingWhileTheSaveFails) {
    int club = world.addTeam("FRA");
    g_career.userTeam = club;
    // The career flag is tested before anything touches the disk: not even the folder may appear.
    g_careerActive = false;
    EXPECT_FALSE(autosave());
    EXPECT_FALSE(fs::exists("saves")) << "no career, no save";
    g_careerActive = true;
    // The first good save makes the folder, the save and its description. The failures below start
    // from this state.
    EXPECT_TRUE(autosave());
    EXPECT_TRUE(fs::is_directory("saves")) << "the folder is made first";
    EXPECT_TRUE(fs::exists("saves/auto.sav"));
    EXPECT_TRUE(fs::exists("saves/auto.txt")) << "a save that worked has its description";
    // A save that cannot be installed: its backup's place is taken by a folder.
    fs::remove("saves/auto.txt");
    // The folder has an entry inside, so it cannot be removed or replaced as a plain file or an
    // empty folder could. The backup step then fails, and the save with it.
    fs::create_directories("saves/auto.sav.bak/occupé");
    EXPECT_FALSE(autosave());
    EXPECT_FALSE(fs::exists("saves/auto.txt")) << "the save failed: no description";
    // The scratch helper and the relative path of autosave() must name the same file, so the test
    // runs with the scratch folder as its working directory.
    scratch.write("saves/auto.txt", "Ancienne partie\n");
    // The description may be written only after the save succeeded. Otherwise the old save would
    // stand beside a text that describes another moment.
    autosave();
    EXPECT_EQ(scratch.read("saves/auto.txt"), "Ancienne partie\n") << "the old description stays";
}
