// A club side's season lines (see season_lines.h).
#include "app/career_screens/season_lines.h"

#include <algorithm>

#include "career/career.h"
#include "competition/competition.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Turns the season's competitions into text lines for one side: seasonResults says how far it got,
// seasonEntries where it comes in. Both walk the competitions in season order, pass over
// friendlies and find the side through standsIn, which looks in a stage's groups and ties. For
// results, leagues go through leaguePlace and movement, while cups are worded from the last stage
// reached. Nothing is cached, so each call scans the whole season and a caller that draws every
// frame should keep the lines.
constexpr int KIND_LEAGUE = 1;
constexpr int KIND_FRIENDLIES = 12;
// Also a marker: seasonEntries finds its championship lines by comparing their text with this, so
// both uses must share the constant.
constexpr char CHAMPIONSHIP[] = "championnat";

bool contains(const std::vector<int32_t>& teams, int team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

bool standsIn(const Stage& stage, int team) {
    for (const std::vector<int32_t>& group : stage.groups)
        if (contains(group, team)) return true;
    for (const Tie& tie : stage.ties)
        if (tie.teamA == team || tie.teamB == team) return true;
    return false;
}

// "éliminé au tour à 128", "éliminé au 3e tour", "éliminé au tour préliminaire",
// "éliminé en demi-finales": a round that is a "tour" takes "au", the others "en".
std::string eliminatedAt(const std::string& stage) {
    // Both conditions count: "3e tour" gives "au 3e tour", while "32es de finale" starts with a
    // digit but has no " tour" and falls through to "en".
    const bool ordinalRound =
        !stage.empty() && stage[0] >= '0' && stage[0] <= '9' && stage.find(" tour") != std::string::npos;
    if (ordinalRound) return "éliminé au " + stage;
    // Lowers the capital by dropping the first letter and writing "t" before the rest: "Tour
    // préliminaire" gives "éliminé au tour préliminaire".
    if (stage.rfind("Tour ", 0) == 0) return "éliminé au t" + stage.substr(1);
    return "éliminé en " + stage;
}

// " - montée" or " - relégation" when the place moves the side in its pool
// next season; empty otherwise or when no pool holds it.
std::string movement(int side, int place, Color& colour) {
    // Filled in by tierOfTeam, and used as indices only once its result has shown that the side is
    // in a pool.
    int pyramid = -1, pool = -1, group = -1;
    if (g_career.tierOfTeam(side, &pyramid, &pool, &group) < 0) return "";
    const Pyramid& p = g_career.pyramids[pyramid];
    const Pool& P = p.pools[pool];
    if (!p.validTier(P.tier)) return "";
    const TierConf& tier = p.tiers[P.tier];
    const int groups = (int)P.groups.size();
    // Size of the side's own group, with the group index held to the last group. It is 0 for a
    // pool without groups, which rules out relegation below.
    const int n = groups == 0 ? 0 : (int)P.groups[std::min(group, groups - 1)].size();
    // A pool's own promotion count is shared between its groups, as the season change does.
    int promoted = tier.promoted;
    // Rounds up, so 3 promoted over 2 groups makes 2 a group. The tier's own number stays the
    // minimum.
    if (P.promoted >= 0 && groups > 0) promoted = std::max(promoted, (P.promoted + groups - 1) / groups);
    // Tier 0 has nowhere to go up to. Promotion is tested first, so in a group small enough for a
    // place to count for both, it wins.
    if (P.tier >= 1 && place <= promoted) {
        colour = C_GOOD;
        return " - montée";
    }
    // Counts from the bottom: with 18 teams and 3 relegated, places 16, 17 and 18 go down.
    if (n != 0 && tier.relegated != 0 && place > n - tier.relegated) {
        colour = C_BAD;
        return " - relégation";
    }
    return "";
}

// A single-match cup that ends with several clubs through (a qualifying
// cup: the French cup's regional rounds) leaves them qualified.
bool qualifiedFrom(const Competition& c, int side) {
    return c.format == FMT_CUP && c.finished && c.winner < 0 && contains(c.finalOrder, side);
}

// The competition of the season a qualified side went on to: the first one
// after the cup that lists it among its entrants or in a stage; null when
// none does yet.
const Competition* wentOnTo(const Competition& c, int side) {
    const std::vector<Competition>& all = g_career.season.competitions;
    // The position comes from pointer arithmetic, so c must be an element of the season's own
    // vector and not a copy. The + 1 keeps the cup from finding itself.
    for (size_t k = (size_t)(&c - all.data()) + 1; k < all.size(); ++k) {
        const Competition& next = all[k];
        for (const std::vector<int32_t>& list : next.entrants)
            if (contains(list, side)) return &next;
        for (const Stage& stage : next.stages)
            if (standsIn(stage, side)) return &next;
    }
    return nullptr;
}

// rfind with position 0 tests the start only, without searching the rest of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool anyLineStartsWith(const std::vector<SeasonLine>& lines, const char* prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const SeasonLine& line) { return startsWith(line.competition, prefix); });
}

}  // namespace

// The place counted from 1, or 0 when the side is not found. The final order comes first; until it
// holds the side, the place is read from the current table of its group in the first stage.
int leaguePlace(const Competition& league, int side) {
    const auto at = std::find(league.finalOrder.begin(), league.finalOrder.end(), side);
    if (at != league.finalOrder.end()) return (int)(at - league.finalOrder.begin()) + 1;
    if (league.stages.empty()) return 0;
    for (int g = 0; g < (int)league.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = league.table(0, g);
        for (size_t row = 0; row < table.size(); ++row)
            if (table[row].team == side) return (int)row + 1;
    }
    return 0;
}

// Goes through every stage instead of stopping at the first gap, since a side can be absent from
// one stage and stand in a later one. -1 means it stands in none.
int lastStageOf(const Competition& competition, int team) {
    int last = -1;
    for (int s = 0; s < (int)competition.stages.size(); ++s)
        if (standsIn(competition.stages[s], team)) last = s;
    return last;
}

std::vector<SeasonLine> seasonResults(int side) {
    std::vector<SeasonLine> lines;
    for (const Competition& c : g_career.season.competitions) {
        if (c.kind == KIND_FRIENDLIES) continue;
        const int stage = lastStageOf(c, side);
        // A side that is only listed among the entrants has no result yet and gets no line;
        // seasonEntries covers that case.
        if (stage < 0) continue;
        SeasonLine line{c.name, "", C_TXT};
        if (c.kind == KIND_LEAGUE) {
            const int place = leaguePlace(c, side);
            if (place == 0) continue;
            if (place == 1) line.colour = C_GOOD;
            // Must follow the colour for first place: movement overwrites line.colour when the
            // side goes up or down and leaves it alone otherwise. A champion going up reads
            // "CHAMPION ! - montée".
            const std::string suffix = movement(side, place, line.colour);
            line.text = (place == 1 ? std::string("CHAMPION !") : ordinal(place)) + suffix;
        } else {
            const Stage& reached = c.stages[stage];
            // The order of these cases matters: the winner also stands in the last tie, and a
            // qualified side would otherwise be called eliminated.
            if (c.winner == side) {
                line.text = "VAINQUEUR !";
                line.colour = C_GOOD;
            } else if (qualifiedFrom(c, side)) {
                const Competition* next = wentOnTo(c, side);
                // The next competition is named only once it lists the side; until then the line
                // says just "qualifié".
                line.text = next ? "qualifié pour " + next->name : std::string("qualifié");
                line.colour = C_GOOD;
            } else if (stage + 1 == (int)c.stages.size() && reached.ties.size() == 1 && c.finished) {
                line.text = "finaliste";
            } else {
                line.text = eliminatedAt(reached.name);
            }
            // Elimination is the fallback wording above, so for a cup still running it is replaced
            // here by the last round the side stands in.
            if (!c.finished && c.winner != side) line.text = "en course : " + reached.name;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SeasonLine> seasonEntries(int side) {
    std::vector<SeasonLine> lines;
    for (const Competition& c : g_career.season.competitions) {
        if (c.kind == KIND_FRIENDLIES) continue;
        std::string text;
        // Stops at the first round that lists the side, as text is then no longer empty. Each list
        // of entrants belongs to the round of the same index: r = 2 without a stage name becomes
        // ordinal(3) + " tour".
        for (size_t r = 0; r < c.entrants.size() && text.empty(); ++r) {
            if (!contains(c.entrants[r], side)) continue;
            const bool named = r < c.stageNames.size() && !c.stageNames[r].empty();
            text = "entrée : " + (named ? c.stageNames[r] : ordinal((int)r + 1) + " tour");
        }
        // Used only when no list of entrants had the side. In a league this gives the championship
        // marker, in a cup the first stage it stands in.
        for (size_t s = 0; s < c.stages.size() && text.empty(); ++s)
            if (standsIn(c.stages[s], side))
                text = c.kind == KIND_LEAGUE ? std::string(CHAMPIONSHIP) : "entrée : " + c.stages[s].name;
        if (!text.empty()) lines.push_back({c.name, text, c.kind == KIND_LEAGUE ? C_HI : C_TXT});
    }
    // The lines below read the team's record, so an invalid side has to leave here.
    if (!g_world.validTeam(side)) return lines;
    const Team& team = g_world.teams[side];
    const bool french = team.nation >= 0 && team.nation < NUM_NATIONS && std::string(NATIONS[team.nation].code) == "FRA";
    // Announces an entry that no competition shows yet: only for a French senior side without a
    // parent club, while the national phase has no competition and no earlier line starts with the
    // cup's name.
    if (french && team.parent < 0 && team.category == CAT_SENIOR && !anyLineStartsWith(lines, "Coupe de France") &&
        g_career.cdfNationalComp < 0) {
        const int level = teamLevel(side);
        // The holder enters at this stage from any level. Below level 1 nothing is announced.
        if (level == 0 || g_career.cdfHolder == side)
            lines.push_back({"Coupe de France", "entrée : 32es de finale (janvier)", C_TXT});
        else if (level == 1)
            lines.push_back({"Coupe de France", "entrée : 7e tour (phase nationale)", C_TXT});
    }
    const int u19 = g_career.u19Pyramid();
    int pyramid = -1;
    // Relies on evaluation from left to right: tierOfTeam fills pyramid before it is compared with
    // u19. Only a side in the top tier of the U19 pyramid qualifies for the line.
    if (team.category == CAT_U19 && !anyLineStartsWith(lines, "Coupe Tolmière") && g_career.u19CupComp < 0 &&
        u19 >= 0 && g_career.tierOfTeam(side, &pyramid) == 0 && pyramid == u19)
        lines.push_back({"Coupe Tolmière", "entrée : 1er tour fédéral", C_TXT});
    // Championships move to the front; the stable version keeps the season order within both
    // parts, with the announced cup entries last.
    std::stable_partition(lines.begin(), lines.end(), [](const SeasonLine& line) { return line.text == CHAMPIONSHIP; });
    return lines;
}
