// The overlays of the match view: the head-up display, the coin toss, the
// shoot-out and training panels, the captions and the replay overlays. They
// draw in HUD units (320 x 180, two canvas pixels a unit) after the pitch
// layers, read the match and change nothing in it; what they remember from
// frame to frame (the score flash, the banner's opening) is their own state.
// Shared by render/ and its tests.
#pragma once

#include <string>
#include <vector>

#include "render/hud_room.h"
#include "render/match_view.h"

// ---------------------------------------------------------------------------
// Shared helpers (hud.cpp)
// ---------------------------------------------------------------------------
Color sidePrimary(const Match& m, int side);     // the first colour of the side's match kit, opaque
Color sideSecondary(const Match& m, int side);   // its second colour
bool validSlot(int slot);                        // 0..21
bool hasText(const std::string& text, const char* piece);   // piece occurs in text

// ---------------------------------------------------------------------------
// Head-up display (hud.cpp)
// ---------------------------------------------------------------------------
// The scoreboard's goal flash: the score total of the last frame (-1 before
// the first) and the seconds of blinking left. Lives for the whole program.
struct ScoreFlash {
    int lastSum = -1;
    float flash = 0;
};
extern ScoreFlash g_scoreFlash;

// The clock as the scoreboard shows it: "37'", "45+2'", "0'" before the
// kick-off, "TAB" in a shoot-out.
std::string clockText(const Match& m);
bool clockInAddedTime(const Match& m);              // the clock has passed its period's end
void updateScoreFlash(ScoreFlash& f, int scoreSum, float dt);
bool scoreFlashLit(const ScoreFlash& f);            // the score box is in its flash colours
// The player the box at the bottom left shows: the ball's holder, else the
// player of the first input device that steers one; -1 none.
int shownPlayer(const Match& m);
bool broadcasterTagShown(const Match& m);
// The crowd label: the atmosphere word of the level and the home crowd's
// chant, "HOSTILE / CONTESTATION" for a protest (chant 6), and its colour.
std::string atmosphereText(int level, int chant);
Color atmosphereColour(int chant);

void drawScoreboard(const MatchView& v);            // with the clock and the added-time badge
void drawAggregateLine(const MatchView& v);
// The player box's rectangle (empty with no player shown); it is drawn
// unless a panel the screen keeps over the view covers part of it.
HudRect playerBoxRect(const Match& m);
bool playerBoxShown(const Match& m);
void drawPlayerBox(const MatchView& v);
void drawBroadcasterTag(const MatchView& v);
// A pitch point (metres) on the radar, HUD units.
void radarPoint(V2 p, int& x, int& y);
void drawRadar(const MatchView& v);
void drawCrowdLabels(const MatchView& v);           // atmosphere and tifo labels
// The crowd label stands aside while the added-time board's cut-away takes
// the right of the view, where the label is.
bool crowdLabelShown(const MatchView& v);

// ---------------------------------------------------------------------------
// Captions (captions.cpp)
// ---------------------------------------------------------------------------
// Where the message banner goes: x the centre of its frame, y its text line
// (HUD units); y -1 when it has no place (it waits).
constexpr int BANNER_CENTRE = 160;
struct BannerSpot {
    int x = BANNER_CENTRE, y = -1;
};
// The message banner's opening: the text of the last frame it was drawn (or
// held back), the seconds since that text changed, and the spot it was drawn
// at (y -1 before its first frame) with the match and the banner's timer it
// was drawn for. Lives for the whole program.
struct BannerOpening {
    std::string lastMsg;
    float openT = 0;
    BannerSpot spot;
    uint32_t serial = 0;     // the match's serial
    float bannerTime = 0;    // the banner's seconds left, as they were then
};
extern BannerOpening g_bannerOpening;

extern const char* const PH[6];                      // the trophy ceremony's phase captions
// The commentary line cut into lines of at most `width` HUD units at size 10,
// at most `maxLines`, the last ending in "..." when the line needed more.
std::vector<std::string> wrapCommentary(const std::string& line, int width, int maxLines);
// The commentary box's top (HUD units) for its width and number of lines: at
// the bottom left, else under the scoreboard (a few rows lower to leave a
// label) or just above the rows the screen keeps at the bottom, the latter
// first when the ball is in the upper half of the view; clear of
// the ball, of the goal it is near and of the other overlays; -1 when no
// place is clear (the box waits).
constexpr int COMMENTARY_TOP_EDGE = 20;
int commentaryTop(const MatchView& v, int width, int lines);
// Where the banner's text line goes (y, HUD units) for its width and height:
// 40, else the lower then the middle band, whichever leaves the referee and
// the player concerned uncovered, among the bands clear of the other
// overlays, the commentary box and the goal the ball is near; -1 when no band
// is clear (the banner waits).
int bannerPlace(const MatchView& v, int width, int height);
HudRect bannerBox(int y, int width, int height);     // the banner's frame, shadow and icon for its text line
HudRect bannerBoxAt(int cx, int y, int width, int height);   // the same centred on cx
// Where a banner opening now would go: centred at its band of bannerPlace;
// when no band is clear there, the first band clear with the banner moved a
// little to the right; y -1 when none is (the banner waits). Once drawn, a
// banner keeps its spot while it runs down (the same text, its timer lower
// than at the last frame it was drawn, in the same match), the spot stays clear
// of the other overlays, the commentary box and the goal the ball is near,
// and it leaves the referee and the player concerned uncovered (bannerRect,
// drawMessageBanner): it does not hop up to a band that has come clear as
// the camera moves.
BannerSpot bannerSpot(const MatchView& v, int width, int height);
// The card caption's top for its width: 116 at the left, else the first
// clear row above, else below; -1 when none is clear.
int cardCaptionTop(const MatchView& v, int width);
// The captions' rectangles in the frame, as placed; empty when not drawn.
HudRect commentaryRect(const MatchView& v);
HudRect bannerRect(const MatchView& v);
HudRect cardCaptionRect(const MatchView& v);
// The title of the trophy winner's caption for the ceremony's tier.
std::string trophyTitle(int tier, bool league);

void drawTrophyCaptions(const MatchView& v);
void drawCommentaryBox(const MatchView& v);
void drawLapCaption(const MatchView& v);
void drawGoalCaption(const MatchView& v);
// The card caption's title for a card timer: a second yellow shows yellow
// above 1.75 s, then the red it brings.
int shownCardKind(const Match& m);
std::string cardCaptionTitle(const Match& m);
void drawCardCaption(const MatchView& v);
void drawMessageBanner(const MatchView& v);

// ---------------------------------------------------------------------------
// Overlay places (overlay_places.cpp)
// ---------------------------------------------------------------------------
enum class OverlayKind {
    Kept, CutAway, Scoreboard, Aggregate, BroadcasterTag, CrowdLabel, Tifo, Radar, PlayerBox, TossPanel,
    SubstitutionBoard, AddedTimeBoard, TrophyCaption, LapCaption, GoalCaption, Commentary, Banner, CardCaption,
    Goal, Ball,   // not overlays: what the captions keep clear of
};
struct OverlayRect {
    OverlayKind kind = OverlayKind::Kept;
    HudRect r;
};
// The overlays of the frame that keep their place, the room the screen keeps first.
std::vector<OverlayRect> fixedOverlays(const MatchView& v);
// The goal the ball is near as it shows in the view, with a small margin;
// empty when the ball is near neither goal.
HudRect nearGoalArea(const MatchView& v);
// The rectangle lies in the view and meets none of those taken.
bool placeFree(const std::vector<OverlayRect>& taken, const HudRect& r);
// Every overlay of the frame with its place, the captions as placed.
std::vector<OverlayRect> frameOverlays(const MatchView& v);

// ---------------------------------------------------------------------------
// Replay overlays (replay_overlays.cpp)
// ---------------------------------------------------------------------------
// The offside review's verdict: "à la limite", "hors-jeu de 0,37 m" or the
// onside text, with a decimal comma.
std::string offsideVerdict(float distance);
void drawReplayIndicator(const MatchView& v);
void drawReturnFade(const MatchView& v);
void drawOffsideFreeze(const MatchView& v);

// ---------------------------------------------------------------------------
// Coin toss (toss_ui.cpp)
// ---------------------------------------------------------------------------
// The coin of the toss for a competition name (read whatever its letter
// case) and the set-up's three flags (continental club competition, national
// teams, regional competition); a match of national teams always takes theirs.
int coinStyleFor(const std::string& competition, bool continental, bool nationalTeams, bool regional);
// The set-up's competition name, else its occasion text; two national teams
// facing each other count as the national-teams flag.
int coinStyleOf(const MatchSetup& s);
// The flipped coin for the toss timer e (seconds) and the result: its centre
// y (HUD units), squash and face while it flies, lands at 2.4 s and bounces
// until 2.75 s, and how high it flies.
struct CoinFlight {
    int y = 0;
    float squash = 1;
    int face = 0;
    float height = 0;
};
CoinFlight coinFlight(float e, int result);
Color tossFleckColour(const Match& m, int i);        // fleck i of the burst: gold, or the winner's colour (white: none)
int tossChooser(const Match& m);                     // the side choosing the direction: the chooser, else the winner
// The two options of a choice phase (1, 3, 4): labels and the lines under them.
struct TossChoices {
    std::string label[2];
    std::string sub[2];
};
TossChoices tossChoices(const Match& m);
// The summary's two lines (empty without a winner).
void tossSummaryLines(const Match& m, std::string& first, std::string& second);
void drawTossUIAt(const Match& m, double t);         // drawTossUI at time t (seconds)

// ---------------------------------------------------------------------------
// Shoot-out and training panels (shootout_panels.cpp)
// ---------------------------------------------------------------------------
extern const char* const TN[8];                      // the drills' names, 0 none
std::string trainingLine1(int drill, int attempt);
std::string trainingLine2(int drill, int attempt, int successes);
void drawTrainingHeader(const MatchView& v);
// The shoot-out board's columns (5, or the kicks of the longer side from 6)
// and whether it is sudden death.
int shootoutColumns(const Match& m);
bool suddenDeath(const Match& m);
void drawShootoutBoard(const MatchView& v);
int duelKeeper(const Match& m);                      // the keeper facing the kick, -1 none
void drawDuelBand(const MatchView& v);               // with "CONCENTRATION..."
// The order panel's top and height for a number of candidates.
bool orderPanelOpen(const Match& m);               // a human side is choosing its kickers
void orderPanelBox(int candidates, int& top, int& height);
std::string candidateLabel(const Match& m, int slot);   // the name, " (G)" after a keeper's
void drawOrderPanel(const MatchView& v);

// ---------------------------------------------------------------------------
// Cut-away scenes (cutaway.cpp, cutaway_scenes.cpp)
// ---------------------------------------------------------------------------
constexpr int NUM_CUTAWAY_KINDS = 11;
extern const char* const LAB[NUM_CUTAWAY_KINDS];     // the scenes' labels by kind

// The supporter cut-away's scheduler, kept for one match (by serial): the
// seconds the current scene has been shown (negative none), the seconds the
// conditions have held with no scene, the minute a scene was last chosen,
// the score total whose goal was shown, and the scene.
struct CutAwayState {
    bool started = false;
    uint32_t serial = 0;
    float st = -1;
    float wait = 0;
    float lastClock = -100;
    int goalCamSum = -1;
    int kind = 0;
    bool goalShot = false;
};
extern CutAwayState g_cutAway;
extern int g_fanSeed;    // seed of the supporters of the fan scenes
extern int g_fanTeam;    // whose supporters they are: 0 home, 1 away

// After a goal on a televised match at a club's ground, 2.2 s into the
// celebration, once per score total.
bool goalCutAwayTrigger(const Match& m, const CutAwayState& s);
// Nothing else holds the screen and play waits: a stoppage, a set piece
// other than the kick-off, or the goal trigger.
bool cutAwaysAllowed(const Match& m, const CutAwayState& s);
float cutAwayDuration(bool goalShot);                // 5.6 s for a goal, else 3.4 s
// One live frame of the scheduler: starts, runs and ends scenes; true when
// the current scene is to be drawn this frame.
bool updateCutAway(const Match& m, float dt);
// VRLX_SCENE's kind: the value's never-negative remainder by 11 (no number
// reads 0); VRLX_FANSEED's seed: the value clamped to an int, 3 when unset or
// not a number.
int forcedSceneKind(const char* value);
int forcedFanSeed(const char* value);
// How far the box has slid out to the left, HUD units, st seconds into a
// scene of D seconds.
int cutAwaySlide(float st, float D);
// The looks of a supporter close-up.
struct CutAwayFan {
    int skin = 0, hair = 0, style = 0, mood = 0;
};
CutAwayFan fanCamLook(int seed, int mood);           // mood -1: the seed's own
void fanPairLooks(int seed, CutAwayFan& left, CutAwayFan& right);
void drawCutAwayScene(const MatchView& v, int kind, float st, float D);
// The supporter cut-away of the frame, or the scene VRLX_SCENE forces.
void drawMatchScenes(const MatchView& v);

// The card cut-away: 3.4 s for a second yellow (the yellow card, then the
// red), 2 s for any other card.
float cardSceneDuration(const Match& m);
bool cardSceneShown(const Match& m);
int cardSceneKind(const Match& m);                   // 1 yellow, 2 red
std::string cardSceneTitle(const Match& m);
Color cardSceneShirt(const Match& m);                // the booked player's shirt: green for a keeper
void drawCardScene(const MatchView& v);

// ---------------------------------------------------------------------------
// Substitution and added-time boards (boards.cpp)
// ---------------------------------------------------------------------------
float subPanelEase(float t);                         // 0 out of view .. 1 fully in
// The added-time panel's left edge for its timer: right of the view when the
// ball is in the left half, else left.
int addedPanelX(const MatchView& v, float t);
bool addedDigitsRed(float t);                        // the board's digits: red, else green
void drawSubstitutionPanel(const MatchView& v);
void drawAddedTimePanel(const MatchView& v);

// ---------------------------------------------------------------------------
// Fight panel (fight_panel.cpp)
// ---------------------------------------------------------------------------
extern const char* const POW[3];                     // the hit words
bool fightPanelShown(const Match& m);
const char* fightWord(const Match& m, int fighter);  // fighter 0 (A) or 1 (B)
Color healthBarColour(float h);                      // h: health / 100
int healthBarWidth(float h);
void drawFightPanel(const MatchView& v);
