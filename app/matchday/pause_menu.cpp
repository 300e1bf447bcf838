// The match screen's pause menu: the main list beside the pause board, the
// substitutions page and the statistics page with every event of the match.
//
// The statistics table is the post-match pages' (drawStatsTable).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/confirm.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/post_record.h"
#include "app/matchday/post_screen.h"
#include "app/matchday/setup.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "audio/audio.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/overlays.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Runs the menu shown over a paused match and applies its choices to the match, the settings and
// the user's team. pauseMenuRun is called once per frame and passes control by g_pauseMenu: 1 is
// the substitutions page, 2 the statistics page, anything else the main list beside the pause
// board. The main list is rebuilt from the match's state, and choices are handled by row kind
// because positions shift with the kind of match. A false result means the match has been released
// through leaveMatch, so the caller must not touch it again.
ListW g_pauseLW{0, 0, -1};
ListW g_subLW{0, 0, -1};
// The player chosen to leave, as an index into the match's players; -1 while that choice is still
// open. It thus also tells which step the substitutions page is in.
int g_subOut = -1;
int g_subTeam = 0;
// Read here but not cleared: true marks the frame in which the pause was opened.
bool g_pauseOpenedNow = false;

namespace {

// Indexed by the stored instruction value, 0 to 2, like the list below it.
const char* const LV3[3] = {"faible", "normal", "fort"};
const char* const LN3[3] = {"basse", "normale", "haute"};
// Indexed by the numeric value of the event kind, so the order must match that enum.
const char* const TY[5] = {"But", "Jaune", "Rouge", "csc", "Blessé"};
const char* const PER[4] = {"1re mi-temps", "2e mi-temps", "prolongation 1", "prolongation 2"};

// Rows are told apart by these kinds and not by position, since several rows appear only in some
// matches.
enum RowKind { ROW_RESUME, ROW_SUBS, ROW_RADAR, ROW_SOUND, ROW_FINISH, ROW_LEAVE, ROW_MENTALITY, ROW_PRESSING,
               ROW_LINE, ROW_STATS, ROW_CONTROLS };

struct PauseRow {
    RowKind kind;
    std::string label;
};

bool sportingMatch() { return g_mctx.career && g_career.sporting.active; }

// `u` is the user's side, or -1 for none. Without a side, or in a drill, the three tactics rows
// are left out, so code that handles them may rely on a valid side.
std::vector<PauseRow> pauseRows(const Match& m, int u) {
    const bool drill = m.setup.drill != 0;
    std::vector<PauseRow> rows;
    rows.push_back({ROW_RESUME, "Reprendre"});
    rows.push_back({ROW_SUBS, sportingMatch() ? "Coach IA : remplacements automatiques" : "Remplacements"});
    rows.push_back({ROW_RADAR, fmt("Radar : %s", g_settings.radar ? "oui" : "non")});
    rows.push_back({ROW_SOUND, fmt("Son : %s", g_settings.sound ? "oui" : "non")});
    rows.push_back({ROW_FINISH, drill ? "Changer d'exercice" : "Terminer le match (simuler la fin)"});
    // A career match offers no way to leave, only to simulate the rest.
    if (!g_mctx.career) rows.push_back({ROW_LEAVE, drill ? "Quitter l'entraînement" : "Quitter le match"});
    if (u >= 0 && !drill) {
        const uint8_t* in = m.setup.instructions[u];
        rows.push_back({ROW_MENTALITY, std::string("Mentalité : < ") + mentalityName(m.mentality[u]) + " >"});
        rows.push_back({ROW_PRESSING, std::string("Pressing : < ") + LV3[std::min<int>(in[TACTIC_PRESSING], 2)] + " >"});
        rows.push_back(
            {ROW_LINE, std::string("Ligne défensive : < ") + LN3[std::min<int>(in[TACTIC_DEF_LINE], 2)] + " >"});
    }
    if (!drill) rows.push_back({ROW_STATS, "Statistiques du match (buteurs, cartons, blessés)"});
    rows.push_back({ROW_CONTROLS, "Commandes et configuration des touches"});
    return rows;
}

// Copies back the mentality the match holds after the call, not the requested value, so the match
// and the team in the world data agree. The team's setting therefore outlasts this match.
void setUserMentality(Match& m, int u, int value) {
    m.setMentality(u, value, false);
    g_world.teams[m.teamIndex(u)].mentality = m.mentality[u];
}

// The sum is made as int: 0 - 1 gives -1 and is clamped to 0, where a byte would wrap to 255.
// Arrow keys therefore stop at both ends, while OK in mainList goes round.
void stepInstruction(Match& m, int u, int which, int delta) {
    uint8_t& v = m.setup.instructions[u][which];
    v = (uint8_t)std::clamp((int)v + delta, 0, 2);
}

// Leaving the match or the drill: nothing of it is kept, and its music stops.
bool leaveMatch(int screen) {
    // Returns false in all cases, so that a caller can end with this call and pass on that the
    // match is gone. No code here uses the match after releaseMatch.
    g_paused = false;
    audioWalkoutStop();
    audioStopAnthem();
    releaseMatch();
    g_screen = screen;
    return false;
}

// Arrow keys are applied before the list is drawn, the chosen row after it. Returns false only
// when the match or drill was left.
bool mainList(Match& m, bool pauseAgain) {
    drawPauseBoard(m);
    const int u = userSide(m);
    const std::vector<PauseRow> rows = pauseRows(m, u);
    const int count = (int)rows.size();
    // The number of rows depends on the match, so a selection kept from an earlier pause could lie
    // past the end.
    g_pauseLW.sel = std::clamp(g_pauseLW.sel, 0, count - 1);
    const RowKind current = rows[g_pauseLW.sel].kind;
    if ((IN.left || IN.right) && u >= 0) {
        const int delta = IN.left ? -1 : 1;
        if (current == ROW_MENTALITY) setUserMentality(m, u, m.mentality[u] + delta);
        else if (current == ROW_PRESSING) stepInstruction(m, u, TACTIC_PRESSING, delta);
        else if (current == ROW_LINE) stepInstruction(m, u, TACTIC_DEF_LINE, delta);
    }
    // Built a second time so the labels show a value the arrows have just changed. Arrows alter
    // values only, so the number of rows still equals count.
    const std::vector<PauseRow> shown = pauseRows(m, u);
    const int chosen = listRun(
        g_pauseLW, count, 18, 58, 290, count, 20,
        [&](int i, int x, int y, bool selected) {
            const RowKind k = shown[i].kind;
            Color marker = k == ROW_RESUME ? Color{110, 230, 120, 255}
                           : (k == ROW_MENTALITY || k == ROW_PRESSING || k == ROW_LINE) ? Color{255, 225, 90, 255}
                                                                                         : Color{90, 130, 200, 255};
            if (selected) marker = BLACK;
            DrawRectangle(x + 4, y + 6, 6, 8, marker);
            drawTextInWidth(shown[i].label, x + 16, y + 5, 266, 10, selected ? Color{20, 20, 40, 255} : C_TXT);
        },
        true);
    // ROW_RESUME only fills in when nothing was chosen; each test below also checks chosen, so it
    // doesn't resume the match by itself.
    const RowKind kind = chosen >= 0 ? shown[chosen].kind : ROW_RESUME;
    // OK steps round the three values: 0, 1, 2, then 0 again. These rows exist only for a valid
    // side, so u can be used as an index.
    if (chosen >= 0 && (kind == ROW_PRESSING || kind == ROW_LINE)) {
        uint8_t& v = m.setup.instructions[u][kind == ROW_PRESSING ? TACTIC_PRESSING : TACTIC_DEF_LINE];
        v = (uint8_t)((v + 1) % 3);
    } else if (chosen >= 0 && kind == ROW_MENTALITY) {
        // Five mentalities in a ring: 4 is followed by 0.
        setUserMentality(m, u, (m.mentality[u] + 1) % 5);
    } else if (chosen >= 0 && kind == ROW_STATS) {
        g_pauseMenu = 2;
    } else if (chosen >= 0 && kind == ROW_CONTROLS) {
        // g_paused stays set, so the match is still paused behind the controls screen.
        g_ctlBack = true;
        g_ctlLW = ListW{0, 0, -1};
        g_ctlCapture = -1;
        g_screen = SCR_CONTROLS;
    } else if (IN.back || pauseAgain) {
        // Tested after the tactics, statistics and controls rows but before the rest: in one
        // frame, back or pause wins over a chosen row such as the one that finishes the match.
        g_paused = false;
    } else if (chosen >= 0) {
        switch (kind) {
            case ROW_RESUME: g_paused = false; break;
            case ROW_SUBS:
                if (sportingMatch()) {
                    g_toast = "Les remplacements appartiennent au coach IA.";
                    g_toastT = 2.5f;
                } else {
                    g_pauseMenu = 1;
                    g_subOut = -1;
                    g_subLW = ListW{0, 0, -1};
                    // Starts with side 1 only when side 0 is neither human nor managed. With two
                    // human players the page opens on side 0 and left or right switches.
                    g_subTeam = !m.humanSide(0) && m.setup.managedSide != 0 ? 1 : 0;
                }
                break;
            case ROW_RADAR:
                g_settings.radar = !g_settings.radar;
                (void)g_settings.save();
                break;
            case ROW_SOUND:
                g_settings.sound = !g_settings.sound;
                audioSetEnabled(g_settings.sound);
                (void)g_settings.save();
                break;
            case ROW_FINISH:
                // In a drill the same row changes the exercise: the drill is released and the
                // training screen opens, with nothing simulated.
                if (m.setup.drill != 0) return leaveMatch(SCR_TRAIN_MODE);
                simulateRest(m);
                g_paused = false;
                break;
            case ROW_LEAVE: return leaveMatch(SCR_MAIN);
            default: break;
        }
    }
    return true;
}

// Entries share one number range: 0 and up is an index into the match's players, while -1 - k is
// place k on the bench, so -1 is the first substitute and -3 the third. Null when the bench place
// or its squad index names nobody.
const Player* entryPlayer(const Match& m, int t, int entry) {
    if (entry >= 0) return m.squadPlayer(entry);
    const int k = -1 - entry;
    const std::vector<int32_t>& bench = m.bench[t];
    if (k >= (int)bench.size()) return nullptr;
    const Team& team = g_world.teams[m.teamIndex(t)];
    const int sq = bench[k];
    return sq >= 0 && sq < (int)team.squad.size() ? &team.squad[sq] : nullptr;
}

// Works in two steps: first the eleven on the pitch, then the bench. g_subOut carries the first
// choice over to the second, and the request goes to the match only when both are known.
void substitutionsPage(Match& m) {
    const bool bothHuman = m.humanSide(0) && m.humanSide(1);
    if (bothHuman && (IN.left || IN.right)) {
        g_subTeam = 1 - g_subTeam;
        // The stored index belongs to the other team after a switch, so the choice starts again.
        g_subOut = -1;
    }
    const int t = g_subTeam & 1;
    const std::string& name = g_world.teams[m.teamIndex(t)].name;
    const std::string title =
        m.setup.unlimitedSubs ? fmt("REMPLACEMENTS - %s (illimités, un joueur remplacé peut revenir)", name.c_str())
                              : fmt("REMPLACEMENTS - %s (%d restant%s)", name.c_str(), m.subsLeft[t],
                                    i18n::plural(m.subsLeft[t], "", "s"));
    drawTextCentered(title, 320, 36, 10, C_HI, false);
    std::vector<int> entries;
    if (g_subOut < 0) {
        // Players off the pitch are skipped, so a list row is not a slot number; entries holds the
        // translation.
        for (int i = 11 * t; i < 11 * t + 11; ++i)
            if (m.players[i].onPitch) entries.push_back(i);
    } else {
        for (int k = 0; k < (int)m.bench[t].size(); ++k) entries.push_back(-1 - k);
    }
    drawTextCentered(g_subOut < 0 ? "Joueur qui sort :" : "Joueur qui entre :", 320, 50, 10, C_TXT, false);
    const int chosen = listRun(
        g_subLW, (int)entries.size(), 150, 64, 340, 18, 13,
        [&](int i, int x, int y, bool selected) {
            const int entry = entries[i];
            const Player* p = entryPlayer(m, t, entry);
            if (!p) return;
            const SubMark mark = subMarkOf(m, t, entry);
            const Color ink = selected ? BLACK : mark != SubMark::None ? C_HI : C_TXT;
            drawTextPx(fmt("%2d %s %s", p->number, uiPosName(p->pos), p->name.c_str()), x + 4, y + 1, 10, ink);
            std::string status;
            if (entry >= 0) {
                // Condition, injury and cards are read from the match's own player record, which a
                // substitute on the bench doesn't have here.
                const MPlayer& mp = m.players[entry];
                status = fmt("forme %d%%", (int)(mp.energy * 100));
                if (mp.injured) status += " BLESSÉ";
                if (mp.yellowCards > 0) status += " (J)";
            }
            if (mark == SubMark::Leaving) status += " > SORT";
            drawTextPx(fmt("%d %s", p->overall(), status.c_str()), x + 220, y + 1, 10, ink);
        },
        true);
    if (chosen >= 0) {
        if (g_subOut < 0) {
            // The allowance is tested before a player can be marked to leave, so the bench step
            // isn't reached without a change left, unless changes are unlimited.
            if (m.subsLeft[t] <= 0 && !m.setup.unlimitedSubs) {
                g_toast = "Plus de remplacement possible";
                g_toastT = 2.5f;
            } else {
                g_subOut = entries[chosen];
                g_subLW = ListW{0, 0, -1};
            }
        } else {
            // Turns both choices into places within the team: for side 1, player 14 is slot 14 -
            // 11 = 3, and entry -3 is bench place 2.
            m.substitute(t, g_subOut - 11 * t, -1 - entries[chosen]);
            g_subOut = -1;
            g_subLW = ListW{0, 0, -1};
        }
    }
    // At most three waiting changes fit, at y 302, 313 and 324.
    const std::vector<std::string> waiting = pendingSubLines(m, t);
    for (int k = 0; k < (int)waiting.size() && k < 3; ++k)
        drawTextInWidthCentered(waiting[k], 320, 302 + 11 * k, 600, 10, C_HI);
    drawFooter(std::string("OK : choisir   Retour : revenir") + (bothHuman ? "   Gauche/Droite : équipe" : ""));
    // Goes back one step at a time: from the bench to the choice of who leaves, and from there to
    // the main list.
    if (IN.back) {
        if (g_subOut >= 0) g_subOut = -1;
        else g_pauseMenu = 0;
    }
}

Color eventColour(MatchEventKind k) {
    switch (k) {
        case MatchEventKind::Goal:
        case MatchEventKind::OwnGoal: return C_TXT;
        case MatchEventKind::Yellow: return Color{255, 220, 0, 255};
        case MatchEventKind::Red: return Color{255, 110, 100, 255};
        default: return C_DIM;
    }
}

void statisticsPage(const Match& m, bool pauseAgain) {
    const Team& home = g_world.teams[m.teamIndex(0)];
    const Team& away = g_world.teams[m.teamIndex(1)];
    drawTextCentered(fmt("%s  %d - %d  %s", home.name.c_str(), m.score[0], m.score[1], away.name.c_str()), 320, 26,
                     10, C_HI, false);
    drawTextCentered(fmt("%s  -  %s  -  %s", clockText(m).c_str(), m.setup.stadium.c_str(),
                         METEO_NAMES[std::clamp(m.setup.weather, 0, NUM_WEATHERS - 1)]),
                     320, 38, 10, C_DIM, false);
    drawStatsTable(statsOf(m), 24, 62, 276, 0);
    DrawRectangle(324, 52, 304, 280, Color{6, 12, 28, 210});
    // Sorted in a copy, as the match is read-only here; events of one minute keep their stored
    // order.
    std::vector<MatchEvent> events = m.events;
    std::stable_sort(events.begin(), events.end(),
                     [](const MatchEvent& a, const MatchEvent& b) { return a.minute < b.minute; });
    int y = 54;
    for (int side = 0; side < 2; ++side) {
        drawTextInWidth(g_world.teams[m.teamIndex(side)].name, 328, y, 296, 10, C_HI);
        y += 12;
        int drawn = 0;
        for (const MatchEvent& e : events) {
            // The panel ends at y 332, so the last line may start at y 320; later events are left
            // out.
            if (e.team != side || y >= 321) continue;
            std::string text = eventClockText(e) + fmt(" %s : ", TY[std::clamp((int)e.kind, 0, 4)]) + e.player;
            if (e.penalty) text += " (pen.)";
            if (!e.assist.empty()) text += " - passe : " + e.assist;
            drawTextInWidth(text, 334, y, 290, 10, eventColour(e.kind));
            y += 11;
            ++drawn;
        }
        if (drawn == 0) {
            drawTextPx("-", 334, y, 10, C_DIM);
            y += 11;
        }
        y += 6;
    }
    drawFooter("Retour : menu pause");
    // The pause button leads back to the main list here; it takes another press to resume the
    // match.
    if (IN.back || IN.ok || pauseAgain) g_pauseMenu = 0;
}

}  // namespace

// Bench entries are negative and fall outside the team's eleven, so they get no mark. Pending
// changes store a slot from 0 to 10: for side 1, entry 13 matches slot 2.
SubMark subMarkOf(const Match& m, int t, int entry) {
    t &= 1;
    if (entry < 11 * t || entry >= 11 * t + 11) return SubMark::None;
    for (const PendSub& q : m.pendingSubs)
        if (q.side == t && entry - 11 * t == q.slot) return SubMark::Leaving;
    return SubMark::None;
}

// Describes the changes of one side that wait for the next stoppage. Those whose squad index is
// out of range are skipped, so there may be fewer lines than pending changes.
std::vector<std::string> pendingSubLines(const Match& m, int t) {
    t &= 1;
    std::vector<std::string> lines;
    const Team& team = g_world.teams[m.teamIndex(t)];
    for (const PendSub& q : m.pendingSubs) {
        if (q.side != t || q.squadIndex < 0 || q.squadIndex >= (int)team.squad.size()) continue;
        lines.push_back(fmt("%s sort, %s entre au prochain arrêt de jeu", m.playerName(11 * t + q.slot).c_str(),
                            team.squad[q.squadIndex].name.c_str()));
    }
    return lines;
}

// Uses the same builder as the menu, so the texts and their order are those on screen.
std::vector<std::string> pauseRowLabels(const Match& m) {
    std::vector<std::string> labels;
    for (const PauseRow& row : pauseRows(m, userSide(m))) labels.push_back(row.label);
    return labels;
}

// Side 0 is tested first and wins when both sides are human. Neither human nor managed gives -1,
// which removes the tactics rows.
int userSide(const Match& m) {
    if (m.humanSide(0) || m.setup.managedSide == 0) return 0;
    if (m.humanSide(1) || m.setup.managedSide == 1) return 1;
    return -1;
}

bool pauseMenuRun(Match& m) {
    DrawRectangle(0, 0, 640, 360, Color{0, 0, 20, 160});
    bool pauseAgain = false;
    for (int i = 0; i < NUM_CONTROLLERS; ++i) pauseAgain |= CTL.dev[i].pausePressed;
    // The press that opened the pause is still down in this frame and would close the menu or
    // choose a row at once, so it is dropped here.
    if (g_pauseOpenedNow) {
        IN.up = IN.down = IN.ok = IN.back = false;
        pauseAgain = false;
    }
    if (g_pauseMenu == 1) {
        substitutionsPage(m);
        return true;
    }
    if (g_pauseMenu == 2) {
        statisticsPage(m, pauseAgain);
        return true;
    }
    return mainList(m, pauseAgain);
}

// Only reads the match. Everything is placed to the right of the list, which ends at x 308, apart
// from the title bar across the top.
void drawPauseBoard(const Match& m) {
    const Team& home = g_world.teams[m.teamIndex(0)];
    const Team& away = g_world.teams[m.teamIndex(1)];
    DrawRectangle(0, 28, 640, 24, Color{10, 18, 40, 230});
    DrawRectangle(0, 51, 640, 2, C_HI);
    drawTextShadow("PAUSE", 18, 31, 20, C_HI);
    std::string where = setupCompetitionName(m.setup);
    if (!m.setup.stadium.empty()) where += "  -  " + m.setup.stadium;
    drawTextInWidth(where, 120, 37, 500, 10, C_DIM);

    DrawRectangle(320, 58, 306, 48, Color{6, 10, 24, 235});
    DrawRectangleLines(320, 58, 306, 48, Color{90, 130, 200, 255});
    drawKitIcon(m.kits[0], 328, 66, 3);
    drawKitIcon(m.kits[1], 594, 66, 3);
    drawTextInWidthCentered(home.shortName, 400, 64, 90, 10, C_TXT);
    drawTextInWidthCentered(away.shortName, 546, 64, 90, 10, C_TXT);
    DrawRectangle(437, 62, 72, 26, Color{0, 0, 0, 200});
    drawTextCentered(fmt("%d - %d", m.score[0], m.score[1]), 473, 65, 20, C_HI, false);
    drawTextCentered(m.setup.drill != 0 ? std::string("Entraînement")
                                        : clockText(m) + "  -  " + PER[std::clamp(m.period, 0, 3)],
                     473, 92, 10, C_DIM, false);

    // Radar: the pitch lies across, its length from left to right.
    DrawRectangle(320, 112, 306, 104, Color{40, 120, 50, 255});
    for (int x : {358, 434, 511, 587}) DrawRectangle(x, 112, 38, 104, Color{46, 132, 56, 255});
    const Color line{230, 240, 230, 200};
    DrawRectangleLines(324, 116, 298, 96, line);
    DrawLine(473, 116, 473, 212, line);
    DrawCircleLines(473, 164, 12, line);
    DrawRectangleLines(324, 142, 22, 44, line);
    DrawRectangleLines(600, 142, 22, 44, line);
    auto at = [](V2 p) {
        // The axes are swapped: the pitch's length, 105, runs along x and its width, 68, along y.
        // The centre (34, 52.5) lands on (473, 164), the middle of the drawn circle. Positions
        // outside the pitch are held at its edge.
        const float px = p.y > 0 ? 324 + 298 * std::min(p.y / 105.0f, 1.0f) : 324;
        const float py = p.x > 0 ? 116 + 96 * std::min(p.x / 68.0f, 1.0f) : 116;
        return Vector2{px, py};
    };
    // Changes three times a second, so the ring round a controlled player is on for a third of a
    // second and off for the next.
    const bool blink = ((int)(3 * GetTime())) % 2 == 1;
    for (const MPlayer& p : m.players) {
        if (!p.onPitch) continue;
        const Vector2 v = at(p.pos);
        const int side = p.team & 1;
        // The larger black disc goes first and leaves a one-pixel outline round the shirt colour.
        DrawCircleV(v, 3, BLACK);
        DrawCircleV(v, 2, hexc(p.isKeeper ? m.keeperColour[side] : m.kits[side].shirt));
        if (p.controller >= 0 && blink) DrawCircleLines((int)v.x, (int)v.y, 5, WHITE);
    }
    // Drawn after the players, so the ball stays visible when one of them has it.
    DrawCircleV(at(m.ballPos), 2, WHITE);

    // Five statistics, home value first.
    DrawRectangle(320, 220, 306, 98, Color{6, 10, 24, 235});
    const int poss = possessionShare(m);
    struct StatRow {
        const char* label;
        int home, away;
    };
    const StatRow rows[5] = {{"Possession %", poss, 100 - poss},
                             {"Tirs", m.shots[0], m.shots[1]},
                             {"Tirs cadrés", m.shotsOnTarget[0], m.shotsOnTarget[1]},
                             {"Corners", m.corners[0], m.corners[1]},
                             {"Fautes", m.fouls[0], m.fouls[1]}};
    for (int i = 0; i < 5; ++i) {
        const int y = 224 + 18 * i;
        drawTextCentered(rows[i].label, 473, y, 10, C_DIM, false);
        drawTextPx(fmt("%d", rows[i].home), 328, y, 10, C_TXT);
        const std::string a = fmt("%d", rows[i].away);
        drawTextPx(a, 618 - textWidth(a, 10), y, 10, C_TXT);
        // The whole bar is painted in the away colour and the home share is laid over its left
        // part.
        DrawRectangle(350, y + 11, 246, 3, hexc(m.kits[1].shirt));
        // Multiplying before the integer division keeps the share: 3 against 1 gives 246 * 3 / 4 =
        // 184 pixels, while 3 / 4 alone would give 0. The max avoids a division by zero at 0
        // against 0, where the home part has no width.
        DrawRectangle(350, y + 11, 246 * rows[i].home / std::max(1, rows[i].home + rows[i].away), 3,
                      hexc(m.kits[0].shirt));
    }
}
