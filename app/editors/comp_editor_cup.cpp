// The competition editor's national-cup rules page (view 6): how the edited
// pyramid's national cup is played. The rules are kept apart from careers, so
// every change is written to competitions_perso.txt at once, in a career too.
#include <string>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "editor/compedit.h"
#include "render/text.h"
#include "world/pyramid.h"
#include "world/text.h"

namespace {

constexpr int EXTRA_TIME_ROW = 1;
constexpr int FINAL_CLUBS_ROW = 4;
constexpr int BACK_ROW = 5;

uint8_t* flagOf(CupRule& rule, int row) {
    switch (row) {
        case 0: return &rule.played;
        case 1: return &rule.extraTime;
        case 2: return &rule.neutralFinal;
        default: return &rule.europeanPlace;
    }
}

// The final phase after a step of 2 clubs: from "every eligible club" (0) a
// step starts at 64; below 2 is every eligible club again, 512 the most.
int32_t stepFinalClubs(int32_t clubs, int d) {
    const int32_t next = (clubs == 0 ? 64 : clubs) + 2 * d;
    return next < 2 ? 0 : next > 512 ? 512 : next;
}

std::string yesNo(uint8_t flag) { return flag ? "oui" : "non"; }

}  // namespace

void screenCompEditCup() {
    std::vector<Pyramid>& pyramids = ceEditedPyramids();
    if (g_cePyr < 0 || g_cePyr >= (int)pyramids.size()) {
        g_ceMode = CE_PYRAMIDS;
        return;
    }
    const Pyramid& p = pyramids[g_cePyr];
    drawBackground("Éditeur de compétitions");
    CupRule rule = cupRuleFor(p.key);
    // France's cup takes its extra time from the career's option, never from this rule.
    const bool optionRules = p.key == "FRA";
    drawTextCentered("Coupe nationale : " + p.name, 320, 36, 10, C_HI, false);
    const std::string rows[6] = {
        "Coupe disputée : " + yesNo(rule.played),
        optionRules ? std::string("Prolongation avant TAB : selon l'option de la carrière")
                    : "Prolongation avant TAB : " + (rule.extraTime ? std::string("oui") : "non (TAB directs, sauf finale)"),
        "Finale sur terrain neutre : " + yesNo(rule.neutralFinal),
        "Le vainqueur prend la place européenne de la coupe : " + yesNo(rule.europeanPlace),
        rule.finalClubs == 0 ? std::string("Clubs en phase finale : tous les clubs éligibles")
                             : fmt("Clubs en phase finale : %d", rule.finalClubs),
        "Retour",
    };
    const int chosen = listRun(
        g_ceLW, 6, 100, 62, 440, 6, 20,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidthCentered(rows[i], x + 220, y + 5, 428, 10, sel ? Color{20, 20, 40, 255} : C_TXT);
        },
        true);

    bool changed = false;
    const int sel = g_ceLW.sel;
    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    if (d != 0 && sel == EXTRA_TIME_ROW && optionRules) {
        // nothing to change: the career's option decides
    } else if (d != 0 && sel >= 0 && sel < FINAL_CLUBS_ROW) {
        *flagOf(rule, sel) = !*flagOf(rule, sel);
        changed = true;
    } else if (d != 0 && sel == FINAL_CLUBS_ROW) {
        rule.finalClubs = stepFinalClubs(rule.finalClubs, d);
        changed = true;
    }
    if (chosen == EXTRA_TIME_ROW && optionRules) {
        // as above
    } else if (chosen >= 0 && chosen < FINAL_CLUBS_ROW) {
        *flagOf(rule, chosen) = !*flagOf(rule, chosen);
        changed = true;
    } else if (chosen == FINAL_CLUBS_ROW) {
        rule.finalClubs = stepFinalClubs(rule.finalClubs, 1);
        changed = true;
    }
    if (changed) {
        setCupRule(p.key, rule);
        ceSave();
    }

    drawTextCentered(
        "Les coupes régionales qui qualifient en coupe nationale sont prioritaires dans ce tableau la saison "
        "suivante.",
        320, 316, 10, C_DIM, false);
    drawFooter("OK / Gauche / Droite : modifier   Retour");
    if (chosen == BACK_ROW || IN.back) {
        g_ceMode = CE_PYRAMID;
        ceReset(g_ceLW2);
    }
}
