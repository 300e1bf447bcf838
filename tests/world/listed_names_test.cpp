// No generated person bears the name of a well-known real person: club
// presidents and women players are drawn at run time from the name pools, and a
// name of the compiled-in list (tools/gen_players_blocked.txt, kept as hashes)
// is drawn again. The database players and star players are checked against the
// same list by tests/tools/famous_names_test.py.
#include <gtest/gtest.h>

#include <string>

#include "../support/world_fixture.h"
#include "career/modes/women.h"
#include "world/names.h"
#include "world/rng.h"
#include "world/world.h"

TEST(ListedNames, PresidentNamesSkipListedPeople) {
    // The first two draws of a seed give the name the pools would form
    // unchecked; for each culture some seeds land on a listed person, and the
    // drawn name is then another one.
    for (int culture : {0, 1, 2, 3, 4, 5, 6, 8, 13, 18}) {
        const NameLists& names = namesFor(culture);
        int listedFirstDraws = 0;
        for (uint32_t seed = 0; seed < 60000; ++seed) {
            Rng r((uint64_t)seed * 2246822519ull + 99);
            const std::string& first = names.first[r.next() % names.first.size()];
            const std::string& last = names.last[r.next() % names.last.size()];
            const bool listed = isListedName(first + " " + last);
            listedFirstDraws += listed;
            const std::string drawn = randomFullName(culture, seed);
            EXPECT_FALSE(isListedName(drawn)) << culture << "/" << seed;
            if (!listed) {
                EXPECT_EQ(drawn, first + " " + last) << "an unlisted name is kept as drawn";
            }
        }
        EXPECT_GT(listedFirstDraws, 0) << "culture " << culture << ": the list forms no name of its pools";
    }
}

TEST(ListedNames, NoPresidentOrWomanOfTheBuiltWorldIsListed) {
    BuiltWorldFixture f;
    int women = 0;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const std::string president = presidentName(t);
        EXPECT_FALSE(isListedName(president)) << g_world.teams[t].name << ": " << president;
        if (!isWomenTeam(t)) continue;
        g_world.ensureSquad(t);
        ++women;
        for (const Player& p : g_world.teams[t].squad)
            EXPECT_FALSE(isListedName(p.name)) << g_world.teams[t].name << ": " << p.name.view();
    }
    EXPECT_GT(women, 0);
}
