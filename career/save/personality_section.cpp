// The personalities' section of the raw save. Each record is written as
// differences from what the loader rebuilds from the squads loaded before it
// (the previous record's id, the side where the player now plays, the season,
// his age, name and generated traits, a new bond's values), so an untouched
// record is mostly runs of zero words. Files of versions 33 and 34 hold the
// records at fixed widths and are still read; a plain writer writes them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "world/world.h"

using personality_detail::activeClub;

namespace {

constexpr uint64_t MAX_RECORDS = 2000000;
constexpr uint64_t MAX_OLD_KEYS = 2000000;
constexpr size_t NAME_BYTES = sizeof(PersonalityPlayer::name);
constexpr size_t TEXT_BYTES = sizeof(PersonalityEvent::text);
constexpr int BOND_WORDS = 21;
constexpr int EVENT_WORDS = 3;
static_assert(sizeof(PlayerPersonality) == 40 && sizeof(PlayerClubRelation) == 4 * BOND_WORDS,
              "traits and bonds are saved as words");
static_assert(sizeof(PersonalityEvent) == 4 * EVENT_WORDS + TEXT_BYTES, "an event is saved as 172 bytes");

enum NameFlag : uint8_t { NAME_NO_PLAYER = 0, NAME_FROM_PLAYER = 1, NAME_DIFFERS = 2, NAME_SAME = 3 };

// The first bond values a new bond gets with `club` (the XOR mask of a bond).
void bondMask(int32_t (&mask)[BOND_WORDS], int club, int year) {
    static constexpr int32_t BASE[BOND_WORDS] = {0, 20, 20, 60, 30, 100, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, -1, 0};
    std::copy(std::begin(BASE), std::end(BASE), mask);
    mask[0] = club;
    mask[6] = year;
}

void xorWords(void* data, const int32_t* mask, int n) {
    int32_t* w = (int32_t*)data;
    for (int i = 0; i < n; ++i) w[i] ^= mask[i];
}

void xorTraits(PlayerPersonality& traits, const PlayerPersonality& with) {
    xorWords(&traits, (const int32_t*)&with, 10);
}

// The stored length of a fixed text: up to its first zero byte.
std::string_view fixedText(const char* text, size_t size) {
    return std::string_view(text, strnlen(text, size));
}

const PersonalitySquadEntry* findLive(const std::vector<PersonalitySquadEntry>& index, int32_t id) {
    const auto it = std::lower_bound(index.begin(), index.end(), id,
                                     [](const PersonalitySquadEntry& l, int32_t v) { return l.id < v; });
    return it != index.end() && it->id == id ? &*it : nullptr;
}

bool validRecord(const PersonalityPlayer& r, int32_t teams) {
    const auto in100 = [](int v) { return v >= 0 && v <= 100; };
    if (r.playerId < 1 || r.club < -1 || r.club >= teams || r.retired < 0 || r.retired > 1) return false;
    if (!in100(r.scoutObservation) || !in100(r.scoutPrecision)) return false;
    for (int i = 0; i < 10; ++i)
        if (!in100(personalityTrait(r.traits, i))) return false;
    if ((int)r.relations.size() > PERSONALITY_MAX_BONDS || (int)r.events.size() > PERSONALITY_MAX_EVENTS) return false;
    for (size_t i = 0; i < r.relations.size(); ++i) {
        const PlayerClubRelation& b = r.relations[i];
        if (!activeClub(b.club)) return false;
        for (size_t j = 0; j < i; ++j)
            if (r.relations[j].club == b.club) return false;
        if (b.mentorId < 0 || b.mentorId == r.playerId || b.onLoan < 0 || b.onLoan > 1) return false;
        if (!in100(b.attachment) || !in100(b.popularity) || !in100(b.coachBond) || !in100(b.influence) ||
            !in100(b.adaptation))
            return false;
    }
    for (const PersonalityEvent& e : r.events)
        if (e.club < -1 || e.club >= teams || e.kind < 0 || e.kind > 10) return false;
    return true;
}

// Puts a read record in the state; clears the reader's flag when it is invalid
// or its id was loaded before.
void keepRecord(Reader& r, PersonalityState& state, PersonalityPlayer& record, bool debug) {
    for (PersonalityEvent& e : record.events) e.text[TEXT_BYTES - 1] = 0;
    record.name[NAME_BYTES - 1] = 0;
    const bool valid = r.ok && validRecord(record, (int32_t)g_world.teams.size()) &&
                       state.players.find(record.playerId) == state.players.end();
    if (!valid) {
        if (debug)
            std::fprintf(stderr, "Rejected pid=%d active=%d relations=%zu events=%zu\n", record.playerId, record.club,
                         record.relations.size(), record.events.size());
        r.fail();
        return;
    }
    const int32_t id = record.playerId;
    state.players.emplace(id, std::move(record));
}

void saveFixed(Writer& w, const PersonalityState& state) {
    std::string& out = w.bytes;
    const auto put = [&out](const void* data, size_t n) { out.append((const char*)data, n); };
    put(&state.seenYear, 4);
    const uint32_t keys = (uint32_t)state.seenMatches.size();
    put(&keys, 4);
    put(state.seenMatches.data(), 8 * state.seenMatches.size());
    const uint32_t records = (uint32_t)state.players.size();
    put(&records, 4);
    for (const auto& [id, rec] : state.players) {
        const int32_t head[7] = {rec.playerId, rec.club, rec.retired, rec.scoutObservation, rec.scoutPrecision,
                                 rec.nextSeasonEnd, rec.age};
        put(head, sizeof head);
        put(rec.name, NAME_BYTES);
        put(&rec.traits, sizeof rec.traits);
        const uint32_t bonds = (uint32_t)rec.relations.size(), events = (uint32_t)rec.events.size();
        put(&bonds, 4);
        put(rec.relations.data(), sizeof(PlayerClubRelation) * bonds);
        put(&events, 4);
        put(rec.events.data(), sizeof(PersonalityEvent) * events);
    }
}

// A 4-byte count of elements of `size` bytes each, checked against the limit
// and the bytes left.
uint32_t fixedCount(Reader& r, uint64_t limit, size_t size) {
    uint32_t n = 0;
    r.raw(&n, 4);
    if (!r.ok || n > limit || (uint64_t)n * size > r.left()) {
        r.fail();
        return 0;
    }
    return n;
}

void loadFixed(Reader& r, PersonalityState& state, bool debug) {
    r.raw(&state.seenYear, 4);
    const uint32_t keys = fixedCount(r, MAX_OLD_KEYS, 8);
    state.seenMatches.resize(keys);
    r.raw(state.seenMatches.data(), 8 * (size_t)keys);
    for (size_t i = 1; i < state.seenMatches.size(); ++i)
        if (state.seenMatches[i] <= state.seenMatches[i - 1]) r.fail();
    const uint32_t records = fixedCount(r, MAX_RECORDS, 7 * 4 + NAME_BYTES + 40 + 8);
    for (uint32_t k = 0; k < records && r.ok; ++k) {
        PersonalityPlayer rec;
        int32_t head[7] = {};
        r.raw(head, sizeof head);
        rec.playerId = head[0], rec.club = head[1], rec.retired = head[2], rec.scoutObservation = head[3];
        rec.scoutPrecision = head[4], rec.nextSeasonEnd = head[5], rec.age = head[6];
        r.raw(rec.name, NAME_BYTES);
        r.raw(&rec.traits, sizeof rec.traits);
        rec.relations.resize(fixedCount(r, PERSONALITY_MAX_BONDS, sizeof(PlayerClubRelation)));
        r.raw(rec.relations.data(), sizeof(PlayerClubRelation) * rec.relations.size());
        rec.events.resize(fixedCount(r, PERSONALITY_MAX_EVENTS, sizeof(PersonalityEvent)));
        r.raw(rec.events.data(), sizeof(PersonalityEvent) * rec.events.size());
        keepRecord(r, state, rec, debug);
    }
}

// A name or text of the packed layout read for a fixed field of `field` bytes
// (kept cut to field - 1). One stored longer than the field cannot be held:
// the load is refused with a message saying so.
void fixedString(Reader& r, char* out, size_t field, const char* what, int32_t playerId) {
    bool ok = r.ok;
    const uint64_t n = ok ? packGetVF(r, ok) : 0;
    if (!ok || n > r.left()) {
        r.fail();
        return;
    }
    if (n > field) {
        std::fprintf(stderr,
                     "Sauvegarde refusée : %s du joueur %d fait %llu octets dans la section des personnalités "
                     "(%zu au plus).\n",
                     what, playerId, (unsigned long long)n, field);
        r.fail();
        return;
    }
    const std::string_view text((const char*)r.at, (size_t)n);
    r.at += n;
    personality_detail::setText(out, field, text);
}

// A varint read into `ok`'s reader; the reader's flag cleared on a failure.
uint64_t varint(Reader& r) {
    bool ok = r.ok;
    const uint64_t v = ok ? packGetVF(r, ok) : 0;
    if (!ok) r.fail();
    return v;
}

}  // namespace

std::vector<PersonalitySquadEntry> squadIndex() {
    std::vector<PersonalitySquadEntry> index;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        for (const Player& p : g_world.teams[t].squad) index.push_back({p.id, t, &p});
    // Sorted by id, the later team first among equal ids, then one kept per id.
    std::stable_sort(index.begin(), index.end(), [](const PersonalitySquadEntry& a, const PersonalitySquadEntry& b) {
        return a.id != b.id ? a.id < b.id : a.team > b.team;
    });
    index.erase(std::unique(index.begin(), index.end(),
                            [](const PersonalitySquadEntry& a, const PersonalitySquadEntry& b) { return a.id == b.id; }),
                index.end());
    return index;
}

void personalitySave(Writer& w, const Career& career) {
    const PersonalityState& state = career.personality;
    if (!w.packed) {
        saveFixed(w, state);
        return;
    }
    w.pod(state.seenYear);
    w.vpod(state.seenMatches);
    w.pod((int32_t)state.players.size());
    const std::vector<PersonalitySquadEntry> index = squadIndex();
    const int32_t baseYear = career.year;
    int32_t previousId = 0;
    std::string& out = w.bytes;
    for (const auto& [id, rec] : state.players) {
        const PersonalitySquadEntry* live = findLive(index, id);
        const int32_t team = live ? live->team : -1;
        const int32_t head[7] = {id - previousId,      rec.club - team,       rec.retired,
                                 rec.scoutObservation, rec.scoutPrecision,    rec.nextSeasonEnd - baseYear,
                                 live ? rec.age - live->player->age : rec.age};
        previousId = id;
        packBytesWF(out, head, sizeof head);
        const std::string_view name = fixedText(rec.name, NAME_BYTES - 1);
        const uint8_t flag = !live ? NAME_NO_PLAYER : live->player->name == name ? NAME_SAME : NAME_DIFFERS;
        out.push_back((char)flag);
        if (flag != NAME_SAME) PackW{&w}.str(name);
        PlayerPersonality traits = rec.traits;
        if (live) xorTraits(traits, generatePersonality(*live->player));
        packBytesWF(out, &traits, sizeof traits);
        packPutVF(out, rec.relations.size());
        for (const PlayerClubRelation& bond : rec.relations) {
            const int32_t club = bond.club - team;
            packBytesWF(out, &club, 4);
            PlayerClubRelation words = bond;
            int32_t mask[BOND_WORDS];
            bondMask(mask, bond.club, baseYear);
            xorWords(&words, mask, BOND_WORDS);
            packBytesWF(out, &words, sizeof words);
        }
        packPutVF(out, rec.events.size());
        for (const PersonalityEvent& e : rec.events) {
            packBytesWF(out, &e, 4 * EVENT_WORDS);
            PackW{&w}.str(fixedText(e.text, TEXT_BYTES));
        }
    }
}

void personalityLoad(Reader& r, Career& career, int version, const unsigned char* fileStart) {
    const bool debug = std::getenv("VRLX_PERSONALITY_DEBUG") != nullptr;
    if (debug)
        std::fprintf(stderr, "Personality input valid=%d position=%ld\n", r.ok ? 1 : 0,
                     fileStart ? (long)(r.at - fileStart) : 0L);
    career.personality = PersonalityState{};
    PersonalityState& state = career.personality;
    if (version < 35 || !r.packed) {
        loadFixed(r, state, debug);
        return;
    }
    const std::vector<PersonalitySquadEntry> index = squadIndex();
    const int32_t baseYear = career.year;
    int32_t previousId = 0;
    r.pod(state.seenYear);
    r.vpod(state.seenMatches);
    int32_t records = 0;
    r.pod(records);
    if (records < 0 || (uint64_t)records > MAX_RECORDS || (uint64_t)records * 7 > r.left()) r.fail();
    for (size_t i = 1; i < state.seenMatches.size(); ++i)
        if (state.seenMatches[i] <= state.seenMatches[i - 1]) r.fail();
    for (int32_t k = 0; k < records && r.ok; ++k) {
        PersonalityPlayer rec;
        int32_t head[7] = {};
        packBytesRF(r, head, sizeof head);
        rec.playerId = previousId + head[0];
        previousId = rec.playerId;
        const PersonalitySquadEntry* live = findLive(index, rec.playerId);
        const int32_t team = live ? live->team : -1;
        rec.club = head[1] + team;
        rec.retired = head[2];
        rec.scoutObservation = head[3];
        rec.scoutPrecision = head[4];
        rec.nextSeasonEnd = head[5] + baseYear;
        rec.age = head[6] + (live ? live->player->age : 0);
        uint8_t flag = 0;
        r.raw(&flag, 1);
        if (flag > NAME_SAME || (flag >= NAME_DIFFERS && !live) || (flag == NAME_FROM_PLAYER && !live)) r.fail();
        if (flag == NAME_FROM_PLAYER || flag == NAME_SAME) {
            if (live) personality_detail::setText(rec.name, NAME_BYTES, live->player->name);
        } else {
            fixedString(r, rec.name, NAME_BYTES, "le nom", rec.playerId);
        }
        packBytesRF(r, &rec.traits, sizeof rec.traits);
        if (live && flag >= NAME_DIFFERS) xorTraits(rec.traits, generatePersonality(*live->player));
        // The smallest bond is four bytes (two runs of zero words), the
        // smallest event three (a run and an empty text).
        const uint64_t bonds = varint(r);
        if (bonds > (uint64_t)PERSONALITY_MAX_BONDS || bonds * 4 > r.left()) r.fail();
        for (uint64_t b = 0; b < bonds && r.ok; ++b) {
            int32_t club = 0;
            packBytesRF(r, &club, 4);
            club += team;
            PlayerClubRelation bond;
            packBytesRF(r, &bond, sizeof bond);
            int32_t mask[BOND_WORDS];
            bondMask(mask, club, baseYear);
            xorWords(&bond, mask, BOND_WORDS);
            rec.relations.push_back(bond);
        }
        const uint64_t events = varint(r);
        if (events > (uint64_t)PERSONALITY_MAX_EVENTS || events * 3 > r.left()) r.fail();
        for (uint64_t e = 0; e < events && r.ok; ++e) {
            PersonalityEvent event;
            packBytesRF(r, &event, 4 * EVENT_WORDS);
            fixedString(r, event.text, TEXT_BYTES, "un texte de l'historique", rec.playerId);
            rec.events.push_back(event);
        }
        keepRecord(r, state, rec, debug);
    }
}
