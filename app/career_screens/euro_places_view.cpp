// The European places tab of the coefficients screen (see coeff_screens.h):
// country by country, the clubs of each kind of place, the career's or next
// season's preview, and one country's clubs by place.
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Draws the European places tab from one EuroSpots, either the career's own or a preview of next
// season. screenEuroSpots picks the source each frame, euroRows turns its club lists into one row
// of counts per country, and then table or countryPage draws. g_esOpen is a position in those
// sorted rows, not a country, so both mode buttons clear it. The preview is computed only on a
// press of its button and then kept for that year and career.
uint8_t g_esMode = 0;
int g_esOpen = -1;
ListW g_esLW;

namespace {

constexpr Color NONE_INK{90, 100, 130, 255};

// Column numbers 0 to 8 are shared by CH, LN0, LN1, EuroRow::counts and EURO_COLUMN_LIST; a change
// of order in one has to be made in all of them.
const char* const CH[9] = {"C1 G", "Q3", "Q2", "Q1", "C3 T1", "TQ", "IT 3", "IT 2", "IT 1"};
const char* const LN0[9] = {
    "Ligue des champions - phase de groupes",         "Ligue des champions - 3e tour de qualification",
    "Ligue des champions - 2e tour de qualification", "Ligue des champions - 1er tour de qualification",
    "Coupe UEFA - 1er tour",                          "Coupe UEFA - tour de qualification",
    "Coupe Intertoto - 3e tour",                      "Coupe Intertoto - 2e tour",
    "Coupe Intertoto - 1er tour",
};
// Columns 6 and 7 have no name here. countryPage skips a column without clubs before it asks for
// the name, so the gap does not show while those lists are empty.
const char* const LN1[9] = {
    "Ligue des champions - phase de ligue",
    "Ligue des champions - 3e tour de qualification ou barrage",
    "Ligue des champions - 2e tour de qualification",
    "Ligue des champions - 1er tour de qualification",
    "Ligue Europa - phase de ligue",
    "Ligue Europa - 3e tour de qualification",
    "",
    "",
    "Ligue Conférence (qualifications ou phase de ligue)",
};

// The preview (through the season-end page's preview function, which tests
// replace) and the career year it was computed for.
EuroSpots pv;
// -1 until a preview exists. pv may be read only while this and pvSerial both match the running
// career.
int pvYear = -1;
int pvSerial = -1;  // the career it belongs to

Color columnHeadColour(int c) { return c < 4 ? C_HI : c < 6 ? C_GOOD : C_DIM; }

void table(const std::vector<EuroRow>& rows) {
    drawTextPx("Rang  Pays", 16, 50, 10, C_DIM);
    for (int c = 0; c < 9; ++c) drawTextPx(CH[c], 214 + 44 * c, 50, 10, columnHeadColour(c));
    drawTextPx("Total", 610, 50, 10, C_DIM);
    // 21 rows of 12 pixels from y 62 end at 314, just above the two notes at 318 and 329.
    const int chosen = listRun(
        g_esLW, (int)rows.size(), 12, 62, 616, 21, 12,
        [&](int i, int x, int y, bool selected) {
            const EuroRow& row = rows[i];
            const Color ink = selected ? BLACK : row.code == "FRA" ? C_HI : C_TXT;
            drawTextPx(fmt("%2d", row.rank), x + 4, y + 1, 10, ink);
            drawTextInWidth(coeffCountryName(row.code), x + 30, y + 1, 150, 10, ink);
            int total = 0;
            for (int c = 0; c < 9; ++c) {
                total += row.counts[c];
                if (row.counts[c] > 0) drawTextPx(fmt("%d", row.counts[c]), x + 212 + 44 * c, y + 1, 10, ink);
                else drawTextPx("-", x + 212 + 44 * c, y + 1, 10, selected ? BLACK : NONE_INK);
            }
            drawTextPx(fmt("%d", total), x + 600, y + 1, 10, ink);
        },
        true);
    drawTextPx("C1 : Q1 20, Q2 +18, Q3 +18, groupes +16 (tenant inclus).  C3 : TQ 82, 1er tour 36 + 41 + 16 éliminés du Q3 + 3 Intertoto.",
               12, 318, 10, C_DIM);
    drawTextPx("Coupe nationale : si le vainqueur est en C1, sa place en C3 revient au finaliste (pas pour la Coupe de la Ligue).",
               12, 329, 10, C_DIM);
    drawFooter("OK : clubs qualifiés du pays   Tab : onglet   Retour");
    // The choice is only recorded: this frame has already drawn the table, and the country page
    // appears on the next one.
    if (chosen >= 0 && chosen < (int)rows.size()) g_esOpen = chosen;
    if (IN.back) openHub();
}

// Only the columns in which the country has clubs take up room, so the page closes up around the
// empty ones.
void countryPage(const EuroSpots& spots, const EuroRow& row) {
    const std::string name = coeffCountryName(row.code);
    drawTextPx(g_esMode == 1 ? fmt("%d. %s  -  prévision de la saison prochaine", row.rank, name.c_str())
                             : fmt("%d. %s  -  saison en cours", row.rank, name.c_str()),
               16, 50, 10, C_HI);
    const bool leaguePhase = g_career.opts[OPT_LEAGUE_PHASE];
    int y = 64;
    for (int c = 0; c < 9; ++c) {
        const std::string clubs = euroColumnClubs(spots, c, row.code);
        if (clubs.empty()) continue;
        drawTextPx(euroColumnName(c, leaguePhase), 20, y, 10, C_DIM);
        // Keeps club lines at y 330 or above. With y at 308 a line goes to 319 and one more to
        // 330, where `last` stops the loop; a heading already below 319 gets no club lines.
        if (y <= 319) {
            for (const std::string& line : wrapTextSz(clubs, 580, 10)) {
                const bool last = y > 308;
                y += 11;
                drawTextPx(line, 34, y, 10, C_TXT);
                if (last) break;
            }
        }
        y += 13;
    }
    drawFooter("Retour : liste des pays");
    // Back closes the page instead of leaving the screen; only the table's Back goes to the hub.
    if (IN.back || IN.ok) g_esOpen = -1;
}

}  // namespace

const char* euroColumnName(int column, bool leaguePhase) {
    if (column < 0 || column >= 9) return "";
    return leaguePhase ? LN1[column] : LN0[column];
}

// Each UEFA country gets a row, even with no club placed. Clubs of a country outside that list are
// counted nowhere. Countries of equal rank keep the order of uefaCountries.
std::vector<EuroRow> euroRows(const EuroSpots& spots) {
    std::vector<EuroRow> rows;
    rows.reserve(g_career.uefaCountries.size());
    for (const UefaCountry& country : g_career.uefaCountries) {
        EuroRow row;
        row.rank = g_career.uefaRank(country.code);
        row.code = country.code;
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const EuroRow& a, const EuroRow& b) { return a.rank < b.rank; });
    for (int c = 0; c < 9; ++c)
        for (int32_t club : spots.lists[EURO_COLUMN_LIST[c]]) {
            const char* code = coeffNationCode(club);
            if (!*code) continue;
            for (EuroRow& row : rows)
                if (row.code == code) {
                    // Three French clubs in the list of column 0 make counts[0] of the FRA row 3;
                    // the table adds the nine counts up for its total.
                    ++row.counts[c];
                    break;
                }
        }
    return rows;
}

std::string euroColumnClubs(const EuroSpots& spots, int column, const std::string& code) {
    std::string text;
    // An empty code must stop here: coeffNationCode can give an empty text for a club, which would
    // then match it.
    if (column < 0 || column >= 9 || code.empty()) return text;
    for (int32_t club : spots.lists[EURO_COLUMN_LIST[column]]) {
        if (code != coeffNationCode(club)) continue;
        if (!text.empty()) text += ", ";
        text += g_world.teams[club].name;
    }
    return text;
}

void screenEuroSpots() {
    if (g_esMode > 1) g_esMode = 0;
    if (button(440, 30, 90, 14, "En cours", g_esMode == 0, true)) {
        g_esMode = 0;
        g_esOpen = -1;
    }
    if (button(534, 30, 96, 14, "Prévision", g_esMode == 1, true)) {
        g_esMode = 1;
        g_esOpen = -1;
        // Pressing the button again in the same year of the same career reuses pv, so the preview
        // stays as it was first computed.
        if (pvYear != g_career.year || pvSerial != g_careerSerial) {
            pv = g_previewEuroFn();
            pvYear = g_career.year;
            pvSerial = g_careerSerial;
        }
    }
    // The mode outlives a season change or a load, so the mode alone does not prove that pv is
    // current.
    const bool preview = g_esMode == 1 && pvYear == g_career.year && pvSerial == g_careerSerial;
    const EuroSpots& spots = preview ? pv : g_career.euroSpots;
    const std::vector<EuroRow> rows = euroRows(spots);
    // The rows are rebuilt every frame, so a kept index is checked against the new count before
    // use.
    if (g_esOpen < 0 || g_esOpen >= (int)rows.size()) {
        g_esOpen = -1;
        table(rows);
    } else {
        countryPage(spots, rows[g_esOpen]);
    }
    // Consumes the press, which table or countryPage has already acted on, so that code running
    // later in the frame does not act on it again.
    IN.back = false;
}
