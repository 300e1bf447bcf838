// A season of the real world played twice: once with the clubs' packed squads
// the match steps read, once with every step reading the records. Both must
// leave the same personalities, the same morale and the same results.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

namespace {

struct SeasonPersonalities {
    std::vector<int32_t> ids;           // the records' players, in id order
    std::vector<std::string> records;   // each record's traits, scouting, bonds, history and name, as bytes
    std::vector<uint8_t> squads;        // every squad player's morale and condition, team by team
    uint32_t season = 0;                // the season's digest (results, events, players)
    int packedClubs = 0;                // clubs whose packed squad stands at the end
    size_t packedBytes = 0;             // the heap the packed squads hold
    size_t heapBytes = 0;               // the personalities' whole heap
};

template <class T>
void put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

SeasonPersonalities playPersonalitySeason(bool slowSteps) {
    g_world = World();
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
    SeasonPersonalities out;
    if (startWorldCareer() <= 0) return out;
    personality_detail::g_personalitySlowSteps = slowSteps;
    g_career.season.advance(true);
    personality_detail::g_personalitySlowSteps = false;

    const PersonalityState& state = g_career.personality;
    for (const PersonalityPlayer* r : personalityById(state)) {
        std::string bytes;
        put(bytes, r->club), put(bytes, r->nextSeasonEnd), put(bytes, r->retired), put(bytes, r->age);
        put(bytes, r->scoutObservation), put(bytes, r->scoutPrecision), put(bytes, r->traits);
        for (const PlayerClubRelation* b : personalityBonds(state, *r)) put(bytes, *b);
        for (const PersonalityEvent& e : personalityHistory(state, *r)) {
            put(bytes, e.season), put(bytes, e.club), put(bytes, e.kind);
            bytes.append(e.text, strnlen(e.text, sizeof e.text));
        }
        bytes += personalityName(state, *r);
        out.ids.push_back(r->playerId);
        out.records.push_back(std::move(bytes));
    }
    for (const Team& t : g_world.teams)
        for (const Player& p : t.squad) out.squads.push_back(p.morale), out.squads.push_back(p.condition);
    out.season = seasonHash();
    for (int club = 0; club < (int)g_world.teams.size(); ++club)
        out.packedClubs += personality_detail::hotClub(g_career, club) != nullptr;
    out.packedBytes = state.hotClubs.capacity() * sizeof(PersonalityClubHot) + state.hotPlaces.capacity();
    out.heapBytes = personalityHeapBytes(state);
    return out;
}

}  // namespace

TEST(PersonalityStepsWorld, PackedSquadsLeaveTheSeasonTheRecordsLeave) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    const SeasonPersonalities packed = playPersonalitySeason(false);
    const SeasonPersonalities slow = playPersonalitySeason(true);
    ASSERT_FALSE(packed.ids.empty());
    // The packed squads were read: nearly every club's still stands at the end.
    EXPECT_GT(packed.packedClubs, 10000);
    EXPECT_EQ(slow.packedClubs, 0);
    std::printf("%zu records, %d clubs' packed squads standing at the season's end: %.2f MB of the layer's %.1f MB\n",
                packed.ids.size(), packed.packedClubs, (double)packed.packedBytes / 1e6, (double)packed.heapBytes / 1e6);

    ASSERT_EQ(packed.ids, slow.ids);
    int differing = 0;
    for (size_t i = 0; i < packed.records.size(); ++i)
        if (packed.records[i] != slow.records[i] && ++differing <= 5)
            ADD_FAILURE() << "the record of player " << packed.ids[i] << " differs";
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(packed.squads == slow.squads) << "a squad player's morale or condition differs";
    EXPECT_EQ(packed.season, slow.season);
}
