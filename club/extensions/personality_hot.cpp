// The clubs' packed squads: what the match steps read of each squad place,
// kept per club so that a fixture reads a few lines per side rather than a
// record and a bond for every player (see personality_internal.h).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "world/player.h"
#include "world/world.h"

namespace personality_detail {

bool g_personalitySlowSteps = false;

uint64_t squadPrint(const Team& t) {
    uint64_t h = 0xCBF29CE484222325ull ^ (uint32_t)t.captainId;
    for (const Player& p : t.squad) h = (h ^ (uint32_t)p.id) * 0x100000001B3ull;
    return h ^ (uint64_t)t.squad.size() << 48;
}

namespace {

// Whether the club's players count as the user's (their records carry the
// scouting marks every step sets): its first team or one of its sides.
bool usersSide(const Career& career, int club) {
    return career.userTeam >= 0 && (club == career.userTeam || g_world.teams[club].parent == career.userTeam);
}

}  // namespace

const PersonalityClubHot* hotClub(const Career& career, int club) {
    const PersonalityState& state = career.personality;
    if (g_personalitySlowSteps || club < 0 || (size_t)club >= state.hotClubs.size()) return nullptr;
    const PersonalityClubHot& hot = state.hotClubs[(size_t)club];
    if (hot.generation != state.generation || usersSide(career, club)) return nullptr;
    const Team& t = g_world.teams[club];
    if (hot.size != t.squad.size() || hot.squad != squadPrint(t)) return nullptr;
    return &hot;
}

bool packsSquad(const Career& career, int club) {
    return !g_personalitySlowSteps && g_world.validTeam(club) && !usersSide(career, club) &&
           g_world.teams[club].squad.size() <= HOT_MAX_PACKED;
}

void storeHotClub(Career& career, int club, int month, const uint64_t* places) {
    PersonalityState& state = career.personality;
    const Team& t = g_world.teams[club];
    const size_t n = t.squad.size();
    if (state.hotClubs.size() < g_world.teams.size()) state.hotClubs.resize(g_world.teams.size());
    PersonalityClubHot& hot = state.hotClubs[(size_t)club];
    hot.generation = 0;
    if (hot.room < n) {
        // One array for every club, room for nearly every player given at
        // once (the clubs come one after another as their months begin), and
        // then a quarter more at a time rather than twice as much.
        const size_t first = state.hotPlaces.size() / HOT_PLACE_BYTES;
        if (first + n + 2 > UINT32_MAX) return;
        const size_t need = (first + n + 2) * HOT_PLACE_BYTES, room = state.hotPlaces.capacity();
        if (need > room) {
            const size_t teams = g_world.teams.size();
            const size_t initial = (std::max(state.players.size(), teams * 20) + teams * 2) * HOT_PLACE_BYTES;
            state.hotPlaces.reserve(std::max(need, room == 0 ? initial : room + room / 4));
        }
        hot.at = (uint32_t)first;
        hot.room = (uint16_t)(n + 2);
        state.hotPlaces.resize((first + hot.room) * HOT_PLACE_BYTES);
    }
    uint8_t* out = state.hotPlaces.data() + (size_t)hot.at * HOT_PLACE_BYTES;
    for (size_t i = 0; i < n; ++i) std::memcpy(out + i * HOT_PLACE_BYTES, &places[i], HOT_PLACE_BYTES);
    hot.squad = squadPrint(t);
    hot.size = (uint16_t)n;
    hot.month = month;
    hot.generation = state.generation;
}

void fillHotClub(Career& career, int club, int month) {
    if (!packsSquad(career, club)) {
        staleHotClub(career.personality, club);
        return;
    }
    const PersonalityState& state = career.personality;
    const int bondKey = clubSide(career, club).bondKey;
    // The places are worked out in a local buffer and copied out together:
    // no byte store in between makes the loop read the state's lists again.
    const std::vector<Player>& squad = g_world.teams[club].squad;
    uint64_t places[HOT_MAX_PACKED];
    for (size_t i = 0; i < squad.size(); ++i) {
        const Player& p = squad[i];
        places[i] = HOT_LIVE;
        if (p.id <= 0) continue;
        const int32_t at = recordIndex(state, p);
        if (at < 0 || !packPlace(state, state.players[(size_t)at], club, bondKey, places[i])) {
            staleHotClub(career.personality, club);
            return;
        }
    }
    storeHotClub(career, club, month, places);
}

LearningSide g_learning[2];

void openLearning(const Career& career, int side, int club, const PersonalityClubHot* hot) {
    LearningSide& l = g_learning[side & 1];
    l.state = nullptr;
    l.size = 0;
    if (!hot) return;
    const std::vector<Player>& squad = g_world.teams[club].squad;
    if (squad.size() > std::size(l.ids)) return;
    for (size_t i = 0; i < squad.size(); ++i) l.ids[i] = squad[i].id;
    l.state = &career.personality;
    l.first = squad.data();
    l.size = (uint32_t)squad.size();
    l.club = club;
    l.squad = hot->squad;
}

}  // namespace personality_detail
