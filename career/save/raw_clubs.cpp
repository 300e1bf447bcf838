// The raw save's team loop: every team of the world in list order (so that
// team indices stay valid), each with its squad inside its record.
#include <cstring>
#include <functional>

#include "career/save/container_internal.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "world/team.h"
#include "world/team_list.h"
#include "world/world.h"

namespace {

constexpr uint32_t MAX_TEAMS = 200000;
constexpr uint32_t MAX_SQUAD = 200;
// The fewest bytes a stored team or player can take in either encoding: what
// a count read from the file is checked against before anything is made.
constexpr uint32_t MIN_TEAM_BYTES = 40;
constexpr uint32_t MIN_PLAYER_BYTES = 24;

const char* const FREE_AGENTS_NAME = "Joueurs libres (sans club)";

void writePlayer(Put& w, const Player& p) {
    w.str(p.name);
    w.pod(p.pos);
    w.pod(p.number);
    for (uint8_t v : {p.pace, p.shooting, p.passing, p.tackling, p.goalkeeping, p.stamina}) w.pod(v);
    w.pod(p.skin);
    w.pod(p.hair);
    w.pod(p.suspension);
    w.pod(p.yellows);
    w.pod(p.injury);
    w.pod(p.goals);
    w.pod(p.apps);
    w.pod(p.nation);
    w.pod(p.id);
    w.pod(p.age);
    w.pod(p.potential);
    w.pod(p.assists);
    w.pod(p.contractKind);
    w.pod(p.condition);
    w.pod(p.morale);
    w.pod(p.dribOverride);
    w.pod(p.headOverride);
}

void readPlayer(Reader& r, Player& p) {
    r.str(p.name);
    r.pod(p.pos);
    r.pod(p.number);
    for (uint8_t* v : {&p.pace, &p.shooting, &p.passing, &p.tackling, &p.goalkeeping, &p.stamina}) r.pod(*v);
    r.pod(p.skin);
    r.pod(p.hair);
    r.pod(p.suspension);
    r.pod(p.yellows);
    r.pod(p.injury);
    r.pod(p.goals);
    r.pod(p.apps);
    r.pod(p.nation);
    r.pod(p.id);
    r.pod(p.age);
    r.pod(p.potential);
    r.pod(p.assists);
    r.pod(p.contractKind);
    r.pod(p.condition);
    r.pod(p.morale);
    r.pod(p.dribOverride);
    r.pod(p.headOverride);
    // Restored from the contracts and flags of a later section.
    p.female = false;
    p.contractYears = 0;
    p.wage = 0;
}

}  // namespace

template <class Out>
void writeKit(Out& w, const Kit& kit) {
    w.pod(kit.shirt);
    w.pod(kit.second);
    w.pod(kit.shorts);
    w.pod(kit.socks);
    w.pod(kit.pattern);
}

void ioKit(Writer& w, const Kit& kit) { writeKit(w, kit); }
void ioKit(Put& w, const Kit& kit) { writeKit(w, kit); }

void ioKit(Reader& r, Kit& kit) {
    r.pod(kit.shirt);
    r.pod(kit.second);
    r.pod(kit.shorts);
    r.pod(kit.socks);
    r.pod(kit.pattern);
}

bool readWordCount(Reader& r, uint32_t& n, uint32_t limit, uint32_t minBytesEach) {
    n = 0;
    r.pod(n);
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
    if (first == 0) w.pod((uint32_t)g_world.teams.size());
    for (size_t i = first; i < last; ++i) {
        const Team& t = g_world.teams[i];
        w.str(t.name);
        w.str(t.shortName);
        w.str(t.stadium);
        w.str(t.town);
        w.pod(t.kind);
        w.pod(t.nation);
        w.pod(t.strength);
        for (const Kit& kit : t.kits) ioKit(w, kit);
        writeFlag(w, t.hasThirdKit);
        w.pod(t.culture);
        w.pod(t.region);
        w.pod(t.department);
        w.pod(t.id);
        w.pod(t.formation);
        w.pod(t.dbIndex);
        w.pod(t.parent);
        w.pod(t.reserveRank);
        writeFlag(w, t.customClub);
        writeFlag(w, t.editedClub);
        w.pod(t.baseTier);
        w.pod(t.founded);
        writeFlag(w, t.squadReady);
        w.vstr(t.honours);
        w.pod((uint32_t)t.squad.size());
        const size_t before = w.written();
        for (const Player& p : t.squad) writePlayer(w, p);
        playerBytes += w.written() - before;
        w.vpod(t.savedEleven);
        w.pod(t.status);
        w.pod(t.stadiumInfo);
        w.str(t.shirtSponsor);
        for (float f : t.coeffPoints) w.pod(f);
        w.pod(t.lastMatchDate);
    }
}

namespace {

// One team's record into `t`; false as soon as the file is refused.
bool readTeam(Reader& r, Team& t) {
    r.str(t.name);
    r.str(t.shortName);
    r.str(t.stadium);
    r.str(t.town);
    r.pod(t.kind);
    r.pod(t.nation);
    r.pod(t.strength);
    for (Kit& kit : t.kits) ioKit(r, kit);
    readFlag(r, t.hasThirdKit);
    r.pod(t.culture);
    r.pod(t.region);
    r.pod(t.department);
    r.pod(t.id);
    r.pod(t.formation);
    r.pod(t.dbIndex);
    r.pod(t.parent);
    r.pod(t.reserveRank);
    readFlag(r, t.customClub);
    readFlag(r, t.editedClub);
    r.pod(t.baseTier);
    r.pod(t.founded);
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
    r.pod(t.status);
    r.pod(t.stadiumInfo);
    r.str(t.shirtSponsor);
    for (float& f : t.coeffPoints) r.pod(f);
    r.pod(t.lastMatchDate);
    return r.ok;
}

// One team's record passed over as readTeam reads it, every count and length
// checked as readTeam checks them: where it ends. Nothing is made of it.
bool passTeam(Reader& r) {
    using save_skip::pod;
    static const Team shape;  // the fields' types
    static const Player player;
    const Team& t = shape;
    for (int text = 0; text < 4; ++text) save_skip::str(r);  // name, short name, stadium, town
    pod(r, t.kind);
    pod(r, t.nation);
    pod(r, t.strength);
    for (const Kit& kit : t.kits)
        for (const auto* field : {&kit.shirt, &kit.second, &kit.shorts, &kit.socks, &kit.pattern}) pod(r, *field);
    pod(r, uint8_t{});  // hasThirdKit
    for (const int32_t* v : {&t.culture, &t.region, &t.department}) pod(r, *v);
    pod(r, t.id);
    for (const int32_t* v : {&t.formation, &t.dbIndex, &t.parent, &t.reserveRank}) pod(r, *v);
    pod(r, uint8_t{});  // customClub
    pod(r, uint8_t{});  // editedClub
    pod(r, t.baseTier);
    pod(r, t.founded);
    pod(r, uint8_t{});  // squadReady
    save_skip::vstr(r);
    uint32_t players = 0;
    if (!readWordCount(r, players, MAX_SQUAD, MIN_PLAYER_BYTES)) return false;
    // A player's record: the name, the bytes from the position to the
    // nation, the id, and the bytes from the age on, all stored as they are
    // in both encodings but the id.
    const Player& p = player;
    constexpr size_t head = sizeof p.pos + sizeof p.number + sizeof p.pace + sizeof p.shooting + sizeof p.passing +
                            sizeof p.tackling + sizeof p.goalkeeping + sizeof p.stamina + sizeof p.skin +
                            sizeof p.hair + sizeof p.suspension + sizeof p.yellows + sizeof p.injury +
                            sizeof p.goals + sizeof p.apps + sizeof p.nation;
    constexpr size_t tail = sizeof p.age + sizeof p.potential + sizeof p.assists + sizeof p.contractKind +
                            sizeof p.condition + sizeof p.morale + sizeof p.dribOverride + sizeof p.headOverride;
    static_assert(sizeof p.goals < 4 && sizeof p.apps < 4 && sizeof p.nation < 4 && sizeof p.assists < 4,
                  "the bytes around the id are stored as they are");
    for (uint32_t i = 0; i < players && r.ok; ++i) {
        save_skip::str(r);
        save_skip::bytes(r, head);
        pod(r, p.id);
        save_skip::bytes(r, tail);
    }
    save_skip::vpod(r, t.savedEleven);
    pod(r, t.status);
    pod(r, t.stadiumInfo);
    save_skip::str(r);  // shirt sponsor
    for (const float& f : t.coeffPoints) pod(r, f);
    pod(r, t.lastMatchDate);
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
