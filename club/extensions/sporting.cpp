/*
 * Turns the numeric codes of a director career into French labels. Powers, objectives and statuses
 * go through one helper that clamps the index into its table, so a value out of range yields the
 * first or last label; reputation is compared with rising thresholds instead. The results point to
 * string literals, so there is nothing to free.
 */
#include "club/extensions/sporting.h"

#include <algorithm>
#include <iterator>

#include "career/career.h"

namespace {

constexpr const char* POWER_NAMES[] = {"Limité", "Standard", "Fort", "Total"};
constexpr const char* OBJECTIVE_NAMES[] = {
    "Maintien",            // 0
    "Première moitié",     // 1
    "Montée / Europe",     // 2
    "Titre",               // 3
    "Budget positif",      // 4
    "Réduire les salaires",  // 5
    "Former les jeunes",   // 6
    "Recruter local",      // 7
};
constexpr const char* STATUS_NAMES[] = {
    "Titulaire", "Important", "Rotation", "Espoir", "À vendre", "À prêter", "Intouchable", "Fin de cycle",
};
static_assert(std::size(POWER_NAMES) == 4 && std::size(OBJECTIVE_NAMES) == 8 && std::size(STATUS_NAMES) == 8);

// N is deduced from the array, so the clamp follows the table's own length: index 9 among the four
// powers gives row 3, "Total", and -1 gives row 0.
template <size_t N>
const char* row(const char* const (&table)[N], int index) {
    return table[std::clamp(index, 0, (int)N - 1)];
}

}  // namespace

// Upper bounds are exclusive: 34 is still "Régional" and 35 is already "National".
const char* sportingReputation(int value) {
    if (value < 20) return "Local";
    if (value < 35) return "Régional";
    if (value < 55) return "National";
    if (value < 70) return "Continental";
    if (value < 85) return "International";
    return "Élite";
}

const char* sportingPower(int power) { return row(POWER_NAMES, power); }
const char* sportingObjective(int objective) { return row(OBJECTIVE_NAMES, objective); }
const char* sportingStatus(int status) { return row(STATUS_NAMES, status); }

