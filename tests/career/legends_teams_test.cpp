// The teams of the historic world cups on the real world: the participants of
// every edition, historic names, kits and squads, the listed players put into
// generated squads, the cache of the run and the 2026 field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/modes/legends.h"
#include "career/modes/legends_internal.h"
#include "career/modes/women.h"
#include "tests/career/legend_editions.h"
#include "tests/support/world_fixture.h"
#include "world/text.h"
#include "world/world.h"

namespace {

struct LegendsTeams : BuiltWorldTest {};

// The sanitized names of a squad row's players.
std::set<std::string> listedNames(const char* players) {
    // A row reads "name|position|rating;...". The names are sanitized here because they are
    // compared with the names stored in the players, and a set drops the order, which the squad
    // does not keep.
    std::set<std::string> names;
    for (const std::string& entry : splitW(players, ';')) names.insert(sanitize(splitW(entry, '|')[0].c_str()));
    return names;
}

std::set<std::string> squadNames(const Team& t) {
    std::set<std::string> names;
    for (const Player& p : t.squad) names.insert(p.name);
    return names;
}

const LegendSquadDef& legendSquadRow(int year, const char* key) {
    // The key must match in full, so "GER" does not find "GER:RFA".
    for (const LegendSquadDef& row : LEGEND_SQUADS)
        if (row.year == year && std::string(row.key) == key) return row;
    // A missing row marks the test as failed, yet a reference must still be returned, so the first
    // row stands in and the test runs on.
    ADD_FAILURE() << "no squad " << year << " " << key;
    return LEGEND_SQUADS[0];
}

// A fixture row of `count` listed players: goalkeepers first, then defenders,
// midfielders and forwards, rated 95 down to 70.
std::string listedPlayers(int count, int keepers) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // After the keepers the position follows i % 3: with 3 keepers, i = 3 is a defender, 4 a
        // midfielder and 5 a forward.
        const char* pos = i < keepers ? "G" : i % 3 == 0 ? "D" : i % 3 == 1 ? "M" : "A";
        // The letters make each name unique, from "Legende Aa" at i = 0 to "Legende Za" at i = 25.
        // The tests count players by name, so two equal names would make the totals wrong.
        text += fmt("%sLegende %c%c|%s|%d", i ? ";" : "", 'A' + i % 26, 'a' + i / 26, pos, 95 - i);
    }
    return text;
}

bool sortedByRating(const Team& t) {
    // Equal ratings may stand in either order, since only a strictly higher rating has to come
    // first.
    return std::is_sorted(t.squad.begin(), t.squad.end(),
                          [](const Player& a, const Player& b) { return a.overall() > b.overall(); });
}

int keepers(const Team& t) {
    return (int)std::count_if(t.squad.begin(), t.squad.end(), [](const Player& p) { return p.pos == 0; });
}

}  // namespace

TEST_F(LegendsTeams, EveryEditionBuildsItsParticipants) {
    const int counts[] = {13, 16, 15, 13, 16, 16, 16, 16, 16, 16, 16, 24, 24, 24, 24, 32, 32, 32, 32, 32, 32, 32, 48};
    // A new edition fails to compile here until its number of teams is added to the list.
    static_assert(std::size(counts) == NUM_LEGENDS);
    for (int e = 0; e < NUM_LEGENDS; ++e) {
        SCOPED_TRACE(LEGENDS[e].year);
        const std::vector<int32_t> teams = legendTeams(e);
        ASSERT_EQ((int)teams.size(), counts[e]);
        // A set as large as the list proves that no team appears twice in an edition.
        EXPECT_EQ(std::set<int32_t>(teams.begin(), teams.end()).size(), teams.size());
        for (int32_t t : teams) {
            ASSERT_TRUE(g_world.validTeam(t));
            const Team& team = g_world.teams[t];
            if (e == E2026) {
                EXPECT_EQ(team.category, CAT_SENIOR);
                // The nation teams stand at the index of their nation, so 2026 uses the existing
                // teams instead of making historic ones.
                EXPECT_EQ(t, team.nation);  // the nation's own team
                continue;
            }
            EXPECT_EQ(team.category, CAT_LEGENDS);
            EXPECT_EQ(team.kind, 0);
            EXPECT_TRUE(team.squadReady);
            EXPECT_TRUE(team.stadium.empty());
            EXPECT_NE(team.name.find(fmt(" %d", LEGENDS[e].year)), std::string::npos) << team.name;
            ASSERT_GE(team.squad.size(), 11u);
            for (size_t i = 0; i < team.squad.size(); ++i) {
                // Shirt numbers follow the order of the squad, from 1 up without gaps.
                EXPECT_EQ(team.squad[i].number, i + 1);
                EXPECT_EQ(team.squad[i].contractKind, 2);
                EXPECT_FALSE(team.squad[i].female);
            }
        }
    }
    // The valid editions are 0 to 22, so 23 is the first number past the end; it and -1 must give
    // an empty list.
    EXPECT_TRUE(legendTeams(23).empty());
    EXPECT_TRUE(legendTeams(-1).empty());
}

TEST_F(LegendsTeams, HistoricNamesKitsAndSquads) {
    // 1974: two teams of the code GER. "RDA" finds no squad and wears its own
    // blue; "RFA" takes the row "GER:RFA".
    const std::vector<int32_t> t1974 = legendTeams(E1974);
    // Both references are used up before the next call of legendTeams, which can add teams and so
    // move the ones already in the list.
    const Team& rda = g_world.teams[t1974[0]];
    const Team& rfa = g_world.teams[t1974[1]];
    EXPECT_EQ(rda.name, "RDA 1974");
    EXPECT_EQ(rda.shortName, "RDA");
    EXPECT_EQ(rda.kits[0].shirt, 0x0055A4);
    EXPECT_EQ(rda.kits[0].second, 0x0055A4);
    EXPECT_EQ(rda.kits[0].shorts, 0xFFFFFF);
    EXPECT_EQ(rda.kits[0].pattern, 0);
    EXPECT_EQ(rda.strength, 74.0f);
    // No edition's listed names may appear in this squad, which shows that it was generated whole
    // and did not borrow the row of the other team with the same code.
    for (const LegendSquadDef& row : LEGEND_SQUADS) {
        const std::set<std::string> listed = listedNames(row.players);
        for (const Player& p : rda.squad) EXPECT_EQ(listed.count(p.name), 0u) << p.name.view();
    }
    EXPECT_EQ(rfa.shortName, "RFA");
    EXPECT_EQ(squadNames(rfa), listedNames(legendSquadRow(1974, "GER:RFA").players));

    // 1954: "GER:78:RFA" takes the row keyed "GER".
    const Team& rfa54 = g_world.teams[legendTeams(E1954)[5]];
    EXPECT_EQ(rfa54.name, "RFA 1954");
    EXPECT_EQ(squadNames(rfa54), listedNames(legendSquadRow(1954, "GER").players));

    // Czechoslovakia is its edition's only team of the code CZE: the row "CZE".
    const Team& tch = g_world.teams[legendTeams(1)[2]];
    // The short name comes from the historic name, while the squad is found through the nation
    // code, so TCH and CZE belong to the same team.
    EXPECT_EQ(tch.shortName, "TCH");
    EXPECT_EQ(squadNames(tch), listedNames(legendSquadRow(1934, "CZE").players));

    // 1938: Sweden alone in its group is one team like the others.
    const std::vector<int32_t> t1938 = legendTeams(E1938);
    EXPECT_EQ(g_world.teams[t1938.back()].nation, World::nationIndex("SWE"));
    EXPECT_EQ(g_world.teams[t1938.back()].name, g_world.teams[World::nationIndex("SWE")].name + " 1938");
}

TEST_F(LegendsTeams, GeneratedPlayersStayBelowTheTeamsRating) {
    const Team& rda = g_world.teams[legendTeams(E1974)[0]];
    ASSERT_EQ(rda.squad.size(), 22u);
    for (const Player& p : rda.squad) {
        // The team is rated 74, so no generated player may be above 72.
        EXPECT_LE(p.overall(), 74 - 2) << p.name.view();
        EXPECT_GE(p.age, 20);
        EXPECT_LE(p.age, 33);
        EXPECT_EQ(p.nation, World::nationIndex("GER"));
    }
}

TEST_F(LegendsTeams, ListedPlayersFillTheGeneratedSquad) {
    const LTeam model{"BRA", "", 80};
    struct Case {
        const char* what;
        int listed;
        int listedKeepers;
        size_t squad;       // players after
        bool onlyListed;    // no generated player left
    };
    const Case cases[] = {
        {"22 listed: only they stay", 22, 3, 22, true},
        {"11 listed beside 11 generated", 11, 1, 22, false},
        {"26 listed: four new slots", 26, 3, 26, true},
        {"five keepers: the extra ones in outfield slots", 11, 5, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string players = listedPlayers(c.listed, c.listedKeepers);
        // Two rows share the year and key to show which one counts. The row holds a bare pointer
        // into players, so that string has to outlive the call.
        const LegendSquadDef rows[] = {{1970, "BRA", "Ancien|G|70"}, {1970, "BRA", players.c_str()}};
        // The counter is read before the team is made, so the ids taken by this team alone can be
        // counted afterwards.
        const int32_t firstId = g_world.nextPlayerId;
        const int t = makeLegendTeam(1970, model, rows, false);
        const Team& team = g_world.teams[t];
        ASSERT_EQ(team.squad.size(), c.squad);
        EXPECT_TRUE(sortedByRating(team));
        const std::set<std::string> listed = listedNames(players.c_str());
        int found = 0;
        std::set<int32_t> ids;
        for (size_t i = 0; i < team.squad.size(); ++i) {
            const Player& p = team.squad[i];
            found += (int)listed.count(p.name);
            EXPECT_EQ(p.number, i + 1);
            EXPECT_GE(p.id, firstId);
            ids.insert(p.id);
        }
        EXPECT_EQ(found, c.listed);  // the last matching row wins
        EXPECT_EQ(ids.size(), team.squad.size());
        // Each final player costs exactly one id. With 26 listed players the counter moves by 26,
        // not by 22 + 26, so a listed player placed in a generated slot takes no further id.
        EXPECT_EQ(g_world.nextPlayerId, firstId + (int32_t)team.squad.size());
        if (c.onlyListed) {
            EXPECT_EQ(squadNames(team), listed);
        }
        if (c.listedKeepers == 5) {
            // The five listed keepers are the only ones left: no generated goalkeeper stays beside
            // them.
            EXPECT_EQ(keepers(team), 5);
        }
    }
}

TEST_F(LegendsTeams, ListedRatingsFollowThePositionTable) {
    const LTeam model{"ITA", "", 80};
    // One player for each position letter, plus one with an unknown letter and a very low rating
    // to reach the fallbacks.
    const LegendSquadDef rows[] = {{1982, "ITA", "Gardien|G|90;Arriere|D|80;Milieu|M|99;Avant|A|99;Faible|X|12"}};
    const Team& team = g_world.teams[makeLegendTeam(1982, model, rows, false)];
    auto find = [&team](const char* name) -> const Player& {
        for (const Player& p : team.squad)
            if (p.name == name) return p;
        // An unknown name fails the test but still returns a player, so the remaining checks can
        // run.
        ADD_FAILURE() << name;
        return team.squad[0];
    };
    // Each rating may lie 0 to 2 points above its base, so the checks accept that span and not one
    // exact value.
    auto near = [](int value, int base) { return value >= base && value <= base + 2; };
    const Player& g = find("Gardien");
    EXPECT_EQ(g.pos, 0);
    EXPECT_EQ(g.goalkeeping, 90);
    // The bases are offsets from the listed rating: at 90, pace 64 is 26 below, shooting 44 is 46
    // below, passing 59 is 31 below and tackling 49 is 41 below.
    EXPECT_TRUE(near(g.pace, 64) && near(g.shooting, 44) && near(g.passing, 59) && near(g.tackling, 49));
    const Player& d = find("Arriere");
    EXPECT_EQ(d.goalkeeping, 15);
    EXPECT_TRUE(near(d.pace, 77) && near(d.shooting, 59) && near(d.passing, 77) && near(d.tackling, 81));
    const Player& m = find("Milieu");
    EXPECT_EQ(m.passing, 99);   // 100 or 101 at most 99
    EXPECT_TRUE(near(m.pace, 97) && near(m.shooting, 96) && near(m.tackling, 95));
    const Player& a = find("Avant");
    EXPECT_EQ(a.goalkeeping, 12);
    EXPECT_EQ(a.pace, 99);
    EXPECT_EQ(a.shooting, 99);
    // Any other position letter is a forward; a rating below 40 counts as 40.
    const Player& weak = find("Faible");
    EXPECT_EQ(weak.pos, 3);
    // Counted as 40, the player has a tackling base of 40 - 26 = 14, but 15 is the lowest value
    // accepted, so only 15 and 16 pass.
    EXPECT_TRUE(near(weak.tackling, 14) && weak.tackling >= 15);
    EXPECT_TRUE(near(weak.stamina, 35));
    for (const Player& p : team.squad) EXPECT_EQ(p.dribOverride + p.headOverride + p.posiOverride + p.compOverride, 0);
}

TEST_F(LegendsTeams, TheCacheKeepsAnEditionsTeamsForTheRun) {
    const std::vector<int32_t> first = legendTeams(E1974);
    const size_t teams = g_world.teams.size();
    EXPECT_EQ(legendTeams(E1974), first);
    // An unchanged number of teams shows that the second call made nothing new, which equal
    // indices alone would not prove.
    EXPECT_EQ(g_world.teams.size(), teams);

    // A world rebuilt in between no longer holds them: they are made again,
    // also when other historic teams now stand at their indices.
    g_world.build();
    // The 1954 teams are made first so that they take up indices where the 1974 teams stood
    // before. A cache that only checked whether its indices exist would then hand out 1954 teams
    // as those of 1974.
    const std::vector<int32_t> t1954 = legendTeams(E1954);
    const std::vector<int32_t> again = legendTeams(E1974);
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(g_world.teams[again[0]].name, "RDA 1974");
    // The 1954 teams must also survive the second making of 1974, which has to add teams and not
    // overwrite them.
    EXPECT_EQ(g_world.teams[t1954[0]].name.substr(g_world.teams[t1954[0]].name.size() - 4), "1954");
}

TEST_F(LegendsTeams, AHistoricSquadIsNeverGeneratedAgain) {
    const int t = legendTeams(E1974)[1];
    // The squad is copied by value, so the comparison below still has the old players if the call
    // replaces them.
    const std::vector<Player> before = g_world.teams[t].squad;
    g_world.ensureSquad(t);
    ASSERT_EQ(g_world.teams[t].squad.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(g_world.teams[t].squad[i].id, before[i].id);
        EXPECT_EQ(g_world.teams[t].squad[i].name, before[i].name);
    }
}

TEST_F(LegendsTeams, TwentyTwentySixFallsBackWhenTheWorldLacksANation) {
    const std::vector<int32_t> table = legendTeams(E2026);
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table[0], World::nationIndex("MEX"));
    EXPECT_EQ(table[47], World::nationIndex("PAN"));

    std::vector<std::vector<LTeam>> groups = legendGroups(E2026);
    // One code that names no nation is enough to give up the whole table, and the field is then
    // chosen from the world. Only this local copy of the groups is changed.
    groups[1][1].code = "XXX";
    const std::vector<int32_t> field = legendNations2026(groups);
    ASSERT_EQ(field.size(), 48u);
    EXPECT_EQ(field[0], World::nationIndex("USA"));
    EXPECT_EQ(field[1], World::nationIndex("MEX"));
    EXPECT_EQ(field[2], World::nationIndex("CAN"));
    EXPECT_EQ(std::set<int32_t>(field.begin(), field.end()).size(), 48u);
    // The first three places belong to the hosts whatever their strength. The falling order starts
    // at index 3, so the first pair compared is 3 and 4.
    for (size_t i = 4; i < field.size(); ++i)
        EXPECT_GE(g_world.teams[field[i - 1]].strength, g_world.teams[field[i]].strength) << i;
    // The strongest nation of the world not already in is the fourth.
    int strongest = -1;
    for (int n = 0; n < NUM_NATIONS; ++n) {
        if (n == field[0] || n == field[1] || n == field[2]) continue;
        // The strict comparison keeps the lower nation index when two are equally strong, and the
        // field must settle a tie the same way.
        if (strongest < 0 || g_world.teams[n].strength > g_world.teams[strongest].strength) strongest = n;
    }
    EXPECT_EQ(field[3], strongest);
}

TEST(LegendsTables, EveryCodeIsANationAndEveryGroupParses) {
    for (const LegendDef& row : LEGENDS) {
        SCOPED_TRACE(row.year);
        EXPECT_GE(World::nationIndex(row.hostCode), 0);
        for (const std::vector<LTeam>& group : parseLegendGroups(row.participants))
            for (const LTeam& t : group) {
                EXPECT_GE(World::nationIndex(t.code.c_str()), 0) << t.code;
                if (row.year == 2026) {
                    // 60 is also what the parser gives a team without a rating.
                    EXPECT_EQ(t.rating, 60) << t.code;
                }
            }
        // The cup's final is expected at the first ground of the list, so the two columns of a row
        // have to stay in step.
        EXPECT_EQ(splitW(row.venues, ';').front(), row.finalVenue);
    }
    // The nation code is the part of the key before the colon, so "GER:RFA" is checked as "GER".
    for (const LegendSquadDef& row : LEGEND_SQUADS)
        EXPECT_GE(World::nationIndex(splitW(row.key, ':')[0].c_str()), 0) << row.key;
}

TEST(LegendsTables, ParticipantTexts) {
    // Slashes separate groups, semicolons teams and colons the fields of a team. The empty entry
    // after ARG and the entry ":5" have no code and are dropped, CHI has no rating and gets 60,
    // and the closing slash leaves an empty third group.
    const auto groups = parseLegendGroups("ARG:80;;CHI/SRB:70:Yougoslavie;:5/");
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0].rating, 80);
    EXPECT_EQ(groups[0][1].code, "CHI");
    EXPECT_EQ(groups[0][1].rating, 60);
    ASSERT_EQ(groups[1].size(), 1u);
    EXPECT_EQ(groups[1][0].history, "Yougoslavie");
    EXPECT_TRUE(groups[2].empty());
    // An empty text gives no group at all, unlike a trailing slash, which gives an empty one.
    EXPECT_TRUE(parseLegendGroups("").empty());
    EXPECT_EQ(histShort("Corée du Nord"), "PRK");
    // A name without a historic short form gives an empty text, not an error.
    EXPECT_EQ(histShort("Brésil"), "");
}
