// Team names inside French sentences (see french_names.h).
#include "app/french_names.h"

#include <cstring>

#include "platform/localization.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

}  // namespace

std::string teamInSentence(int team, NameRole role, bool capital) {
    if (!g_world.validTeam(team)) return "";
    const Team& t = g_world.teams[team];
    // Another language translates the sentence as it was written before:
    // the bare name after a bare preposition.
    if (i18n::language() != "fr")
        return role == NameRole::OF ? "de " + t.name : role == NameRole::TO ? "à " + t.name : t.name;
    // A national side: its nation's name opens its own.
    if (t.kind == 0 && t.nation >= 0 && t.nation < NUM_NATIONS && startsWith(t.name, NATIONS[t.nation].name))
        return frenchName(t.name, nationNameForm(NATIONS[t.nation].code), role, capital);
    // A club: by the article or the word its name opens on.
    return nameInSentence(t.name, role, capital);
}

std::string groundInSentence(const std::string& ground, NameRole role) {
    return groundInSentence(ground, role, i18n::language() == "fr");
}
