// Stage ends of the group-stage tournaments (format 3) and of the two
// continental cups of the 2003-04 shape (formats 6 and 7).
#include <algorithm>

#include "career/modes/legends.h"
#include "competition/comp_internal.h"
#include "world/rng.h"

namespace {

constexpr int ROUND_OF_16_SHUFFLES = 500;

int groupOfTeam(const Stage& stage, int32_t team) {
    for (size_t g = 0; g < stage.groups.size(); ++g)
        if (std::find(stage.groups[g].begin(), stage.groups[g].end(), team) != stage.groups[g].end()) return (int)g;
    return -1;
}

// A player-made competition that plans its knock-out legs: entry 1 for the
// final, entry 0 for every other round.
bool customWithLegs(const Competition& c) {
    return c.contextId == CUSTOM_COMPETITION_ID && c.stageLegs.size() >= 2;
}

// Name of a bracket round of n teams. An odd round, one of whose teams rests,
// is named after the bracket it opens (3 teams: the semi-finals, one of them
// through on a bye), so the rounds after it read on to the final.
std::string bracketRoundName(int n) {
    if (n % 2 == 0 || n < 3) return koName(n);
    int bracket = 2;
    while (bracket < n) bracket *= 2;
    return koName(bracket);
}

int groupStageCount(const Competition& c) {
    return (int)std::count_if(c.stages.begin(), c.stages.end(), [](const Stage& s) { return s.type == STAGE_LEAGUE; });
}

}  // namespace

// Order in which h seeded pairings are played so that the two best seeds can
// only meet in the final: (0), then each entry x of a sequence of length m
// becomes x and 2m - 1 - x. For h not a power of two the sequence grows to the
// next power of two and keeps only the entries below h, so each pairing comes
// once and none past the end.
std::vector<int> seedingOrder(int h) {
    std::vector<int> seq = {0};
    while ((int)seq.size() < h) {
        const int m = (int)seq.size();
        std::vector<int> grown;
        for (int x : seq) {
            grown.push_back(x);
            grown.push_back(2 * m - 1 - x);
        }
        seq = std::move(grown);
    }
    seq.erase(std::remove_if(seq.begin(), seq.end(), [h](int x) { return x >= h; }), seq.end());
    return seq;
}

namespace {

// First knock-out round of a tournament when no official bracket fits: the
// qualified teams are seeded by their rank and record, best against worst,
// never two of one group when a swap avoids it; with an odd count the middle
// seed rests, so no qualified team is left out.
void seededBracket(Competition& c, int groupStage) {
    const Stage& stage = c.stages[groupStage];
    std::vector<std::vector<Standing>> tables;
    std::vector<Standing> byRank[4];
    for (size_t g = 0; g < stage.groups.size(); ++g) {
        tables.push_back(c.table(groupStage, (int)g));
        for (size_t r = 0; r < 4 && r < tables.back().size(); ++r) byRank[r].push_back(tables.back()[r]);
    }
    for (auto& rows : byRank) sortStandings(rows);

    std::vector<int32_t> qualified;
    auto take = [&](const std::vector<Standing>& rows, size_t count) {
        for (size_t i = 0; i < rows.size() && i < count; ++i) qualified.push_back(rows[i].team);
    };
    const int perGroup = c.groupQualifiers;
    take(byRank[0], byRank[0].size());
    if (perGroup >= 2) take(byRank[1], byRank[1].size());
    take(byRank[2], perGroup >= 3 ? byRank[2].size() : (size_t)std::max(0, c.bestThirds));
    if (perGroup >= 4) take(byRank[3], byRank[3].size());
    if (stage.groups.size() == 1 && perGroup > 1) {
        qualified.clear();
        for (size_t i = 0; i < tables[0].size() && (int)i < perGroup; ++i) qualified.push_back(tables[0][i].team);
    }

    const int count = (int)qualified.size();
    const int h = count / 2;
    // With an odd count the middle seed is left over: he waits out this round.
    const int32_t resting = count % 2 != 0 ? qualified[h] : -1;
    std::vector<int32_t> top(qualified.begin(), qualified.begin() + h);
    std::vector<int32_t> bottom(qualified.rbegin(), qualified.rend());  // last qualified first
    bottom.resize(h);
    for (int i = 0; i < h; ++i) {
        if (groupOfTeam(stage, top[i]) != groupOfTeam(stage, bottom[i])) continue;
        for (int j = i + 1; j < h; ++j) {
            if (groupOfTeam(stage, top[i]) != groupOfTeam(stage, bottom[j]) &&
                groupOfTeam(stage, top[j]) != groupOfTeam(stage, bottom[i])) {
                std::swap(bottom[i], bottom[j]);
                break;
            }
        }
    }
    std::vector<Pairing> pairs;
    for (int k : seedingOrder(h)) pairs.push_back({top[k], bottom[k]});
    // The resting seed comes right after the best seed's pairing, so that the
    // next round pairs him with its winner rather than giving him a second bye.
    if (resting >= 0) pairs.insert(pairs.begin() + std::min<size_t>(1, pairs.size()), {resting, -1});

    const double date = c.stageDates.empty() ? lastRoundDate(c, groupStage) + 1.0 : c.stageDates[0];
    int legs = (count > 2 && c.meetings == 2 && perGroup < 4) ? 2 : 1;
    if (customWithLegs(c)) legs = count == 2 ? c.stageLegs[1] : c.stageLegs[0];
    const bool plannedName = !c.stageNames.empty() && (c.kind == KIND_NAMED_KNOCKOUT || customWithLegs(c));
    const std::string name = plannedName ? c.stageNames[0] : bracketRoundName(count);
    c.currentStage = (int32_t)c.stages.size();
    c.addKOStage(pairs, legs, date, name, legs == 1 && count == 2);
}

void tournamentGroupsFinished(Competition& c) {
    const int groupStage = c.currentStage;
    std::vector<Pairing> pairs;
    if (!officialBracket(c, groupStage, pairs)) {
        seededBracket(c, groupStage);
        return;
    }
    const int legs = (c.meetings == 2 && pairs.size() > 1) ? 2 : 1;
    const double date = c.stageDates.empty() ? lastRoundDate(c, groupStage) + 1.0 : c.stageDates[0];
    c.currentStage = (int32_t)c.stages.size();
    c.addKOStage(pairs, legs, date, koName(2 * (int)pairs.size()), pairs.size() == 1);
}

void tournamentRoundFinished(Competition& c, const std::vector<int32_t>& winners, const std::vector<int32_t>& losers) {
    const int s = (int)c.stages.size();
    // Nobody left ends the tournament too, rather than drawing empty rounds forever.
    if (winners.size() <= 1) {
        finishCompetition(c, singleSurvivor(winners));
        return;
    }
    const int dates = (int)c.stageDates.size();
    const double date = dates == 0 ? lastRoundDate(c, c.currentStage) + 1.0
                                   : c.stageDates[std::max(1, std::min(s, dates)) - 1];
    const bool twoLeft = winners.size() == 2;
    if (twoLeft && c.thirdPlaceMatch && losers.size() >= 2)
        c.addKOStage({{losers[0], losers[1]}}, 1, date - 0.2, THIRD_PLACE_MATCH, true);
    c.currentStage = (int32_t)c.stages.size();

    std::string name = bracketRoundName((int)winners.size());
    if (c.kind == KIND_NAMED_KNOCKOUT || customWithLegs(c))
        name = plannedOr(c.stageNames, s - groupStageCount(c), name);
    int legs = (c.meetings == 2 && c.groupQualifiers < 4 && winners.size() > 2) ? 2 : 1;
    if (customWithLegs(c)) legs = twoLeft ? c.stageLegs[1] : c.stageLegs[0];
    c.addKOStage(bracketPairs(winners), legs, date, name, legs == 1 && twoLeft);
}

// The round of 16 of the 2003-04 champions' cup: group winners against
// runners-up, never of the same group or nation while one of 500 shuffles allows.
void championsRoundOf16(Competition& c) {
    const int groupStage = c.currentStage;
    const Stage& stage = c.stages[groupStage];
    std::vector<int32_t> first, second, thirds;
    std::vector<int> firstGroup, secondGroup;
    for (size_t g = 0; g < stage.groups.size(); ++g) {
        std::vector<Standing> table = c.table(groupStage, (int)g);
        if (table.size() < 3) continue;
        first.push_back(table[0].team);
        firstGroup.push_back((int)g);
        second.push_back(table[1].team);
        secondGroup.push_back((int)g);
        thirds.push_back(table[2].team);
    }
    c.groupThirds = thirds;

    auto valid = [&](const std::vector<int>& p) {
        for (size_t i = 0; i < p.size(); ++i)
            if (firstGroup[i] == secondGroup[p[i]] || sameNation(first[i], second[p[i]])) return false;
        return true;
    };
    std::vector<int> p(second.size());
    for (size_t i = 0; i < p.size(); ++i) p[i] = (int)i;
    std::vector<int> chosen;
    for (int attempt = 0; attempt < ROUND_OF_16_SHUFFLES; ++attempt) {
        g_rng.shuffle(p);
        if (attempt == 0) chosen = p;
        if (valid(p)) {
            chosen = p;
            break;
        }
    }
    std::vector<Pairing> pairs;
    for (size_t i = 0; i < first.size(); ++i) pairs.push_back({second[chosen[i]], first[i]});  // winner hosts the return
    c.currentStage = (int32_t)c.stages.size();
    c.addKOStage(pairs, 2, requiredDate(c, 9, dateAfterLastRound(c, 0.0)), "8es de finale", false);
}

}  // namespace

void tournamentStageFinished(Competition& c, const std::vector<int32_t>& winners, const std::vector<int32_t>& losers) {
    if (c.kind == KIND_LEGENDS && legendStageFinished(c, winners)) return;
    if (c.stages[c.currentStage].type == STAGE_LEAGUE) tournamentGroupsFinished(c);
    else tournamentRoundFinished(c, winners, losers);
}

void championsCupStageFinished(Competition& c, const std::vector<int32_t>& winners,
                               const std::vector<int32_t>& losers) {
    // Its creator plans 13 dates (qualifying rounds, six matchdays, four
    // knock-out rounds) and the names of the three qualifying rounds; a
    // missing one is logged and the round goes a week after the last.
    const int s = (int)c.stages.size();
    const Stage& ended = c.stages[c.currentStage];
    if (ended.type == STAGE_KNOCKOUT && s < 4) {
        if (s == 3) c.extraTeams = losers;  // they drop to the other continental cup
        std::vector<int32_t> list = withEntrants(c, winners, s);
        if (s < 3) {
            const std::string name = plannedOr(c.stageNames, s, koName((int)list.size()));
            c.koRound(list, 2, requiredDate(c, s, dateAfterLastRound(c, 0.0)), name, false);
            return;
        }
        const int n = (int)list.size();
        const int groupCount = std::max(1, n / 4);
        std::vector<std::vector<int32_t>> groups = n >= 32 && n <= 35 ? drawGroupsUCL(list, groupCount, c.hostTeam)
                                                                       : drawGroups(list, groupCount, c.hostTeam);
        std::vector<double> matchdays;
        double previous = latestRoundDate(c);
        for (int i = 3; i <= 8; ++i) matchdays.push_back(previous = requiredDate(c, i, previous + 1.0));
        c.currentStage = 3;
        c.addGroupStage(groups, 2, matchdays, "Phase de groupes");
        return;
    }
    if (ended.type == STAGE_LEAGUE) {
        championsRoundOf16(c);
        return;
    }
    if (winners.size() <= 1) {
        finishCompetition(c, singleSurvivor(winners));
        return;
    }
    const size_t n = winners.size();
    const std::string name = n == 8 ? "Quarts de finale" : n == 4 ? "Demi-finales" : n == 2 ? "Finale" : koName((int)n);
    const double date = requiredDate(c, n == 8 ? 10 : n == 4 ? 11 : 12, dateAfterLastRound(c, 0.0));
    if (n == 2) {
        c.currentStage = s;
        c.addKOStage({{winners[0], winners[1]}}, 1, date, "Finale", true);
        return;
    }
    c.koRound(winners, 2, date, name, false);
}

void continentalCupStageFinished(Competition& c, const std::vector<int32_t>& winners) {
    const int s = (int)c.stages.size();
    if (winners.size() == 1 && s >= 3) {
        finishCompetition(c, winners[0]);
        return;
    }
    // Rounds 1 and 3 wait for the clubs dropping out of the champions' cup.
    if ((s == 1 || s == 3) && !(c.readyStages & (1 << s))) {
        c.heldTeams = winners;
        c.deferredStage = s;
        return;
    }
    std::vector<int32_t> list = withEntrants(c, winners, s);
    // Nobody through and nobody joining (a cup without entrants): it ends
    // without a winner instead of drawing empty rounds for ever.
    if (list.empty()) {
        finishCompetition(c, -1);
        return;
    }
    const bool final = list.size() == 2;
    c.koRound(list, final ? 1 : 2, plannedOr(c.stageDates, s, dateAfterLastRound(c, 38.0)),
              plannedOr(c.stageNames, s, koName((int)list.size())), final);
}
