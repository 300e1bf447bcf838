// Screen 2, the pre-match set-up: the banner with both teams, the panel of
// input devices, the option rows and the kick-off; and the friendly options
// it applies at kick-off.
#include "app/matchday/setup_screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/confirm.h"
#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/layout_record.h"
#include "render/render.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

// Draws the pre-match screen each frame and edits the coming match until kick-off. Tactics, kits,
// difficulty and weather go straight into g_setup, the half length and the referees' kit into
// g_settings, while the friendly options stay here as list indices until applyFriendly copies them
// at kick-off. screenSetup computes the layout, draws with it, then reads the input against the
// same positions, so a change shows on the next frame. g_setupRow ties the parts together: 0 is
// the device panel, then come the option rows, and the last value is the kick-off button.
int g_frSev = 0;
int g_frEnd = 0;
int g_frBench = 7;
int g_frSubs = 5;
int g_frStadium = 0;
int g_frTime = 4;
int g_frTv = 0;
// Drawn position of each device's token in columns, 0 to 2, starting in the middle one. It is
// indexed by device number, like DEVICE_COLOURS, so NUM_CONTROLLERS must not exceed 6.
float g_setupSlide[6] = {1, 1, 1, 1, 1, 1};

const char* const SEVERITY_NAMES[NUM_SEVERITIES] = {"selon l'arbitre", "clément", "normal", "sévère", "très sévère"};
// Paired by index with SEVERITY_NAMES: "sévère" at index 3 stands for 80.
const int SEVERITY_VALUES[NUM_SEVERITIES] = {-1, 35, 60, 80, 95};
// applyFriendly tests these positions by number, so reordering the names changes the rules they
// apply.
const char* const END_RULE_NAMES[NUM_END_RULES] = {
    "match nul possible", "prolongation (nul possible)", "prolongation, but en or, puis TAB",
    "tirs au but directs", "prolongation puis tirs au but", "séance de tirs au but directe",
};
// Entries from index 4 on count as evening matches in applyFriendly.
const char* const KICKOFF_TIMES[NUM_KICKOFF_TIMES] = {"13h00", "15h00", "17h00", "18h00", "20h45", "21h00"};

namespace {

// Indexed by the kit number plus one, since -1 means automatic.
constexpr const char* KIT_CHOICE_NAMES[4] = {"automatique", "domicile", "extérieur", "troisième"};
// Token colour of each input device.
constexpr Color DEVICE_COLOURS[6] = {
    {80, 170, 255, 255}, {255, 150, 60, 255}, {90, 220, 110, 255},
    {240, 90, 200, 255}, {250, 220, 70, 255}, {150, 120, 255, 255},
};
// Colours of the referees' kits, by Settings::refereeShirt.
constexpr Color REFEREE_KIT_COLOURS[NUM_REFEREE_KITS] = {
    {30, 30, 30, 255}, {240, 220, 40, 255}, {60, 190, 80, 255}, {210, 50, 50, 255}, {50, 110, 220, 255},
};

// The option rows, by what they change.
enum SetupRow : int {
    // The order carries meaning. Home and away rows are neighbours, so subtracting the home row
    // gives the side; ROW_SEVERITY to ROW_TV is the run added for friendlies; and ICON is indexed
    // by these values.
    ROW_HALF, ROW_PITCH, ROW_DIFFICULTY, ROW_TACTIC_HOME, ROW_TACTIC_AWAY, ROW_KIT_HOME, ROW_KIT_AWAY,
    ROW_SEVERITY, ROW_END, ROW_SHEET, ROW_SUBS, ROW_STADIUM, ROW_TIME, ROW_WEATHER, ROW_TV, ROW_REFEREE_KIT,
};
// The icon of each row, drawn with drawOptIcon (the kit rows draw the side's kit instead).
constexpr int ICON[] = {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4};
// Checks the number of icons only: a row moved within the enum needs its icon moved by hand.
static_assert(std::size(ICON) == NUM_SETUP_ROWS_MAX);

constexpr Color ROW_PLAIN{16, 28, 56, 220};
constexpr Color ROW_SELECTED{235, 240, 255, 255};
constexpr Color INK_DARK{20, 20, 40, 255};

// The rows shown: the seven of every match, the friendly rows, the referees' kit.
std::vector<int> shownRows() {
    std::vector<int> rows = {ROW_HALF, ROW_PITCH, ROW_DIFFICULTY, ROW_TACTIC_HOME, ROW_TACTIC_AWAY,
                             ROW_KIT_HOME, ROW_KIT_AWAY};
    // Friendly rules add eight rows, for 16 in all; other matches show 8.
    if (friendlyRules())
        for (int r = ROW_SEVERITY; r <= ROW_TV; ++r) rows.push_back(r);
    rows.push_back(ROW_REFEREE_KIT);
    return rows;
}

std::vector<int> availableDevices() {
    std::vector<int> devices;
    for (int d = 0; d < NUM_CONTROLLERS; ++d)
        if (inputAvailable(d)) devices.push_back(d);
    return devices;
}

int teamOf(int side) { return side == 0 ? g_setup.home : g_setup.away; }
// Indexes the world directly, so both teams must be valid; screenSetup tests that before it draws
// anything that calls this.
const Team& team(int side) { return g_world.teams[teamOf(side)]; }

int formationOf(int side) {
    // A negative choice means the team's own formation. The clamp keeps either source inside
    // FORMATIONS.
    const int f = g_setup.formation[side] >= 0 ? g_setup.formation[side] : team(side).formation;
    return std::clamp(f, 0, NUM_FORMATIONS - 1);
}

// The remainder of a negative number is negative in C++, hence the added count: wrap(-1, 6) gives
// (-1 + 6) % 6 = 5. The count must not be zero.
int wrap(int value, int count) { return ((value % count) + count) % count; }

// A device's column: 0 home, 1 computer, 2 away.
int columnOf(int device) {
    const int side = g_setup.control[device];
    return side == 0 ? 0 : side == 1 ? 2 : 1;
}
// The inverse of columnOf: columns 0, 1 and 2 store sides 0, -1 and 1.
void setColumn(int device, int column) { g_setup.control[device] = column == 0 ? 0 : column == 2 ? 1 : -1; }

int devicesOn(int side) {
    int n = 0;
    // A device that is no longer available may still have a side stored, but is not counted.
    for (int d = 0; d < NUM_CONTROLLERS; ++d)
        if (inputAvailable(d) && g_setup.control[d] == side) ++n;
    return n;
}

std::string rowText(int row, const std::vector<std::string>& stadiums) {
    // Each text keeps " : " between label and value, because drawOptionRow splits it there. The
    // values are clamped or wrapped before they index a name table.
    const MatchSetup& s = g_setup;
    switch (row) {
        case ROW_HALF: return fmt("Durée d'une mi-temps : %d min", HALF_MINUTES[std::clamp(g_settings.half, 0, NUM_HALF - 1)]);
        case ROW_PITCH:
            if (g_mctx.career)
                return fmt("Météo : %s  -  terrain %s  (pelouse %d %%)", METEO_NAMES[std::clamp(s.weather, 0, 5)],
                           PITCH_NAMES[std::clamp(s.pitch, 0, 5)], s.turf);
            return fmt("Terrain : %s", PITCH_NAMES[std::clamp(s.pitch, 0, 5)]);
        case ROW_DIFFICULTY: return fmt("Difficulté : %s", DIFF_NAMES[std::clamp(s.difficulty, 0, 2)]);
        case ROW_TACTIC_HOME:
        case ROW_TACTIC_AWAY: {
            const int side = row - ROW_TACTIC_HOME;
            return fmt("Tactique %s : %s", team(side).shortName.c_str(), FORMATIONS[formationOf(side)].name);
        }
        case ROW_KIT_HOME:
        case ROW_KIT_AWAY: {
            const int side = row - ROW_KIT_HOME;
            return fmt("Maillot %s : %s", team(side).shortName.c_str(), KIT_CHOICE_NAMES[std::clamp(s.kit[side], -1, 2) + 1]);
        }
        case ROW_SEVERITY: return fmt("Arbitre : %s", SEVERITY_NAMES[wrap(g_frSev, NUM_SEVERITIES)]);
        case ROW_END: return fmt("Fin du match : %s", END_RULE_NAMES[wrap(g_frEnd, NUM_END_RULES)]);
        case ROW_SHEET: return fmt("Feuille de match : %d joueurs (11 + %d)", g_frBench + 11, g_frBench);
        case ROW_SUBS:
            if (g_frSubs >= 12) return "Remplacements : illimités (retour possible)";
            return fmt("Remplacements autorisés : %d", g_frSubs);
        case ROW_STADIUM: return "Stade : " + stadiums[wrap(g_frStadium, (int)stadiums.size())];
        case ROW_TIME: return fmt("Heure du coup d'envoi : %s", KICKOFF_TIMES[wrap(g_frTime, NUM_KICKOFF_TIMES)]);
        case ROW_WEATHER: return std::string("Météo : ") + METEO_NAMES[std::clamp(s.weather, 0, 5)];
        case ROW_TV:
            // Choice 0 shows what the preparation decided, 1 to NUM_FR_CHANNELS name a channel at
            // that number minus one, and anything above means no broadcast.
            if (g_frTv == 0) return std::string("Retransmission : selon l'affiche (") + (s.televised ? "télévisé)" : "sans TV)");
            if (g_frTv <= NUM_FR_CHANNELS) return std::string("Retransmission : en direct sur ") + FR_CHANNELS[g_frTv - 1];
            return "Retransmission : match sans TV";
        case ROW_REFEREE_KIT:
            return std::string("Tenue des arbitres : ") +
                   REFEREE_KIT_NAMES[std::clamp(g_settings.refereeShirt, 0, NUM_REFEREE_KITS - 1)];
        default: return "";
    }
}

// Left (-1) or right (+1) on an option row.
void changeRow(int row, int step, int stadiumCount) {
    MatchSetup& s = g_setup;
    switch (row) {
        case ROW_HALF: g_settings.half = wrap(g_settings.half + step, NUM_HALF); break;
        case ROW_PITCH:
            // In a career the row does not change the pitch; it only explains why.
            if (g_mctx.career) {
                g_toast = "Carrière : le terrain dépend de la météo, de la saison et de la pelouse";
                g_toastT = TOAST_SECONDS;
            } else {
                s.pitch = wrap(s.pitch + step, NUM_PITCH_SETTINGS);
            }
            break;
        case ROW_DIFFICULTY: s.difficulty = wrap(s.difficulty + step, NUM_DIFFICULTIES); break;
        case ROW_TACTIC_HOME:
        case ROW_TACTIC_AWAY: {
            const int side = row - ROW_TACTIC_HOME;
            // Stepping from formationOf rather than the raw value makes the first press move on
            // from the formation on display, even when none was chosen yet.
            s.formation[side] = wrap(formationOf(side) + step, NUM_FORMATIONS);
            // With a device on the side, the choice is also written to the team in the world and
            // lasts beyond this match; for a computer side it stays in g_setup.
            if (devicesOn(side) > 0) g_world.teams[teamOf(side)].formation = s.formation[side];
            break;
        }
        case ROW_KIT_HOME:
        case ROW_KIT_AWAY: {
            const int side = row - ROW_KIT_HOME;
            // The range -1 to 2 is shifted to 0 to 3 for the wrap and back: right from 2 gives 4,
            // wraps to 0 and becomes -1, the automatic kit.
            s.kit[side] = wrap(std::clamp(s.kit[side], -1, 2) + 1 + step, 4) - 1;
            break;
        }
        case ROW_SEVERITY: g_frSev = wrap(g_frSev + step, NUM_SEVERITIES); break;
        case ROW_END: g_frEnd = wrap(g_frEnd + step, NUM_END_RULES); break;
        // These two counts stop at their ends instead of wrapping. For substitutions, 12 is the
        // value read as unlimited.
        case ROW_SHEET: g_frBench = std::clamp(g_frBench + step, 1, 12); break;
        case ROW_SUBS: g_frSubs = std::clamp(g_frSubs + step, 0, 12); break;
        case ROW_STADIUM: g_frStadium = wrap(g_frStadium + step, stadiumCount); break;
        case ROW_TIME: g_frTime = wrap(g_frTime + step, NUM_KICKOFF_TIMES); break;
        case ROW_WEATHER:
            s.weather = wrap(s.weather + step, NUM_WEATHERS);
            meteoApply(s, false, s.turf);
            break;
        // The six choices run from 0 to 5, and applyFriendly takes 5 as no broadcast; the texts
        // agree with that when NUM_FR_CHANNELS is 4.
        case ROW_TV: g_frTv = wrap(g_frTv + step, 6); break;
        case ROW_REFEREE_KIT:
            g_settings.refereeShirt = wrap(std::clamp(g_settings.refereeShirt, 0, NUM_REFEREE_KITS - 1) + step,
                                           NUM_REFEREE_KITS);
            // g_setup holds its own copy of the kit, so both are written, and the setting is saved
            // at once.
            s.refereeKit = g_settings.refereeShirt;
            g_settings.save();
            break;
        default: break;
    }
}

Color kitColour(const Kit& kit) { return hexc(static_cast<uint32_t>(kit.shirt)); }

// The banner: both teams in their match kits over a strip of crowd and grass.
void drawBanner(const Kit kits[2], float t) {
    // Seventy one-pixel lines form the gradient: blue runs from 24 to 93, and green from 22 to 56.
    for (int i = 0; i < 70; ++i) {
        const unsigned char v = static_cast<unsigned char>(24 + i);
        DrawRectangle(8, 30 + i, 624, 1, Color{10, static_cast<unsigned char>(v / 2 + 10), v, 255});
    }
    BeginScissorMode(8, 30, 624, 70);   // the crowd's flags stay inside the banner
    layoutClip(8, 30, 624, 70);
    fxCrowd(8, 30, 624, 26, kitColour(kits[0]), kitColour(kits[1]), t, 0.4f, 0x5E7u, 2);
    layoutClipEnd();
    EndScissorMode();
    for (int i = 0; i < 8; ++i)
        DrawRectangle(8 + 80 * i, 56, 80, 44, i % 2 ? Color{46, 120, 50, 255} : Color{54, 134, 58, 255});
    DrawRectangle(8, 74, 624, 1, WHITE);
    for (int side = 0; side < 2; ++side) {
        const Team& t2 = team(side);
        const int cx = side == 0 ? 150 : 490;
        drawPlayerSprite(side == 0 ? 46 : 594, 96, kits[side], 0, 0, 0, 0, 0, false, 0, 2);
        drawTextInWidthCenteredShadow(t2.name, cx, 34, 200, 20, WHITE);
        const int strength = static_cast<int>(t2.strength);
        drawTextCentered(fmt("%s  -  note %d", FORMATIONS[formationOf(side)].name, strength), cx, 60, 10, C_TXT, true);
        const int bx = side == 0 ? 90 : 430;
        DrawRectangle(bx, 76, 120, 6, Color{0, 0, 0, 150});
        const Color bar = strength >= 80 ? C_GOOD : strength >= 65 ? Color{240, 210, 60, 255} : C_BAD;
        // The bar is 120 pixels at strength 100 and is capped there; a strength of 80 fills 96.
        DrawRectangle(bx, 76, static_cast<int>(120 * std::min(t2.strength / 100.0f, 1.0f)), 6, bar);
    }
    DrawCircle(320, 60, 19, Color{12, 18, 40, 230});
    DrawCircleLines(320, 60, 19, C_HI);
    drawTextCentered("VS", 320, 53, 10, C_HI, false);
    drawTextInWidthCenteredShadow(g_setup.stageText, 320, 84, 200, 10, WHITE);
    std::string venue;
    if (g_setup.secondLeg) {
        // Today's away team hosted the first leg, so its name and goals come first: with
        // firstLegAway 2 and firstLegHome 1 the line reads 2 - 1.
        venue = fmt("Match aller : %s %d - %d %s", team(1).shortName.c_str(), g_setup.firstLegAway,
                    g_setup.firstLegHome, team(0).shortName.c_str());
    } else {
        venue = g_setup.stadium;
        if (!g_setup.kickoffDate.empty()) venue += "  -  " + g_setup.kickoffDate;
    }
    drawTextInWidthCentered(venue, 320, 102, 230, 10, C_DIM);
}

// A small keyboard or gamepad picture at (x, y), 16 x 10.
void drawDeviceIcon(int device, int x, int y, Color c) {
    if (device < 2) {
        DrawRectangle(x, y + 2, 16, 8, c);
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 5; ++k) DrawRectangle(x + 1 + 3 * k, y + 3 + 3 * r, 2, 2, INK_DARK);
    } else {
        DrawRectangle(x + 2, y + 2, 12, 6, c);
        DrawCircle(x + 3, y + 7, 3, c);
        DrawCircle(x + 13, y + 7, 3, c);
        DrawRectangle(x + 4, y + 4, 3, 1, INK_DARK);
        DrawRectangle(x + 5, y + 3, 1, 3, INK_DARK);
        DrawRectangle(x + 11, y + 3, 2, 2, INK_DARK);
    }
}

void drawDevicePanel(const std::vector<int>& devices, int spacing, const Kit kits[2], float dt, float t) {
    // The click test in screenSetup repeats this origin as 126, which is top + 14; move both
    // together.
    const int top = 112;
    for (int col = 0; col < 3; ++col) {
        const int cx = 120 + 200 * col;
        std::string label;
        Color fill{40, 50, 80, 255};
        if (col == 0) label = fmt("DOMICILE - %s (%d)", team(0).shortName.c_str(), devicesOn(0)), fill = kitColour(kits[0]);
        if (col == 1) label = "ORDINATEUR";
        if (col == 2) label = fmt("EXTÉRIEUR - %s (%d)", team(1).shortName.c_str(), devicesOn(1)), fill = kitColour(kits[1]);
        DrawRectangle(cx - 98, top, 196, 12, fill);
        // Packs the fill as 0xRRGGBB, without its alpha, for inkOnShirt to choose a text colour.
        const uint32_t rgb = ((uint32_t)fill.r << 16) | ((uint32_t)fill.g << 8) | fill.b;
        drawTextInWidthCentered(label, cx, top + 1, 190, 10, inkOnShirt(rgb));
    }
    const bool active = g_setupRow == 0;
    if (active) DrawRectangleLines(14, top + 13, 612, spacing * (int)devices.size() + 2, C_HI);
    const bool blink = std::fmod(t, 0.8f) < 0.5f;
    for (int i = 0; i < (int)devices.size(); ++i) {
        const int d = devices[i];
        const int y = top + 14 + spacing * i;
        const float target = static_cast<float>(columnOf(d));
        // Each frame closes a share of the remaining gap: at 1/60 s the share is 0.2, so a token
        // going from 1 to 0 passes 0.8, then 0.64. The cap of 1 stops a slow frame from
        // overshooting the column.
        g_setupSlide[d] += std::min(12.0f * dt, 1.0f) * (target - g_setupSlide[d]);
        // Column 1 gives x = 20 + 200 + 40 = 260, and the 120-pixel token is then centred on 320
        // like its heading.
        const int x = 20 + static_cast<int>(g_setupSlide[d] * 200.0f) + 40;
        const Color c = columnOf(d) == 1 ? Color{140, 140, 150, 255} : DEVICE_COLOURS[d];
        DrawRectangle(x, y, 120, spacing - 2, Color{0, 0, 0, 120});
        drawDeviceIcon(d, x + 3, y + (spacing - 12) / 2, c);
        drawTextPx(inputName(d), x + 24, y + (spacing - 12) / 2, 10, c);
        if (active && blink) {
            // An arrow appears only on a side the token can still move to.
            if (columnOf(d) > 0) drawTextPx("<", x - 10, y + (spacing - 12) / 2, 10, C_HI);
            if (columnOf(d) < 2) drawTextPx(">", x + 124, y + (spacing - 12) / 2, 10, C_HI);
        }
    }
}

struct RowLayout {
    int top = 0;           // y of the first row
    int height = 0;        // row height
    // Rows from this index on go to the right column and start again at the top: with 8 per
    // column, row 8 sits beside row 0.
    int perColumn = 0;     // rows in the left column
    int x(int i) const { return i < perColumn ? 16 : 324; }
    int y(int i) const { return top + (i < perColumn ? i : i - perColumn) * height; }
};

void drawOptionRow(int index, int row, const RowLayout& at, const std::vector<std::string>& stadiums,
                   const Kit kits[2], bool selected) {
    const int x = at.x(index), y = at.y(index), h = at.height;
    DrawRectangle(x, y, 300, h - 1, selected ? ROW_SELECTED : ROW_PLAIN);
    const Color ink = selected ? INK_DARK : C_TXT;
    const int ty = y + (h - 11) / 2;
    if (row == ROW_KIT_HOME || row == ROW_KIT_AWAY) {
        const int side = row - ROW_KIT_HOME;
        // The automatic choice shows the kit that matchKits settled on for this frame; a chosen
        // one is looked up on the team.
        const int k = g_setup.kit[side];
        drawKitIcon(k < 0 ? kits[side] : teamKit(team(side), k), x + 4, y + (h - 8) / 2 - 1, 1);
    } else {
        // The light tile keeps a dark referee kit visible against the dark row.
        if (row == ROW_REFEREE_KIT) DrawRectangle(x + 2, y + (h - 12) / 2 - 1, 14, 14, Color{170, 180, 200, 255});
        const Color iconColour = row == ROW_REFEREE_KIT
                                     ? REFEREE_KIT_COLOURS[std::clamp(g_settings.refereeShirt, 0, NUM_REFEREE_KITS - 1)]
                                     : selected ? INK_DARK : C_HI;
        drawOptIcon(ICON[row], x + 3, y + (h - 12) / 2, iconColour);
    }
    // The whole line is translated before it is cut, so the separator depends on the language.
    const std::string text = i18n::text(rowText(row, stadiums));
    // "Label : value" in French, "Label: value" in English.
    size_t cut = text.find(" : ");
    size_t gap = 3;
    // " : " has to be tried first, since it also contains ": ", which would leave a space at the
    // end of the label. With neither separator the whole text becomes the label and the value
    // stays empty.
    if (cut == std::string::npos) {
        cut = text.find(": ");
        gap = 2;
    }
    const std::string label = cut == std::string::npos ? text : text.substr(0, cut);
    const std::string value = cut == std::string::npos ? "" : text.substr(cut + gap);
    drawTextInWidth(label, x + 20, ty, 122, 10, ink);   // whole, clear of the "<"
    drawTextPx("<", x + 148, ty, 10, selected ? INK_DARK : C_DIM);
    drawTextPx(">", x + 290, ty, 10, selected ? INK_DARK : C_DIM);
    drawTextInWidthCentered(value, x + 221, ty, 128, 10, selected ? INK_DARK : C_HI);
}

bool mouseIn(int x, int y, int w, int h) {
    // The right and bottom edges are excluded, so a point on the border of two touching areas
    // belongs to one of them.
    return IN.mouseX >= x && IN.mouseX < x + w && IN.mouseY >= y && IN.mouseY < y + h;
}

void kickOff(const std::vector<std::string>& stadiums) {
    // The friendly options go in first because they can change televised, which decides between
    // the adverts and launching the match directly.
    applyFriendly(friendlyRules(), stadiums);
    if (g_setup.televised) openTvAds(0, SCR_TV_INTRO);
    else launchMatch();
}

}  // namespace

bool friendlyRules() {
    // A career match can follow friendly rules too, when its competition is of kind 12; an index
    // outside the season gives false.
    if (!g_mctx.career) return true;
    const Season& season = g_career.season;
    return g_mctx.comp >= 0 && g_mctx.comp < (int)season.competitions.size() &&
           season.competitions[g_mctx.comp].kind == 12;
}

std::vector<std::string> friendlyStadiums() {
    std::vector<std::string> list;
    // The two teams' grounds must stay first, as applyFriendly treats index 2 and above as
    // neutral. An invalid team adds an empty name rather than nothing, which keeps the later
    // indices in place.
    for (int team : {g_setup.home, g_setup.away})
        list.push_back(g_world.validTeam(team) ? g_world.teams[team].stadium : "");
    for (const char* venue : {"Stade de France (Saint-Denis)", "Parc des Princes (Paris)", "Stade Vélodrome (Marseille)",
                              "Wembley (Londres)", "Chamartín (Madrid)", "Maracanã (Rio de Janeiro)", "Terrain municipal"})
        list.push_back(venue);
    return list;
}

void applyFriendly(bool apply, const std::vector<std::string>& stadiums) {
    if (!apply) return;
    MatchSetup& s = g_setup;
    s.refSeverity = SEVERITY_VALUES[wrap(g_frSev, NUM_SEVERITIES)];
    // The flags follow the position in END_RULE_NAMES: 2 sets needWinner and goldenGoal, 5 sets
    // needWinner, shootoutOnly and straightPens, and 0 leaves them all false. Index 1 sets
    // needWinner along with drawAfterExtra.
    const int e = wrap(g_frEnd, NUM_END_RULES);
    s.needWinner = e != 0;
    s.shootoutOnly = e == 5;
    s.straightPens = e == 3 || e == 5;
    s.goldenGoal = e == 2;
    s.drawAfterExtra = e == 1;
    s.bench = std::clamp(g_frBench, 1, 12);
    s.unlimitedSubs = g_frSubs >= 12;
    // Unlimited substitutions are stored as -1, the same convention as applySheetRules.
    s.subs = g_frSubs < 12 ? std::max(g_frSubs, 0) : -1;
    if (!stadiums.empty()) {
        const int venue = wrap(g_frStadium, (int)stadiums.size());
        s.stadium = stadiums[venue];
        s.neutral = venue >= 2;
    }
    const int time = wrap(g_frTime, NUM_KICKOFF_TIMES);
    s.kickoffTime = KICKOFF_TIMES[time];
    s.evening = time >= 4;
    // Must follow the stadium choice, because the capacity behind the crowd depends on the neutral
    // flag set there.
    setupCrowd(s);
    // Choice 0 matches neither branch and keeps the broadcast decided during the preparation.
    if (g_frTv >= 1 && g_frTv <= NUM_FR_CHANNELS) {
        s.televised = s.studio = s.goalTune = true;
        s.channel = FR_CHANNELS[g_frTv - 1];
        setFriendlyTv(g_frTv - 1);
    } else if (g_frTv == 5) {
        s.televised = s.studio = s.goalTune = false;
        s.channel.clear();
    }
}

void screenSetup() {
    // The sporting director watches his club's matches: nothing to set up.
    if (g_mctx.career && g_career.sporting.active) {
        launchMatch();
        return;
    }
    // A frame time of zero counts as 1/60 s, and a long one is cut to 0.1 s, so the sliding tokens
    // always move by a sensible step.
    const float dt = GetFrameTime() > 0 ? std::min(GetFrameTime(), 0.1f) : 1.0f / 60;
    const float t = static_cast<float>(GetTime());
    drawBackground("Avant-match");
    // Everything below indexes the world by these teams, so with an unknown one only the way back
    // works.
    if (!g_world.validTeam(g_setup.home) || !g_world.validTeam(g_setup.away)) {
        drawTextCentered("Équipes inconnues", 320, 160, 10, C_BAD, false);
        drawFooter("Retour : annuler");
        if (IN.back) g_screen = g_mctx.returnScreen;
        return;
    }
    Kit kits[2];
    matchKits(g_setup, kits);
    const std::vector<std::string> stadiums = friendlyStadiums();
    const std::vector<int> rows = shownRows();
    const std::vector<int> devices = availableDevices();
    const int count = (int)rows.size() + 1;   // the kick-off row is row `count`
    // Five or more devices get tighter lines to leave room for the option rows.
    const int spacing = devices.size() >= 5 ? 13 : 16;

    drawBanner(kits, t);
    drawDevicePanel(devices, spacing, kits, dt, t);

    RowLayout at;
    // Rounded up, so an odd row goes to the left column.
    at.perColumn = ((int)rows.size() + 1) / 2;
    at.top = 136 + spacing * (int)devices.size();
    // The rows share the height left under the devices. Two devices take 32 pixels: 16 rows get
    // 150 / 8 = 18 each, while 8 rows would get 37 and are held at 19.
    at.height = std::clamp((182 - spacing * (int)devices.size()) / at.perColumn, 12, 19);
    for (int i = 0; i < (int)rows.size(); ++i) drawOptionRow(i, rows[i], at, stadiums, kits, g_setupRow == i + 1);

    const int buttonY = at.y(at.perColumn - 1) + at.height + 2;
    const bool onKickOff = g_setupRow == count;
    // The sine is scaled to 0 to 1, so the red pulses between 200 and 255.
    Color button = onKickOff ? Color{static_cast<unsigned char>(200 + 55 * (0.5f + 0.5f * std::sin(6 * t))), 170, 40, 255}
                             : Color{40, 110, 60, 255};
    DrawRectangle(200, buttonY, 240, 18, button);
    DrawRectangleLines(200, buttonY, 240, 18, onKickOff ? WHITE : C_HI);
    drawTextCentered(">>> COUP D'ENVOI <<<", 320, buttonY + 4, 10, onKickOff ? INK_DARK : WHITE, false);
    drawFooter("Entrée : coup d'envoi    Gauche/Droite : modifier    Retour : annuler");

    // Input.
    if (IN.up) g_setupRow = wrap(g_setupRow - 1, count + 1);
    if (IN.down) g_setupRow = wrap(g_setupRow + 1, count + 1);
    if (g_setupRow == 0) {
        for (int d : devices) {
            // Each device moves its own token with its own keys, and stops at the outer columns
            // instead of wrapping.
            if (IN.devLeft[d]) setColumn(d, std::max(columnOf(d) - 1, 0));
            if (IN.devRight[d]) setColumn(d, std::min(columnOf(d) + 1, 2));
        }
    }
    if (IN.click) {
        for (int i = 0; i < (int)devices.size(); ++i) {
            if (IN.mouseX >= 20 && IN.mouseX < 620 && mouseIn(20, 126 + spacing * i, 600, spacing)) {
                // Splits the 600 pixels into three columns: x = 320 gives 300 * 3 / 600 = 1, the
                // computer's.
                setColumn(devices[i], std::clamp(static_cast<int>((IN.mouseX - 20) * 3 / 600), 0, 2));
                g_setupRow = 0;
            }
        }
        for (int i = 0; i < (int)rows.size(); ++i) {
            if (!mouseIn(at.x(i), at.y(i), 300, at.height)) continue;
            // The first click on a row only selects it; a click on a row already selected changes
            // its value.
            if (g_setupRow == i + 1) {
                // The dividing line lies 225 pixels into the row, near the centre of the value: 16
                // + 225 = 241 and 324 + 225 = 549. Left of it steps back, right of it steps
                // forward.
                const int rightFrom = i < at.perColumn ? 241 : 549;
                changeRow(rows[i], IN.mouseX >= rightFrom ? 1 : -1, (int)stadiums.size());
            }
            g_setupRow = i + 1;
        }
    }
    if (g_setupRow >= 1 && g_setupRow < count) {
        if (IN.left) changeRow(rows[g_setupRow - 1], -1, (int)stadiums.size());
        if (IN.right) changeRow(rows[g_setupRow - 1], 1, (int)stadiums.size());
    }
    // IN.enter kicks off from any row, whereas IN.ok needs the button to be selected.
    if ((IN.click && mouseIn(200, buttonY, 240, 20)) || (IN.ok && onKickOff) || IN.enter) {
        kickOff(stadiums);
        // Leaving here keeps a back press in the same frame from replacing the screen that kickOff
        // opened.
        return;
    }
    if (IN.back) g_screen = g_mctx.returnScreen;
}
