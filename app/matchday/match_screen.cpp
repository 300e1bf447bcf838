// The match screen (screen 3): steps the running match at a fixed 1/60 s,
// hands it the controls, turns its cues and rumble requests into sounds and
// gamepad pulses, drives the crowd, the walk-out music and the anthems,
// decides the full-time ceremony, draws the match with its hint and badges,
// and routes half time and full time to the screens around the match.
// The result write-back and the full-time panels are the post-match pages'
// (post_record.h, post_screen.h).
#include "app/matchday/match_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/matchday/match_rules.h"
#include "app/matchday/post_record.h"
#include "app/matchday/post_screen.h"
#include "app/matchday/setup.h"
#include "app/matchday/train_records.h"
#include "app/media/walk_music.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/hud_room.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

bool g_paused = false;
int g_pauseMenu = 0;
float g_acc = 0;
int g_fmSpeed = 1;
float g_hlHold = 0;
float g_hlCut = 0;
int g_trophyTier = 2;
int g_studioPhase = 0;
float g_studioT = 0;
int g_itwIdx = 0;
void (*g_matchRenderer)(const Match&, bool) = renderMatch;
float g_itwT = 0;

namespace {

// What the screen remembers between frames of its own.
struct FrameMemory {
    int64_t walkDone = -1;     // serial of the match whose walk-out music was looked up
    float lastWave = -1;       // wave phase of the previous frame
    float swell = 0;           // smoothed excitement of the current attack, 0..1
    float beat = 0;            // countdown of the penalty heartbeat
    float hintT = 99;          // seconds the controls hint has shown
    int64_t hintSerial = -1;   // the match the hint's clock belongs to
};
FrameMemory s_mem;

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && v[0];
}

bool startPressed() { return IN.enter; }

// 7. Highlights fast-forward or the fixed steps at the chosen speed.
void stepMatch(Match& m, float dt) {
    const bool highlights = m.setup.highlights && !m.over && !m.ceremony && !m.halfTimeTunnel && !m.trophy &&
                            m.phase != Match::TunnelReturn && !m.lap;
    if (highlights) {
        if (m.hotPhase()) g_hlHold = 2.0f;
        if (!m.hotPhase() && g_hlHold <= 0) {
            const int steps = skipQuietPlay(m);
            if (highlightTitleCard(steps)) g_hlCut = 1.1f;
            g_acc = 0;
            return;
        }
    }
    if (g_hlHold > 0) g_hlHold -= dt;
    if (m.setup.managedSide >= 0 && IsKeyPressed(KEY_TAB)) g_fmSpeed = nextFmSpeed(g_fmSpeed);
    const int steps = takeFixedSteps(g_acc, dt, stepFactor(m, g_fmSpeed));
    for (int i = 0; i < steps; ++i) m.update(MATCH_STEP);
}

// 10. The walk-out music, looked up once per match while the teams wait to come out.
void walkOutMusic(Match& m) {
    if (s_mem.walkDone != (int64_t)g_matchSerial && m.ceremony && m.ceremonyState < 0) {
        s_mem.walkDone = g_matchSerial;
        loadWalkMusic();
        std::string name = setupCompetitionName(m.setup);
        const std::vector<Competition>& comps = g_career.season.competitions;
        if (g_mctx.career && g_mctx.comp >= 0 && g_mctx.comp < (int)comps.size()) name = comps[g_mctx.comp].name;
        const std::string file = walkMusicFor(g_walkFiles, name);
        if (!file.empty()) audioWalkoutPlay(file);
    }
    if (audioWalkoutPlaying() && (!m.ceremony || m.anthemRequest >= 0 || m.ceremonyState >= 10)) audioWalkoutFade();
}

// 12. The crowd bed, the applause, the wave and the chants.
void crowdSound(Match& m, float dt) {
    const bool anthemStage = m.ceremony && (m.ceremonyState == 10 || m.ceremonyState == 11);
    const float x = attackExcitement(m);
    s_mem.swell += std::min(2.5f * dt, 1.0f) * (x - s_mem.swell);
    audioApplause(applauseLevel(m));
    const float atmosphere = (float)m.setup.crowdMood[0];
    const float level = anthemStage ? 0.08f : 0.1f + 0.003f * atmosphere + 0.12f * s_mem.swell + crowdExtra(m);
    audioCrowd(m.setup.drill == 0, level);
    const float w = crowdWavePhase(m);
    if (w >= 0 && s_mem.lastWave < 0) audioPlay(CUE_WAVE);
    s_mem.lastWave = w;
    if (anthemStage || m.setup.drill != 0) return;
    const int live = supportersLiveChant(m.setup, m.score[0], m.score[1], m.clock);
    audioSupporters(chantMood(m, live), std::max(atmosphere / 100, 0.35f));
}

// 19. The controls hint for the devices that steer a side: a panel at the
// bottom of the view for the first seconds of play (F1 shows it again). Its
// clock runs before the view is drawn, so that the view keeps the panel's
// rows free of the commentary box and the message banner.
struct HintPanel {
    std::vector<int> devices;        // at most two
    std::vector<std::string> lines;  // the devices' controls then the tip, already in the current language
    int devicesEnd = 0;              // the first line of the tip
    int left = 8, top = 0, width = 0, height = 0;   // canvas pixels
    float alpha = 0;                 // 0..1
};

constexpr int HINT_BOTTOM = 330;   // just above the player box
constexpr int RESTART_CAPTION_Y = 336;  // beside the player box, under the controls hint
constexpr int HINT_LINE = 11;

void advanceHintClock(const Match& m, float dt) {
    if (s_mem.hintSerial != (int64_t)m.serial) {
        s_mem.hintSerial = m.serial;
        s_mem.hintT = 0;
    }
    if (IsKeyPressed(KEY_F1)) s_mem.hintT = 0;
    if (!g_paused && m.phase == Match::Play && !m.ceremony) s_mem.hintT += dt;
}

// The panel of this frame; no devices when it is not shown.
HintPanel hintPanel(const Match& m) {
    HintPanel p;
    const float t = s_mem.hintT;
    if (t >= 8 || m.over || m.setup.managedSide >= 0) return p;
    if (m.phase != Match::SetPiece && m.phase != Match::Play) return p;
    for (int slot = 0; slot < NUM_CONTROLLERS && p.devices.size() < 2; ++slot)
        if (m.setup.control[slot] >= 0 && inputAvailable(slot)) p.devices.push_back(slot);
    if (p.devices.empty()) return p;
    // Left of the radar when it shows.
    p.width = g_settings.radar ? 564 : 624;
    const char* tip = g_settings.style == 1
                          ? "Sans ballon : passe = changer de joueur (stick = direction), tir = tacle glissé, lob = "
                            "pressing. Passe : le contrôle suit le receveur."
                          : "Sans ballon : bouton 1 = changer de joueur (près du porteur : tacle), bouton 2 = tacle "
                            "glissé. Passe : le contrôle suit le receveur.";
    for (int device : p.devices)
        for (const std::string& line :
             wrapTextSz(std::string(inputName(device)) + " : " + inputHelp(device), p.width - 20, 10))
            p.lines.push_back(line);
    p.devicesEnd = (int)p.lines.size();
    for (const std::string& line : wrapTextSz(tip, p.width - 20, 10)) p.lines.push_back(line);
    p.height = HINT_LINE * (1 + (int)p.lines.size()) + 5;
    p.top = HINT_BOTTOM - p.height;
    p.alpha = std::clamp(std::min({3 * t + 0.3f, 1.5f * (8 - t), 1.0f}), 0.0f, 1.0f);
    return p;
}

void drawControlsHint(const HintPanel& p) {
    if (p.devices.empty()) return;
    auto alpha = [&](float k) { return (unsigned char)std::clamp(k * p.alpha, 0.0f, 255.0f); };
    DrawRectangle(p.left, p.top, p.width, p.height, Color{6, 10, 28, alpha(200)});
    DrawRectangle(p.left, p.top, 3, p.height, Color{240, 200, 60, alpha(255)});
    const int x = p.left + 8;
    int y = p.top + 2;
    drawTextPx("COMMANDES  (F1 : afficher à nouveau)", x, y, 10, Color{255, 225, 90, alpha(255)});
    for (int k = 0; k < (int)p.lines.size(); ++k) {
        y += HINT_LINE;
        const Color ink = k < p.devicesEnd ? Color{235, 240, 255, alpha(255)} : Color{150, 170, 210, alpha(255)};
        drawTextPx(p.lines[k], x, y, 10, ink);
    }
}

// A restart of a person's side waits for him: a caption names the key that
// takes it until it is taken.
void drawRestartCaption(const Match& m) {
    const std::string text = restartCaption(m);
    if (text.empty() || g_paused) return;
    const int w = textWidth(text, 10) + 12;
    DrawRectangle(320 - w / 2, RESTART_CAPTION_Y, w, 13, Color{6, 10, 28, 215});
    DrawRectangle(320 - w / 2, RESTART_CAPTION_Y, 3, 13, Color{240, 200, 60, 255});
    drawTextCentered(text, 321, RESTART_CAPTION_Y + 2, 10, Color{255, 225, 90, 255}, false);
}

// The room the screen's own panels take over the view this frame, in HUD
// units (half the canvas pixels), kept from the match's captions: the pause
// menu's veil over the whole view, the full-time panels, the restart caption
// and the FULL MANAGER badges.
void keepScreenPanels(const Match& m) {
    if (g_paused) {
        keepHudRect(HudRect{0, 0, HUD_COLUMNS, HUD_ROWS});
        return;
    }
    if (fullTimePanelsDue(m) && !m.trophy)
        keepHudRect(HudRect{FULL_TIME_PANEL_X / 2, FULL_TIME_PANEL_Y / 2, FULL_TIME_PANEL_W / 2, FULL_TIME_PANEL_H / 2});
    const std::string restart = restartCaption(m);
    if (!restart.empty()) {
        const int w = textWidth(restart, 10) + 12;
        keepHudRect(HudRect{(320 - w / 2) / 2, RESTART_CAPTION_Y / 2, w / 2 + 1, 7});
    }
    if (!m.trophy && (m.setup.highlights || (m.setup.managedSide >= 0 && !m.over)))
        keepHudRect(HudRect{235, 170, 81, 7});
}

// 20-21. The FULL MANAGER badges and the highlight title card.
void managerBadges(const Match& m, float dt) {
    if (m.trophy || g_paused) return;
    if (m.setup.managedSide >= 0 && !m.setup.highlights && !m.over) {
        DrawRectangle(470, 340, 162, 14, Color{0, 0, 0, 150});
        drawTextPx(fmt("FULL MANAGER  x%d  (Tab : vitesse)", g_fmSpeed), 474, 342, 10, C_HI);
    }
    if (!m.setup.highlights) return;
    DrawRectangle(490, 340, 142, 14, Color{0, 0, 0, 150});
    drawTextPx("FULL MANAGER : temps forts", 494, 342, 10, C_HI);
    if (g_hlCut <= 0) return;
    g_hlCut -= dt;
    const float a = std::clamp(2 * g_hlCut, 0.0f, 1.0f);
    DrawRectangle(0, 0, 640, 360, Color{0, 0, 0, (unsigned char)(200 * a)});
    DrawRectangle(0, 158, 640, 44, Color{16, 30, 64, (unsigned char)(235 * a)});
    DrawRectangle(0, 158, 640, 2, Color{240, 200, 60, (unsigned char)(255 * a)});
    DrawRectangle(0, 200, 640, 2, Color{240, 200, 60, (unsigned char)(255 * a)});
    drawTextCentered(fmt("TEMPS FORT  -  %d'", std::max((int)m.clock, 0) + 1), 320, 164, 20,
                     Color{255, 225, 90, (unsigned char)(255 * a)}, false);
    const Team& home = g_world.teams[m.teamIndex(0)];
    const Team& away = g_world.teams[m.teamIndex(1)];
    drawTextCentered(fmt("%s %d - %d %s", home.shortName.c_str(), m.score[0], m.score[1], away.shortName.c_str()), 320,
                     186, 10, Color{235, 240, 255, (unsigned char)(255 * a)}, false);
}

// 13. Once per match after the final whistle: the rest of the round, then
// the trophy, the lap of honour or the pitch invasion.
void fullTime(Match& m) {
    if (!m.over || g_trophyChecked || g_paused) return;
    g_trophyChecked = true;
    if (!g_mctx.career) return;
    const int comps = (int)g_career.season.competitions.size();
    if (g_mctx.comp < 0 || g_mctx.comp >= comps) return;
    g_career.season.finishRoundOthers(g_mctx.comp, g_mctx.match);
    const FullTimeScene scene = fullTimeDecision(m, g_mctx.comp, g_mctx.match);
    if (scene.kind == FullTimeScene::Trophy) {
        g_trophyTier = scene.tier;
        g_trophyShown = true;
    }
}

// 16. Half time: the interview or the half-time screen, then the studio,
// then the second half is released. True when the frame ends here.
bool halfTime(Match& m) {
    if (!m.halfTimeTunnel || m.lockerDone || g_paused || m.over) return false;
    if (!g_htShown) {
        g_htShown = true;
        if (m.setup.televised && m.setup.drill == 0) {
            g_itwIdx = 0;
            g_itwT = 0;
            g_screen = SCR_HT_INTERVIEW;
        } else {
            g_screen = SCR_HALFTIME;
        }
        return true;
    }
    if (m.setup.studio && !g_htStudio) {
        g_htStudio = true;
        g_studioPhase = 1;
        g_studioT = 0;
        g_screen = SCR_STUDIO;
        return true;
    }
    m.lockerDone = true;
    return false;
}

// 24. After the final whistle: the panels, a pitch invasion, and the end.
// False when the match was released.
bool afterFinalWhistle(Match& m, float dt) {
    if (fullTimePanelsDue(m)) {
        if (m.phaseTime < 8) drawManOfMatch(m);
        else if (m.phaseTime < 16) drawMatchRating(m);
    }
    if (m.invasion) {
        if (!startPressed() && !IN.back) {
            m.phaseTime = 0;
            if (m.invTime < 1) audioSupporters(5, 1);
            return true;
        }
        m.invasion = false;
    }
    const float limit = g_trophyShown ? 2.5f : m.setup.drill != 0 ? 5.0f : 18.0f;
    if (m.phaseTime > limit || IN.ok || IN.click) {
        audioCrowd(false, 0);
        finishMatchToResult();
        return false;
    }
    m.phaseTime += dt;
    return true;
}

}  // namespace

void matchScreenReset() { s_mem = FrameMemory{}; }

float matchHintSeconds() { return s_mem.hintT; }

// The name of a device's pass or shot key or button (keyboards 0-1, pads
// from 2); null for no device.
static const char* deviceKeyName(int device, bool shot) {
    if (device == 0 || device == 1) return keyName(g_settings.keys[device][shot ? KA_SHOT : KA_PASS]);
    if (device >= 2 && device < NUM_CONTROLLERS) return padButtonName(g_settings.pads[device - 2][shot ? PA_SHOT : PA_PASS]);
    return nullptr;
}

std::string restartCaption(const Match& m) {
    if (m.phase != Match::SetPiece || !m.spAimAid || m.shootout || m.spKind == Match::ShootoutKick) return {};
    if (m.spTaker < 0 || m.spTaker >= NUM_SLOTS) return {};
    // A penalty in the four-button style is struck with the shot key; every
    // other restart is played with the pass key.
    const bool shot = m.spKind == Match::Penalty && m.setup.altControls;
    const char* key = deviceKeyName(m.players[m.spTaker].controller, shot);
    if (!key) return {};
    return fmt("%s : jouer", key);
}

std::string confirmKeyName(const Match& m, int side) {
    // The toss and the kick order take the pass key of any device of the side:
    // the first one's is named.
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (m.setup.control[k] == side) {
            const char* key = deviceKeyName(k, false);
            return key ? key : "";
        }
    return "";
}

bool matchFrame(Match& m, float dt) {
    // 1. A drill's series ends after ten attempts.
    if (m.setup.drill != 0 && m.attempt >= 11 && !envSet("VRLX_TEST")) {
        trainRecordSeries(m.setup.drill, m.successes);
        audioCrowd(false, 0);
        g_screen = SCR_TRAIN_MODE;
        return false;
    }
    // 2. In a sporting-director career the computer coach runs the match.
    if (g_mctx.career && g_career.sporting.active) {
        for (int32_t& c : m.setup.control) c = -1;
        m.setup.managedSide = -1;
        m.setup.autoSubs = true;
    }
    // 3. Settings and controls.
    m.setup.altControls = g_settings.style == 1;
    for (int i = 0; i < NUM_CONTROLLERS; ++i) m.input[i] = CTL.dev[i];
    // 4. The pause key.
    bool pausePressed = false;
    for (int i = 0; i < NUM_CONTROLLERS; ++i) pausePressed |= CTL.dev[i].pausePressed;
    g_pauseOpenedNow = false;
    if (pausePressed && !g_paused && !m.over) {
        g_paused = true;
        g_pauseMenu = 0;
        g_pauseLW = ListW{0, 0, -1};
        g_pauseOpenedNow = true;
    }
    if (g_paused) {
        // 5. The stadium falls silent while the menu is open.
        audioCrowd(false, 0);
        audioApplause(0);
    } else {
        // 6. Either action button ends a replay.
        if (m.phase == Match::Replay)
            for (int i = 0; i < NUM_CONTROLLERS; ++i)
                if (CTL.dev[i].passPressed || CTL.dev[i].shootPressed) m.phaseTime = 99;
        stepMatch(m, dt);                          // 7
        if (g_settings.vibration) penaltyHeartbeat(m, dt, s_mem.beat);
        serveRumble(m, g_settings.vibration);      // 8
        playCues(m);                               // 9
        walkOutMusic(m);                           // 10
        serveAnthemRequest(m);                     // 11
        crowdSound(m, dt);                         // 12
        fullTime(m);                               // 13
    }
    // 14. A lap of honour owns the view until it ends.
    if (m.lap) {
        if (startPressed() || IN.back) m.lap = false;
        g_matchRenderer(m, g_settings.radar);
        return true;
    }
    // 15. The podium jingle.
    if (m.trophy && m.trPhase >= 3 && !g_podiumMusic) {
        g_podiumMusic = true;
        audioJingle(4);
    }
    if (halfTime(m)) return true;                  // 16
    if (m.trophy && m.trTime > 2.5f && startPressed()) m.endTrophy();   // 17
    advanceHintClock(m, dt);                       // 19
    const HintPanel hint = hintPanel(m);
    keepHudBottom(hint.devices.empty() ? HUD_ROWS : hint.top / 2);
    keepScreenPanels(m);
    g_matchRenderer(m, g_settings.radar);          // 18
    releaseHudRoom();
    drawControlsHint(hint);                        // 19
    drawRestartCaption(m);
    managerBadges(m, dt);                          // 20-21
    if (m.trophy) return true;                     // 22
    // 23. The full-time studio of a broadcast.
    if (m.setup.studio && !g_paused && !g_ftStudio && m.over) {
        const float wait = m.setup.televised && !m.abandoned && !g_trophyShown ? 8.5f : 1.2f;
        if (m.phaseTime > wait) {
            g_ftStudio = true;
            g_studioPhase = 2;
            g_studioT = 0;
            g_screen = SCR_STUDIO;
            return true;
        }
    }
    if (m.over && !afterFinalWhistle(m, dt)) return false;   // 24
    if (!g_paused) return true;
    return pauseMenuRun(m);                        // 25
}

void screenMatch(float dt) {
    if (!g_match) {
        g_screen = SCR_MAIN;
        return;
    }
    matchFrame(*g_match, dt);
}
