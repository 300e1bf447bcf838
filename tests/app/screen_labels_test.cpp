// The small texts the other modes show about a match, a tournament or a
// save, on a hand-made world of the national teams and a few clubs: each says
// what happened, whatever the kind of career.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/tournament_end.h"
#include "app/club_screens/squad.h"
#include "app/matchday/locker.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "career/save/ballon.h"
#include "competition/competition.h"
#include "match/match.h"
#include "render/overlays.h"
#include "tests/career/national_teams.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

namespace {

// Runs a table of small label functions against a hand-made world: each case pairs a closure,
// which prepares whatever state its label reads, with the exact text expected back. The fixture
// fills g_world with the national teams and one club, and the helpers build matches, clubs and a
// tournament on top of it. The test loop resets g_career before each closure but leaves g_world as
// it stands, so a team added by one case stays for the later ones. Edition numbers count
// tournaments held: 1938 is 2, 1950 is 3, which makes 1982 number 11.
constexpr int EDITION_1982 = 11;   // 1930 is edition 0
constexpr int EURO_TOURNAMENT = 1;            // the European championship among the tournament types

struct ScreenLabels : ::testing::Test {
    WorldFixture fixture;
    int club = -1;

    // The national teams go in before the club. The cases use the nation number that national()
    // returns directly as a team index, so they rely on the two numberings agreeing.
    ScreenLabels() {
        addNationalTeams();
        club = addClub("FRA", "Club Test", "Stade Test", "Ville Test");
    }
    // Appends to the end of g_world.teams and returns the new index, leaving earlier indices
    // valid. It is static so that a closure capturing nothing can still call it, as the Tanger
    // case does.
    static int addClub(const char* code, const std::string& name, const std::string& stadium,
                       const std::string& town) {
        Team t;
        t.kind = 1;
        t.nation = nation(code);
        t.name = name;
        t.shortName = name;
        t.stadium = stadium;
        t.town = town;
        t.strength = 60;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
    static int national(const char* code) { return nation(code); }
};

// A match of the two sides at a neutral ground or the home side's.
Match matchOf(int home, int away, bool neutral, const std::string& stage) {
    Match m;
    m.setup.home = home;
    m.setup.away = away;
    m.setup.neutral = neutral;
    // Only the setup is filled in; the rest of the match keeps its defaults, which is enough for
    // the coin and the locker talk.
    m.setup.stadium = neutral ? "Terrain neutre" : "Stade Test";
    m.setup.stageText = stage;
    return m;
}

// Keeps what follows the last ". " and drops the opening about the competition; without that
// separator the speech comes back whole. The closing full stop has no space after it, so it is
// never the cut. A speech whose last part held ". " inside would lose its beginning.
std::string afterCompetition(const std::string& speech) {
    const size_t cut = speech.rfind(". ");
    return cut == std::string::npos ? speech : speech.substr(cut + 2);
}

// The 1982 world cup's first round of six groups and its second round of
// four groups of three, with Italy in both; Poland and Italy as the player's.
void worldCup1982(int italy, int poland) {
    Competition c;
    c.name = "Coupe du monde 1982";
    c.shortName = "Coupe du monde";
    c.kind = KIND_LEGENDS;
    c.contextId = EDITION_1982;
    c.format = FMT_TOURNAMENT;
    // One group stands for each round and no result is entered. Poland is only in this first one,
    // so its status reads "phase de groupes"; Italy is also in the second, so its status takes
    // that stage's own name, "Deuxième tour".
    c.addGroupStage({{italy, poland, nation("PER"), nation("CMR")}}, 1, {1, 2, 3}, "Premier tour");
    c.addGroupStage({{italy, nation("BRA"), nation("ARG")}}, 1, {5, 6, 7}, "Deuxième tour");
    // Replaces the whole list, so this competition sits at index 0, the index the tournamentStatus
    // cases pass.
    g_career.season.competitions = {c};
    g_career.season.controlledTeams = {italy, poland};
}

TEST_F(ScreenLabels, SayWhatHappened) {
    const int italy = national("ITA"), poland = national("POL");
    struct Case {
        const char* what;
        // A closure and not a ready string: the cases write to the same g_career, so each label
        // has to be computed after the reset and before the next case's setup.
        std::function<std::string()> label;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"the coin of a world cup match between national teams, its name in small letters",
         [&] { return std::string(COIN_NAMES[coinStyleOf(matchOf(italy, poland, true, "Coupe du monde 1982").setup)]); },
         "Pièce officielle des sélections"},
        {"the coin of a Nations League match",
         [&] {
             // The stage text carries a matchday after the competition's name and the ground is
             // not neutral; the coin must still be the national teams' one.
             return std::string(COIN_NAMES[coinStyleOf(matchOf(national("FRA"), national("ESP"), false,
                                                                "Ligue des nations - Journée 2").setup)]);
         },
         "Pièce officielle des sélections"},
        {"the coin of a European championship match",
         [&] {
             return std::string(COIN_NAMES[coinStyleOf(
                 matchOf(national("FRA"), national("ESP"), true, "Championnat d'Europe - Finale").setup)]);
         },
         "Pièce officielle des sélections"},
        {"a name read whatever its letter case", [] { return std::string(COIN_NAMES[coinStyleFor("coupe du monde", false, false, false)]); },
         "Pièce officielle des sélections"},
        {"the talk to the side listed at home on a neutral ground",
         [&] { return afterCompetition(lockerSpeech(matchOf(italy, poland, true, "Match amical"), 0, 0)); },
         "Terrain neutre : à nous de mettre le public de notre côté."},
        {"the talk to the side listed away on a neutral ground",
         [&] { return afterCompetition(lockerSpeech(matchOf(italy, poland, true, "Match amical"), 1, 0)); },
         "Terrain neutre : à nous de mettre le public de notre côté."},
        {"the talk at home",
         [&] { return afterCompetition(lockerSpeech(matchOf(club, italy, false, "Match amical"), 0, 0)); },
         "On est chez nous, le public va nous pousser : je veux de l'intensité dès la première minute."},
        {"a side out in the second group round",
         [&] {
             g_career.mode = MODE_CUSTOM;
             worldCup1982(italy, poland);
             return tournamentStatus(0, italy);
         },
         "Deuxième tour"},
        {"a side out in the first group round",
         [&] {
             g_career.mode = MODE_CUSTOM;
             worldCup1982(italy, poland);
             return tournamentStatus(0, poland);
         },
         "phase de groupes"},
        {"the legends hub's subtitle",
         [&] {
             g_career.mode = MODE_CUSTOM;
             worldCup1982(italy, poland);
             return hubSubtitle();
         },
         "Légendes : Coupe du monde 1982"},
        {"a custom competition's subtitle",
         [&] {
             g_career.mode = MODE_CUSTOM;
             // With no competition in the season there is no name to show, so the subtitle falls
             // back to the general wording.
             g_career.season.competitions.clear();
             return hubSubtitle();
         },
         "Compétition personnalisée"},
        {"a national-team career's save",
         [&] {
             g_career.mode = MODE_NATIONAL;
             g_career.intlType = EURO_TOURNAMENT;
             g_career.year = 2028;
             // The season begins the year before the tournament. Date 45 of a season begun in 2027
             // falls in the following June, hence "Juin 2028", whereas date 10.5 in the custom
             // save below stays in October of its own season year.
             g_career.season.year = 2027;
             g_career.season.date = 45;
             g_career.season.controlledTeams = {national("FRA")};
             return saveDescription(g_career);
         },
         "France - Euro 2028 - Juin 2028"},
        {"a custom competition's save",
         [&] {
             g_career.mode = MODE_CUSTOM;
             g_career.customDef.name = "Coupe des Amis";
             g_career.season.year = 2026;
             g_career.season.date = 10.5;
             // Both controlled sides are listed, joined by a comma, the national team under its
             // country's name.
             g_career.season.controlledTeams = {club, national("ITA")};
             return saveDescription(g_career);
         },
         "Club Test, Italie - Coupe des Amis - Octobre 2026"},
        {"an international's contract in a national squad",
         [&] {
             // The same contract kind is used here and in the next case; only the team differs. A
             // national squad shows nothing, a club shows "Ama".
             Player p;
             p.contractKind = 2;
             return squadContractText(national("FRA"), p);
         },
         ""},
        {"an amateur's contract at his club",
         [&] {
             Player p;
             p.contractKind = 2;
             return squadContractText(club, p);
         },
         "Ama"},
        {"the best player of a national-team career, where no club season is played",
         [] {
             g_career.mode = MODE_NATIONAL;
             BallonNominee n;
             n.overall = 96;
             return ballonFiguresText(n);
         },
         "Saison des clubs non simulée : élu sur sa note (96)"},
        {"the best player of a club career",
         [] {
             g_career.mode = MODE_CLUB;
             BallonNominee n;
             // Eleven goals, one assist and fourteen matches cover both the plural and the
             // singular: "1 passe" must not take an s.
             n.goals = 11;
             n.assists = 1;
             n.matches = 14;
             return ballonFiguresText(n);
         },
         "11 buts  /  1 passe  /  14 matchs"},
        {"a ground two tables spell with other capitals",
         [] {
             // The club's stadium has a small s in "stade" where the expected venue has a capital.
             // The two must merge into one entry that keeps the capital.
             addClub("MAR", "Ittihad Tanger", "Grand stade de Tanger", "Tanger");
             std::string grounds;
             // Joins every venue that mentions Tanger, so a duplicate left in the list would show
             // up after " | " and fail the comparison.
             for (const std::string& v : nationVenues(nation("MAR")))
                 if (v.find("Tanger") != std::string::npos) grounds += (grounds.empty() ? "" : " | ") + v;
             return grounds;
         },
         "Grand Stade de Tanger (Tanger)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a blank career, so that a mode, competition or controlled team set
        // by an earlier closure cannot leak into this label.
        g_career = Career();
        EXPECT_EQ(c.label(), c.expected);
    }
}

}  // namespace
