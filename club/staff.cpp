/*
 * Creates the staff of the user's club and turns their levels into match effects.
 * Career::initStaff empties the list, hires generated members through makeStaff according to the
 * club's status, and lastly has addCustomStaff put user-made members in their place.
 * Career::staffLevel reads that list, and teamBonus and injuryReduction build on it, always
 * through the global g_career. Outside a club career initStaff leaves the list empty and both
 * effects are zero.
 */
#include "club/staff.h"

#include <algorithm>
#include <iterator>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "editor/edit_files.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

struct RoleText {
    const char* name;
    const char* desc;
};

// Indexed directly by role, so the rows must stay in the order of the StaffRole values or members
// would show another role's texts.
const RoleText ROLES[NUM_STAFF_ROLES] = {
    {"Entraîneur adjoint",
     "Tactique et préparation des matchs : l'équipe joue mieux (matchs simulés et note de l'équipe)."},  // STAFF_ASSISTANT
    {"Préparateur physique",
     "Condition physique : endurance en match, moins de blessures, progression à l'entraînement."},  // STAFF_FITNESS
    {"Entraîneur des gardiens", "Progression des gardiens à l'intersaison."},  // STAFF_GOALKEEPING
    {"Recruteur", "Élargit la liste du mercato et révèle le potentiel des joueurs."},  // STAFF_SCOUT
    {"Médecin / kiné", "Blessures moins longues."},  // STAFF_MEDICAL
    {"Directeur du centre de formation",
     "Jeunes du centre de formation plus nombreux et plus talentueux."},  // STAFF_ACADEMY
    {"Entraîneur de la réserve",
     "Dirige les équipes réserves quand vous ne les contrôlez pas : meilleurs résultats."},  // STAFF_RESERVE
    {"Directeur sportif",
     "Recrutement, négociations et gestion sportive selon les responsabilités déléguées."},  // STAFF_DIRECTOR
};
static_assert(std::size(ROLES) == NUM_STAFF_ROLES);

// Yearly wage in k EUR at a professional club, by level 0..5.
constexpr int32_t BASE_WAGE[MAX_STAFF_LEVEL + 1] = {0, 20, 45, 90, 180, 350};

// Names of generated staff members: a first name and a surname drawn apart.
const char* const FIRST_NAMES[] = {
    "Alain",   "Bernard",  "Christophe", "Daniel",  "Éric",    "François", "Gérard",  "Henri",  "Jacques",
    "Jean",    "Laurent",  "Marc",       "Michel",  "Nicolas", "Olivier",  "Patrick", "Philippe", "Pierre",
    "René",    "Serge",    "Stéphane",   "Thierry", "Vincent", "Yves",     "Denis",   "Claude",
};
// The list length is the modulus of the draw in makeStaff, so adding or removing a name changes
// which names the same seed produces.
static_assert(std::size(FIRST_NAMES) == 26);
const char* const SURNAMES[] = {
    "Arnaudet", "Baudouin",  "Besnard", "Billard", "Blanchet", "Bouchard",    "Bourdais", "Barbier", "Carré",
    "Chauvet",  "Colas",     "Delmas",  "Denoyelle", "Dumoulin", "Ferrand",   "Gallet",   "Hamel",   "Hébert",
    "Joubert",  "Pelletier", "Leclerc", "Marchal", "Maillard", "Mallet",      "Poulain",  "Prévost", "Renaud",
    "Rolland",  "Roussel",   "Sauvage", "Tessier", "Texier",   "Vallet",      "Lebrun",   "Bouvier", "Charpentier",
    "Devaux",   "Fleury",    "Guillot", "Huet",    "Langlois", "Millet",
};
static_assert(std::size(SURNAMES) == 42);

constexpr int MIN_STAFF_AGE = 32;
// The number of distinct ages, used as a modulus: draws of 0 to 32 are added to the minimum of 32.
constexpr int STAFF_AGES = 33;   // 32 to 64

bool validRole(int role) { return role >= 0 && role < NUM_STAFF_ROLES; }

// The user-made members of the user's club replace the generated holder of
// their role; of two for one role the later one stays. A member whose role
// is no staff role is left out: the edit file is the user's text.
void addCustomStaff(std::vector<StaffMember>& staff, const std::string& club, int status, Rng& rng) {
    for (const CustomStaff& custom : customStaff()) {
        // The club name must match exactly, and an entry without a club applies to nobody.
        if (custom.club.empty() || custom.club != club || !validRole(custom.role)) continue;
        const int level = std::clamp((int)custom.level, MIN_STAFF_LEVEL, MAX_STAFF_LEVEL);
        // makeStaff supplies role, level and wage; its drawn name and age are overwritten below,
        // but its three draws are still used up.
        StaffMember member = makeStaff(custom.role, level, status, rng);
        setText(member.name, custom.name);
        member.age = custom.age;
        // Must run before the push, or it would erase the new member too. The replacement ends up
        // last in hiring order.
        std::erase_if(staff, [&](const StaffMember& m) { return m.role == member.role; });
        staff.push_back(member);
    }
}

}  // namespace

const char* staffRoleName(int role) { return validRole(role) ? ROLES[role].name : "?"; }

const char* staffRoleDesc(int role) { return validRole(role) ? ROLES[role].desc : ""; }

// Integer arithmetic truncates: level 3 earns 90, 27 or 7 as the status goes from 0 to 2. A status
// other than 1 or 2 pays the full wage.
int32_t staffWage(int level, int status) {
    const int32_t base = BASE_WAGE[std::clamp(level, 0, MAX_STAFF_LEVEL)];
    if (status == 2) return level < 3 ? 0 : base * 8 / 100;
    if (status == 1) return base * 30 / 100;
    return base;
}

// The level is stored as given while only the wage lookup clamps it, so callers must pass a level
// within 1 to 5.
StaffMember makeStaff(int role, int level, int status, Rng& rng) {
    StaffMember member;
    // The draws stand in separate statements to fix their order; inside one expression the order
    // of the calls would be unspecified and the same seed could give other people.
    const std::string first = sanitize(FIRST_NAMES[rng.next() % std::size(FIRST_NAMES)]);
    const std::string last = sanitize(SURNAMES[rng.next() % std::size(SURNAMES)]);
    setText(member.name, first + " " + last);
    member.role = role;
    member.level = level;
    member.age = (int32_t)(rng.next() % STAFF_AGES) + MIN_STAFF_AGE;
    member.wage = staffWage(level, status);
    return member;
}

// The best holder counts, not the sum: levels 2 and 4 in one role give 4. A vacant role gives 0,
// which removes its bonus.
int Career::staffLevel(int role) const {
    int best = 0;
    for (const StaffMember& member : manager.staff)
        if (member.role == role) best = std::max(best, (int)member.level);
    return best;
}

void Career::initStaff() {
    std::vector<StaffMember>& staff = manager.staff;
    // Cleared before the mode test, so a career without a club does not keep staff from an earlier
    // one.
    staff.clear();
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    const int status = g_world.teams[userTeam].status;
    const int level = status == 0 ? 3 : status == 1 ? 2 : 1;
    // One draw from the global generator seeds a local one, so g_rng advances by the same single
    // step however many members are hired.
    Rng rng(g_rng.next());   // a zero seed starts from the generator's default
    auto hire = [&](int role, int at) { staff.push_back(makeStaff(role, at, status, rng)); };
    hire(STAFF_ASSISTANT, level);
    // An amateur club starts with an assistant only, a semi-professional one with three members
    // and a professional one with six, before any director or user-made member. No reserve coach
    // is generated here.
    if (status != 2) {
        hire(STAFF_FITNESS, level);
        hire(STAFF_MEDICAL, level);
    }
    if (status == 0) {
        hire(STAFF_GOALKEEPING, level);
        hire(STAFF_SCOUT, 2);
        hire(STAFF_ACADEMY, level);
    }
    if (directorEnabled()) hire(STAFF_DIRECTOR, level);
    // Runs last so that user-made members replace generated ones rather than the reverse.
    addCustomStaff(staff, g_world.teams[userTeam].name, status, rng);
}

// A reserve side of the user's club whose matches the user plays himself is
// not run by the reserve coach.
static bool userControlsReserve(int team) {
    const std::vector<int32_t>& own = g_career.manager.controlledReserves;
    return std::find(own.begin(), own.end(), team) != own.end();
}

// An assistant and a fitness coach of level 3 give the first team 1.2 + 0.75 = 1.95; a reserve
// coach of level 3 gives an uncontrolled reserve side 1.8.
float teamBonus(int team) {
    const Career& c = g_career;
    if (team < 0 || c.mode != MODE_CLUB) return 0.0f;
    if (team == c.userTeam)
        return 0.4f * c.staffLevel(STAFF_ASSISTANT) + 0.25f * c.staffLevel(STAFF_FITNESS);
    // The userTeam test matters because a club without a parent has a negative parent, which could
    // otherwise equal an unset userTeam.
    if (c.userTeam >= 0 && g_world.validTeam(team) && g_world.teams[team].parent == c.userTeam &&
        !userControlsReserve(team))
        return 0.6f * c.staffLevel(STAFF_RESERVE);
    return 0.0f;
}

int injuryReduction(int team) {
    const Career& c = g_career;
    if (c.mode != MODE_CLUB || team < 0 || team != c.userTeam) return 0;
    // Integer division: levels 0 and 1 take off nothing, 2 and 3 one match, 4 and 5 two.
    return c.staffLevel(STAFF_MEDICAL) / 2;
}
