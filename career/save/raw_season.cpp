// The raw save's pyramids, season head and competitions, member by member.
// Members a version added are present from that version on; an older file
// leaves them at their fresh values.
#include "career/career.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "competition/competition_list.h"

namespace {

// Turns the league pyramids, the season's head and its competitions into a plain sequence of
// values and back. Each writer has a reader that takes the same members in the same order; nothing
// in the stream names a member, so one moved or added on one side alone shifts everything after
// it. Competitions have a third walk, passCompetition, which steps over a record without building
// it: scanCompetitions sizes the list and cuts the section into runs with that walk, then
// readCompetitionRun fills each run's places. Failures gather in Reader::ok.
constexpr uint32_t MAX_PYRAMIDS = 1000;
constexpr uint32_t MAX_TIERS = 100;
constexpr uint32_t MAX_POOLS = 100000;
constexpr uint32_t MAX_COMPETITIONS = 100000;
constexpr uint32_t MAX_STAGES = 100000;
constexpr uint32_t MAX_ROUNDS = 1000000;

void writeTier(Put& w, const TierConf& t, uint32_t version) {
    w.str(t.name);
    for (int32_t v : {t.scope, t.defaultGroups, t.groupSize, t.promoted, t.relegated}) w.i32(v);
    writeFlag(w, t.groupsBySize);
    writeFlag(w, t.noReserves);
    w.i32(t.tieBreak);
    w.i32(t.playoffPlaces);
    if (version >= 22) {
        w.i32(t.winPoints);
        w.i32(t.meetings);
    }
    if (version >= 23)
        for (int32_t v : {t.drawPoints, t.lossPoints, t.forfeitPoints}) w.i32(v);
}

void readTier(Reader& r, TierConf& t, uint32_t version) {
    r.str(t.name);
    // The list holds pointers because an initializer list copies its elements: a loop over the
    // members themselves would fill temporary copies and leave the tier unchanged.
    for (int32_t* v : {&t.scope, &t.defaultGroups, &t.groupSize, &t.promoted, &t.relegated}) r.i32(*v);
    readFlag(r, t.groupsBySize);
    readFlag(r, t.noReserves);
    r.i32(t.tieBreak);
    r.i32(t.playoffPlaces);
    // An older file never held these members, so reading them would eat the start of the next tier
    // or pool. They keep the values of the fresh TierConf that readPyramids made.
    if (version >= 22) {
        r.i32(t.winPoints);
        r.i32(t.meetings);
    }
    if (version >= 23)
        for (int32_t* v : {&t.drawPoints, &t.lossPoints, &t.forfeitPoints}) r.i32(*v);
}

void writePool(Put& w, const Pool& p, uint32_t version) {
    for (int32_t v : {p.tier, p.key, p.groupCount, p.groupSize, p.promoted}) w.i32(v);
    writeFlag(w, p.openBottom);
    w.vpod(p.teams);
    w.vvi(p.groups);
    w.vpod(p.leagueComps);
    // The version gates must match readPool's: a version 24 pool ends at fixedGroups, and only
    // from version 25 does it go on to nextGroupSizes.
    if (version >= 24) {
        w.vpod(p.groupSizes);
        writeFlag(w, p.fixedGroups);
    }
    if (version >= 25) w.vpod(p.nextGroupSizes);
}

void readPool(Reader& r, Pool& p, uint32_t version) {
    for (int32_t* v : {&p.tier, &p.key, &p.groupCount, &p.groupSize, &p.promoted}) r.i32(*v);
    readFlag(r, p.openBottom);
    r.vpod(p.teams);
    r.vvi(p.groups);
    r.vpod(p.leagueComps);
    if (version >= 24) {
        r.vpod(p.groupSizes);
        readFlag(r, p.fixedGroups);
    }
    if (version >= 25) r.vpod(p.nextGroupSizes);
}

void writeStage(Put& w, const Stage& s) {
    w.i32(s.type);
    w.str(s.name);
    w.i32(s.legs);
    w.vvi(s.groups);
    w.vpod(s.ties);
    w.u32((uint32_t)s.rounds.size());
    for (const Round& round : s.rounds) {
        w.f64(round.date);
        w.str(round.name);
        w.vpod(round.matches);
        writeFlag(w, round.closed);
    }
    writeFlag(w, s.finished);
    w.i32(s.openRound);
}

void readStage(Reader& r, Stage& s) {
    r.i32(s.type);
    r.str(s.name);
    r.i32(s.legs);
    r.vvi(s.groups);
    r.vpod(s.ties);
    uint32_t rounds = 0;
    // The count is checked before the resize, so that a damaged file can't ask for a huge vector.
    // At 4 bytes a round, as many as it has members, 100 bytes left allow at most 25 rounds. A
    // refusal also clears r.ok, which is how readCompetition learns of this early return.
    if (!readWordCount(r, rounds, MAX_ROUNDS, 4)) return;
    s.rounds.resize(rounds);
    for (Round& round : s.rounds) {
        r.f64(round.date);
        r.str(round.name);
        r.vpod(round.matches);
        readFlag(r, round.closed);
        if (!r.ok) return;
    }
    readFlag(r, s.finished);
    r.i32(s.openRound);
}

void writeCompetition(Put& w, const Competition& c, uint32_t version) {
    w.str(c.name);
    w.str(c.shortName);
    for (int32_t v : {c.format, c.meetings, c.tieBreak, c.pointsWin, c.currentStage}) w.i32(v);
    writeFlag(w, c.finished);
    writeFlag(w, c.registered);
    w.f64(c.firstDate);
    w.f64(c.lastDate);
    for (int32_t v : {c.deferredStage, c.winner, c.groupQualifiers, c.bestThirds}) w.i32(v);
    writeFlag(w, c.thirdPlaceMatch);
    writeFlag(w, c.regionalDraw);
    for (int32_t v : {c.paramA, c.paramB, c.paramC, c.nextRound, c.kind, c.hostTeam, c.contextId, c.startYear})
        w.i32(v);
    writeFlag(w, c.noReserves);
    writeFlag(w, c.neutralFinal);
    w.i32(c.readyStages);
    writeFlag(w, c.awayGoalsRule);
    w.i32(c.lowerTierHosts);
    w.i32(c.cardsPerBan);
    if (version >= 23)
        for (int32_t v : {c.pointsDraw, c.pointsLoss, c.pointsSpare}) w.i32(v);
    w.vpod(c.matches);
    w.u32((uint32_t)c.stages.size());
    for (const Stage& s : c.stages) writeStage(w, s);
    w.vpod(c.stageDates);
    w.vstr(c.stageNames);
    w.vpod(c.stageLegs);
    w.vvi(c.entrants);
    // The order of these five lists is part of the format. They are laid out alike, so a swap made
    // only here would exchange two of them on reading without any error.
    for (const auto* list : {&c.roundSurvivors, &c.finalOrder, &c.extraTeams, &c.groupThirds, &c.heldTeams})
        w.vpod(*list);
    w.vpod(c.events);
    if (version >= 37) {
        w.i32(c.waitingStages);
        w.vpod(c.championsPath);
    }
}

// False as soon as the file is refused.
bool readCompetition(Reader& r, Competition& c, uint32_t version) {
    r.str(c.name);
    r.str(c.shortName);
    for (int32_t* v : {&c.format, &c.meetings, &c.tieBreak, &c.pointsWin, &c.currentStage}) r.i32(*v);
    readFlag(r, c.finished);
    readFlag(r, c.registered);
    r.f64(c.firstDate);
    r.f64(c.lastDate);
    for (int32_t* v : {&c.deferredStage, &c.winner, &c.groupQualifiers, &c.bestThirds}) r.i32(*v);
    readFlag(r, c.thirdPlaceMatch);
    readFlag(r, c.regionalDraw);
    for (int32_t* v : {&c.paramA, &c.paramB, &c.paramC, &c.nextRound, &c.kind, &c.hostTeam, &c.contextId,
                       &c.startYear})
        r.i32(*v);
    readFlag(r, c.noReserves);
    readFlag(r, c.neutralFinal);
    r.i32(c.readyStages);
    readFlag(r, c.awayGoalsRule);
    r.i32(c.lowerTierHosts);
    r.i32(c.cardsPerBan);
    if (version >= 23) {
        for (int32_t* v : {&c.pointsDraw, &c.pointsLoss, &c.pointsSpare}) r.i32(*v);
    } else {
        // An older file holds no such values, so they are set outright: one point for a draw, none
        // for a loss. No bytes are read, and passCompetition accordingly passes over nothing here.
        c.pointsDraw = 1;
        c.pointsLoss = 0;
        c.pointsSpare = 0;
    }
    r.vpod(c.matches);
    uint32_t stages = 0;
    // A stage puts eight members in the stream, type to openRound, and is counted as eight bytes
    // at least. Raising that figure for a member that only newer versions have could refuse a
    // valid older file.
    if (!readWordCount(r, stages, MAX_STAGES, 8)) return false;
    c.stages.resize(stages);
    for (Stage& s : c.stages) {
        readStage(r, s);
        if (!r.ok) return false;
    }
    r.vpod(c.stageDates);
    r.vstr(c.stageNames);
    r.vpod(c.stageLegs);
    r.vvi(c.entrants);
    for (auto* list : {&c.roundSurvivors, &c.finalOrder, &c.extraTeams, &c.groupThirds, &c.heldTeams}) r.vpod(*list);
    r.vpod(c.events);
    if (version >= 37) {
        r.i32(c.waitingStages);
        r.vpod(c.championsPath);
    }
    return r.ok;
}

// One stage passed over as readStage reads it, every count checked as it
// checks them.
void passStage(Reader& r) {
    using save_skip::fixed;
    static const Stage shape;  // the vectors' element types
    static const Round round;
    fixed<int32_t>(r);  // type
    save_skip::str(r);
    fixed<int32_t>(r);  // legs
    save_skip::vvi(r);
    save_skip::vpod(r, shape.ties);
    uint32_t rounds = 0;
    // The limit and the 4 must stay those of readStage, or the pass would accept a file that the
    // reading of the run then refuses, or the other way round.
    if (!readWordCount(r, rounds, MAX_ROUNDS, 4)) return;
    for (uint32_t i = 0; i < rounds; ++i) {
        fixed<double>(r);  // date
        save_skip::str(r);
        save_skip::vpod(r, round.matches);
        fixed<uint8_t>(r);  // closed
        if (!r.ok) return;
    }
    fixed<uint8_t>(r);  // finished
    fixed<int32_t>(r);  // openRound
}

// One competition passed over as readCompetition reads it, every count and
// length checked as it checks them: where it ends. Nothing is made of it.
bool passCompetition(Reader& r, uint32_t version) {
    using save_skip::fixed;
    static const Competition shape;  // the vectors' element types
    const Competition& c = shape;
    save_skip::str(r);  // name
    save_skip::str(r);  // short name
    // The second argument is the number of values passed over at once, so this stands for a loop
    // over five members in readCompetition. A member added there must raise the number here.
    fixed<int32_t>(r, 5);  // format, meetings, tieBreak, pointsWin, currentStage
    fixed<uint8_t>(r, 2);  // finished, registered
    fixed<double>(r, 2);   // firstDate, lastDate
    fixed<int32_t>(r, 4);  // deferredStage, winner, groupQualifiers, bestThirds
    fixed<uint8_t>(r, 2);  // thirdPlaceMatch, regionalDraw
    fixed<int32_t>(r, 8);  // paramA, paramB, paramC, nextRound, kind, hostTeam, contextId, startYear
    fixed<uint8_t>(r, 2);  // noReserves, neutralFinal
    fixed<int32_t>(r);     // readyStages
    fixed<uint8_t>(r);     // awayGoalsRule
    fixed<int32_t>(r, 2);  // lowerTierHosts, cardsPerBan
    if (version >= 23) fixed<int32_t>(r, 3);  // pointsDraw, pointsLoss, pointsSpare
    save_skip::vpod(r, c.matches);
    uint32_t stages = 0;
    if (!readWordCount(r, stages, MAX_STAGES, 8)) return false;
    for (uint32_t i = 0; i < stages; ++i) {
        passStage(r);
        if (!r.ok) return false;
    }
    save_skip::vpod(r, c.stageDates);
    save_skip::vstr(r);
    save_skip::vpod(r, c.stageLegs);
    save_skip::vvi(r);
    for (const auto* list : {&c.roundSurvivors, &c.finalOrder, &c.extraTeams, &c.groupThirds, &c.heldTeams})
        save_skip::vpod(r, *list);
    save_skip::vpod(r, c.events);
    if (version >= 37) {
        fixed<int32_t>(r);  // waitingStages
        save_skip::vpod(r, c.championsPath);
    }
    return r.ok;
}

}  // namespace

namespace rawsave {

void writePyramids(Writer& writer, const Career& c, uint32_t version) {
    Put w(writer);
    w.u32((uint32_t)c.pyramids.size());
    for (const Pyramid& p : c.pyramids) {
        w.str(p.key);
        w.str(p.name);
        w.i32(p.officialFrance);
        w.i32(p.region);
        w.u32((uint32_t)p.tiers.size());
        for (const TierConf& t : p.tiers) writeTier(w, t, version);
        w.u32((uint32_t)p.pools.size());
        for (const Pool& pool : p.pools) writePool(w, pool, version);
    }
}

bool readPyramids(Reader& r, Career& c, uint32_t version) {
    uint32_t count = 0;
    if (!readWordCount(r, count, MAX_PYRAMIDS, 6)) return false;
    // Replaces any pyramids already in the career. A resize would keep the existing ones, and
    // their old values would remain in members that the file is too old to hold.
    c.pyramids.assign(count, Pyramid{});
    for (Pyramid& p : c.pyramids) {
        r.str(p.key);
        r.str(p.name);
        r.i32(p.officialFrance);
        r.i32(p.region);
        uint32_t tiers = 0;
        if (!readWordCount(r, tiers, MAX_TIERS, 10)) return false;
        p.tiers.resize(tiers);
        for (TierConf& t : p.tiers) readTier(r, t, version);
        uint32_t pools = 0;
        if (!readWordCount(r, pools, MAX_POOLS, 9)) return false;
        p.pools.resize(pools);
        for (Pool& pool : p.pools) readPool(r, pool, version);
        // One check covers the pyramid's strings, tiers and pools, as readTier and readPool return
        // nothing and leave a failure in r.ok.
        if (!r.ok) return false;
    }
    return r.ok;
}

void writeSeason(Writer& w, const Career& c) {
    const Season& s = c.season;
    w.vpod(s.controlledTeams);
    w.f64(s.date);
    w.i32(s.year);
    // Stored as the byte it is: unlike the flags that go through readFlag, a value above 1 comes
    // back unchanged.
    w.u8(s.finished);
    w.vstr(s.news);
    w.i32(s.spare);
}

void readSeason(Reader& r, Career& c) {
    Season& s = c.season;
    // Clears the whole season, its competitions too, so this has to run before scanCompetitions
    // sizes that list.
    s = Season{};
    r.vpod(s.controlledTeams);
    r.f64(s.date);
    r.i32(s.year);
    r.u8(s.finished);
    r.vstr(s.news);
    r.i32(s.spare);
}

void writeCompetitions(Writer& writer, const Career& c, uint32_t version, size_t first, size_t last) {
    Put w(writer);
    // The count is that of the whole list, not of the range. With 250 competitions cut at 100 and
    // 200, the first range writes 250 and then its 100 records, the others their records alone. An
    // empty list still needs a call with first at 0 to write its count.
    if (first == 0) w.u32((uint32_t)c.season.competitions.size());
    for (size_t i = first; i < last; ++i) writeCompetition(w, c.season.competitions[i], version);
}

// Runs handed to `found` may come from a file refused further on, so they count for nothing until
// this returns true. runSize must not be 0, as scanRuns divides by it.
bool scanCompetitions(Reader& r, Career& c, uint32_t version, size_t runSize, const RunFound& found) {
    uint32_t count = 0;
    if (!readWordCount(r, count, MAX_COMPETITIONS, 40)) return false;
    std::vector<Competition>& list = c.season.competitions;
    list.reserve(loadedCompetitionRoom(count));
    // The list gets its full length before the first run is given out: runs may be read into their
    // places while the pass goes on, and a later resize could move the elements under them.
    list.resize(count);
    c.season.renewList();
    bool nothing = false;  // no record is kept
    // With 250 records and runs of 100, `found` gets [0, 100), [100, 200) and [200, 250). With no
    // records it isn't called, and the result is just r.ok.
    return scanRuns(r, list.size(), runSize, nothing,
                    [version](Reader& in, bool&) { return passCompetition(in, version); }, found);
}

// Works on a copy of the run's reader and writes only to the places [first, last), so different
// runs can be read at the same time. It relies on scanCompetitions having sized the list, and is
// false when the records don't end where the pass ended.
bool readCompetitionRun(const RecordRun& run, Career& c, uint32_t version) {
    return readRun(run, c.season.competitions,
                   [version](Reader& in, Competition& comp) { return readCompetition(in, comp, version); });
}

}  // namespace rawsave
