// The raw save's middle sections "V12" to "V17 (vie privée)": districts and
// final venues, merchandise, the coach block, archives, women's flags,
// reputations, academies and contracts, the league-phase European places and
// options, and the private life with loans and competition archives.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

#include "career/career.h"
#include "career/save/line_records.h"
#include "career/save/raw_sections.h"
#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/world.h"

namespace {

constexpr uint32_t MAX_FINAL_VENUES = 100000;
constexpr uint32_t MAX_MERCH_ENTRIES = 1000000;

// One player's contract: identifier, wage, years (in the low byte of the third word).
struct ContractRec {
    int32_t id = 0;
    int32_t wage = 0;
    uint8_t years = 0;
    uint8_t pad[3] = {};
};
static_assert(sizeof(ContractRec) == 12, "ContractRec is saved raw");

int32_t competitionCount(const Career& c) { return (int32_t)c.season.competitions.size(); }

// Whether no two of these player ids are the same: a bitmap over their span
// (false too when the span is too wide to tell at that cost).
bool idsUnique(const std::vector<int32_t>& ids) {
    if (ids.empty()) return true;
    const auto [lowest, highest] = std::minmax_element(ids.begin(), ids.end());
    if ((int64_t)*highest - *lowest >= (int64_t{1} << 27)) return false;
    std::vector<uint64_t> seen((size_t)(((int64_t)*highest - *lowest) / 64 + 1));
    for (int32_t id : ids) {
        const uint64_t bit = (uint64_t)((int64_t)id - *lowest);
        if (seen[bit / 64] >> (bit % 64) & 1) return false;
        seen[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    return true;
}

}  // namespace

void Career::saveV12(Writer& w) const {
    {
        Put out(w);
        for (const Team& t : g_world.teams) out.i32(t.district);
    }
    w.u32((uint32_t)finalVenues.size());
    for (const auto& [comp, venue] : finalVenues) {
        w.i32(comp);
        w.str(venue);
    }
    w.i32(cdfAskYear);
    w.i32(u17FinalComp);
    w.i32(u17Champion);
}

void Career::loadV12(Reader& r) {
    // A stored district that is no district id keeps the one the geography gives,
    // which is worked out only when the file holds such a district.
    std::vector<int32_t> stored(g_world.teams.size(), -1);
    for (int32_t& district : stored) r.i32(district);
    auto valid = [](int32_t district) { return district >= -1 && district <= MAX_GEO_ID; };
    if (!std::all_of(stored.begin(), stored.end(), valid)) assignDistricts(g_world);
    for (size_t i = 0; i < stored.size(); ++i)
        if (valid(stored[i])) g_world.teams[i].district = stored[i];
    finalVenues.clear();
    uint32_t venues = 0;
    if (!readWordCount(r, venues, MAX_FINAL_VENUES, 2)) return;
    for (uint32_t i = 0; i < venues && r.ok; ++i) {
        int32_t comp = -1;
        std::string venue;
        r.i32(comp);
        r.str(venue);
        if (r.ok) finalVenues[comp] = std::move(venue);
    }
    r.i32(cdfAskYear);
    r.i32(u17FinalComp);
    r.i32(u17Champion);
    if (u17FinalComp >= competitionCount(*this)) u17FinalComp = -1;
}

void Career::saveV13(Writer& w) const {
    uint32_t used = 0;
    for (const Team& t : g_world.teams) used += t.merch.initialised != 0;
    w.u32(used);
    for (int32_t i = 0; i < (int32_t)g_world.teams.size(); ++i) {
        if (g_world.teams[i].merch.initialised == 0) continue;
        w.i32(i);
        w.pod(g_world.teams[i].merch);
    }
}

void Career::loadV13(Reader& r) {
    for (Team& t : g_world.teams) t.merch = Merch{};
    uint32_t used = 0;
    if (!readWordCount(r, used, MAX_MERCH_ENTRIES, 3)) return;
    for (uint32_t i = 0; i < used && r.ok; ++i) {
        int32_t team = -1;
        Merch merch{};
        r.i32(team);
        r.pod(merch);
        if (r.ok && g_world.validTeam(team)) g_world.teams[team].merch = merch;
    }
}

void rawsave::writeV14Head(Writer& w, const Career& c) {
    coachSave(w, c);
    w.vpod(c.regionSuperCups);
    writeIntPairs(w, c.regionChampions);
}

void rawsave::writeV14Lists(Writer& w, const Career& c) {
    std::vector<int32_t> women, womenPresidents;
    std::vector<uint8_t> reputations, academies;
    std::vector<ContractRec> contracts;
    reputations.reserve(g_world.teams.size());
    academies.reserve(g_world.teams.size());
    for (int32_t i = 0; i < (int32_t)g_world.teams.size(); ++i) {
        const Team& t = g_world.teams[i];
        for (const Player& p : t.squad) {
            if (p.female) women.push_back(p.id);
            if (p.contractYears != 0 || p.wage != 0) {
                ContractRec rec;
                rec.id = p.id;
                rec.wage = p.wage;
                rec.years = p.contractYears;
                contracts.push_back(rec);
            }
        }
        if (t.presFemale) womenPresidents.push_back(i);
        reputations.push_back(t.reputation);
        academies.push_back(t.academyLevel);
    }
    w.vpod(women);
    w.vpod(womenPresidents);
    w.u8(c.managerGender);
    w.vpod(reputations);
    w.vpod(academies);
    w.vpod(contracts);
    w.u8(c.manager.cupLeaveTakings);
    w.i64(c.manager.tvRights);
    w.i32(c.manager.dncgWarnings);
    w.i32(c.manager.dncgBankrupt);
}

std::vector<std::function<void(Writer&)>> rawsave::archiveSaveParts(const Career& c, size_t parts) {
    std::vector<std::function<void(Writer&)>> out;
    // Each map in ranges of about equal entry counts (one at least, for an
    // empty map's count), its count before the first range.
    const auto addMap = [&out, parts](const auto& map, auto write) {
        const size_t n = map.size();
        const size_t ranges = std::max<size_t>(1, std::min(parts, n));
        auto at = map.begin();
        for (size_t k = 0; k < ranges; ++k) {
            const auto from = at;
            std::advance(at, (long)(n * (k + 1) / ranges - n * k / ranges));
            out.push_back([&map, from, to = at, k, write](Writer& w) {
                if (k == 0) w.i32((int32_t)map.size());
                Put put(w);
                for (auto e = from; e != to; ++e) write(put, *e);
            });
        }
    };
    addMap(c.clubArchive, [](Put& put, const auto& entry) {
        put.i32(entry.first);
        put.pod(entry.second);
    });
    addMap(c.clubScorers, [](Put& put, const auto& entry) {
        put.i32(entry.first);
        putLines<ScorerLineRecord>(put, entry.second);
    });
    return out;
}

void Career::saveV14(Writer& w) const {
    rawsave::writeV14Head(w, *this);
    archiveSave(w, *this);
    rawsave::writeV14Lists(w, *this);
}

namespace {

// The players' and teams' lists of "V14", read before they are given out.
struct V14Lists {
    std::vector<int32_t> women, womenPresidents;
    std::vector<uint8_t> reputations, academies;
    std::vector<ContractRec> contracts;
};

// Gives the players and the teams what the lists hold.
void applyV14(const V14Lists& lists) {
    const std::vector<int32_t>& women = lists.women;
    const std::vector<ContractRec>& contracts = lists.contracts;
    for (int32_t team : lists.womenPresidents)
        if (g_world.validTeam(team)) g_world.teams[team].presFemale = true;
    for (size_t i = 0; i < g_world.teams.size(); ++i) {
        Team& t = g_world.teams[i];
        if (i < lists.reputations.size()) t.reputation = lists.reputations[i];
        if (i < lists.academies.size()) t.academyLevel = lists.academies[i];
    }
    // Every player whose id a list holds takes it (the last contract of an
    // id). As the game writes them, the lists follow the players, whose ids
    // are all different: each entry is then the one met at its player's place,
    // given in one pass without a set and a map of hundreds of thousands of
    // nodes. Where an entry is not met in that order or two players share an
    // id, the players are matched again by id, over what the pass gave.
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    std::vector<int32_t> ids;
    ids.reserve(players);
    size_t woman = 0, contract = 0;
    for (Team& t : g_world.teams)
        for (Player& p : t.squad) {
            ids.push_back(p.id);
            if (woman < women.size() && women[woman] == p.id) {
                p.female = true;
                ++woman;
            }
            if (contract < contracts.size() && contracts[contract].id == p.id) {
                p.wage = contracts[contract].wage;
                p.contractYears = contracts[contract].years;
                ++contract;
            }
        }
    if (woman != women.size() || contract != contracts.size() || !idsUnique(ids)) {
        const std::set<int32_t> womenIds(women.begin(), women.end());
        std::unordered_map<int32_t, ContractRec> byId;
        byId.reserve(contracts.size());
        for (const ContractRec& rec : contracts) byId[rec.id] = rec;
        for (Team& t : g_world.teams)
            for (Player& p : t.squad) {
                if (womenIds.count(p.id)) p.female = true;
                auto found = byId.find(p.id);
                if (found == byId.end()) continue;
                p.wage = found->second.wage;
                p.contractYears = found->second.years;
            }
    }
}

}  // namespace

namespace rawsave {

std::function<void()> readV14(Reader& r, Career& c, const LoadPartAdder& add, std::function<bool()>& placeArchives) {
    coachLoad(r, c);
    r.vpod(c.regionSuperCups);
    readIntPairs(r, c.regionChampions);
    std::erase_if(c.regionSuperCups, [&](int32_t comp) { return comp < 0 || comp >= competitionCount(c); });
    placeArchives = archiveLoadParts(r, c, add);
    if (!placeArchives) return nullptr;

    auto lists = std::make_shared<V14Lists>();
    r.vpod(lists->women);
    r.vpod(lists->womenPresidents);
    r.u8(c.managerGender);
    r.vpod(lists->reputations);
    r.vpod(lists->academies);
    r.vpod(lists->contracts);
    if (!r.ok) return nullptr;
    r.u8(c.manager.cupLeaveTakings);
    r.i64(c.manager.tvRights);
    r.i32(c.manager.dncgWarnings);
    r.i32(c.manager.dncgBankrupt);
    return [lists] { applyV14(*lists); };
}

}  // namespace rawsave

void Career::loadV14(Reader& r) {
    std::function<void()> apply;
    const bool read = makePartsAtOnce([&](const LoadPartAdder& add) {
        std::function<bool()> placeArchives;
        apply = rawsave::readV14(r, *this, add, placeArchives);
        return apply ? placeArchives : std::function<bool()>();
    });
    if (!read) {
        r.fail();
        return;
    }
    apply();
}

void Career::saveV15(Writer& w) const {
    w.vpod(nlLevels);
    w.i32(nlYear);
    w.pod(opts);
    for (const auto& list : newEuroSpots.lists) w.vpod(list);
    w.i32(ueclHolder);
    w.i32(coachCat);
    w.vpod(youthNations);
    w.i32(manager.sponsorSeasons);
    w.i32(manager.namingSeasons);
}

void Career::loadV15(Reader& r) {
    r.vpod(nlLevels);
    r.i32(nlYear);
    r.pod(opts);
    for (auto& list : newEuroSpots.lists) r.vpod(list);
    r.i32(ueclHolder);
    r.i32(coachCat);
    r.vpod(youthNations);
    r.i32(manager.sponsorSeasons);
    r.i32(manager.namingSeasons);
    if (ueclHolder >= (int32_t)g_world.teams.size()) ueclHolder = -1;
    if (coachCat < 0 || coachCat > 3) coachCat = 0;
    if (!nlLevels.empty() && nlLevels.size() != (size_t)NUM_NATIONS) nlLevels.clear();
}

void Career::saveV17(Writer& w) const {
    w.pod(life);
    w.vpod(loans);
    w.vpod(compArchive);
    w.vpod(compAllTime);
    for (uint8_t v : {manager.mercatoPressBits, manager.jokerUsed, manager.ffpWarnings, manager.ffpBan}) w.u8(v);
    w.i64(manager.dncgWageCap);
}

void Career::loadV17(Reader& r) {
    r.pod(life);
    r.vpod(loans);
    r.vpod(compArchive);
    r.vpod(compAllTime);
    for (uint8_t* v : {&manager.mercatoPressBits, &manager.jokerUsed, &manager.ffpWarnings, &manager.ffpBan}) r.u8(*v);
    r.i64(manager.dncgWageCap);
}

// The national-team coach's block of the save.
void coachSave(Writer& w, const Career& career) {
    writeFlag(w, career.coachMode);
    for (int32_t v : {career.coachNation, career.coachCampaignCount, career.coachObjective, career.coachState}) w.i32(v);
    w.vpod(career.coachCalls);
    w.vpod(career.coachNextHosts);
    w.vstr(career.coachLog);
}

void coachLoad(Reader& r, Career& career) {
    readFlag(r, career.coachMode);
    for (int32_t* v : {&career.coachNation, &career.coachCampaignCount, &career.coachObjective, &career.coachState})
        r.i32(*v);
    r.vpod(career.coachCalls);
    r.vpod(career.coachNextHosts);
    r.vstr(career.coachLog);
    // A coached nation outside the table ends the coach career; the other
    // fields are kept to the values the campaigns can use.
    if (career.coachNation < -1 || career.coachNation >= NUM_NATIONS) {
        career.coachMode = false;
        career.coachNation = -1;
    }
    career.coachObjective = std::clamp(career.coachObjective, 0, 5);
    career.coachState = std::clamp(career.coachState, 0, 1);
    career.coachCampaignCount = std::clamp(career.coachCampaignCount, 0, MAX_COACH_CAMPAIGN);
}
