// The coach's campaign plan, the hosts of an edition, the nations' stadiums and
// the venue of each match of a national-team career, on a hand-made world of
// the 211 national teams and a few clubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "competition/competition.h"
#include "tests/career/national_teams.h"
#include "tests/support/world_fixture.h"
#include "world/text_case.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Checks the sequence of campaigns a coach gets, the list of grounds built for a nation and the
// ground picked for a match. The plan tests set a nation and a category on a fresh Career and
// compare the campaigns as text. The venue tests work on the shared g_world and g_career: the
// national teams go in first, so a nation's index is also its team's index, and clubs and
// competitions are appended after that. matchVenue reads the career's mode and host list at each
// call, so both must be set before it.
std::vector<CoachCampaign> campaigns(std::initializer_list<std::array<int, 3>> rows) {
    std::vector<CoachCampaign> out;
    for (const auto& r : rows) out.push_back({r[0], r[1], r[2]});
    return out;
}

// One string per plan makes a failed comparison print both sequences in full: a row {1, 2028, 1}
// becomes "1/2028/1 ", and an empty plan the empty string.
std::string text(const std::vector<CoachCampaign>& plan) {
    std::string out;
    for (const CoachCampaign& c : plan) out += std::to_string(c.type) + "/" + std::to_string(c.year) + "/" +
                                               std::to_string(c.option) + " ";
    return out;
}

TEST(CoachPlan, FollowsTheNationsConfederationAndCategory) {
    std::vector<CoachCampaign> olympics;
    // 2028 to 2080 in steps of four gives 14 campaigns, as many as the yearly list below has from
    // 2027 to 2040.
    for (int y = 2028; y <= 2080; y += 4) olympics.push_back({7, y, 0});
    std::vector<CoachCampaign> u19;
    for (int y = 2027; y <= 2040; ++y) u19.push_back({9, y, 0});
    struct Case {
        const char* code;
        int category;
        std::vector<CoachCampaign> plan;
    };
    // In category 0 type 0 comes back every four years and the type between depends on the nation.
    // In category 1 ESP has type 8 in odd years around each type 7, while JPN has type 7 alone.
    const Case cases[] = {
        {"FRA", 0, campaigns({{1, 2028, 1}, {0, 2030, 1}, {1, 2032, 1}, {0, 2034, 1}, {1, 2036, 1}, {0, 2038, 1},
                              {1, 2040, 1}, {0, 2042, 1}, {1, 2044, 1}, {0, 2046, 1}, {1, 2048, 1}, {0, 2050, 1}})},
        {"MEX", 0, campaigns({{5, 2027, 0}, {0, 2030, 1}, {5, 2031, 0}, {0, 2034, 1}, {5, 2035, 0}, {0, 2038, 1},
                              {5, 2039, 0}, {0, 2042, 1}, {5, 2043, 0}, {0, 2046, 1}, {5, 2047, 0}, {0, 2050, 1}})},
        {"BRA", 0, campaigns({{3, 2028, 0}, {0, 2030, 1}, {3, 2032, 0}, {0, 2034, 1}, {3, 2036, 0}, {0, 2038, 1},
                              {3, 2040, 0}, {0, 2042, 1}, {3, 2044, 0}, {0, 2046, 1}, {3, 2048, 0}, {0, 2050, 1}})},
        {"NZL", 0, campaigns({{6, 2028, 0}, {0, 2030, 1}, {6, 2032, 0}, {0, 2034, 1}, {6, 2036, 0}, {0, 2038, 1},
                              {6, 2040, 0}, {0, 2042, 1}, {6, 2044, 0}, {0, 2046, 1}, {6, 2048, 0}, {0, 2050, 1}})},
        {"ESP", 1, campaigns({{8, 2027, 0}, {7, 2028, 0}, {8, 2029, 0}, {8, 2031, 0}, {7, 2032, 0}, {8, 2033, 0},
                              {8, 2035, 0}, {7, 2036, 0}, {8, 2037, 0}, {8, 2039, 0}, {7, 2040, 0}, {8, 2041, 0},
                              {8, 2043, 0}, {7, 2044, 0}})},
        {"JPN", 1, olympics},
        {"GER", 2, u19},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + std::to_string(k.category));
        auto c = std::make_unique<Career>();
        c->coachNation = nation(k.code);
        c->coachCat = k.category;
        EXPECT_EQ(text(c->coachPlan()), text(k.plan));
        // The first campaigns of the endless sequence are the plan's.
        for (size_t i = 0; i < k.plan.size(); ++i) EXPECT_EQ(text({c->coachCampaignAt((int)i)}), text({k.plan[i]}));
    }
    // A career that was given no nation has no plan.
    auto none = std::make_unique<Career>();
    EXPECT_TRUE(none->coachPlan().empty());
}

// Past its table the plan goes on by its rule, and the calendar's rows beyond
// the current campaign always exist.
TEST(CoachPlan, GoesOnPastItsTable) {
    struct Case {
        const char* code;
        int category, index;
        CoachCampaign want;
    };
    // Indices count from 0, so 12 is the first past FRA's twelve rows: 0/2050 is followed by
    // 1/2052. ESP's fourteen rows end with 7/2044, and its pattern goes on with 8/2045, 8/2047 and
    // 7/2048.
    const Case cases[] = {
        {"FRA", 0, 12, {1, 2052, 1}},  {"FRA", 0, 13, {0, 2054, 1}}, {"MEX", 0, 12, {5, 2051, 0}},
        {"GER", 2, 14, {9, 2041, 0}},  {"GER", 3, 20, {10, 2047, 0}}, {"ESP", 1, 14, {8, 2045, 0}},
        {"ESP", 1, 15, {8, 2047, 0}},  {"ESP", 1, 16, {7, 2048, 0}}, {"JPN", 1, 14, {7, 2084, 0}},
    };
    for (const Case& k : cases) {
        auto c = std::make_unique<Career>();
        c->coachNation = nation(k.code);
        c->coachCat = k.category;
        EXPECT_EQ(text({c->coachCampaignAt(k.index)}), text({k.want})) << k.code << " " << k.index;
    }
    auto c = std::make_unique<Career>();
    c->coachNation = nation("FRA");
    // The sizes follow max(12, count + 4): campaign 8 still fits the twelve rows with three to
    // come, campaign 9 needs a thirteenth.
    for (auto [index, size] : {std::pair{0, 12}, {8, 12}, {9, 13}, {12, 16}}) {
        c->coachCampaignCount = index;
        const std::vector<CoachCampaign> plan = c->coachPlan();
        // Stops here on a wrong size, because back() on an empty plan would be undefined.
        ASSERT_EQ((int)plan.size(), size) << index;
        EXPECT_EQ(text({plan.back()}), text({c->coachCampaignAt(size - 1)}));
    }
}

struct CoachVenues : ::testing::Test {
    WorldFixture fixture;

    // The fixture member is built before this body runs, so the national teams go into the world
    // it has set up.
    CoachVenues() {
        addNationalTeams();
    }
    // Appends a club and returns its index, which stays valid as the vector grows where a
    // reference might not. A parent of -1 means the club is nobody's reserve side.
    static int addClub(const char* code, const std::string& stadium, const std::string& town, float strength,
                       int parent = -1) {
        Team t;
        t.kind = 1;
        t.nation = nation(code);
        t.name = "Club " + stadium;
        t.stadium = stadium;
        t.town = town;
        t.strength = strength;
        t.parent = parent;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
};

TEST_F(CoachVenues, ComeFromTheTableTheNationalStadiumTheClubsAndNeutralNames) {
    const int lie = nation("LIE"), and_ = nation("AND"), fra = nation("FRA");
    g_world.teams[and_].stadium = "Estadi Nacional";
    addClub("AND", "Camp d'Encamp", "", 50);                          // no town: the bare stadium
    addClub("AND", "Estadi Comunal (Andorre-la-Vieille)", "Andorre-la-Vieille", 48);  // already placed
    addClub("AND", "Camp de la Massana", "La Massana", 44);           // too weak
    const int parent = addClub("FRA", "Stade A", "Ville A", 80);
    addClub("FRA", "Stade B", "Ville B", 90);
    addClub("FRA", "Stade C", "Ville C", 70);
    // At 95 it would come first among the French clubs if reserve sides counted.
    addClub("FRA", "Stade réserve", "Ville A", 95, parent);            // a reserve side: not a club of its own
    addClub("FRA", "Stade A", "Ville A", 60);                          // the same text once

    // No club is added here, so four neutral names make up the list, with the country's name in
    // the place of a town.
    EXPECT_EQ(nationVenues(lie), (std::vector<std::string>{"Stade municipal (Liechtenstein)",
                                                           "Stade olympique (Liechtenstein)",
                                                           "Stade de la capitale (Liechtenstein)",
                                                           "Stade régional (Liechtenstein)"}));
    // Clubs come after the national stadium by falling strength, 50 before 48. The club at 44 is
    // passed over although a place is free, and a neutral name brings the list to four.
    EXPECT_EQ(nationVenues(and_), (std::vector<std::string>{"Estadi Nacional", "Camp d'Encamp",
                                                            "Estadi Comunal (Andorre-la-Vieille)",
                                                            "Stade municipal (Andorre)"}));
    const std::vector<std::string> france = nationVenues(fra);
    // Ten grounds stand before the clubs, at 0 to 9. Stade B at 90 and Stade A at 80 take the last
    // two places, and Stade C at 70 is left out.
    ASSERT_EQ(france.size(), 12u);
    EXPECT_EQ(france[0], "Stade de France (Saint-Denis)");
    EXPECT_EQ(france[9], "Stade du Chaudron (Saint-Étienne)");
    EXPECT_EQ(france[10], "Stade B (Ville B)");
    EXPECT_EQ(france[11], "Stade A (Ville A)");
    // The first index outside each end of the nations gives an empty list.
    EXPECT_TRUE(nationVenues(-1).empty());
    EXPECT_TRUE(nationVenues(NUM_NATIONS).empty());
}

TEST_F(CoachVenues, AGroundIsListedOnceWithOrWithoutItsTown) {
    // The table's Moroccan grounds carry their towns; clubs playing there
    // name them bare, with another spelling of the town or with other
    // capitals: one entry each.
    const int mar = nation("MAR");
    addClub("MAR", "Stade Adrar", "", 70);
    addClub("MAR", "Grand Stade de Tanger", "Tanger", 68);
    addClub("MAR", "Grand stade de Tanger", "Tanger", 59);   // the same ground, another table's capitals
    addClub("MAR", "Complexe sportif de Fès", "Fès-Saïss", 66);
    addClub("MAR", "Stade Municipal de Berkane", "Berkane", 64);
    const std::vector<std::string> venues = nationVenues(mar);
    // A failed insert means a ground listed twice. Cutting the town and lowering the case makes
    // both spellings of the Tanger ground the same key.
    std::set<std::string> grounds;
    for (const std::string& v : venues) {
        const size_t open = v.rfind(" (");
        EXPECT_TRUE(grounds.insert(lowerCase(open == std::string::npos ? v : v.substr(0, open))).second) << v;
    }
    EXPECT_EQ(std::count(venues.begin(), venues.end(), "Stade Adrar (Agadir)"), 1);
    EXPECT_EQ(std::count(venues.begin(), venues.end(), "Stade Adrar"), 0);
    // The town is added even though the name already ends with it; it is left out only where the
    // name has it in brackets, as with "Estadi Comunal (Andorre-la-Vieille)".
    EXPECT_EQ(venues.back(), "Stade Municipal de Berkane (Berkane)");
}

TEST_F(CoachVenues, TheTableNamesNationsOfTheWorldWithTheirNationalStadiumFirst) {
    int texts = 0;
    for (const HostVenues& row : HOST_VENUES) {
        const int n = nation(row.code);
        ASSERT_GE(n, 0) << row.code;
        const std::string stadiums = row.stadiums;
        // Semicolons separate the grounds, so a row with two of them holds three.
        texts += 1 + (int)std::count(stadiums.begin(), stadiums.end(), ';');
        for (const NationStadium& s : NATION_STADIUMS)
            if (std::string(s.code) == row.code) {
                // Searching backwards from position 0 can match at the start alone, which makes
                // this a prefix test. The " (" keeps a longer name that merely begins the same way
                // from passing.
                EXPECT_EQ(stadiums.rfind(std::string(s.name) + " (", 0), 0u) << row.code;
            }
    }
    // Pins the size of the whole table: adding or removing a ground means changing this total.
    EXPECT_EQ(texts, 217);
}

struct CoachMatchVenue : CoachVenues {
    // These lookups run after the base class constructor, when the national teams are already in
    // the world.
    int esp = nation("ESP"), por = nation("POR"), ger = nation("GER"), ita = nation("ITA");

    // A final tournament: one group of four (matches 0..5) and the final (match 6).
    int tournament() {
        Competition c;
        c.format = FMT_TOURNAMENT;
        Stage groups;
        groups.type = STAGE_LEAGUE;
        Round round;
        // Each of the four teams meets the other three once. With ESP and POR as hosts, match 1 is
        // the one without a host, and match 5 has both.
        const int pairs[6][2] = {{esp, ger}, {ger, ita}, {por, ita}, {ger, por}, {ita, esp}, {por, esp}};
        for (int i = 0; i < 6; ++i) {
            MatchRes m;
            m.home = pairs[i][0];
            m.away = pairs[i][1];
            m.neutral = 1;
            // Match 1 is put in group 1 so that it goes to the second host; in group 0 it would go
            // to the first.
            m.group = (int16_t)(i == 1 ? 1 : 0);
            c.matches.push_back(m);
            round.matches.push_back(i);
        }
        groups.rounds = {round};
        Stage final;
        final.type = STAGE_KNOCKOUT;
        final.ties.resize(1);
        MatchRes m;
        m.home = ger;
        m.away = ita;
        m.neutral = 1;
        c.matches.push_back(m);
        // The six group matches took indices 0 to 5, so the final just added is 6.
        final.rounds = {Round{0, "Finale", {6}, false}};
        c.stages = {groups, final};
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // One fixture of another format.
    int friendly(int home, int away, bool neutral, int kind = 12, int hostTeam = -1) {
        Competition c;
        c.format = FMT_SUPER_CUP;
        c.kind = kind;
        c.hostTeam = hostTeam;
        MatchRes m;
        m.home = home;
        m.away = away;
        m.neutral = neutral;
        c.matches.push_back(m);
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // Which of a nation's grounds is picked can vary from match to match, so most checks ask for
    // the nation and not for one name.
    static bool in(const std::string& venue, int nation) {
        const std::vector<std::string> list = nationVenues(nation);
        return std::find(list.begin(), list.end(), venue) != list.end();
    }
};

TEST_F(CoachMatchVenue, PlaysTournamentsAtTheirHostsAndNationsAtHome) {
    g_career.mode = MODE_NATIONAL;
    // The order counts: ESP comes first and gets the final, POR second and gets group 1.
    g_career.intlHosts = {esp, por};
    const int t = tournament();
    EXPECT_EQ(matchVenue(t, 6), "Estadio de La Cartuja (Séville)");  // the final: the first host's main stadium
    struct Case {
        int match, venueNation;
    };
    // A host that plays is at home (Portugal the last host listed); else the group's host.
    for (const Case& k : {Case{0, esp}, Case{1, por}, Case{2, por}, Case{3, por}, Case{4, esp}, Case{5, por}})
        EXPECT_TRUE(in(matchVenue(t, k.match), k.venueNation)) << k.match << " " << matchVenue(t, k.match);
    EXPECT_EQ(matchVenue(t, 7), "");
    EXPECT_EQ(matchVenue(-1, 0), "");

    const int home = friendly(ger, ita, false);
    EXPECT_TRUE(in(matchVenue(home, 0), ger));
    // A youth side has a team index of its own, yet plays at the grounds of its nation.
    const int youth = youthNationTeam(ita, 1);
    const int youthHome = friendly(youth, ger, false);
    EXPECT_TRUE(in(matchVenue(youthHome, 0), ita));
    // The match is neutral for both teams, so the ground comes from the competition's host team.
    const int finalFour = friendly(esp, ger, true, 31, ita);
    EXPECT_TRUE(in(matchVenue(finalFour, 0), ita));
    EXPECT_EQ(matchVenue(friendly(esp, ger, true), 0), "");
    const int club = addClub("GER", "Stade X", "Ville X", 60);
    EXPECT_EQ(matchVenue(friendly(club, ger, false), 0), "");  // a club at home names none

    // The same match has the same venue; the main stadium most of the time.
    int main = 0;
    // Each round adds a new competition with the same teams, so the pick may differ between rounds
    // but not between two calls for one match.
    for (int i = 0; i < 60; ++i) {
        const int comp = friendly(ger, ita, false);
        EXPECT_EQ(matchVenue(comp, 0), matchVenue(comp, 0));
        main += matchVenue(comp, 0) == "Olympiastadion (Berlin)";
    }
    EXPECT_GE(main, 30);

    g_career.intlHosts.clear();
    EXPECT_EQ(matchVenue(t, 6), "");
    // The host is put back before the mode changes, so the mode alone explains the empty venue.
    g_career.intlHosts = {esp};
    g_career.mode = MODE_CLUB;
    EXPECT_EQ(matchVenue(t, 6), "");
    EXPECT_EQ(matchVenue(home, 0), "");
}

} // namespace
