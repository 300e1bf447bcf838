// The sporting-director hub's pages on the club's people and contacts: the
// staff (a seeded recruitment and the renewal of a role), the scouting
// mission, the director's network of nations and agencies (one agency
// meeting a month) and the partner clubs for loans.
#include "app/career_screens/sporting_network_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/career_screens/sporting_hub.h"
#include "app/mode_screens/director_screen.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "club/staff.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Lets the director spend budgets and contacts on staff, scouting missions, agency meetings and
// partner clubs for loans. Each page draws the current career data, and a pressed button runs one
// helper that checks its conditions, changes the global career and leaves a message for the toast.
// Lists and texts are built before the buttons are handled, so a change shows on the next frame.
// The candidate, the mission cost and the page texts are computed in separate functions outside
// the drawing.
constexpr int AMATEUR = 2;
constexpr int SKILL_STAFF = 11, SKILL_MARKET = 5, SKILL_CONTACTS = 10;
constexpr int AGENT_MEETING = 9;
constexpr int POSITIONS = 15;
constexpr int LOAN_PARTNER = 1;
constexpr int YOUNG_AGE = 24;

int clubStatus() {
    return g_world.validTeam(g_career.userTeam) ? g_world.teams[g_career.userTeam].status : AMATEUR;
}

std::string clubName(int club) { return g_world.validTeam(club) ? g_world.teams[club].name : std::string("-"); }

// Swaps the holder of a role for the seeded candidate. All checks come before the first change, so
// a refusal leaves the staff as it was.
bool recruitStaff(int role, std::string& message) {
    const SportingCareer& sc = g_career.sporting;
    const StaffMember candidate = sdStaffCandidate(role);
    // The total is the candidate's wage plus those of everyone in other roles; whoever holds this
    // role is left out because he will be replaced. With a candidate at 40, others at 100 and a
    // budget of 130, the total of 140 is refused.
    int64_t wages = candidate.wage;
    for (const StaffMember& m : g_career.manager.staff)
        if (m.role != role) wages += m.wage;
    // With power 0 the fitness and goalkeeping roles are refused whatever the budget.
    if (sc.staffBudget < wages || (sc.power == 0 && (role == STAFF_FITNESS || role == STAFF_GOALKEEPING))) {
        message = "Le président / budget staff limite ce recrutement.";
        return false;
    }
    std::vector<StaffMember>& staff = g_career.manager.staff;
    // Removes every holder of the role, not just the first, so exactly one remains after the push.
    staff.erase(std::remove_if(staff.begin(), staff.end(), [role](const StaffMember& m) { return m.role == role; }),
                staff.end());
    staff.push_back(candidate);
    sportingLearn(g_career, SKILL_STAFF, 25);
    message = std::string("Staff recruté : ") + candidate.name;
    return true;
}

// Sets the remaining years to 3 instead of adding 3, so renewing twice has the same effect as
// once. The sync comes first because the loop only touches contracts already in the list.
void renewStaff(int role) {
    g_career.directorSync();
    for (DirectorStaffContract& c : g_career.director.staffContracts)
        if (c.role == role) c.yearsLeft = 3;
}

// The cost must be covered by both the scouting budget and the club's cash, and it is taken from
// both. It is read once into a constant, since sdMissionCost depends on the budget reduced here: a
// budget of 200 pays 20, and the next mission would then cost 18.
bool launchMission(std::string& message) {
    SportingCareer& sc = g_career.sporting;
    const int cost = sdMissionCost();
    if (sc.scoutingBudget < cost || g_career.manager.cash < cost) {
        message = "Budget scouting insuffisant.";
        return false;
    }
    const SportingScouting& s = sc.scouting;
    // The request is held by reference and filled with the mission's position and ages before
    // directorAnalyse is called.
    DirectorRequest& request = g_career.director.request;
    request.position = s.missionPosition;
    request.minAge = s.minAge;
    request.maxAge = s.maxAge;
    sc.scoutingBudget -= cost;
    g_career.manager.cash -= cost;
    g_career.directorAnalyse(true);
    sportingLearn(g_career, SKILL_MARKET, 15);
    // A negative nation means no particular country, so no knowledge is gained. A known nation
    // gains 5 up to 99, so 97 becomes 99; an unknown one enters the network at 30.
    if (s.missionNation >= 0) {
        bool known = false;
        for (SportingNetwork& n : sc.network)
            if (n.nation == s.missionNation) {
                n.knowledge = std::min(n.knowledge + 5, 99);
                known = true;
            }
        if (!known) sc.network.push_back(SportingNetwork{s.missionNation, 30});
    }
    message = "Mission terminée : consultez les cibles, connaissance estimée.";
    return true;
}

// Improves the relation with one agency, at most once a month. The journal itself is the record: a
// meeting of this kind whose year * 12 + month equals the current stamp blocks another. For year
// 2026 and month 3 that number is 24315.
void meetAgent(std::string& message) {
    SportingCareer& sc = g_career.sporting;
    const int stamp = sportingMonthStamp(g_career);
    for (const SportingMeeting& m : sc.journal)
        if (m.kind == AGENT_MEETING && m.year * 12 + m.month == stamp) {
            message = "Rencontre déjà faite ce mois-ci.";
            return;
        }
    // A save may hold no agency at all: nothing to meet then.
    if (sc.agents.empty()) {
        message = "Aucune agence dans le réseau.";
        return;
    }
    const int count = (int)sc.agents.size();
    // Wraps any selection into the list, negative ones included: with 3 agencies, 5 gives 2 and -1
    // gives 2. The empty check above keeps the modulo from dividing by zero.
    SportingAgent& agent = sc.agents[((g_sdRows.sel % count) + count) % count];
    agent.relation = std::min(agent.relation + 3, 100);
    SportingMeeting entry;
    entry.year = g_career.year;
    entry.month = sportingMonthIndex(g_career.season.date);
    entry.kind = AGENT_MEETING;
    // The size argument bounds the copy to the entry's fixed text field and keeps it terminated.
    std::snprintf(entry.text, sizeof entry.text, "%s", "Rencontre avec un agent du réseau.");
    sc.journal.push_back(entry);
    // One line is dropped from the front for the one just added, so a full journal loses its
    // oldest entry and stays at the limit.
    if ((int)sc.journal.size() > SPORTING_MAX_JOURNAL) sc.journal.erase(sc.journal.begin());
    sportingLearn(g_career, SKILL_CONTACTS, 10);
    message = "Relation avec l'agent améliorée.";
}

// Walks the squad in order and stops at the first unprotected player under 24 for whom a loan club
// is found. That club alone is considered: if it is already a partner, the search does not go on
// to the next player.
void proposePartner(std::string& message) {
    int club = -1;
    // Without a valid team the loop is skipped and club stays -1, which ends in the same refusal
    // as finding no club.
    if (g_world.validTeam(g_career.userTeam))
        for (const Player& p : g_world.teams[g_career.userTeam].squad) {
            if (p.age >= YOUNG_AGE || g_career.directorProtected(p.id)) continue;
            club = g_career.directorLoanClub(p.id);
            if (club >= 0) break;
        }
    if (club < 0) {
        message = "Aucun club adapté actuellement.";
        return;
    }
    SportingCareer& sc = g_career.sporting;
    for (const SportingPartner& partner : sc.partners)
        if (partner.club == club) {
            message = "Ce club est déjà partenaire.";
            return;
        }
    sc.partners.push_back(SportingPartner{club, LOAN_PARTNER, g_career.year});
    message = "Partenariat de prêts conclu.";
}

// An adjustable row over a value that may be -1 ("all"): the row moves the
// value plus one within 0..count and writes it back only when pressed.
void adjustOptional(int y, const char* label, const std::string& valueText, int32_t& value, int count) {
    // With a count of 15 the row covers sixteen values: 0 stands for -1 and 15 for index 14.
    int shifted = value + 1;
    if (dsAdjust(y, label, valueText, shifted, 1, 0, count)) value = shifted - 1;
}

}  // namespace

// A selection of -1 gives role 0 and one of 9 gives the last role below the director's.
int sdStaffTarget(int selectedRow) { return std::clamp(selectedRow, 0, STAFF_DIRECTOR - 1); }

// Nothing is stored between calls: the generator is seeded afresh each time, so asking again in
// the same year cannot bring a better candidate unless the skill has changed his level.
StaffMember sdStaffCandidate(int role) {
    const SportingCareer& sc = g_career.sporting;
    const std::string name = std::string(sc.profile.firstName) + " " + sc.profile.lastName;
    const uint32_t seed = hashStr(name) ^ (uint32_t)g_career.year ^ (uint32_t)role;
    Rng rng(seed);  // a seed of 0 starts from the generator's fixed state
    // Each 25 points of skill add a level, from 1 up to 5: a skill of 60 gives 60 / 25 + 1 = 3,
    // and 100 gives 5.
    const int level = std::min(4, sc.profile.skills[SKILL_STAFF] / 25) + 1;
    return makeStaff(role, level, clubStatus(), rng);
}

int sdMissionCost() {
    if (clubStatus() == AMATEUR) return 0;
    // The floor of 1 matters for small budgets: 5 / 10 rounds down to 0 but costs 1. An empty
    // budget also asks for 1, which launchMission then refuses.
    return (int)std::max<int64_t>(g_career.sporting.scoutingBudget / 10, 1);
}

std::string sdNetworkText() {
    const SportingCareer& sc = g_career.sporting;
    std::string text = "Réseau personnel :\n";
    for (const SportingNetwork& n : sc.network) {
        // The clamp keeps the table lookup in bounds whatever nation number the career holds.
        const int nation = std::clamp((int)n.nation, 0, NUM_NATIONS - 1);
        text += sanitize(NATIONS[nation].name) + fmt(" : connaissance %d %%\n", n.knowledge);
    }
    text += "Agents : relations et portefeuilles simulés\n";
    for (const SportingAgent& a : sc.agents) {
        // The name is a fixed array that may be filled to its last byte, so its length is bounded
        // by the array size instead of relying on a terminator.
        const std::string name(a.name, strnlen(a.name, sizeof a.name));
        text += sanitize(name.c_str()) + fmt(" | réputation %d | relation %d\n", a.reputation, a.relation);
    }
    return text;
}

std::string sdPartnersText() {
    std::string text = "Partenariats : prêts, formation et réseau\n";
    for (const SportingPartner& p : g_career.sporting.partners)
        text += clubName(p.club) + fmt(" | depuis %d | type %d\n", p.since, p.partnerType);
    return text;
}

bool sdPageStaff() {
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    sdRowList((int)staff.size(), 178, 82, 450, 8, 18, [&](int i, int x, int y, bool selected) {
        const StaffMember& m = staff[i];
        // The role in the current language first: a role's name as a pattern
        // would otherwise swallow the rest of the row.
        const std::string row = i18n::text(staffRoleName(m.role)) + " | " + m.name + " | " + money(m.wage);
        drawTextInWidth(row, x + 5, y + 4, 433, 10, selected ? BLACK : C_TXT);
    });
    const int role = sdStaffTarget(g_sdRows.sel);
    drawTextPx(std::string("Poste ciblé : ") + staffRoleName(role), 183, 247, 10, C_DIM);
    if (button(183, 276, 211, 20, "Recruter à ce poste", false, true)) {
        std::string message;
        // The returned flag is not needed here, as the message is filled on success and on refusal
        // alike.
        recruitStaff(role, message);
        sdToast(message);
    }
    if (button(406, 276, 218, 20, "Renouveler ce poste", false, true)) {
        renewStaff(role);
        sdToast("Contrat du staff renouvelé.");
    }
    return false;
}

bool sdPageScouting() {
    SportingScouting& s = g_career.sporting.scouting;
    const int nation = s.missionNation, region = s.missionRegion, position = s.missionPosition;
    adjustOptional(83, "Pays de mission",
                   nation < 0 || nation >= NUM_NATIONS ? std::string("Tous") : sanitize(NATIONS[nation].name),
                   s.missionNation, NUM_NATIONS);
    adjustOptional(115, "Région française",
                   region < 0 || region >= NUM_REGIONS ? std::string("Toutes") : sanitize(REGIONS[region].name),
                   s.missionRegion, NUM_REGIONS);
    adjustOptional(147, "Poste",
                   position < 0 ? std::string("Besoin prioritaire") : std::string(detailedPositionWords(position)),
                   s.missionPosition, POSITIONS);
    // One temporary serves the three rows below, and a field is written only when its row was
    // pressed. Each age bounds the other: with both at 20 the minimum cannot rise and the maximum
    // cannot fall, so these rows cannot turn the range inside out.
    int value = s.minAge;
    if (dsAdjust(179, "Âge minimum", std::to_string(value), value, 1, 13, s.maxAge)) s.minAge = value;
    value = s.maxAge;
    if (dsAdjust(211, "Âge maximum", std::to_string(value), value, 1, s.minAge, 40)) s.maxAge = value;
    value = s.minPotential;
    if (dsAdjust(243, "Potentiel minimum", std::to_string(value), value, 5, 0, 99)) s.minPotential = value;
    if (button(183, 290, 441, 22, "Lancer une mission de scouting", false, true)) {
        std::string message;
        launchMission(message);
        sdToast(message);
    }
    return false;
}

bool sdPageNetwork() {
    // Thirteen rows of 15 pixels from 82 end at 277, which leaves the button at 292 clear. Keep
    // this in mind when changing the row count.
    sdBody(sdNetworkText(), 82, 13);
    if (button(183, 292, 441, 22, "Rencontrer un agent du réseau", false, true)) {
        std::string message;
        meetAgent(message);
        sdToast(message);
    }
    return false;
}

bool sdPagePartners() {
    sdBody(sdPartnersText(), 82, 12);
    if (button(183, 282, 441, 22, "Proposer un club de prêt partenaire", false, true)) {
        std::string message;
        proposePartner(message);
        sdToast(message);
    }
    return false;
}
