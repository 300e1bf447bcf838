// The end of a competition of the career's season: what follows it in the
// same season (the Intertoto winners joining the UEFA Cup, the club world cup,
// the regions' Méga Coupe, play-offs, the French cup's national phase, the
// national-team follow-ups), the winner's honour and news lines, and the
// other subsystems' competition-end hooks, in a fixed order.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/honours.h"
#include "career/international/club_world_cup.h"
#include "career/international/confed_cups.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "career/modes/women.h"
#include "career/season_cups.h"
#include "world/text.h"
#include "world/world.h"

namespace {

bool listed(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The name of a round of the Méga Coupe by the clubs it leaves.
const char* megaRoundName(int left) {
    switch (left) {
        case 1: return "Finale";
        case 2: return "Demi-finales";
        case 4: return "Quarts de finale";
        default: return "Tour préliminaire";
    }
}

// The Méga Coupe, once every regional super cup is over and at least four of
// them have a winner; created by the last one to finish.
void startMegaCup(Career& career) {
    std::vector<int32_t> winners;
    for (int32_t index : career.regionSuperCups) {
        if (index < 0 || index >= (int)career.season.competitions.size()) continue;
        const Competition& cup = career.season.competitions[index];
        if (!cup.finished) return;
        if (cup.winner >= 0) winners.push_back(cup.winner);
    }
    if (winners.size() < 4) return;

    Competition mega;
    mega.name = fmt("Méga Coupe des Régions %d", career.year);
    mega.shortName = "Méga Coupe";
    simpleCup(mega, winners, 3.0, 9.0);
    mega.kind = 27;
    mega.noReserves = true;
    mega.neutralFinal = true;
    mega.lowerTierHosts = 1;
    mega.stageNames.clear();
    for (int32_t left : mega.roundSurvivors) mega.stageNames.push_back(megaRoundName(left));
    const std::string name = mega.name;
    const int index = addComp(career.season, std::move(mega));
    career.season.competitions[index].cupRound(0, winners);
    career.megaCupComp = index;
    career.season.news.push_back(
        name + " : les vainqueurs des supercoupes de région s'affrontent (tirs au but directs, même en finale).");
}

}  // namespace

void Career::onCompetitionDone(int competition) {
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    museumCompetition(competition);

    // What the steps read of the finished competition, copied: the follow-ups
    // below may grow the season's list.
    const Competition& done = season.competitions[competition];
    const std::string name = done.name;
    const int kind = done.kind, format = done.format;
    const int32_t winner = done.winner;
    const std::vector<int32_t> ranked = done.finalOrder;

    if (competition == intertotoComp && uelComp >= 0 && uelComp < (int)season.competitions.size() &&
        mode == MODE_CLUB) {
        Competition& uefaCup = season.competitions[uelComp];
        if (uefaCup.entrants.size() < 2) uefaCup.entrants.resize(2);
        for (int32_t team : ranked) {
            uefaCup.entrants[1].push_back(team);
            if (g_world.validTeam(team))
                season.news.push_back(g_world.teams[team].name +
                                      " remporte une finale de la Coupe Intertoto et se qualifie pour la Coupe UEFA.");
        }
    }

    if (mode == MODE_CUSTOM) {
        if (winner >= 0 && g_world.validTeam(winner)) seasonSummaries.push_back(name + " : " + g_world.teams[winner].name);
        return;
    }
    if (mode == MODE_NATIONAL) {
        nlOnCompDone(competition);
        if (coachMode) coachOnCompDone(competition);
        if (kind >= 30 && kind <= 33) return;
        if (intlType >= 7) youthQualify(*this, competition);
        else qualifyIntl(competition);
        return;
    }
    // The club world cup may append clubs to the world: nothing here holds a
    // team by reference across it.
    if (mode == MODE_CLUB && competition == uclComp && cwcYear(year)) cwcCreate(*this);

    const std::string label = seasonLabel(year);
    const bool validWinner = g_world.validTeam(winner);
    if (kind == 26) {
        if (megaCupComp < 0) startMegaCup(*this);
    } else if (kind == KIND_CLUB_WORLD_CUP && validWinner) {
        addHonour(winner, fmt("Vainqueur de la Coupe du monde des clubs de la FIFA (%d)", year + 1));
        seasonSummaries.push_back(label + " " + name + " : " + g_world.teams[winner].name);
        season.news.push_back(name + " : " + g_world.teams[winner].name + " est champion du monde des clubs !");
        return;
    }

    onU19CompDone(competition);
    womenOnCompDone(*this, competition);

    if (isContinentalKind(kind) && validWinner)
        season.news.push_back(name + " : " + g_world.teams[winner].name + " est champion continental !");
    if (format != FMT_LEAGUE && validWinner && kind != 10 && kind != 12 && kind != 20 &&
        name.find("tours régionaux") == std::string::npos)
        addHonour(winner, "Vainqueur : " + name + " (" + label + ")");
    logHonour(competition);

    if (listed(cdfRegionalComps, competition)) {
        if (cdfNationalComp < 0) startCdfNational(competition);
    } else if (format == FMT_LEAGUE) {
        startPlayoffs(competition);
    }
}
