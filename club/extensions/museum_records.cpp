// The club museums' records and timeline (see museum.h): the names of the
// categories and record kinds, finding a kind's record, the clubs' record
// values kept while a season advances, offering a record and adding a
// timeline entry.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "career/save/fixed_text.h"
#include "club/extensions/list_room.h"
#include "club/extensions/museum.h"
#include "club/extensions/museum_internal.h"
#include "world/text.h"

using namespace museum;

namespace {

constexpr const char* CATEGORY_NAMES[] = {
    "Tous",                  // 0
    "Trophées",              // 1
    "Montées / descentes",   // 2
    "Joueurs",               // 3
    "Stades",                // 4
    "Records",               // 5
    "Europe",                // 6
    "Direction",             // 7
};
// This checks only the number of names, not their order: a name put in the wrong place still
// compiles and shows under the wrong category. museumCategoryName relies on the count, because it
// clamps its index to this table's range.
static_assert(std::size(CATEGORY_NAMES) == NUM_MUSEUM_CATEGORIES);

constexpr const char* RECORD_NAMES[] = {
    "Apparitions",                    // 0
    "Buts",                           // 1
    "Passes décisives",               // 2
    "Matchs sans encaisser (G)",      // 3
    "Saisons au club",                // 4
    "Plus jeune joueur",              // 5
    "Plus vieux joueur",              // 6
    "Plus jeune buteur",              // 7
    "Plus vieux buteur",              // 8
    "Plus large victoire (écart)",    // 9
    "Plus large défaite (écart)",     // 10
    "Buts dans un match",             // 11
    "Série sans défaite",             // 12
    "Série de victoires",             // 13
    "Série sans encaisser",           // 14
    "Points en championnat",          // 15
    "Victoires en championnat",       // 16
    "Buts en championnat",            // 17
    "Moins de buts encaissés",        // 18
    "Différence de buts",             // 19
    "Affluence",                      // 20
    "Transfert entrant (kEUR)",       // 21
    "Transfert sortant (kEUR)",       // 22
    "Budget (kEUR)",                  // 23
    "Valeur d'effectif (kEUR)",       // 24
    "Buts d'un joueur / saison",      // 25
};
// Places follow RecordKind, so a new kind needs its name at the same index. The names also start
// the timeline texts that museumOfferRecord looks for later, so changing one means entries already
// stored under the old name are no longer matched.
static_assert(std::size(RECORD_NAMES) == NUM_MUSEUM_RECORDS);

}  // namespace

[[gnu::noinline]] MuseumRecord* museum::searchRecord(ClubHistory& h, int kind) {
    const bool cached = kind >= 0 && kind < NUM_MUSEUM_RECORDS;
    // Walks from the newest entry back, so when a kind has several entries the last one wins.
    // makeRecordValues reaches the same answer by walking forward and overwriting; the two must
    // agree.
    for (size_t i = h.records.size(); i-- > 0;)
        if (h.records[i].kind == kind) {
            // The slot holds the index plus one, leaving 0 to mean not seen yet. It is stored in a
            // uint8_t, so index 254 is the last that fits (as 255); entries further on are
            // searched for each time.
            if (cached && i < 255) h.recordSlot[kind] = (uint8_t)(i + 1);
            return &h.records[i];
        }
    return nullptr;
}

[[gnu::noinline]] void museum::makeRecordValues(RecordValues& v, const ClubHistory& h) {
    v.generation = g_seenGeneration;
    v.history = &h;
    v.records = h.records.data();
    v.count = h.records.size();
    v.held = 0;
    for (int kind = 0; kind < NUM_MUSEUM_RECORDS; ++kind) v.values[kind] = noRecordBar(kind);
    for (const MuseumRecord& rec : h.records)
        if (rec.kind >= 0 && rec.kind < NUM_MUSEUM_RECORDS) {
            // One bit per kind: a record of kind 5 sets the value 32. The bit tells a held record
            // from an empty one, whatever number stands in values.
            v.held |= uint32_t{1} << rec.kind;
            v.values[rec.kind] = rec.value;
        }
}

// --- Names and shared operations ------------------------------------------------------

const char* museumCategoryName(int category) {
    return CATEGORY_NAMES[std::clamp(category, 0, NUM_MUSEUM_CATEGORIES - 1)];
}

const char* museumRecordName(int kind) { return RECORD_NAMES[std::clamp(kind, 0, NUM_MUSEUM_RECORDS - 1)]; }

void museumAddEvent(ClubHistory& history, int season, double date, int category, std::string_view text) {
    MuseumEvent e;
    e.season = season;
    e.category = category;
    e.date = date;
    setText(e.text, text);
    roomFor(history.timeline, history.timeline.size() + 8);  // a few entries a season
    history.timeline.push_back(e);
}

namespace {

// The club's values when they stand for its records as they are, else null.
RecordValues* standingValues(const ClubHistory& h) {
    // Makes the same checks as recordValues but never makes the values again: when they are out of
    // date the offer changes the record alone.
    ClubBlock* const block = h.club >= 0 ? blockOf(MuseumTrackingSpan::current(), (size_t)h.club) : nullptr;
    RecordValues* const v = block ? &block->values : nullptr;
    if (!v || v->generation != g_seenGeneration || v->history != &h || v->records != h.records.data() ||
        v->count != h.records.size())
        return nullptr;
    return v;
}

}  // namespace

bool museumOfferRecord(ClubHistory& h, int kind, int64_t value, int season, double date, std::string_view holder,
                       std::string_view detail, int holderId) {
    // Only a strictly better value gets through, so an equal one leaves the first holder in place:
    // with 30 held, an offer of 30 returns false and 31 replaces it. For the lower-is-better kinds
    // the comparison is turned round.
    MuseumRecord* rec = findRecord(h, kind);
    if (rec) {
        const bool better = lowerIsBetter(kind) ? value < rec->value : value > rec->value;
        if (!better) return false;
    }
    // The club's values follow the change when they stood for the records.
    RecordValues* const values = standingValues(h);
    // The standing check has to come before this append, which changes the count and may move the
    // storage; made afterwards, it would find the club's values out of date.
    if (!rec) {
        h.records.emplace_back();
        rec = &h.records.back();
        if (kind >= 0 && kind < NUM_MUSEUM_RECORDS && h.records.size() < 256) h.recordSlot[kind] = (uint8_t)h.records.size();
    }
    if (values) {
        values->records = h.records.data();
        values->count = h.records.size();
        if (kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
            values->held |= uint32_t{1} << kind;
            values->values[kind] = value;
        }
    }
    rec->kind = kind;
    rec->value = value;
    rec->season = season;
    rec->date = date;
    rec->holderId = holderId;
    setText(rec->holder, holder);
    setText(rec->detail, detail);
    if (!managedByUser(h)) return true;

    // The separator is part of the prefix, so "Buts : " does not match an entry that begins "Buts
    // dans un match : ".
    const std::string prefix = std::string(museumRecordName(kind)) + " : ";
    const std::string text = prefix + std::string(textOf(rec->holder)) + fmt(" (%lld)", (long long)value);
    // A record beaten several times in a season keeps one timeline entry, rewritten with the
    // newest date, holder and value. The walk stops at the first entry of another season, so older
    // seasons keep theirs.
    for (auto it = h.timeline.rbegin(); it != h.timeline.rend() && it->season == season; ++it) {
        if (it->category != MUSEUM_RECORDS || textOf(it->text).substr(0, prefix.size()) != prefix) continue;
        it->date = date;
        setText(it->text, text);
        return true;
    }
    museumAddEvent(h, season, date, MUSEUM_RECORDS, text);
    return true;
}
