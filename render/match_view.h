// The match view's own parts, shared by its files (match_view, pitch,
// pitch_layer, goals, officials, figures, incidents) and by their tests; not
// for other subsystems, which call renderMatch.
//
// Every layer draws in pitch space (see render.h) through the frame's
// MatchView: the match, the camera and the time of the frame. Nothing here
// writes into the match; what the view remembers between frames (the pitch
// textures, the assistants' runs) is its own state, keyed by what it depends on.
#pragma once

#include <cmath>
#include <cstdint>

#include "match/match.h"
#include "render/render_internal.h"

// ---------------------------------------------------------------------------
// Frame-wide values
// ---------------------------------------------------------------------------
constexpr int PITCH_TEX_W = 460;    // the pitch texture: 92 x 129 m at 0.2 m a pixel
constexpr int PITCH_TEX_H = 645;
constexpr int NUM_PITCH_SLOTS = 5;  // one texture per pitch state: normal, dry, wet, muddy, frozen
constexpr float PX_PER_METRE_UP = 3.75f;   // pitch pixels a metre of height raises a figure

struct MatchView {
    const Match& m;
    float viewZoom = 1;         // the match's zoom clamped to 1..2.5
    int viewW = 320, viewH = 180;   // visible pitch pixels
    int camX = 0, camY = 0;     // pitch pixel at the top-left corner of the view
    int pitchSlot = 0;          // the set-up's pitch state clamped to 0..4
    bool inReplay = false;      // phase 7: players and ball come from the replay ring
    double nowSec = 0;          // GetTime, for what animates
    float dt = 0;               // the frame's time, seconds
    // Crowd values of the frame, set by the crowd layer (0 until it is drawn).
    float crowdChant = 0, homeExcite = 0, awayExcite = 0, wavePhase = 0;
    bool showRadar = false;
};

// The frame's values for a match: zoom, view size, camera, slot, replay flag.
MatchView makeMatchView(const Match& m, double nowSec, float dt, bool showRadar);

// Camera focus in metres: the match's camera target; in a replay the recorded
// ball; in an offside review the point between the ball and the defenders' line.
V2 cameraFocus(const Match& m, bool inReplay);
// The view's top-left pitch pixel for a focus, kept inside the texture.
void cameraFor(V2 focus, int viewW, int viewH, int& camX, int& camY);

// Pitch pixel of a metre coordinate (x or y alike).
inline int pitchPx(float metres) { return (int)std::lround((metres + 12.0f) * 5.0f); }
inline int viewX(const MatchView& v, float x) { return pitchPx(x) - v.camX; }
inline int viewY(const MatchView& v, float y) { return pitchPx(y) - v.camY; }
inline int heightPx(float h) { return (int)(h * PX_PER_METRE_UP); }

// The current replay frame: 22 player records and the ball; null (and a ball
// at the centre spot) when the match has no ring.
const Snap* replaySnaps(const Match& m);
BallSnap replayBall(const Match& m);
// The ball as the frame shows it: live, or the replay's record.
BallSnap shownBall(const MatchView& v);

// ---------------------------------------------------------------------------
// Pitch texture (pitch.cpp)
// ---------------------------------------------------------------------------
extern bool g_pitchBuilt[NUM_PITCH_SLOTS];
extern Texture2D g_pitchTex[NUM_PITCH_SLOTS];
extern uint64_t g_pitchKey[NUM_PITCH_SLOTS];
extern StadiumLook g_pitchLook[NUM_PITCH_SLOTS];   // the stadium each slot was painted for

extern const uint32_t grassColors[NUM_PITCH_SLOTS][2];   // stripe colours per slot
constexpr int NUM_ADS = 52;
extern const char* const ADS[NUM_ADS];                   // advertisers of the boards
extern const uint32_t ADC[NUM_ADS];                      // their board colours
constexpr int NUM_CROWD_COLOURS = 10;
extern const uint32_t CROWD[NUM_CROWD_COLOURS];          // spectators' clothes

// How a name is written whole in `room` pixels of a board: in the boards'
// own font (the layer's default, size 10) when it fits; else in the
// interface font at the largest size down to 6 that fits; else, at size 6,
// the words that fit.
struct BoardName {
    std::string text;
    int size = 10;
    bool boardFont = true;   // the boards' own font, else the interface font
};
BoardName boardName(const std::string& name, int room);
int pitchSlotOf(const MatchSetup& setup);                // pitch state clamped to 0..4
// The cache key of a ground: home team, neutral venue, drill, turf, board
// adverts' revision and crowd fill, each in its own bits.
uint64_t pitchKey(const MatchSetup& setup);
StadiumLook stadiumLookFor(const MatchSetup& setup);     // the ground the set-up plays on
// The 460 x 645 ground for a set-up and its stadium; the board order comes
// from GetRandomValue. The caller unloads the image.
Image paintPitch(const MatchSetup& setup, const StadiumLook& look);
// Repaints the slot's texture when it is missing or its key changed, and
// points g_look at the slot's stadium; true when it repainted.
bool ensurePitch(const MatchSetup& setup, int slot);
void buildPitch(const MatchSetup& setup, int slot, uint64_t key);   // paints the slot unconditionally
void releasePitchTextures();                             // unloads every built slot's texture
uint32_t spectatorHash(uint32_t row, uint32_t column);   // which seat is taken, and by whom

// ---------------------------------------------------------------------------
// Depth-sorted pitch layer (pitch_layer.cpp)
// ---------------------------------------------------------------------------
constexpr int MAX_DRAW_ITEMS = 32;
extern const uint32_t CTRL_COL[NUM_CONTROLLERS];         // the six controllers' colours
extern const char* const M5[5];                          // the ball's two discs
extern const char* const M7[7];
extern const int R5[8][2];                               // its panel offsets

// Players and the referee standing off the pitch are left out (walk-out,
// tunnel, half time, after the match).
bool benchRule(const Match& m);
// Fills items (at most MAX_DRAW_ITEMS) with the frame's figures, drawing the
// shadow of each as it is collected; returns the count, unsorted.
int collectDrawItems(const MatchView& v, DrawItem* items);
void sortDrawItems(DrawItem* items, int count);          // ascending depth, ties in any order
struct BallShadow {
    int x = 0, y = 0;        // centre on the view, pitch pixels
    float rx = 0, ry = 0;    // radii, pitch pixels
    int alpha = 0;
};
BallShadow ballShadowOf(const MatchView& v);             // where the ball's shadow lies and how dark
void drawBallShadow(const MatchView& v);
void drawBall(const MatchView& v);
void drawPitchLayer(const MatchView& v);                 // collect, ball shadow, sort, draw
// Whether a caption band (top y, width w, height h, HUD units, centred on
// x 160) would cover the referee or the player a decision concerns.
bool captionBlocked(const MatchView& v, int top, int w, int h);

// ---------------------------------------------------------------------------
// Officials (officials.cpp)
// ---------------------------------------------------------------------------
extern const uint32_t SH[5];        // referee shirt colours by kit choice
extern const int MS[6][2];          // referees' (skin, hair) looks

struct RefereeLook {
    int skin = 0, hair = 0;
    int hairStyle = 0;
    bool longHair = false;
};
RefereeLook refereeLook(int refereeIndex);

// What the referee shows for a card timer: whether the arm is up and the card red.
struct CardShow {
    bool armUp = false;
    bool red = false;
};
CardShow refereeCard(float timer, int kind, bool secondYellow);

// The assistants' runs along their touchlines, kept per match (by serial).
struct AssistantRuns {
    bool started = false;
    uint32_t serial = 0;           // the match they belong to
    float y[2] = {78.75f, 26.25f}; // metres: left touchline (first), right touchline (second)
    float vel[2] = {0, 0};         // m/s in the last frame
    float anim[2] = {0, 0};        // metres run along y, all frames summed
};
extern AssistantRuns g_assist;

void assistantTargets(const Match& m, bool inReplay, float target[2]);
void updateAssistants(const Match& m, bool inReplay, float dt);   // resets them for a new match
int officialsList(const Match& m, V2 out[4]);            // assistants, then the goal-line officials
void drawReferee(const MatchView& v);
void drawOfficial(const MatchView& v, int i, V2 at);
void drawFourthOfficial(const MatchView& v);

// ---------------------------------------------------------------------------
// Player figures (figures.cpp)
// ---------------------------------------------------------------------------
extern const uint32_t SK[4];        // skin colours of the handshake arm
int facingDirection8(V2 facing);    // sprite direction of a standing player, 8 ways

// The sprite a player shows this frame.
struct FigurePlan {
    int x = 0, y = 0;        // feet on the view, pitch pixels (raised by height, stage and bounce)
    int dir = 0, frame = 0;
    int pose = 0;            // as the match gives it, or the ceremony's or celebration's
    int special = 0;         // special pose of a celebration, 0 none
    bool heart = false;      // the kind-13 celebration's heart over the head
    bool angry = false;      // shaking with rage: nothing else is drawn
};
FigurePlan planFigure(const MatchView& v, int slot);
void drawPlayerFigure(const MatchView& v, int slot);

// ---------------------------------------------------------------------------
// Incidents and ceremony figures (incidents.cpp)
// ---------------------------------------------------------------------------
void drawMedic(const MatchView& v, int which);
void drawPresident(const MatchView& v);
