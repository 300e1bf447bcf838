#include "career/national_cups.h"

#include "career/career.h"
#include "competition/season_access.h"

bool isForeignNationalCup(const Competition& comp) {
    for (int32_t index : g_career.foreignCupComps)
        if (seasonCompetition(index) == &comp) return true;
    return false;
}

void Career::startForeignCups() {}

void Career::startEditorCups() {}
