// The career's honours log and the teams' own honour lines.
#include "career/honours.h"

#include "career/career.h"
#include "career/super_cups.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The beaten side of a cup's final: the last stage counts only when it is a
// single tie; -1 otherwise.
int32_t beatenFinalist(const Competition& comp) {
    if (comp.stages.empty()) return -1;
    const Stage& last = comp.stages.back();
    if (last.ties.size() != 1) return -1;
    const Tie& tie = last.ties[0];
    return tie.teamA == comp.winner ? tie.teamB : tie.teamA;
}

// The first league of the national pool of tier `tier` of pyramid `p`; -1 none.
int nationalLeague(const Career& career, int p, int tier) {
    const Pyramid& pyramid = career.pyramids[p];
    const int q = pyramid.poolIndex(tier, 0);
    if (q < 0 || pyramid.pools[q].leagueComps.empty()) return -1;
    return pyramid.pools[q].leagueComps[0];
}

}  // namespace

std::string seasonLabel(int year) {
    return fmt("%d-%02d", year, (year + 1) % 100);
}

void addHonour(int team, const std::string& text) {
    if (!g_world.validTeam(team)) return;
    g_world.teams[team].honours.push_back(text);
}

void Career::logHonour(int competition) {
    if (competition < 0 || competition >= (int)season.competitions.size() || mode != MODE_CLUB) return;
    const Competition& comp = season.competitions[competition];
    if (comp.winner < 0) return;
    const int france = seniorPyramid("FRA");

    int kind = -1, when = year + 1;
    std::string venue;
    if (france >= 0 && comp.format == FMT_LEAGUE) {
        if (competition == nationalLeague(*this, france, 0)) kind = 0;
        else if (competition == nationalLeague(*this, france, 1)) kind = 1;
        else return;
    } else if (competition == cdfNationalComp) {
        kind = 2;
        venue = NATIONAL_STADIUM;
    } else if (competition == leagueCupComp) {
        kind = 3;
        venue = NATIONAL_STADIUM;
    } else if (competition == uclComp) {
        kind = 5;
        venue = uclFinalVenue;
    } else if (competition == uelComp) {
        kind = 6;
        venue = uelFinalVenue;
    } else if (competition == euroSuperCupComp) {
        kind = 7;
        when = year;
        venue = EURO_SUPER_CUP_VENUE;
    } else if (competition == intertotoComp) {
        kind = 8;
        when = year;
    } else if (comp.kind == 6 && france >= 0 && comp.contextId == france) {
        kind = 4;
        when = year;
        venue = frSuperCupVenue;
    } else {
        return;
    }

    honourVenues.resize(honours.size());
    if (kind == 8) {
        // The summer cup has several final winners, each over two legs.
        for (int32_t team : comp.finalOrder) {
            honours.push_back({8, when, team, -1});
            honourVenues.push_back("aller-retour");
        }
        return;
    }
    int32_t runnerUp = -1;
    if (comp.format == FMT_LEAGUE) runnerUp = comp.finalOrder.size() >= 2 ? comp.finalOrder[1] : -1;
    else runnerUp = beatenFinalist(comp);
    honours.push_back({kind, when, comp.winner, runnerUp});
    honourVenues.push_back(venue);
}
