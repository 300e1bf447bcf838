// Screen 44, the television studio of a broadcast with a studio: before the
// match, at half time and after it. Three people at the desk talk in turn
// while the script of the phase shows one line at a time.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/french_names.h"
#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/post_record.h"
#include "app/matchday/post_screen.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/media/team_form.h"
#include "app/media/tv_people.h"
#include "app/media/tv_paint.h"
#include "app/media/tv_screens.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "club/referees.h"
#include "match/match.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/layout_record.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Plays one studio phase on a single clock: elapsed time gives both the number of script lines
// shown and the person speaking. On each frame the set is painted from back to front, the script
// is rebuilt from the setup, the broadcast and the match, and its visible part is drawn. A first
// OK reveals the whole script, and the next one leaves for the kick-off, the match or the result.
// The setup, the match and the phase are globals owned elsewhere; the caption's timer is the one
// state kept here.
constexpr float LINE_SECONDS = 1.1f;   // one more line, and the next speaker, every 1.1 s

// Starts at -1, which is no seat, so the first frame counts as a change of speaker and slides the
// caption in.
int s_lastSpeaker = -1;   // speaker whose caption is on screen
float s_speakerT = 0;     // seconds since that caption appeared

using tvpaint::hash01;
using tvpaint::rgb;

// The guard for the studio's team lookups: an index outside the world gives an empty name and a
// strength of 0, and the script can still be built.
bool validTeam(int t) { return t >= 0 && t < (int)g_world.teams.size(); }
std::string shortOf(int t) { return validTeam(t) ? g_world.teams[t].shortName : std::string(); }
float strengthOf(int t) { return validTeam(t) ? g_world.teams[t].strength : 0; }

std::string refereeName(int row) { return row >= 0 && row < NUM_REFEREES ? REFEREES[row].name : "-"; }

// Writes the lines in speaking order: greeting, form, players to watch, stakes, forecast, referee.
// The form line is the one that can be missing, when neither side has any form to show.
std::vector<std::string> beforeMatch(const MatchSetup& s, const TvInfo& tv, const StudioFacts& f) {
    std::vector<std::string> lines;
    const std::string home = shortOf(s.home), away = shortOf(s.away);
    const bool friendly = s.stageText == "Match amical";
    // An afternoon kick-off is greeted by day, and its stakes are today's.
    const bool day = afternoonKickoff(s);
    const std::string hello = day ? "Bonjour à tous ! " : "Bonsoir à tous ! ";
    // The stage name is adapted to the middle of a sentence in French only; other languages get it
    // unchanged.
    const std::string stage = i18n::language() == "fr" ? nameInSentence(s.stageText, NameRole::PLAIN) : s.stageText;
    lines.push_back(hello + (friendly ? "Bienvenue pour ce match amical." : "Bienvenue pour " + stage + "."));
    if (!f.homeForm.empty() || !f.awayForm.empty())
        lines.push_back("Forme du moment : " + home + " " + (f.homeForm.empty() ? "-" : f.homeForm) + ", " + away + " " +
                        (f.awayForm.empty() ? "-" : f.awayForm) + ".");
    lines.push_back("Joueurs à suivre : " + f.homeStar + " côté " + home + ", " + f.awayStar + " côté " + away + ".");
    // Tested before the friendly case, so a second leg keeps its own wording. The first-leg goals
    // belong to today's home and away sides, and the away side comes first here: 1 for today's
    // home and 2 for today's away prints "2 - 1".
    if (s.secondLeg)
        lines.push_back(fmt("L'enjeu : au match aller, %s s'était imposé... ou pas : %d - %d. Tout reste possible !",
                            away.c_str(), s.firstLegAway, s.firstLegHome));
    else if (friendly)
        lines.push_back(day ? "Pas de points en jeu aujourd'hui, mais l'occasion de voir où en sont les deux équipes."
                            : "Pas de points en jeu ce soir, mais l'occasion de voir où en sont les deux équipes.");
    else
        lines.push_back(day ? "L'enjeu est énorme aujourd'hui, chaque point compte dans cette compétition."
                            : "L'enjeu est énorme ce soir, chaque point compte dans cette compétition.");
    // The margin is strict: strengths of 81 and 76 favour the home side, while 80 and 76 still
    // make an open match. Each of the three forecasts ends with the closing quotation mark,
    // because the line below opens it.
    const float d = strengthOf(s.home) - strengthOf(s.away);
    std::string forecast;
    if (d > 4)
        forecast = "Je vois " + home + " s'imposer, ils ont plus de talent." + " »";
    else if (d < -4)
        forecast = away + " est favori, mais attention à l'ambiance !" + " »";
    else
        forecast = "Match très ouvert, je dirais un nul... ou un exploit ! » ";
    lines.push_back(tv.secondVoice + " : « " + forecast);
    lines.push_back("Arbitre : " + refereeName(s.referee) + ". Coup d'envoi dans quelques instants " +
                    groundInSentence(s.stadium, NameRole::TO) + ".");
    return lines;
}

// Phase 1 gives the half-time script and returns early; phase 2 goes on to the man of the match,
// the aggregate and the goodbye. Both share the score, the statistics, the goals and the cards.
std::vector<std::string> duringMatch(int phase, const MatchSetup& s, const TvInfo& tv, const StudioFacts& f,
                                     const Match& m) {
    std::vector<std::string> lines;
    const std::string home = shortOf(s.home), away = shortOf(s.away);
    lines.push_back(fmt("%s : %s %d - %d %s.", phase == 1 ? "C'est la pause" : "Coup de sifflet final", home.c_str(),
                        m.score[0], m.score[1], away.c_str()));
    const int p = possessionShare(m);   // rounded as on the board, the result page and the newspaper
    // The away share is what remains of 100, so the two always add up: 57 gives 43. Rounding each
    // side separately could miss by one.
    lines.push_back(fmt("Possession : %d %% - %d %%.  Tirs : %d - %d.", p, 100 - p, m.shots[0], m.shots[1]));
    std::string goals;
    int yellow = 0, red = 0;
    // One pass collects the goals, in the order of the events, and counts the cards.
    for (const MatchEvent& e : m.events) {
        if (e.kind == MatchEventKind::Goal || e.kind == MatchEventKind::OwnGoal) {
            if (!goals.empty()) goals += ", ";
            goals += e.player + (e.kind == MatchEventKind::OwnGoal ? " (csc)" : "") + " (" + eventClockText(e) + ")";
        }
        if (e.kind == MatchEventKind::Yellow) ++yellow;
        if (e.kind == MatchEventKind::Red) ++red;
    }
    lines.push_back(goals.empty() ? "Pas de but pour l'instant." : "Buts : " + goals + ".");
    // Skipped when there are no cards. The yellow count is used for two endings because the French
    // noun and adjective both agree with it.
    if (yellow + red > 0)
        lines.push_back(fmt("Discipline : %d carton%s jaune%s, %d rouge%s.", yellow, i18n::plural(yellow, "", "s"),
                            i18n::plural(yellow, "", "s"), red, i18n::plural(red, "", "s")));
    if (phase == 1) {
        std::string word = "Tout est encore possible en seconde période.";
        // Addresses the trailing side: at 0 - 1 that is the home team. A draw keeps the neutral
        // sentence.
        if (m.score[0] != m.score[1])
            word = "Il faudra réagir après la pause pour " + (m.score[0] < m.score[1] ? home : away) + ".";
        lines.push_back(tv.voice + " : « " + word + " »");
        return lines;
    }
    // The match's own man of the match, as the pitch and the result page name him; before anyone has
    // played, the winning side's player to watch.
    std::string best;
    const MotmChoice& man = manOfMatchChoice(m);
    // A negative side means that nobody has been chosen. Both the team and the squad row are
    // checked, and a failed check leaves the name empty for the fallback below.
    if (man.side >= 0 && validTeam(m.teamIndex(man.side))) {
        const std::vector<Player>& squad = g_world.teams[m.teamIndex(man.side)].squad;
        if (man.squad >= 0 && man.squad < (int)squad.size()) best = squad[man.squad].name;
    }
    // A draw falls to the home side's player, since the away one needs a strictly higher score.
    if (best.empty()) best = m.score[1] > m.score[0] ? f.awayStar : f.homeStar;
    lines.push_back("Homme du match : " + best + " !");
    // Home adds to home: 1 in the first leg and 2 today make 3.
    if (s.secondLeg)
        lines.push_back(fmt("Sur l'ensemble des deux matchs : %d - %d.", s.firstLegHome + m.score[0],
                            s.firstLegAway + m.score[1]));
    lines.push_back("Merci de nous avoir suivis, bonne soirée à tous !");
    return lines;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void studioSet(float T) {
    DrawRectangleGradientV(0, 0, 640, 360, rgb(90, 14, 24), rgb(24, 4, 8));
    for (int b = 0; b < 7; ++b) {
        // The sine is brought into 0 to 1, so the opacity swings between 40 and 80. Adding the
        // bar's number shifts each bar a little behind its neighbour.
        const int a = 40 + (int)(40 * (0.5f + 0.5f * std::sin(2 * T + (float)b)));
        DrawRectangle(30 + b * 96, 20, 6, 190, rgb(255, 120, 140, a));
    }
    fxSpotlights(40, 14, 560, 200, T, 5, rgb(255, 230, 200));
}

void bigScreen(int phase, float T, const Kit kits[2], const Match* m) {
    constexpr int X = 146, Y = 24, W = 348, H = 100;
    DrawRectangle(X - 3, Y - 3, W + 6, H + 6, rgb(20, 20, 24));
    DrawRectangle(X, Y, W, H, rgb(10, 12, 20));
    const uint32_t cols[3] = {(uint32_t)kits[0].shirt, (uint32_t)kits[1].shirt, 0x9A9A9A};
    // The crowd's dots take their places from a hash of their number, so they stay put from frame
    // to frame and just their brightness varies. Each is bright for 1.7 parts of a cycle of 2.
    for (int i = 0; i < 420; ++i) {
        const int x = X + (int)(W * hash01(i, 20)), y = Y + (int)(34 * hash01(i, 21));
        const bool on = std::fmod(3 * T + 5 * hash01(i, 22), 2.0f) < 1.7f;
        DrawRectangle(x, y, 2, 2, hexc(cols[i % 3], on ? 255 : 120));
    }
    // Multiplying before dividing spreads the rounding of 43.5 pixels: the stripes start at 0, 43,
    // 87, 130. The extra pixel of width closes the gaps, and the last stripe ends exactly at 304 +
    // 44 = 348.
    for (int k = 0; k < 8; ++k) DrawRectangle(X + k * W / 8, Y + 36, W / 8 + 1, 40, k % 2 ? rgb(50, 140, 60) : rgb(60, 160, 70));
    DrawRectangleLines(X + 8, Y + 38, W - 16, 36, rgb(230, 240, 230));
    DrawLine(X + W / 2, Y + 38, X + W / 2, Y + 74, rgb(230, 240, 230));
    // The score strip.
    DrawRectangle(X, Y + 78, W, 22, rgb(0, 0, 0, 220));
    DrawRectangle(X, Y + 78, 6, 22, hexc(kits[0].shirt));
    DrawRectangle(X + W - 6, Y + 78, 6, 22, hexc(kits[1].shirt));
    drawTextInWidth(shortOf(g_setup.home), X + 12, Y + 84, 110, 10, WHITE);
    // Shortened before being measured, because its width sets where the right-aligned text starts.
    const std::string away = fitText(shortOf(g_setup.away), 110, 10);
    drawTextPx(away, X + W - 12 - textWidth(away, 10), Y + 84, 10, WHITE);
    // Before the match the screen shows "VS" even if a match object exists.
    const std::string score = phase >= 1 && m ? fmt("%d - %d", m->score[0], m->score[1]) : "VS";
    drawTextCentered(score, X + W / 2, Y + 79, 20, C_HI, true);
    static const char* const TAGS[3] = {"LE GRAND DIRECT", "LA PAUSE", "LE DÉBRIEF"};
    const std::string tag = TAGS[phase];
    DrawRectangle(X + 4, Y + 4, textWidth(tag, 10) + 10, 14, rgb(190, 30, 40));
    drawTextPx(tag, X + 9, Y + 6, 10, WHITE);
}

void clubBoard(int x, int team, const Kit& kit) {
    // The shirt colour shows as a 2-pixel frame, since the dark panel is painted over its middle.
    DrawRectangle(x - 2, 52, 104, 74, hexc(kit.shirt));
    DrawRectangle(x, 54, 100, 70, rgb(16, 16, 24));
    drawKitIcon(kit, x + 34, 60, 4);
    const std::string name = validTeam(team) ? g_world.teams[team].name : "";
    drawTextInWidthCentered(name, x + 50, 106, 96, 10, WHITE);
}

// One person at the desk. The position in the array is the seat from left to right, and also the
// number that designates the speaker.
struct Seat {
    std::string name;
    TvPerson look;
    const char* role;
};

void drawPeople(const Seat seats[3], int speaker, float T, const Kit kits[2]) {
    static const int BUST_X[3] = {174, 294, 414};
    for (int i = 0; i < 3; ++i) {
        // The speaker's bust alone moves, by a pixel or so: the absolute sine lifts it without
        // ever lowering it.
        const int bob = i == speaker ? (int)(std::fabs(std::sin(9 * T)) * 2) : 0;
        drawBust(BUST_X[i], 134 - bob, 52, seats[i].look.skin, seats[i].look.hair, seats[i].look.woman != 0,
                 seats[i].look.clothes, hashStr(seats[i].name), i == speaker);
    }
    // The desk, its flickering strip and the name plates.
    DrawRectangle(120, 184, 400, 34, rgb(30, 24, 30));
    for (int k = 0; k < 20; ++k) {
        // The shift of 0.3 per segment makes the two shirt colours run along the strip, each
        // segment repeating every half second.
        const bool first = std::fmod(4 * T + 0.3f * (float)k, 2.0f) < 1;
        DrawRectangle(120 + k * 20, 184, 20, 3, hexc(first ? kits[0].shirt : kits[1].shirt));
    }
    static const int PLATE_X[3] = {200, 320, 440};
    for (int i = 0; i < 3; ++i) {
        const bool on = i == speaker;
        DrawRectangle(PLATE_X[i] - 56, 194, 112, 12, on ? rgb(255, 190, 60) : rgb(40, 40, 56));
        drawTextInWidthCentered(seats[i].name, PLATE_X[i], 195, 108, 10, on ? BLACK : C_TXT);
    }
}

// The audience's two rows, below the desk's name plates: the highest head
// starts 5 pixels above AUDIENCE_TOP, the lowest body ends at AUDIENCE_BOTTOM.
constexpr int AUDIENCE_TOP = 210, AUDIENCE_BOTTOM = AUDIENCE_TOP + 8 + 2 + 16;
// Follows from the audience, so moving the audience moves the script too: 210 gives a bottom of
// 236 and a script at 238. The panel is 104 pixels high and then ends at 342.
constexpr int SCRIPT_TOP = AUDIENCE_BOTTOM + 2;

void drawAudience(float T, const Kit kits[2]) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 24; ++i) {
            // The second row is shifted by half the spacing of 26, which puts its heads between
            // those of the first.
            const int x = 14 + i * 26 + row * 13;
            const int y = AUDIENCE_TOP + row * 8 + (int)(2 * std::sin(3 * T + (float)i * 0.7f + (float)row));
            // One spectator in three wears grey, the others alternate between the two shirts. The
            // multiplier adds the same amount to the three channels, and staying under 0x40 it
            // can't carry into the next one: 16 gives 0x606070.
            const uint32_t shirt = i % 3 == 2 ? 0x505060 + (uint32_t)(hash01(i, 23 + row) * 0x40) * 0x010101
                                              : (uint32_t)kits[(i + row) % 2].shirt;
            DrawRectangle(x - 6, y + 6, 12, 10, hexc(shirt));
            DrawCircle(x, y + 2, 5, hexc(skinColorOf(i + row)));
        }
    layoutShape(LayoutShape::Picture, 8, AUDIENCE_TOP - 5, 632, AUDIENCE_BOTTOM - AUDIENCE_TOP + 5);
    DrawRectangle(590, 150, 36, 24, rgb(50, 50, 56));
    DrawRectangle(578, 156, 14, 12, rgb(30, 30, 34));
    DrawRectangle(604, 174, 4, 46, rgb(50, 50, 56));
    if (std::fmod(T, 1.0f) < 0.5f) DrawCircle(620, 154, 3, rgb(255, 40, 40));
}

void lowerThird(const Seat& seat, int speaker, float dt) {
    // A change of speaker restarts the caption's own timer. It can't be derived from the studio's
    // clock, which jumps when the script is revealed.
    if (speaker != s_lastSpeaker) {
        s_lastSpeaker = speaker;
        s_speakerT = 0;
    }
    s_speakerT += dt;
    // Eases in over 0.2 s, fast and then slowing: at 0.1 s k is 0.5, so x is 6 - 55 = -49, and
    // from 0.2 s on it stays at 6.
    const float k = 1 - std::min(1.0f, 5 * s_speakerT);
    const int x = 6 - (int)(220 * k * k);   // left of the first bust, above the desk
    DrawRectangle(x, 146, 160, 14, rgb(235, 235, 240));
    drawTextInWidth(seat.name, x + 5, 148, 150, 10, BLACK);
    DrawRectangle(x, 160, 110, 12, rgb(190, 30, 40));
    drawTextPx(seat.role, x + 5, 161, 10, WHITE);
}

void topBar(int phase, float T) {
    static const char* const SHOWS[3] = {"AVANT-MATCH", "LA MI-TEMPS", "APRÈS-MATCH"};
    DrawRectangle(0, 0, 640, 14, rgb(0, 0, 0, 190));
    drawTextPx(g_tv.channel + "  -  " + SHOWS[phase], 6, 2, 10, WHITE);
    if (std::fmod(T, 1.0f) < 0.6f) DrawCircle(560, 7, 3, rgb(255, 40, 40));
    drawTextPx("EN DIRECT", 568, 2, 10, WHITE);
}

// The script, below the audience's heads and above the footer.
void scriptPanel(const std::vector<std::string>& lines, int shown) {
    DrawRectangle(0, SCRIPT_TOP, 640, 104, rgb(0, 0, 0, 170));
    int y = SCRIPT_TOP + 4;
    for (int i = 0; i < shown; ++i) {
        const Color c = i == shown - 1 ? WHITE : rgb(190, 200, 220);
        for (const std::string& piece : wrapTextSz(lines[i], 580, 10)) {
            drawTextPx(piece, 30, y, 10, c);
            y += 12;
            // Stops when another row would leave the panel. Rows start at 242 and step by 12, so
            // the limit of 334 is passed after the eighth, at 338. A long script loses its end,
            // not its beginning.
            if (y > SCRIPT_TOP + 96) return;
        }
    }
}

}  // namespace

// Chooses the script from its arguments alone, without reading the screen's globals. The opening
// phase needs no match; a later one without a match gives an empty script.
std::vector<std::string> studioScript(int phase, const MatchSetup& setup, const TvInfo& tv, const StudioFacts& facts,
                                      const Match* match) {
    if (phase <= 0) return beforeMatch(setup, tv, facts);
    if (!match) return {};
    return duringMatch(phase >= 2 ? 2 : 1, setup, tv, facts, *match);
}

const char* presenterRole(int row) {
    row = std::clamp(row, 0, NUM_TV_HOSTS - 1);
    // Tied to the order of the hosts' table: moving a host there means changing these rows too.
    return row == 2 || row == 5 || row == 7 || row == 9 ? "Présentateur" : "Présentatrice";
}

void screenStudio(float dt) {
    g_studioT += dt;
    const float T = g_studioT;
    const int phase = std::clamp(g_studioPhase, 0, 2);
    // At 2.5 s this is 2: three lines are visible and the third person speaks. The speakers go on
    // taking turns after the last line.
    const int n = (int)(T / LINE_SECONDS);
    const int speaker = std::max(n, 0) % 3;
    Kit kits[2];
    // With an unknown team the kits keep their default values, and the set is still drawn.
    if (validTeam(g_setup.home) && validTeam(g_setup.away)) matchKits(g_setup, kits);
    const int presenter = std::clamp(g_tv.presenter, 0, NUM_TV_HOSTS - 1);
    const Seat seats[3] = {
        {g_tv.voice, tvLook(g_tv.voice, 0), "Commentateur"},
        {TV_HOSTS[presenter].name, TV_HOSTS[presenter], presenterRole(presenter)},
        {g_tv.secondVoice, tvLook(g_tv.secondVoice, g_tv.secondVoiceFemale),
         g_tv.secondVoiceFemale == 1 ? "Consultante" : "Consultant"},
    };
    studioSet(T);
    bigScreen(phase, T, kits, g_match);
    clubBoard(20, g_setup.home, kits[0]);
    clubBoard(520, g_setup.away, kits[1]);
    drawPeople(seats, speaker, T, kits);
    drawAudience(T, kits);
    lowerThird(seats[speaker], speaker, dt);
    topBar(phase, T);
    // Only what the phase's script reads is looked up: form before the match, players to watch
    // before it and as a fallback after it, nothing at half time.
    StudioFacts facts;
    if (phase == 0) {
        facts.homeForm = shownForm(formOf(g_setup.home));
        facts.awayForm = shownForm(formOf(g_setup.away));
    }
    if (phase != 1) {
        facts.homeStar = starOf(g_setup.home);
        facts.awayStar = starOf(g_setup.away);
    }
    const std::vector<std::string> script = studioScript(phase, g_setup, g_tv, facts, g_match);
    const int shown = std::min(n + 1, (int)script.size());
    scriptPanel(script, shown);
    static const char* const FOOTERS[3] = {"OK : coup d'envoi", "OK : seconde période", "OK : résultat"};
    drawFooter(FOOTERS[phase]);
    if (!(IN.ok || IN.enter || IN.click)) return;
    // The first press jumps the clock to about 90 lines, far beyond the script, and leaving takes
    // another press. An empty script has nothing to reveal, so a single press is enough.
    if (shown < (int)script.size()) {
        g_studioT = 99;
        return;
    }
    // Comes before the check on the match, which the opening phase doesn't need.
    if (phase == 0) {
        tvLeaveForKickOff();
        return;
    }
    if (!g_match) {   // nothing to go back to: where the match came from
        g_screen = g_mctx.returnScreen;
        return;
    }
    // Half time simply returns to the match. After the final whistle the match is also closed,
    // with the match screen already current.
    g_screen = SCR_MATCH;
    if (phase == 2) finishMatchToResult();
}
