// Personality records, their traits and words, the captaincy, the history,
// and the factors the rest of the game asks (see personality.h).
#include "club/extensions/personality.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "career/career.h"
#include "club/extensions/personality_internal.h"
#include "club/extensions/supporters.h"
#include "competition/comp_internal.h"
#include "competition/competition.h"
#include "competition/match_points.h"
#include "world/player.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace personality_detail {

// The generator lives only for this call, so the draw depends on the seed alone: the same seed
// gives the same value whatever was drawn before and in whatever order the callers ask.
uint64_t seededDraw(uint64_t seed) {
    return Rng(seed).next();
}

// As seededDraw, but as a fraction. The form factors below spell this expression out for
// themselves, so a change to how the fraction is drawn has to be made there too.
float unitDraw(uint64_t seed) {
    return Rng(seed).uniform();
}

// The whole name is compared byte for byte: a pool whose name differs in one letter or accent is
// not recognised here.
bool freeAgentsNamed(const Team& t) {
    static constexpr std::string_view FREE_AGENTS = "Joueurs libres (sans club)";
    return std::string_view(t.name) == FREE_AGENTS;
}

// Numbers the months across the years, so that two stamps can be compared as plain integers. A
// month is 4.2 units of the season's date, and the clamp keeps a late date in the year's twelfth
// month: year 2005 at date 10.0 gives 2005 * 12 + 2 = 24062.
int monthStamp(const Career& career) {
    const int month = std::clamp((int)(career.season.date / 4.2), 0, 11);
    return career.year * 12 + month;
}

const PersonalityPlayer* findRecord(const Career& career, int playerId) {
    return personalityFind(career.personality, playerId);
}

// Finds a record's place and mends the hint kept on the player. The hint is trusted only while the
// record it points at still carries his id, since a slot can be out of range or belong to another
// record. With no record the answer is negative and the old hint stays, which the id test will
// turn down again.
int32_t farRecordIndex(const PersonalityState& state, const Player& player) {
    const int32_t slot = player.personalitySlot;
    if (slot >= 0 && slot < (int32_t)state.players.size() && state.players[slot].playerId == player.id) return slot;
    const int32_t at = positionOf(state, player.id);
    if (at >= 0) player.personalitySlot = at;
    return at;
}

namespace {

// Asks for the first and the last byte, because a record can begin on one cache line and end on
// the next. A player without a record is passed over.
void prefetchRecord(const PersonalityState& state, const Player& player) {
    const int32_t at = recordIndex(state, player);
    if (at < 0) return;
    const char* record = reinterpret_cast<const char*>(&state.players[at]);
    __builtin_prefetch(record);
    __builtin_prefetch(record + sizeof(PersonalityPlayer) - 1);
}

}  // namespace

void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad) {
    for (const Player& p : squad) prefetchRecord(state, p);
}

// Walks the club's block of packed places one cache line at a time. This only warms the cache: no
// answer depends on it.
void prefetchPlaces(const PersonalityState& state, const PersonalityClubHot& hot) {
    if (hot.size <= 0 || state.hotPlaces.empty()) return;  // nothing to ask for, and no block to point into
    const char* first = reinterpret_cast<const char*>(state.hotPlaces.data()) + (size_t)hot.at * HOT_PLACE_BYTES;
    for (size_t at = 0; at < (size_t)hot.size * HOT_PLACE_BYTES; at += 64) __builtin_prefetch(first + at);
    // The block need not begin on a line boundary, so the steps of 64 can miss its last line. A
    // block of 100 bytes starting 60 bytes into a line touches three lines: the steps at 0 and 64
    // reach the first two, its last byte the third.
    __builtin_prefetch(first + (size_t)hot.size * HOT_PLACE_BYTES - 1);
}

// Warms the cache for the two fixtures after `match` in the same competition's list. It changes no
// state, so leaving it out would alter speed but no result.
void prefetchNextSquads(const Career& career, int competition, int match) {
    const std::vector<Competition>& comps = career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return;
    const std::vector<MatchRes>& matches = comps[competition].matches;
    const PersonalityState& state = career.personality;
    const std::vector<PersonalityClubHot>& hot = state.hotClubs;
    // Two fixtures ahead the entries, one ahead their places: the entries of
    // the next fixture were asked for at the last result step.
    for (int ahead = 1; ahead <= 2; ++ahead) {
        // When the nearer fixture is already past the end of the list so is the farther one, hence
        // a return and not a continue.
        if (match < 0 || match + ahead >= (int)matches.size()) return;
        const MatchRes& next = matches[(size_t)(match + ahead)];
        if (next.played) continue;
        for (int team : {next.home, next.away}) {
            // What the first questions about a side read of its team: its
            // kind and the free-agents mark, on two lines far apart; and the
            // index entry of its captain, whose record the fixture's first
            // step then loads for the result step.
            if (ahead == 2 && g_world.validTeam(team)) __builtin_prefetch(&g_world.teams[(size_t)team].captainId);
            if (ahead == 1 && g_world.validTeam(team)) {
                const Team& t = g_world.teams[(size_t)team];
                __builtin_prefetch(&t.kind);
                __builtin_prefetch(&t.freeAgentPool);
                // Small ids index slotOfId directly. A captain with a larger id, or one beyond the
                // table's present size, is left to the ordinary lookup.
                if (t.captainId > 0 && t.captainId < SMALL_IDS && (size_t)t.captainId < state.slotOfId.size())
                    __builtin_prefetch(&state.slotOfId[(size_t)t.captainId]);
            }
            if (team < 0 || (size_t)team >= hot.size()) continue;
            // Two ahead, only the address of the entry is used: reading it here would wait for the
            // very load being asked for. One ahead it is read, and its places are asked for only
            // if it belongs to the state's present generation and holds something.
            if (ahead == 2)
                __builtin_prefetch(&hot[(size_t)team]);
            else if (hot[(size_t)team].generation == state.generation && hot[(size_t)team].size != 0)
                prefetchPlaces(state, hot[(size_t)team]);
        }
    }
}

// Goes from the id to the record without a Player at hand. Each index is checked against its table
// before use, as the id may be zero, too large for the direct table, or without a record.
void prefetchCaptain(const PersonalityState& state, int32_t captainId) {
    if (captainId <= 0 || captainId >= SMALL_IDS || (size_t)captainId >= state.slotOfId.size()) return;
    const int32_t at = state.slotOfId[(size_t)captainId];
    if (at < 0 || (size_t)at >= state.players.size()) return;
    const char* record = reinterpret_cast<const char*>(&state.players[(size_t)at]);
    __builtin_prefetch(record);
    __builtin_prefetch(record + sizeof(PersonalityPlayer) - 1);
}

// Answers whether the club's packed entry is current for the month, and asks for its places if so.
// On false the caller falls back on loading the squad's records one by one.
bool prefetchHotPlaces(const Career& career, int club, int month) {
    const PersonalityState& state = career.personality;
    if (club < 0 || (size_t)club >= state.hotClubs.size()) return false;
    const PersonalityClubHot& hot = state.hotClubs[(size_t)club];
    if (hot.generation != state.generation || hot.month != month) return false;
    prefetchPlaces(state, hot);
    return true;
}

// A pure lookup: it gives null for a player without a record and creates nothing, unlike
// Career::personalityPlayer.
const PersonalityPlayer* findRecord(const Career& career, const Player& player) {
    const int32_t at = recordIndex(career.personality, player);
    return at < 0 ? nullptr : &career.personality.players[at];
}

// The club is first mapped to the one that holds its bonds, so a question about a reserve side
// finds the bond with its parent. A null record gives a null bond, which lets callers pass the
// result of findRecord straight in.
const PlayerClubRelation* findBond(const PersonalityState& state, const PersonalityPlayer* record, int club) {
    return record ? firstBond(state, *record, personalityRelationClub(club)) : nullptr;
}

// Shares the search with the const overload. Casting the const away is valid because the bond
// belongs to the state, which this overload received as modifiable.
PlayerClubRelation* findBond(PersonalityState& state, PersonalityPlayer& record, int club) {
    return const_cast<PlayerClubRelation*>(findBond((const PersonalityState&)state, &record, club));
}

// One byte is held back for the closing zero, so `size` must be at least 1. The whole field is
// cleared first: nothing of a longer earlier text stays behind the new one.
void setText(char* field, size_t size, std::string_view text) {
    const std::string_view cut = utf8Cut(text, size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, cut.data(), cut.size());
}

std::array<int, 11> personalityEleven(int club) {
    // The simulation chose this eleven a moment ago for the team's form.
    if (const KeptElevens* kept = keptElevens(club); kept && kept->career) return kept->careerEleven;
    // The club indexes the teams unchecked, so callers must have tested it first. The entries
    // returned are squad indices, and personalityTeamMultiplier tests each of them against the
    // squad's size before using it.
    return g_world.pickElevenArray(club, g_world.teams[club].formation, CareerRules);
}

namespace {

// What the table counts of a team's matches, by row of the first group.
struct EdgeRow {
    int32_t points = 0, goalsFor = 0, goalsAgainst = 0, won = 0, awayWins = 0;
    int32_t h2hPoints = 0, h2hDiff = 0;   // among the teams level with it
};

// Whether the row goes before the other one it is level with on points, by
// the table's own tie-break.
bool tieBreakFirst(int mode, const EdgeRow& a, const EdgeRow& b) {
    // Points are left out on purpose: the function is called only for rows already level on them.
    const auto standing = [](const EdgeRow& r) {
        Standing s;
        s.goalsFor = r.goalsFor, s.goalsAgainst = r.goalsAgainst, s.won = r.won, s.awayWins = r.awayWins;
        return s;
    };
    return tieBreakBefore(mode, standing(a), HeadToHead{a.h2hPoints, a.h2hDiff}, standing(b),
                          HeadToHead{b.h2hPoints, b.h2hDiff});
}

// The teams in the first three and the last three rows of the competition's
// first table as it stands, counted the table's way. The table ranks by
// points, in the group's order where they are level, and then orders each run
// of teams level on points by the tie-break: the points alone place a team at
// an end or away from both unless its run straddles an end, and only such a
// run is ordered by the tie-break (with the matches among its teams).
void edgeTeams(const Competition& c, std::vector<int32_t>& out) {
    // Cleared before any return, so a competition without a stage or a group leaves an empty list.
    // The teams come out in no particular order of rank: the caller only asks whether a team is
    // among them.
    out.clear();
    if (c.stages.empty() || c.stages[0].groups.empty()) return;
    const Stage& stage = c.stages[0];
    const std::vector<int32_t>& teams = stage.groups[0];
    const size_t rows = teams.size();
    // Team -> row, for the group's teams while they are counted (the season
    // is worked out on one thread), and the rows.
    static std::vector<int32_t> rowOf;
    // These keep their memory from call to call. Between calls every entry of rowOf is -1, which
    // the loop at the end restores; counts and run are filled afresh before they are read.
    static std::vector<EdgeRow> counts;
    static std::vector<int32_t> run;
    // Counts the rows entered in rowOf so far, so that the clean-up undoes exactly those even when
    // the loop stops early.
    size_t marked = 0;
    bool distinct = true;
    for (; marked < rows; ++marked) {
        const int32_t team = teams[marked];
        // A negative team cannot index rowOf, and a team listed twice would need two rows there.
        // Either one ends the quick count and leaves the answer to the full table at the bottom.
        if (team < 0) {
            distinct = false;
            break;
        }
        if ((size_t)team >= rowOf.size()) rowOf.resize((size_t)team + 1, -1);
        if (rowOf[(size_t)team] >= 0) {
            distinct = false;
            break;
        }
        rowOf[(size_t)team] = (int32_t)marked;
    }
    // Gives -1 for a team outside the first group, which makes eachCounted pass over its matches.
    const auto row = [](int32_t team) { return team >= 0 && (size_t)team < rowOf.size() ? rowOf[(size_t)team] : -1; };
    // The matches the table counts, each with its two rows.
    const auto eachCounted = [&](auto&& count) {
        // Used for the points of all rows first, and again for each run that needs its
        // head-to-head figures: both passes thus count the same matches by the same tests.
        for (const Round& round : stage.rounds)
            for (int32_t idx : round.matches) {
                if (idx < 0 || idx >= (int32_t)c.matches.size()) continue;
                const MatchRes& m = c.matches[(size_t)idx];
                if (!m.played) continue;
                const int home = row(m.home), away = row(m.away);
                if (home < 0 || away < 0) continue;
                if (stage.type == STAGE_LEAGUE && m.group != 0) continue;
                count(m, home, away);
            }
    };
    // With 20 rows this picks indices 0 to 2 and 17 to 19. The test for more than three rows keeps
    // the unsigned rows - 3 from wrapping round in a smaller group.
    const auto edge = [rows](size_t i) { return i < 3 || (rows > 3 && i >= rows - 3); };
    if (distinct && rows <= 6) {
        out = teams;   // every row is among the first or the last three
    } else if (distinct) {
        counts.assign(rows, EdgeRow{});
        eachCounted([&](const MatchRes& m, int home, int away) {
            int homePoints, awayPoints;
            // The points come from the competition's own rule rather than from the goals, so a
            // win's worth is not assumed here.
            matchPoints(c, m, homePoints, awayPoints);
            EdgeRow& h = counts[(size_t)home];
            EdgeRow& a = counts[(size_t)away];
            h.points += homePoints, a.points += awayPoints;
            h.goalsFor += m.homeGoals, h.goalsAgainst += m.awayGoals;
            a.goalsFor += m.awayGoals, a.goalsAgainst += m.homeGoals;
            // A draw adds to neither side's wins, and only the away side's win is counted a second
            // time as an away win.
            if (m.homeGoals > m.awayGoals) {
                ++h.won;
            } else if (m.homeGoals < m.awayGoals) {
                ++a.won;
                ++a.awayWins;
            }
        });
        for (size_t r = 0; r < rows; ++r) {
            // Rows with more points stand above, so the run level with this row fills the indices
            // from `above` to `above + same - 1`, the row itself included.
            const int32_t level = counts[r].points;
            size_t above = 0, same = 0;
            for (const EdgeRow& o : counts) {
                above += o.points > level;
                same += o.points == level;
            }
            bool allEdge = true, noEdge = true;
            for (size_t i = above; i < above + same; ++i) {
                allEdge &= edge(i);
                noEdge &= !edge(i);
            }
            // With 20 rows, five above and three level, the run fills 5 to 7 and no tie-break
            // could bring it to an end. With two above and three level it fills 2 to 4: index 2 is
            // an edge, 3 and 4 are not, so the order within the run decides.
            if (allEdge || noEdge) {
                if (allEdge) out.push_back(teams[r]);
                continue;
            }
            // The run straddles an end: ordered by the tie-break from the
            // group's order, once for all its teams (at its first row).
            bool first = true;
            // An earlier row with the same points means the run was already ordered when that row
            // came up. Going on would add its teams a second time.
            for (size_t o = 0; o < r && first; ++o) first = counts[o].points != level;
            if (!first) continue;
            run.clear();
            // The run is gathered in the group's order, and the stable sort below keeps that order
            // for teams the tie-break cannot part.
            for (size_t o = 0; o < rows; ++o) {
                counts[o].h2hPoints = counts[o].h2hDiff = 0;
                if (counts[o].points == level) run.push_back((int32_t)o);
            }
            eachCounted([&](const MatchRes& m, int home, int away) {
                // Head-to-head figures take only matches between two teams of the run: a result
                // against a team on other points must not weigh here.
                if (counts[(size_t)home].points != level || counts[(size_t)away].points != level) return;
                int homePoints, awayPoints;
                matchPoints(c, m, homePoints, awayPoints);
                counts[(size_t)home].h2hPoints += homePoints;
                counts[(size_t)away].h2hPoints += awayPoints;
                counts[(size_t)home].h2hDiff += m.homeGoals - m.awayGoals;
                counts[(size_t)away].h2hDiff += m.awayGoals - m.homeGoals;
            });
            const int mode = c.tieBreak;
            // The run holds row numbers, not teams. The comparison reads counts without capturing
            // it, since it is static.
            std::stable_sort(run.begin(), run.end(), [mode](int32_t x, int32_t y) {
                return tieBreakFirst(mode, counts[(size_t)x], counts[(size_t)y]);
            });
            // The j-th team of the ordered run stands at index above + j of the table. For a run
            // filling 2 to 4 only j = 0 is an edge, so one of its three teams is added.
            for (size_t j = 0; j < run.size(); ++j)
                if (edge(above + j)) out.push_back(teams[(size_t)run[j]]);
        }
    }
    // Undoes the marks on both paths, which is why it stands before the return: a mark left behind
    // would make the next call take that team for a duplicate or count it in the wrong row.
    for (size_t r = 0; r < marked; ++r) rowOf[(size_t)teams[r]] = -1;
    if (distinct) return;
    // The slow path for a group with a negative or repeated team: the competition works out its
    // whole table and the same edge test picks from it.
    const std::vector<Standing> table = c.table(0, 0);
    for (size_t i = 0; i < table.size(); ++i)
        if (edge(i)) out.push_back(table[i].team);
}

}  // namespace

// Tells whether either side of a fixture stands in the first or last three rows. Ranking a table
// for every fixture would be costly, so the list of teams is kept and only searched.
bool lateLeagueEdge(const Career& career, const Competition& competition, int home, int away) {
    // All fields before `edge` are the key under which the list holds. Results are not part of it:
    // within one date the table stays as it was at the first question, even if matches have been
    // played since.
    struct Kept {
        const Competition* competition = nullptr;
        int year = 0;
        double date = -1;
        size_t fixtures = 0;
        std::vector<int32_t> edge;
    };
    // One answer per competition of the season, made again when the date or
    // the fixture list has moved since.
    static std::vector<Kept> kept;
    const std::vector<Competition>& comps = career.season.competitions;
    // Only an element of the season's own list has a position there, and the subtraction below
    // that yields its index is meaningful only for such an element.
    const bool inSeason = !comps.empty() && &competition >= comps.data() && &competition < comps.data() + comps.size();
    static Kept loose;
    // The resize comes before the element is taken, as growing the vector may move its elements.
    // It never shrinks, so an index valid once stays valid.
    Kept& k = inSeason ? (kept.resize(std::max(kept.size(), comps.size())), kept[&competition - comps.data()]) : loose;
    // The last test makes a competition from outside the season count again at every call: `loose`
    // is then mere working space.
    if (k.competition != &competition || k.year != career.year || k.date != career.season.date ||
        k.fixtures != competition.matches.size() || !inSeason) {
        k.competition = &competition;
        k.year = career.year;
        k.date = career.season.date;
        k.fixtures = competition.matches.size();
        edgeTeams(competition, k.edge);
    }
    for (int32_t team : k.edge)
        if (team == home || team == away) return true;
    return false;
}

ClubSide clubSide(const Career& career, int club) {
    ClubSide side;
    side.club = club;
    side.relation = personalityRelationClub(club);
    // Career::personalityRelation maps the club to its relation club, and findBond maps that
    // result once more. The key takes the same two steps, so that sideBond picks the very bond the
    // slow path would.
    side.bondKey = personalityRelationClub(side.relation);
    // True for the user's club and for a side whose parent it is. Without a user the test on
    // userTeam keeps a negative club from matching.
    side.own = career.userTeam >= 0 && side.relation == career.userTeam;
    return side;
}

// A short way through Career::personalityPlayer for the common case, a player whose record already
// stands at this club. Retired players are returned as they are. Everyone else, with no record or
// arriving from another club, takes the full path, which creates or moves the record and marks the
// packed squads stale.
PersonalityPlayer& sideRecord(Career& career, const ClubSide& side, const Player& player) {
    const int32_t at = recordIndex(career.personality, player);
    if (at >= 0) {
        PersonalityPlayer& r = career.personality.players[at];
        if (side.own) {
            r.scoutObservation = 100;
            r.scoutPrecision = 100;
        }
        if (r.retired || r.club == side.club) return r;
    }
    return career.personalityPlayer(player, side.club);
}

// Looks at the bond held inside the record first, then along the chain of further ones, which a
// negative index ends. If none is with this club, Career::personalityRelation makes it, so a
// reference always comes back.
PlayerClubRelation& sideBond(Career& career, const ClubSide& side, PersonalityPlayer& record) {
    if (record.bondCount != 0) {
        if (record.bond.club == side.bondKey) return record.bond;
        const std::deque<PersonalityBondLink>& bonds = career.personality.bonds;
        for (int32_t at = record.moreBonds; at >= 0; at = bonds[at].next)
            if (bonds[at].bond.club == side.bondKey) return career.personality.bonds[at].bond;
    }
    return career.personalityRelation(record, side.club);
}

}  // namespace personality_detail

using namespace personality_detail;

// The index order here is shared with personalitySetTrait, personalityTraitName and
// generatePersonality: a trait added or moved in one must be moved in all. An index out of range
// reads as the last trait.
int personalityTrait(const PlayerPersonality& t, int i) {
    switch (i) {
        case 0: return t.ambition;
        case 1: return t.professionalism;
        case 2: return t.loyalty;
        case 3: return t.aggression;
        case 4: return t.leadership;
        case 5: return t.composure;
        case 6: return t.consistency;
        case 7: return t.bigMatches;
        case 8: return t.sensitivity;
        default: return t.adaptability;
    }
}

// Unlike the reader, this ignores an index out of range, so a wrong index cannot overwrite
// adaptability. The value is bounded before it is narrowed to a byte.
void personalitySetTrait(PlayerPersonality& t, int i, int value) {
    if (i < 0 || i > 9) return;
    uint8_t* const fields[10] = {&t.ambition,  &t.professionalism, &t.loyalty,    &t.aggression,
                                 &t.leadership, &t.composure,      &t.consistency, &t.bigMatches,
                                 &t.sensitivity, &t.adaptability};
    *fields[i] = (uint8_t)clamp100(value);
}

const char* personalityTraitName(int i) {
    static const char* const NAMES[10] = {"Ambition",       "Professionnalisme", "Loyauté",
                                          "Agressivité",    "Leadership",        "Sang-froid psychologique",
                                          "Régularité",     "Grands matchs",     "Susceptibilité",
                                          "Adaptation étrangère"};
    return NAMES[std::clamp(i, 0, 9)];
}

// Both ends are open, because estimates reach it with noise added and unbounded: a trait of 94
// with a noise of +8 is 102 and still gets the top word.
const char* personalityGrade(int v) {
    if (v < 15) return "Très faible";
    if (v < 30) return "Faible";
    if (v < 50) return "Moyen";
    if (v < 65) return "Bon";
    if (v < 80) return "Élevé";
    if (v < 95) return "Très élevé";
    return "Exceptionnel";
}

// The traits follow from the id alone, except leadership, which also follows from the age. They
// can therefore be worked out again at any time instead of being stored for every player.
PlayerPersonality generatePersonality(const Player& player) {
    const Rng stream((uint64_t)(uint32_t)player.id * 0xD6E8FEB86659FD93ull ^ 0x17294FA2ull);
    // Drawn in the traits' order; every value but leadership's lies in 10..94.
    // Each draw is made from the stream's first state directly, so that the
    // ten do not wait on each other.
    uint8_t v[10];
    for (int i = 0; i < 10; ++i) v[i] = (uint8_t)(10 + stream.drawAhead((uint64_t)i) % 85);
    // Counts the years from 17 up to 37 as 0 to 20, and younger players as 0.
    const int a = player.age < 17 ? 0 : std::min<int>(player.age, 37) - 17;
    // Leadership grows with age: a draw of 60 gives 48 at 17, 58 at 27 and 68 from 37 on. The
    // bound is needed at both ends, since the lowest draw would give -2 and the highest 102.
    v[4] = (uint8_t)clamp100(v[4] - 10 + a - 2);
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

// A player without a record gets generated traits that are not stored, so his leadership still
// moves with his age. Once a record exists its traits win.
PlayerPersonality personalityTraits(const Career& career, const Player& player) {
    const PersonalityPlayer* record = findRecord(career, player);
    return record ? record->traits : generatePersonality(player);
}

// The first line that fits gives the words, so the order is part of the result: loyalty 80,
// leadership 90 and professionalism 90 read as "Leader loyal", though the second line fits too.
std::string personalitySummary(const PlayerPersonality& t, int age) {
    if (t.loyalty >= 75 && t.leadership >= 80) return "Leader loyal";
    if (t.professionalism >= 70 && t.leadership >= 85) return "Capitaine naturel";
    if (age <= 21 && t.professionalism >= 80) return "Jeune très professionnel";
    if (t.ambition >= 75 && t.professionalism >= 75) return "Professionnel ambitieux";
    if (t.aggression >= 75 && t.sensitivity >= 70) return "Compétiteur caractériel";
    if (t.consistency < 45 && t.ambition >= 75) return "Ambitieux instable";
    if (t.consistency < 40) return "Talent irrégulier";
    if (t.loyalty >= 80) return "Fidèle au club";
    if (t.professionalism >= 65) return "Professionnel discret";
    return "Personnalité nuancée";
}

// Bonds, events and the user's own club are all compared by this number, so that a reserve side
// counts as its parent. A side that is no active club is returned unchanged before the team table
// is touched, which covers an index outside it.
int personalityRelationClub(int team) {
    if (!activeClub(team)) return team;
    const int parent = g_world.teams[team].parent;
    return g_world.validTeam(parent) ? parent : team;
}

// Stands above every career: while set, personalityEnabled is false and the factors below give
// their neutral answers, such as a multiplier of 1 or an unchanged wage.
bool g_personalityOff = false;

bool Career::personalityEnabled() const {
    return !g_personalityOff && mode == MODE_CLUB && !opts[OPT_PLAY_ONLY] && !euroOnly;
}

// --- Records, bonds, captaincy and history -------------------------------------

namespace {

// Whether a player's season history names a team of a nation.
bool playedInNation(const Player& player, int nation) {
    // The nation compared is the one the team has now. Lines naming a team that is no longer valid
    // are passed over.
    for (const PlayerSeason& line : player.history)
        if (g_world.validTeam(line.team) && g_world.teams[line.team].nation == nation) return true;
    return false;
}

// The borrowing side must be this very team: no mapping to the parent club takes place.
bool onLoanAt(const Career& career, int playerId, int team) {
    for (const Loan& loan : career.loans)
        if (loan.playerId == playerId && loan.borrowerClub == team) return true;
    return false;
}

}  // namespace

// Finds or creates the player's record, moves it to `team` and opens his bond there if it is new.
// Calling it again for the same club changes little: it refreshes the scouting figures of the
// user's players and marks the packed squads stale.
PersonalityPlayer& Career::personalityPlayer(const Player& player, int team) {
    const int32_t at = recordIndex(personality, player);
    const bool created = at < 0;
    // A new record goes at the end, so its slot is the size of the list before the addition. Taken
    // afterwards it would point one too far.
    if (created) player.personalitySlot = (int32_t)personality.players.size();
    PersonalityPlayer& r = created ? personalityAdd(personality, player.id) : personality.players[at];
    // The caller may change anything of the record: the squads that read it
    // (where he plays, where he is going) read it again.
    staleHotClub(personality, r.club);
    // Both ends of a move are marked, the club he was recorded at and the one given, since either
    // squad may hold packed values of him.
    staleHotClub(personality, team);
    if (created) {
        r.nextSeasonEnd = (int16_t)year;
        r.age = player.age;
        personalitySetName(personality, r, player.name);
        r.traits = generatePersonality(player);
    }
    if (userTeam >= 0 && personalityRelationClub(team) == userTeam) {
        r.scoutObservation = 100;
        r.scoutPrecision = 100;
    }
    // A retired player keeps his last club, and one already here needs no new bond. Everything
    // after this line is for an arrival.
    if (r.retired || r.club == team) return r;
    r.club = team;
    // A side that is no active club becomes his recorded place, but no bond is opened with it.
    if (!activeClub(team)) return r;
    PlayerClubRelation& b = personalityRelation(r, team);
    // No seasons and no month handled marks a bond just made. A player coming back to a former
    // club finds his old bond, with its attachment and popularity, and must not have it reset.
    if (b.seasons == 0 && b.lastMonth < 0) {
        const Team& side = g_world.teams[team];
        const bool senior = !g_world.validTeam(side.parent);
        // Trained by the club means joining a side that has a parent, or joining the senior side
        // at 18 or younger with no season behind him.
        const bool trained = !senior || (player.age <= 18 && player.history.empty());
        b.clubTrained = trained ? 1 : 0;
        b.attachment = trained ? 45 : 20;
        b.popularity = trained ? 35 : 20;
        b.coachBond = 60;
        // At age 30 with leadership 70 this is 10 + 35 = 45.
        b.influence = (uint8_t)clamp100(player.age / 3 + r.traits.leadership / 2);
        // An unknown nation counts as being at home, so such a player starts fully adapted.
        if (player.nation < 0 || player.nation == side.nation) {
            b.adaptation = 100;
        } else {
            // With adaptability 60 a newcomer from abroad starts at 20 + 10 = 30 when he is 22 and
            // at 20 + 25 = 45 when he is 28. An earlier season with a team of the nation raises
            // him to 100 instead.
            b.adaptation = (uint8_t)std::min(r.traits.adaptability / 3 + (player.age >= 27 ? 25 : 10), 70);
            if (playedInNation(player, side.nation)) b.adaptation = 100;
        }
        b.onLoan = onLoanAt(*this, player.id, team) ? 1 : 0;
    }
    return r;
}

// Finds or creates the bond with the club that `team` counts as. The caller gets a reference it
// may write to, so the packed squads of the recorded club and of `team` are marked stale
// beforehand, even if nothing changes in the end.
PlayerClubRelation& Career::personalityRelation(PersonalityPlayer& record, int team) {
    const int club = personalityRelationClub(team);
    staleHotClub(personality, record.club);
    staleHotClub(personality, team);
    if (PlayerClubRelation* b = findBond(personality, record, club)) return *b;
    PlayerClubRelation fresh;
    fresh.club = club;
    fresh.firstSeason = (int16_t)year;
    fresh.lastLevel = (int8_t)(g_world.validTeam(club) ? teamLevel(club) : -1);
    if (!activeClub(club)) {
        // Bonds are kept with clubs only: any other side gets a bond that is
        // not stored (and is fresh again at the next call).
        static PlayerClubRelation unstored;
        // One object serves all such calls: a reference returned earlier shows the new values
        // after the next one, so it must not be kept.
        unstored = fresh;
        return unstored;
    }
    PlayerClubRelation* added = &personalityAppendBond(personality, record, fresh);
    // The new bond is added first and the oldest dropped after, so the record goes over the limit
    // by one for a moment and ends at it.
    if (record.bondCount > PERSONALITY_MAX_BONDS) {
        personalityDropOldestBond(personality, record);
        // The bond just added may have moved in line.
        added = findBond(personality, record, club);
    }
    return *added;
}

namespace {

// personalityCaptainScore with the relation club of `club` worked out.
int captainScore(const Career& career, const Player& p, int club, int relation) {
    // Leadership weighs four times the other traits. Age 30, the armband already his,
    // professionalism 60, loyalty 50, leadership 70 and a bond of 3 seasons with attachment 40
    // make 30 + 20 + 60 + 50 + 280 + 24 + 40 = 504.
    const PersonalityPlayer* r = findRecord(career, p);
    const PlayerPersonality t = r ? r->traits : generatePersonality(p);
    int score = std::min<int>(p.age, 35);
    // The present captain's 20 points equal five of leadership, which keeps the armband from
    // changing over a small gap. Id 0 is excluded because a captainId of 0 means that there is
    // none.
    if (g_world.validTeam(club) && p.id != 0 && g_world.teams[club].captainId == p.id) score += 20;
    score += t.professionalism + t.loyalty + 4 * t.leadership;
    if (const PlayerClubRelation* b = r ? firstBond(career.personality, *r, relation) : nullptr)
        score += 8 * b->seasons + b->attachment;
    return score;
}

}  // namespace

// Gives every squad player with a positive id a record at the club, then makes sure of a captain.
// The records come first, so that the scores below read stored traits and bonds.
void Career::personalityInitClub(int club) {
    if (!personalityEnabled() || !activeClub(club)) return;
    Team& t = g_world.teams[club];
    const ClubSide side = clubSide(*this, club);
    for (const Player& p : t.squad)
        if (p.id > 0) sideRecord(*this, side, p);
    if (t.squad.empty()) return;
    // A captain still in the squad stays, whatever the others would score. One who has left is
    // replaced like a missing one.
    if (t.captainId != 0 && std::any_of(t.squad.begin(), t.squad.end(),
                                        [&t](const Player& p) { return p.id == t.captainId; }))
        return;
    const int relation = personalityRelationClub(club);
    int best = -1, bestScore = 0;
    for (int i = 0; i < (int)t.squad.size(); ++i) {
        const int score = captainScore(*this, t.squad[i], club, relation);
        // The first player is taken whatever he scores. After him only a strictly higher score
        // wins, so of equals the earlier in the squad gets the armband.
        if (best < 0 || score > bestScore) best = i, bestScore = score;
    }
    personalityCaptain(club, t.squad[best].id);
}

int personalityCaptainScore(const Career& career, const Player& p, int club) {
    return captainScore(career, p, club, personalityRelationClub(club));
}

// Hands the armband over: both players' bonds, the new captain's morale and his history change
// with it. An id of 0, the present captain or a player outside the squad changes nothing, so
// repeated calls do not add the bonuses again.
void Career::personalityCaptain(int club, int playerId) {
    if (!personalityEnabled() || !activeClub(club)) return;
    Team& t = g_world.teams[club];
    if (playerId == 0 || t.captainId == playerId) return;
    const bool inSquad =
        std::any_of(t.squad.begin(), t.squad.end(), [playerId](const Player& p) { return p.id == playerId; });
    if (!inSquad) return;
    for (Player& p : t.squad) {
        if (t.captainId != 0 && p.id == t.captainId) {
            personalityDecision(p, club, PDEC_ARMBAND);
            personalityRelation(personalityPlayer(p, club), club).captain = 0;
        } else if (p.id == playerId) {
            // The record comes before the bond, since personalityPlayer may have to create it or
            // move it to this club first.
            PersonalityPlayer& r = personalityPlayer(p, club);
            PlayerClubRelation& b = personalityRelation(r, club);
            b.captain = 1;
            b.attachment = (uint8_t)std::min(b.attachment + 3, 100);
            b.popularity = (uint8_t)std::min(b.popularity + 3, 100);
            // The lift is at least 1 and grows by one for each 25 of leadership: 80 gives 3.
            p.morale = (uint8_t)std::min(p.morale + std::max(1, r.traits.leadership / 25), 100);
            personalityEvent(r, club, PEV_CAPTAIN, p.name + personalitySentence(PEV_CAPTAIN));
        }
    }
    // Set after the loop, which still needs the old id to find the player giving up the armband.
    t.captainId = playerId;
    // The same player cannot hold both posts, so a vice-captain who moves up leaves his place
    // empty.
    if (t.viceCaptainId == playerId) t.viceCaptainId = 0;
}

// Adds a line to the player's history and, where it concerns them, to the news and the club's
// museum.
void Career::personalityEvent(PersonalityPlayer& record, int club, int kind, const std::string& text) {
    const int relation = personalityRelationClub(club);
    for (int32_t at = record.firstEvent; at >= 0; at = personality.history[at].next) {
        const PersonalityHistoryEntry& h = personality.history[at];
        // One event of a kind per club and season. Returning here also keeps a repeat out of the
        // news and the museum.
        if (h.season == year && h.club == relation && h.kind == kind) return;
    }
    PersonalityEvent e;
    e.season = year;
    e.club = relation;
    e.kind = kind;
    setText(e.text, sizeof e.text, text);
    personalityAppendEvent(personality, record, e);
    // As with the bonds, the new entry goes in before the oldest is dropped.
    if (record.eventCount > PERSONALITY_MAX_EVENTS) personalityDropOldestEvent(personality, record);
    // The news shows the text as cut to the event's field, while the museum further down gets it
    // whole.
    if (relation == userTeam && userTeam >= 0 && (!sporting.active || sporting.attached))
        season.news.push_back("[Personnalité] " + std::string(e.text));
    const bool museumKind = kind == PEV_MENTOR || kind == PEV_CAPTAIN || kind == PEV_ADAPTED || kind == PEV_ATTACHED;
    if (museumKind && activeClub(relation) && (relation == userTeam || museums.count(relation))) {
        museumState(relation);
        // The user's club may have no museum (one not tracked, or the museums
        // switched off): an entry made here would hold no club and the save
        // could not be loaded again.
        if (auto museum = museums.find(relation); museum != museums.end())
            museumAddEvent(museum->second, year, season.date, MUSEUM_PLAYERS, text);
    }
}

// --- Factors -------------------------------------------------------------------

namespace {

// Professionalism 60 and ambition 50 give 0.55 + 0.42 + 0.10 = 1.07. Both at 100 just reach the
// upper bound of 1.45, and both at 0 are lifted from 0.55 to 0.6.
float trainingFactor(const PlayerPersonality& t) {
    return std::clamp(0.55f + 0.007f * (float)t.professionalism + 0.002f * (float)t.ambition, 0.6f, 1.45f);
}

// The noise on trait i of an estimate: -U/12, 0 or +U/12.
int estimateNoise(int playerId, int i, int uncertainty) {
    // The draw depends on the player and the trait only, so asking for a report again does not
    // average the noise away. An uncertainty of 40 gives -3, 0 or 3, the division dropping the
    // fraction, and one below 12 gives none.
    const uint64_t seed = (uint64_t)(uint32_t)playerId * 1337u + 53u * (uint64_t)i;
    return uncertainty * ((int)(seededDraw(seed) % 3) - 1) / 12;
}

}  // namespace

float personalityTrainingMultiplier(const Career& career, const Player& player) {
    if (!career.personalityEnabled()) return 1.0f;
    return trainingFactor(personalityTraits(career, player));
}

float personalityLearningMultiplier(const Career& career, const Player& player) {
    if (!career.personalityEnabled()) return 1.0f;
    // After a simulated match, the elevens of both squads just handled learn.
    const int packed = packedProfessionalism(career.personality, player);
    // Runs from 0.6 at no professionalism to 1.4 at 100, with 1.0 at 50. A negative packed value
    // means he is not in the packed squads, and the trait is then looked up.
    return 0.6f + 0.008f * (float)(packed >= 0 ? packed : personalityTraits(career, player).professionalism);
}

// Scales a season's change by the traits: professionalism slows a decline, and together with
// ambition it speeds growth. The result is whole, its fraction turned into a chance.
int personalityAnnualGain(const Career& career, const Player& player, int delta) {
    if (!career.personalityEnabled()) return delta;
    const PlayerPersonality t = personalityTraits(career, player);
    // A change of -2 at professionalism 80 becomes -2 * 0.84 = -1.68. Its floor is -2 and the
    // fraction above that 0.32, so he loses 1 in about a third of the cases and 2 otherwise.
    const float b = delta < 0 ? (float)delta * (1.2f - 0.0045f * (float)t.professionalism)
                              : (float)delta * trainingFactor(t);
    const float f = std::floor(b);
    // Built from the year and the player, so asking twice in a year rounds the same way.
    const uint64_t seed = ((uint64_t)(uint32_t)career.year << 32 | (uint32_t)player.id) ^ 0x6A731Aull;
    int r = (int)f + (b - f > unitDraw(seed) ? 1 : 0);
    // Growth stops at the player's potential. The inner maximum keeps the bounds in order when he
    // is already beyond it, and he then gains nothing.
    if (delta > 0) r = std::clamp(r, 0, std::max(0, (int)player.potential - player.overall()));
    return r;
}

int personalitySalary(const Career& career, const Player& player, int club, int wage) {
    if (!career.personalityEnabled() || !activeClub(club)) return wage;
    const PlayerPersonality t = personalityTraits(career, player);
    const PlayerClubRelation* b = findBond(career.personality, findRecord(career, player), club);
    const float a = b ? (float)b->attachment : 0.0f;
    // Ambition raises the demand, loyalty and attachment lower it: 80, 30 and 50 give 1 + 0.045 +
    // 0.02 - 0.03 = 1.035. The bounds below hold it within a fifth of the wage.
    const float g = 1.0f + 0.0015f * (float)(t.ambition - 50) - 0.001f * (float)(t.loyalty - 50) - 0.0006f * a;
    const int result = (int)std::ceil(std::clamp(g, 0.8f, 1.2f) * (float)wage);
    // The result is never below 1, even for a wage of 0.
    return result < 2 ? 1 : result;
}

// Decides whether the player agrees to the contract. The reason is written to `err` only on a
// refusal: on agreement the caller's string is left untouched.
bool Career::personalityContract(const Player& player, int club, int years, std::string& err) const {
    if (!personalityEnabled()) return true;
    const PlayerPersonality t = personalityTraits(*this, player);
    const PlayerClubRelation* b = findBond(personality, findRecord(*this, player), club);
    // Needs a bond in which he wants to leave. Loyalty of 45 or an attachment of 60 is enough to
    // lift the refusal.
    if (b && b->wantsMove && t.ambition >= 76 && t.loyalty <= 44 && b->attachment <= 59) {
        err = player.name + " souhaite un projet plus ambitieux avant de prolonger.";
        return false;
    }
    // Here a missing bond counts as no attachment, so a newcomer of 28 or more with low loyalty
    // turns down four years or longer.
    if (years >= 4 && player.age >= 28 && t.loyalty <= 44 && (!b || b->attachment <= 59)) {
        err = player.name + " préfère un engagement plus court.";
        return false;
    }
    return true;
}

// Neutral at 50 for both traits, and composure weighs four times as much as the big matches.
// Traits of 0 to 100 keep the value between 0.875 and 1.125.
float personalityStressMultiplier(const PlayerPersonality& t) {
    return std::clamp(1.0f + 0.002f * (float)(50 - t.composure) + 0.0005f * (float)(50 - t.bigMatches), 0.87f, 1.13f);
}

// Aggression 90, composure 40 and professionalism 50 give 1 + 0.08 + 0.01 = 1.09. The extremes do
// meet the bounds: aggression 100 with the other two at 0 would be 1.2 and is held at 1.12.
float personalityFoulMultiplier(const PlayerPersonality& t) {
    return std::clamp(1.0f + 0.002f * (float)(t.aggression - 50) - 0.001f * (float)(t.composure - 50) -
                          0.001f * (float)(t.professionalism - 50),
                      0.88f, 1.12f);
}

namespace {

// The last answer for a fixture of a season's competition: both sides of a
// simulated match ask in turn, with nothing played in between.
struct BigMatchSeen {
    const Career* career = nullptr;
    const Competition* competition = nullptr;
    int year = 0;
    double date = -1;
    size_t fixtures = 0;
    int32_t home = -1, away = -1;
    uint8_t decisive = 0;
    bool big = false;
};
BigMatchSeen g_bigMatchSeen;

bool bigMatchOf(const Career& career, const MatchRes& m, const Competition* c);

}  // namespace

// The fixture's own mark settles it at once. Otherwise the answer for a competition of the season
// is remembered until the next different question, and one for any other competition, or none, is
// worked out each time.
bool personalityBigMatch(const Career& career, const MatchRes& m, const Competition* c) {
    if (m.decisive) return true;
    const std::vector<Competition>& comps = career.season.competitions;
    const bool inSeason = c && !comps.empty() && c >= comps.data() && c < comps.data() + comps.size();
    if (!inSeason) return bigMatchOf(career, m, c);
    BigMatchSeen& k = g_bigMatchSeen;
    // Every field that identifies the question must match. Results are not among them, so the
    // answer holds through one date as long as the fixture list keeps its size.
    if (k.career == &career && k.competition == c && k.year == career.year && k.date == career.season.date &&
        k.fixtures == c->matches.size() && k.home == m.home && k.away == m.away && k.decisive == m.decisive)
        return k.big;
    const bool big = bigMatchOf(career, m, c);
    k = {&career, c, career.year, career.season.date, c->matches.size(), m.home, m.away, m.decisive, big};
    return big;
}

namespace {

// The cheap tests on the competition and on the distance between the clubs come first. The league
// table is consulted only for a league fixture after date 29, and `c` may be null up to that
// point.
bool bigMatchOf(const Career& career, const MatchRes& m, const Competition* c) {
    if (c && (c->kind == 3 || c->kind == 7 || c->kind == 8 || c->format == 8)) return true;
    if (activeClub(m.home) && activeClub(m.away) && supporterDistance(m.home, m.away) < 30) return true;
    if (!c || c->format != FMT_LEAGUE || !(career.season.date > 29.0)) return false;
    return lateLeagueEdge(career, *c, m.home, m.away);
}

}  // namespace

// The form by index, for callers without the match at hand. An index out of range is no big match
// rather than an error.
bool personalityBigMatch(const Career& career, int competition, int match) {
    const std::vector<Competition>& comps = career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return false;
    const Competition& c = comps[competition];
    if (match < 0 || match >= (int)c.matches.size()) return false;
    return personalityBigMatch(career, c.matches[match], &c);
}

namespace {

// A player's form factor from the traits and the adaptation it reads, the
// same steps for the records and the packed squads alike.
[[gnu::always_inline]] inline float formFactor(int consistency, int composure, int leadership, int bigMatches, int adaptation,
                                   int32_t playerId, int year, int salt, bool bigMatch, float pressure) {
    const float d = (float)(100 - adaptation);
    // Player, year and salt fix the draw, so a match worked out again gives the same form, while
    // another salt gives another.
    const uint64_t seed = ((uint64_t)(uint32_t)playerId * 2863740279ull) ^ ((uint64_t)(uint32_t)year << 32) ^ (uint32_t)salt;
    const float u = Rng(seed).uniform();   // unitDraw(seed), inline
    // The swing lies within 100 minus consistency either way, so a fully consistent player has
    // none. Consistency 40 and a draw of 0.75 give 60 * 0.5 = 30, which adds 0.009 to the factor
    // when he is fully adapted.
    const float e = (float)(100 - consistency) * (2.0f * u - 1.0f);
    const float A = 0.0003f * e * (1.0f + 0.002f * d);
    // Composure below 50 costs form and above 50 adds some, and leadership softens both. Composure
    // 30 and leadership 50 in a big match at pressure 0.5 give 0.007 * 0.4 * 0.85 = 0.00238, taken
    // off the factor.
    const float B = (0.002f * pressure + (bigMatch ? 0.006f : 0.0f)) * (float)(50 - composure) / 50.0f *
                    (1.0f - 0.003f * (float)leadership);
    const float C = bigMatch ? 0.00008f * (float)(bigMatches - 50) : 0.0f;
    const float D = adaptation < 100 ? 0.00005f * d : 0.0f;
    return std::clamp(1.0f + A - B + C - D, 0.955f, 1.04f);
}

// The crowd's pressure on a simulated match.
constexpr float SIMULATED_PRESSURE = 0.5f;

// The terms of formFactor that depend on one trait or the adaptation alone,
// at the simulated matches' pressure: each the float its expression there
// gives, so that a packed place reads them instead.
struct FormTerms {
    float settled[128];    // 1.0f + 0.002f * d
    float unsettled[128];  // 0.00005f * d below an adaptation of 100, else 0
    float nerves[2][128];  // by big match and composure: the pressure's part of B before the leadership's
    float guided[128];     // 1.0f - 0.003f * leadership
    float occasion[128];   // 0.00008f * (bigMatches - 50)
    FormTerms() {
        for (int v = 0; v < 128; ++v) {
            const float d = (float)(100 - v);
            settled[v] = 1.0f + 0.002f * d;
            unsettled[v] = v < 100 ? 0.00005f * d : 0.0f;
            // The operations stand in formFactor's order, as float results depend on it:
            // regrouping them could make a packed player's form differ in its last bits from the
            // one read from his record.
            for (int big = 0; big < 2; ++big)
                nerves[big][v] = (0.002f * SIMULATED_PRESSURE + (big ? 0.006f : 0.0f)) * (float)(50 - v) / 50.0f;
            guided[v] = 1.0f - 0.003f * (float)v;
            occasion[v] = 0.00008f * (float)(v - 50);
        }
    }
};
const FormTerms g_formTerms;

// formFactor of a packed place at the simulated matches' pressure, the same
// float steps in the same order with the terms read from the tables.
[[gnu::always_inline]] inline float packedFormFactor(uint64_t place, int32_t playerId, int year, int salt, bool bigMatch) {
    const FormTerms& f = g_formTerms;
    // The field numbers are the order in which the traits were packed, so the code that fills the
    // places must change along with them.
    const int consistency = hotField(place, 0), composure = hotField(place, 1), leadership = hotField(place, 2);
    const int bigMatches = hotField(place, 3), adaptation = hotField(place, 4);
    // Must stay the same expression as in formFactor, or a player's form would depend on whether
    // his place happened to be packed.
    const uint64_t seed = ((uint64_t)(uint32_t)playerId * 2863740279ull) ^ ((uint64_t)(uint32_t)year << 32) ^ (uint32_t)salt;
    const float u = Rng(seed).uniform();
    const float e = (float)(100 - consistency) * (2.0f * u - 1.0f);
    const float A = 0.0003f * e * f.settled[adaptation];
    const float B = f.nerves[bigMatch][composure] * f.guided[leadership];
    const float C = bigMatch ? f.occasion[bigMatches] : 0.0f;
    return std::clamp(1.0f + A - B + C - f.unsettled[adaptation], 0.955f, 1.04f);
}

// The way through the records. It may create the player's record or bond on the way, which is why
// the career is not const.
float matchFactor(Career& career, const ClubSide& side, const Player& player, int salt, bool bigMatch, float pressure) {
    PersonalityPlayer& r = sideRecord(career, side, player);
    const int adaptation = sideBond(career, side, r).adaptation;
    const PlayerPersonality& t = r.traits;
    return formFactor(t.consistency, t.composure, t.leadership, t.bigMatches, adaptation, player.id, career.year, salt,
                      bigMatch, pressure);
}

}  // namespace

float personalityMatchMultiplier(Career& career, const Player& player, int club, int salt, bool bigMatch,
                                 float pressure) {
    if (!career.personalityEnabled() || !activeClub(club)) return 1.0f;
    return matchFactor(career, clubSide(career, club), player, salt, bigMatch, pressure);
}

// Averages the eleven's form factors into one multiplier for the team. Each player is read from
// his packed place when the club has one that can be used, otherwise from his record, and both
// ways give the same figure.
float personalityTeamMultiplier(Career& career, int club, const MatchRes& match, const Competition* competition) {
    if (!career.personalityEnabled() || !activeClub(club) || !g_world.teams[club].squadReady) return 1.0f;
    const Team& t = g_world.teams[club];
    // The places are read last: their loads start before the fixture's tests.
    const PersonalityClubHot* hot = hotClub(career, club);
    if (hot) {
        prefetchPlaces(career.personality, *hot);
        // After a win or a draw the result step raises the captain's influence.
        prefetchCaptain(career.personality, t.captainId);
    }
    const bool big = personalityBigMatch(career, match, competition);
    // Both sides of a fixture get the same salt, and their players differ by id. Date 12.5, home 3
    // and away 7 give 12500 + 93 + 7 = 12600.
    const int salt = (int)(career.season.date * 1000.0) + 31 * match.home + match.away;
    const std::array<int, 11> eleven = personalityEleven(club);
    if (club == match.home && activeClub(match.away) && g_world.teams[match.away].squadReady) {
        // The away side's eleven is read a moment from now, and a squad whose
        // month has not been handled has its records read as the match ends:
        // their loads start here, together, rather than one after the other.
        const int month = monthStamp(career);
        if (!hot || hot->month != month) prefetchRecords(career.personality, t.squad);
        if (!prefetchHotPlaces(career, match.away, month))
            prefetchRecords(career.personality, g_world.teams[match.away].squad);
    }
    const PersonalityState& state = career.personality;
    ClubSide side;   // worked out for the first player read from his record
    float sum = 0.0f;
    int n = 0;
    for (int k : eleven) {
        if (k < 0 || k >= (int)t.squad.size()) continue;
        // Without a packed entry for the club every place is marked live, which sends each player
        // through his record.
        const uint64_t place = hot ? hotPlace(state, *hot, k) : HOT_LIVE;
        if (hotLive(place)) {
            // Relies on a fresh ClubSide holding a negative club. When all places are packed it is
            // not worked out at all.
            if (side.club < 0) side = clubSide(career, club);
            sum += matchFactor(career, side, t.squad[k], salt, big, SIMULATED_PRESSURE);
        } else
            sum += packedFormFactor(place, t.squad[k].id, career.year, salt, big);
        ++n;
    }
    // Divides by the players found rather than by eleven, so an unfilled place does not drag the
    // average down. With nobody found the team is neutral.
    return n ? sum / (float)n : 1.0f;
}

std::string personalityScoutReport(const Career& career, const Player& player, int club) {
    if (!career.personalityEnabled()) return std::string();
    const PersonalityPlayer* r = findRecord(career, player);
    const PlayerPersonality t = r ? r->traits : generatePersonality(player);
    const bool own = career.userTeam >= 0 && personalityRelationClub(club) == career.userTeam;
    // For the user's own players observation is complete and uncertainty zero, so the report shows
    // the true traits. For others both come from the record.
    int K = 100, U = 0;
    if (!own) {
        if (!r || r->scoutObservation < 30)
            return "Personnalité difficile à évaluer. Observation supplémentaire nécessaire.";
        K = r->scoutObservation;
        U = 100 - r->scoutPrecision;
    }
    std::string out = K < 85 ? "Évaluation provisoire :\n" : personalitySummary(t, player.age) + "\n";
    // Observation opens the traits in their index order: the first two from 30, the first five
    // from 60, all ten from 85.
    const int lines = K < 60 ? 2 : K < 85 ? 5 : 10;
    for (int i = 0; i < lines; ++i) {
        const int estimate = personalityTrait(t, i) + estimateNoise(player.id, i, U);
        out += std::string(personalityTraitName(i)) + " : " + personalityGrade(estimate) + "\n";
    }
    if (!own) {
        // No word for less than "Moyen" is needed, since an observation below 30 has already
        // returned.
        const char* word = K < 50 ? "Moyen" : K < 65 ? "Bon" : K < 80 ? "Élevé" : K < 95 ? "Très élevé" : "Exceptionnel";
        out += std::string("Confiance de l'observation : ") + word + " ; estimation, pas une certitude.\n";
    }
    return out;
}

int personalityRecruitScore(const Career& career, const Player& player, int philosophy) {
    if (!career.personalityEnabled()) return 0;
    const PersonalityPlayer* r = findRecord(career, player);
    if (!r || r->scoutObservation < 30) return 0;
    const int K = r->scoutObservation, U = 100 - r->scoutPrecision;
    // Bounded, unlike in the report, because these values enter a sum and not just a choice of
    // words.
    const auto est = [&](int i) { return clamp100(personalityTrait(r->traits, i) + estimateNoise(player.id, i, U)); };
    // 50 is neutral and scores 0, so a philosophy whose traits are not yet observed neither helps
    // nor harms the player.
    int m = 50;
    if (philosophy == 0 || philosophy == 9) {
        m = (est(0) + est(1)) / 2;
    } else if (philosophy == 2 || philosophy == 7) {
        // Reads no trait before the scout report would show it: loyalty and leadership from 60,
        // consistency from 85. Until then 50 stands in for consistency.
        if (K >= 60) m = (est(2) + est(4) + (K >= 85 ? est(6) : 50)) / 3;
    } else if (K >= 85) {
        m = (est(5) + est(7) + est(6)) / 3;
    }
    // Observation weighs up to 80, so the score stays within -20 and 20. An observation of 90 and
    // a mean of 80 give 80 * 30 / 200 = 12.
    return std::min(K, 80) * (m - 50) / 200;
}

int personalityLegendBonus(const Career& career, int playerId, int club) {
    if (!career.personalityEnabled()) return 0;
    const PersonalityPlayer* r = findRecord(career, playerId);
    const PlayerClubRelation* b = findBond(career.personality, r, club);
    // A bond can only come from a record, so once it is known to exist `r` is not null either.
    if (!b || b->seasons < 3) return 0;
    // Attachment 80, popularity 70, the armband, leadership 60 and loyalty 50 make 80 + 70 + 30 +
    // 55 = 235. The largest sum, 330, is cut to 250.
    const int sum = b->attachment + b->popularity + (b->captain ? 30 : 0) + (r->traits.leadership + r->traits.loyalty) / 2;
    return std::clamp(sum, 0, 250);
}
