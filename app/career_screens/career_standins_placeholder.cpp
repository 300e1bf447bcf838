// Placeholders of the career screens around the hub (see career_standins.h).
#include <string>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/career_standins.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Shows one edition of the award as a plain card and closes it on the first key or click. The
// edition index comes from g_ballonEdition and is range-checked, so an unknown edition draws only
// the notice and the footer. g_ballonReplay marks a repeat viewing, which leaves the shown flag
// and g_needAdvance alone before returning to the hub.
constexpr int TEXT = 10;

bool anyKey() { return IN.ok || IN.enter || IN.back || IN.click; }

void notYet(int y) { drawTextCentered("Cet écran n'est pas encore disponible.", 320, y, TEXT, C_DIM, false); }

void drawPlaces(const char* heading, const BallonNominee* places, int count, int y) {
    drawTextCentered(heading, 320, y, TEXT, C_HI, false);
    for (int i = 0; i < count && i < 3; ++i) {
        // An invalid team index leaves the club name empty, so the line reads "1. Name ()".
        const std::string club = g_world.validTeam(places[i].team) ? g_world.teams[places[i].team].name : "";
        // With the heading at 100 the three lines fall at 114, 128 and 142, clear of the women's
        // heading at 170.
        drawTextCentered(fmt("%d. %s (%s)", i + 1, places[i].name, club.c_str()), 320, y + 14 * (i + 1), TEXT, C_TXT,
                         false);
    }
}

}  // namespace

void screenBallon() {
    const int edition = g_ballonEdition;
    const bool known = edition >= 0 && edition < (int)g_career.ballonEditions.size();
    drawBackground("Cérémonie du meilleur joueur");
    if (known) {
        const BallonEdition& e = g_career.ballonEditions[edition];
        drawTextCentered(fmt("Trophée du meilleur joueur %d", e.year), 320, 60, 20, C_HI, true);
        drawPlaces("Hommes", e.men, e.menCount, 100);
        if (e.womenCount > 0) drawPlaces("Femmes", e.women, e.womenCount, 170);
    }
    notYet(250);
    drawFooter("OK : continuer");
    if (!anyKey()) return;
    if (known && !g_ballonReplay) g_career.ballonEditions[edition].shown = 1;
    if (!g_ballonReplay && hubPending().first < 0) g_needAdvance = true;
    openHub();
}
