// The player card's state (see player_card.h).
#include "app/club_screens/player_card.h"

#include "career/career.h"

// Holds the card's shared state and binds its personality services to the running career. Team and
// squad index start at -1, before a player is chosen, and the pages ask the services through a
// table instead of calling the career directly.
int g_plTeam = -1;
int g_plIdx = -1;
bool g_psychArchive = false;
int g_plBack = 0;
ListW g_plLW;
int g_rolePlayerTab = 0;
ListW g_psychLines;
ListW g_psychHistory;

const PersonalityAccess PERSONALITY_ACCESS{
    [] { return g_career.personalityEnabled(); },
    [](const Player& p, int team) -> PersonalityPlayer& { return g_career.personalityPlayer(p, team); },
    [](PersonalityPlayer& r, int team) -> PlayerClubRelation& { return g_career.personalityRelation(r, team); },
    [](const PersonalityPlayer& r) { return personalityHistory(g_career.personality, r); },
    [](int team, int id, int mentor, std::string& message) {
        return g_career.personalityMentor(team, id, mentor, message);
    },
    [](const Player& p) { return personalityTraits(g_career, p); },
    [](const PlayerPersonality& t, int age) { return personalitySummary(t, age); },
    [](const Player& p, int team) { return personalityScoutReport(g_career, p, team); },
};
// A separate copy, so swapping an entry here leaves PERSONALITY_ACCESS intact to restore from.
PersonalityAccess g_plPersonality = PERSONALITY_ACCESS;
