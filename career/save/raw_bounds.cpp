// After the last section of a load: every value later used as an index or a
// table row is checked against what was just loaded. Career-level competition
// and team indices out of range become -1 or are dropped; structural indices
// (pool tiers and members, fixtures, ties, rounds, stages, events) and the
// teams' and players' table codes out of range refuse the file, as do
// non-finite numbers; flag bytes become 0 or 1. Then the closing repairs:
// best-player editions, country clubs, financial control, historic world cups.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/league_phase.h"
#include "career/modes/legends.h"
#include "career/save/raw_sections.h"
#include "club/stadium.h"
#include "club/staff.h"
#include "club/works.h"
#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Fits a freshly loaded career to the team and competition counts that came with it. boundLoaded
// runs the per-team and per-competition checks first, then the pyramids and loose numbers, and
// only when these pass does it rewrite the career's own fields and the world's lists. The helpers
// that return bool can refuse the file, though some also repair small fields on the way; the void
// ones only repair in place. closeLoad works on the bounded data, reports refusal through the
// Reader and rebuilds what is derived from it.
constexpr int NUM_CATEGORIES = CAT_CONTINENTAL + 1;    // every TeamCategory value
constexpr int NUM_GENERAL_POSITIONS = 4;
constexpr int NUM_SKINS = 6;
constexpr int NUM_HAIRS = 7;
constexpr int NUM_STAGE_TYPES = 3;
constexpr int NUM_EVENT_KINDS = 5;

// Exclusive upper bounds for team and competition indices, filled from the sizes of the loaded
// vectors in boundLoaded.
struct Limits {
    int32_t teams = 0;
    int32_t comps = 0;
};

// The upper end is excluded, so a count can be passed as it is: with 5 teams, 4 passes and 5 does
// not.
bool inRange(int64_t v, int64_t lo, int64_t hiExclusive) { return v >= lo && v < hiExclusive; }
// Accepts -1 as "no team"; -2 and l.teams itself are refused.
bool teamOrNone(const Limits& l, int32_t team) { return inRange(team, -1, l.teams); }
bool isFinite(double v) { return std::isfinite(v); }

// With 40 competitions, 39 stays and 40 becomes -1, so the result is either -1 or a usable index.
void boundComp(const Limits& l, int32_t& comp) {
    if (!inRange(comp, 0, l.comps)) comp = -1;
}
void boundTeam(const Limits& l, int32_t& team) {
    if (!inRange(team, 0, l.teams)) team = -1;
}
// Erasing moves later entries down, so this does not suit a list whose positions are paired with
// something else; there boundComp keeps the slot.
void dropComps(const Limits& l, std::vector<int32_t>& list) {
    std::erase_if(list, [&](int32_t c) { return !inRange(c, 0, l.comps); });
}
void dropTeams(const Limits& l, std::vector<int32_t>& list) {
    std::erase_if(list, [&](int32_t t) { return !inRange(t, 0, l.teams); });
}
void flag(uint8_t& b) { b = b != 0; }
// The comparison is made in int and the result never exceeds the old byte, so the cast back loses
// nothing. The limit must not be negative, or it would wrap to a large byte.
void atMost(uint8_t& b, int max) { b = (uint8_t)std::min<int>(b, max); }
template <size_t N>
void endText(char (&field)[N]) {
    // Text functions then stop inside the array whatever the file held. A shorter text is
    // unchanged; one that filled all N characters loses its last.
    field[N - 1] = 0;
}

// Empty slots (-1) pass, and so does an empty list.
bool teamsInRange(const Limits& l, const std::vector<int32_t>& list) {
    return std::all_of(list.begin(), list.end(), [&](int32_t t) { return teamOrNone(l, t); });
}

// Changes nothing and stops at the first bad code. A lower bound of -1 marks a code that may be
// unset, while culture, formation and category must name a real row. MAX_GEO_ID is itself a valid
// id, hence the + 1.
bool validTeamCodes(const Limits& l, const Team& t) {
    if (!inRange(t.nation, -1, NUM_NATIONS) || !inRange(t.region, -1, MAX_GEO_ID + 1) ||
        !inRange(t.department, -1, NUM_DEPTS) || !inRange(t.culture, 0, NUM_CULTURES) ||
        !inRange(t.formation, 0, NUM_FORMATIONS) || !inRange(t.dbIndex, -1, NUM_DBCLUBS) ||
        !inRange(t.category, 0, NUM_CATEGORIES) || !teamOrNone(l, t.parent) ||
        !inRange(t.district, -1, MAX_GEO_ID + 1))
        return false;
    for (const Kit& kit : t.kits)
        if (!inRange(kit.pattern, 0, NUM_KIT_PATTERNS)) return false;
    if (!isFinite(t.strength) || !isFinite(t.lastMatchDate)) return false;
    for (float f : t.coeffPoints)
        if (!isFinite(f)) return false;
    for (const Player& p : t.squad)
        if (!inRange(p.pos, 0, NUM_GENERAL_POSITIONS) || !inRange(p.skin, 0, NUM_SKINS) ||
            !inRange(p.hair, 0, NUM_HAIRS) || !inRange(p.nation, -1, NUM_NATIONS))
            return false;
    return true;
}

// Called only for a team whose codes have passed. It writes to nothing but that team, which lets
// several teams be handled at once.
void boundTeamFields(const Limits& l, Team& t) {
    // A past season with a bad team keeps its line and loses only the link.
    for (Player& p : t.squad)
        for (PlayerSeason& line : p.history)
            if (!inRange(line.team, 0, l.teams)) line.team = -1;
    flag(t.stadiumInfo.initialised);
    flag(t.merch.initialised);
    endText(t.stadiumInfo.namingName);
    // The stadium's kinds and levels index cost and weight tables.
    StadiumInfo& st = t.stadiumInfo;
    for (StandInfo& stand : st.stands) atMost(stand.comfort, MAX_COMFORT);
    atMost(st.turfKind, MAX_TURF_KIND);
    atMost(st.barLevel, MAX_BAR_LEVEL);
    atMost(st.shopLevel, MAX_SHOP_LEVEL);
    atMost(st.parkingLevel, MAX_PARKING_LEVEL);
    atMost(st.lightingLevel, MAX_LIGHTING_LEVEL);
    atMost(st.dressingRoomLevel, MAX_DRESSING_ROOM_LEVEL);
    atMost(st.museumLevel, MAX_MUSEUM_LEVEL);
    flag(st.bigScreen);
    // The conditional yields a reference, so atMost writes into the chosen field itself. Every
    // annex after 1 falls to trainingComplex, so a further annex would need its own branch here.
    for (int annex = 0; annex < NUM_ANNEXES; ++annex)
        atMost(annex == 0 ? st.reserveGround : annex == 1 ? st.youthGround : st.trainingComplex, annexMax(annex));
    atMost(st.turfQuality, 100);
    atMost(t.merch.onlineLevel, MAX_ONLINE_LEVEL);
}

// Unlike the groups of a competition, pools and their groups may not hold -1: each entry must be a
// real team. A bad league competition is merely set to -1 and does not refuse the file.
bool validPyramid(const Limits& l, Pyramid& p) {
    for (Pool& pool : p.pools) {
        if (!p.validTier(pool.tier) || !std::all_of(pool.teams.begin(), pool.teams.end(),
                                                    [&](int32_t t) { return inRange(t, 0, l.teams); }))
            return false;
        for (const auto& group : pool.groups)
            for (int32_t t : group)
                if (!inRange(t, 0, l.teams)) return false;
        for (int32_t& comp : pool.leagueComps) boundComp(l, comp);
    }
    return true;
}

// A league-phase cup's stage numbers index 32-bit sets and its pots and
// match count drive the draw's loops.
bool validLeaguePhasePlan(const Competition& c) {
    // Only deferredStage may be -1; the league stage and the survivors' stages must lie from 0 to
    // 31.
    if (!inRange(leagueStageNumber(c), 0, 32) || !inRange(c.deferredStage, -1, 32)) return false;
    for (int32_t stage : c.roundSurvivors)
        if (!inRange(stage, 0, 32)) return false;
    // A pot count of zero or less is treated as one, which also keeps the modulo from dividing by
    // zero. Counts that divide 36 pass, such as 4 or 9; 5 leaves a remainder of 1 and is refused.
    // The match count may be 1 to 35.
    const int32_t pots = std::max(1, potCount(c));
    return pots <= 36 && 36 % pots == 0 && inRange(leagueMatchCount(c), 1, 36);
}

// Refuses bad structure but normalises flag bytes as it goes, so a refused competition may already
// be partly rewritten. It touches no other competition.
bool validCompetition(const Limits& l, Competition& c) {
    // Serves as the bound for legs, rounds and events below; no check here changes the size of the
    // list.
    const int32_t matches = (int32_t)c.matches.size();
    if (!isFinite(c.firstDate) || !isFinite(c.lastDate)) return false;
    for (double d : c.stageDates)
        if (!isFinite(d)) return false;
    for (MatchRes& m : c.matches) {
        if (!teamOrNone(l, m.home) || !teamOrNone(l, m.away)) return false;
        // The leg is treated like the flags, so a stored 2 becomes 1.
        for (uint8_t* b : {&m.extraTime, &m.played, &m.neutral, &m.decisive, &m.leg, &m.pensOnly}) flag(*b);
    }
    // The + 1 lets currentStage equal the number of stages: with 3 stages, 0 to 3 pass. The value
    // 3 is not an index, so code must compare it with the size before using it. openRound below
    // follows the same rule within its stage.
    if (!inRange(c.currentStage, 0, (int32_t)c.stages.size() + 1)) return false;
    for (const Stage& s : c.stages) {
        if (!inRange(s.type, 0, NUM_STAGE_TYPES) || !inRange(s.openRound, 0, (int32_t)s.rounds.size() + 1))
            return false;
        for (const auto& group : s.groups)
            if (!teamsInRange(l, group)) return false;
        // A tie may still lack teams, a winner or either leg, so -1 passes for all five.
        for (const Tie& tie : s.ties)
            if (!teamOrNone(l, tie.teamA) || !teamOrNone(l, tie.teamB) || !teamOrNone(l, tie.winner) ||
                !inRange(tie.firstLeg, -1, matches) || !inRange(tie.secondLeg, -1, matches))
                return false;
        for (const Round& round : s.rounds) {
            if (!isFinite(round.date)) return false;
            // A round lists real matches only, so -1 is refused here.
            for (int32_t m : round.matches)
                if (!inRange(m, 0, matches)) return false;
        }
    }
    for (const MatchRes& m : c.matches) {
        // The check does not tie a match to one stage, so its tie number passes when at least one
        // stage has enough ties. With stages of 8 and 4 ties, 7 passes and 8 is refused. This
        // bounds it by the longest tie list, not by that of a particular stage. Negative numbers
        // are left alone.
        if (m.tie >= 0 && std::none_of(c.stages.begin(), c.stages.end(),
                                       [&](const Stage& s) { return m.tie < (int32_t)s.ties.size(); }))
            return false;
    }
    for (MEv& e : c.events) {
        // An event must belong to an existing match, but its team may be -1.
        if (!inRange(e.match, 0, matches) || !teamOrNone(l, e.team) || !inRange((int)e.kind, 0, NUM_EVENT_KINDS))
            return false;
        flag(e.side);
        flag(e.penalty);
    }
    for (const auto& entrants : c.entrants)
        if (!teamsInRange(l, entrants)) return false;
    for (const auto* list : {&c.finalOrder, &c.extraTeams, &c.groupThirds, &c.heldTeams, &c.championsPath})
        if (!teamsInRange(l, *list)) return false;
    // Other formats skip this test, so their stage numbers and pots are not held to its limits.
    if (c.format == FMT_LEAGUE_PHASE && !validLeaguePhasePlan(c)) return false;
    return teamOrNone(l, c.winner) && teamOrNone(l, c.hostTeam);
}

void boundNominee(const Limits& l, BallonNominee& n) {
    boundTeam(l, n.team);
    endText(n.name);
}

// The private life's table rows, kinds and levels; the odds of a pending bet
// (finite already) within the odds the bets give.
void boundLife(const Limits& l, PlayerLife& life) {
    boundComp(l, life.betCompetition);
    boundComp(l, life.bribeCompetition);
    boundTeam(l, life.bribeTarget);
    endText(life.partnerName);
    // LIFE_CHOICES is a count, so the last row is one less; a larger value becomes that last row.
    for (uint8_t* row : {&life.house, &life.car}) *row = std::min<uint8_t>(*row, LIFE_CHOICES - 1);
    life.relationship = std::min<uint8_t>(life.relationship, 3);
    for (uint8_t* kind : {&life.betOutcome, &life.bribeKind}) *kind = std::min<uint8_t>(*kind, 2);
    for (uint8_t* level : {&life.affection, &life.happiness, &life.suspicion}) *level = std::min<uint8_t>(*level, 100);
    // Must follow the bounding of betCompetition above: a bet whose competition was out of range
    // is -1 by now and its odds stay as loaded. For a standing bet, 0.5 becomes 1.05 and 100
    // becomes 25.
    if (life.betCompetition >= 0) life.odds = std::clamp(life.odds, 1.05f, 25.0f);
}

void boundCareerFields(const Limits& l, Career& c) {
    // The lists of addresses let one loop rewrite the fields in place. A new competition index in
    // Career is bounded only once it is added here, or to the lists below if it is a vector.
    for (int32_t* comp : {&c.cdfComp, &c.cdfNationalComp, &c.uclComp, &c.uelComp, &c.ueclComp, &c.euroSuperCupComp,
                          &c.intlFinalComp, &c.leagueCupComp, &c.megaCupComp, &c.intertotoComp, &c.u19FinalComp,
                          &c.u19CupComp, &c.u17FinalComp, &c.youthUclPrelimComp, &c.youthUclComp,
                          &c.poleCupComp})
        boundComp(l, *comp);
    for (auto* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.regionalCupComps, &c.districtCupComps,
                       &c.womenComps, &c.u19CupRegionalComps, &c.u19DistrictCupComps, &c.regionSuperCups,
                       &c.editorCupComps})
        dropComps(l, *list);
    // The key is the competition, so a bad one takes the whole entry with it.
    std::erase_if(c.finalVenues, [&](const auto& entry) { return !inRange(entry.first, 0, l.comps); });

    for (int32_t* team : {&c.userTeam, &c.uclHolder, &c.uelHolder, &c.ueclHolder, &c.cdfHolder, &c.u17Champion,
                          &c.u19Champion})
        boundTeam(l, *team);
    if (!inRange(c.managerNation, -1, NUM_NATIONS)) c.managerNation = -1;
    // poleTeams has to lose its bad indices here, because the youth-centre test further down reads
    // g_world.teams at each remaining entry.
    for (auto* list : {&c.pendingClubs, &c.youthUclEntrants, &c.poleTeams,
                       &c.manager.controlledReserves, &c.season.controlledTeams, &c.customDef.teams})
        dropTeams(l, *list);
    for (auto& list : c.euroSpots.lists) dropTeams(l, list);
    for (auto& list : c.newEuroSpots.lists) dropTeams(l, list);
    // The tournament: its type, its hosts and play-off entrants (nations), its
    // qualified teams and a finalist count its draw can use; the coach's next
    // hosts and Olympic places are nations too.
    if (!inRange(c.intlType, -1, NUM_INTL_TYPES)) c.intlType = -1;
    // These are measured against the number of nations, not of teams, and -1 is dropped as well.
    for (auto* list : {&c.intlHosts, &g_intl.southAmericaPlayoff, &g_intl.asiaPlayoff, &g_intl.concacafPlayoff,
                       &g_intl.oceaniaPlayoff, &g_intl.hosts, &c.coachNextHosts, &c.youthNations})
        std::erase_if(*list, [](int32_t n) { return !inRange(n, 0, NUM_NATIONS); });
    dropTeams(l, g_intl.qualified);
    static constexpr int FINAL_COUNTS[] = {8, 12, 16, 24, 32, 48};
    // A count such as 20 is not in the list and is worked out again from type and format. intlType
    // must be bounded before this, since it is passed on.
    if (std::find(std::begin(FINAL_COUNTS), std::end(FINAL_COUNTS), g_intl.finalTeams) == std::end(FINAL_COUNTS))
        g_intl.finalTeams = intlFinalCount(c.intlType, c.intlFormat);
    // A nations-league level indexes the four leagues: any other value is none.
    for (int8_t& level : c.nlLevels)
        if (level < -1 || level > 3) level = -1;
    for (auto* map : {&c.champions, &c.cupWinners, &c.runnersUp})
        for (auto& entry : *map) boundTeam(l, entry.second);
    // These maps lose the whole entry when the team is bad, whereas the three above keep the key
    // with -1 as its team.
    for (auto* map : {&c.regionCupWinners, &c.regionChampions, &c.editorCupWinners})
        std::erase_if(*map, [&](const auto& entry) { return !inRange(entry.second, 0, l.teams); });

    for (HonourRec& h : c.honours) {
        boundTeam(l, h.winner);
        boundTeam(l, h.runnerUp);
    }
    for (CompArchRec& rec : c.compArchive) {
        for (int32_t* team : {&rec.winner, &rec.finalist, &rec.topScorerTeam, &rec.topAssisterTeam}) boundTeam(l, *team);
        endText(rec.family);
        endText(rec.topScorer);
        endText(rec.topAssister);
    }
    for (CompAllTime& line : c.compAllTime) {
        boundTeam(l, line.team);
        endText(line.family);
        endText(line.name);
    }
    for (BallonEdition& edition : c.ballonEditions) {
        for (BallonNominee& n : edition.men) boundNominee(l, n);
        for (BallonNominee& n : edition.women) boundNominee(l, n);
    }
    for (SeasonAwards& awards : c.seasonAwards) {
        for (BallonNominee& n : awards.winners) boundNominee(l, n);
        endText(awards.league);
        flag(awards.shown);
        for (uint8_t& b : awards.awarded) flag(b);
    }
    // A loan needs both clubs, so one bad index removes it.
    std::erase_if(c.loans, [&](const Loan& loan) {
        return !inRange(loan.lenderClub, 0, l.teams) || !inRange(loan.borrowerClub, 0, l.teams);
    });
    for (Loan& loan : c.loans) loan.wageShare = std::min<uint8_t>(loan.wageShare, 100);
    // An offer disappears with its buyer, while a past transfer below stays on record with -1 for
    // the bad club.
    std::erase_if(c.manager.offers, [&](const TransferOffer& o) { return !inRange(o.buyerClub, 0, l.teams); });
    for (TransferRec& t : c.manager.transfers) {
        boundTeam(l, t.fromClub);
        boundTeam(l, t.toClub);
        endText(t.name);
    }
    // The stand must be valid whatever the kind, so a project that concerns no stand still has to
    // carry a number in range.
    std::erase_if(c.manager.projects, [](const Project& p) {
        return !inRange(p.kind, 0, NUM_PROJECT_KINDS) || !inRange(p.stand, 0, NUM_STANDS);
    });
    c.spareInt = std::clamp(c.spareInt, -999, 999);
    // Staff roles and levels index the role tables and weigh on strengths.
    std::erase_if(c.manager.staff, [](const StaffMember& s) { return s.role < 0 || s.role >= NUM_STAFF_ROLES; });
    // A level outside the range moves to the nearest end; a bad role has no nearest value, which
    // is why such members were removed above.
    for (StaffMember& s : c.manager.staff) {
        endText(s.name);
        s.level = std::clamp(s.level, MIN_STAFF_LEVEL, MAX_STAFF_LEVEL);
    }
    std::erase_if(c.clubDebuts, [&](const ClubDebut& d) { return !inRange(d.club, 0, l.teams); });
    // The youth centres and their reservations are used only when their teams
    // are of the right category (the categories are checked by now).
    std::erase_if(c.poleTeams, [](int32_t t) { return g_world.teams[t].category != CAT_YOUTH_CENTRE; });
    // The range test must come first: the category lookup indexes g_world.teams and is skipped
    // when the index is bad.
    std::erase_if(c.poleRecruits, [&](const PoleRecruit& p) {
        return !inRange(p.team, 0, l.teams) || g_world.teams[p.team].category != CAT_U15;
    });
    // Calls with team -1 are kept; other values out of range remove the call.
    std::erase_if(c.coachCalls, [&](const CoachCall& call) { return !teamOrNone(l, call.team); });

    boundLife(l, c.life);
    boundComp(l, c.monthly.pressComp);
    boundTeam(l, c.monthly.awardTeam);

    // Every option byte ends as 0 or 1, so a setting with more than two values cannot be kept in
    // this array.
    for (uint8_t& b : c.opts.bytes) flag(b);
    flag(c.season.finished);
    flag(c.managerGender);
    for (uint8_t* b : {&c.manager.managerMode, &c.manager.noSacking, &c.manager.statusChoiceOpen,
                       &c.manager.assistantTraining, &c.manager.assistantSubs, &c.manager.fullManagerMode,
                       &c.manager.cupLeaveTakings, &c.manager.jokerUsed, &c.manager.ffpBan})
        flag(*b);
}

// The world's own lists of teams, from the build, lose what the file's team
// count dropped.
void boundWorldLists(const Limits& l) {
    // Only the inner lists shrink. The outer rows stay, so a row keeps its number even when it
    // ends up empty.
    for (auto& list : g_world.leagueClubs) dropTeams(l, list);
    for (auto& list : g_world.extLeagueClubs) dropTeams(l, list);
    dropTeams(l, g_world.euroPool);
    dropTeams(l, g_world.worldPool);
    for (auto& set : g_world.womenSets) std::erase_if(set, [&](int32_t t) { return !inRange(t, 0, l.teams); });
    // Key and value are both team indices, so either one out of range removes the pair.
    for (auto* map : {&g_world.womenParent, &g_world.clubWomen})
        std::erase_if(*map, [&](const auto& e) { return !inRange(e.first, 0, l.teams) || !inRange(e.second, 0, l.teams); });
    // A bad entry becomes -1 here, which leaves the other slots where they were.
    for (int32_t& team : g_world.overseas) boundTeam(l, team);
}

// The earliest date of the competition's unplayed rounds, 1e30 when none.
double firstUnplayedDate(const Competition& c) {
    // The start value lies above the 1e29 that closeLoad tests against, so a result left at 1e30
    // reads as "no open round".
    double first = 1e30;
    for (const Stage& s : c.stages)
        for (const Round& round : s.rounds)
            if (!round.closed) first = std::min(first, round.date);
    return first;
}

}  // namespace

namespace rawsave {

// Teams and competitions must be loaded before the call, as their sizes become the limits. After
// false, the world and the career may be partly rewritten and must not be used.
bool boundLoaded(Career& c, const SideBySide& sideBySide) {
    const Limits l{(int32_t)g_world.teams.size(), (int32_t)c.season.competitions.size()};
    // Each team and each competition is checked on its own: in runs, side by side.
    std::vector<Team>& teams = g_world.teams;
    std::vector<Competition>& comps = c.season.competitions;
    // One index range covers both vectors, teams first: with 500 teams, 499 is the last team and
    // 500 is competition 0. Each run writes only to its own elements and shares nothing but the
    // read-only limits, so the runs need no locking.
    const bool checked = sideBySide(teams.size() + comps.size(), [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            if (i >= teams.size()) {
                if (!validCompetition(l, comps[i - teams.size()])) return false;
            } else if (validTeamCodes(l, teams[i])) {
                boundTeamFields(l, teams[i]);
            } else {
                return false;
            }
        }
        return true;
    });
    // The later steps look up team categories and must not start on unchecked teams.
    if (!checked) return false;
    for (Pyramid& p : c.pyramids)
        if (!validPyramid(l, p)) return false;
    // The odds are tested even when no bet is standing. The clamp in boundLife could not catch a
    // NaN, since comparisons with it are false and it would come through unchanged.
    if (!isFinite(c.season.date) || !isFinite(c.life.odds)) return false;
    for (const UefaCountry& country : c.uefaCountries) {
        if (!isFinite(country.current)) return false;
        for (float f : country.seasons)
            if (!isFinite(f)) return false;
    }
    // From here on nothing refuses the file; the remaining steps only repair.
    boundCareerFields(l, c);
    boundWorldLists(l);
    return true;
}

void closeLoad(Reader& r, Career& c) {
    // Editions with values too large are refused, not clamped. The r.ok test after the loop also
    // stops on a failure recorded before this call, so no repair runs on a refused load.
    for (const BallonEdition& edition : c.ballonEditions)
        if (edition.shown > 1 || edition.menCount > 3 || edition.womenCount > 3) r.fail();
    if (!r.ok) return;
    // Uses the pyramids, so it has to come after their team indices were checked.
    g_world.rebuildCountryClubs(c.pyramids);
    // Without financial control, whatever the file held for it is cleared.
    if (!c.hasDncg()) {
        c.manager.dncgWarnings = 0;
        c.manager.dncgBankrupt = 0;
        c.manager.dncgWageCap = 0;
    }
    // Historic world cups take their points and calendar from their edition.
    for (Competition& comp : c.season.competitions) {
        // legendWinPoints fills this in; when it returns false the competition is skipped and
        // keeps its points and calendar.
        int points = 0;
        if (comp.kind != KIND_LEGENDS || !legendWinPoints(comp.contextId, points)) continue;
        comp.pointsWin = points;
        // Taken before the repair so that the career date moves only if the repair changed the
        // first open round. If that round is now at 20.0, the date becomes about 19.857, a seventh
        // of a unit earlier. With no open round left, the 1e29 test keeps the date from jumping to
        // the 1e30 marker.
        const double before = firstUnplayedDate(comp);
        legendRepairCalendar(comp);
        const double after = firstUnplayedDate(comp);
        if (after != before && after < 1e29) c.season.date = after - 1.0 / 7.0;
        // Comes last so that a finished edition overrides the date set just above. If several
        // competitions qualify, the last one in the list decides.
        if (comp.finished && comp.contextId <= 21) c.season.date = legendCalendarTime(comp.contextId, 1.0);
    }
}

}  // namespace rawsave
