// Supporters' profiles: names, the club arithmetic, creation of every club's
// profile and its district rivalries, the rivalry rule, events, the pending
// celebration and the trimming before a season's autosave.
#include "club/extensions/supporters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "career/career.h"
#include "career/save/profile.h"
#include "club/extensions/supporters_index.h"
#include "club/extensions/supporters_internal.h"
#include "club/extensions/museum.h"
#include "club/extensions/museum_span.h"
#include "competition/competition.h"
#include "world/economy.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

// Keeps one supporters' profile per eligible club in a map, filled by supportersInit or on first
// request by supportersProfile. While a SupporterProfileIndex is open, lookups go through it
// before the map, and the prefetch helpers load the next fixture's profiles ahead of use. Profile
// lists follow rules that the helpers depend on: fixture keys stay ascending, and the popularity
// index must match the rows it points into. Events pass through supportersEvent, which stores them
// and may pass them to the news and a museum. supportersTrim cuts the lists down at the season
// change.
bool g_supportersOff = false;

// --- Names -------------------------------------------------------------------------

namespace {

// The crowd's chants, by code.
const char* const CHANT_NAMES[7] = {
    "CHANTS",           // 0 singing
    "CHANTS FORTS",     // 1 loud singing
    "ENCOURAGEMENTS",   // 2 encouragement
    "SILENCE TENDU",    // 3 tense silence
    "SIFFLETS",         // 4 whistles
    "CÉLÉBRATION",      // 5 celebration
    "CONTESTATION",     // 6 protest
};

// SupporterEventKind indexes both this table and EVENT_CATEGORY, so a new kind needs an entry in
// each and a wider clamp in supporterEventName and supportersEvent.
const char* const EVENT_NAMES[12] = {
    "TIFO", "CONTESTATION", "BOYCOTT", "FÊTE DU TITRE", "FÊTE DE LA MONTÉE", "HOMMAGE", "RECORD D'AFFLUENCE",
    "RETOUR D'UNE LÉGENDE", "PREMIER MATCH DU STADE", "PUBLIC HOSTILE", "ABONNEMENTS", "RELÉGATION",
};

// Museum category of each event kind's timeline entry, -1 none.
const int EVENT_CATEGORY[12] = {0, -1, 0, 1, 2, 0, -1, 0, 0, -1, -1, 2};

const char* const RIVALRY_NAMES[4] = {"locale", "historique", "sportive", "récente"};

const char* const TIFO_TEXTS[10] = {
    "",
    "Derby : le public prépare un tifo.",
    "Un grand tifo pour la finale.",
    "Tifo anniversaire du club.",
    "Hommage à un joueur emblématique.",
    "Tifo pour célébrer le titre.",
    "Tifo pour célébrer la montée.",
    "Premier match du nouveau stade.",
    "Premier rendez-vous européen de la saison.",
    "Un rendez-vous historique pour les tribunes.",
};

using supporter::clampInt;
using supporter::cut;

}  // namespace

const char* supporterChantName(int chant) { return CHANT_NAMES[clampInt(chant, 0, 6)]; }

const char* supporterAtmosphereName(int level, int hostility) {
    if (hostility > 1) return "HOSTILE";
    if (level < 20) return "CALME";
    if (level < 40) return "CORRECTE";
    if (level < 60) return "CHAUDE";
    if (level < 80) return "TRÈS CHAUDE";
    return "BOUILLANTE";
}

const char* supporterEventName(int kind) { return EVENT_NAMES[clampInt(kind, 0, 11)]; }

const char* supporterRivalryName(int kind) { return RIVALRY_NAMES[clampInt(kind, 0, 3)]; }

// An out-of-range reason gives no text instead of being clamped, because -1 means no tifo and must
// not borrow a neighbour's line.
const char* supporterTifoText(int reason) { return reason >= 1 && reason <= 9 ? TIFO_TEXTS[reason] : ""; }

// --- Clubs and prices ------------------------------------------------------------------

bool supporterEligible(int team) {
    if (!g_world.validTeam(team)) return false;
    const Team& t = g_world.teams[team];
    return t.kind == 1 && !t.freeAgentPool && t.category != CAT_YOUTH_CENTRE;
}

// No geography is involved: the closest shared place picks a band, and the two ids spread clubs
// inside it. A shared district gives 35 to 84, a department 70 to 149, a region 160 to 309, a
// nation 420 to 619, and none of these 950 to 1149.
int supporterDistance(int a, int b) {
    if (!g_world.validTeam(a) || !g_world.validTeam(b)) return 900;
    if (a == b) return 0;
    const Team& x = g_world.teams[a];
    const Team& y = g_world.teams[b];
    // A shared town is tested before any other place, and its 15 is the only distance between two
    // different clubs that falls below the derby limit of 30.
    if (!x.town.empty() && x.town == y.town) return 15;
    // XOR gives the same value whichever club comes first, so the distance is equal both ways and
    // never changes between calls. With h = 123, two clubs of one district are 35 + 23 = 58 apart.
    const uint32_t h = x.id ^ y.id;
    if (x.district >= 0 && x.district == y.district) return 35 + (int)(h % 50);
    if (x.department >= 0 && x.department == y.department) return 70 + (int)(h % 80);
    if (x.region >= 0 && x.region == y.region) return 160 + (int)(h % 150);
    return 950 + (int)(h % 200) - (x.nation >= 0 && x.nation == y.nation ? 530 : 0);
}

int supporterCapacity(int team) {
    int price, capacity;
    supporter::stadiumFigures(team, price, capacity);
    return capacity;
}

int supporterPrice(int team) {
    int price, capacity;
    supporter::stadiumFigures(team, price, capacity);
    return price;
}

namespace supporter {

// Fills both figures for any index, so callers need no check of their own. An invalid team gets
// the values of the smallest club.
void stadiumFigures(int team, int& price, int& capacity) {
    if (!g_world.validTeam(team)) {
        price = 3;
        capacity = 500;
        return;
    }
    // The price is the stands' mean price by standing place, the capacity
    // every place, standing and seated, once the stands are set up; both
    // summed in one pass.
    const Team& t = g_world.teams[team];
    const StadiumInfo& s = t.stadiumInfo;
    int64_t ordinary = 0, weighted = 0, vip = 0;
    for (const StandInfo& stand : s.stands) {
        ordinary += stand.capacity;
        weighted += (int64_t)stand.capacity * stand.price;
        vip += stand.vipSeats;
    }
    // Stands of 1,000 places at 10 and 3,000 at 6 give 28,000 / 4,000 = 7 euros. The division
    // rounds down and the floor of 1 keeps the price above zero; VIP seats take no part in it.
    price = ordinary > 0 ? (int)std::max<int64_t>(weighted / ordinary, 1) : t.status == 0 ? 25 : 3;
    const int64_t places = ordinary + vip;
    // Capacity waits for the stands to be initialised, while the price above uses their places as
    // soon as there are any. The 64-bit sum is capped before it is narrowed to int.
    if (s.initialised && places > 0) capacity = (int)std::min<int64_t>(places, INT32_MAX);
    else if (t.kind == 0) capacity = 60000;
    else capacity = t.status == 0 ? 20000 : t.status == 1 ? 3000 : 500;
}

// Each limit belongs to the higher band: 7,999 places give 8 euros, 8,000 give 15.
int referencePrice(int capacity) {
    if (capacity >= 20000) return 25;
    if (capacity >= 8000) return 15;
    if (capacity >= 3000) return 8;
    if (capacity >= 1000) return 5;
    return 3;
}

// Each group takes its share of the whole fan base but no more than what is left, so the four
// groups and the season-ticket holders add up to the fan base unless the holders alone exceed it.
// With 10,000 fans, 2,000 holders, fervour 60, loyalty 70 and demand 70, the core is 1,100,
// long-time 2,800, international 1,000 and occasional 3,100.
void splitFanBase(SupporterProfile& p) {
    // The upper limit also protects the products below: 20,000,000 times a loyalty of 100 is
    // 2,000,000,000, which still fits in 32 bits.
    const int32_t f = clampInt(p.fanBase, 50, 20000000);
    p.fanBase = f;
    int32_t rest = std::max(f - p.seasonTicketHolders, 0);
    p.activeCore = std::min(f * (p.fervour / 10 + 5) / 100, rest);
    rest -= p.activeCore;
    p.longtimeFans = std::min(f * p.loyalty / 250, rest);
    rest -= p.longtimeFans;
    // International fans appear at demand 65 with 5% of the base and reach 40% at demand 100;
    // below 65 there are none.
    p.internationalFans = std::min(p.demand >= 65 ? f * (p.demand - 60) / 100 : 0, rest);
    rest -= p.internationalFans;
    p.occasionalFans = rest;
}

// Builds a profile without storing it or changing the team; callers put it in the map and copy its
// fan base to the stadium. An invalid club gets a default profile carrying only its index.
SupporterProfile initial(int club, int year, int tier) {
    SupporterProfile p;
    p.club = club;
    if (!g_world.validTeam(club)) return p;
    const Team& t = g_world.teams[club];
    const int capacity = supporterCapacity(club);
    const int reputation = teamReputation(club);
    const int stadiumFans = std::max(t.stadiumInfo.supporters, 50);
    // With reputation 60 and 2,000 stadium supporters, a club of tier 0 or 1 starts at (4 + 3) x
    // 2,000 = 14,000 fans, and one lower down at 1.6 x 2,000 = 3,200.
    double fans = tier <= 1 ? (reputation / 15.0 + 3.0) * stadiumFans : (reputation / 100.0 + 1.0) * stadiumFans;
    if (t.kind == 0) fans = 3.0 * capacity;
    fans = std::clamp(fans, 50.0, 20000000.0);
    int32_t fanBase = (int32_t)fans;
    // Reserve sides and categories other than senior and women are held to a quarter of their
    // capacity. The 203 keeps that cap from falling below 203 / 4 = 50, the smallest fan base
    // allowed.
    if (t.parent >= 0 || (t.category != CAT_SENIOR && t.category != CAT_WOMEN))
        fanBase = std::min(fanBase, std::max(capacity, 203) / 4);
    p.fanBase = fanBase;

    // The seed comes from the team's id alone, so a club starts with the same character in every
    // career. The order of the draws matters: one added between them would change every trait
    // after it.
    Rng rng(uint64_t(t.id ^ 0xFA93A581u));
    p.loyalty = 55 + (int)(rng.next() % 31);
    p.fervour = 40 + (int)(rng.next() % 46);
    p.patience = 45 + (int)(rng.next() % 41);
    // Being the last draw, it can be skipped for tiers above 4 without shifting the other traits.
    p.localIdentity = tier <= 4 ? 45 + (int)(rng.next() % 36) : 85;
    const int base = tier <= 1 ? 25 : tier <= 4 ? 10 : 0;
    // A club of tier 1 with reputation 80 and five honours gets 25 + 40 + 10 = 75.
    p.demand = clampInt(base + reputation / 2 + 2 * (int)t.honours.size(), 0, 100);

    p.reservedCapacity = capacity * 70 / 100;
    // A fifth of the fan base holds season tickets, within the reserved places: 14,000 fans at a
    // ground of 20,000 give 2,800 holders out of 14,000 places. This must be set before
    // splitFanBase, which takes the holders off first.
    p.seasonTicketHolders = std::min(p.fanBase / 5, p.reservedCapacity);
    p.fixtureYear = year;
    p.recordAttendance = std::max(t.stadiumInfo.recordAttendance, 0);
    p.knownCapacity = capacity;
    p.knownTicketPrice = supporterPrice(club);
    p.tier = tier;
    p.stadiumName = cut(t.stadium, 95);
    p.town = cut(t.town, 63);
    splitFanBase(p);
    return p;
}

// Changes one side only, so a mutual rivalry needs a second call with the clubs swapped. For a
// rivalry already known, the kind passed in is ignored and the intensity can only rise.
void rivalry(SupporterProfile& p, int other, int intensity, int kind, int year) {
    if (other < 0 || other == p.club) return;
    for (SupporterRivalry& r : p.rivalries) {
        if (r.otherClub != other) continue;
        // The count before this meeting decides the changes of kind. A recent rivalry starts at 1
        // meeting and turns sporting on the third call, when m is 2.
        const int m = r.meetings;
        r.intensity = std::max(r.intensity, intensity);
        r.meetings = m + 1;
        if (r.rivalryKind == 3 && m > 1) r.rivalryKind = 2;
        // A local rivalry turns long-standing on its tenth call at the earliest, and only on the
        // first call of a new season, since lastYear must still be behind.
        if (r.rivalryKind == 0 && m > 8 && r.lastYear < year) r.rivalryKind = 1;
        r.lastYear = year;
        return;
    }
    // A full list turns the newcomer away instead of replacing a weaker rivalry.
    if (p.rivalries.size() >= 16) return;
    roomFor(p.rivalries, 16);   // a club's rivalries mostly grow to several in a season
    // A sporting rivalry always enters as recent (3) and has to earn kind 2 through repeated
    // meetings.
    p.rivalries.push_back({other, intensity, kind == 2 ? 3 : kind, 1, year});
}

// Works as a sorted set, so the keys must already be ascending. With {5, 9}, key 12 is appended, 7
// goes between the two, and 9 returns false and leaves the list alone.
bool once(std::vector<uint64_t>& keys, uint64_t key) {
    // A club's fixtures mostly come in key order: a new key usually goes last.
    if (keys.empty() || keys.back() < key) {
        keys.push_back(key);
        return true;
    }
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) return false;
    keys.insert(it, key);
    return true;
}

// Asks the open index when there is one and runs the direct test otherwise.
bool eligibleClub(int club) {
    SupporterProfileIndex* const index = SupporterProfileIndex::current();
    return index ? index->eligible(club) : supporterEligible(club);
}

// Loads the ends of the lists because new keys and gates mostly go there and gateOf searches
// backwards. These are hints only: leaving one out costs time but changes no result.
void prefetchProfile(const SupporterProfile& p) {
    const auto tail = [](const auto& list) {
        if (!list.empty()) __builtin_prefetch(&list.back());
    };
    tail(p.seenFixtures);
    tail(p.countedGates);
    tail(p.gates);
    tail(p.rivalries);
    if (!p.rivalries.empty()) __builtin_prefetch(p.rivalries.data());
    const char* rows = reinterpret_cast<const char*>(p.popularity.data());
    const size_t bytes = p.popularity.size() * sizeof(SupporterPopularity);
    // Stops at 512 bytes, which is the first 32 popularity rows of 16 bytes.
    for (size_t at = 0; at < bytes && at < 512; at += 64) __builtin_prefetch(rows + at);
}

void prefetchKnown(const Career& career, int club) {
    const SupporterProfileIndex* index = SupporterProfileIndex::current();
    const SupporterProfile* p = index ? index->find(&career, club) : nullptr;
    if (!p) return;
    // The numbers before the texts and the lists after them: a fixture's
    // hooks read the texts only at a club's first gate of an advance, and
    // the lists' stage asks for them then.
    const char* at = reinterpret_cast<const char*>(p);
    constexpr size_t texts = offsetof(SupporterProfile, recordCompetitionName);
    // These offsets rely on the field order of SupporterProfile: numbers, then the six texts, then
    // the receipts and lists. A field moved across those borders would be fetched at the wrong
    // stage or not at all.
    constexpr size_t lists = offsetof(SupporterProfile, seasonTicketReceipts);
    for (size_t offset = 0; offset < texts; offset += 64) __builtin_prefetch(at + offset);
    for (size_t offset = lists; offset < sizeof(SupporterProfile); offset += 64) __builtin_prefetch(at + offset);
}

void prefetchKnownLists(const Career& career, int club) {
    const SupporterProfileIndex* index = SupporterProfileIndex::current();
    const SupporterProfile* p = index ? index->find(&career, club) : nullptr;
    if (!p) return;
    prefetchProfile(*p);
    // What the club's next home gate compares (its stadium and town, as the
    // profile knows them and as they are, unless found the same already in
    // this advance).
    if (!index->namesKnown(&career, club, p)) {
        __builtin_prefetch(p->stadiumName.data());
        __builtin_prefetch(p->town.data());
        const Team& t = g_world.teams[club];
        __builtin_prefetch(t.stadium.data());
        __builtin_prefetch(t.town.data());
    }
}

namespace {

// Means the following entry in the same competition's match list. With 10 matches, match 8 gives
// the last one and match 9 gives null, as does the -1 used where there is no fixture.
const MatchRes* nextFixture(const Career& career, int competition, int match) {
    if (competition < 0 || competition >= (int)career.season.competitions.size()) return nullptr;
    const std::vector<MatchRes>& matches = career.season.competitions[competition].matches;
    if (match < 0 || match + 1 >= (int)matches.size()) return nullptr;
    return &matches[match + 1];
}

}  // namespace

void prefetchNextRecords(const Career& career, int competition, int match) {
    if (!SupporterProfileIndex::current()) return;
    if (const MatchRes* next = nextFixture(career, competition, match)) {
        prefetchKnown(career, next->home);
        prefetchKnown(career, next->away);
    }
}

// Belongs after prefetchNextRecords: finding where the lists lie means reading the profile itself,
// which would stall if its record had not been loaded yet.
void prefetchNextLists(const Career& career, int competition, int match) {
    if (!SupporterProfileIndex::current()) return;
    if (const MatchRes* next = nextFixture(career, competition, match)) {
        prefetchKnownLists(career, next->home);
        prefetchKnownLists(career, next->away);
    }
}

// The pointer leads into the gates vector, so it must not be kept across the addition or removal
// of a gate.
const SupporterGate* gateOf(const SupporterProfile& p, int year, int competition, int match) {
    // The newest first: a gate is mostly asked for just after it was prepared.
    for (size_t i = p.gates.size(); i-- > 0;) {
        const SupporterGate& g = p.gates[i];
        if (g.year == year && g.competition == competition && g.match == match) return &g;
    }
    return nullptr;
}

// Call it straight after appending a row; it takes the last row as the new one and needs at least
// one to exist. Keeping the index in step here spares popularityRow a full sort.
void rowAdded(SupporterProfile& p) {
    std::vector<uint16_t>& index = p.popularityIndex;
    const size_t added = p.popularity.size() - 1;
    // An index that was in step has exactly one entry fewer than the rows now.
    if (index.size() != added) {
        index.clear();   // stale already: rebuilt when next searched
        return;
    }
    // After the rows of the same id, as the stable sort would place it; room
    // for as many positions as the rows have.
    const int id = p.popularity[added].playerId;
    roomFor(index, p.popularity.capacity());
    // For rows with ids 7, 3 the index is {1, 0}; appending another 7 at position 2 makes it {1,
    // 0, 2}, the same order a rebuild would give.
    auto it = std::upper_bound(index.begin(), index.end(), id,
                               [&p](int key, uint16_t i) { return key < p.popularity[i].playerId; });
    index.insert(it, (uint16_t)added);
}

// Binary search through an index of row positions, so the rows keep their own order. If a player
// had several rows, the earliest would be returned. The pointer is valid only until the rows move
// or grow.
SupporterPopularity* popularityRow(SupporterProfile& p, int playerId) {
    std::vector<uint16_t>& index = p.popularityIndex;
    // Only the size reveals a stale index. Code that reorders rows or swaps their ids without
    // changing the count must clear the index itself, as keepPopular does.
    if (index.size() != p.popularity.size()) {
        index.resize(p.popularity.size());
        for (size_t i = 0; i < index.size(); ++i) index[i] = (uint16_t)i;
        std::stable_sort(index.begin(), index.end(), [&p](uint16_t a, uint16_t b) {
            return p.popularity[a].playerId < p.popularity[b].playerId;
        });
    }
    auto it = std::lower_bound(index.begin(), index.end(), playerId,
                               [&p](uint16_t i, int id) { return p.popularity[i].playerId < id; });
    if (it == index.end() || p.popularity[*it].playerId != playerId) return nullptr;
    return &p.popularity[*it];
}

}  // namespace supporter

// --- The layer's switch, profiles and events ---------------------------------------------

bool Career::supportersEnabled() const {
    return !g_supportersOff && mode == MODE_CLUB && !opts[OPT_PLAY_ONLY] && !euroOnly;
}

namespace {

// The career and season whose profiles last had their season lists' room made.
struct ListsMade {
    // Used only for comparison by address and never followed, so it may outlive the career it
    // points to.
    const Career* career = nullptr;
    int year = 0;
    size_t profiles = 0;
};
ListsMade g_listsMade;

// Gives every profile the room its season's lists mostly end with, once a
// season as the season first advances: one pass over the profiles makes it
// at far less cost than the lists growing one by one between matches. Only
// the room changes, never what the lists hold; a list whose season has not
// started yet (its gates are cleared at the season's first gate) is left.
void makeSeasonLists(Career& career) {
    ListsMade& made = g_listsMade;
    // The profile count is part of the test, so a profile created during the season brings another
    // pass that gives it room too.
    if (made.career == &career && made.year == career.year && made.profiles == career.supporters.profiles.size())
        return;
    made = {&career, career.year, career.supporters.profiles.size()};
    const auto room = [](auto& list, size_t expected) {
        if (list.capacity() < expected) list.reserve(expected);
    };
    for (auto& [club, p] : career.supporters.profiles) {
        if (p.fixtureYear != career.year || !g_world.validTeam(club)) continue;
        // With 17 home league matches this makes room for 19 gates and 38 seen fixtures; the 2
        // leave some margin for other home games.
        const size_t gates = (size_t)std::max(p.homeLeagueMatches, 0) + 2;
        room(p.gates, gates);
        room(p.countedGates, gates);
        room(p.seenFixtures, 2 * gates);
        room(p.rivalries, 16);
        room(p.events, std::min<size_t>(p.events.size() + 4, 120));
        // The rows already held plus one per squad player, up to 180. The index gets the same room
        // because it holds one position per row.
        const size_t rows = std::min<size_t>(p.popularity.size() + g_world.teams[club].squad.size(), 180);
        room(p.popularity, rows);
        room(p.popularityIndex, rows);
    }
}

}  // namespace

// Opens a span in which this index is the current one, remembering the one it replaces. Spans must
// therefore close in the reverse order of their opening. With no career, or with the layer off,
// the tables stay empty.
SupporterProfileIndex::SupporterProfileIndex(Career* of) : career(of), outer(current_), serial(++spans_) {
    if (career && career->supportersEnabled()) {
        slots.assign(g_world.teams.size(), nullptr);
        eligibleSeen.assign(g_world.teams.size(), -1);
        namesChecked.assign(g_world.teams.size(), 0);
        recordPending.assign(g_world.teams.size(), 0);
        makeSeasonLists(*career);
    }
    current_ = this;
}

SupporterProfileIndex::~SupporterProfileIndex() {
    if (career)
        for (int32_t club : recordsBeaten)
            if (recordPending[club] && slots[club]) {
                // Record texts are written once, when the span closes, however often a club beat
                // its record in the meantime. Clearing the mark makes a second entry for the same
                // club do nothing.
                supporter::writeRecordTexts(*career, *slots[club]);
                recordPending[club] = 0;
            }
    current_ = outer;
    // Only the outermost span may release the season's caches, and only once the season is
    // finished, since an outer span could still be using them.
    if (!outer && career && career->season.finished) supporter::releaseSeasonCaches();
}

bool SupporterProfileIndex::hasMuseum(const Career& of, int club) { return museumKept(of, club); }

// Tries the index, then the map, and creates the profile only if both fail. References stay good
// while other clubs are added, because a std::map does not move its entries; this is what lets the
// index remember addresses.
SupporterProfile& Career::supportersProfile(int club) {
    SupporterProfileIndex* const index = SupporterProfileIndex::current();
    if (index)
        if (SupporterProfile* known = index->find(this, club)) return *known;
    auto it = supporters.profiles.find(club);
    if (it != supporters.profiles.end()) {
        if (index) index->remember(this, club, &it->second);
        return it->second;
    }
    if (!supporterEligible(club)) {
        // Only eligible clubs keep supporters; another team gets a default
        // that is never stored (nor saved).
        static thread_local SupporterProfile scratch;
        // Reset on every call and shared by all ineligible teams of the thread, so a second such
        // call overwrites what an earlier reference shows, and changes written to it are lost.
        scratch = SupporterProfile{};
        scratch.club = club;
        return scratch;
    }
    int tier = g_world.validTeam(club) ? g_world.teams[club].baseTier : -1;
    if (tier < 0) tier = 8;
    SupporterProfile& made = supporters.profiles.emplace(club, supporter::initial(club, year, tier)).first->second;
    g_world.teams[club].stadiumInfo.supporters = made.fanBase;   // one count for the stadium and the supporters
    if (index) index->remember(this, club, &made);
    return made;
}

// Can run again on a career that already has profiles: those are kept, only their number of home
// league matches is renewed, and district rivalries go only to clubs that have none.
void Career::supportersInit() {
    if (!supportersEnabled()) return;
    const int teams = (int)g_world.teams.size();
    std::vector<int8_t> tiers(teams, -1);
    std::vector<int32_t> leagueMatches(teams, 17);
    for (const Pyramid& pyramid : pyramids)
        for (const Pool& pool : pyramid.pools)
            for (const std::vector<int32_t>& group : pool.groups)
                for (int32_t team : group) {
                    // The first group a team appears in decides its tier and match count, and a
                    // tier of 0 or more marks it as placed. The clamp below keeps that mark from
                    // being negative.
                    if (team < 0 || team >= teams || tiers[team] >= 0) continue;
                    tiers[team] = (int8_t)std::clamp(pool.tier, 0, 127);
                    // One home match against each other member: a group of 18 gives 17, the same
                    // as the default for teams in no pool.
                    leagueMatches[team] = std::max((int)group.size() - 1, 1);
                }
    std::map<std::pair<int, int>, int> lastOfDistrict;  // (nation, district) -> club
    for (int club = 0; club < teams; ++club) {
        if (!supporterEligible(club)) continue;
        auto it = supporters.profiles.find(club);
        if (it == supporters.profiles.end()) {
            it = supporters.profiles.emplace(club, supporter::initial(club, year, tiers[club] < 0 ? 8 : tiers[club]))
                     .first;
            // From now on the stadium counts the supporters' fan base.
            g_world.teams[club].stadiumInfo.supporters = it->second.fanBase;
        }
        SupporterProfile& p = it->second;
        p.homeLeagueMatches = leagueMatches[club];
        const Team& t = g_world.teams[club];
        // Reserve sides, other categories and clubs without a district get a profile but no
        // district rivalry, and they do not break the chain between the clubs around them.
        if (t.parent >= 0 || (t.category != CAT_SENIOR && t.category != CAT_WOMEN) || t.district < 0) continue;
        const std::pair<int, int> place{t.nation, t.district};
        auto last = lastOfDistrict.find(place);
        // Each club is paired with the previous one of its district, not with all of them: clubs
        // 4, 9 and 15 give the pairs 9-4 and 15-9, but not 15-4.
        if (last != lastOfDistrict.end() && last->second != club && p.rivalries.empty()) {
            supporter::rivalry(p, last->second, 35, 0, year);
            supporter::rivalry(supportersProfile(last->second), club, 35, 0, year);
        }
        lastOfDistrict[place] = club;
    }
    supporters.initialised = 1;
}

void Career::supportersEvent(int club, int kind, const std::string& text, int magnitude, int value, int key1, int key2,
                             int key3) {
    if (!supportersEnabled() || !supporter::eligibleClub(club)) return;
    SupporterProfile& p = supportersProfile(club);
    // Cut before the comparison, so that a long text sent twice matches its stored form and is
    // recognised as a repeat. Magnitude and value play no part in that test.
    const std::string stored = cut(text, 179);
    for (const SupporterEvent& e : p.events)
        if (e.year == year && e.eventKind == kind && e.key1 == key1 && e.key2 == key2 && e.key3 == key3 &&
            stored == e.text)
            return;
    SupporterEvent e;
    e.eventKind = kind;
    e.year = year;
    e.magnitude = clampInt(magnitude, 0, 100);
    e.value = value;
    e.key1 = key1;
    e.key2 = key2;
    e.key3 = key3;
    e.date = season.date;
    e.text = stored;
    // The oldest event makes way before the new one goes in, so the list never passes 120 here and
    // stays oldest first.
    if (p.events.size() >= 120) p.events.erase(p.events.begin());
    supporter::roomFor(p.events, 4);   // a club mostly has a few events a season
    p.events.push_back(e);
    if (club == userTeam) season.news.push_back("[Supporters] " + stored);
    const int category = EVENT_CATEGORY[clampInt(kind, 0, 11)];
    // Other clubs' events reach a museum only if that club already has one; the user's club goes
    // on to museumState either way.
    if (category < 0 || (club != userTeam && !museums.count(club))) return;
    museumState(club);
    auto museum = museums.find(club);
    if (museum == museums.end()) return;
    museumAddEvent(museum->second, year, season.date, category,
                   cut(std::string(supporterEventName(kind)) + " : " + stored, 179));
}

// Returns the position of the oldest title or promotion not yet shown, or -1. The position holds
// only until the list changes, since an event dropped from the front shifts the rest.
int Career::supportersPendingEvent() const {
    if (!supportersEnabled()) return -1;
    if (sporting.active && !sporting.attached) return -1;
    auto it = supporters.profiles.find(userTeam);
    // Uses find, not supportersProfile, so that asking never creates a profile.
    if (it == supporters.profiles.end()) return -1;
    const std::vector<SupporterEvent>& events = it->second.events;
    for (size_t i = 0; i < events.size(); ++i)
        if ((events[i].eventKind == SUP_TITLE || events[i].eventKind == SUP_PROMOTION) && events[i].shown == 0)
            return (int)i;
    return -1;
}

// --- Trimming ------------------------------------------------------------------------------

namespace {

// Keeps the `limit` most popular rows, the order of equals kept.
void keepPopular(SupporterProfile& p, size_t limit) {
    // A list within the limit keeps its order and its index; only a longer one is sorted by
    // popularity.
    if (p.popularity.size() <= limit) return;
    std::stable_sort(p.popularity.begin(), p.popularity.end(),
                     [](const SupporterPopularity& a, const SupporterPopularity& b) {
                         return a.popularityValue > b.popularityValue;
                     });
    p.popularity.resize(limit);
    p.popularity.shrink_to_fit();
    // The sort moved the rows, so the stored positions are wrong; an empty index makes
    // popularityRow rebuild it at the next search.
    p.popularityIndex.clear();
}

// Keeps the newest `limit` events.
void keepNewest(SupporterProfile& p, size_t limit) {
    if (p.events.size() <= limit) return;
    // With 130 events and a limit of 120, the first 10 go.
    p.events.erase(p.events.begin(), p.events.end() - (ptrdiff_t)limit);
    p.events.shrink_to_fit();
}

}  // namespace

void supportersTrim(Career& career) {
    const int user = career.userTeam;
    size_t riv = 0, att = 0, ev = 0, gates = 0, players = 0, seen = 0, counted = 0, prepared = 0, booked = 0;
    for (auto& [club, p] : career.supporters.profiles) {
        // The user's club and the sides whose parent it is keep the long lists. Without the test
        // on user, a career with no user team (-1) would match every club whose parent is -1.
        const bool userSide = club == user || (g_world.validTeam(club) && user >= 0 && g_world.teams[club].parent == user);
        if (userSide) {
            keepNewest(p, 120);
            keepPopular(p, 180);
        } else {
            if (p.rivalries.size() > 6) {
                // Sorted only when some must go, so that the six strongest stay; among equals the
                // earlier entry wins.
                std::stable_sort(p.rivalries.begin(), p.rivalries.end(),
                                 [](const SupporterRivalry& a, const SupporterRivalry& b) {
                                     return a.intensity > b.intensity;
                                 });
                p.rivalries.resize(6);
                p.rivalries.shrink_to_fit();
            }
            keepNewest(p, 6);
            keepPopular(p, 25);
        }
        // The season's lists grew a step at a time: they keep only what they hold.
        p.rivalries.shrink_to_fit();
        p.events.shrink_to_fit();
        p.gates.shrink_to_fit();
        p.popularity.shrink_to_fit();
        p.seenFixtures.shrink_to_fit();
        p.countedGates.shrink_to_fit();
        p.bookedGates.shrink_to_fit();
        p.attendanceHistory.shrink_to_fit();
        // After keepPopular has emptied the index, this lets go of its memory as well.
        p.popularityIndex.shrink_to_fit();
        // The record's texts are written into their own room as a club beats
        // its record again: they too keep only what they hold.
        for (std::string* text : {&p.recordCompetitionName, &p.recordOpponentName, &p.recordKickoff, &p.stadiumName,
                                  &p.town, &p.managerName})
            text->shrink_to_fit();
        riv += p.rivalries.size();
        att += p.attendanceHistory.size();
        ev += p.events.size();
        gates += p.gates.size();
        players += p.popularity.size();
        seen += p.seenFixtures.size();
        counted += p.countedGates.size();
        // Equal to the gates count by design, because the gates' keys are themselves the prepared
        // fixtures.
        prepared += p.gates.size();
        booked += p.bookedGates.size();
    }
    // The trimming is complete by now; the totals serve only the printed line.
    if (!saveProfileEnabled()) return;
    std::fprintf(stderr,
                 "SUPPORTERS counts riv %zu att %zu ev %zu gates %zu players %zu seen %zu seenAtt %zu prep %zu "
                 "booked %zu\n",
                 riv, att, ev, gates, players, seen, counted, prepared, booked);
}
