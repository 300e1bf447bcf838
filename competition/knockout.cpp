// Knock-out stages: the stage builder, the knock-out draw, the round-by-round
// draw of single-match cups, bracket pairing, round names and club seeds.
#include <algorithm>
#include <tuple>

#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/legends.h"
#include "career/national_cups.h"
#include "competition/comp_internal.h"
#include "competition/season.h"
#include "editor/compedit.h"
#include "platform/crashlog.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// Weeks between the two legs of a tie, by format.
double returnOffset(int format) {
    // Round dates count in weeks and the calendar takes the week from their whole part, so 0.5 can
    // keep both legs in one week (8.1 and 8.6) or push the return into the next (8.6 and 9.1).
    switch (format) {
    case FMT_CHAMPIONS_2003:
    case FMT_CUP_2003:
        return 2.0;
    case FMT_QUALIFYING:
    case FMT_LEAGUE_PHASE:
        return 1.0;
    default:
        return 0.5;
    }
}

// Kinds whose knock-out matches go straight to penalties (outside a neutral
// final for all but the last two).
bool penaltiesKind(int kind) {
    return kind == 4 || kind == 5 || (kind >= 15 && kind <= 18) || (kind >= 23 && kind <= 27);
}

// Venue and shoot-out flags of a new tie's first or single match.
void setTieFlags(const Competition& c, MatchRes& m, const std::string& name, bool neutralFinal) {
    // This line sets the flag to 0 or 1; the rules below only raise it to 1, so it has to come
    // first.
    m.pensOnly = (marneCupPart(c) >= 0 || c.kind == KIND_YOUTH_CENTRE) ? 1 : 0;
    if (neutralFinal) m.neutral = 1;
    else if (c.format == FMT_TOURNAMENT)
        m.neutral = (c.kind == KIND_HOME_TOURNAMENT || c.kind == KIND_PENALTY_POINTS || isContinentalKind(c.kind)) ? 0 : 1;

    // A neutral final of the penalty kinds is left out here, except for kinds 26 and 27, which go
    // straight to penalties even then.
    if (c.format == FMT_SUPER_CUP) m.pensOnly = 1;
    else if (penaltiesKind(c.kind) && (!neutralFinal || c.kind == 26 || c.kind == 27)) m.pensOnly = 1;

    // The name is compared whole. Callers pass it without the leg suffix, so both exceptions below
    // recognise a final by exactly "Finale".
    if (c.kind == KIND_EDITOR_CUP && name != "Finale") {
        const EditorCupDef* cup = editorCupById(c.contextId);
        if (cup && !cup->extraTime) m.pensOnly = 1;
    }
    if (c.kind == KIND_NATIONAL_CUP && g_career.mode == MODE_CLUB && name != "Finale" &&
        !nationalCupExtraTime(g_career, c))
        m.pensOnly = 1;

    // Runs last because it overrides the venue chosen above, even for a neutral final: the host
    // plays at home. The swap changes the fixture itself, so the caller must read the sides back
    // from it.
    if (c.format == FMT_TOURNAMENT && c.hostTeam >= 0 && (m.home == c.hostTeam || m.away == c.hostTeam)) {
        m.neutral = 0;
        if (m.away == c.hostTeam) std::swap(m.home, m.away);
    }
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Appends one stage and leaves currentStage alone; koRound and cupRound set it themselves
// beforehand. The returned reference goes stale as soon as another stage is added.
Stage& Competition::addKOStage(const std::vector<Pairing>& pairs, int legs, double date, const std::string& name,
                               bool neutralFinal) {
    noteCompetitionChange(*this);
    // The planned date is replaced for these contexts. The field is taken as twice the number of
    // pairs, so a bye counts as two teams: 3 pairs give 6 even when one of them is a bye.
    if (kind == KIND_LEGENDS && contextId >= 0 && contextId <= 21)
        date = legendRoundTime(contextId, 2 * (int)pairs.size(), name);

    Stage stage;
    stage.type = STAGE_KNOCKOUT;
    stage.legs = legs;
    stage.name = name;
    Round first;
    first.date = date;
    first.name = legs == 2 ? name + " (aller)" : name;
    Round second;
    second.date = date + returnOffset(format);
    second.name = name + " (retour)";

    for (const Pairing& p : pairs) {
        Tie tie{};
        tie.teamA = p.first;
        // The fixture's link back to its tie. Each pair pushes exactly one tie, byes included, so
        // this index matches the position in the stage.
        const int16_t tieIndex = (int16_t)stage.ties.size();
        // A negative opponent marks a bye: the winner is known at once and no fixture is made. If
        // every pair is a bye, the round is still added, but with no matches.
        if (p.second < 0) {
            tie.winner = p.first;
            stage.ties.push_back(tie);
            continue;
        }
        MatchRes m = newFixture(p.first, p.second, -1, tieIndex);
        setTieFlags(*this, m, name, neutralFinal);
        // The host of a tournament may have been swapped to the first leg's home side.
        tie.teamA = m.home;
        tie.teamB = m.away;
        if (legs == 2) {
            // Built from the sides after any host swap, so the two legs are always reversed. The
            // flags set on the first leg are not carried over, and only this leg is decisive.
            MatchRes ret = newFixture(m.away, m.home, -1, tieIndex);
            ret.decisive = 1;
            ret.leg = 1;
            tie.firstLeg = appendFixture(*this, m);
            tie.secondLeg = appendFixture(*this, ret);
            first.matches.push_back(tie.firstLeg);
            second.matches.push_back(tie.secondLeg);
        } else {
            m.decisive = 1;
            tie.firstLeg = appendFixture(*this, m);
            first.matches.push_back(tie.firstLeg);
        }
        stage.ties.push_back(tie);
    }
    stage.rounds.push_back(std::move(first));
    if (legs == 2) stage.rounds.push_back(std::move(second));
    stages.push_back(std::move(stage));
    return stages.back();
}

void Competition::koRound(std::vector<int32_t> teams, int legs, double date, const std::string& roundName,
                          bool neutral) {
    noteCompetitionChange(*this);
    crashMark("tirage au sort : %s - %s (%d équipes)", name.c_str(), roundName.c_str(), (int)teams.size());
    std::vector<Pairing> pairs;

    // The search is case-sensitive: "Finale" does not match "16es de finale", which therefore
    // stays a seeded draw. Rewording a round name can change how its teams are drawn.
    const bool openDraw = ((format == FMT_CHAMPIONS_2003 || format == FMT_CUP_2003 || format == FMT_QUALIFYING) &&
                           (contains(roundName, "Quarts") || contains(roundName, "Demi") ||
                            contains(roundName, "Finale"))) ||
                          (format == FMT_CUP_2003 && contains(roundName, "8es"));
    if (openDraw) {
        g_rng.shuffle(teams);
        // After the shuffle the last team is a random one, so the bye is down to luck here, unlike
        // in the seeded draw below.
        if (teams.size() % 2 == 1) {
            pairs.push_back({teams.back(), -1});
            teams.pop_back();
        }
        for (size_t i = 0; i + 1 < teams.size(); i += 2) pairs.push_back({teams[i], teams[i + 1]});
    } else {
        if (format == FMT_WOMEN_CUP || format == FMT_CHAMPIONS_2003 || format == FMT_CUP_2003) {
            // Clubs that joined at this round of the 2003-04 cup are seeded first.
            std::vector<int32_t> protectedSet;
            if (format == FMT_CUP_2003 && (roundName == "16es de finale" || roundName == "3e tour") &&
                entrants.size() > 3)
                protectedSet = entrants[3];
            auto isProtected = [&](int32_t t) {
                return std::find(protectedSet.begin(), protectedSet.end(), t) != protectedSet.end();
            };
            // Protected clubs come first whatever their seed, then the higher seed. The stable
            // sort keeps equal clubs in the order they were passed in.
            std::stable_sort(teams.begin(), teams.end(), [&](int32_t a, int32_t b) {
                bool pa = isProtected(a), pb = isProtected(b);
                if (pa != pb) return pa;
                return clubSeed(a) > clubSeed(b);
            });
        } else {
            std::stable_sort(teams.begin(), teams.end(),
                             [](int32_t a, int32_t b) { return teamStrength(a) > teamStrength(b); });
        }
        // The best-placed team gets the bye and leaves before the halves are cut. With 7 teams,
        // the first goes through, the next 3 are seeds and the last 3 their opponents.
        if (teams.size() % 2 == 1) {
            pairs.push_back({teams.front(), -1});
            teams.erase(teams.begin());
        }
        const size_t half = teams.size() / 2;
        std::vector<int32_t> seeds(teams.begin(), teams.begin() + half);
        std::vector<int32_t> others(teams.begin() + half, teams.end());
        g_rng.shuffle(seeds);
        g_rng.shuffle(others);
        // Nation rule: swap a same-nation opponent with the first one that
        // suits both pairs.
        for (size_t i = 0; i < half; ++i) {
            if (!sameNation(seeds[i], others[i])) continue;
            for (size_t k = 0; k < half; ++k) {
                // The opponent handed to pair k shares the nation of seed i, so seed k must be of
                // another nation or the clash would only move. With seeds FR, ES and opponents FR,
                // IT, the swap gives FR-IT and ES-FR. If no pair fits, the clash stays.
                if (k == i || sameNation(others[k], seeds[i]) || sameNation(seeds[k], seeds[i])) continue;
                std::swap(others[i], others[k]);
                break;
            }
        }
        for (size_t i = 0; i < half; ++i) {
            if (legs == 2) pairs.push_back({others[i], seeds[i]});  // the seed hosts the return
            else if (g_rng.uniform() < 0.5f) pairs.push_back({seeds[i], others[i]});
            else pairs.push_back({others[i], seeds[i]});
        }
    }
    // The size before the stage is added is the new stage's index. closeRounds calls
    // onStageFinished only for the current stage, so this must precede the call below.
    currentStage = (int32_t)stages.size();
    addKOStage(pairs, legs, date, roundName, neutral);
}

void Competition::cupRound(int round, const std::vector<int32_t>& field) {
    noteCompetitionChange(*this);
    const int n = (int)field.size();
    crashMark("tirage au sort (coupe) : %s - tour %d (%d équipes)", name.c_str(), round + 1, n);

    // Survivors S, ties T and byes B.
    const int survivors = cupRoundSurvivors(*this, round, n);
    // A tie sends one team out and a bye none, so 2 * ties + byes is always n. With 12 teams and 8
    // survivors: 4 ties and 4 byes.
    int ties = n - survivors;
    int byes = survivors - ties;

    // Established clubs before clubs in their first season, each by strength.
    std::vector<int32_t> ordered = field;
    auto firstSeason = [&](int32_t t) { return clubFirstSeason(t); };
    std::stable_sort(ordered.begin(), ordered.end(), [&](int32_t a, int32_t b) {
        bool fa = firstSeason(a), fb = firstSeason(b);
        if (fa != fb) return !fa;
        return teamStrength(a) > teamStrength(b);
    });
    const int established = (int)std::count_if(ordered.begin(), ordered.end(),
                                                [&](int32_t t) { return !firstSeason(t); });

    // Byes go to established clubs only: trade byes for ties until they suffice,
    // or play a balancing match when the field cannot be split.
    if (established < byes) {
        // Each step turns two byes into one tie, which also lowers the number of survivors. With
        // 12 teams, 4 ties, 4 byes and one established club, it goes to 5 and 2, then 6 and 0. The
        // limit is reached with a bye left only when the field is odd and has no established club.
        const int limit = n / 2;
        while (true) {
            if (ties >= limit) {
                if (n >= 3) {
                    nextRound = round + 1;
                    g_rng.shuffle(ordered);
                    // Two drawn teams play and the rest wait. The winner and the waiting teams
                    // make n - 1, an even number: 9 teams leave 7 waiting and 8 afterwards.
                    heldTeams.assign(ordered.begin() + 2, ordered.end());
                    deferredStage = round;
                    currentStage = (int32_t)stages.size();
                    double roundDate = round >= 0 && round < (int)stageDates.size() ? stageDates[round] : firstDate;
                    // Dates are in weeks, so 1/7 puts the match one day before the round. A round
                    // dated exactly 10.0 gives 9.857, which falls in week 9.
                    addKOStage({{ordered[0], ordered[1]}}, 1, roundDate - 1.0 / 7.0, BALANCING_MATCH,
                               false);
                    return;
                }
                // Reached with a single team: no tie and one bye, which it gets even in its first
                // season.
                ties = std::max(ties, limit);
                byes = n - 2 * ties;
                break;
            }
            ties += 1;
            byes -= 2;
            if (established >= byes) break;
        }
    }
    nextRound = round + 1;

    std::vector<int32_t> list;
    std::vector<int32_t> byeTeams;
    if (kind == KIND_LEAGUE_CUP && round >= 4 && byes == 0) {
        list = field;  // a drawn bracket keeps its order
    } else {
        // The front of the sorted list holds the strongest established clubs, so they are the ones
        // that skip the round.
        byeTeams.assign(ordered.begin(), ordered.begin() + byes);
        list.assign(ordered.begin() + byes, ordered.end());
        g_rng.shuffle(list);
        // Neighbours in the list meet, so sorting by place pairs nearby clubs. The shuffle before
        // it still decides the order among clubs of one department, since the sort is stable.
        if (regionalDraw && round < paramA) {
            auto geo = [](int32_t t) {
                const Team& team = g_world.teams[t];
                return std::tuple(team.region, team.district, team.department);
            };
            std::stable_sort(list.begin(), list.end(), [&](int32_t a, int32_t b) {
                if (!g_world.validTeam(a) || !g_world.validTeam(b)) return false;
                return geo(a) < geo(b);
            });
        }
    }

    std::vector<Pairing> pairs;
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        Pairing p{list[i], list[i + 1]};
        // The first of a pair is at home. Levels 1 and 3 are swapped so that level 3 hosts; levels
        // 1 and 2 stay as drawn.
        if (lowerTierHosts == 1 && teamLevel(p.second) >= teamLevel(p.first) + 2) std::swap(p.first, p.second);
        pairs.push_back(p);
    }
    for (int32_t t : byeTeams) pairs.push_back({t, -1});

    // Exactly two teams are left. Three teams also give one tie, but with a bye, so that round is
    // not the final.
    const bool final = ties == 1 && byes == 0;
    const std::string roundName = cupRoundName(*this, round, n, final);
    double date;
    // A planned date wins. Otherwise the first round takes the cup's first date, and a later one
    // comes two weeks after the last round of the latest stage.
    if (round >= 0 && round < (int)stageDates.size()) date = stageDates[round];
    else if (stages.empty() || stages.back().rounds.empty()) date = firstDate;
    else date = stages.back().rounds.back().date + 2.0;

    currentStage = (int32_t)stages.size();
    addKOStage(pairs, 1, date, roundName, final && neutralFinal);
}

// Keeps the order given and draws nothing: five teams give 1-2, 3-4 and a bye for the fifth.
std::vector<Pairing> bracketPairs(const std::vector<int32_t>& teams) {
    std::vector<Pairing> pairs;
    for (size_t i = 0; i < teams.size(); i += 2)
        pairs.push_back({teams[i], i + 1 < teams.size() ? teams[i + 1] : -1});
    return pairs;
}

// One round can at most halve the field. For 40 teams and a target of 32, 32 go on (8 ties, 24
// byes); for 80 teams the same target is out of reach and 40 go on. A target of 0 counts as none.
int cupRoundSurvivors(const Competition& c, int round, int n) {
    const int half = (n + 1) / 2;
    int planned = half;
    if (round >= 0 && round < (int)c.roundSurvivors.size() && c.roundSurvivors[round] > 0)
        planned = std::min(c.roundSurvivors[round], n);
    const int survivors = 2 * planned >= n ? planned : half;
    // A planned target the field cannot go below halves it instead (one bye on
    // an odd field); an empty field has no survivor, so no tie and no bye
    // reach past it.
    return survivors >= n ? half : survivors;
}

std::string cupRoundName(const Competition& c, int round, int n, bool final) {
    if (final) return "Finale";
    return round >= 0 && round < (int)c.stageNames.size() ? c.stageNames[round] : koName(n);
}

// Every screen names a round by this one table, in the short forms the
// planned names of the cups use too ("8es de finale", "16es de finale").
std::string koName(int teamCount) {
    // The count is of the teams entering the round, not of its ties. Sizes outside the table, such
    // as 12, become "Tour à 12".
    switch (teamCount) {
    case 2: return "Finale";
    case 4: return "Demi-finales";
    case 8: return "Quarts de finale";
    case 16: return "8es de finale";
    case 32: return "16es de finale";
    case 64: return "32es de finale";
    default: return fmt("Tour à %d", teamCount);
    }
}

float clubSeed(int team) {
    if (!g_world.validTeam(team)) return 0.0f;
    const Team& t = g_world.teams[team];
    float seed = 0;
    for (float points : t.coeffPoints) seed += points;
    // The range check guards the table lookup. A nation that no country entry matches adds
    // nothing, and the club keeps its own points.
    if (t.nation >= 0 && t.nation < NUM_NATIONS) {
        for (const UefaCountry& country : g_career.uefaCountries) {
            if (country.code != NATIONS[t.nation].code) continue;
            float sum = 0;
            for (float points : country.seasons) sum += points;
            seed += 0.33f * sum;
            break;
        }
    }
    // Strength mostly separates clubs whose points are equal. A club with 20 points, a country
    // total of 50 and a strength of 80 gets 20 + 16.5 + 0.08 = 36.58.
    return seed + 0.001f * t.strength;
}
