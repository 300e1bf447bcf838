/*
 * Checks how the game world is built: the fixed order of teams, national strengths, foreign
 * leagues, squads, shirt numbers, ages, and the names and birthplaces derived from ids. Most cases
 * work on the shared g_world, so a fixture opens them: BuiltWorldFixture where the test reads a
 * finished world, WorldFixture where it adds its own teams by hand. Squads are made on demand, so
 * a test calls ensureSquad or generateSquad before it looks at players. Many expected values are
 * pinned results of seeded draws: adding, removing or reordering a draw in the generators changes
 * them even when the new result is just as plausible.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/world_fixture.h"
#include "world/geography.h"
#include "world/names.h"
#include "world/rng.h"
#include "world/squad.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Snapshot of the world as "name|id" strings in index order. Comparing two of them catches a
// moved, renamed, added or renumbered team, but no change in any other field.
std::vector<std::string> layout(const World& w) {
    std::vector<std::string> names;
    for (const Team& t : w.teams) names.push_back(t.name + "|" + std::to_string(t.id));
    return names;
}

}  // namespace

TEST(WorldBuild, FixedLayout) {
    BuiltWorldFixture f;
    const World& w = g_world;
    // An assertion rather than an expectation, because the lines below index teams directly and a
    // shorter list would be read out of bounds.
    ASSERT_GE((int)w.teams.size(), 211 + 571);
    EXPECT_EQ(w.firstClub, 211);
    EXPECT_EQ(w.teams[17].name, "France");
    EXPECT_EQ(w.teams[17].kind, 0);
    EXPECT_EQ(w.teams[17].nation, 17);
    EXPECT_EQ(w.teams[13].shortName, "ENG");
    EXPECT_EQ(w.leagueClubs[0].front(), 211);   // first club of ENG1
    EXPECT_EQ(w.teams[211].kind, 1);
    EXPECT_EQ(w.teams[211].nation, 13);
    // National teams sit at the index of their nation, so one number serves both as team and as
    // nation; other tests here rely on it when they loop over NUM_NATIONS.
    for (int m = 0; m < NUM_NATIONS; ++m) EXPECT_EQ(w.teams[m].nation, m);
    EXPECT_EQ(w.euroPool.size(), (size_t)NUM_EURO_POOL);
    EXPECT_EQ(w.worldPool.size(), (size_t)NUM_WORLD_POOL);
    EXPECT_EQ(w.extLeagueClubs.size(), (size_t)NUM_EXT_LEAGUES);
    for (int k : w.overseas) EXPECT_TRUE(w.validTeam(k));
    EXPECT_EQ(w.builtinCount, (int)w.teams.size());

    // Held as copied strings: w refers to g_world itself and shows the new contents after the
    // rebuild, so it could not serve as the old state.
    std::vector<std::string> first = layout(w);
    // Building over an already built world must start afresh; appending to the old teams would
    // make the second snapshot longer than the first.
    g_world.build();
    EXPECT_EQ(layout(g_world), first);
}

TEST(WorldBuild, NationalStrengthStaysNearTheTableRating) {
    BuiltWorldFixture f;
    for (int m = 0; m < NUM_NATIONS; ++m) {
        float r = (float)NATIONS[m].rating;
        float s = g_world.teams[m].strength;
        // A database rating below 1 means there is none, and the table's rating must then stand
        // exactly. Averaging it in would halve the strength: 42 and 0 would give 21.
        if (NATION_DB_RATING[m] < 1) EXPECT_EQ(s, r) << NATIONS[m].code;
        else EXPECT_LE(std::abs(s - r), 6.0f) << NATIONS[m].code;
    }
    // The mean of the two ratings, held within 6 of the table's.
    struct Case { const char* code; int table, database; float strength; };
    // France gives (91 + 86) / 2 = 88.5. Zambia's mean is 67.5, which is 15.5 above its 52, so it
    // stops at 52 + 6 = 58; KSA's 73.5 stops at 68 in the same way. These values are exact in a
    // float, so plain equality works.
    const Case cases[] = {
        {"FRA", 91, 86, 88.5f}, {"ENG", 89, 91, 90.0f}, {"ARG", 92, 87, 89.5f},
        {"AND", 42, 0, 42.0f},                           // no database rating
        {"ZAM", 52, 83, 58.0f}, {"KSA", 62, 85, 68.0f},  // far above the table: held at +6
    };
    for (const Case& c : cases) {
        const int m = World::nationIndex(c.code);
        ASSERT_GE(m, 0) << c.code;
        // Both source ratings are pinned beside the result, so a failure tells an edited table
        // apart from a changed formula.
        EXPECT_EQ(NATIONS[m].rating, c.table) << c.code;
        EXPECT_EQ(NATION_DB_RATING[m], c.database) << c.code;
        EXPECT_EQ(g_world.teams[m].strength, c.strength) << c.code;
    }
}

TEST(WorldBuild, ForeignRecordsReuseEarlierClubsAndSkipShortOnes) {
    WorldFixture f;
    World& w = g_world;
    // The only team here is the hand-made one at index 0, so the clubs have to start there.
    w.firstClub = 0;
    Team existing;
    existing.name = "Club Existant";
    w.teams.push_back(existing);
    // Records are split by semicolons and fields by bars: name, short name, a number, two colours
    // and an optional stadium. Of the five records, "Court" lacks its second colour and one has no
    // name, which leaves three clubs.
    const ExtLeagueDef leagues[] = {
        {"TST1", "Test", "ENG", 1, 2,
         "Club Existant|CEX|60|FF0000|FFFFFF;Court|CRT|50|000000;Nouveau_FC|NFC|55|FFFFFF|00FF00|Parc Neuf;"
         "|VID|50|000000|FFFFFF;Sans Stade|SST|40|112233|FFFFFF"},
    };
    buildForeignLeagues(w, leagues, 1);
    ASSERT_EQ(w.extLeagueClubs.size(), 1u);
    const std::vector<int32_t>& list = w.extLeagueClubs[0];
    ASSERT_EQ(list.size(), 3u);                 // four-field and empty-name records ignored
    EXPECT_EQ(list[0], 0);                      // the earlier club, not a second team
    // One team existed and two were added, since "Club Existant" only lends its index to the
    // league's list.
    EXPECT_EQ(w.teams.size(), 3u);
    const Team& fresh = w.teams[list[1]];
    // The underscore of the record is turned into a space in the team's name.
    EXPECT_EQ(fresh.name, "Nouveau FC");
    EXPECT_EQ(fresh.stadium, "Parc Neuf");
    EXPECT_EQ(fresh.kits[0].shorts, 0x00FF00);  // white shirt: shorts of the second colour
    EXPECT_EQ(w.teams[list[2]].stadium, "Stade Sans Stade");  // no stadium field
    // The league's "ENG" becomes nation index 13, the place of England in the fixed layout.
    EXPECT_EQ(w.teams[list[2]].nation, 13);
}

TEST(WorldBuild, FreeAgentsTeamMadeOnce) {
    BuiltWorldFixture f;
    // Read before the first call: the pool is appended to the team list on demand, so its index is
    // the old size.
    int before = (int)g_world.teams.size();
    int a = freeAgentsTeam();
    EXPECT_EQ(a, before);
    EXPECT_EQ(freeAgentsTeam(), a);
    EXPECT_EQ((int)g_world.teams.size(), before + 1);
    EXPECT_TRUE(g_world.teams[a].squadReady);
    EXPECT_EQ(g_world.teams[a].name, "Joueurs libres (sans club)");

    // After a rebuild (as a load does) a team of that name without nation is
    // found again and flagged instead of a second one being made.
    Team loaded = g_world.teams[a];
    loaded.freeAgentPool = false;
    // The copy above was taken by value because the rebuild replaces the team list; it is put back
    // afterwards, as the last team.
    g_world.build();
    g_world.teams.push_back(loaded);
    int again = freeAgentsTeam();
    EXPECT_EQ(again, (int)g_world.teams.size() - 1);
    EXPECT_TRUE(g_world.teams[again].freeAgentPool);
}

// A squad shows the same players, down to the values derived from their ids,
// whether it is generated first, after other squads, or after a rebuild.
TEST(Squads, SameSquadInTwoBuilds) {
    BuiltWorldFixture f;
    int club = g_world.leagueClubs[0][3];
    int generated = -1;  // a club without a database squad
    for (int i = g_world.firstClub; i < (int)g_world.teams.size(); ++i)
        if (g_world.teams[i].dbIndex < 0 && g_world.teams[i].kind == 1) generated = i;
    ASSERT_GE(generated, 0);
    // Makes the squad if needed and turns each player into one string, so a single comparison
    // covers stored and derived values. initPositions works on a copy, which leaves the world's
    // player as it was.
    auto players = [](int t) {
        g_world.ensureSquad(t);
        std::vector<std::string> out;
        for (const Player& p : g_world.teams[t].squad) {
            Player known = p;
            initPositions(known);
            int day, month, year;
            std::string place;
            playerBirth(p, 2026, day, month, year, place, 0, -1);
            out.push_back(p.name + fmt("/%d/%d/%d id %d foot %d natural %d born %d.%d.%d ", p.overall(), p.age,
                                       p.number, p.id, known.foot, known.naturalPos, day, month, year) +
                          place + fmt(" %d/%d/%d/%d contract %d", p.drib(), p.head(), p.posi(), p.comp(),
                                      contractYears(p)));
        }
        return out;
    };
    const auto a = players(club), b = players(generated);

    g_world.build();
    // Other squads are made first, then the two under test in the opposite order. Draws from a
    // generator shared between teams, or values tied to a running player counter, would come out
    // differently here.
    for (int t = 0; t < 400; ++t)
        if (t != club && t != generated) g_world.ensureSquad(t);
    EXPECT_EQ(players(generated), b);
    EXPECT_EQ(players(club), a);

    g_world.build();
    EXPECT_EQ(players(club), a);
    EXPECT_EQ(players(generated), b);
}

TEST(Squads, DatabaseSquadsKeptAndToppedUp) {
    BuiltWorldFixture f;
    int small = -1, big = -1;
    // Takes the first club of each sort. A negative dbIndex marks a club without a database squad
    // and must be skipped before it is used to index DBCLUBS.
    for (int i = g_world.firstClub; i < (int)g_world.teams.size(); ++i) {
        int db = g_world.teams[i].dbIndex;
        if (db < 0) continue;
        if (DBCLUBS[db].count <= 17 && small < 0) small = i;
        if (DBCLUBS[db].count >= 25 && big < 0) big = i;
    }
    ASSERT_GE(small, 0);
    ASSERT_GE(big, 0);
    g_world.ensureSquad(big);
    const Team& b = g_world.teams[big];
    // A squad this large is taken over whole: nobody is cut and no generated player is added.
    EXPECT_EQ((int)b.squad.size(), DBCLUBS[b.dbIndex].count);
    // Names are sanitized on their way from the table into the squad, so the raw table name has to
    // go through the same step before the comparison.
    EXPECT_EQ(b.squad[0].name, sanitize(PLAYERS[DBCLUBS[b.dbIndex].first].name));

    g_world.ensureSquad(small);
    const Team& s = g_world.teams[small];
    // A club with 17 database players, for example, gets three generated ones. The loop below
    // checks that these come after the database players, whose table order is kept.
    EXPECT_EQ(s.squad.size(), 20u);
    const DbClubDef& db = DBCLUBS[s.dbIndex];
    for (int i = 0; i < db.count; ++i) EXPECT_EQ(s.squad[i].name, sanitize(PLAYERS[db.first + i].name));
}

// Calls fillSquad directly on teams outside the world. Position 0 is a goalkeeper; 2 stands for
// any outfield player.
TEST(Squads, FillRules) {
    Team t;
    t.id = 77;
    t.strength = 60;
    Player outfield;
    outfield.pos = 2;
    // Twenty outfield players: only the first generated keeper joins.
    t.squad.assign(20, outfield);
    Rng rng(1);
    fillSquad(t, rng);
    // Size alone does not settle it: twenty players without a keeper still need one, which makes
    // 21.
    ASSERT_EQ(t.squad.size(), 21u);
    EXPECT_EQ(t.squad.back().pos, 0);
    // Twelve players with a keeper: topped up to twenty, the twelve first.
    Team u;
    u.id = 78;
    u.squad.assign(11, outfield);
    Player keeper;
    keeper.pos = 0;
    keeper.name = "Gardien";
    u.squad.push_back(keeper);
    fillSquad(u, rng);
    // Eleven outfield players and the keeper make 12, so eight are added. The keeper stays at
    // index 11, behind the eleven, because additions go to the end.
    EXPECT_EQ(u.squad.size(), 20u);
    EXPECT_EQ(u.squad[11].name, "Gardien");
    // Eighteen with a keeper: untouched.
    Team v;
    v.squad.assign(17, outfield);
    v.squad.push_back(keeper);
    fillSquad(v, rng);
    // Eighteen is not raised to twenty: twenty is the size a short squad is filled to, not a
    // minimum for every squad.
    EXPECT_EQ(v.squad.size(), 18u);
}

TEST(Squads, NationalSquadsWithinTheirCaps) {
    BuiltWorldFixture f;
    for (int m = 0; m < NUM_NATIONS; ++m) {
        g_world.ensureSquad(m);
        const Team& t = g_world.teams[m];
        int fromDb = 0, keepers = 0;
        // A set drops duplicates, so it matches the squad's size only when no two players share a
        // number.
        std::set<int> numbers;
        for (const Player& p : t.squad) {
            numbers.insert(p.number);
            EXPECT_GE(p.number, 1);
            EXPECT_LE(p.number, 99);
        }
        EXPECT_EQ(numbers.size(), t.squad.size()) << NATIONS[m].code;
        // Database players come first and carry their nation; count them.
        for (const Player& p : t.squad) {
            // Counts the leading run only: the first player of another nation, or of none, ends
            // the database part.
            if (p.nation != m) break;
            ++fromDb;
            keepers += p.pos == 0;
        }
        EXPECT_LE(fromDb, 23) << NATIONS[m].code;
        EXPECT_LE(keepers, 3) << NATIONS[m].code;
        EXPECT_GE(t.squad.size(), 18u) << NATIONS[m].code;
    }
    EXPECT_EQ(g_world.teams[17].squad.size(), 23u);
    EXPECT_EQ(g_world.teams[17].squad[0].number, 1);
}

TEST(Squads, ShirtNumbersRenumbered) {
    struct Case { std::vector<int> in, out; };
    // Valid numbers are reserved before free ones are given out: in the first case the second 7
    // gets 2, not 1, because a later player already holds 1. In the third, 120 is above 99 and
    // counts as no number, so it takes 1, the repeated 5 takes 2 and the 0 takes 3.
    const Case cases[] = {
        {{7, 7, 1}, {7, 2, 1}},         // the second 7 takes the smallest free number
        {{0, 0, 0}, {1, 2, 3}},
        {{5, 120, 5, 0}, {5, 1, 2, 3}},
        {{1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<Player> squad(c.in.size());
        for (size_t i = 0; i < c.in.size(); ++i) squad[i].number = (uint8_t)c.in[i];
        assignShirtNumbers(squad);
        for (size_t i = 0; i < c.in.size(); ++i) EXPECT_EQ(squad[i].number, c.out[i]) << i;
    }
    // More players than numbers: 1 to 98 are taken, the first player without a number gets 99, and
    // the next finds nothing free and also gets 99. Uniqueness therefore holds only up to 99
    // players.
    std::vector<Player> full(100);
    for (int i = 0; i < 98; ++i) full[i].number = (uint8_t)(i + 1);
    full[98].number = 0;
    full[99].number = 0;
    assignShirtNumbers(full);
    EXPECT_EQ(full[98].number, 99);
    EXPECT_EQ(full[99].number, 99);
}

TEST(Squads, YouthAndOlympicAges) {
    WorldFixture f;
    struct Case { int category, lo, hi; };
    // The bounds are inclusive and the bands overlap: an under-21 side may hold players of 18 or
    // 19, who would also fit the under-19 side.
    const Case cases[] = {{CAT_U19, 16, 19}, {CAT_U17, 15, 16}, {CAT_U15, 13, 14}, {CAT_U21, 18, 21}};
    for (const Case& c : cases) {
        Team t;
        t.id = 1000 + c.category;
        t.category = c.category;
        t.strength = 40;
        g_world.generateSquad(t);
        for (const Player& p : t.squad) {
            EXPECT_GE(p.age, c.lo);
            EXPECT_LE(p.age, c.hi);
            EXPECT_EQ(p.contractKind, 2);
            // Besides capping the value, this catches a potential that wrapped below zero, which
            // would show up as a large number.
            EXPECT_LE(p.potential, 99);
        }
    }
    Team olympic;
    olympic.id = 2024;
    olympic.kind = 0;
    olympic.nation = 17;
    olympic.category = CAT_OLYMPIC;
    olympic.strength = 3;  // weak selection: potentials must not wrap below zero
    g_world.generateSquad(olympic);
    int over = 0;
    for (const Player& p : olympic.squad) {
        over += p.age >= 24;
        EXPECT_EQ(p.nation, 17);
        EXPECT_LE(p.potential, 99);
    }
    // Exactly three players of 24 or more: fewer would fail as much as more would.
    EXPECT_EQ(over, 3);
}

// Skin tones by name culture, one uniform draw x each: the draws of these
// seeds are 0.033 (10), 0.114 (3), 0.172 (33), 0.212 (20), 0.302 (35),
// 0.387 (5), 0.432 (4), 0.502 (17), 0.579 (12), 0.591 (2), 0.618 (8),
// 0.682 (9), 0.806 (39) and 0.910 (23).
TEST(Squads, SkinTonesByCulture) {
    struct Case { int culture; uint64_t seed; int skin; };
    // Higher draws give lower tones, and each culture has its own limits. Culture 0 gives 3 at
    // 0.212, 2 at 0.302 and 0.432, 1 at 0.502 and 0 at 0.618; culture 4 still gives 3 at 0.302 and
    // reaches 0 only at 0.910.
    const Case cases[] = {
        {0, 20, 3}, {0, 35, 2}, {0, 4, 2}, {0, 17, 1}, {0, 8, 0}, {7, 10, 3}, {1, 12, 1}, {3, 9, 0},
        {22, 8, 2}, {22, 10, 2},
        {2, 3, 2}, {5, 33, 2}, {18, 20, 1}, {23, 2, 1}, {2, 8, 0},
        {4, 35, 3}, {4, 5, 2}, {4, 12, 2}, {4, 9, 1}, {4, 39, 1}, {4, 23, 0},
        {11, 12, 2}, {12, 8, 1}, {19, 3, 2}, {21, 23, 1},
        {13, 39, 3}, {14, 23, 2},
        {15, 3, 1}, {16, 23, 1}, {17, 10, 1}, {20, 8, 1},
        {6, 10, 1}, {8, 3, 0}, {24, 10, 1}, {9, 8, 0}, {10, 20, 0},
    };
    for (const Case& c : cases) {
        Rng r(c.seed);
        EXPECT_EQ(cultureSkin(c.culture, r), c.skin) << "culture " << c.culture << " seed " << c.seed;
        // A second generator with the same seed takes one draw; equal states show that cultureSkin
        // used exactly one whatever the culture, so the draws that follow it do not shift.
        Rng once(c.seed);
        once.uniform();
        EXPECT_EQ(r.state, once.state) << "one draw";
    }
}

// A youth intake takes its player from the range of POS_LIST of its type:
// goalkeepers, defenders, midfielders or forwards.
TEST(Squads, YouthIntakeByType) {
    WorldFixture f;
    Team club;
    club.name = "Club";
    club.kind = 1;
    club.strength = 50;
    club.nation = (int16_t)World::nationIndex("FRA");
    club.squadReady = true;
    g_world.teams.push_back(club);
    // Seeding the global generator makes the run repeatable, whatever earlier tests drew from it.
    g_rng = Rng(99);
    // Types 3 and 4 both give position 3, hence the min in the check. Twelve rounds repeat each
    // type with further draws.
    for (int round = 0; round < 12; ++round)
        for (int type = 0; type <= 4; ++type)
            EXPECT_EQ(g_world.makeYouth(0, type, 50).pos, std::min(type, 3)) << "type " << type;
}

// Women's sides: players of 18 to 34, drawn from the team's own generator.
TEST(Squads, WomensAges) {
    WorldFixture f;
    // Both start beyond the expected range, so the first player replaces them. The final checks
    // ask for 18 and 34 exactly: across the six squads the limits must be reached, not merely
    // respected.
    int youngest = 99, oldest = 0;
    for (uint32_t id = 1; id <= 6; ++id) {
        Team t;
        t.name = "Féminines";
        t.id = id;
        t.kind = 1;
        t.category = CAT_WOMEN;
        t.strength = 50;
        g_world.generateSquad(t);
        for (const Player& p : t.squad) {
            youngest = std::min(youngest, (int)p.age);
            oldest = std::max(oldest, (int)p.age);
        }
        // Pins the first six ages of one team, which shows a changed order of draws that the age
        // range alone would miss.
        if (id == 1) {
            std::vector<int> ages;
            for (size_t i = 0; i < 6; ++i) ages.push_back(t.squad[i].age);
            EXPECT_EQ(ages, (std::vector<int>{26, 29, 23, 19, 19, 18}));
        }
    }
    EXPECT_EQ(youngest, 18);
    EXPECT_EQ(oldest, 34);
}

// Generated clubs draw some players from other name cultures: a quarter of a
// French club's, (strength - 60) x 0.008 + 0.3 of any other club's. The names
// of a few generated players pin those chances and the draws around them.
TEST(Squads, ForeignPlayersOfGeneratedClubs) {
    struct Case { const char* nation; int culture; float strength; std::vector<std::string> names; };
    // By the formula, strength 85 gives 25 x 0.008 + 0.3 = 0.5 and strength 30 gives -30 x 0.008 +
    // 0.3 = 0.06. The two English cases differ in nothing else, so their lists differ because of
    // strength alone.
    const Case cases[] = {
        {"FRA", 0, 50, {"B. Perrot", "L. Hoarau", "J. Jiménez", "V. Giraud", "F. Dumont", "B. Morel", "M. Gauthier",
                        "J. Van den Broek"}},
        {"ENG", 1, 85, {"N. Ward", "S. Inoue", "S. James", "F. Vrdoljak", "K. Palmer", "N. Bishop", "A. Camara",
                        "F. Al-Sayed"}},   // half of them from abroad
        {"ENG", 1, 30, {"N. Ward", "E. Walton", "L. Cook", "L. Armstrong", "B. Cole", "M. Berry", "A. Parker",
                        "D. Hall"}},       // hardly any
    };
    for (const Case& c : cases) {
        Team t;
        t.id = 4321;
        t.kind = 1;
        t.nation = (int16_t)World::nationIndex(c.nation);
        t.culture = c.culture;
        t.strength = c.strength;
        std::vector<Player> squad;
        generateFakeSquad(t, 8, squad);
        std::vector<std::string> names;
        for (const Player& p : squad) names.push_back(p.name);
        EXPECT_EQ(names, c.names) << c.nation << " " << c.strength;
    }
}

TEST(Squads, IdentifiersAreUnique) {
    BuiltWorldFixture f;
    std::set<int> ids;
    size_t n = 0;
    for (int t = 0; t < 400; ++t) {
        g_world.ensureSquad(t);
        // Counts every player while the set keeps distinct ids; an id shared within a squad or
        // between two of the 400 teams leaves the set smaller than n.
        for (const Player& p : g_world.teams[t].squad) ids.insert(p.id), ++n;
    }
    EXPECT_EQ(ids.size(), n);
}

TEST(Names, RandomFullNameAndPresidents) {
    EXPECT_EQ(randomFullName(0, 42), randomFullName(0, 42));
    EXPECT_EQ(randomFullName(30, 42), randomFullName(0, 42));  // out of range reads as French
    EXPECT_EQ(randomFullName(-5, 7), randomFullName(0, 7));

    WorldFixture f;
    Team club;
    club.name = "Club";
    club.id = 123;
    club.culture = 0;
    club.town = "Reims";
    // Index 0 is the parent club. The reserve follows at 1 and the two looped teams at 2 and 3;
    // the parent fields below depend on this order.
    g_world.teams.push_back(club);
    Team reserve = club;
    reserve.parent = 0;
    reserve.id = 456;
    g_world.teams.push_back(reserve);
    Team loop = club;
    loop.parent = 3;  // a circular link: 2 -> 3 -> 2
    g_world.teams.push_back(loop);
    Team loop2 = club;
    loop2.parent = 2;
    g_world.teams.push_back(loop2);

    // The reserve has its own id, 456, yet answers as its parent does: the parent link is followed
    // before anything is derived from an id.
    EXPECT_EQ(presidentName(1), presidentName(0));
    EXPECT_EQ(presidentAge(1), presidentAge(0));
    EXPECT_EQ(presidentPlace(1), "Reims");
    EXPECT_GE(presidentAge(0), 42);
    EXPECT_LE(presidentAge(0), 74);
    // An index outside the team list gives an empty name, and 55 as the age, instead of a failure.
    EXPECT_EQ(presidentName(-1), "");
    EXPECT_EQ(presidentAge(99), 55);
    EXPECT_FALSE(presidentName(2).empty());  // terminates on the loop
    // A stored name and age take precedence over the derived ones, and the reserve sees them
    // through its parent.
    g_world.teams[0].presName = "Élue Présidente";
    g_world.teams[0].presAge = 61;
    EXPECT_EQ(presidentName(1), "Élue Présidente");
    EXPECT_EQ(presidentAge(1), 61);
}

// A French club's president was born in a town of his club's department or,
// a third of the time, of one chosen by population, by a draw seeded from
// the club's id.
TEST(Names, PresidentsBirthplace) {
    WorldFixture f;
    struct Case { uint32_t id; const char* dept; std::string place; };
    const Case cases[] = {
        {123, "29", "Concarneau (29)"}, {456, "29", "Landerneau (29)"}, {789, "13", "Aix-en-Provence (13)"},
        {0x7777, "13", "Aix-en-Provence (13)"},   // seed 0: the golden-ratio seed
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the new club is again at index 0, the one asked for below.
        g_world.teams.clear();
        Team club;
        club.name = "Club";
        club.id = c.id;
        club.culture = 0;
        // A town that must not appear in the result: once the department is known the birthplace
        // is drawn from the table, whereas the club without one in the test above gave its own
        // town.
        club.town = "Ailleurs";
        // A club stores its department as an index into DEPTS, not as the code, so the code has to
        // be looked up.
        for (int i = 0; i < NUM_DEPTS; ++i)
            if (std::string(DEPTS[i].code) == c.dept) club.department = i;
        g_world.teams.push_back(club);
        EXPECT_EQ(presidentPlace(0), c.place) << c.id;
    }
}

TEST(Names, PlayerBirth) {
    Player p;
    p.id = 5;
    p.name = "J. Test";
    p.age = 25;
    p.nation = 17;
    struct Case { int month, year; };
    // 2026 - 25 gives 2001, kept for months 7 and 12; months 1 and 6 give 2002. The year therefore
    // turns between June and July rather than at January.
    const Case cases[] = {{6, 2002}, {7, 2001}, {1, 2002}, {12, 2001}};
    for (const Case& c : cases) {
        p.birthMonth = (uint8_t)c.month;
        int d, m, y;
        std::string place;
        playerBirth(p, 2026, d, m, y, place, 0, 50);
        EXPECT_EQ(y, c.year) << c.month;
        EXPECT_GE(d, 1);
        // Days stop at 28, which makes the date valid in every month, February included.
        EXPECT_LE(d, 28);
        EXPECT_EQ(place.back(), ')');  // "Town (code)"
    }
    p.birthPlace = "Quimper";
    int d, m, y;
    std::string place;
    playerBirth(p, 2026, d, m, y, place, 0, 50);
    // A birthplace stored with the player is returned as it stands, without a code in brackets.
    EXPECT_EQ(place, "Quimper");

    Player kiwi;
    kiwi.nation = (int16_t)World::nationIndex("NZL");
    playerBirth(kiwi, 2026, d, m, y, place, 0, -1);
    EXPECT_EQ(place, "Nouvelle-Zélande");
    // With no nation and no department there is nothing to draw from, so the place reads as
    // unknown.
    Player nobody;
    playerBirth(nobody, 2026, d, m, y, place, 1, -1);
    EXPECT_EQ(place, "(inconnu)");
}

// Birth dates and places from a player's id and name: French towns for the
// French and for players without nation, the biggest towns of a listed
// nation, the nation's name for any other.
TEST(Names, BirthDataPinnedByIdAndName) {
    struct Case { int id; const char* name; const char* nation; int department; std::string birth; };
    // All are 25, so the year follows the month: August gives 2001, April 2002. The two players
    // with id 5 have different dates, since the name counts as well as the id.
    const Case cases[] = {
        {5, "J. Test", "FRA", 50, "9.8.2001 Albi (81)"},   // a department chosen by population
        {6, "J. Test", "FRA", 50, "14.12.2001 Carentan-les-Marais (50)"},
        {5, "A. Autre", "FRA", 12, "21.4.2002 Aix-en-Provence (13)"},
        {7, "J. Test", "", 50, "10.10.2001 La Hague (50)"},
        {8, "P. Silva", "BRA", -1, "3.9.2001 Rio de Janeiro (Brésil)"},
        {9, "P. Silva", "BRA", -1, "21.3.2002 São Paulo (Brésil)"},
        {10, "K. Tana", "JPN", -1, "20.2.2002 Sapporo (Japon)"},
        {11, "T. Kiwi", "NZL", -1, "25.5.2002 Nouvelle-Zélande"},
    };
    for (const Case& c : cases) {
        Player p;
        p.id = c.id;
        p.name = c.name;
        p.age = 25;
        p.nation = (int16_t)World::nationIndex(c.nation);
        int d, m, y;
        std::string place;
        playerBirth(p, 2026, d, m, y, place, 0, c.department);
        EXPECT_EQ(fmt("%d.%d.%d ", d, m, y) + place, c.birth) << c.id << " " << c.name;
    }
    // The French town maker alone, from fixed seeds.
    struct Town { uint64_t seed; int department; std::string town; };
    // The town need not lie in the department asked for: index 0 gives one in 69 here, and 500,
    // which is out of range, gives one in 95.
    const Town towns[] = {{1, 50, "Cherbourg-en-Cotentin (50)"}, {2, 50, "La Hague (50)"},
                          {3, 0, "Caluire-et-Cuire (69)"}, {4, 500, "Garges-lès-Gonesse (95)"}};
    for (const Town& t : towns) {
        Rng r(t.seed);
        EXPECT_EQ(pickFrenchTown(r, t.department), t.town) << t.seed;
    }
}

TEST(Names, FrenchTownCarriesItsDepartmentCode) {
    int hauteSavoie = -1;
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::string(DEPTS[i].code) == "74") hauteSavoie = i;
    ASSERT_GE(hauteSavoie, 0);
    Rng r(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pickFrenchTown(r, hauteSavoie).back(), ')');
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pickFrenchTown(r, 500).back(), ')');  // out of range: by population
    bool saw74 = false;
    // One hit in fifty is enough, because some draws go to a department chosen by population and
    // carry another code.
    for (int i = 0; i < 50; ++i) saw74 |= pickFrenchTown(r, hauteSavoie).find("(74)") != std::string::npos;
    EXPECT_TRUE(saw74);
}
