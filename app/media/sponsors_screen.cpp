// Screen 46, the sponsors editor: the list of sponsors with their logos, a
// sponsor's page to type its name and its logo's path, make it the shirt
// sponsor of the player's club in a club career, or delete it.
#include <algorithm>
#include <string>

#include "app/editors/editor_forms.h"
#include "app/media/media_files.h"
#include "app/media/sponsors.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

// Runs the editor as two views, chosen anew on each frame from the open sponsor's index. The list
// sets that index, and the page puts it back to -1 when it is left or its sponsor is deleted. Text
// entry changes the shared sponsor list in place, and the file is rewritten when typing ends, on
// deletion and on leaving the page.
int g_spEdit = -1;
int g_spField = 0;
bool g_spTyping = false;
ListW g_spLW;

namespace {

constexpr size_t IMAGE_MAX = 300;
constexpr Color FIELD_ON{240, 200, 60, 255};
constexpr Color FIELD_OFF{44, 72, 124, 255};
constexpr Color PREVIEW{240, 240, 240, 255};
constexpr Color PREVIEW_TEXT{90, 90, 90, 255};

bool validEdit() { return g_spEdit >= 0 && g_spEdit < (int)g_sponsors.size(); }

// Its counterpart is the end of typing in pageView, which clears both this flag and the global
// text mode.
void startTyping(int field) {
    g_spField = field;
    g_spTyping = true;
    formStartTyping();
}

void listView() {
    const int count = (int)g_sponsors.size();
    const int chosen = listRun(
        g_spLW, count + 1, 40, 40, 560, 20, 14,
        [&](int i, int x, int y, bool sel) {
            // The row after the last sponsor is the creation row, so it must be handled before the
            // list is indexed.
            if (i == count) {
                drawTextPx("+ Nouveau sponsor", x + 6, y + 2, 10, sel ? BLACK : C_HI);
                return;
            }
            const SponsorDef& s = g_sponsors[i];
            drawTextVerbatim(fitTextVerbatim(s.name, 230, 10), x + 6, y + 2, 10, sel ? BLACK : C_TXT);
            drawTextVerbatim(fitTextVerbatim(s.image.empty() ? "-" : s.image, 270, 10), x + 240, y + 2, 10,
                             sel ? BLACK : C_DIM);
            if (const Texture2D* logo = sponsorLogo(s.name)) drawLogoFit(*logo, x + 520, y, 36, 12);
        },
        true);
    drawFooter("OK : modifier / créer   Retour");
    // Tested before the choice, so going back wins when both happen in one frame.
    if (IN.back) {
        g_screen = SCR_EDIT_MENU;
        return;
    }
    if (chosen == count) {
        const size_t most = mediaListFile(MediaList::Sponsors).maxEntries;
        // Keeps the list within the number of entries the sponsors file is defined to hold.
        if (g_sponsors.size() >= most) {
            editorToast(fmt("Liste pleine : %d au plus", (int)most));
            return;
        }
        g_sponsors.push_back(SponsorDef{"Nouveau sponsor", ""});
        // The count was taken before the insertion, so it is the new entry's index: with 3
        // sponsors, the fourth is at 3. The file is not written until typing ends.
        g_spEdit = count;
        startTyping(0);
    } else if (chosen >= 0 && chosen < count) {
        g_spEdit = chosen;
        g_spField = 0;
    }
}

void field(const char* label, int y, int w, const std::string& text, bool active) {
    drawTextPx(label, 40, y, 10, active ? C_HI : C_DIM);
    DrawRectangle(40, y + 12, w, 16, active ? FIELD_ON : FIELD_OFF);
    // The cursor is added to a copy, so it never gets into the stored text.
    const std::string shown = active && g_spTyping ? text + formCursor() : text;
    drawTextVerbatim(fitTextVerbatim(shown, w - 10, 10), 44, y + 15, 10, active ? BLACK : C_TXT);
}

// The club career's shirt sponsor: the name on the club, and a contract when
// the club has none running.
void makeShirtSponsor(const SponsorDef& s) {
    if (!g_world.validTeam(g_career.userTeam)) return;
    g_world.teams[g_career.userTeam].shirtSponsor = s.name;
    ManagerState& m = g_career.manager;
    // A twelfth of the budget, but at least 2: a budget of 60 gives 5, one of 12 gives 2 instead
    // of 1. A running income is left as it is.
    if (m.sponsorIncome == 0) m.sponsorIncome = std::max<int64_t>(2, m.budget / 12);
    if (m.sponsorSeasons == 0) m.sponsorSeasons = 3;
    editorToast("Nouveau sponsor maillot : " + s.name);
}

void pageView() {
    // A reference into the vector, no longer valid once the sponsor is erased. That is why the
    // deletion branch returns at once.
    SponsorDef& s = g_sponsors[g_spEdit];
    field("Nom du sponsor :", 50, 360, s.name, g_spField == 0);
    field("Image (chemin d'un fichier PNG ou JPG, ex. /home/moi/logos/sponsor.png) :", 88, 560, s.image,
          g_spField == 1);
    DrawRectangle(420, 40, 180, 56, PREVIEW);
    if (const Texture2D* logo = sponsorLogo(s.name)) drawLogoFit(*logo, 424, 44, 172, 48);
    else
        drawTextCentered(s.image.empty() ? "(pas d'image)" : "(image introuvable)", 510, 62, 10, PREVIEW_TEXT, false);

    // While typing, the frame ends here, so the keys typed can't reach the buttons or the field
    // change further down.
    if (g_spTyping) {
        if (g_spField == 0) {
            textEdit(s.name, SPONSOR_NAME_MAX);
            // A name starting with '#' would be read back as a comment.
            if (!s.name.empty() && s.name[0] == '#') s.name.erase(0, 1);
        } else {
            textEdit(s.image, IMAGE_MAX);
        }
        drawFooter("Tapez le texte   Entrée : valider");
        if (formTypingEnds()) {
            g_spTyping = false;
            g_textMode = false;
            // The path may have been tried and cached as failed, or its file replaced since.
            // Dropping the entry makes the next frame read it again.
            forgetSponsorLogo(s.image);
            saveSponsors();
        }
        return;
    }

    const bool clubCareer = g_careerActive && g_career.mode == MODE_CLUB;
    // Buttons are drawn and read together, before any action returns, so that the row stays
    // complete on the frame of a click. The shirt button is not even drawn outside a club career.
    const bool rename = button(40, 130, 180, 16, "Modifier le nom", false, true);
    const bool reimage = button(230, 130, 180, 16, "Modifier l'image", false, true);
    const bool shirt = clubCareer && button(420, 130, 180, 16, "Sponsor de mon club", false, true);
    const bool remove = button(40, 154, 180, 16, "Supprimer ce sponsor", false, true);
    const bool done = button(230, 154, 180, 16, "Terminé", false, true);
    // With two fields, up and down do the same: 0 becomes 1 and 1 becomes 0. OK below then acts on
    // the new field.
    if (IN.up || IN.down) g_spField = 1 - g_spField;
    if (rename || (IN.ok && g_spField == 0)) {
        startTyping(0);
        return;
    }
    if (reimage || (IN.ok && g_spField == 1)) {
        startTyping(1);
        return;
    }
    if (shirt) makeShirtSponsor(s);
    if (remove) {
        g_sponsors.erase(g_sponsors.begin() + g_spEdit);
        // Back to the list: the old index would now designate the following sponsor.
        g_spEdit = -1;
        saveSponsors();
        return;
    }
    drawTextPx("Le logo s'affiche sur la fiche du club, dans l'accueil de la carrière et sur les panneaux du stade.",
               40, 184, 10, C_DIM);
    drawFooter("Haut/Bas : champ   OK : modifier   Retour");
    if (done || IN.back) {
        saveSponsors();
        g_spEdit = -1;
    }
}

}  // namespace

void screenSponsors() {
    // Called on each frame but reads the file just once. It comes before the view is chosen,
    // because the index is checked against the loaded list.
    loadSponsors();
    drawBackground("Éditeur de sponsors");
    if (!validEdit()) listView();
    else pageView();
}
