// The match renderer and procedural drawing: what the other subsystems may call.
//
// Every picture here is drawn straight into the current render target (the
// 640x360 canvas) from code and fixed palettes, at the position it is given,
// with no state a screen must set up. The same arguments draw the same picture;
// anything that moves does so from the time argument (or, where a function
// takes none, raylib's GetTime). Palettes are written as 0xRRGGBB integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"
#include "render/text.h"    // the interface font, the text functions, hexc and the palette
#include "world/team.h"

// ---------------------------------------------------------------------------
// Looks of people, shared by sprites, portraits, busts and supporter close-ups
// ---------------------------------------------------------------------------
constexpr int NUM_SKINS = 6;
constexpr int NUM_HAIRS = 7;
constexpr int NUM_BOOTS = 5;
extern const uint32_t SKIN[NUM_SKINS];              // skin tones, 0xRRGGBB
extern const char* const SKIN_NAMES[NUM_SKINS];     // French labels of the skin tones
extern const uint32_t HAIR[NUM_HAIRS];              // hair colours, 0xRRGGBB
extern const char* const HAIR_NAMES[NUM_HAIRS];     // French labels of the hair colours
extern const uint32_t BOOT[NUM_BOOTS];              // boot colours, 0xRRGGBB

uint32_t skinColorOf(int i);                        // SKIN at i, any int wrapped into the table
uint32_t hairColorOf(int i);                        // HAIR at i, any int wrapped into the table

// ---------------------------------------------------------------------------
// Player sprites: pixel figures drawn from character maps, one map cell a
// px by px square
// ---------------------------------------------------------------------------
// Style of the figure being drawn. A caller sets a style just before a figure
// and clears it just after.
extern int g_sprPose;         // special pose forced by drawPosedSprite; 0 outside it
extern int g_sprHairStyle;    // hair style 0..6 forced on the next figures; -1 derives it from skin and hair
extern bool g_sprLongHair;    // the next figures have long hair (a player's `female` flag)
extern int g_bootCol;         // boot colour index of the figure being drawn (written by drawPlayerSprite)

// (x, y) is the feet of an upright figure, the centre of a lying one.
// dir: 0 facing the viewer, 1 from behind, 2 facing right, 3 facing left,
//      4/5 three-quarter towards the viewer (right/left), 6/7 from behind (right/left).
// pose: 0 running, 1/2 lying, 3 (or 13) diving, 4 holding, 5 arms raised,
//       6 celebrating, 8 kicking, 9 heading; any other value runs like 0.
// keeper: shirt, collar, socks and gloves in keeperColour (0xRRGGBB).
void drawPlayerSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int frame, int pose,
                      bool keeper, uint32_t keeperColour, int px);
// As drawPlayerSprite (never a keeper) in a special pose: 1 kneeling, 2 kneeling
// arms up, 3 hand to the chin, 4 both arms up, 5 one arm up, 6 and 7 other
// maps, 8 clapping.
void drawPosedSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int frame, int pose, int special,
                     int px);
void drawKitIcon(const Kit& kit, int x, int y, int px);    // 8x8-cell shirt and shorts, top-left at (x, y)
// The kit icon inside a one-pixel ring of that colour: a kit drawn over its
// own colour (a white kit on a white bar) keeps its shape.
void drawKitIconOutlined(const Kit& kit, int x, int y, int px, Color ring);
// The kit icon inside a light ring, for dark panels (a black kit on a black card).
void drawKitIconOnDark(const Kit& kit, int x, int y, int px);
// The ring a kit icon takes over a background of the kit's own shirt colour,
// or over a light wall: dark, so that a white or pale shirt keeps its edge.
inline constexpr Color KIT_ICON_DARK_RING{28, 30, 40, 255};
// A shirt colour (0xRRGGBB) dark enough for white text over it: 3r + 6g + b
// below 1401.
bool darkShirt(uint32_t rgb);
// Text and numbers over a kit colour: white on a dark shirt, near-black on a light one.
Color inkOnShirt(uint32_t rgb);

// ---------------------------------------------------------------------------
// Portraits and presenter busts, on a 32 by 32 design grid scaled to size
// ---------------------------------------------------------------------------
// A size x size face card in the shirt of a kit, top-left at (x, y). longHair
// (a player's `female` flag) gives long hair and painted lips, never a beard.
// seed: any stable value per person (identifier, hash of a name).
void drawPortrait(int x, int y, int size, int skin, int hair, bool longHair, const Kit& kit, uint32_t seed);
// A presenter's bust in a jacket of colour clothes (0xRRGGBB), over what lies
// beneath; it blinks, and moves its mouth while talking.
void drawBust(int x, int y, int size, int skin, int hair, bool longHair, uint32_t clothes, uint32_t seed,
              bool talking);

// ---------------------------------------------------------------------------
// Supporter close-ups
// ---------------------------------------------------------------------------
// A woman supporter in her club's colours c1 (top, stripes, face paint) and c2
// (scarf). cut: 0 long hair, 1 ponytail, 2 bunches, any other braids.
// gesture: 0 cheering, 1 smiling and winking, 2 blowing a kiss, 3 dismay.
// t: animation time in seconds.
void drawFanGirl(int x, int y, int size, int skin, int hair, int cut, Color c1, Color c2, float t, int gesture);

// ---------------------------------------------------------------------------
// Trophies, coins and miniatures
// ---------------------------------------------------------------------------
constexpr int NUM_COIN_STYLES = 6;
// Coin of the current match: 0 friendly, 1 league, 2 amateur league, 3 European
// cup, 4 national cup, 5 national teams. Set by the coin toss before it draws.
extern int g_coinStyle;
extern const char* const COIN_NAMES[NUM_COIN_STYLES];    // French captions of the coin styles

struct CoinMetal {
    uint32_t rim, edge, face, light, glint;    // 0xRRGGBB
};
enum CoinMetalKind { METAL_GOLD, METAL_SILVER, METAL_BRONZE, NUM_METALS };
extern const CoinMetal COIN_METALS[NUM_METALS];
const CoinMetal& coinMetalOf(int style);    // 1 silver, 2 bronze, any other gold

void drawTrophy(int x, int y, int kind, int u);               // pitch-side trophy 0..5, foot at (x, y), u px a unit
void fxBigTrophy(int x, int y, int kind, int u, float t);     // large shining trophy, kinds 0..7
// The toss coin of g_coinStyle: squash is its visible width over its height
// (1 flat, 0 edge-on); face 0 the number side ("PILE"), 1 the profile ("FACE").
void drawCoin(int x, int y, float r, float squash, int face);
void drawMiniBall(int x, int y);                              // 4x4 pixel ball, top-left at (x, y)
void drawMiniBall(float x, float y, float r);                 // vector ball of radius r centred at (x, y)
// A 44x54 pitch, top-left at (x, y), with arrows in colour: mode 2 down, 3 both
// (change ends), any other up.
void drawMiniPitch(int x, int y, int mode, Color colour);

// ---------------------------------------------------------------------------
// Scene effects: pure functions of their arguments, motion from t (seconds)
// ---------------------------------------------------------------------------
// A tiered crowd filling (x, y, w, h), rows of `unit` px; excitement 0..1.
void fxCrowd(int x, int y, int w, int h, Color c1, Color c2, float t, float excitement, uint32_t seed, int unit);
void fxConfetti(int x, int y, int w, int h, float t, const Color* colours, int nColours, int count, uint32_t seed);
void fxFireworks(int x, int y, int w, int h, float t, uint32_t seed, int count);
void fxSpotlights(int x, int y, int w, int h, float t, int count, Color colour);   // lamps on top edge y
void fxCurtains(int x, int y, int w, int h, Color c1, Color c2);
void fxFlare(int x, int y, float t, uint32_t seed);                                // a burning flare held at (x, y)

// ---------------------------------------------------------------------------
// Ceremony stage
// ---------------------------------------------------------------------------
void stageBackdrop(int top, float t, bool celebrating);               // the hall: x 20..620, y top..304
void podiumBlock(int cx, int top, int bottom, int width, int rank);   // rank 0 gold, 1 silver, other bronze
void stageAudience(int y, int step, float t, bool lively);            // three rows of heads, front baseline y

// ---------------------------------------------------------------------------
// The match view: one frame of a running match on the 640x360 canvas
// ---------------------------------------------------------------------------
// Pitch space: one pitch pixel is 0.2 m; the pitch point (x, y) in metres lies
// at pitch pixel (round((x + 12) * 5), round((y + 12) * 5)), the pitch with a
// 12 m margin on every side (460 x 645 pixels). The camera shows a part of it,
// one pitch pixel being 2 x zoom canvas pixels. Heights raise a figure by
// 3.75 pitch pixels a metre. The overlays use HUD units of 2 canvas pixels.
struct Match;
struct MatchSetup;

void renderInit();                                  // nothing to prepare: the caches fill on first use
// Draws the frame of a match into the current target; changes nothing in the
// match. showRadar is the settings' radar option.
void renderMatch(const Match& m, bool showRadar);

// The coin toss's panel over the match view, for the match's toss phase
// (nothing when no toss is shown); sets g_coinStyle from the competition.
void drawTossUI(const Match& m);

// The stadium of the ground being drawn, described when its pitch texture is
// painted; the stands, crowd and pitch-side figures read it.
struct StadiumLook {
    float depth[4] = {9, 9, 9, 9};   // metres: 0 left side, 1 right side, 2 top end (y < 0), 3 bottom end
    int kind[4] = {2, 2, 2, 2};      // 0 standing terrace, 1 seated, 2 covered
    float fill = 0.8f;               // share of the places taken, 0..1
    bool small = false;              // under 5000 places, or a training pitch
    int turf = 100;                  // turf quality, percent
    std::string sponsor;             // the home club's sponsor, empty none
    std::string sponsorImage;        // its image file, empty none
};
extern StadiumLook g_look;           // the ground of the pitch slot drawn last

// The user's pitch-side advert images (file paths) and their revision, which
// repaints the ground when it changes.
extern std::vector<std::string> g_boardAds;
extern uint32_t g_boardAdsVer;
// Replaces the list of board-advert images; an equal list changes nothing.
void setCustomBoardAds(const std::vector<std::string>& paths);

// How excited a side's supporters are this frame, 0..1, for the home crowd's
// chant code (0 singing .. 6 protest).
float crowdExcite(const Match& m, int side, int chant);
// Where the crowd's wave is round the ground, 0..1, or -1 when none runs; the
// match screen starts the wave's sound when it becomes 0 or more.
float crowdWavePhase(const Match& m);
// Maps a sponsor's name to the file path of its image ("" none); null until
// the start-up points it at the media subsystem's lookup.
extern std::string (*g_sponsorImagePath)(const std::string& sponsor);
// The name of the key or button that confirms a choice for a side, from the
// bindings of the first device steering it ("" when no person steers it);
// null until the start-up points it at the settings.
extern std::string (*g_confirmKeyName)(const Match& m, int side);
// A choice panel's hint: "<how to choose>    <key> : valider" with the key
// of the side's device, or "Tir" when none is known.
std::string choiceHint(const Match& m, int side, const char* choose);

// One entry of the depth-sorted list of figures standing on the pitch.
struct DrawItem {
    float depth = 0;   // pitch y of the figure's feet, metres: the sort key
    int kind = 0;      // 0 player, 1 ball, 2 referee, 4 official of the list, 5 medic, 6 the President
    int index = 0;     // which one of its kind
};

// The kit every match official wears, for the set-up's referee kit choice
// (clamped into 0..4): 0 black, 1 yellow, 2 green, 3 red, 4 blue.
Kit refereeKit(int choice);
// One goal with its net, drawn in pitch space: lineY the goal line (0 or 105
// m), top true for the goal at y = 0, (camX, camY) the camera in pitch pixels.
void drawGoal(float lineY, bool top, int camX, int camY);
