// The raw save's pyramids, season head and competitions, member by member.
// Members a version added are present from that version on; an older file
// leaves them at their fresh values.
#include "career/career.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "competition/competition_list.h"

namespace {

constexpr uint32_t MAX_PYRAMIDS = 1000;
constexpr uint32_t MAX_TIERS = 100;
constexpr uint32_t MAX_POOLS = 100000;
constexpr uint32_t MAX_COMPETITIONS = 100000;
constexpr uint32_t MAX_STAGES = 100000;
constexpr uint32_t MAX_ROUNDS = 1000000;

void writeTier(Put& w, const TierConf& t, uint32_t version) {
    w.str(t.name);
    for (int32_t v : {t.scope, t.defaultGroups, t.groupSize, t.promoted, t.relegated}) w.pod(v);
    writeFlag(w, t.groupsBySize);
    writeFlag(w, t.noReserves);
    w.pod(t.tieBreak);
    w.pod(t.playoffPlaces);
    if (version >= 22) {
        w.pod(t.winPoints);
        w.pod(t.meetings);
    }
    if (version >= 23)
        for (int32_t v : {t.drawPoints, t.lossPoints, t.forfeitPoints}) w.pod(v);
}

void readTier(Reader& r, TierConf& t, uint32_t version) {
    r.str(t.name);
    for (int32_t* v : {&t.scope, &t.defaultGroups, &t.groupSize, &t.promoted, &t.relegated}) r.pod(*v);
    readFlag(r, t.groupsBySize);
    readFlag(r, t.noReserves);
    r.pod(t.tieBreak);
    r.pod(t.playoffPlaces);
    if (version >= 22) {
        r.pod(t.winPoints);
        r.pod(t.meetings);
    }
    if (version >= 23)
        for (int32_t* v : {&t.drawPoints, &t.lossPoints, &t.forfeitPoints}) r.pod(*v);
}

void writePool(Put& w, const Pool& p, uint32_t version) {
    for (int32_t v : {p.tier, p.key, p.groupCount, p.groupSize, p.promoted}) w.pod(v);
    writeFlag(w, p.openBottom);
    w.vpod(p.teams);
    w.vvi(p.groups);
    w.vpod(p.leagueComps);
    if (version >= 24) {
        w.vpod(p.groupSizes);
        writeFlag(w, p.fixedGroups);
    }
    if (version >= 25) w.vpod(p.nextGroupSizes);
}

void readPool(Reader& r, Pool& p, uint32_t version) {
    for (int32_t* v : {&p.tier, &p.key, &p.groupCount, &p.groupSize, &p.promoted}) r.pod(*v);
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
    w.pod(s.type);
    w.str(s.name);
    w.pod(s.legs);
    w.vvi(s.groups);
    w.vpod(s.ties);
    w.pod((uint32_t)s.rounds.size());
    for (const Round& round : s.rounds) {
        w.pod(round.date);
        w.str(round.name);
        w.vpod(round.matches);
        writeFlag(w, round.closed);
    }
    writeFlag(w, s.finished);
    w.pod(s.openRound);
}

void readStage(Reader& r, Stage& s) {
    r.pod(s.type);
    r.str(s.name);
    r.pod(s.legs);
    r.vvi(s.groups);
    r.vpod(s.ties);
    uint32_t rounds = 0;
    if (!readWordCount(r, rounds, MAX_ROUNDS, 4)) return;
    s.rounds.resize(rounds);
    for (Round& round : s.rounds) {
        r.pod(round.date);
        r.str(round.name);
        r.vpod(round.matches);
        readFlag(r, round.closed);
        if (!r.ok) return;
    }
    readFlag(r, s.finished);
    r.pod(s.openRound);
}

void writeCompetition(Put& w, const Competition& c, uint32_t version) {
    w.str(c.name);
    w.str(c.shortName);
    for (int32_t v : {c.format, c.meetings, c.tieBreak, c.pointsWin, c.currentStage}) w.pod(v);
    writeFlag(w, c.finished);
    writeFlag(w, c.registered);
    w.pod(c.firstDate);
    w.pod(c.lastDate);
    for (int32_t v : {c.deferredStage, c.winner, c.groupQualifiers, c.bestThirds}) w.pod(v);
    writeFlag(w, c.thirdPlaceMatch);
    writeFlag(w, c.regionalDraw);
    for (int32_t v : {c.paramA, c.paramB, c.paramC, c.nextRound, c.kind, c.hostTeam, c.contextId, c.startYear})
        w.pod(v);
    writeFlag(w, c.noReserves);
    writeFlag(w, c.neutralFinal);
    w.pod(c.readyStages);
    writeFlag(w, c.awayGoalsRule);
    w.pod(c.lowerTierHosts);
    w.pod(c.cardsPerBan);
    if (version >= 23)
        for (int32_t v : {c.pointsDraw, c.pointsLoss, c.pointsSpare}) w.pod(v);
    w.vpod(c.matches);
    w.pod((uint32_t)c.stages.size());
    for (const Stage& s : c.stages) writeStage(w, s);
    w.vpod(c.stageDates);
    w.vstr(c.stageNames);
    w.vpod(c.stageLegs);
    w.vvi(c.entrants);
    for (const auto* list : {&c.roundSurvivors, &c.finalOrder, &c.extraTeams, &c.groupThirds, &c.heldTeams})
        w.vpod(*list);
    w.vpod(c.events);
    if (version >= 37) {
        w.pod(c.waitingStages);
        w.vpod(c.championsPath);
    }
}

// False as soon as the file is refused.
bool readCompetition(Reader& r, Competition& c, uint32_t version) {
    r.str(c.name);
    r.str(c.shortName);
    for (int32_t* v : {&c.format, &c.meetings, &c.tieBreak, &c.pointsWin, &c.currentStage}) r.pod(*v);
    readFlag(r, c.finished);
    readFlag(r, c.registered);
    r.pod(c.firstDate);
    r.pod(c.lastDate);
    for (int32_t* v : {&c.deferredStage, &c.winner, &c.groupQualifiers, &c.bestThirds}) r.pod(*v);
    readFlag(r, c.thirdPlaceMatch);
    readFlag(r, c.regionalDraw);
    for (int32_t* v : {&c.paramA, &c.paramB, &c.paramC, &c.nextRound, &c.kind, &c.hostTeam, &c.contextId,
                       &c.startYear})
        r.pod(*v);
    readFlag(r, c.noReserves);
    readFlag(r, c.neutralFinal);
    r.pod(c.readyStages);
    readFlag(r, c.awayGoalsRule);
    r.pod(c.lowerTierHosts);
    r.pod(c.cardsPerBan);
    if (version >= 23) {
        for (int32_t* v : {&c.pointsDraw, &c.pointsLoss, &c.pointsSpare}) r.pod(*v);
    } else {
        c.pointsDraw = 1;
        c.pointsLoss = 0;
        c.pointsSpare = 0;
    }
    r.vpod(c.matches);
    uint32_t stages = 0;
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
        r.pod(c.waitingStages);
        r.vpod(c.championsPath);
    }
    return r.ok;
}

// One stage passed over as readStage reads it, every count checked as it
// checks them.
void passStage(Reader& r) {
    using save_skip::pod;
    static const Stage shape;  // the fields' types
    static const Round round;
    pod(r, shape.type);
    save_skip::str(r);
    pod(r, shape.legs);
    save_skip::vvi(r);
    save_skip::vpod(r, shape.ties);
    uint32_t rounds = 0;
    if (!readWordCount(r, rounds, MAX_ROUNDS, 4)) return;
    for (uint32_t i = 0; i < rounds; ++i) {
        pod(r, round.date);
        save_skip::str(r);
        save_skip::vpod(r, round.matches);
        pod(r, uint8_t{});  // closed
        if (!r.ok) return;
    }
    pod(r, uint8_t{});  // finished
    pod(r, shape.openRound);
}

// One competition passed over as readCompetition reads it, every count and
// length checked as it checks them: where it ends. Nothing is made of it.
bool passCompetition(Reader& r, uint32_t version) {
    using save_skip::pod;
    static const Competition shape;
    const Competition& c = shape;
    save_skip::str(r);  // name
    save_skip::str(r);  // short name
    for (const int32_t* v : {&c.format, &c.meetings, &c.tieBreak, &c.pointsWin, &c.currentStage}) pod(r, *v);
    pod(r, uint8_t{});  // finished
    pod(r, uint8_t{});  // registered
    pod(r, c.firstDate);
    pod(r, c.lastDate);
    for (const int32_t* v : {&c.deferredStage, &c.winner, &c.groupQualifiers, &c.bestThirds}) pod(r, *v);
    pod(r, uint8_t{});  // thirdPlaceMatch
    pod(r, uint8_t{});  // regionalDraw
    for (const int32_t* v : {&c.paramA, &c.paramB, &c.paramC, &c.nextRound, &c.kind, &c.hostTeam, &c.contextId,
                             &c.startYear})
        pod(r, *v);
    pod(r, uint8_t{});  // noReserves
    pod(r, uint8_t{});  // neutralFinal
    pod(r, c.readyStages);
    pod(r, uint8_t{});  // awayGoalsRule
    pod(r, c.lowerTierHosts);
    pod(r, c.cardsPerBan);
    if (version >= 23)
        for (const int32_t* v : {&c.pointsDraw, &c.pointsLoss, &c.pointsSpare}) pod(r, *v);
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
        pod(r, c.waitingStages);
        save_skip::vpod(r, c.championsPath);
    }
    return r.ok;
}

}  // namespace

namespace rawsave {

void writePyramids(Writer& writer, const Career& c, uint32_t version) {
    Put w(writer);
    w.pod((uint32_t)c.pyramids.size());
    for (const Pyramid& p : c.pyramids) {
        w.str(p.key);
        w.str(p.name);
        w.pod(p.officialFrance);
        w.pod(p.region);
        w.pod((uint32_t)p.tiers.size());
        for (const TierConf& t : p.tiers) writeTier(w, t, version);
        w.pod((uint32_t)p.pools.size());
        for (const Pool& pool : p.pools) writePool(w, pool, version);
    }
}

bool readPyramids(Reader& r, Career& c, uint32_t version) {
    uint32_t count = 0;
    if (!readWordCount(r, count, MAX_PYRAMIDS, 6)) return false;
    c.pyramids.assign(count, Pyramid{});
    for (Pyramid& p : c.pyramids) {
        r.str(p.key);
        r.str(p.name);
        r.pod(p.officialFrance);
        r.pod(p.region);
        uint32_t tiers = 0;
        if (!readWordCount(r, tiers, MAX_TIERS, 10)) return false;
        p.tiers.resize(tiers);
        for (TierConf& t : p.tiers) readTier(r, t, version);
        uint32_t pools = 0;
        if (!readWordCount(r, pools, MAX_POOLS, 9)) return false;
        p.pools.resize(pools);
        for (Pool& pool : p.pools) readPool(r, pool, version);
        if (!r.ok) return false;
    }
    return r.ok;
}

void writeSeason(Writer& w, const Career& c) {
    const Season& s = c.season;
    w.vpod(s.controlledTeams);
    w.pod(s.date);
    w.pod(s.year);
    w.pod(s.finished);
    w.vstr(s.news);
    w.pod(s.spare);
}

void readSeason(Reader& r, Career& c) {
    Season& s = c.season;
    s = Season{};
    r.vpod(s.controlledTeams);
    r.pod(s.date);
    r.pod(s.year);
    r.pod(s.finished);
    r.vstr(s.news);
    r.pod(s.spare);
}

void writeCompetitions(Writer& writer, const Career& c, uint32_t version, size_t first, size_t last) {
    Put w(writer);
    if (first == 0) w.pod((uint32_t)c.season.competitions.size());
    for (size_t i = first; i < last; ++i) writeCompetition(w, c.season.competitions[i], version);
}

bool scanCompetitions(Reader& r, Career& c, uint32_t version, size_t runSize, const RunFound& found) {
    uint32_t count = 0;
    if (!readWordCount(r, count, MAX_COMPETITIONS, 40)) return false;
    std::vector<Competition>& list = c.season.competitions;
    list.reserve(count + LATER_COMPETITIONS);  // as a built season's list has
    list.resize(count);
    bool nothing = false;  // no record is kept
    return scanRuns(r, list.size(), runSize, nothing,
                    [version](Reader& in, bool&) { return passCompetition(in, version); }, found);
}

bool readCompetitionRun(const RecordRun& run, Career& c, uint32_t version) {
    return readRun(run, c.season.competitions,
                   [version](Reader& in, Competition& comp) { return readCompetition(in, comp, version); });
}

}  // namespace rawsave
