// Five seasons of a club career on the real world, every match simulated and
// the season change run after each: the pyramids stay whole and sound, the
// French national levels hold their targets, the women's, youth-centre and
// Marne competitions end with winners every season, and memory does not pile
// up from one season to the next; what each change leaves behind is pinned by
// a digest, so that a change meant only for speed cannot alter it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/women.h"
#include "club/extensions/personality.h"
#include "platform/heap.h"
#include "tests/support/golden.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

struct Usage {
    size_t heap = 0;
    size_t teams = 0, players = 0, competitions = 0, events = 0, historyLines = 0;
    size_t spareSquadPlaces = 0;   // squads' room beyond their players
};

Usage usage() {
    Usage u;
    u.heap = heapBytesInUse();
    u.teams = g_world.teams.size();
    for (const Team& t : g_world.teams) {
        u.players += t.squad.size();
        u.spareSquadPlaces += t.squad.capacity() - t.squad.size();
        for (const Player& p : t.squad) u.historyLines += p.history.size();
    }
    u.competitions = g_career.season.competitions.size();
    for (const Competition& c : g_career.season.competitions) u.events += c.events.size();
    return u;
}

std::vector<std::set<int32_t>> clubsByPyramid() {
    std::vector<std::set<int32_t>> out;
    for (const Pyramid& p : g_career.pyramids) {
        out.emplace_back();
        for (const Pool& pool : p.pools) out.back().insert(pool.teams.begin(), pool.teams.end());
    }
    return out;
}

// No club in two pools, every reserve below its first team; a reserve whose
// club fell to the lowest level of their area stays at that level with it,
// having nowhere lower to go.
void checkPyramid(const Pyramid& p) {
    std::map<int32_t, int> tierOf;
    for (const Pool& pool : p.pools)
        for (int32_t t : pool.teams) ASSERT_TRUE(tierOf.emplace(t, pool.tier).second) << p.name << " " << t;
    for (const auto& [team, tier] : tierOf) {
        const int parent = g_world.teams[team].parent;
        auto club = tierOf.find(parent);
        if (parent < 0 || club == tierOf.end()) continue;
        bool lower = false;
        for (int t = tier + 1; t < (int)p.tiers.size() && !lower; ++t) lower = p.poolIndex(t, p.keyFor(t, team)) >= 0;
        if (lower || tier < club->second) {
            EXPECT_GT(tier, club->second) << p.name << ": " << g_world.teams[team].name;
        }
    }
}

double change(size_t from, size_t to) { return from == 0 ? 0.0 : ((double)to - (double)from) / (double)from; }

// The continental competitions of a finished season: the European cups, the
// five cups of the other confederations (their fields by what the world's
// first divisions give), the U19 continental cup and, in its year, the club
// world cup, each played to a winner.
void checkContinentalCups(int year) {
    const Season& season = g_career.season;
    auto won = [&](int index, const char* what) {
        ASSERT_GE(index, 0) << what;
        const Competition& c = season.competitions[index];
        EXPECT_TRUE(c.finished) << c.name;
        EXPECT_TRUE(g_world.validTeam(c.winner)) << c.name;
    };
    won(g_career.uclComp, "C1");
    won(g_career.uelComp, "C3");
    won(g_career.intertotoComp, "Intertoto");
    won(g_career.youthUclComp, "U19");
    const std::map<int, size_t> fields = {{45, 32}, {46, 16}, {47, 16}, {48, 16}, {49, 8}};
    std::map<int, int> continental;
    int worldCups = 0;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        const Competition& comp = season.competitions[c];
        if (comp.kind == 28) {
            ++worldCups;
            EXPECT_EQ(comp.name, fmt("Coupe du monde des clubs de la FIFA %d", year + 1));
            won(c, "club world cup");
        }
        if (!fields.count(comp.kind)) continue;
        ++continental[comp.kind];
        size_t clubs = 0;
        for (const auto& group : comp.stages.at(0).groups) clubs += group.size();
        EXPECT_EQ(clubs, fields.at(comp.kind)) << comp.name;
        won(c, comp.name.c_str());
    }
    for (const auto& [kind, field] : fields) EXPECT_EQ(continental[kind], 1) << "kind " << kind;
    EXPECT_EQ(worldCups, year == 2028 ? 1 : 0);
}

const Competition& compAt(int index) { return g_career.season.competitions.at(index); }

int youthCentres() {
    int count = 0;
    for (const Team& t : g_world.teams) count += t.category == CAT_YOUTH_CENTRE;
    return count;
}

// What a finished season of the women's, youth-centre and Marne competitions
// leaves: every one of them over with a winner, the French champion the
// play-offs' winner, the centres' cup played in week 42. Returns the champion.
int32_t checkSpecialCompetitions(const std::vector<int32_t>& centres) {
    std::map<int, int> kinds;
    int32_t playoffWinner = -1;
    for (int32_t index : g_career.womenComps) {
        const Competition& c = compAt(index);
        ++kinds[c.kind];
        EXPECT_TRUE(c.finished) << c.name;
        EXPECT_GE(c.winner, 0) << c.name;
        if (c.kind == 40) playoffWinner = c.winner;
    }
    EXPECT_EQ(kinds, (std::map<int, int>{{40, 1}, {41, 1}, {42, 1}, {43, 1}, {44, 7}}));
    const int f = womenPyramid(g_career, "FRA");
    EXPECT_EQ(compAt(g_career.pyramids[f].pools[g_career.pyramids[f].poolIndex(0, 0)].leagueComps[0]).winner,
              playoffWinner);

    EXPECT_EQ(g_career.poleTeams, centres);
    EXPECT_EQ(youthCentres(), 16);
    const Competition& poles = compAt(g_career.poleCupComp);
    EXPECT_TRUE(poles.finished);
    EXPECT_GE(poles.winner, 0);
    for (const Stage& stage : poles.stages)
        for (const Round& round : stage.rounds) EXPECT_EQ(std::floor(round.date), 42.0) << round.name;

    int marneCups = 0;
    for (int32_t index : g_career.districtCupComps) {
        const Competition& c = compAt(index);
        if (marneCupPart(c) < 0) continue;
        ++marneCups;
        EXPECT_TRUE(c.finished) << c.name;
        EXPECT_GE(c.winner, 0) << c.name;
    }
    EXPECT_EQ(marneCups, 3);
    return playoffWinner;
}

// After a season change: one closed row a season for every museum, the
// user's honours among its trophies, the trimmed sizes of the clubs the user
// never managed and halls of fame of at most twelve. The museums' heap bytes.
size_t checkMuseums(int closedYear) {
    size_t bytes = 0;
    for (const auto& [team, h] : g_career.museums) {
        SCOPED_TRACE(team);
        for (size_t r = 0; r < h.seasons.size(); ++r) {
            if (r > 0) {
                EXPECT_LT(h.seasons[r - 1].season, h.seasons[r].season);
            }
            if (h.seasons[r].season <= closedYear) {
                EXPECT_EQ(h.seasons[r].closed, 1) << h.seasons[r].season;
            }
        }
        int fame = 0;
        for (const MuseumPlayer& p : h.players) fame += p.hallOfFame;
        EXPECT_LE(fame, 12);
        if (h.managers.empty()) {
            EXPECT_LE(h.legendary.size(), 8u);
            EXPECT_LE(h.timeline.size(), 60u);
            EXPECT_LE(h.players.size(), 80u + fame + g_world.teams[team].squad.size());
        }
        bytes += sizeof h + h.seasons.capacity() * sizeof(MuseumSeason) +
                 h.trophies.capacity() * sizeof(MuseumTrophy) +
                 (h.finals.capacity() + h.legendary.capacity()) * sizeof(MuseumMatch) +
                 h.records.capacity() * sizeof(MuseumRecord) + h.timeline.capacity() * sizeof(MuseumEvent) +
                 h.players.capacity() * sizeof(MuseumPlayer) + h.managers.capacity() * sizeof(MuseumManager) +
                 h.stadiums.capacity() * sizeof(MuseumStadium) + h.shirts.capacity() * sizeof(MuseumShirt) +
                 (h.seenMatches.capacity() + h.seenEvents.capacity() + h.seenGates.capacity()) * 8;
    }
    const ClubHistory& user = g_career.museums.at(g_career.userTeam);
    for (const HonourRec& honour : g_career.honours) {
        if (honour.winner != g_career.userTeam || honour.kind == 8) continue;
        const int season = honour.kind == 4 || honour.kind == 7 ? honour.year : honour.year - 1;
        int won = 0;
        for (const MuseumTrophy& t : user.trophies) won += t.season == season;
        EXPECT_GE(won, 1) << "honour " << honour.kind << " of " << honour.year;
    }
    return bytes;
}

// After a season change: a supporters profile for every eligible club and
// none for another team, fan bases and season tickets within their bounds,
// the user's home gates of the closed season as its museum counted them.
// The supporters' heap bytes.
size_t checkSupporters(int closedYear) {
    size_t bytes = 0, eligible = 0;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        eligible += supporterEligible(t);
        EXPECT_EQ(g_career.supporters.profiles.count(t), (size_t)supporterEligible(t)) << t;
    }
    EXPECT_EQ(g_career.supporters.profiles.size(), eligible);
    for (const auto& [club, p] : g_career.supporters.profiles) {
        EXPECT_GE(p.fanBase, 50) << club;
        EXPECT_LE(p.fanBase, 20000000) << club;
        EXPECT_GE(p.seasonTicketHolders, 0) << club;
        EXPECT_LE(p.seasonTicketHolders, p.reservedCapacity) << club;
        bytes += 64 + sizeof p + p.rivalries.capacity() * sizeof(SupporterRivalry) +
                 p.attendanceHistory.capacity() * sizeof(SupporterAttendance) +
                 p.events.capacity() * sizeof(SupporterEvent) + p.gates.capacity() * sizeof(SupporterGate) +
                 p.popularity.capacity() * sizeof(SupporterPopularity) + p.popularityIndex.capacity() * 2 +
                 (p.seenFixtures.capacity() + p.countedGates.capacity() + p.bookedGates.capacity()) * 8;
        for (const std::string* text : {&p.recordCompetitionName, &p.recordOpponentName, &p.recordKickoff,
                                        &p.stadiumName, &p.town, &p.managerName})
            if (text->capacity() > 15) bytes += text->capacity() + 1;
        for (const SupporterEvent& e : p.events) bytes += e.text.heapBytes();
    }
    const SupporterProfile& user = g_career.supporters.profiles.at(g_career.userTeam);
    const ClubHistory& museum = g_career.museums.at(g_career.userTeam);
    const SupporterAttendance* line = nullptr;
    for (const SupporterAttendance& a : user.attendanceHistory)
        if (a.year == closedYear) line = &a;
    const MuseumSeason* row = nullptr;
    for (const MuseumSeason& r : museum.seasons)
        if (r.season == closedYear) row = &r;
    if (line && row) {
        EXPECT_EQ(line->homeAttendance, row->attendanceTotal);
        EXPECT_EQ(line->homeMatches, row->homeGates);
    } else {
        ADD_FAILURE() << "no attendance line or museum season of " << closedYear;
    }
    return bytes;
}

// After a season change: no personality bond with anything but a club. The
// personalities' heap bytes.
size_t checkPersonalities() {
    const PersonalityState& state = g_career.personality;
    int strayBonds = 0;
    for (const PersonalityPlayer& r : state.players)
        for (const PlayerClubRelation* b : personalityBonds(state, r)) {
            const bool club = g_world.validTeam(b->club) && g_world.teams[b->club].kind == 1;
            strayBonds += !club;
        }
    EXPECT_EQ(strayBonds, 0);
    return personalityHeapBytes(state);
}

}  // namespace

TEST(SeasonChangeWorld, FiveSeasonsOfAClubCareer) {
    // The heap as the game has it: its settings come first, before the world
    // is built (the figures below would otherwise leave out the large arrays).
    prepareHeap();
    BuiltWorldFixture fixture;
    const Rng savedRng = g_rng;
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    const size_t firstPlaces[9] = {20, 18, 18, 16, 82, 36, 40, 12, 8};
    for (int list = 0; list < 9; ++list) EXPECT_EQ(g_career.euroSpots.lists[list].size(), firstPlaces[list]) << list;
    const int france = g_career.seniorPyramid("FRA");
    ASSERT_GE(france, 0);
    const std::vector<int32_t> centres = g_career.poleTeams;
    ASSERT_EQ(centres.size(), 16u);
    const int u15 = userU15Side();
    ASSERT_GE(u15, 0);
    size_t tracked = 0;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) tracked += museumTracked(g_career, t);
    std::printf("museums: %zu clubs tracked at the start\n", tracked);
    std::vector<Usage> after;
    std::string hashes;   // what each change left behind, pinned so a speed-up cannot alter it
    for (int season = 1; season <= 5; ++season) {
        SCOPED_TRACE(season);
        FixtureRef r = g_career.season.advance(true);
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        ASSERT_EQ(r, ADVANCE_FINISHED);
        const int32_t champion = checkSpecialCompetitions(centres);
        const int prospect = reserveBestProspect();
        ASSERT_NE(prospect, 0);
        const int year = g_career.year;
        checkContinentalCups(year);
        const std::vector<std::set<int32_t>> before = clubsByPyramid();
        const std::set<int32_t> joining(g_career.pendingClubs.begin(), g_career.pendingClubs.end());
        const EuroSpots forecast = g_career.previewEuro();   // the season-end page's
        g_career.endSeason();
        ASSERT_EQ(g_career.year, year + 1);
        for (int list = 0; list < 9; ++list) EXPECT_EQ(forecast.lists[list], g_career.euroSpots.lists[list]) << list;
        EXPECT_EQ(g_world.findPlayer(prospect, nullptr), u15);
        // The French champion enters the next women's champions league.
        EXPECT_EQ(g_career.champions.at("F:FRA"), champion);
        for (int32_t index : g_career.womenComps)
            if (compAt(index).kind == KIND_WOMEN_CUP) {
                const std::vector<int32_t>& field = compAt(index).stages.at(0).groups.at(0);
                EXPECT_NE(std::find(field.begin(), field.end(), champion), field.end());
            }

        const std::vector<std::set<int32_t>> now = clubsByPyramid();
        for (size_t p = 0; p < now.size(); ++p) {
            for (int32_t t : before[p]) EXPECT_TRUE(now[p].count(t)) << g_career.pyramids[p].name << " lost " << t;
            for (int32_t t : now[p]) EXPECT_TRUE(before[p].count(t) || joining.count(t)) << t;
            checkPyramid(g_career.pyramids[p]);
        }
        const Pyramid& fr = g_career.pyramids[france];
        for (const Pool& pool : fr.pools)
            if (pool.tier <= 4) {
                EXPECT_EQ((int)pool.teams.size(), poolTarget(fr, pool)) << fr.tiers[pool.tier].name << " " << pool.key;
            }
        after.push_back(usage());
        // The squads are kept for the whole career: none keeps room the
        // change's moves left unused.
        EXPECT_EQ(after.back().spareSquadPlaces, 0u);
        hashes += fmt("season %d: %08x\n", season, seasonChangeHash());
        const size_t museumBytes = checkMuseums(year);
        Writer section;
        section.packed = true;
        museumSave(section, g_career);
        std::printf("museums after season %d: %zu clubs, heap %.1f MB, saved section %.2f MB\n", season,
                    g_career.museums.size(), museumBytes / 1048576.0, section.bytes.size() / 1048576.0);
        EXPECT_LT(museumBytes, 40u << 20);
        const size_t personalityBytes = checkPersonalities();
        Writer personalities;
        personalities.packed = true;
        personalitySave(personalities, g_career);
        std::printf("personalities after season %d: %zu records, %zu bytes a record (%zu in line), heap %.1f MB "
                    "(budget 75 MB), saved section %.2f MB\n",
                    season, g_career.personality.players.size(),
                    personalityBytes / std::max<size_t>(1, g_career.personality.players.size()),
                    sizeof(PersonalityPlayer), personalityBytes / 1048576.0, personalities.bytes.size() / 1048576.0);
        const size_t supporterBytes = checkSupporters(year);
        Writer fans;
        fans.packed = true;
        supportersSave(fans, g_career);
        std::printf("supporters after season %d: %zu profiles, heap %.1f MB (budget 75 MB), saved section %.2f MB\n",
                    season, g_career.supporters.profiles.size(), supporterBytes / 1048576.0,
                    fans.bytes.size() / 1048576.0);
    }
    expectGolden("career/data/season_change_hashes.txt", hashes);
    // From the third season to the fifth: the heap (less the history lines
    // added) grows by under 10 %, teams and players by under 1 %.
    const Usage& third = after[2];
    const Usage& fifth = after[4];
    const size_t historyBytes = 16 * (fifth.historyLines - std::min(fifth.historyLines, third.historyLines));
    EXPECT_LT(change(third.heap, fifth.heap - std::min(fifth.heap, historyBytes)), 0.10)
        << third.heap << " -> " << fifth.heap;
    EXPECT_LT(std::abs(change(third.teams, fifth.teams)), 0.01);
    EXPECT_LT(std::abs(change(third.players, fifth.players)), 0.01);
    for (size_t s = 0; s < after.size(); ++s)
        std::printf("season %zu: heap %zu, teams %zu, players %zu, competitions %zu, events %zu\n", s + 1,
                    after[s].heap, after[s].teams, after[s].players, after[s].competitions, after[s].events);
    g_rng = savedRng;
}

TEST(SeasonChangeWorld, ACareerAtAWomensClubHasNoYouthCentre) {
    BuiltWorldFixture fixture;
    const Rng savedRng = g_rng;
    int club = -1;
    for (int t = 0; t < (int)g_world.teams.size() && club < 0; ++t)
        if (g_world.teams[t].name == "OL Lyonnes") club = t;
    ASSERT_GE(club, 0);
    g_career.newClubCareer(club, 2026);
    EXPECT_FALSE(g_career.polesEnabled());
    EXPECT_TRUE(g_career.poleTeams.empty());
    EXPECT_EQ(g_career.poleCupComp, -1);
    EXPECT_EQ(youthCentres(), 0);
    g_rng = savedRng;
}
