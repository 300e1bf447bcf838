// The raw save's middle sections "V6" to "V10-V11": regional cup winners,
// honours and their venues, the manager's identity, captains and categories,
// the youth cups, received offers, presidents, collective instructions and
// the players' births and season histories. Competition indices are bounded
// against the competitions just loaded.
#include "career/career.h"
#include "career/save/line_records.h"
#include "career/save/packed_skip.h"
#include "career/save/raw_sections.h"
#include "world/world.h"

namespace {

int32_t competitionCount(const Career& c) { return (int32_t)c.season.competitions.size(); }

void boundCompetition(const Career& c, int32_t& index) {
    if (index >= competitionCount(c)) index = -1;
}

// A map of int to int as a vector of (key, value) pairs in key order.
void writePairs(Writer& w, const std::map<int32_t, int32_t>& map) {
    std::vector<Career::KeyVal> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) pairs.push_back({key, value});
    w.vpod(pairs);
}

}  // namespace

void writeIntPairs(Writer& w, const std::map<int32_t, int32_t>& map) { writePairs(w, map); }

void readIntPairs(Reader& r, std::map<int32_t, int32_t>& map) {
    std::vector<Career::KeyVal> pairs;
    r.vpod(pairs);
    map.clear();
    if (!r.ok) return;
    for (const Career::KeyVal& kv : pairs) map[kv.key] = kv.value;
}

namespace rawsave {

void writeV6(Writer& w, const Career& c) {
    w.u8(c.manager.trainingFocus);
    w.u8(c.manager.trainingIntensity);
    w.i32(c.megaCupComp);
    writePairs(w, c.regionCupWinners);
}

void readV6(Reader& r, Career& c) {
    r.u8(c.manager.trainingFocus);
    r.u8(c.manager.trainingIntensity);
    r.i32(c.megaCupComp);
    readIntPairs(r, c.regionCupWinners);
    boundCompetition(c, c.megaCupComp);
}

void writeV8(Writer& w, const Career& c) { w.vstr(c.honourVenues); }

void readV8(Reader& r, Career& c) {
    c.honourVenues.clear();
    r.vstr(c.honourVenues);
    c.honourVenues.resize(c.honours.size());
}

void writeOffers(Writer& w, const Career& c) { w.vpod(c.manager.offers); }

void readOffers(Reader& r, Career& c) {
    c.manager.offers.clear();
    r.vpod(c.manager.offers);
}

}  // namespace rawsave

void Career::saveV7(Writer& w) const {
    w.i32(intlFormat);
    w.vpod(honours);
    for (int i = 6; i < 9; ++i) w.vpod(euroSpots.lists[i]);
    w.str(uclFinalVenue);
    w.str(uelFinalVenue);
    w.str(frSuperCupVenue);
    w.i32(intertotoComp);
    w.str(managerName);
    w.i32(managerNation);
    w.u8(managerSkin);
    w.u8(managerHair);
    w.i32(managerAge);
    w.vstr(newsRead);
    w.vpod(retiring);
    w.i32(manager.presidentRequests);
}

void Career::loadV7(Reader& r) {
    r.i32(intlFormat);
    r.vpod(honours);
    for (int i = 6; i < 9; ++i) r.vpod(euroSpots.lists[i]);
    r.str(uclFinalVenue);
    r.str(uelFinalVenue);
    r.str(frSuperCupVenue);
    r.i32(intertotoComp);
    r.str(managerName);
    r.i32(managerNation);
    r.u8(managerSkin);
    r.u8(managerHair);
    r.i32(managerAge);
    r.vstr(newsRead);
    r.vpod(retiring);
    r.i32(manager.presidentRequests);
    boundCompetition(*this, intertotoComp);
}

void Career::saveV9(Writer& w) const {
    writeFlag(w, euroOnly);
    {
        Put out(w);
        out.u32((uint32_t)g_world.teams.size());
        for (const Team& t : g_world.teams)
            for (int32_t v : {t.mentality, t.captainId, t.viceCaptainId, t.category}) out.i32(v);
    }
    saveU19(w);
}

void Career::loadV9(Reader& r) {
    readFlag(r, euroOnly);
    uint32_t teams = 0;
    r.u32(teams);
    if (!r.ok || teams != g_world.teams.size()) {
        r.fail();
        return;
    }
    for (Team& t : g_world.teams)
        for (int32_t* v : {&t.mentality, &t.captainId, &t.viceCaptainId, &t.category}) r.i32(*v);
    loadU19(r);
}

void Career::saveU19(Writer& w) const {
    w.i32(u19FinalComp);
    w.i32(u19CupComp);
    w.vpod(u19CupRegionalComps);
    w.vpod(u19DistrictCupComps);
}

void Career::loadU19(Reader& r) {
    r.i32(u19FinalComp);
    r.i32(u19CupComp);
    r.vpod(u19CupRegionalComps);
    r.vpod(u19DistrictCupComps);
    boundCompetition(*this, u19FinalComp);
    boundCompetition(*this, u19CupComp);
}

void rawsave::writeV11Head(Writer& w, const Career& c) {
    w.i32(c.youthUclPrelimComp);
    w.i32(c.youthUclComp);
    w.i32(c.u19Champion);
    w.vpod(c.youthUclEntrants);
    w.u8(c.manager.assistantTraining);
    w.u8(c.manager.assistantSubs);
    w.u8(c.manager.fullManagerMode);
    w.str(c.managerBirthplace);
    w.u8(c.managerBirthDay);
    w.u8(c.managerBirthMonth);
    w.vstr(c.reconversions);
}

void rawsave::writeV11Teams(Writer& w, size_t first, size_t last) {
    Put out(w);
    for (size_t i = first; i < last; ++i) {
        const Team& t = g_world.teams[i];
        out.str(t.presName);
        out.i32(t.presAge);
        out.str(t.presPlace);
        for (uint8_t v : {t.pressing, t.defLine, t.width, t.tempo, t.passStyle}) out.u8(v);
        out.u32((uint32_t)t.squad.size());
        for (const Player& p : t.squad) {
            out.u8(p.birthDay);
            out.u8(p.birthMonth);
            out.str(p.birthPlace);
            for (uint8_t v : {p.posiOverride, p.compOverride, p.yellowsOfSeason, p.redsOfSeason}) out.u8(v);
            putLines<SeasonLineRecord>(out, p.history);
        }
    }
}

void Career::saveV11(Writer& w) const {
    rawsave::writeV11Head(w, *this);
    rawsave::writeV11Teams(w, 0, g_world.teams.size());
}

namespace {

// The head of "V10-V11": the youth cups' indices, the assistant's settings
// and the manager's birth.
void readV11Head(Reader& r, Career& c) {
    r.i32(c.youthUclPrelimComp);
    r.i32(c.youthUclComp);
    r.i32(c.u19Champion);
    r.vpod(c.youthUclEntrants);
    r.u8(c.manager.assistantTraining);
    r.u8(c.manager.assistantSubs);
    r.u8(c.manager.fullManagerMode);
    r.str(c.managerBirthplace);
    r.u8(c.managerBirthDay);
    r.u8(c.managerBirthMonth);
    r.vstr(c.reconversions);
}

void boundV11(Career& c) {
    boundCompetition(c, c.youthUclPrelimComp);
    boundCompetition(c, c.youthUclComp);
    if (c.u19Champion >= (int32_t)g_world.teams.size()) c.u19Champion = -1;
}

// One team's record of "V10-V11" (its president, collective instructions and
// its players' births and season histories) into `t`, whose squad the file
// must give exactly; false when the file is refused.
bool readTeamDetails(Reader& r, Team& t) {
    r.str(t.presName);
    r.i32(t.presAge);
    r.str(t.presPlace);
    for (uint8_t* v : {&t.pressing, &t.defLine, &t.width, &t.tempo, &t.passStyle}) r.u8(*v);
    uint32_t players = 0;
    r.u32(players);
    if (!r.ok || players != t.squad.size()) {
        r.fail();
        return false;
    }
    for (Player& p : t.squad) {
        r.u8(p.birthDay);
        r.u8(p.birthMonth);
        r.str(p.birthPlace);
        for (uint8_t* v : {&p.posiOverride, &p.compOverride, &p.yellowsOfSeason, &p.redsOfSeason}) r.u8(*v);
        getLines<SeasonLineRecord>(r, p.history);
    }
    return r.ok;
}

// The shape of a stored season history.
const std::vector<SeasonLineRecord> SEASON_LINES;

// The same record passed over, as readTeamDetails reads it: where it ends.
bool passTeamDetails(Reader& r, const Team& t) {
    save_skip::str(r);
    save_skip::fixed<int32_t>(r);  // presAge
    save_skip::str(r);
    save_skip::fixed<uint8_t>(r, 5);  // pressing, defLine, width, tempo, passStyle
    uint32_t players = 0;
    r.u32(players);
    if (!r.ok || players != t.squad.size()) {
        r.fail();
        return false;
    }
    // A player's birth day and month, a text, four bytes and the history;
    // the bytes are stored as they are in both encodings.
    for (size_t i = 0; i < t.squad.size(); ++i) {
        save_skip::bytes(r, 2);
        save_skip::name(r);
        save_skip::bytes(r, 4);
        save_skip::vpod(r, SEASON_LINES);
        if (!r.ok) return false;
    }
    return r.ok;
}

}  // namespace

void Career::loadV11(Reader& r) {
    readV11Head(r, *this);
    for (Team& t : g_world.teams)
        if (!r.ok || !readTeamDetails(r, t)) break;
    boundV11(*this);
}

namespace rawsave {

bool passV11(Reader& r, Career& c, TeamRecords& out, size_t runSize,
             const std::function<void(size_t firstTeam, size_t lastTeam)>& found) {
    readV11Head(r, c);
    out.reader = r;
    out.teamAt.clear();
    out.teamAt.reserve(g_world.teams.size() + 1);
    // Never moved while runs read it: its room is made first.
    const size_t teams = g_world.teams.size();
    out.teamAt.push_back(r.at);
    for (size_t t = 0; t < teams; ++t) {
        if (!r.ok || !passTeamDetails(r, g_world.teams[t])) return false;
        out.teamAt.push_back(r.at);
        if ((t + 1) % runSize == 0) found(t + 1 - runSize, t + 1);
    }
    if (teams % runSize != 0) found(teams - teams % runSize, teams);
    boundV11(c);
    return r.ok;
}

bool readV11Run(const TeamRecords& records, size_t firstTeam, size_t lastTeam) {
    for (size_t t = firstTeam; t < lastTeam; ++t) {
        Reader r = records.reader;
        r.at = records.teamAt[t];
        if (!readTeamDetails(r, g_world.teams[t]) || r.at != records.teamAt[t + 1]) return false;
    }
    return true;
}

}  // namespace rawsave
