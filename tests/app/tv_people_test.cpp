// The broadcast people: the presenters' names and the guests' rows, the look
// of any named broadcaster, and a team's player to watch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/media/tv_people.h"
#include "tests/support/world_fixture.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// Recomputes what the broadcast tables and lookups must give, then compares. A name is hashed by
// fnv1a and derived cuts that hash into a look, which expectLook sets against tvLook's answer; a
// guest's own row wins over the hash. The hosts' names are replayed from a fixed seed, with the
// crews' and guests' names barred, and must equal TV_HOSTS row by row. The StarOf fixture puts
// small squads into g_world and asks starOf which player to watch.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    // Read as unsigned: the UTF-8 bytes of an accented letter exceed 127, and a signed char would
    // sign-extend and disturb the upper bits of h.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

TvPerson derived(const std::string& name, int woman) {
    // The multiplication mixes the hash before its bits are split. For "abc" h is 70996891: skin
    // 2218652 % 6 = 2, hair 138665 % 6 = 5, suit 8666 % 5 = 1, so 0x3A2A24, as in the first case
    // below.
    const uint32_t h = fnv1a(name) * 0x9E3779B1u;
    static const uint32_t suits[5] = {0x2A2F44, 0x3A2A24, 0x22252E, 0x2E3A2A, 0x3A3A3A};
    return TvPerson{"", woman, (int)((h >> 5) % 6), (int)((h >> 9) % 6), suits[(h >> 13) % 5]};
}

void expectLook(const TvPerson& got, const TvPerson& want, const std::string& what) {
    EXPECT_STREQ(got.name, want.name) << what;
    EXPECT_EQ(got.woman, want.woman) << what;
    EXPECT_EQ(got.skin, want.skin) << what;
    EXPECT_EQ(got.hair, want.hair) << what;
    EXPECT_EQ(got.clothes, want.clothes) << what;
}

TEST(TvLook, GuestsKeepTheirRowOthersTakeTheirNamesHash) {
    const TvPerson& guest = TV_CONSULTANTS[3];
    const std::string spaced = std::string(guest.name) + " ";
    struct Case {
        std::string name;
        int woman;
        TvPerson want;
    } cases[] = {
        {"abc", 0, {"", 0, 2, 5, 0x3A2A24}},
        {"", 1, {"", 1, 1, 3, 0x2E3A2A}},
        {guest.name, 1 - guest.woman, guest},                  // the woman flag asked is ignored
        {spaced, 0, derived(spaced, 0)},                        // not byte for byte a guest's name
        {"Présentatrice Inconnue", 1, derived("Présentatrice Inconnue", 1)},
    };
    for (const Case& c : cases) expectLook(tvLook(c.name, c.woman), c.want, "\"" + c.name + "\"");
    for (const TvPerson& g : TV_CONSULTANTS) expectLook(tvLook(g.name, 0), g, g.name);
}

// The presenters' names as drawn once from the French pools: the table must be
// exactly what this draw gives.
std::vector<std::string> drawHostNames(const std::set<std::string>& taken) {
    const NameLists& pool = namesFor(CULTURE_FRENCH);
    const std::vector<std::string>& women = femaleNamesFor(CULTURE_FRENCH);
    uint32_t s = 0x5EED7001u;
    auto next = [&s]() {
        s = s * 1664525u + 1013904223u;
        // The low bits of a generator modulo 2^32 repeat in short cycles, so they are dropped
        // before the modulo picks a name.
        return s >> 8;
    };
    std::set<std::string> used = taken;
    std::vector<std::string> names;
    for (const TvPerson& row : TV_HOSTS) {
        // One stream serves all rows, and a refused pair has already used two draws. Reordering
        // the rows, changing a woman flag, a pool or the barred names can therefore shift the
        // names that follow.
        for (;;) {
            const std::vector<std::string>& first = row.woman ? women : pool.first;
            const std::string& a = first[next() % first.size()];
            const std::string& b = pool.last[next() % pool.last.size()];
            const std::string name = a + " " + b;
            if (isListedName(name) || used.count(name)) continue;
            used.insert(name);
            names.push_back(name);
            break;
        }
    }
    return names;
}

TEST(TvHosts, NamesAreTheFixedDrawAndNobodyElses) {
    std::set<std::string> others;
    for (const TvCrew& crew : TV_CREWS) {
        others.insert(crew.voice);
        others.insert(crew.secondVoice);
    }
    // Must be complete before the draw, since a barred name makes the draw move on to another
    // pair.
    for (const TvPerson& g : TV_CONSULTANTS) others.insert(g.name);
    const std::vector<std::string> drawn = drawHostNames(others);
    std::set<std::string> seen;
    for (int i = 0; i < NUM_TV_HOSTS; ++i) {
        const std::string name = TV_HOSTS[i].name;
        EXPECT_EQ(name, drawn[i]) << "row " << i;
        EXPECT_FALSE(isListedName(name)) << name;
        EXPECT_EQ(others.count(name), 0u) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        const bool man = i == 2 || i == 5 || i == 7 || i == 9;
        EXPECT_EQ(TV_HOSTS[i].woman, man ? 0 : 1) << "row " << i;
    }
    for (const std::string& name : others) EXPECT_FALSE(isListedName(name)) << name;
}

class StarOf : public ::testing::Test {
protected:
    WorldFixture world;
    int team = -1;

    // A squad of (position, rating, injury, suspension) rows, named P0, P1, ...
    void squad(std::initializer_list<std::array<int, 4>> rows) {
        // Each call moves team to the club just added, so a test can call squad twice and ask
        // about the second one alone.
        team = world.addTeam("FRA");
        int k = 0;
        for (const auto& r : rows) {
            Player p = ratedPlayer(1000 + k, r[0], r[1]);
            p.name = "P" + std::to_string(k++);
            p.injury = (uint8_t)r[2];
            p.suspension = (uint8_t)r[3];
            g_world.teams[team].squad.push_back(p);
        }
    }
};

TEST_F(StarOf, BestAvailableOutfielderFirstOnATie) {
    // A better keeper, an injured and a suspended forward; two at 75.
    squad({{0, 90, 0, 0}, {1, 60, 0, 0}, {3, 80, 2, 0}, {2, 75, 0, 0}, {3, 78, 0, 1}, {1, 75, 0, 0}});
    // P0 is the keeper, P2 injured, P4 suspended; P3 and P5 tie at 75 and the earlier in the squad
    // wins.
    EXPECT_EQ(starOf(team), "P3");
}

TEST_F(StarOf, NobodyQualifies) {
    squad({{0, 80, 0, 0}, {0, 70, 0, 0}});
    EXPECT_EQ(starOf(team), "") << "keepers only";
    squad({{0, 80, 0, 0}, {1, 70, 3, 0}, {2, 72, 0, 2}, {3, 75, 1, 1}});
    EXPECT_EQ(starOf(team), "") << "outfielders injured or suspended";
    EXPECT_EQ(starOf(-1), "");
}

}  // namespace
