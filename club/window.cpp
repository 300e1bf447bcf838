#include "club/window.h"

#include "career/career.h"

namespace {

constexpr int SUMMER_MONTH = 0;      // August
constexpr int WINTER_MONTH = 5;      // January
constexpr int LAST_CLUB_MONTH = 10;
constexpr int JOKER_LAST_LEVEL = 2;  // the joker serves the top three French levels

}  // namespace

int clubMonth(double weeks) {
    const double month = weeks / 4.2;
    if (!(month > 0)) return 0;   // before the start, and a date that is no number
    if (month >= LAST_CLUB_MONTH) return LAST_CLUB_MONTH;
    return (int)month;
}

bool Career::transferWindow() const {
    if (mode != MODE_CLUB) return false;
    const int m = clubMonth(season.date);
    return m == SUMMER_MONTH || m == WINTER_MONTH || season.finished;
}

std::string Career::windowText() const {
    if (mode != MODE_CLUB) return std::string();
    const int m = clubMonth(season.date);
    if (m == SUMMER_MONTH) return "Mercato d'été ouvert (jusqu'à fin août)";
    if (m == WINTER_MONTH) return "Mercato d'hiver ouvert (janvier)";
    if (m > WINTER_MONTH) return "Mercato fermé (réouverture l'été prochain)";
    if (jokerAvailable()) return "Mercato fermé : 1 joueur joker autorisé";
    return "Mercato fermé (réouverture en janvier)";
}

bool Career::jokerAvailable() const {
    if (mode != MODE_CLUB || userTeam < 0 || manager.jokerUsed) return false;
    const int m = clubMonth(season.date);
    if (m <= SUMMER_MONTH || m >= WINTER_MONTH || season.finished) return false;
    // The senior French pyramid's top three levels; an overseas division sits
    // five levels below its tier.
    int p = -1;
    const int tier = tierOfTeam(userTeam, &p);
    if (tier < 0 || p < 0 || pyramids[p].key != "FRA") return false;
    return tier + pyramidLevelShift(pyramids[p]) <= JOKER_LAST_LEVEL;
}
