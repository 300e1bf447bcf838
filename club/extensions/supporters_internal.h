// What the supporters files share (see supporters.h).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "club/extensions/list_room.h"

struct Career;
struct MatchRes;
struct SupporterGate;
struct SupporterProfile;

namespace supporter {

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The first `limit` bytes of a text at most, cut at a character boundary.
inline std::string cut(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    size_t n = limit;
    while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}
// The same cut without a copy.
inline std::string_view cutView(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t n = limit;
    while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

using ::roomFor;  // club/extensions/list_room.h

// Frees what match days keep while a season advances (league points, round
// listings and kick-offs), made again when next asked for: once the season
// has been played to its end.
void releaseSeasonCaches();

// A fixture's result was recorded or changed while a season advances (the
// result hook reports each one): a league's table kept for its crowds takes
// it at its next look instead of comparing every fixture.
void resultReported(const Career& career, int competition, int match);

// supporterPrice and supporterCapacity of a team at once.
void stadiumFigures(int team, int& price, int& capacity);

// supporterEligible, remembered by club while a season advances.
bool eligibleClub(int club);

// Keeps the popularity rows' index in step with a row just appended (the
// index is dropped when it was stale).
void rowAdded(SupporterProfile& p);

// Starts loading the parts of a profile a fixture's hooks read (the newest
// keys and gate, the first popularity rows), so that their misses overlap.
void prefetchProfile(const SupporterProfile& p);
// Starts loading every line of a club's profile when the running season's
// index already holds it (nothing is made or searched for).
void prefetchKnown(const Career& career, int club);
// The same for the lists of a known profile (its record should be loaded by now).
void prefetchKnownLists(const Career& career, int club);
// The two stages for the fixture after `match` in its competition, mostly the
// next one played: its records now, their lists when this fixture ends.
void prefetchNextRecords(const Career& career, int competition, int match);
void prefetchNextLists(const Career& career, int competition, int match);

// The texts of the profile's home record (its competition's and opponent's
// names, its kick-off) from the record's numbers, as the running season has them.
void writeRecordTexts(const Career& career, SupporterProfile& p);

// The home gate of a fixture both of whose clubs keep supporters, prepared
// when this season has none yet; `home` is the home club's profile.
const SupporterGate* prepareGate(Career& career, int competition, int match, int weather, const MatchRes& m,
                                 SupporterProfile& home);
// The supporters' reactions to the team's ticket price and stadium, on its
// profile; `price` and `capacity` are the team's now (supporterPrice,
// supporterCapacity).
void ticketPriceChange(Career& career, SupporterProfile& p, int team, int price);
void stadiumChange(Career& career, SupporterProfile& p, int team, int capacity);

}  // namespace supporter
