// Round-robin scheduling and the builders of leagues and group stages.
#include <algorithm>

#include "career/international/confed_cups.h"
#include "career/modes/legends.h"
#include "competition/comp_internal.h"
#include "world/rng.h"
#include "world/text.h"

Schedule roundRobin(std::vector<int32_t> teams, int legs) {
    g_rng.shuffle(teams);
    if (teams.size() % 2 == 1) teams.push_back(-1);  // rest marker
    const int n = (int)teams.size();
    Schedule rounds;
    if (n < 2) return rounds;

    // Circle method: the last entry stays put, the others turn around it.
    const int m = n - 1;
    const int fixed = teams[n - 1];
    for (int r = 0; r < m; ++r) {
        std::vector<Pairing> round;
        auto meet = [&](int home, int away) {
            if (home >= 0 && away >= 0) round.push_back({home, away});
        };
        if (r % 2 == 0) meet(fixed, teams[r]);
        else meet(teams[r], fixed);
        if (n > 3) {
            for (int j = 1; j < std::max(n / 2, 2); ++j) {
                int a = teams[(r + j) % m];
                int b = teams[((r - j) % m + m) % m];
                if (j % 2 == 0) meet(a, b);
                else meet(b, a);
            }
        }
        rounds.push_back(std::move(round));
    }

    // Further cycles replay the first one shifted by the cycle number, home and
    // away swapped on odd cycles.
    const int cycles = std::min(legs, 4);
    for (int c = 1; c < cycles; ++c) {
        for (int i = 0; i < m; ++i) {
            std::vector<Pairing> round = rounds[(i + c) % m];
            if (c % 2 == 1)
                for (Pairing& p : round) std::swap(p.first, p.second);
            rounds.push_back(std::move(round));
        }
    }
    return rounds;
}

void Competition::setupLeague(const std::vector<int32_t>& teams, int meetingCount, double first, double last,
                              int groupCount) {
    noteCompetitionChange(*this);
    // A group count below 1 can come from an edit file or a custom competition;
    // it means one table.
    groupCount = std::max(groupCount, 1);
    meetings = meetingCount;
    firstDate = first;
    lastDate = last;

    Stage stage;
    stage.type = STAGE_LEAGUE;
    stage.legs = meetingCount;
    stage.name = groupCount >= 2 ? "Phase de groupes" : "Championnat";
    stage.groups.assign(groupCount, {});
    for (size_t i = 0; i < teams.size(); ++i) stage.groups[i % groupCount].push_back(teams[i]);

    std::vector<Schedule> schedules;
    size_t roundCount = 0;
    for (const auto& group : stage.groups) {
        schedules.push_back(roundRobin(group, meetingCount));
        roundCount = std::max(roundCount, schedules.back().size());
    }

    // Exactly the room of the fixtures made here: the competitions of a
    // season are kept until the season ends.
    size_t fixtures = matches.size();
    for (const Schedule& schedule : schedules)
        for (const auto& pairings : schedule) fixtures += pairings.size();
    matches.reserve(fixtures);
    stage.rounds.reserve(roundCount);
    for (size_t f = 0; f < roundCount; ++f) {
        Round round;
        round.name = fmt("Journée %d", (int)f + 1);
        round.date = roundCount == 1 ? first : first + (double)f * (last - first) / (double)(roundCount - 1);
        size_t inRound = 0;
        for (const Schedule& schedule : schedules) inRound += f < schedule.size() ? schedule[f].size() : 0;
        round.matches.reserve(inRound);
        for (size_t g = 0; g < schedules.size(); ++g) {
            if (f >= schedules[g].size()) continue;
            for (const Pairing& p : schedules[g][f])
                round.matches.push_back(appendFixture(*this, newFixture(p.first, p.second, (int16_t)g, -1)));
        }
        stage.rounds.push_back(std::move(round));
    }
    stages.push_back(std::move(stage));
}

// The host rule of a tournament's group stage: the host plays every match at
// home, every other match is at a neutral venue. Tournaments played at the
// clubs' own grounds and player-made competitions keep home and away as drawn.
static bool hostRuleApplies(const Competition& c) {
    return c.format == FMT_TOURNAMENT && c.kind != KIND_HOME_TOURNAMENT && c.kind != KIND_PENALTY_POINTS &&
           c.kind != KIND_NAMED_KNOCKOUT && c.contextId != CUSTOM_COMPETITION_ID && !isContinentalKind(c.kind);
}

void Competition::addGroupStage(const std::vector<std::vector<int32_t>>& drawn, int legs,
                                const std::vector<double>& dates, const std::string& stageName) {
    noteCompetitionChange(*this);
    Stage stage;
    stage.type = STAGE_LEAGUE;
    stage.legs = legs;
    stage.name = stageName;
    stage.groups = drawn;

    std::vector<Schedule> schedules;
    size_t roundCount = 0;
    for (const auto& group : drawn) {
        schedules.push_back(roundRobin(group, legs));
        roundCount = std::max(roundCount, schedules.back().size());
    }

    const bool hostRule = hostRuleApplies(*this);
    const int host = hostTeam;
    const int count = (int)dates.size();
    for (int r = 0; r < (int)roundCount; ++r) {
        Round round;
        if (count == 0) round.date = r;
        else round.date = dates[std::min(r, count - 1)] + (r >= count ? r + 1 - count : 0);
        if (kind == KIND_LEGENDS && contextId >= 0 && contextId <= 21)
            round.date = legendGroupTime(contextId, (int)stages.size(), r, (int)roundCount);
        round.name = stageName + fmt(" - J%d", r + 1);
        for (size_t g = 0; g < schedules.size(); ++g) {
            if (r >= (int)schedules[g].size()) continue;
            for (const Pairing& p : schedules[g][r]) {
                MatchRes m = newFixture(p.first, p.second, (int16_t)g, -1);
                if (hostRule) {
                    if (host >= 0 && m.away == host) std::swap(m.home, m.away);
                    m.neutral = (host >= 0 && m.home == host) ? 0 : 1;
                }
                round.matches.push_back(appendFixture(*this, m));
            }
        }
        stage.rounds.push_back(std::move(round));
    }
    stages.push_back(std::move(stage));
}

const std::string& Competition::roundName(int stage, int round) const {
    return stages[stage].rounds[round].name;
}
