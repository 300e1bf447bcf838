// How the personality records are kept: the index by id, the names, the bonds
// after a player's first and the history, with the history's sentences made
// again from their kind and the player's name (see personality.h).
#include <algorithm>
#include <cstring>

#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "world/text.h"

namespace {

// Keeps each player's bonds and events as chains of indices through lists shared by the whole
// state, where -1 ends a chain and the oldest link comes first. Names and free texts lie in two
// append-only strings and are referred to by offset. An event whose text is the player's name plus
// a known sentence is stored as numbers only, and reading the history builds its text again.
// Matches already seen are held per competition in ascending lists, which marking, exporting and
// importing all depend on.
constexpr size_t TEXT_BYTES = sizeof(PersonalityEvent::text);

// The sentences that follow the player's name in each event kind's entries.
struct KindSentences {
    int kind;
    // A history entry keeps the position in this array, so the order carries meaning. Places left
    // out are null, and the search over them stops at the first null.
    const char* sentences[4];
};
constexpr KindSentences SENTENCES[] = {
    {PEV_WANTS_MOVE, {" souhaite évoluer à un niveau supérieur après la stagnation du club."}},
    {PEV_MENTOR, {" poursuit sa progression sans mentor désigné."}},
    {PEV_CAPTAIN, {" porte le brassard et prend ses responsabilités."}},
    {PEV_ADAPTED, {" est maintenant pleinement adapté à son nouvel environnement."}},
    {PEV_ATTACHED, {" s'est profondément attaché au club."}},
    {PEV_VOICE, {" est devenu une voix importante du vestiaire."}},
    {PEV_DECISION,
     {" accepte mal sa période sur le banc.", " est déçu de son remplacement.",
      " est déçu de cette décision contractuelle / critique.", " a mal vécu la perte du brassard."}},
    {PEV_TENSION, {" traverse une tension avec le vestiaire ; le staff doit renouer le dialogue."}},
    {PEV_RETIRED, {" prend sa retraite ; sa personnalité et ses liens au club restent dans les archives."}},
};

const KindSentences* sentencesOf(int kind) {
    for (const KindSentences& k : SENTENCES)
        if (k.kind == kind) return &k;
    return nullptr;
}

// A text as an event keeps it: cut to 159 bytes at a character's start.
std::string_view eventCut(std::string_view text) {
    // One byte of the field is left for the terminating zero.
    return utf8Cut(text, TEXT_BYTES - 1);
}

// With a long name it is the end of the sentence that gets cut, since the cut is made after
// joining.
std::string sentenceText(std::string_view name, const char* sentence) {
    std::string text(name);
    text += sentence;
    return std::string(eventCut(text));
}

// Whether a text is the player's name followed by a sentence, as sentenceText
// makes it; compared in place when the two fit an event's text uncut.
bool isSentenceText(std::string_view text, std::string_view name, const char* sentence) {
    // A name of 20 bytes and a sentence of 139 make 159 and are compared in place; one byte more
    // and the cut text has to be built first.
    const std::string_view tail(sentence);
    if (name.size() + tail.size() <= TEXT_BYTES - 1)
        return text.size() == name.size() + tail.size() && text.substr(0, name.size()) == name &&
               text.substr(name.size()) == tail;
    return sentenceText(name, sentence) == text;
}

// Returns the offset where the text starts. An empty text still takes its zero byte and gets an
// offset of its own, so an offset of 0 or more means that something was stored.
int32_t appendText(std::string& arena, std::string_view text) {
    const int32_t at = (int32_t)arena.size();
    arena.append(text);
    arena.push_back('\0');
    return at;
}

void indexRecord(PersonalityState& state, int32_t playerId, int32_t position) {
    // This split of the ids must stay the same as in positionOf; negative ids go to the map too.
    if (playerId >= 0 && playerId < personality_detail::SMALL_IDS) {
        // With 1000 entries, id 1000 grows the list to 1250 and id 5000 grows it to 5001.
        if ((size_t)playerId >= state.slotOfId.size()) {
            // Grown by a quarter at least, with no more room than that.
            const size_t size = std::max<size_t>((size_t)playerId + 1, state.slotOfId.size() * 5 / 4);
            state.slotOfId.reserve(size);
            // The ids skipped over get -1, which positionOf returns as having no record.
            state.slotOfId.resize(size, -1);
        }
        state.slotOfId[playerId] = position;
    } else {
        state.farIds[playerId] = position;
    }
}

const char* textAt(const std::string& arena, int32_t at) {
    // An unset or out-of-range offset reads as an empty text. Otherwise the text runs to the zero
    // byte that appendText put after it.
    return at >= 0 && (size_t)at < arena.size() ? arena.c_str() + at : "";
}

}  // namespace

namespace personality_detail {

const char* personalitySentence(int kind, int which) {
    const KindSentences* k = sentencesOf(kind);
    // An unknown kind, a `which` outside 0 to 3 and an unfilled place all give the empty text
    // rather than null.
    return k && which >= 0 && which < 4 && k->sentences[which] ? k->sentences[which] : "";
}

int32_t positionOf(const PersonalityState& state, int32_t playerId) {
    if (playerId >= 0 && playerId < SMALL_IDS)
        return (size_t)playerId < state.slotOfId.size() ? state.slotOfId[playerId] : -1;
    const auto it = state.farIds.find(playerId);
    return it == state.farIds.end() ? -1 : it->second;
}

}  // namespace personality_detail

using namespace personality_detail;

const PersonalityPlayer* personalityFind(const PersonalityState& state, int32_t playerId) {
    const int32_t at = positionOf(state, playerId);
    return at < 0 ? nullptr : &state.players[at];
}

PersonalityPlayer* personalityFind(PersonalityState& state, int32_t playerId) {
    const int32_t at = positionOf(state, playerId);
    return at < 0 ? nullptr : &state.players[at];
}

PersonalityPlayer& personalityAdd(PersonalityState& state, int32_t playerId) {
    // The position is taken before the record is added, so it is the new record's own index.
    // Nothing here looks for an earlier record: adding an id again makes the index point to the
    // newer one.
    indexRecord(state, playerId, (int32_t)state.players.size());
    PersonalityPlayer& r = state.players.emplace_back();
    r.playerId = playerId;
    return r;
}

// The pointers lead into the state's own records, which stay in their order; only the returned
// list is sorted by id.
std::vector<const PersonalityPlayer*> personalityById(const PersonalityState& state) {
    std::vector<const PersonalityPlayer*> out;
    out.reserve(state.players.size());
    for (const PersonalityPlayer& r : state.players) out.push_back(&r);
    std::sort(out.begin(), out.end(),
              [](const PersonalityPlayer* a, const PersonalityPlayer* b) { return a->playerId < b->playerId; });
    return out;
}

// The view points into the shared names string, so it must not be kept across a
// personalitySetName, which may move that string.
std::string_view personalityName(const PersonalityState& state, const PersonalityPlayer& record) {
    return textAt(state.names, record.name);
}

void personalitySetName(PersonalityState& state, PersonalityPlayer& record, std::string_view name) {
    const std::string_view cut = utf8Cut(name, PERSONALITY_NAME_BYTES - 1);
    // The offset is tested as well because a record without a name also reads as empty: its first
    // name is stored even when that name is empty.
    if (record.name >= 0 && personalityName(state, record) == cut) return;
    // The former name's bytes stay in the string. Events stored as sentences show the new name
    // from now on.
    record.name = appendText(state.names, cut);
}

std::vector<PlayerClubRelation*> personalityBonds(PersonalityState& state, PersonalityPlayer& record) {
    std::vector<PlayerClubRelation*> out;
    if (record.bondCount == 0) return out;
    out.push_back(&record.bond);
    for (int32_t at = record.moreBonds; at >= 0; at = state.bonds[at].next) out.push_back(&state.bonds[at].bond);
    return out;
}

std::vector<const PlayerClubRelation*> personalityBonds(const PersonalityState& state,
                                                        const PersonalityPlayer& record) {
    std::vector<const PlayerClubRelation*> out;
    if (record.bondCount == 0) return out;
    out.push_back(&record.bond);
    for (int32_t at = record.moreBonds; at >= 0; at = state.bonds[at].next) out.push_back(&state.bonds[at].bond);
    return out;
}

// The first bond lives in the record itself and later ones in the shared list, linked at the
// chain's end so that walking it gives them oldest first.
PlayerClubRelation& personalityAppendBond(PersonalityState& state, PersonalityPlayer& record,
                                          const PlayerClubRelation& bond) {
    if (record.bondCount == 0) {
        record.bond = bond;
        record.bondCount = 1;
        return record.bond;
    }
    const int32_t at = (int32_t)state.bonds.size();
    state.bonds.push_back({bond, -1});
    if (record.moreBonds < 0) {
        record.moreBonds = at;
    } else {
        int32_t last = record.moreBonds;
        while (state.bonds[last].next >= 0) last = state.bonds[last].next;
        state.bonds[last].next = at;
    }
    // The count stops at 255, as one wrapped round to 0 would read as no bond at all.
    if (record.bondCount < 255) ++record.bondCount;
    return state.bonds[at].bond;
}

// The dropped link stays in the list until the season change's pruning
// makes the lists again.
void personalityDropOldestBond(PersonalityState& state, PersonalityPlayer& record) {
    if (record.bondCount == 0) return;
    --record.bondCount;
    if (record.moreBonds < 0) {
        record.bond = PlayerClubRelation{};
        return;
    }
    // The second bond moves into the record before the chain advances past its link. With A in the
    // record and B then C in the chain, the record ends up holding B and the chain starts at C.
    record.bond = state.bonds[record.moreBonds].bond;
    record.moreBonds = state.bonds[record.moreBonds].next;
}

std::vector<PersonalityEvent> personalityHistory(const PersonalityState& state, const PersonalityPlayer& record) {
    std::vector<PersonalityEvent> out;
    const std::string_view name = personalityName(state, record);
    for (int32_t at = record.firstEvent; at >= 0; at = state.history[at].next) {
        const PersonalityHistoryEntry& h = state.history[at];
        PersonalityEvent& e = out.emplace_back();
        e.season = h.season;
        e.club = h.club;
        e.kind = h.kind;
        const std::string text =
            h.text >= 0 ? std::string(textAt(state.texts, h.text)) : sentenceText(name, personalitySentence(h.kind, h.sentence));
        // No terminator is copied; the text ends at the zero bytes the new event starts with.
        std::memcpy(e.text, text.data(), std::min(text.size(), TEXT_BYTES - 1));
    }
    return out;
}

// The text is compared using the name the record has now, so the name has to be set before its
// events are added for their sentences to be recognised.
void personalityAppendEvent(PersonalityState& state, PersonalityPlayer& record, const PersonalityEvent& event) {
    PersonalityHistoryEntry h;
    h.season = (int16_t)event.season;
    h.club = event.club;
    h.kind = (uint8_t)event.kind;
    // The length search is bounded by the field, so a text filling it without a zero byte is not
    // read past its end.
    const std::string_view text = eventCut(std::string_view(event.text, strnlen(event.text, TEXT_BYTES)));
    bool own = true;
    if (const KindSentences* k = sentencesOf(event.kind)) {
        const std::string_view name = personalityName(state, record);
        for (int i = 0; i < 4 && own && k->sentences[i]; ++i)
            if (isSentenceText(text, name, k->sentences[i])) {
                // A match keeps only the sentence's position, for instance 2 for the third
                // decision sentence, and ends the loop.
                own = false;
                h.sentence = (uint8_t)i;
            }
    }
    if (own) h.text = appendText(state.texts, text);
    const int32_t at = (int32_t)state.history.size();
    state.history.push_back(h);
    if (record.firstEvent < 0) {
        record.firstEvent = at;
    } else {
        int32_t last = record.firstEvent;
        while (state.history[last].next >= 0) last = state.history[last].next;
        // Linking at the end keeps the history in order of arrival, which dropping the oldest
        // event relies on.
        state.history[last].next = at;
    }
    if (record.eventCount < 255) ++record.eventCount;
}

void personalityDropOldestEvent(PersonalityState& state, PersonalityPlayer& record) {
    if (record.firstEvent < 0) return;
    // Only the link is moved on; the entry itself stays in the shared list.
    record.firstEvent = state.history[record.firstEvent].next;
    --record.eventCount;
}

// Fixtures are handled mostly in their order within a competition, so a new
// one is usually appended; a competition index past this bound is no
// competition of a season.
constexpr uint64_t MAX_SEEN_COMPETITIONS = 1 << 16;

// True only when the match was not marked before; a competition out of range gives false, just
// like a match already seen.
bool personalityMarkSeen(PersonalityState& state, int competition, int match) {
    if (competition < 0 || (uint64_t)competition >= MAX_SEEN_COMPETITIONS) return false;
    if ((size_t)competition >= state.seenMatches.size()) state.seenMatches.resize(competition + 1);
    std::vector<uint32_t>& seen = state.seenMatches[competition];
    const uint32_t key = (uint32_t)match;
    if (seen.empty() || seen.back() < key) {
        seen.push_back(key);
        return true;
    }
    // The last key is not below the new one here, so the search finds an element and `*at` can be
    // read. In 1, 4, 7 a new 5 stops at 7 and goes in before it, while 4 is found and refused.
    const auto at = std::lower_bound(seen.begin(), seen.end(), key);
    if (*at == key) return false;
    seen.insert(at, key);
    return true;
}

// Each key has the competition in its high 32 bits and the match in the low ones, so competition
// 2, match 5 gives 8589934597. They come out ascending, as personalitySetSeen requires.
std::vector<uint64_t> personalitySeenKeys(const PersonalityState& state) {
    std::vector<uint64_t> keys;
    size_t n = 0;
    for (const std::vector<uint32_t>& seen : state.seenMatches) n += seen.size();
    keys.reserve(n);
    for (size_t c = 0; c < state.seenMatches.size(); ++c)
        for (uint32_t match : state.seenMatches[c]) keys.push_back((uint64_t)c << 32 | match);
    return keys;
}

// Replaces all the marks. When it returns false, the keys before the refused one have already been
// put in.
bool personalitySetSeen(PersonalityState& state, const std::vector<uint64_t>& keys) {
    state.seenMatches.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Strictly rising keys leave each competition's list sorted and without duplicates, which
        // the binary search in personalityMarkSeen needs.
        if (i > 0 && keys[i] <= keys[i - 1]) return false;
        const uint64_t competition = keys[i] >> 32;
        // Tested before the resize, so that a wild key cannot ask for billions of lists.
        if (competition >= MAX_SEEN_COMPETITIONS) return false;
        if (competition >= state.seenMatches.size()) state.seenMatches.resize(competition + 1);
        state.seenMatches[competition].push_back((uint32_t)keys[i]);
    }
    return true;
}

static size_t seenBytes(const PersonalityState& state) {
    size_t bytes = state.seenMatches.capacity() * sizeof(std::vector<uint32_t>);
    for (const std::vector<uint32_t>& seen : state.seenMatches) bytes += seen.capacity() * sizeof(uint32_t);
    return bytes;
}

size_t personalityHeapBytes(const PersonalityState& state) {
    // An estimate of one map node: the pair and two pointers, 24 bytes where pointers take 8.
    const size_t farNode = sizeof(std::pair<const int32_t, int32_t>) + 2 * sizeof(void*);
    return state.players.heapBytes() + state.slotOfId.capacity() * sizeof(int32_t) +
           state.farIds.size() * farNode + state.farIds.bucket_count() * sizeof(void*) +
           state.bonds.size() * sizeof(PersonalityBondLink) + state.history.size() * sizeof(PersonalityHistoryEntry) +
           state.names.capacity() + state.texts.capacity() + seenBytes(state) +
           state.hotClubs.capacity() * sizeof(PersonalityClubHot) + state.hotPlaces.capacity();
}
