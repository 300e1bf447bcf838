#include "career/modes/departmental_cups.h"

#include "competition/competition.h"
#include "world/geography.h"

int marneCupPart(const Competition& comp) {
    if (comp.kind != 5 || comp.contextId < 0 || comp.contextId != districtIndex("Marne")) return -1;
    if (comp.shortName == "Marne Vignes") return 0;
    if (comp.shortName == "Marne D1/D2") return 1;
    if (comp.shortName == "Marne D3/D4") return 2;
    return -1;
}

void createMarneCups(Career&, const std::vector<int32_t>&) {}

bool marneStageFinished(Competition&, const std::vector<int32_t>&) {
    return false;
}
