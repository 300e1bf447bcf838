#include "club/extensions/personality.h"

#include <algorithm>
#include <cstring>

#include "career/career.h"
#include "world/player.h"
#include "world/text.h"

int personalityTrait(const PlayerPersonality& t, int i) {
    switch (i) {
        case 0: return t.ambition;
        case 1: return t.professionalism;
        case 2: return t.loyalty;
        case 3: return t.aggression;
        case 4: return t.leadership;
        case 5: return t.composure;
        case 6: return t.consistency;
        case 7: return t.bigMatches;
        case 8: return t.sensitivity;
        default: return t.adaptability;
    }
}

const char* personalityTraitName(int i) {
    static const char* const NAMES[10] = {"Ambition",       "Professionnalisme", "Loyauté",
                                          "Agressivité",    "Leadership",        "Sang-froid psychologique",
                                          "Régularité",     "Grands matchs",     "Susceptibilité",
                                          "Adaptation étrangère"};
    return NAMES[std::clamp(i, 0, 9)];
}

const char* personalityGrade(int v) {
    if (v < 15) return "Très faible";
    if (v < 30) return "Faible";
    if (v < 50) return "Moyen";
    if (v < 65) return "Bon";
    if (v < 80) return "Élevé";
    if (v < 95) return "Très élevé";
    return "Exceptionnel";
}

std::string personalitySummary(const PlayerPersonality&, int) {
    return std::string();
}

std::string personalityScoutReport(const Career&, const Player&, int) {
    return std::string();
}

PersonalityPlayer& Career::personalityPlayer(const Player& player, int team) {
    static PersonalityPlayer record;
    record = PersonalityPlayer{};
    record.playerId = player.id;
    record.club = team;
    record.nextSeasonEnd = year;
    record.age = player.age;
    const std::string_view name = utf8Cut(player.name, sizeof record.name - 1);
    std::memcpy(record.name, name.data(), name.size());
    record.traits = personalityTraits(*this, player);
    return record;
}

PlayerClubRelation& Career::personalityRelation(PersonalityPlayer&, int team) {
    static PlayerClubRelation bond;
    bond = PlayerClubRelation{};
    bond.club = team;
    bond.firstSeason = year;
    return bond;
}

bool Career::personalityMentor(int, int, int, std::string& message) {
    message.clear();
    return false;
}

float personalityLearningMultiplier(const Career&, const Player&) {
    return 1.0f;
}

int personalitySalary(const Career&, const Player&, int, int wage) {
    return wage;
}

float personalityTeamMultiplier(Career&, int, const MatchRes&, const Competition*) {
    return 1.0f;
}

float personalityMatchMultiplier(Career&, const Player&, int, int, bool, float) {
    return 1.0f;
}

PlayerPersonality personalityTraits(const Career&, const Player&) {
    return PlayerPersonality();
}

float personalityStressMultiplier(const PlayerPersonality&) {
    return 1.0f;
}

float personalityFoulMultiplier(const PlayerPersonality&) {
    return 1.0f;
}

bool Career::personalityEnabled() const {
    return false;
}

void Career::personalityDecision(Player&, int, int) {}

bool Career::personalityContract(const Player&, int, int, std::string&) const {
    return true;
}

void Career::personalityMatchEnd(int, int) {}

void Career::personalitySeasonEnd() {}

void Career::personalityRetire(const Player&, int) {}

int personalityAnnualGain(const Career&, const Player&, int change) {
    return change;
}

void Career::personalityInitClub(int) {}

void Career::personalityMonth(int) {}

float personalityTrainingMultiplier(const Career&, const Player&) {
    return 1.0f;
}

void Career::personalityTransfer(const Player&, int, int) {}

int personalityLegendBonus(const Career&, int, int) {
    return 0;
}
