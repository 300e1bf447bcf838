// The youth centres on a hand-made world: when a career has them, the 16
// centre teams and their squads, the season's cup, the ranking of their
// prospects, the reservations of the user's club and the season end's moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/pole_cup.h"
#include "career/save/fixed_text.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// Gives each test a club career at a French men's club, the state in which polesEnabled() holds.
// Tests then start the cup with startPoleCup, which fills g_career.poleTeams and sets poleCupComp,
// and change the career or the centres' squads from there. Everything lives in the globals
// g_world, g_career and g_rng.
struct Poles : ::testing::Test {
    WorldFixture world;
    // Copied while the fixture is constructed, before SetUp reseeds the generator. The destructor
    // puts it back, so later tests in the same run don't depend on this one.
    Rng savedRng = g_rng;
    int club = -1;
    ~Poles() override { g_rng = savedRng; }

    void SetUp() override {
        // The prospects are drawn at random, and a fixed seed makes every run draw the same ones.
        g_rng = Rng(0xC0FFEE);
        club = world.addTeam("FRA");
        g_world.teams[club].name = "Club test";
        g_career.mode = MODE_CLUB;
        g_career.userTeam = club;
        g_career.year = 2026;
        g_career.season.year = 2026;
    }
    // Valid only once a cup has been started: with poleCupComp at -1, at() throws instead of
    // reading outside the list.
    static Competition& cup() { return g_career.season.competitions.at(g_career.poleCupComp); }
    static Team& team(int t) { return g_world.teams.at(t); }
    // A side of the club of that category, of `players` players numbered 1 up.
    int side(int parent, int category, int players, int region = 0) {
        const int t = world.addTeam("FRA");
        team(t).name = "Équipe " + std::to_string(t);
        team(t).category = category;
        team(t).parent = parent;
        team(t).region = region;
        for (int i = 0; i < players; ++i) {
            // Ids stay distinct between sides as long as a side has at most 100 players, since
            // each team index gets its own block of 100.
            Player p = ratedPlayer(900000 + 100 * t + i, i % 4, 40);
            p.number = (uint8_t)(i + 1);
            team(t).squad.push_back(p);
        }
        return t;
    }
    // The career's U15 pyramid: one pool of those sides.
    static void u15Pyramid(const std::vector<int32_t>& sides) {
        // Adds to g_career.pyramids without replacing anything, so a test that calls it twice has
        // to clear the list in between.
        Pyramid p;
        p.key = "U15";
        p.tiers.resize(1);
        Pool pool;
        pool.teams = sides;
        pool.groups = {sides};
        p.pools.push_back(pool);
        g_career.pyramids.push_back(p);
    }
    // Starts the season's cup and plays it to its end in a few results.
    void finishedCup() {
        // No match is played. Setting the flag is enough for recruitment to open and for the
        // season's end to be tested.
        g_career.startPoleCup();
        cup().finished = true;
    }
};

}  // namespace

TEST_F(Poles, OnlyAClubCareerAtAFrenchMensClubHasThem) {
    const int women = world.addTeam("FRA");
    team(women).category = CAT_WOMEN;
    const int spanish = world.addTeam("ESP");
    struct Case {
        const char* what;
        int user;
        int mode;
        bool euroOnly, playOnly;
        bool enabled;
    } cases[] = {
        {"a French men's club", club, MODE_CLUB, false, false, true},
        {"a French women's club", women, MODE_CLUB, false, false, false},
        {"a Spanish club", spanish, MODE_CLUB, false, false, false},
        {"no club", -1, MODE_CLUB, false, false, false},
        {"European cups only", club, MODE_CLUB, true, false, false},
        {"matches without management", club, MODE_CLUB, false, true, false},
        {"a national-team career", club, MODE_NATIONAL, false, false, false},
        {"a custom career", club, MODE_CUSTOM, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_career.userTeam = k.user;
        g_career.mode = k.mode;
        g_career.euroOnly = k.euroOnly;
        g_career.opts[OPT_PLAY_ONLY] = k.playOnly;
        // A leftover index from an earlier season. When the career has no centres, startPoleCup
        // must reset it to -1, or the career would go on pointing at a competition that isn't its
        // cup.
        g_career.poleCupComp = 5;
        EXPECT_EQ(g_career.polesEnabled(), k.enabled);
        // The enabled case checks the answer only. Starting its cup here would fill poleTeams and
        // spoil the emptiness check of the cases after it.
        if (k.enabled) continue;
        g_career.startPoleCup();
        EXPECT_EQ(g_career.poleCupComp, -1);
        EXPECT_TRUE(g_career.poleTeams.empty());
    }
}

TEST_F(Poles, SixteenCentresWithTheirPlacesColoursAndSquads) {
    g_career.startPoleCup();
    ASSERT_EQ(g_career.poleTeams.size(), 16u);
    for (int row = 0; row < 16; ++row) {
        SCOPED_TRACE(row);
        // The order of poleTeams is the order of the POLES table, so entry `row` can be checked
        // against table row `row`.
        const Team& centre = team(g_career.poleTeams[row]);
        const std::string place = sanitize(POLES[row].name);
        EXPECT_EQ(centre.name, "Pôle Espoirs - " + place);
        EXPECT_EQ(centre.shortName, "Pôle " + std::to_string(row + 1));
        EXPECT_EQ(centre.stadium, "Site du Pôle Espoirs - " + place);
        EXPECT_EQ(centre.town, place);
        EXPECT_EQ(centre.category, CAT_YOUTH_CENTRE);
        EXPECT_EQ(centre.kind, 1);
        EXPECT_EQ(centre.parent, -1);
        EXPECT_EQ(centre.nation, World::nationIndex("FRA"));
        // Strengths run from 35 to 39 and start again every five rows: row 7 gives 35 + 2 = 37.
        EXPECT_EQ(centre.strength, (float)(35 + row % 5));
        // The id comes from the name alone, so it doesn't depend on how many teams the world
        // holds.
        EXPECT_EQ(centre.id, hashStr(centre.name));
        ASSERT_GE(centre.department, 0);
        EXPECT_STREQ(DEPTS[centre.department].code, POLES[row].department);
        EXPECT_EQ(centre.region, DEPTS[centre.department].region);
        EXPECT_EQ(centre.kits[0].shirt, 0x164B91);
        EXPECT_EQ(centre.kits[0].second, 0xFFFFFF);
        EXPECT_EQ(centre.kits[0].shorts, 0xFFFFFF);
        EXPECT_EQ(centre.kits[1].shirt, 0xFFFFFF);
        EXPECT_EQ(centre.kits[1].shorts, 0x164B91);

        // The first fill: 22 prospects, every second one 14, positions by squad size.
        ASSERT_EQ(centre.squad.size(), 22u);
        EXPECT_TRUE(centre.squadReady);
        std::set<int> numbers;
        // A prospect's position follows from the squad's size when he is added: sizes 0 and 1 give
        // position 0, 2 to 8 position 1, 9 to 15 position 2, and 16 to 21 position 3. That makes
        // 2, 7, 7 and 6 players.
        for (int n = 0; n < 22; ++n) {
            const Player& p = centre.squad[n];
            EXPECT_EQ(p.age, n % 2 == 1 ? 14 : 13) << n;
            EXPECT_EQ(p.pos, n <= 1 ? 0 : n <= 8 ? 1 : n <= 15 ? 2 : 3) << n;
            EXPECT_GE(p.potential, 65);
            EXPECT_LE(p.potential, 94);
            EXPECT_FALSE(p.female);
            EXPECT_EQ(p.nation, World::nationIndex("FRA"));
            // A set drops duplicates, so holding all of 1 to 22 after 22 players proves that no
            // number is shared.
            numbers.insert(p.number);
        }
        EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    }
    EXPECT_EQ(team(g_career.poleTeams[14]).region, DEPTS[team(g_career.poleTeams[14]).department].region);
}

TEST_F(Poles, TheSeasonsCupInWeek42) {
    g_career.startPoleCup();
    ASSERT_GE(g_career.poleCupComp, 0);
    const Competition& c = cup();
    // The name carries the year in which the cup is played, one after the season's starting year
    // 2026.
    EXPECT_EQ(c.name, "Coupe des Pôles Espoirs 2027");
    EXPECT_EQ(c.shortName, "Pôles Espoirs");
    EXPECT_EQ(c.kind, KIND_YOUTH_CENTRE);
    EXPECT_EQ(c.format, FMT_TOURNAMENT);
    EXPECT_EQ(c.meetings, 1);
    EXPECT_EQ(c.groupQualifiers, 2);
    EXPECT_EQ(c.startYear, 2026);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].name, "Phase de groupes");
    // Gathers the teams of all groups. Equality with poleTeams below shows that every centre was
    // drawn and no other team was.
    std::set<int32_t> drawn;
    for (const auto& group : c.stages[0].groups) {
        EXPECT_EQ(group.size(), 4u);
        drawn.insert(group.begin(), group.end());
    }
    EXPECT_EQ(drawn, std::set<int32_t>(g_career.poleTeams.begin(), g_career.poleTeams.end()));
    // Six consecutive days of week 42: three group matchdays, then the three knock-out rounds.
    ASSERT_EQ(c.stages[0].rounds.size(), 3u);
    // Dates are counted in weeks, so one day is 1/7: the third matchday falls on 42 + 2/7, about
    // 42.29.
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(c.stages[0].rounds[d].date, 42 + d / 7.0, 1e-9);
    ASSERT_EQ(c.stageDates.size(), 3u);
    // stageDates holds the knock-out rounds only. They carry on from the day after the last group
    // matchday, from 42 + 3/7 to 42 + 5/7.
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(c.stageDates[d], 42 + (d + 3) / 7.0, 1e-9);
    for (const MatchRes& m : c.matches) {
        EXPECT_EQ(m.neutral, 1);
        EXPECT_EQ(m.pensOnly, 1);
    }
    // The season of 2026 gives the final to the first centre of the list.
    const std::string venue = team(g_career.poleTeams[0]).stadium;
    EXPECT_EQ(g_career.finalVenues.at(g_career.poleCupComp), venue);
    EXPECT_EQ(g_career.season.news.back(), "Coupe des Pôles Espoirs : 4 groupes, quarts, demi-finales et finale sur " +
                                               venue + ". Matchs de 2 x 20 minutes ; TAB directs en phase finale.");
}

TEST_F(Poles, TheFinalMovesFromCentreToCentreWithTheYears) {
    struct Case {
        // The host row is the number of years since 2026, wrapped at 16 centres: 2041 gives 15,
        // and 2042 gives 16, which wraps to 0.
        int year;
        int row;
    } cases[] = {{2026, 0}, {2027, 1}, {2041, 15}, {2042, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.year);
        g_career.year = g_career.season.year = k.year;
        // Only the competitions are cleared. The centres made for the first case stay, so the
        // later ones test the change of host on the same list.
        g_career.season.competitions.clear();
        g_career.startPoleCup();
        EXPECT_EQ(g_career.finalVenues.at(g_career.poleCupComp), team(g_career.poleTeams[k.row]).stadium);
    }
}

TEST_F(Poles, CentresAreMadeOnceAndABrokenListPlaysNoCup) {
    // A centre team the world already holds is taken as it is.
    const int made = world.addTeam("FRA");
    // Name and category are those of the centre in row 5. The cup must adopt this team and fill
    // its empty squad, not add a second Dijon.
    team(made).name = "Pôle Espoirs - Dijon";
    team(made).category = CAT_YOUTH_CENTRE;
    g_career.startPoleCup();
    EXPECT_EQ(g_career.poleTeams[5], made);
    EXPECT_EQ(team(made).squad.size(), 22u);
    // Counted after the first start, so the 16 centres are included and the second start must add
    // no team.
    const size_t teams = g_world.teams.size();
    const std::vector<int32_t> centres = g_career.poleTeams;

    g_career.season.competitions.clear();
    g_career.startPoleCup();   // the next season: the same centres
    EXPECT_EQ(g_career.poleTeams, centres);
    EXPECT_EQ(g_world.teams.size(), teams);
    EXPECT_GE(g_career.poleCupComp, 0);

    // A list whose ninth entry is no centre: the eight before it are topped up, no cup.
    for (int32_t t : centres) team(t).squad.pop_back();
    // The user's club is not a youth centre, which breaks the list at index 8.
    g_career.poleTeams[8] = club;
    g_career.startPoleCup();
    EXPECT_EQ(g_career.poleCupComp, -1);
    // Goes through the saved copy, because the live list no longer names the ninth centre. The
    // squads had 21 after the pop_back. Those at 0 to 7 were refilled before the broken entry was
    // met, and the rest were never reached.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(team(centres[i]).squad.size(), i < 8 ? 22u : 21u) << i;
    // Centres are made only for an empty list. A list of the wrong length is left as it stands, so
    // its size remains 15.
    g_career.poleTeams.pop_back();   // fifteen centres: no cup either, and the list is not made again
    g_career.startPoleCup();
    EXPECT_EQ(g_career.poleCupComp, -1);
    EXPECT_EQ(g_career.poleTeams.size(), 15u);
}

TEST_F(Poles, TopUpsAreThirteenWithTheSmallestFreeNumbers) {
    g_career.startPoleCup();
    struct Case {
        const char* what;
        std::vector<int> lost;   // shirt numbers of the prospects who left
    } cases[] = {{"numbers 20 to 22", {20, 21, 22}}, {"numbers 2, 4 and 6", {2, 4, 6}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int centre = g_career.poleTeams[3];
        fillPole(centre, true);
        std::vector<Player>& squad = team(centre).squad;
        // erase_if keeps the order of those who stay. The 19 left fill indexes 0 to 18, and the
        // newcomers land at 19, 20 and 21.
        std::erase_if(squad, [&](const Player& p) {
            return std::find(k.lost.begin(), k.lost.end(), p.number) != k.lost.end();
        });
        fillPole(centre, false);
        ASSERT_EQ(squad.size(), 22u);
        for (size_t i = 0; i < 3; ++i) {
            const Player& p = squad[19 + i];
            EXPECT_EQ(p.number, k.lost[i]);
            // The position depends on the squad's size at that moment, not on who left. Sizes 19
            // to 21 all give position 3, whatever positions the lost prospects had.
            EXPECT_EQ(p.pos, 3);   // by squad size: forwards
            // A top-up brings in 13-year-olds only, unlike the first fill, where every second
            // prospect is 14.
            EXPECT_EQ(p.age, 13);
        }
    }
}

TEST(PolesSave, ACareerWithItsCentresSavesAndLoads) {
    SmallCareer small;
    // The small career is brought into the state polesEnabled() asks for. The centre list is
    // emptied so that startPoleCup makes the centres afresh.
    g_career.mode = MODE_CLUB;
    g_career.euroOnly = false;
    g_career.opts[OPT_PLAY_ONLY] = 0;
    g_career.poleTeams.clear();
    g_career.startPoleCup();
    ASSERT_EQ(g_career.poleTeams.size(), 16u);
    const std::vector<int32_t> centres = g_career.poleTeams;
    const std::string bytes = SmallCareer::save();
    ASSERT_TRUE(SmallCareer::load(bytes));
    EXPECT_EQ(g_career.poleTeams, centres);
    for (int32_t t : centres) {
        EXPECT_EQ(g_world.teams.at(t).category, CAT_YOUTH_CENTRE);
        EXPECT_EQ(g_world.teams.at(t).squad.size(), 22u);
    }
    // Saving the loaded career must give the same bytes, which also covers fields that the checks
    // above don't name.
    EXPECT_EQ(SmallCareer::save(), bytes);
}

TEST_F(Poles, RecruitmentRefusalsComeInOrder) {
    const int u15 = side(club, CAT_U15, 27), u17 = side(club, CAT_U17, 20);
    const int other = world.addTeam("FRA");
    const int otherU15 = side(other, CAT_U15, 10);
    g_career.startPoleCup();
    const std::vector<Player>& prospects = team(g_career.poleTeams[2]).squad;
    const int first = prospects[0].id;
    std::string message;
    // Tries a reservation that must fail and returns the reason given. It also checks that a
    // refusal leaves no trace: neither the reservations nor the news may grow. An unexpected
    // success comes back as "accepted" and so fails the comparison.
    auto refused = [&](int player, int target) {
        const size_t recruits = g_career.poleRecruits.size(), news = g_career.season.news.size();
        message.clear();
        const bool done = g_career.recruitPole(player, target, message);
        EXPECT_EQ(g_career.poleRecruits.size(), recruits);
        EXPECT_EQ(g_career.season.news.size(), news);
        return done ? std::string("accepted") : message;
    };
    // Player and side are both valid here, so the unfinished cup is the only ground for refusal.
    EXPECT_EQ(refused(first, u15), "Le recrutement ouvre après la finale des Pôles Espoirs.");
    cup().finished = true;
    EXPECT_EQ(refused(123456789, u15), "Ce joueur n'est plus au Pôle Espoirs.");
    // This player exists, but in one of the club's own sides. Only players found in a centre's
    // squad can be reserved.
    EXPECT_EQ(refused(team(u17).squad[0].id, u15), "Ce joueur n'est plus au Pôle Espoirs.");
    EXPECT_EQ(refused(first, u17), "Choisissez une équipe U15.");
    EXPECT_EQ(refused(first, -1), "Choisissez une équipe U15.");
    // Each call passes the earlier checks and fails the next: the cup's end, the prospect, a U15
    // side, then the club that owns it.
    EXPECT_EQ(refused(first, otherU15), "Choisissez une équipe U15 de votre club.");

    ASSERT_TRUE(g_career.recruitPole(first, u15, message));
    ASSERT_EQ(g_career.poleRecruits.size(), 1u);
    EXPECT_EQ(g_career.poleRecruits[0].playerId, first);
    EXPECT_EQ(g_career.poleRecruits[0].team, u15);
    EXPECT_EQ(g_career.poleRecruits[0].year, 2027);
    EXPECT_EQ(g_career.season.news.back(), prospects[0].name + " rejoindra " + team(u15).name + " la saison prochaine.");
    EXPECT_EQ(refused(first, u15), "Ce joueur est déjà réservé.");

    // 27 players and 3 reservations: a fourth is refused.
    ASSERT_TRUE(g_career.recruitPole(prospects[1].id, u15, message));
    ASSERT_TRUE(g_career.recruitPole(prospects[2].id, u15, message));
    // Reservations count against the limit before anyone has moved: 27 + 3 = 30. Without that, a
    // side could promise more places than it has.
    EXPECT_EQ(refused(prospects[3].id, u15), "Effectif U15 complet (30 joueurs maximum).");

    // Outside a club career the recruitment is closed whatever the cup.
    g_career.euroOnly = true;
    EXPECT_EQ(refused(prospects[4].id, u15), "Le recrutement ouvre après la finale des Pôles Espoirs.");
}

TEST_F(Poles, ReservedProspectsJoinTheirSideWhileItHasRoom) {
    const int u15 = side(club, CAT_U15, 27);
    u15Pyramid({u15});
    finishedCup();
    const int centre = g_career.poleTeams[0];
    std::vector<Player> reserved;
    // Reserved out of squad order on purpose: the arrivals and their notices must follow the order
    // of the reservations. The players are copied first, because the season's end takes them out
    // of the centre.
    for (int i : {9, 7, 5}) {
        std::string message;
        reserved.push_back(team(centre).squad[i]);
        ASSERT_TRUE(g_career.recruitPole(reserved.back().id, u15, message)) << message;
    }
    // A fourth reservation, as a full side no longer takes one: it waits.
    const Player late = team(centre).squad[3];
    // Written straight into the list, since recruitPole would refuse it with 27 players and 3
    // reservations.
    g_career.poleRecruits.push_back({late.id, u15, 2027});

    std::vector<std::string> notices;
    g_career.finishPoleSeason(notices);
    const std::vector<Player>& squad = team(u15).squad;
    ASSERT_EQ(squad.size(), 30u);
    for (int i = 0; i < 3; ++i) {
        const Player& moved = squad[27 + i];
        EXPECT_EQ(moved.id, reserved[i].id);
        // The side's own players wear 1 to 27, so the newcomers get the next free numbers, 28, 29
        // and 30.
        EXPECT_EQ(moved.number, 28 + i);
        EXPECT_EQ(moved.contractKind, 2);
        EXPECT_EQ(moved.wage, 0);
        EXPECT_EQ(moved.contractYears, 0);
        EXPECT_EQ(moved.apps + moved.goals + moved.assists, 0);
        EXPECT_EQ(notices[i], reserved[i].name + " (" + std::to_string(reserved[i].age) + " ans) quitte " +
                                  team(centre).name + " et rejoint " + team(u15).name + ".");
    }
    ASSERT_EQ(notices.size(), 4u);
    // The third arrival brings the side to 30, so the fourth finds no room. He is reported, not
    // dropped.
    EXPECT_EQ(notices[3], late.name + " : arrivée U15 reportée, effectif complet.");
    // The centre is topped up with three 13-year-olds; the late prospect stays reserved.
    EXPECT_EQ(team(centre).squad.size(), 22u);
    EXPECT_EQ(team(centre).squad.back().age, 13);
    // Reservations that were carried out leave the list. The postponed one stays in it, and its
    // prospect still counts among the centre's 22.
    ASSERT_EQ(g_career.poleRecruits.size(), 1u);
    EXPECT_EQ(g_career.poleRecruits[0].playerId, late.id);
}

TEST_F(Poles, OldProspectsGoToAU15SideOfTheirRegion) {
    finishedCup();
    const int guadeloupe = g_career.poleTeams[14];
    const int region = team(guadeloupe).region;
    ASSERT_GE(region, 0);
    struct Case {
        const char* what;
        bool sideInRegion;
    } cases[] = {{"a side of the region", true}, {"none in the region", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int far = side(club, CAT_U15, 5, 0);   // numbers 1 to 5 taken
        // Both sides belong to the club and differ in region. In the second case this one still
        // exists in the world but not in the U15 pyramid, and it must not be chosen: only sides in
        // that pyramid can take a prospect.
        const int near = side(club, CAT_U15, 5, region);
        g_career.pyramids.clear();
        u15Pyramid(k.sideInRegion ? std::vector<int32_t>{far, near} : std::vector<int32_t>{far});
        // Reaching 15 is what sends a prospect away without a reservation. The others are 13 or 14
        // and stay, as the single notice below confirms.
        team(guadeloupe).squad[4].age = 15;
        const Player old = team(guadeloupe).squad[4];
        std::vector<std::string> notices;
        g_career.finishPoleSeason(notices);
        const int target = k.sideInRegion ? near : far;
        ASSERT_EQ(team(target).squad.size(), 6u);
        EXPECT_EQ(team(target).squad.back().id, old.id);
        EXPECT_EQ(team(target).squad.back().number, 6);
        EXPECT_EQ(notices, (std::vector<std::string>{old.name + " (15 ans) quitte " + team(guadeloupe).name +
                                                     " et rejoint " + team(target).name + "."}));
    }
}

TEST_F(Poles, RankingCountsTheCupsGoalsAssistsAndMatches) {
    EXPECT_TRUE(g_career.poleRanking().empty());   // no cup yet
    g_career.startPoleCup();
    // With every skill at 50 each prospect's overall is 50, so differences in score come from the
    // cup alone.
    for (int32_t t : g_career.poleTeams)
        for (Player& p : team(t).squad) p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = 50;
    Competition& c = cup();
    MatchRes& played = c.matches[0];
    // Only a match marked as played counts towards the matches of its two centres.
    played.played = 1;
    const Team& home = team(played.home);
    const int scorer = home.squad[20].id, provider = home.squad[18].id, alone = home.squad[21].id;
    team(played.home).squad[20].apps = 3;
    c.events.push_back(MEv{0, scorer, provider, played.home, MEvKind::Goal, 10, 0, 0});
    // A provider id of 0 means a goal without an assist. The yellow card after it must not change
    // the score.
    c.events.push_back(MEv{0, alone, 0, played.home, MEvKind::Goal, 20, 0, 0});
    c.events.push_back(MEv{0, alone, 0, played.home, MEvKind::Yellow, 30, 0, 0});

    const std::vector<BallonNominee> ranking = g_career.poleRanking();
    ASSERT_EQ(ranking.size(), 16u * 22u);
    auto find = [&](int id) {
        // The result is dereferenced unchecked, so the id must be in the ranking. It is, because
        // all 16 x 22 = 352 prospects are listed, those without a goal included.
        return *std::find_if(ranking.begin(), ranking.end(), [id](const BallonNominee& n) { return n.playerId == id; });
    };
    const BallonNominee top = find(scorer);
    EXPECT_EQ(textOf(top.name), home.squad[20].name);
    EXPECT_EQ(top.team, played.home);
    EXPECT_EQ(top.goals, 1);
    EXPECT_EQ(top.assists, 0);
    EXPECT_EQ(top.overall, 50);
    EXPECT_EQ(top.matches, 1);   // his three appearances, capped by his centre's one cup match
    // A goal is worth 8, an assist 5 and a match 1, on top of the overall. The scorer gets 8 + 50
    // + 1 = 59, ahead of 58 for the unassisted goal and 55 for the provider.
    EXPECT_EQ(top.score, 8 + 50 + 1);
    EXPECT_EQ(find(provider).assists, 1);
    EXPECT_EQ(find(provider).score, 5 + 50);
    EXPECT_EQ(find(alone).assists, 0);   // a goal without an assist credits nobody
    EXPECT_EQ(find(alone).score, 8 + 50);
    EXPECT_EQ(ranking[0].playerId, scorer);
    EXPECT_EQ(ranking[1].playerId, alone);
    EXPECT_EQ(ranking[2].playerId, provider);
    // Every other prospect scores 50: lower ids first.
    for (size_t i = 4; i < ranking.size(); ++i) {
        EXPECT_EQ(ranking[i].score, 50);
        EXPECT_LT(ranking[i - 1].playerId, ranking[i].playerId);
    }
}
