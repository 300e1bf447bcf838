// The raw save's middle sections "V6" to "V10-V11": regional cup winners,
// honours and their venues, the manager's identity, captains and categories,
// the youth cups, received offers, presidents, collective instructions and
// the players' births and season histories. Competition indices are bounded
// against the competitions just loaded.
#include "career/career.h"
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
    w.pod(c.manager.trainingFocus);
    w.pod(c.manager.trainingIntensity);
    w.pod(c.megaCupComp);
    writePairs(w, c.regionCupWinners);
}

void readV6(Reader& r, Career& c) {
    r.pod(c.manager.trainingFocus);
    r.pod(c.manager.trainingIntensity);
    r.pod(c.megaCupComp);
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
    w.pod(intlFormat);
    w.vpod(honours);
    for (int i = 6; i < 9; ++i) w.vpod(euroSpots.lists[i]);
    w.str(uclFinalVenue);
    w.str(uelFinalVenue);
    w.str(frSuperCupVenue);
    w.pod(intertotoComp);
    w.str(managerName);
    w.pod(managerNation);
    w.pod(managerSkin);
    w.pod(managerHair);
    w.pod(managerAge);
    w.vstr(newsRead);
    w.vpod(retiring);
    w.pod(manager.presidentRequests);
}

void Career::loadV7(Reader& r) {
    r.pod(intlFormat);
    r.vpod(honours);
    for (int i = 6; i < 9; ++i) r.vpod(euroSpots.lists[i]);
    r.str(uclFinalVenue);
    r.str(uelFinalVenue);
    r.str(frSuperCupVenue);
    r.pod(intertotoComp);
    r.str(managerName);
    r.pod(managerNation);
    r.pod(managerSkin);
    r.pod(managerHair);
    r.pod(managerAge);
    r.vstr(newsRead);
    r.vpod(retiring);
    r.pod(manager.presidentRequests);
    boundCompetition(*this, intertotoComp);
}

void Career::saveV9(Writer& w) const {
    writeFlag(w, euroOnly);
    {
        Put out(w);
        out.pod((uint32_t)g_world.teams.size());
        for (const Team& t : g_world.teams)
            for (int32_t v : {t.mentality, t.captainId, t.viceCaptainId, t.category}) out.pod(v);
    }
    saveU19(w);
}

void Career::loadV9(Reader& r) {
    readFlag(r, euroOnly);
    uint32_t teams = 0;
    r.pod(teams);
    if (!r.ok || teams != g_world.teams.size()) {
        r.fail();
        return;
    }
    for (Team& t : g_world.teams)
        for (int32_t* v : {&t.mentality, &t.captainId, &t.viceCaptainId, &t.category}) r.pod(*v);
    loadU19(r);
}

void Career::saveU19(Writer& w) const {
    w.pod(u19FinalComp);
    w.pod(u19CupComp);
    w.vpod(u19CupRegionalComps);
    w.vpod(u19DistrictCupComps);
}

void Career::loadU19(Reader& r) {
    r.pod(u19FinalComp);
    r.pod(u19CupComp);
    r.vpod(u19CupRegionalComps);
    r.vpod(u19DistrictCupComps);
    boundCompetition(*this, u19FinalComp);
    boundCompetition(*this, u19CupComp);
}

void Career::saveV11(Writer& w) const {
    w.pod(youthUclPrelimComp);
    w.pod(youthUclComp);
    w.pod(u19Champion);
    w.vpod(youthUclEntrants);
    w.pod(manager.assistantTraining);
    w.pod(manager.assistantSubs);
    w.pod(manager.fullManagerMode);
    w.str(managerBirthplace);
    w.pod(managerBirthDay);
    w.pod(managerBirthMonth);
    w.vstr(reconversions);
    Put out(w);
    for (const Team& t : g_world.teams) {
        out.str(t.presName);
        out.pod(t.presAge);
        out.str(t.presPlace);
        for (uint8_t v : {t.pressing, t.defLine, t.width, t.tempo, t.passStyle}) out.pod(v);
        out.pod((uint32_t)t.squad.size());
        for (const Player& p : t.squad) {
            out.pod(p.birthDay);
            out.pod(p.birthMonth);
            out.str(p.birthPlace);
            for (uint8_t v : {p.posiOverride, p.compOverride, p.yellowsOfSeason, p.redsOfSeason}) out.pod(v);
            out.vpod(p.history);
        }
    }
}

void Career::loadV11(Reader& r) {
    r.pod(youthUclPrelimComp);
    r.pod(youthUclComp);
    r.pod(u19Champion);
    r.vpod(youthUclEntrants);
    r.pod(manager.assistantTraining);
    r.pod(manager.assistantSubs);
    r.pod(manager.fullManagerMode);
    r.str(managerBirthplace);
    r.pod(managerBirthDay);
    r.pod(managerBirthMonth);
    r.vstr(reconversions);
    for (Team& t : g_world.teams) {
        if (!r.ok) break;
        r.str(t.presName);
        r.pod(t.presAge);
        r.str(t.presPlace);
        for (uint8_t* v : {&t.pressing, &t.defLine, &t.width, &t.tempo, &t.passStyle}) r.pod(*v);
        uint32_t players = 0;
        r.pod(players);
        if (!r.ok || players != t.squad.size()) {
            r.fail();
            break;
        }
        for (Player& p : t.squad) {
            r.pod(p.birthDay);
            r.pod(p.birthMonth);
            r.str(p.birthPlace);
            for (uint8_t* v : {&p.posiOverride, &p.compOverride, &p.yellowsOfSeason, &p.redsOfSeason}) r.pod(*v);
            r.vpod(p.history);
        }
    }
    boundCompetition(*this, youthUclPrelimComp);
    boundCompetition(*this, youthUclComp);
    if (u19Champion >= (int32_t)g_world.teams.size()) u19Champion = -1;
}
