// Player personalities: ten traits, a bond with every club a player has
// played for and a short history of each player, the steps that change them
// and the factors they put on training, wages, contracts and matches. Every
// operation acts, and every factor differs from neutral, only in a plain club
// career (Career::personalityEnabled).
//
// Two factors are read by other layers: personalityRecruitScore adds to the
// director's score of a transfer target (Career::directorTargetScore), and
// personalityLegendBonus to a player's legend score in the club museum.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

struct Career;
struct Competition;
struct MatchRes;
struct Player;

// A player's ten personality traits, each 0..100 (the order is the save's).
struct PlayerPersonality {
    uint8_t ambition = 50;
    uint8_t professionalism = 50;
    uint8_t loyalty = 50;
    uint8_t aggression = 50;
    uint8_t leadership = 50;
    uint8_t composure = 50;
    uint8_t consistency = 50;
    uint8_t bigMatches = 50;
    uint8_t sensitivity = 50;
    uint8_t adaptability = 50;
};

// One bond between a player and a club. The save holds its 21 values as words
// in the order of the comments' numbers; in memory each has the width its
// range needs, laid out without padding.
struct PlayerClubRelation {
    int32_t club = -1;               // 0  team index of the club's senior side
    int32_t mentorId = 0;            // 9  player id of his mentor, 0 none
    int32_t coachHash = 0;           // 20
    int16_t firstSeason = 0;         // 6  season year the bond was made
    int16_t lastMonth = -1;          // 11 month stamp of the last monthly step
    int16_t lastAppearances = 0;     // 12
    int16_t lastGoals = 0;           // 13
    int16_t benchMonths = 0;         // 14
    int16_t lastDecisionMonth = -1;  // 19
    uint8_t attachment = 20;         // 1  0..100
    uint8_t popularity = 20;         // 2  0..100
    uint8_t coachBond = 60;          // 3  relation with the manager, 0..100
    uint8_t influence = 30;          // 4  weight in the dressing room, 0..100
    uint8_t adaptation = 100;        // 5  0..100, 100 complete
    uint8_t seasons = 0;             // 7  season ends spent at the club
    uint8_t captain = 0;             // 8  1 while he wears the armband
    uint8_t onLoan = 0;              // 10 1 at the club on loan
    uint8_t wantsMove = 0;           // 15 1 once he wishes a more ambitious project
    int8_t lastLevel = 0;            // 16
    uint8_t stagnation = 0;          // 17
    uint8_t clubTrained = 0;         // 18
};

// One entry of a player's personality history as it is shown and saved.
struct PersonalityEvent {
    int32_t season = 0;
    int32_t club = -1;
    int32_t kind = 0;
    char text[160] = {};             // the whole sentence, the player's name first
};

// A history entry as the state keeps it: its sentence is made again from the
// kind and the player's name unless it was not one of the kind's own.
struct PersonalityHistoryEntry {
    int32_t club = -1;
    int32_t text = -1;               // offset of its own sentence in PersonalityState::texts, -1 none
    int32_t next = -1;               // the player's next newer entry, -1 none
    int16_t season = 0;
    uint8_t kind = 0;
    uint8_t sentence = 0;            // which of the kind's sentences
};

// A bond after a player's first, in a chain through the state's bond list.
struct PersonalityBondLink {
    PlayerClubRelation bond;
    int32_t next = -1;               // the player's next newer bond, -1 none
};

// The stored personality of one player: his first bond in line, the others
// and his history chained through the state's lists, his name in its names.
struct PersonalityPlayer {
    int32_t playerId = 0;
    int32_t club = -1;
    int32_t name = -1;               // offset in PersonalityState::names, -1 none
    int32_t moreBonds = -1;          // his second bond in PersonalityState::bonds, -1 none
    int32_t firstEvent = -1;         // his oldest entry in PersonalityState::history, -1 none
    int16_t nextSeasonEnd = 0;
    uint8_t retired = 0;
    uint8_t scoutObservation = 0;
    uint8_t scoutPrecision = 0;
    uint8_t age = 0;
    uint8_t bondCount = 0;
    uint8_t eventCount = 0;
    PlayerPersonality traits;
    PlayerClubRelation bond;         // his oldest bond (club -1 while he has none)
};

// What the match steps read of one club's squad: its places packed one after
// another in PersonalityState::hotPlaces, made from the records as a step goes
// over the squad and kept while its squad and the records stay the same.
struct PersonalityClubHot {
    uint64_t squad = 0;        // the squad it was made for (ids, captain and size)
    uint32_t generation = 0;   // the state's generation it was made in, 0 stale
    int32_t month = -1;        // month stamp of the club's last month step
    uint32_t at = 0;           // its first place in hotPlaces
    uint16_t size = 0;         // its squad places
    uint16_t room = 0;         // the places it may use from `at`
};

// The records in the order they were made, in blocks that never move (a
// record's reference stands while others are added): a record is found by
// its block and its place in it, with no map of small blocks between them.
// A block holds as many records as fit in 256 KiB: the allocator hands out
// blocks of that size as they are, where a block of 4096 records took a
// fifth more room than its records.
class PersonalityRecords {
public:
    static constexpr size_t BLOCK = (size_t{256} << 10) / sizeof(PersonalityPlayer);

    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PersonalityPlayer;
        using difference_type = std::ptrdiff_t;
        using Owner = std::conditional_t<Const, const PersonalityRecords, PersonalityRecords>;
        using reference = std::conditional_t<Const, const PersonalityPlayer&, PersonalityPlayer&>;
        using pointer = std::conditional_t<Const, const PersonalityPlayer*, PersonalityPlayer*>;

        Iter() = default;
        Iter(Owner* owner, size_t at) : owner_(owner), at_(at) {}
        reference operator*() const { return (*owner_)[at_]; }
        pointer operator->() const { return &(*owner_)[at_]; }
        reference operator[](difference_type n) const { return (*owner_)[at_ + (size_t)n]; }
        Iter& operator++() { return ++at_, *this; }
        Iter operator++(int) { Iter was = *this; ++at_; return was; }
        Iter& operator--() { return --at_, *this; }
        Iter operator--(int) { Iter was = *this; --at_; return was; }
        Iter& operator+=(difference_type n) { return at_ += (size_t)n, *this; }
        Iter& operator-=(difference_type n) { return at_ -= (size_t)n, *this; }
        Iter operator+(difference_type n) const { return Iter(owner_, at_ + (size_t)n); }
        friend Iter operator+(difference_type n, const Iter& it) { return it + n; }
        Iter operator-(difference_type n) const { return Iter(owner_, at_ - (size_t)n); }
        difference_type operator-(const Iter& o) const { return (difference_type)at_ - (difference_type)o.at_; }
        bool operator==(const Iter& o) const { return at_ == o.at_; }
        auto operator<=>(const Iter& o) const { return at_ <=> o.at_; }

    private:
        Owner* owner_ = nullptr;
        size_t at_ = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    PersonalityRecords() = default;
    PersonalityRecords(const PersonalityRecords& other) { *this = other; }
    PersonalityRecords(PersonalityRecords&& other) noexcept
        : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
    PersonalityRecords& operator=(const PersonalityRecords& other) {
        if (this == &other) return *this;
        clear();
        resize(other.size_);
        for (size_t b = 0; b * BLOCK < other.size_; ++b)
            std::copy_n(other.blocks_[b].begin(), std::min(BLOCK, other.size_ - b * BLOCK), blocks_[b].begin());
        return *this;
    }
    PersonalityRecords& operator=(PersonalityRecords&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        size_ = std::exchange(other.size_, 0);
        other.blocks_.clear();
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    PersonalityPlayer& operator[](size_t at) { return blocks_[at / BLOCK].data()[at % BLOCK]; }
    const PersonalityPlayer& operator[](size_t at) const { return blocks_[at / BLOCK].data()[at % BLOCK]; }
    PersonalityPlayer& back() { return (*this)[size_ - 1]; }
    const PersonalityPlayer& back() const { return (*this)[size_ - 1]; }
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    // A new record at the end, as a default record.
    PersonalityPlayer& emplace_back() {
        if (size_ == blocks_.size() * BLOCK) blocks_.emplace_back(BLOCK);
        PersonalityPlayer& r = (*this)[size_++];
        r = PersonalityPlayer{};
        return r;
    }
    // The records past `n` dropped, or default records added up to it.
    // A new block's records are made default: only the places of blocks
    // already there, used before a shrink, are made default again.
    void resize(size_t n) {
        const size_t fresh = blocks_.size() * BLOCK;
        while (blocks_.size() * BLOCK < n) blocks_.emplace_back(BLOCK);
        for (size_t at = size_; at < std::min(n, fresh); ++at) (*this)[at] = PersonalityPlayer{};
        size_ = n;
    }
    void clear() { size_ = 0; }
    // `n` records in blocks not yet made, in place of the records held: the
    // blocks are then made by makeBlock, each once, on any thread, before
    // their records are used. Returns the count of blocks. For a load that
    // writes its records side by side: each block's pages are first written
    // by the thread that fills it.
    size_t openBlocks(size_t n) {
        blocks_.clear();
        blocks_.resize((n + BLOCK - 1) / BLOCK);
        size_ = n;
        return blocks_.size();
    }
    void makeBlock(size_t block) { blocks_[block] = std::vector<PersonalityPlayer>(BLOCK); }
    // Gives back the whole blocks before record `at`, for a pass that reads
    // the records once, in order, into other records: those before `at` are
    // never read again, and only assigning other records makes this whole.
    void releaseBefore(size_t at) {
        for (size_t b = 0; b < at / BLOCK && b < blocks_.size(); ++b) std::vector<PersonalityPlayer>().swap(blocks_[b]);
    }
    // The heap bytes its blocks hold.
    size_t heapBytes() const {
        return blocks_.size() * BLOCK * sizeof(PersonalityPlayer) + blocks_.capacity() * sizeof(blocks_[0]);
    }

private:
    std::vector<std::vector<PersonalityPlayer>> blocks_;   // each of BLOCK records, never resized
    size_t size_ = 0;
};

// The personalities of the players (Career::personality). A player's record
// is found through the slot his `Player` keeps (checked against the id), else
// through the index by id.
struct PersonalityState {
    PersonalityRecords players;                   // in the order they were made
    std::vector<int32_t> slotOfId;                // player id -> position in players (-1 none), small ids
    std::unordered_map<int32_t, int32_t> farIds;  // the same for the other ids
    std::deque<PersonalityBondLink> bonds;        // bonds after each player's first
    std::deque<PersonalityHistoryEntry> history;  // history entries
    std::string names;                            // the players' names, each ending in a zero byte
    std::string texts;                            // the sentences that are not a kind's own, the same
    std::vector<std::vector<uint32_t>> seenMatches;  // fixtures handled this season, per competition, sorted
    int32_t seenYear = 0;                            // season year of seenMatches
    // The clubs' packed squads (see PersonalityClubHot): an entry is good only
    // while it carries the state's generation, which grows whenever records
    // change all at once (a season end, a pruning); a state made anew has none.
    std::vector<PersonalityClubHot> hotClubs;        // per team index
    std::vector<uint8_t> hotPlaces;
    uint32_t generation = 1;
};

// Event kinds of a player's history (the numbers are saved).
enum PersonalityEventKind {
    PEV_WANTS_MOVE = 1,
    PEV_MENTOR = 2,
    PEV_CAPTAIN = 4,
    PEV_ADAPTED = 5,
    PEV_ATTACHED = 6,
    PEV_VOICE = 7,
    PEV_DECISION = 8,
    PEV_TENSION = 9,
    PEV_RETIRED = 10,
};

// Decisions a player may react to (Career::personalityDecision).
enum PersonalityDecisionKind { PDEC_BENCH = 0, PDEC_SUBSTITUTION = 1, PDEC_CONTRACT = 2, PDEC_ARMBAND = 3 };

// While set, every operation acts as outside a plain club career: a switch
// for tests and measures of the layer's cost, clear in the game.
extern bool g_personalityOff;

constexpr int PERSONALITY_MAX_BONDS = 80;
constexpr int PERSONALITY_MAX_EVENTS = 60;
constexpr size_t PERSONALITY_NAME_BYTES = 80;   // a name is kept and saved in at most 79 bytes

// The record of a player id, null without one; a new record appended for an
// id that has none (the caller fills it).
const PersonalityPlayer* personalityFind(const PersonalityState& state, int32_t playerId);
PersonalityPlayer* personalityFind(PersonalityState& state, int32_t playerId);
PersonalityPlayer& personalityAdd(PersonalityState& state, int32_t playerId);
// The records in increasing id order (the save's order).
std::vector<const PersonalityPlayer*> personalityById(const PersonalityState& state);
// A record's name (empty without one) and its replacement.
std::string_view personalityName(const PersonalityState& state, const PersonalityPlayer& record);
void personalitySetName(PersonalityState& state, PersonalityPlayer& record, std::string_view name);
// A record's bonds, oldest first; a bond appended after them (no limit: the
// callers keep theirs) and the oldest dropped.
std::vector<PlayerClubRelation*> personalityBonds(PersonalityState& state, PersonalityPlayer& record);
std::vector<const PlayerClubRelation*> personalityBonds(const PersonalityState& state, const PersonalityPlayer& record);
PlayerClubRelation& personalityAppendBond(PersonalityState& state, PersonalityPlayer& record,
                                          const PlayerClubRelation& bond);
void personalityDropOldestBond(PersonalityState& state, PersonalityPlayer& record);
// A record's history, oldest first, with its sentences; an entry appended
// after it (no limit) and the oldest dropped.
std::vector<PersonalityEvent> personalityHistory(const PersonalityState& state, const PersonalityPlayer& record);
void personalityAppendEvent(PersonalityState& state, PersonalityPlayer& record, const PersonalityEvent& event);
void personalityDropOldestEvent(PersonalityState& state, PersonalityPlayer& record);

// The fixtures handled this season. A saved key is competition << 32 | match.
bool personalityMarkSeen(PersonalityState& state, int competition, int match);  // false when handled already
std::vector<uint64_t> personalitySeenKeys(const PersonalityState& state);       // saved keys, increasing
bool personalitySetSeen(PersonalityState& state, const std::vector<uint64_t>& keys);  // false unless increasing
// The heap bytes the state holds.
size_t personalityHeapBytes(const PersonalityState& state);

// Trait i of a personality (0..8; any other index gives trait 9), its name
// (index clamped to 0..9) and the word for a 0..100 value.
int personalityTrait(const PlayerPersonality& traits, int i);
void personalitySetTrait(PlayerPersonality& traits, int i, int value);   // 0..9 only, value clamped to 0..100
const char* personalityTraitName(int i);
const char* personalityGrade(int value);
// A one-phrase archetype of a personality at an age.
std::string personalitySummary(const PlayerPersonality& traits, int age);
// The scout's report on another club's player's personality.
std::string personalityScoutReport(const Career& career, const Player& player, int team);

float personalityLearningMultiplier(const Career& career, const Player& player);   // factor on position learning
float personalityTrainingMultiplier(const Career& career, const Player& player);   // factor on training gains, 0.6..1.45
int personalitySalary(const Career& career, const Player& player, int club, int wage);  // wage demand, k EUR a year
// Factor on a team's strength in a simulated match from its first eleven's
// personalities; 1 when not applicable.
float personalityTeamMultiplier(Career& career, int team, const MatchRes& match, const Competition* competition);
// A player's form factor for one played match (0.955..1.04); 1 outside a plain
// club career, for an invalid team, a team that is not a club or a reserve side.
float personalityMatchMultiplier(Career& career, const Player& player, int teamIndex, int matchKey, bool bigMatch,
                                 float crowdPressure);
// The traits a player has until his record is made: fixed by his id and age.
PlayerPersonality generatePersonality(const Player& player);
// The player's traits: the stored ones, else his deterministic default.
PlayerPersonality personalityTraits(const Career& career, const Player& player);
// How fit a squad player is to wear a club's armband.
int personalityCaptainScore(const Career& career, const Player& player, int club);
// Whether a fixture weighs more than others (a decisive tie, a big European
// night, a derby, a late league match at either end of the table).
bool personalityBigMatch(const Career& career, const MatchRes& match, const Competition* competition);
bool personalityBigMatch(const Career& career, int competition, int match);
// How well a scouted player suits a sporting director's philosophy, -20..20.
int personalityRecruitScore(const Career& career, const Player& player, int philosophy);
// The team index of the club a side's bonds are made with (its first team).
int personalityRelationClub(int team);
// Drops the records that no longer matter and trims the others (the last
// step of the season change, keeping the saved section small).
void personalityPrune(Career& career);
float personalityStressMultiplier(const PlayerPersonality& traits);   // near 1: how pressure tells on him
float personalityFoulMultiplier(const PlayerPersonality& traits);     // near 1: how readily he fouls
// The yearly rating change of an ageing player after his personality (never
// above his potential); `change` unchanged outside a plain club career.
int personalityAnnualGain(const Career& career, const Player& player, int change);

// The legend points a player's bond with a club adds to his museum score, 0..250.
int personalityLegendBonus(const Career& career, int playerId, int club);
