// The raw career save: the whole state of a running career (the world's teams
// and squads, the career, its pyramids, its season and every later addition)
// as one byte string in the encodings of career/save/codec.h, which the save
// container (career/save/container.h) then wraps.
//
// Layout: the magic "QXVR" and the version as plain 4-byte values, then 25
// sections back to back with no directory and no trailer; each section begins
// where the previous one ends. Version 37 is written, packed; versions 21 to 37
// are read (plain below 35). Fields added by a version are present from it on.
//
// Loading reads the sections into a fresh career and world while the default
// world (World::build, or the world that g_loadWorldSource gives) is built
// aside on another thread, then takes the rest of the world from the built
// one, bounds every stored index and rebuilds the derived tables. Only a load
// that succeeds replaces the running world and career: a refused file leaves
// g_world, g_career, the level cache and g_intl exactly as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/team.h"

struct Career;
struct Player;
struct Reader;
struct SaveCopy;
struct World;
struct Writer;
struct WriteFailure;

inline constexpr uint32_t SAVE_MAGIC = 0x52565851;   // "QXVR" read as a little-endian uint32
inline constexpr uint32_t SAVE_VERSION = 37;         // the version written
inline constexpr uint32_t SAVE_MIN_VERSION = 21;     // the oldest version read

// The raw save of a career in any readable version (21..37): packed from 35
// on, plain below, every field of a later version left out. The game writes
// only SAVE_VERSION; older versions serve tests and fuzz seeds.
std::string rawSaveBytes(const Career& career, uint32_t version = SAVE_VERSION);
// Writes the raw save of `career` (SAVE_VERSION, the same bytes as
// rawSaveBytes) into a save container at `path`: its sections are written
// side by side, the long ones in parts, and each chunk is compressed as soon
// as they have made it (saveContainerWritePieces). False, with the save and
// its backup untouched and the cause in `failure` when given, when anything
// fails.
[[nodiscard]] bool rawSaveToContainer(const Career& career, const std::string& path,
                                      WriteFailure* failure = nullptr);
// The same raw save made in memory as compressed pieces (the copy a load
// keeps of the running career, career/save/save_copy.h); false, `copy`
// empty, when anything fails.
[[nodiscard]] bool rawSaveToCopy(const Career& career, SaveCopy& copy);
// Loads a raw save held in memory into `career` (normally g_career) and
// g_world; false, with nothing changed, when it is refused. Where a refused
// load cannot bring the running career back (its copy refused memory),
// `runningLost` (when given) is set and the world and the career are left
// empty: the caller starts again from a clean slate.
bool rawLoadBytes(Career& career, std::string_view bytes, bool* runningLost = nullptr);
// The same for a raw save still to be unpacked, whose first 8 bytes (magic
// and version) are `header`: `unpack` gives its bytes (which must outlive the
// load) while the default world is built on another thread, and returns false
// when the file turns out unreadable. A header that is refused still has the
// file unpacked first, so that the unpacking reports what it would have
// without the look ahead; the world is not built then. The bytes are the
// caller's own, read by nothing else: the pages of those the load has read
// through are given back to the system as it goes, and read as zeros after.
bool rawLoadUnpacking(Career& career, const unsigned char (&header)[8],
                      const std::function<bool(std::string_view& bytes)>& unpack, bool* runningLost = nullptr);

// A load over a running career whose raw save holds at least this many bytes
// (a 16 MiB chunk of the container; any career of the real world) keeps it
// as a compressed copy rather than whole while the file is read. Tests lower
// it to take that road with a small career.
extern uint64_t g_loadCopyMinRaw;

// A load that succeeded frees the state it replaced on a thread of its own
// (the next load waits for it); this waits until that is done, for
// benchmarks that time loads one after the other.
void waitForReplacedState();

// Gives the pages a save freed back to the system, on that same thread of its
// own: the game does not wait, and its memory after a save (an autosave after
// every match) is what it holds.
void returnFreeMemoryAside();

// Where a load takes its default world from: World::build when empty. The
// fuzz harness gives a prebuilt world here so that each input does not pay
// for a build.
extern std::function<void(World&)> g_loadWorldSource;
// Builds into `world` (a fresh World) the default world a load starts from:
// g_loadWorldSource's, else World::build. A new game starts from it too.
void buildDefaultWorld(World& world);

// The team's per-slot tactics as the save stores them (136 bytes): the two
// flags, two zero bytes, then the eleven slots.
struct TacticalPlan {
    uint8_t tacticsSet = 0;
    uint8_t tacticModel = 0;
    uint8_t spare[2] = {};
    SlotTactic slots[11];
};
static_assert(sizeof(TacticalPlan) == 136, "TacticalPlan is saved raw");

// A player's position knowledge as the save stores it (52 bytes): byte 1 the
// natural detailed position, byte 3 the position being learned, bytes 4..18
// the fifteen familiarity values; padding zero.
struct PositionKnowledge {
    uint8_t positionsSet = 0;
    uint8_t naturalPos = 0;
    uint8_t foot = 0;
    uint8_t learningPos = 0;
    uint8_t familiarity[15] = {};
    uint8_t pad0 = 0;
    uint16_t learnPoints[15] = {};
    uint8_t preferredRole = 0;
    uint8_t pad1 = 0;
};
static_assert(sizeof(PositionKnowledge) == 52, "PositionKnowledge is saved raw");

TacticalPlan tacticalPlanOf(const Team& team);
void applyTacticalPlan(Team& team, const TacticalPlan& plan);
PositionKnowledge knowledgeOf(const Player& player);
void applyKnowledge(Player& player, const PositionKnowledge& knowledge);
// The knowledge initPositions gives a fresh player with only this player's
// identifier and general position.
PositionKnowledge defaultKnowledge(const Player& player);
