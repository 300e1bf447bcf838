// Screen 15, the help: the match controls on six cards in two columns and the
// rules in a banner under them. The key names are those of the default
// bindings. Any confirm, back or click returns to the options.
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "render/text.h"

namespace {

// One help card: the title goes in its coloured strip, the lines below it.
struct Card {
    std::string title;
    Color color;
    std::vector<const char*> lines;  // a line starting with two spaces continues the one above
};

const std::vector<Card>& cards() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and nothing is rebuilt each frame.
    static const std::vector<Card> CARDS = {
        {std::string("AVEC LE BALLON (") + FOUR_BUTTON_STYLE + ")",
         {60, 190, 90, 255},
         {"Passe : X (clavier 1) / F (clavier 2) / A (manette)", "Tir : C / G / B   appui long = puissance",
          "Lob : V / H / X  appui long = plus fort", "Passe en profondeur : B / J / Y", "Sprint : N / T / RB",
          "Après une passe, vous contrôlez le receveur"}},
        {"SANS LE BALLON",
         {230, 120, 60, 255},
         {"Passe : changer de joueur", "  stick orienté = partenaire dans cette direction",
          "  au contact du porteur = tacle debout", "Tir : tacle glissé (par derrière = faute)",
          "Lob maintenu : presser le porteur"}},
        {"STYLE CLASSIQUE (2 boutons)",
         {80, 150, 240, 255},
         {"Bouton 1 : passe (court) ou tir (long)", "Bouton 2 : lob (appui long = fort) / tacle",
          "Sans ballon, loin du porteur :", "  bouton 1 = changer de joueur"}},
        {"EFFETS ET COUPS DE PIED ARRÊTÉS",
         {200, 120, 230, 255},
         {"Après une frappe, orientez : côté = brossé,", "  arrière = levé, avant = tendu",
          "Coup franc : L2 / R2 (K / L, A / E) = effet,", "  lob maintenu = par-dessus le mur",
          "Penalty : direction + appui long", "  gardien : gauche / droite / centre"}},
        {"GARDIEN ET BAGARRE",
         {240, 200, 60, 255},
         {"Gardien : plonge seul ; avec le ballon,", "  bouton 1 = relance, bouton 2 = dégagement",
          "Bagarre : tir ou lob près du fautif", "  ... gare au carton rouge !"}},
        {"PENDANT LE MATCH",
         {200, 60, 70, 255},
         {"Échap / P / Start : pause", "F1 : rappel des commandes", "F9 : musique   F11 : plein écran",
          "F12 : capture d'écran", "Les manettes vibrent (Options : intensité)"}},
    };
    return CARDS;
}

// One string for each line of the banner; screenHelp draws entries 0 and 1 by index, so a third
// would need its own draw call.
constexpr const char* RULES[] = {
    "RÈGLES : hors-jeu, touches, corners, 6 mètres, fautes, cartons (2e jaune = rouge), penalties, prolongations,",
    "tirs au but, matchs aller-retour, passe en retrait au gardien interdite, 5 remplacements.",
};

}  // namespace

void screenHelp() {
    drawBackground("Commandes");
    const std::vector<Card>& all = cards();
    for (int i = 0; i < (int)all.size(); ++i) {
        const Card& card = all[i];
        // Even cards go left and odd ones right. A card 305 wide at x = 12 ends at 317, six pixels
        // short of the right column.
        int x = i % 2 == 0 ? 12 : 323;
        // Each pair shares a row: cards 4 and 5 start at 32 + 90 * 2 = 212 and end at 298, just
        // above the banner at 304. A seventh card would start at 302 and run under the banner.
        int y = 32 + 90 * (i / 2);
        // The shadow comes first, two pixels down and right, so that the panel covers all but its
        // edge.
        DrawRectangle(x + 2, y + 2, 305, 86, Color{0, 0, 0, 80});
        DrawRectangleGradientV(x, y, 305, 86, Color{22, 34, 72, 240}, Color{8, 14, 34, 240});
        DrawRectangle(x, y, 305, 14, Color{card.color.r, card.color.g, card.color.b, 230});
        drawTextInWidth(card.title, x + 4, y + 2, 297, 10, BLACK);
        // Six lines fit: the sixth starts at y + 18 + 55 = y + 73, while a seventh would start at
        // y + 84 in a card 86 high.
        for (int l = 0; l < (int)card.lines.size(); ++l) {
            std::string line = card.lines[l];
            // Only the first character is tested. The leading spaces stay in the text that is
            // drawn, and the line takes the dim colour.
            bool continued = line.size() >= 2 && line[0] == ' ';
            drawTextInWidth(line, x + 5, y + 18 + 11 * l, 295, 10, continued ? C_DIM : C_TXT);
        }
    }
    DrawRectangle(12, 304, 616, 26, Color{6, 12, 28, 200});
    DrawRectangle(12, 304, 3, 26, C_HI);
    drawTextPx(RULES[0], 20, 306, 10, C_TXT);
    drawTextPx(RULES[1], 20, 318, 10, C_TXT);
    drawFooter("Les touches se changent dans Options > Configurer le clavier et les manettes   Retour");
    // Input is read after drawing, so the frame that leaves the screen still shows the help.
    if (IN.back || IN.ok || IN.click) g_screen = SCR_OPTIONS;
}
