// What surrounds the players in the match view: the live stands and their
// boards, the people and objects beside the pitch, the trophy stage, the
// set-piece marks and aids, the incidents and ceremonies on the pitch and the
// weather. Each block draws in pitch space through the frame's MatchView and
// leaves out what lies outside the view. Shared by render/ and its tests.
#pragma once

#include <cstdint>
#include <string>

#include "render/match_view.h"

// ---------------------------------------------------------------------------
// Stands, crowd and boards (crowd.cpp)
// ---------------------------------------------------------------------------
// Where the away section starts across the bottom stand, metres: the middle at
// a neutral venue, else by the visitors' share of the attendance.
float awayLine(const MatchSetup& s);
std::string teamShortName(int index);   // "" for an index outside the world
std::string teamFullName(int index);
// The frame's chant, both sides' excitement and the wave, into the view.
void computeCrowdValues(MatchView& v);
void drawCrowd(const MatchView& v);     // live spectators, banners, flags, flares
void drawMasts(const MatchView& v);
struct TickerMessage {
    std::string text;
    uint32_t background = 0x080A12;
    uint32_t colour = 0xFFDC50;
};
TickerMessage tickerMessage(const Match& m, double nowSec);
void drawTicker(const MatchView& v);

// ---------------------------------------------------------------------------
// Pitch-side figures (pitchside.cpp)
// ---------------------------------------------------------------------------
extern const float BB[6][2];   // ball boys' places, metres
extern const float ST[8][3];   // stewards: place and facing
extern const float CY[3];      // television cameras along the right touchline, metres
extern const Kit BALL_BOY_KIT, STEWARD_KIT, COACH_KIT, CAMERA_KIT;
Kit benchBibKit(const Kit& side, int sideIndex);
Kit staffKit(const Kit& side);
// A ball boy is up with a ball when the ball lies within 12 m of his place at
// a set piece or a stoppage.
bool ballBoyReady(const Match& m, int i);
// The bench's mood: 1 jumping, -1 slumped, 0 seated.
int benchMood(const Match& m, int side);
// Whether photographer j behind the top (end 0) or bottom (end 1) goal flashes.
bool photographerFlashes(const Match& m, int end, int j, double nowSec);
void drawBallBoysAndStewards(const MatchView& v);
void drawBenches(const MatchView& v);
void drawTifo(const MatchView& v);
void drawGoalShadows(const MatchView& v);
void drawCameras(const MatchView& v);
void drawCornerFlags(const MatchView& v);
void drawTunnel(const MatchView& v);

// ---------------------------------------------------------------------------
// Trophy stage and lift effects (trophy_stage.cpp)
// ---------------------------------------------------------------------------
// The stage's floor rows for a centre (metres) and the camera's row.
int stageTop(float centreY, int camY);
int stageBottom(float centreY, int camY);
int confettiCount(int style);
// Value i (from 1) of the fixed-seed stream the ribbons and confetti come from, 0..1.
float liftStream(uint64_t seed, uint64_t i);
void drawTrophyStage(const MatchView& v);
void drawTrophyLift(const MatchView& v);

// ---------------------------------------------------------------------------
// Set-piece marks and aiming aids (set_piece_aids.cpp)
// ---------------------------------------------------------------------------
bool sprayMarksShown(const Match& m);
// The aid a human taker sees: 0 none, 1 straight, 2 curved.
int aimAidKind(const Match& m);
void drawSprayMarks(const MatchView& v);
void drawBallStand(const MatchView& v);
void drawAimAid(const MatchView& v);

// ---------------------------------------------------------------------------
// Incidents and ceremonies on the pitch (incidents.cpp)
// ---------------------------------------------------------------------------
int medicDirection(const Match& m, int which);
// Running figures face their way: 2 right, 3 left, 0 down, 1 up.
int runDirection(V2 d);
void drawInvasion(const MatchView& v);
void drawBrawl(const MatchView& v);
void drawWalkers(const MatchView& v);
void drawOfficialPhoto(const MatchView& v);
void drawWalkOut(const MatchView& v);
void drawGoalSmoke(const MatchView& v);

// ---------------------------------------------------------------------------
// Weather and floodlights (weather.cpp)
// ---------------------------------------------------------------------------
extern float g_weatherTime;   // seconds of frames seen by the view: drives every particle
float weatherUnit(uint64_t k); // value k (from 1) of the weather's fixed stream, 0..1
// std::fmod(a, n) to the bit, worked faster for a whole n from 1 to 4096 (the
// particles' wrapping round the view).
double weatherRemainder(double a, double n);
int rainDropCount(const MatchSetup& s);   // 0 when it does not rain
bool snowShown(const MatchSetup& s);
void drawWeather(const MatchView& v);
