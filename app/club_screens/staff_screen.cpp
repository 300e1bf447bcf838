// The staff screen (see staff_screen.h).
#include "app/club_screens/staff_screen.h"

#include <algorithm>
#include <string>

#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "club/staff.h"
#include "editor/edit_files.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

// Draws the staff page of the user's club and carries out the hires, dismissals and renewals
// started from it. In a frame, screenStaff draws the role rows, which may change g_stfRole, then
// builds the candidates for the selected role and finally offers the actions on its holder. The
// candidates are not kept between frames: staffCandidates repeats the same draws from the same
// seed, so the list holds still while its inputs do. Hiring and dismissing go through a confirm
// dialog whose action edits g_career.manager.staff, the list that holder, the wage total and the
// duplicate test read.
int g_stfRole = 0;

namespace {

constexpr int MAX_CANDIDATES = 5;
constexpr int MAX_CUSTOM_CANDIDATES = 3;
// One byte of the name field is held back for the terminating zero.
constexpr size_t NAME_BYTES = sizeof(StaffMember::name) - 1;

const Color ROW_FILL{44, 72, 124, 255};
const Color ROW_SELECTED{90, 80, 30, 255};
const Color PIP_OFF{0, 0, 0, 120};

bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

void setName(StaffMember& member, const std::string& name) {
    const std::string_view cut = utf8Cut(name, NAME_BYTES);
    // Zeroing the whole field first leaves a terminator after the cut name and no tail of a longer
    // name that was there before.
    std::fill(std::begin(member.name), std::end(member.name), '\0');
    std::copy(cut.begin(), cut.end(), member.name);
}

int levelCap(int status) { return status == 0 ? 5 : status == 1 ? 4 : 3; }

// Five pips of w by h from x, lit while the level is above the pip's rank.
void pips(int x, int y, int w, int h, int pitch, int level, Color lit, Color off) {
    for (int k = 0; k < 5; ++k) DrawRectangle(x + pitch * k, y, w, h, level > k ? lit : off);
}

std::string wageText(int32_t wage, const char* suffix) {
    // A wage of zero becomes a word and drops the suffix, so no "/an" follows it.
    return wage == 0 ? i18n::text("bénévole") : money(wage) + suffix;
}

// The holder of a role: the last member of the staff list holding it.
const StaffMember* holder(int role) {
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    // Searching from the back lets the latest entry win if a role is held twice, since hireStaff
    // appends. The result points into the staff list and holds until that list changes.
    for (auto it = staff.rbegin(); it != staff.rend(); ++it)
        if (it->role == role) return &*it;
    return nullptr;
}

}  // namespace

uint64_t staffCandidateSeed(int role) {
    // Unsigned arithmetic lets an overflow wrap instead of being undefined. Example: 10 months,
    // year 2025 and role 2 give 30 + 265275 + 14 + 11 = 265330.
    const uint32_t s = 3u * (uint32_t)g_career.manager.monthsProcessed + 131u * (uint32_t)g_career.year +
                       7u * (uint32_t)role + 11u;
    return (uint64_t)(int64_t)(int32_t)s;
}

std::vector<StaffMember> staffCandidates(int role) {
    std::vector<StaffMember> out;
    if (!userClub()) return out;
    const Team& club = g_world.teams[g_career.userTeam];
    const int status = club.status;
    // One generator serves the user-made members and then the generated ones, so changing the
    // order of the calls, or the number of draws, changes the candidates that follow.
    Rng rng(staffCandidateSeed(role));
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    for (const CustomStaff& c : customStaff()) {
        if ((int)out.size() >= MAX_CUSTOM_CANDIDATES) break;
        // An empty club in a custom entry means that he may apply to whichever club the user runs.
        if (c.role != role || (!c.club.empty() && c.club != club.name)) continue;
        // Compared as he would be stored, so that a hired member is not offered again.
        const std::string_view name = utf8Cut(c.name, NAME_BYTES);
        if (std::any_of(staff.begin(), staff.end(), [&](const StaffMember& m) { return name == m.name; })) continue;
        // The level is held to the general staff range, not to the status cap, so a user-made
        // member may exceed what the generated ones can reach. makeStaff fills the whole record;
        // the name and age are then overwritten.
        StaffMember member = makeStaff(role, std::clamp((int)c.level, MIN_STAFF_LEVEL, MAX_STAFF_LEVEL), status, rng);
        setName(member, c.name);
        member.age = c.age;
        out.push_back(member);
    }
    const int cap = levelCap(status);
    // The index goes on from the user-made members, so they take the places of the lowest
    // generated levels. With a cap of 4 and nobody user-made, the level before limiting is 0 or 1
    // for the first and 4 or 5 for the last, which becomes 4; the lower limit lifts the 0.
    for (int i = (int)out.size(); i < MAX_CANDIDATES; ++i) {
        const int c = (int)(rng.next() % 2);
        out.push_back(makeStaff(role, std::max(std::min(i + c, cap), MIN_STAFF_LEVEL), status, rng));
    }
    return out;
}

// The member passed must not be an element of the staff list: erasing moves or destroys elements
// before push_back reads it.
void hireStaff(const StaffMember& member) {
    std::vector<StaffMember>& staff = g_career.manager.staff;
    std::erase_if(staff, [&](const StaffMember& m) { return m.role == member.role; });
    staff.push_back(member);
    toast("Nouveau membre du staff engagé");
}

void dismissStaffRole(int role) {
    std::erase_if(g_career.manager.staff, [&](const StaffMember& m) { return m.role == role; });
}

static void drawRoles() {
    for (int r = 0; r < NUM_STAFF_ROLES; ++r) {
        const int y = 46 + 26 * r;
        const bool selected = r == g_stfRole;
        DrawRectangle(12, y, 318, 24, selected ? ROW_SELECTED : ROW_FILL);
        drawTextPx(staffRoleName(r), 18, 48 + 26 * r, 10, selected ? C_HI : C_TXT);
        if (const StaffMember* m = holder(r)) {
            drawTextInWidth(std::string(m->name) + (m->woman ? " (F)" : " (H)"), 18, 59 + 26 * r, 150, 10, C_DIM);
            pips(180, 61 + 26 * r, 7, 6, 9, m->level, C_GOOD, PIP_OFF);
            drawTextPx(wageText(m->wage, ""), 232, 59 + 26 * r, 10, C_DIM);
        } else {
            drawTextPx("(poste vacant)", 18, 59 + 26 * r, 10, C_BAD);
        }
        // The click is tested after the row is drawn, so its highlight follows in the next frame,
        // while the candidates drawn later in this frame already use the new role.
        if (IN.click && IN.mouseX >= 12 && IN.mouseX < 330 && IN.mouseY >= y && IN.mouseY < y + 24) g_stfRole = r;
    }
}

void screenStaff() {
    if (!userClub()) {
        openHub();
        return;
    }
    g_stfRole = std::clamp(g_stfRole, 0, NUM_STAFF_ROLES - 1);
    const Team& club = g_world.teams[g_career.userTeam];
    const ManagerState& m = g_career.manager;
    drawBackground("Staff technique");
    int64_t wages = 0;
    for (const StaffMember& s : m.staff) wages += s.wage;
    drawTextPx(fmt("Salaires du staff : %s / an   -   Budget : %s   -   Statut %s", money(wages).c_str(),
                   money(m.cash).c_str(), i18n::text(statusName(club.status)).c_str()),
               12, 31, 10, C_TXT);
    drawRoles();
    // With eight roles, adding 7 modulo 8 steps back by one without going negative.
    if (IN.up) g_stfRole = (g_stfRole + 7) % NUM_STAFF_ROLES;
    if (IN.down) g_stfRole = (g_stfRole + 1) % NUM_STAFF_ROLES;
    const int role = g_stfRole;

    drawTextPx("CANDIDATS", 342, 46, 10, C_HI);
    const int ruleX = 342 + textWidth("CANDIDATS", 10) + 4;
    DrawRectangle(ruleX, 51, 628 - ruleX, 1, Color{240, 200, 60, 120});
    // The role's description on one line, smaller if need be, else on two small lines above the candidates.
    const std::string desc = i18n::text(staffRoleDesc(role));
    if (fittingSize(desc, 290, 10, 8) > 0) drawTextInWidth(desc, 340, 58, 290, 10, C_DIM);
    else drawTextInWidth(desc, 340, 57, 290, 8, C_DIM, 8);
    const std::vector<StaffMember> candidates = staffCandidates(role);
    for (int k = 0; k < (int)candidates.size(); ++k) {
        const StaffMember& c = candidates[k];
        const int y = 85 + 24 * k;
        DrawRectangle(340, y - 11, 290, 22, ROW_FILL);
        drawTextInWidth(c.name, 344, y - 9, 130, 10, C_TXT);
        drawTextPx(fmt("%d ans - %s", (int)c.age, i18n::text(c.woman ? "femme" : "homme").c_str()), 344, y, 10,
                   C_DIM);
        pips(480, y - 7, 7, 6, 9, c.level, C_GOOD, PIP_OFF);
        drawTextPx(wageText(c.wage, "/an"), 480, y, 10, C_DIM);
        if (button(550, y - 8, 74, 16, "Engager", false, true)) {
            const std::string question =
                fmt("Engager %s (%s, niveau %d) pour %s par an ?", c.name, i18n::text(staffRoleName(role)).c_str(),
                    (int)c.level, c.wage == 0 ? "0" : money(c.wage).c_str());
            // The action captures a copy of the candidate, because the vector that c refers into
            // is gone once this frame's function returns.
            askConfirm(question, [c] { hireStaff(c); }, "Engager", "Annuler", nullptr);
        }
    }

    if (holder(role)) {
        if (button(12, 258, 200, 16, "Se séparer du titulaire du poste", false, true))
            askConfirm(
                "Se séparer de ce membre du staff ?", [role] { dismissStaffRole(role); }, "Oui", "Non", nullptr);
        if (button(225, 258, 105, 17, "Prolonger", false, true)) {
            // The director automation keeps the staff contracts it follows.
            g_career.directorSync();
            g_career.directorRenewStaff(role);
            toast("Contrat du staff renouvelé pour trois saisons.");
        }
        if (role == STAFF_DIRECTOR && button(12, 291, 200, 18, "Gestion du directeur sportif", false, true)) {
            // Returning at once keeps the Back test below from replacing the screen just opened.
            openDirector();
            return;
        }
    }
    drawFooter("Haut/Bas : poste   Clic : engager un candidat   Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
