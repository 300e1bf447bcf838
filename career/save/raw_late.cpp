// The raw save's later sections, which older files may lack: the editor and
// pyramid cups with the award editions, the per-slot tactics and the players'
// position knowledge, and the monthly awards' bookkeeping. A section an older
// file lacks loads as its fresh state.
#include <cstring>

#include "career/career.h"
#include "career/save/raw_save.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

// Upper limits on what the monthly section may hold. A file that goes past one is refused, never
// cut down to size.
constexpr uint64_t MAX_MONTHLY_GOALS = 400000;
constexpr uint64_t MAX_MONTHLY_POINTS = 2000;
constexpr uint64_t MAX_MONTHLY_TALKS = 20000;
constexpr uint64_t MAX_MONTHLY_CUP_NEWS = 5000;
constexpr uint32_t MAX_MEDIA_COUNT = 10;
// The seventeen low bits: an instrFlags value with bit 17 or a higher one set makes validPlan
// refuse the plan.
constexpr uint32_t MAX_INSTRUCTION_MASK = 0x1FFFF;
constexpr uint8_t NO_POSITION = 255;

bool validPositionOrNone(uint8_t position) { return position < NUM_DETAILED_POS || position == NO_POSITION; }

// Run on each plan read from a file before it reaches a team, so an out-of-range flag, model,
// intent or position refuses the file instead of entering the world.
bool validPlan(const TacticalPlan& plan) {
    if (plan.tacticsSet > 1 || plan.tacticModel > 1) return false;
    for (const SlotTactic& slot : plan.slots)
        if (slot.intent > 2 || slot.instrFlags > MAX_INSTRUCTION_MASK || !validPositionOrNone(slot.posOverride))
            return false;
    return true;
}

// The natural position must be a real one, while the one being learned may also be NO_POSITION.
// For a record stored as a difference this holds only once the default has been put back in.
bool validKnowledge(const PositionKnowledge& k) {
    if (k.naturalPos >= NUM_DETAILED_POS || !validPositionOrNone(k.learningPos)) return false;
    for (uint8_t f : k.familiarity)
        if (f > MAX_FAMILIARITY) return false;
    return true;
}

// A vector of KeyVal records with its own limit, read in the file's encoding.
void readKeyVals(Reader& r, std::vector<Career::KeyVal>& list, uint64_t limit) {
    list.clear();
    r.vpod(list);
    // The limit can be tested only after the read, as the list's size comes from the file. A
    // refused list is left empty.
    if (list.size() > limit) {
        r.fail();
        list.clear();
    }
}

// XOR undoes itself, so this one function both makes the stored difference and turns it back into
// the knowledge. With a default byte of 5 and a real one of 7 the file holds 2, and 5 ^ 2 gives 7
// again.
void xorInto(PositionKnowledge& k, const PositionKnowledge& with) {
    unsigned char* a = reinterpret_cast<unsigned char*>(&k);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&with);
    for (size_t i = 0; i < sizeof k; ++i) a[i] ^= b[i];
}

}  // namespace

TacticalPlan tacticalPlanOf(const Team& team) {
    TacticalPlan plan;
    plan.tacticsSet = team.tacticsSet ? 1 : 0;
    plan.tacticModel = team.tacticModel;
    for (int i = 0; i < 11; ++i) plan.slots[i] = team.slotTactics[i];
    return plan;
}

void applyTacticalPlan(Team& team, const TacticalPlan& plan) {
    team.tacticsSet = plan.tacticsSet != 0;
    team.tacticModel = plan.tacticModel;
    for (int i = 0; i < 11; ++i) team.slotTactics[i] = plan.slots[i];
}

// The copied lengths come from the record's arrays, not the player's, so the two must keep the
// same element types and sizes. applyKnowledge is the mirror image, and a field added to one
// belongs in the other.
PositionKnowledge knowledgeOf(const Player& p) {
    PositionKnowledge k;
    k.positionsSet = p.positionsSet ? 1 : 0;
    k.naturalPos = p.naturalPos;
    k.foot = p.foot;
    k.learningPos = p.learningPos;
    std::memcpy(k.familiarity, p.familiarity, sizeof k.familiarity);
    std::memcpy(k.learnPoints, p.learnPoints, sizeof k.learnPoints);
    k.preferredRole = p.preferredRole;
    return k;
}

void applyKnowledge(Player& p, const PositionKnowledge& k) {
    p.positionsSet = k.positionsSet != 0;
    p.naturalPos = k.naturalPos;
    p.foot = k.foot;
    p.learningPos = k.learningPos;
    std::memcpy(p.familiarity, k.familiarity, sizeof k.familiarity);
    std::memcpy(p.learnPoints, k.learnPoints, sizeof k.learnPoints);
    p.preferredRole = k.preferredRole;
}

// Version 35 files store knowledge as a difference from this result, so writer and reader must get
// the same bytes for the same id and position. A change in what initPositions gives would alter
// how existing saves decode.
PositionKnowledge defaultKnowledge(const Player& player) {
    // A save or a load asks this for every player of the world: one scratch
    // player per thread, its knowledge made fresh each time, spares building
    // and freeing a whole player for each.
    static const PositionKnowledge FRESH = knowledgeOf(Player{});
    thread_local Player fresh;
    applyKnowledge(fresh, FRESH);
    fresh.id = player.id;
    fresh.pos = player.pos;
    initPositions(fresh);
    return knowledgeOf(fresh);
}

namespace rawsave {

// The sections carry no tags: the version alone tells the reader what is there, so the thresholds
// and the order must match readCupsAndAwards exactly.
void writeCupsAndAwards(Writer& w, const Career& c, uint32_t version) {
    if (version >= 23) {
        w.vpod(c.editorCupComps);
        writeIntPairs(w, c.editorCupWinners);
    }
    if (version >= 26) w.vpod(c.ballonEditions);
    if (version >= 27) {
        w.vpod(c.seasonAwards);
        w.vpod(c.clubDebuts);
        w.vpod(c.poleTeams);
        w.vpod(c.poleRecruits);
        w.i32(c.poleCupComp);
    }
}

// Everything is reset outside the version tests, so a version 25 file, for example, gets its
// editor cups but leaves the ballon editions and season awards empty and poleCupComp at -1.
void readCupsAndAwards(Reader& r, Career& c, uint32_t version) {
    c.editorCupComps.clear();
    c.editorCupWinners.clear();
    if (version >= 23) {
        r.vpod(c.editorCupComps);
        readIntPairs(r, c.editorCupWinners);
    }
    c.ballonEditions.clear();
    if (version >= 26) r.vpod(c.ballonEditions);
    c.seasonAwards.clear();
    c.clubDebuts.clear();
    c.poleTeams.clear();
    c.poleRecruits.clear();
    c.poleCupComp = -1;
    if (version >= 27) {
        r.vpod(c.seasonAwards);
        r.vpod(c.clubDebuts);
        r.vpod(c.poleTeams);
        r.vpod(c.poleRecruits);
        r.i32(c.poleCupComp);
    }
}

// Writes teams [first, last) with no count or separator. The reader finds its way by the team list
// and squad sizes already loaded, so both must be in the order used here.
void writeTactics(Writer& writer, uint32_t version, size_t first, size_t last) {
    if (version < 28) return;
    Put w(writer);
    for (size_t i = first; i < last; ++i) {
        const Team& t = g_world.teams[i];
        w.pod(tacticalPlanOf(t));
        for (const Player& p : t.squad) {
            PositionKnowledge k = knowledgeOf(p);
            if (version < 35) {
                w.pod(k);
                continue;
            }
            const PositionKnowledge base = defaultKnowledge(p);
            // A player still at the default costs a single 0 byte. Any other gets a 1, then the
            // difference from the default.
            if (std::memcmp(&k, &base, sizeof k) == 0) {
                w.byte(0);
                continue;
            }
            w.byte(1);
            xorInto(k, base);
            w.pod(k);
        }
    }
}

// Reads knowledge stored whole, without the flag byte that version 35 puts before each player;
// those files go through readTacticsRecords and applyTactics instead.
void readTactics(Reader& r, uint32_t version) {
    for (Team& t : g_world.teams) {
        if (!r.ok) return;
        applyTacticalPlan(t, TacticalPlan{});
        if (version >= 28) {
            TacticalPlan plan;
            r.pod(plan);
            if (!r.ok || !validPlan(plan)) {
                r.fail();
                return;
            }
            applyTacticalPlan(t, plan);
        }
        for (Player& p : t.squad) {
            PositionKnowledge k;
            if (version >= 28) {
                r.pod(k);
            } else {
                k = defaultKnowledge(p);
            }
            // Only knowledge that came from the file is checked; for versions before 28 it was
            // computed just above.
            if (!r.ok || (version >= 28 && !validKnowledge(k))) {
                r.fail();
                return;
            }
            applyKnowledge(p, k);
        }
    }
}

// Finds where each team's record starts without decoding it, and reports runs of teams as soon as
// they are passed. With 4500 teams and a runSize of 2000, `found` gets [0, 2000), [2000, 4000) and
// [4000, 4500). The squads must already be loaded, since their sizes say how many player records
// to pass.
bool readTacticsRecords(Reader& r, TacticsRecords& out, size_t runSize,
                        const std::function<void(size_t firstTeam, size_t lastTeam)>& found) {
    out.reader = r;
    out.teamAt.clear();
    // Needed for more than speed: parts started by `found` read teamAt while this loop still
    // appends to it, and a reallocation would move the entries under them.
    out.teamAt.reserve(g_world.teams.size());
    // Each team's plan and each of its players' stored knowledge passed
    // over, a flag byte first: read by applyTactics.
    const unsigned char* at = r.at;
    const unsigned char* const end = r.end;
    for (const Team& t : g_world.teams) {
        out.teamAt.push_back(at);
        at = r.ok ? save_skip::recordsEnd(at, end, sizeof(TacticalPlan), 1) : nullptr;
        for (size_t i = 0; i < t.squad.size() && at; ++i) {
            // The flag must lie inside the file and be 0 or 1. Only a 1 is followed by a stored
            // record.
            if (at == end || *at > 1) at = nullptr;
            else if (*at++ == 1) at = save_skip::recordsEnd(at, end, sizeof(PositionKnowledge), 1);
        }
        if (!at) {
            save_skip::moveTo(r, nullptr);
            return false;
        }
        const size_t read = out.teamAt.size();
        if (read % runSize == 0) found(read - runSize, read);
    }
    r.at = at;
    const size_t teams = out.teamAt.size();
    // The last, shorter run, which the test inside the loop never reports.
    if (teams % runSize != 0) found(teams - teams % runSize, teams);
    return r.ok;
}

// Can run on several threads at once, as each call touches only its own range of teams. On false,
// teams already handled keep their new values, so the caller has to give up the whole load.
bool applyTactics(const TacticsRecords& records, size_t firstTeam, size_t lastTeam) {
    for (size_t t = firstTeam; t < lastTeam; ++t) {
        // A private copy for each team, so that parts running side by side share no read position.
        Reader r = records.reader;
        r.at = records.teamAt[t];
        Team& team = g_world.teams[t];
        TacticalPlan plan;
        r.pod(plan);
        if (!r.ok || !validPlan(plan)) return false;
        applyTacticalPlan(team, plan);
        for (Player& p : team.squad) {
            uint8_t stored = 0;
            r.u8(stored);
            PositionKnowledge k = defaultKnowledge(p);
            if (stored == 1) {
                PositionKnowledge delta;
                r.pod(delta);
                xorInto(k, delta);
            }
            // Checked after the XOR because the difference alone has no meaningful range: a
            // natural position of 4 over a default of 3 is stored as 7.
            if (!r.ok || !validKnowledge(k)) return false;
            applyKnowledge(p, k);
        }
    }
    return true;
}

void writeMonthly(Writer& w, const Career& c, uint32_t version) {
    const Career::MonthlyState& m = c.monthly;
    if (version >= 34) {
        for (int32_t v : {m.pressYear, m.pressComp, m.pressMatch, m.awardMonth, m.awardYear, m.awardTeam}) w.i32(v);
        w.vpod(m.playerGoals);
        w.vpod(m.teamPoints);
        w.vpod(m.talks);
    }
    if (version >= 36) {
        w.i32(m.mediaYear);
        w.i32(m.mediaCount);
        w.vpod(m.cupNews);
    }
}

// Starts from a fresh state, so a version 34 or 35 file gets its press, award and talk data while
// the media count and cup news keep their initial values.
void readMonthly(Reader& r, Career& c, uint32_t version) {
    Career::MonthlyState& m = c.monthly;
    m = Career::MonthlyState{};
    if (version >= 34 && r.ok) {
        for (int32_t* v : {&m.pressYear, &m.pressComp, &m.pressMatch, &m.awardMonth, &m.awardYear, &m.awardTeam})
            r.i32(*v);
        readKeyVals(r, m.playerGoals, MAX_MONTHLY_GOALS);
        readKeyVals(r, m.teamPoints, MAX_MONTHLY_POINTS);
        readKeyVals(r, m.talks, MAX_MONTHLY_TALKS);
    }
    if (version >= 36 && r.ok) {
        r.i32(m.mediaYear);
        r.i32(m.mediaCount);
        readKeyVals(r, m.cupNews, MAX_MONTHLY_CUP_NEWS);
        // The cast also catches negative counts: -1 becomes 4294967295, well over the limit.
        if ((uint32_t)m.mediaCount > MAX_MEDIA_COUNT) r.fail();
    }
}

}  // namespace rawsave
