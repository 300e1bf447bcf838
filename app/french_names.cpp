// Team names inside French sentences (see french_names.h).
#include "app/french_names.h"

#include "platform/localization.h"
#include "world/world.h"

// A team index that validTeam rejects gives an empty string before g_world.teams is indexed.
std::string teamInSentence(int team, NameRole role, bool capital) {
    if (!g_world.validTeam(team)) return "";
    return teamNameInSentence(g_world.teams[team], role, i18n::language() == "fr", capital);
}

std::string groundInSentence(const std::string& ground, NameRole role) {
    // The third argument selects the overload from world/french_articles.h, so this is no
    // recursion.
    return groundInSentence(ground, role, i18n::language() == "fr");
}
