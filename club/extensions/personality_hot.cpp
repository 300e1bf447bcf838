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

// The bond a squad step finds first for the side's players, null without one.
const PlayerClubRelation* stepBond(const PersonalityState& state, const PersonalityPlayer& record, int bondKey) {
    if (record.bondCount == 0) return nullptr;
    if (record.bond.club == bondKey) return &record.bond;
    for (int32_t at = record.moreBonds; at >= 0; at = state.bonds[at].next)
        if (state.bonds[at].bond.club == bondKey) return &state.bonds[at].bond;
    return nullptr;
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

bool packPlace(const PersonalityState& state, const PersonalityPlayer& r, int club, int bondKey, uint64_t& place) {
    if (!r.retired && r.club != club) return false;
    const PlayerClubRelation* b = stepBond(state, r, bondKey);
    if (!b) return false;
    const PlayerPersonality& tr = r.traits;
    // Traits and adaptation lie in 0..100 (a consistency of 127 would read as no record).
    if ((tr.consistency | tr.composure | tr.leadership | tr.bigMatches | b->adaptation | tr.professionalism) > 127 ||
        tr.consistency == HOT_LIVE || tr.loyalty > 100)
        return false;
    place = (uint64_t)tr.consistency | (uint64_t)tr.composure << 7 | (uint64_t)tr.leadership << 14 |
            (uint64_t)tr.bigMatches << 21 | (uint64_t)b->adaptation << 28;
    place |= (uint64_t)hotLoyaltyClass(tr.loyalty) << HOT_LOYALTY_SHIFT;
    if (tr.sensitivity >= 85) place |= HOT_SENSITIVE;
    if (b->coachBond < 35) place |= HOT_COACH_LOW;
    if (b->captain) place |= HOT_CAPTAIN;
    if (tr.professionalism < 40 && b->benchMonths > 2) place |= HOT_TENSE;
    place |= (uint64_t)tr.professionalism << HOT_PROFESSIONALISM_SHIFT;
    return true;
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

namespace {

// A squad as the last result step saw it: its ids in order tell whether a
// player looked up later is still at the place the packed squad gives him.
struct LearningSide {
    const PersonalityState* state = nullptr;
    const Player* first = nullptr;
    uint32_t size = 0;
    int club = -1;
    uint64_t squad = 0;   // the print of the packed squad it was opened with
    int32_t ids[64] = {};
};
LearningSide g_learning[2];

}  // namespace

void openLearning(const Career& career, int side, int club, const PersonalityClubHot* hot) {
    LearningSide& l = g_learning[side & 1];
    l.state = nullptr;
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

int packedProfessionalism(const Career& career, const Player& player) {
    const PersonalityState& state = career.personality;
    for (const LearningSide& l : g_learning) {
        // An address before the squad wraps to a large distance.
        const uintptr_t distance = (uintptr_t)&player - (uintptr_t)l.first;
        if (distance >= (uintptr_t)l.size * sizeof(Player) || l.state != &state) continue;
        const size_t i = distance / sizeof(Player);
        if (l.ids[i] != player.id || (size_t)l.club >= state.hotClubs.size()) return -1;
        const PersonalityClubHot& hot = state.hotClubs[(size_t)l.club];
        if (hot.generation != state.generation || hot.squad != l.squad || hot.size != l.size) return -1;
        const uint64_t place = hotPlace(state, hot, (int)i);
        if (hotLive(place)) return -1;
        return (int)(place >> HOT_PROFESSIONALISM_SHIFT) & 127;
    }
    return -1;
}

}  // namespace personality_detail
