#include "app/autosave.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/legends.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "world/text.h"
#include "world/world.h"

const char* const SEASON_MONTHS[] = {
    "Août",       // weeks 0 to 4.3 of the season
    "Septembre",
    "Octobre",
    "Novembre",
    "Décembre",
    "Janvier",    // the first month of the following calendar year
    "Février",
    "Mars",
    "Avril",
    "Mai",
    "Juin",
    "Juillet",
};
static_assert(std::size(SEASON_MONTHS) == 12);

namespace {

constexpr char SAVE_FOLDER[] = "saves";
constexpr char AUTO_SAVE[] = "saves/auto.sav";
constexpr char AUTO_DESCRIPTION[] = "saves/auto.txt";
constexpr double WEEKS_PER_MONTH = 4.345;
constexpr double MAX_DATE = 5200;               // a hundred years of weeks
constexpr int FIRST_MONTH_OF_NEXT_YEAR = 5;  // January, counted from August

}  // namespace

std::string seasonDateText(double date, int year) {
    if (date < 0) return fmt("%s %d", date < -4.3 ? "juin" : "juillet", year);
    if (!(date < MAX_DATE)) date = MAX_DATE;  // a season never runs that long; keeps the month count an int
    int m = (int)std::trunc(date / WEEKS_PER_MONTH);
    int month = m % 12;
    int y = year + m / 12 + (month >= FIRST_MONTH_OF_NEXT_YEAR ? 1 : 0);
    return fmt("%s %d", SEASON_MONTHS[month], y);
}

namespace {

// The sides the player runs, named one after the other.
std::string sidesOf(const Career& career) {
    std::string sides;
    for (int32_t t : career.season.controlledTeams)
        if (g_world.validTeam(t)) sides += (sides.empty() ? "" : ", ") + g_world.teams[t].name;
    return sides;
}

// The season's date as the career's screens count it: the historic day of a
// replayed world cup, else the month.
std::string careerDateText(const Career& career) {
    if (legendHistoricCareer(career)) return legendDateText(career.season.date, career.season.year);
    return seasonDateText(career.season.date, career.season.year);
}

}  // namespace

std::string saveDescription(const Career& career) {
    const std::string date = careerDateText(career);
    if (career.mode == MODE_CLUB) {
        // A sporting director without a post holds no club, as his hub's header says.
        const bool held = g_world.validTeam(career.userTeam) && (!career.sporting.active || career.sporting.attached);
        std::string club = held ? g_world.teams[career.userTeam].name : "Sans club";
        return fmt("%s - saison %d-%02d - %s", club.c_str(), career.year, (career.year + 1) % 100, date.c_str());
    }
    std::string competition;
    if (career.mode == MODE_CUSTOM) {
        competition = career.customDef.name.empty() ? "Tournoi personnalisé" : career.customDef.name;
    } else {
        const bool known = career.intlType >= 0 && career.intlType < NUM_INTL_TYPES;
        competition = fmt("%s %d", known ? INTL_NAMES[career.intlType] : "Tournoi international", career.year);
    }
    const std::string sides = sidesOf(career);
    return (sides.empty() ? std::string() : sides + " - ") + competition + " - " + date;
}

bool autosave() {
    if (!g_careerActive) return false;
    ensureDir(SAVE_FOLDER);  // when it cannot be made, the save fails and says so
    ProgressTask task("Sauvegarde automatique");
    if (!g_career.save(AUTO_SAVE)) return false;
    if (!writeFileReplacing(AUTO_DESCRIPTION, saveDescription(g_career) + "\n"))
        std::fprintf(stderr, "SAVE: could not write [%s]\n", AUTO_DESCRIPTION);
    return true;
}
