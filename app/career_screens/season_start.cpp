// The season-start page (screen 67): the club's banner, then one block per
// side of the club with the competitions it is entered in this season and the
// stage it comes in at. Read-only; back, confirm or Enter returns to the hub.
#include "app/career_screens/season_start.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/season_lines.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Lays out blocks of competition lines under a club banner, redrawn from g_career and g_world on
// each frame with no state kept between frames. screenSeasonStart walks the user's club family,
// asks seasonEntries for each side's lines, picks a column from the heights used so far and passes
// the position to drawBlock, which draws a row and an icon per line. The block height, 12 px per
// line plus 20, is worked out in both functions and must stay equal in both, or the fit test no
// longer matches what is drawn.
constexpr int TEXT = 10;
constexpr int PAGE_BOTTOM = 338;   // a block may reach down to here
constexpr int FIRST_Y = 76;        // below the banner
constexpr int GAP = 8;             // between two texts of a row
constexpr Color CUP_GOLD{240, 200, 60, 255};
constexpr Color PALE{255, 220, 120, 255};

// Integer halving with the alpha forced to opaque: (201, 100, 40) becomes (100, 50, 20).
Color halved(Color c) { return Color{(unsigned char)(c.r / 2), (unsigned char)(c.g / 2), (unsigned char)(c.b / 2), 255}; }

// The search is case-sensitive: "Ligue des champions" matches, "Trophée des Champions" does not.
bool isEuropean(const std::string& name) {
    for (const char* word : {"champions", "Europa", "Conférence", "UEFA"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

void drawBanner(int user) {
    // Indexed without a check here; the caller has already tested user with validTeam.
    const Team& u = g_world.teams[user];
    const Kit& kit = u.kits[0];
    const Color shirt = hexc((uint32_t)kit.shirt);
    // When the second colour equals the shirt, the shorts' colour stands in so that the accent can
    // differ from the banner.
    const Color accent = hexc((uint32_t)(kit.second == kit.shirt ? kit.shorts : kit.second));
    DrawRectangleGradientH(10, 30, 620, 40, halved(shirt), Color{10, 16, 34, 255});
    DrawRectangle(10, 30, 4, 40, accent);
    DrawRectangle(10, 69, 620, 1, accent);
    const double t = GetTime();
    // Each stripe sways with its own phase k. The cast cuts towards zero, so the shift is in
    // practice -1, 0 or 1 px.
    for (int k = 0; k < 6; ++k)
        DrawRectangle(490 + 22 * k + (int)(2 * std::sin(t + k)), 30, 10, 40, Color{255, 255, 255, 8});
    drawKitIcon(kit, 22, 36, 3);
    drawTextInWidth(u.name, 64, 34, 330, 20, WHITE);
    const std::string level = g_career.teamLevelName(user);
    const std::string under = u.stadium.empty() ? level : u.stadium + "  -  " + level;
    drawTextInWidth(under, 64, 56, 400, TEXT, Color{220, 225, 240, 255});
    // The modulo keeps two digits over a century: 2099 shows as "2099-00".
    drawTextPx(fmt("SAISON %d-%02d", g_career.year, (g_career.year + 1) % 100), 530, 36, TEXT, PALE);
}

void drawLineIcon(const SeasonLine& line, int x, int j) {
    // The French text itself marks a league, here and in drawBlock, so rewording it in
    // seasonEntries would turn league rows into cup rows.
    if (line.text == "championnat") {
        DrawRectangle(x + 7, j + 2, 9, 2, CUP_GOLD);
        DrawRectangle(x + 7, j + 5, 9, 2, C_DIM);
        DrawRectangle(x + 7, j + 8, 9, 2, C_DIM);
    } else if (isEuropean(line.competition)) {
        static const int CROSSES[3][2] = {{8, 4}, {11, 2}, {14, 4}};
        // Each entry is the top pixel of a small plus sign: a 1x3 bar, then a 3x1 bar across its
        // middle.
        for (const auto& p : CROSSES) {
            DrawRectangle(x + p[0], j + p[1], 1, 3, WHITE);
            DrawRectangle(x + p[0] - 1, j + p[1] + 1, 3, 1, WHITE);
        }
        DrawCircleLines(x + 11, j + 5, 5, Color{120, 160, 255, 255});
    } else {
        DrawRectangle(x + 8, j + 1, 7, 4, CUP_GOLD);
        DrawRectangle(x + 7, j + 2, 1, 2, CUP_GOLD);
        DrawRectangle(x + 15, j + 2, 1, 2, CUP_GOLD);
        DrawRectangle(x + 10, j + 5, 3, 2, Color{200, 150, 40, 255});
        DrawRectangle(x + 9, j + 7, 5, 2, Color{120, 90, 50, 255});
    }
}

void drawBlock(int side, const std::vector<SeasonLine>& lines, bool first, int x, int y) {
    const int user = g_career.userTeam;
    // Two narrow blocks at x = 10 and x = 323 leave 6 px between them and end at 630, like the
    // wide one.
    const int W = first ? 620 : 307;
    const int H = 12 * (int)lines.size() + 20;
    const Team& team = g_world.teams[side];
    DrawRectangle(x + 2, y + 2, W, H, Color{0, 0, 0, 70});
    DrawRectangle(x, y, W, H, Color{16, 26, 52, 235});
    DrawRectangle(x, y, W, 14, first ? Color{40, 60, 110, 255} : Color{30, 44, 84, 255});
    DrawRectangle(x, y, 3, H, hexc((uint32_t)team.kits[0].shirt));
    drawKitIcon(team.kits[0], x + 6, y + 2, 1);
    const std::string section = fitText(sectionName(side, user), W / 2, TEXT);
    drawTextPx(section, x + 20, y + 2, TEXT, C_HI);
    // The level takes what the side's name leaves of the title row.
    const std::string level = fitText(g_career.teamLevelName(side), W - 26 - textWidth(section, TEXT) - GAP, TEXT);
    drawTextPx(level, x + W - 6 - textWidth(level, TEXT), y + 2, TEXT, C_DIM);
    if (lines.empty()) drawTextPx("Aucune compétition officielle", x + 20, y + 16, TEXT, C_DIM);
    for (size_t i = 0; i < lines.size(); ++i) {
        const SeasonLine& line = lines[i];
        const int j = y + 15 + 12 * (int)i;
        const bool league = line.text == "championnat";
        DrawRectangle(x + 4, j, W - 8, 11, Color{255, 255, 255, (unsigned char)(i % 2 == 0 ? 14 : 6)});
        drawLineIcon(line, x, j);
        // Fitted before the name is drawn, because its width sets both the label's box and the
        // room left for the competition. With W = 307 and w = 60, the name gets 203 px and the box
        // starts GAP px after it.
        const std::string text = fitText(line.text, first ? 300 : 143, TEXT);
        const int w = textWidth(text, TEXT);
        // The competition takes the row up to the stage's label, smaller when it needs more.
        drawTextInWidth(line.competition, x + 20, j + 1, W - w - 36 - GAP, TEXT, C_TXT);
        DrawRectangle(x + W - w - 16, j, w + 8, 11, league ? Color{90, 74, 20, 255} : Color{30, 60, 100, 255});
        drawTextPx(text, x + W - w - 12, j + 1, TEXT, league ? PALE : line.colour);
    }
}

}  // namespace

void screenSeasonStart() {
    drawBackground(fmt("Saison %d-%02d : engagements du club", g_career.year, (g_career.year + 1) % 100));
    const int user = g_career.userTeam;
    // The divisions the season leaves out are named under the blocks.
    std::string leftOut;
    for (const std::string& name : g_career.leftOutDivisions) leftOut += (leftOut.empty() ? "" : ", ") + name;
    // Gives up 14 px at the bottom for the line naming the left-out divisions.
    const int pageBottom = leftOut.empty() ? PAGE_BOTTOM : PAGE_BOTTOM - 14;
    if (g_world.validTeam(user)) {
        drawBanner(user);
        int mainY = FIRST_Y;
        // Height used in each column below mainY, which itself moves down once, past the wide
        // block.
        int offset[2] = {0, 0};
        int column = 0;
        bool first = true;
        for (int side : clubFamily(user)) {
            const std::vector<SeasonLine> lines = seasonEntries(side);
            if (lines.empty() && side != user) continue;
            // first is cleared only after the skip above, so the wide block goes to the first side
            // actually kept.
            const bool blockZero = first;
            first = false;
            const int H = 12 * (int)lines.size() + 20;
            int c = column;
            int x = blockZero ? 10 : 10 + 313 * c;
            int y = blockZero ? mainY : mainY + offset[c];
            // A block too tall for what is left of the left column is tried in the right one.
            if (!blockZero && c == 0 && y + H >= pageBottom + 1) {
                c = 1;
                x = 323;
                y = mainY + offset[1];
            }
            // The right column is chosen by itself only when it is the shorter, so a block failing
            // there would not fit on the left either. A skipped block uses no height, and a
            // shorter one later may still fit.
            if (y + H > pageBottom) continue;
            drawBlock(side, lines, blockZero, x, y);
            // The block's height plus a 6 px gap: five lines make 80 px, so the columns start at
            // 76 + 86 = 162.
            const int used = 12 * (int)lines.size() + 26;
            if (blockZero) {
                mainY += used;
            } else {
                offset[c] += used;
                // The next block goes to the shorter column, the left one on a tie.
                column = offset[0] > offset[1] ? 1 : 0;
            }
        }
    }
    if (!leftOut.empty())
        drawTextInWidth(fmt("Divisions non jouées cette saison (moins de deux clubs) : %s", leftOut.c_str()), 10,
                        pageBottom + 2, 620, TEXT, C_BAD);
    drawFooter("OK / Retour : continuer");
    if (IN.back || IN.ok || IN.enter) openHub();
}
