// The stadium screen's turf tab (the pitch's state, what it does to the ball,
// re-seeding and a new turf) and land tab (ownership, the town hall's
// permission, the purchase of the stadium and the three annex grounds).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/money.h"
#include "club/works.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Indexed by StadiumInfo::turfKind through kindName. Entry 2, the synthetic turf, is the one
// stadiumTurfTab refuses to re-seed.
const char* const KIND[MAX_TURF_KIND + 1] = {"naturelle", "hybride", "synthétique"};

// One annex ground: its level byte and what it brings.
struct Annex {
    // Used both as the row's title and inside the construction question.
    const char* name;
    uint8_t StadiumInfo::*level;
    const char* description;
};
// A row's position is the annex number given to annexMax, annexCost and buildAnnex, so reordering
// the rows alone would put the wrong price and works beside a name.
const Annex ANNEXES[NUM_ANNEXES] = {
    {"Stade de la réserve", &StadiumInfo::reserveGround,
     "La réserve ne joue plus sur la pelouse principale : beaucoup moins d'usure."},
    {"Stade des jeunes", &StadiumInfo::youthGround,
     "Formation : les jeunes du centre sortent meilleurs (potentiel et niveau)."},
    {"Complexe d'entraînement", &StadiumInfo::trainingComplex,
     "Progression des joueurs plus rapide ; la pelouse principale repousse mieux."},
};

// Clamping keeps the lookup inside KIND: a stored 7 reads as "synthétique" and a negative value as
// "naturelle".
const char* kindName(int kind) { return KIND[std::clamp(kind, 0, MAX_TURF_KIND)]; }

// The gauge's colour at fraction f of its width.
Color gaugeColour(float f) {
    // The tests run upwards and the first match wins, so each bound belongs to the next colour: f
    // = 0.25 already gives the yellow, not the orange.
    if (f < 0.1f) return Color{120, 70, 30, 255};
    if (f < 0.25f) return Color{200, 90, 40, 255};
    if (f < 0.45f) return Color{220, 180, 50, 255};
    if (f < 0.65f) return Color{170, 200, 60, 255};
    return Color{60, 190, 80, 255};
}

// Kept in one constant because turfButtonsTop and stadiumTurfTab both wrap it; the button position
// is right only while both measure the same text.
constexpr const char* WEAR_TEXT =
    "Usure : chaque match à domicile (plus en hiver et quand la réserve joue ici faute de stade annexe). Repousse "
    "chaque mois, surtout au printemps et en été. Hybride : s'use deux fois moins ; synthétique : presque pas, mais "
    "vieillit.";

// Also shared by the drawing and the measuring code, so the prefix counts towards the wrapped
// width in both.
std::string effectLine(int quality) { return std::string("En match : ") + turfEffectText(quality); }

// Wrapped lines from y, 12 px apart.
void drawLines(const std::vector<std::string>& lines, int y, Color colour) {
    // y is the function's own copy, so callers work out where the block ends from the number of
    // lines.
    for (const std::string& line : lines) {
        drawTextPx(line, 24, y, 10, colour);
        y += 12;
    }
}

}  // namespace

// Maps 0..100 onto the gauge's 592 columns. Multiplying before dividing keeps the precision in
// integers: 50 gives 29600 / 100 = 296. Values outside the range stop at 0 or 592.
int turfGaugeFill(int quality) { return std::clamp(quality, 0, 100) * 592 / 100; }

// Each bound belongs to the better tier: 75 still has no effect, 74 slows the ball a little. The
// strings are literals, so the returned pointer stays valid and nobody frees it.
const char* turfEffectText(int quality) {
    if (quality >= 75) return "Aucun effet : le ballon roule parfaitement.";
    if (quality >= 45) return "Le ballon roule un peu moins vite, quelques faux rebonds.";
    if (quality >= 20)
        return "Ballon freiné, faux rebonds fréquents : jeu au sol difficile. Sous la pluie, le terrain devient boueux.";
    return "Champ de patates : le ballon saute sur les mottes, dévie sans cesse et s'arrête dans les trous !";
}

// Gives the y of the two turf buttons without drawing anything, by repeating the layout of
// stadiumTurfTab. With one effect line and three wear lines it is 130 + 12 + 36 + 8 = 186. The
// wrap width, the line pitch and the offsets must change in both places together.
int turfButtonsTop(int quality) {
    const int effect = (int)wrapTextSz(effectLine(quality), 580, 10).size();
    const int wear = (int)wrapTextSz(WEAR_TEXT, 580, 10).size();
    return 130 + 12 * effect + 12 * wear + 8;
}

void stadiumTurfTab(int club) {
    const StadiumInfo& s = g_world.teams[club].stadiumInfo;
    const int q = std::clamp((int)s.turfQuality, 0, 100);
    stadiumSection("ÉTAT DE LA PELOUSE", 62);
    const int fill = turfGaugeFill(q);
    // Paints one column per pixel, coloured by its position on the scale and not by the current
    // quality. Columns past the fill keep their hue at low opacity, so the whole scale stays
    // readable.
    for (int c = 0; c < 592; ++c) {
        Color col = gaugeColour(c / 592.0f);
        if (c >= fill) col.a = 50;
        DrawRectangle(24 + c, 78, 1, 14, col);
    }
    DrawRectangleLines(23, 77, 594, 16, C_TXT);
    drawTextPx("champ de patates", 26, 95, 10, C_DIM);
    drawTextPx("parfaite", 616 - textWidth("parfaite", 10), 95, 10, C_DIM);
    drawTextPx(fmt("État : %s (%d %%)   -   Pelouse %s", turfStateName(q), q, kindName(s.turfKind)), 24, 110, 10,
               q < 25 ? C_BAD : q < 65 ? C_HI : C_GOOD);
    const std::vector<std::string> effect = wrapTextSz(effectLine(q), 580, 10);
    drawLines(effect, 126, C_TXT);
    const std::vector<std::string> wear = wrapTextSz(WEAR_TEXT, 580, 10);
    drawLines(wear, 130 + 12 * (int)effect.size(), C_DIM);
    // Both texts vary in height, so everything below is placed from b; the buttons at b + 8 are
    // the y that turfButtonsTop computes.
    const int b = 130 + 12 * (int)(effect.size() + wear.size());  // below the wear text
    // Re-seeding is closed to synthetic turf and, for the other kinds, once turfWorkedThisMonth is
    // set.
    const bool canRepair = s.turfKind != 2 && s.turfWorkedThisMonth == 0;
    // Acts on the click itself, without the question that precedes a full replacement.
    if (button(24, b + 8, 280, 16, "Regarnir la pelouse (+25 %) : " + money(g_career.turfRepairCost()), false,
               canRepair)) {
        std::string err;
        const bool ok = g_career.repairTurf(err);
        operationToast(ok, "Pelouse regarnie", err);
    }
    // Read once per frame so that the button and the question quote the same amount.
    const int64_t replace = g_career.turfReplaceCost();
    // The new turf keeps the current kind, as the question says; changing the kind goes through
    // the equipment tab's works.
    if (button(316, b + 8, 300, 16, "Changer toute la pelouse (100 %) : " + money(replace), false, true))
        askConfirm(fmt("Poser une pelouse %s neuve pour %s ?", kindName(s.turfKind), money(replace).c_str()),
                   [] {
                       std::string err;
                       const bool ok = g_career.replaceTurf(err);
                       operationToast(ok, "Nouvelle pelouse posée", err);
                   },
                   "Changer", "Annuler", nullptr);
    if (s.turfWorkedThisMonth) drawTextPx("Regarnissage déjà effectué ce mois-ci.", 24, b + 30, 10, C_DIM);
    drawTextPx("Type de pelouse (naturelle -> hybride -> synthétique) : onglet Équipements.", 24, b + 44, 10, C_DIM);
    drawFooter("LB/RB : onglet   Retour");
}

// The owner's lines, or the municipal stadium's with the request and the
// purchase; the y where the annexes start.
static int ownershipSection(const StadiumInfo& s) {
    stadiumSection("PROPRIÉTÉ DU STADE", 62);
    // An owner needs neither the request nor the purchase, so the section ends here and the
    // annexes start 28 px higher than under a municipal stadium.
    if (s.clubOwned) {
        drawTextPx("Le club est propriétaire de son stade : aucun loyer, agrandissements libres.", 24, 78, 10, C_GOOD);
        drawTextPx("Le gros entretien et la totalité des travaux de tribunes sont à la charge du club.", 24, 90, 10,
                   C_DIM);
        return 114;
    }
    drawTextPx(fmt("Stade municipal loué à la mairie : loyer %s par an.", money(s.rentK).c_str()), 24, 78, 10, C_TXT);
    drawTextPx("La mairie finance 40 % des tribunes, mais tout agrandissement doit être autorisé.", 24, 90, 10, C_DIM);
    // A pending request takes precedence over places already granted: 2 months left shows the
    // waiting text even with 500 places authorised, and the places appear once the months are back
    // to 0.
    const std::string permission =
        s.extensionRequestMonths > 0
            ? fmt("Demande d'agrandissement à l'étude (réponse dans %d mois)", (int)s.extensionRequestMonths)
        : s.authorisedPlaces >= 1 ? fmt("Agrandissement autorisé : encore %d places", (int)s.authorisedPlaces)
                                  : std::string("Aucune autorisation d'agrandissement");
    drawTextPx(permission, 24, 104, 10, s.authorisedPlaces < 1 ? C_HI : C_GOOD);
    // Disabled while a request is pending; places still authorised do not prevent a new one.
    if (button(24, 118, 250, 16, "Demander un agrandissement à la mairie", false, s.extensionRequestMonths == 0)) {
        std::string err;
        const bool ok = g_career.requestExtension(err);
        operationToast(ok, "Demande déposée", err);
    }
    const int64_t price = g_career.stadiumBuyPrice();
    if (button(286, 118, 330, 16, "Acheter le stade à la mairie : " + money(price), false, true))
        askConfirm(fmt("Acheter le stade pour %s ? Plus de loyer ni d'autorisation, mais le gros entretien et les "
                       "tribunes seront entièrement à la charge du club.",
                       money(price).c_str()),
                   [] {
                       std::string err;
                       const bool ok = g_career.buyStadium(err);
                       operationToast(ok, "Le club est propriétaire de son stade", err);
                   },
                   "Acheter", "Annuler", nullptr);
    return 142;
}

// Stacks the annex rows under a section of variable height. With top at 142 the rows start at 158,
// 190 and 222; with 114, at 130, 162 and 194.
void stadiumLandTab(int club) {
    const StadiumInfo& s = g_world.teams[club].stadiumInfo;
    const int top = ownershipSection(s);
    stadiumSection("STADES ANNEXES ET COMPLEXE", top);
    for (int j = 0; j < NUM_ANNEXES; ++j) {
        const Annex& a = ANNEXES[j];
        const int y = top + 16 + 32 * j;
        const int level = s.*(a.level), max = annexMax(j);
        DrawRectangle(12, y, 616, 30, STADIUM_ROW);
        drawTextPx(a.name, 18, y + 3, 10, C_HI);
        for (int k = 0; k < max; ++k) DrawRectangle(180 + 12 * k, y + 4, 10, 8, k < level ? C_GOOD : GAUGE_BACK);
        drawTextPx(a.description, 18, y + 16, 10, C_DIM);
        // A finished annex gets a disabled button whose result is ignored, and the loop moves on
        // before asking for a price.
        if (level >= max) {
            button(450, y + 7, 174, 16, "Niveau maximum", false, false);
            continue;
        }
        const int64_t cost = g_career.annexCost(j);
        // Annexes bypass confirmWorks and its Project: the callback calls buildAnnex, and its
        // success toast announces a finished building. j is captured by value, so the callback
        // does not depend on the loop variable still existing.
        if (button(450, y + 7, 174, 16, "Construire : " + money(cost), false, true))
            askConfirm(fmt("Construire (%s) pour %s ? Entretien mensuel à prévoir.", a.name, money(cost).c_str()),
                       [j] {
                           std::string err;
                           const bool ok = g_career.buildAnnex(j, err);
                           operationToast(ok, "Construction terminée", err);
                       },
                       "Construire", "Annuler", nullptr);
    }
    drawFooter("LB/RB : onglet   Retour");
}
