// The editions of the legends mode as the table gives them: years, hosts,
// formats, points, substitutions, golden goal and the groups of participants.
#include "career/modes/legends.h"

#include <cstdlib>
#include <iterator>

#include "career/modes/legends_internal.h"
#include "career/modes/women.h"

namespace {

// Texts of the formats 1..8; any other code reads as the last one (2026).
constexpr const char* FORMAT_NAMES[] = {
    "4 groupes, demi-finales, finale",
    "élimination directe dès les 8es de finale",
    "4 groupes puis poule finale (sans finale)",
    "4 groupes de 4, quarts, demies, finale",
    "2 tours de groupes, finale",
    "24 équipes, 2 tours de groupes, demies",
    "24 équipes, 6 groupes, 8es de finale",
    "32 équipes, 8 groupes, 8es de finale",
    "48 équipes, 12 groupes, 16es de finale",
};
// legendFormatName falls back on index 8, so a table cut short must fail the build instead of
// being read past its end.
static_assert(std::size(FORMAT_NAMES) == 9);

}  // namespace

// The one bounds check for the lookups by edition below; each of them must handle the null it
// gives for an unknown index.
const LegendDef* legendRow(int edition) {
    return edition >= 0 && edition < NUM_LEGENDS ? &LEGENDS[edition] : nullptr;
}

// On false, year and host keep the values the caller gave them.
bool legendEdition(int edition, int& year, std::string& host) {
    const LegendDef* row = legendRow(edition);
    if (!row) return false;
    year = row->year;
    host = row->hostCode;
    return true;
}

bool legendWinPoints(int edition, int& points) {
    const LegendDef* row = legendRow(edition);
    if (!row) return false;
    points = row->winPoints;
    return true;
}

std::string legendFormatName(int edition) {
    const LegendDef* row = legendRow(edition);
    const int format = row ? row->format : 0;
    // Codes start at 1 and the table at 0: format 3 reads entry 2, while 9, or the 0 used for a
    // missing row, reads entry 8.
    return FORMAT_NAMES[format >= 1 && format <= 8 ? format - 1 : 8];
}

// Groups are separated by '/', teams by ';' and fields by ':' in the order code, rating, history.
// "FRA:82;BRA/ITA:75" gives two groups, with BRA keeping the default rating of 60.
std::vector<std::vector<LTeam>> parseLegendGroups(const std::string& participants) {
    std::vector<std::vector<LTeam>> groups;
    if (participants.empty()) return groups;
    for (const std::string& text : splitW(participants, '/')) {
        std::vector<LTeam> group;
        for (const std::string& entry : splitW(text, ';')) {
            const std::vector<std::string> f = splitW(entry, ':');
            // An entry without a code is dropped, but its group is still added, so later groups
            // keep their positions.
            if (f.empty() || f[0].empty()) continue;
            LTeam team;
            team.code = f[0];
            // The default of 60 holds only when the field is absent; text that is not a number
            // reads as 0.
            if (f.size() >= 2) team.rating = std::atoi(f[1].c_str());
            if (f.size() >= 3) team.history = f[2];
            group.push_back(std::move(team));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<std::vector<LTeam>> legendGroups(int edition) {
    const LegendDef* row = legendRow(edition);
    // A row may have no participants text, and a std::string must not be built from a null
    // pointer.
    if (!row || !row->participants) return {};
    return parseLegendGroups(row->participants);
}

void legendSheet(int edition, int& sheetSize, int& substitutions) {
    const LegendDef* row = legendRow(edition);
    if (!row) return;
    substitutions = row->substitutions;
    // The sheet size follows from the substitutions: 0 or 2 give 16 players, 3 give 18, any other
    // number such as 5 gives 20.
    sheetSize = substitutions == 0 || substitutions == 2 ? 16 : substitutions == 3 ? 18 : 20;
}

bool legendGoldenGoal(int edition) {
    const LegendDef* row = legendRow(edition);
    return row && (row->year == 1998 || row->year == 2002);
}
