// The raw save's team loop: every team of the world in list order (so that
// team indices stay valid), each with its squad inside its record.
#include <cstring>
#include <functional>
#include <iterator>

#include "career/save/container_internal.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "world/team.h"
#include "world/team_list.h"
#include "world/world.h"

namespace {

constexpr uint32_t MAX_TEAMS = 200000;
static_assert(MAX_TEAMS <= MAX_SEASON_TEAM + 1, "a season line names every team a file holds");
constexpr uint32_t MAX_SQUAD = MAX_TEAM_SQUAD;
// The fewest bytes a stored team or player can take in either encoding: what
// a count read from the file is checked against before anything is made.
constexpr uint32_t MIN_TEAM_BYTES = 40;
constexpr uint32_t MIN_PLAYER_BYTES = 24;

const char* const FREE_AGENTS_NAME = "Joueurs libres (sans club)";

void writePlayer(Put& w, const Player& p) {
    w.str(p.name);
    w.u8(p.pos);
    w.u8(p.number);
    for (uint8_t v : {p.pace, p.shooting, p.passing, p.tackling, p.goalkeeping, p.stamina}) w.u8(v);
    w.u8(p.skin);
    w.u8(p.hair);
    w.u8(p.suspension);
    w.u8(p.yellows);
    w.u8(p.injury);
    w.i16(p.goals);
    w.i16(p.apps);
    w.i16(p.nation);
    w.i32(p.id);
    w.u8(p.age);
    w.u8(p.potential);
    w.i16(p.assists);
    w.u8(p.contractKind);
    w.u8(p.condition);
    w.u8(p.morale);
    w.u8(p.dribOverride);
    w.u8(p.headOverride);
}

void readPlayer(Reader& r, Player& p) {
    r.str(p.name);
    r.u8(p.pos);
    r.u8(p.number);
    for (uint8_t* v : {&p.pace, &p.shooting, &p.passing, &p.tackling, &p.goalkeeping, &p.stamina}) r.u8(*v);
    r.u8(p.skin);
    r.u8(p.hair);
    r.u8(p.suspension);
    r.u8(p.yellows);
    r.u8(p.injury);
    r.i16(p.goals);
    r.i16(p.apps);
    r.i16(p.nation);
    r.i32(p.id);
    r.u8(p.age);
    r.u8(p.potential);
    r.i16(p.assists);
    r.u8(p.contractKind);
    r.u8(p.condition);
    r.u8(p.morale);
    r.u8(p.dribOverride);
    r.u8(p.headOverride);
    // Restored from the contracts and flags of a later section.
    p.female = false;
    p.contractYears = 0;
    p.wage = 0;
}

}  // namespace

template <class Out>
void writeKit(Out& w, const Kit& kit) {
    w.i32(kit.shirt);
    w.i32(kit.second);
    w.i32(kit.shorts);
    w.i32(kit.socks);
    w.i32(kit.pattern);
}

void ioKit(Writer& w, const Kit& kit) { writeKit(w, kit); }
void ioKit(Put& w, const Kit& kit) { writeKit(w, kit); }

void ioKit(Reader& r, Kit& kit) {
    r.i32(kit.shirt);
    r.i32(kit.second);
    r.i32(kit.shorts);
    r.i32(kit.socks);
    r.i32(kit.pattern);
}

bool readWordCount(Reader& r, uint32_t& n, uint32_t limit, uint32_t minBytesEach) {
    n = 0;
    r.u32(n);
    if (!r.ok || n > limit || (uint64_t)n * minBytesEach > r.left()) {
        r.fail();
        n = 0;
        return false;
    }
    return true;
}

namespace rawsave {

void writeClubs(Writer& writer, size_t first, size_t last, size_t& playerBytes) {
    playerBytes = 0;
    Put w(writer);
    if (first == 0) w.u32((uint32_t)g_world.teams.size());
    for (size_t i = first; i < last; ++i) {
        const Team& t = g_world.teams[i];
        w.str(t.name);
        w.str(t.shortName);
        w.str(t.stadium);
        w.str(t.town);
        w.i32(t.kind);
        w.i32(t.nation);
        w.f32(t.strength);
        for (const Kit& kit : t.kits) ioKit(w, kit);
        writeFlag(w, t.hasThirdKit);
        w.i32(t.culture);
        w.i32(t.region);
        w.i32(t.department);
        w.u32(t.id);
        w.i32(t.formation);
        w.i32(t.dbIndex);
        w.i32(t.parent);
        w.i32(t.reserveRank);
        writeFlag(w, t.customClub);
        writeFlag(w, t.editedClub);
        w.i32(t.baseTier);
        w.i32(t.founded);
        writeFlag(w, t.squadReady);
        w.vstr(t.honours);
        // A squad the reader would refuse is not saved either.
        if (t.squad.size() > MAX_SQUAD) w.writer.ok = false;
        w.u32((uint32_t)t.squad.size());
        const size_t before = w.written();
        for (const Player& p : t.squad) writePlayer(w, p);
        playerBytes += w.written() - before;
        w.vpod(t.savedEleven);
        w.i32(t.status);
        w.pod(t.stadiumInfo);
        w.str(t.shirtSponsor);
        for (float f : t.coeffPoints) w.f32(f);
        w.f32(t.lastMatchDate);
    }
}

namespace {

// One team's record into `t`; false as soon as the file is refused.
bool readTeam(Reader& r, Team& t) {
    r.str(t.name);
    r.str(t.shortName);
    r.str(t.stadium);
    r.str(t.town);
    r.i32(t.kind);
    r.i32(t.nation);
    r.f32(t.strength);
    for (Kit& kit : t.kits) ioKit(r, kit);
    readFlag(r, t.hasThirdKit);
    r.i32(t.culture);
    r.i32(t.region);
    r.i32(t.department);
    r.u32(t.id);
    r.i32(t.formation);
    r.i32(t.dbIndex);
    r.i32(t.parent);
    r.i32(t.reserveRank);
    readFlag(r, t.customClub);
    readFlag(r, t.editedClub);
    r.i32(t.baseTier);
    r.i32(t.founded);
    readFlag(r, t.squadReady);
    r.vstr(t.honours);
    uint32_t players = 0;
    if (!readWordCount(r, players, MAX_SQUAD, MIN_PLAYER_BYTES)) return false;
    t.squad.resize(players);
    for (Player& p : t.squad) readPlayer(r, p);
    // Restored by a later section.
    t.reputation = 0;
    t.academyLevel = 0;
    t.presFemale = false;
    t.freeAgentPool = t.name == FREE_AGENTS_NAME && t.nation < 0;
    r.vpod(t.savedEleven);
    r.i32(t.status);
    r.pod(t.stadiumInfo);
    r.str(t.shirtSponsor);
    for (float& f : t.coeffPoints) r.f32(f);
    r.f32(t.lastMatchDate);
    return r.ok;
}

// One team's record passed over as readTeam reads it, every count and length
// checked as readTeam checks them: where it ends. Nothing is made of it.
bool passTeam(Reader& r) {
    using save_skip::fixed;
    static const Team shape;  // the records stored whole
    for (int text = 0; text < 4; ++text) save_skip::str(r);  // name, short name, stadium, town
    fixed<int32_t>(r, 2);  // kind, nation
    fixed<float>(r);       // strength
    fixed<int32_t>(r, 5 * std::size(shape.kits));
    fixed<uint8_t>(r);     // hasThirdKit
    fixed<int32_t>(r, 3);  // culture, region, department
    fixed<uint32_t>(r);    // id
    fixed<int32_t>(r, 4);  // formation, dbIndex, parent, reserveRank
    fixed<uint8_t>(r, 2);  // customClub, editedClub
    fixed<int32_t>(r, 2);  // baseTier, founded
    fixed<uint8_t>(r);     // squadReady
    save_skip::vstr(r);
    uint32_t players = 0;
    if (!readWordCount(r, players, MAX_SQUAD, MIN_PLAYER_BYTES)) return false;
    // A player's record as writePlayer writes it: the name, the position,
    // number, ratings, looks and ban counters (13 bytes), goals, appearances
    // and nation (three 16-bit values), the id, then the age and potential,
    // the assists (16 bits) and six bytes; all but the id stored as they are
    // in both encodings.
    for (uint32_t i = 0; i < players && r.ok; ++i) {
        save_skip::name(r);
        fixed<uint8_t>(r, 13);
        fixed<int16_t>(r, 3);
        fixed<int32_t>(r);
        fixed<uint8_t>(r, 2);
        fixed<int16_t>(r);
        fixed<uint8_t>(r, 5);
    }
    save_skip::vpod(r, shape.savedEleven);
    fixed<int32_t>(r);  // status
    save_skip::pod(r, shape.stadiumInfo);
    save_skip::str(r);  // shirt sponsor
    fixed<float>(r, std::size(shape.coeffPoints));
    fixed<float>(r);  // lastMatchDate
    return r.ok;
}

// The section's team count, checked, and the list sized to it.
bool readTeamCount(Reader& r, std::vector<Team>& teams) {
    uint32_t count = 0;
    if (!readWordCount(r, count, MAX_TEAMS, MIN_TEAM_BYTES)) return false;
    // Room for the teams a career adds, as a running career's list has.
    teams.reserve((size_t)count + LATER_TEAMS);
    save_container::adviseMapped(teams.data(), teams.capacity() * sizeof(Team), true);
    teams.resize(count);
    return true;
}

}  // namespace

bool scanClubs(Reader& r, std::vector<Team>& teams, size_t runSize, const RunFound& found) {
    if (!readTeamCount(r, teams)) return false;
    bool nothing = false;  // no record is kept
    return scanRuns(r, teams.size(), runSize, nothing, [](Reader& in, bool&) { return passTeam(in); }, found);
}

bool readClubRun(const RecordRun& run, std::vector<Team>& teams) { return readRun(run, teams, readTeam); }

}  // namespace rawsave
