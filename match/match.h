// The match engine: one playable match on a vertical 68 x 105 m pitch.
//
// The match screen creates a Match, prepares it from a MatchSetup with init,
// copies the frame's six control records into `input` and calls update at a
// fixed 1/60 s. The match never draws and never plays a sound: it pushes sound
// cues and rumble requests onto two small queues that the screen drains once
// per frame, and the renderer reads its fields. Nothing here reads a clock:
// the same generator state, set-up and controls give the same match.
//
// Units: metres, metres per second, real seconds (the dt of a step); the match
// clock is in displayed minutes. x runs across 0..68, y along 0..105, the
// centre spot is (34, 52.5). Slots 0..10 are side 0 (home), 11..21 side 1
// (away); slots 0 and 11 are the goalkeepers.
//
// Files of the engine, by concern:
//   match_setup.h     the MatchSetup record
//   state.cpp         geometry, read-back queries, queues, commentary, possession
//   rng.cpp           the match generators
//   setup.cpp         init, loadAttrs, setFormation
//   kits.cpp          matchKits, teamKit, keeper shirts
//   weather.cpp       meteoForMonth, meteoApply, thunder and the heat break
//   step.cpp          update and the phase steps
//   periods.cpp       startPeriod, endPeriod, finishMatch, added time
//   replay.cpp        the replay ring and its playback
//   medics.cpp        the care of injured players
//   camera.cpp        camera and zoom
//   result.cpp        makeMEv, clockReading
//   ball.cpp          the ball at a player's feet, in flight, on the ground,
//                     on the woodwork and in the net; out of play
//   ball_control.cpp  who takes a free ball: headers, saves, control
//   kick.cpp          kickBall, passes, pass targets, lobs, shots, volleys
//   goal.cpp          goalScored and the scorer's celebration spot
//   celebration.cpp   everybody's motion while a goal is celebrated
//   players.cpp       the players' step: actions, controllers, fatigue,
//                     sliding-tackle contact, the keeper's room, separation
//   shape.cpp         formationTarget, lines by mentality, the computer
//                     manager, marking at set pieces, attackOngoing
//   human_control.cpp which player each controller steers; both control styles
//   ai.cpp            computer outfield players without the ball
//   ai_carrier.cpp    the computer ball carrier's decisions
//   keeper.cpp        computer goalkeepers and their distribution
//   set_piece.cpp     beginSetPiece and placeForSetPiece: the taker, the aim
//                     and everybody's place at every restart
//   set_piece_take.cpp updateSetPiece: the walk-in, a human or computer taker,
//                     deliveries, struck and lofted free kicks, penalties
//   referee.cpp       updateReferee, refMove and refereeTarget
//   fouls.cpp         foul, giveCard, sendOff
//   substitutions.cpp substitutions, the card walk, the computer's changes,
//                     the armband
//   stats.cpp         touches, passes, saves and blocks; ratings and the man
//                     of the match
//   offside.cpp       the assistants, the photograph, the calls, the flag,
//                     the whistle and its slowed replay, refused goals, the log
//   fight.cpp         tempers, scuffles, brawls and the fighting mini-game;
//                     a side below seven players loses 3-0
//   ceremony.cpp      the pre-match ceremony: walk-out, anthems, head of state,
//                     photo, handshakes, the skip and cut keys, the kick-off
//   coin_toss.cpp     the captains' toss, the mini toss before extra time or a
//                     shoot-out, the toss board's navigation
//   end_scene.cpp     after the final whistle: the referee and the ball, the
//                     handshakes and shirt exchanges; the walk into the tunnel
//   trophy.cpp        the trophy presentation's six phases, trArticle
//   lap.cpp           the lap of honour and the pitch invasion
//   shootout.cpp      the penalty shoot-out: who kicks and in which order, the
//                     end rule, a human side's choice board
//   drills.cpp        the training drills: each attempt's start and end, the
//                     scoreboard
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "match/match_setup.h"
#include "platform/input.h"
#include "world/roles.h"
#include "world/rng.h"
#include "world/team.h"

struct MEv;

// Vectors ----------------------------------------------------------------------------

struct V2 {
    float x = 0, y = 0;
};

inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }
inline V2 operator*(float k, V2 a) { return {a.x * k, a.y * k}; }
inline V2& operator+=(V2& a, V2 b) { a.x += b.x; a.y += b.y; return a; }
inline V2& operator-=(V2& a, V2 b) { a.x -= b.x; a.y -= b.y; return a; }
inline V2& operator*=(V2& a, float k) { a.x *= k; a.y *= k; return a; }
inline bool operator==(V2 a, V2 b) { return a.x == b.x && a.y == b.y; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float length(V2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline float distance(V2 a, V2 b) { return length(a - b); }
// The unit vector along a; the zero vector for a (near) zero a.
inline V2 normalize(V2 a) {
    const float l = length(a);
    return l > 1e-6f ? V2{a.x / l, a.y / l} : V2{};
}

// Pitch geometry -------------------------------------------------------------------------

constexpr float PITCH_WIDTH = 68.0f;
constexpr float PITCH_LENGTH = 105.0f;
constexpr V2 CENTRE_SPOT = {34.0f, 52.5f};
constexpr float GOAL_HALF_WIDTH = 3.66f;     // |x - 34| below this is inside the posts
constexpr float BOX_HALF_WIDTH = 20.16f;     // penalty box across
constexpr float BOX_DEPTH = 16.5f;           // penalty box along, from the goal line
constexpr float CROSSBAR_HEIGHT = 2.44f;
constexpr int NUM_SLOTS = 22;
constexpr int REPLAY_FRAMES = 480;           // 8 s at 60 steps per second
constexpr int GOAL_REPLAY_FRAMES = 420;      // a goal replay shows the last 7 s at most
constexpr int QUEUE_SIZE = 16;               // sound cues and rumble requests between two frames

// Sound cues: effect numbers the match screen plays (labels of the audio layer).
enum MatchCue : int32_t {
    CUE_PASS = 0,            // "Passe"
    CUE_WHISTLE = 1,         // "Coup de sifflet"
    CUE_LONG_WHISTLE = 2,    // "Sifflet long"
    CUE_GOAL_ROAR = 3,       // "Clameur du but"
    CUE_BOUNCE = 4,          // "Rebond"
    CUE_POST = 5,            // "Poteau"
    CUE_OOH = 6,             // "« Ooh » du public"
    CUE_CARD_WHISTLE = 7,    // "Sifflet du carton"
    CUE_FINAL_WHISTLE = 8,   // "Coup de sifflet final"
    CUE_PUNCH = 9,           // "Coup de poing (bagarre)"
    CUE_BOOS = 10,           // "Huées"
    CUE_THUNDER = 11,        // "Tonnerre"
    CUE_CROWD_WHISTLES = 12, // "Sifflets du public"
    CUE_APPLAUSE = 13,       // "Applaudissements"
    CUE_WAVE = 14,           // "La ola"
    CUE_STRIKE = 15,         // "Frappe"
    CUE_NET = 16,            // "Filet"
    CUE_TACKLE = 17,         // "Tacle"
    CUE_KEEPER_CATCH = 18,   // "Prise du gardien"
    CUE_KEEPER_SAVE = 19,    // "Parade du gardien"
};

// Rumble patterns. A target t >= 0 is a controller (2..5 the gamepads; the
// keyboards 0 and 1 are ignored); t = -1 - s is every gamepad bound to side s.
enum RumblePattern : int32_t {
    RUMBLE_KICK = 1,            // a human player's kick
    RUMBLE_TACKLER = 2,
    RUMBLE_LOST_BALL = 3,       // the player who lost the ball or was fouled
    RUMBLE_WOODWORK = 4,
    RUMBLE_GOAL_FOR = 5,
    RUMBLE_GOAL_AGAINST = 6,
    RUMBLE_KEEPER = 7,          // the goalkeeper's save or catch
    RUMBLE_CARD = 8,
    RUMBLE_FULL_TIME = 9,
};

// What a kick is meant as, for the shot count: a shot (the shooting decision,
// a penalty, a direct free kick), a header or volley, or anything else (a
// pass, a cross, a clearance). Only a shot at goal, or a header or volley at
// goal from inside the penalty area, counts as a shot.
enum class KickAim : int32_t { Other = 0, Shot = 1, FirstTime = 2 };

// Records -----------------------------------------------------------------------------------

// Kinds of an event of a played match (the stored MEvKind numbers differ).
enum class MatchEventKind : int32_t { Goal = 0, Yellow = 1, Red = 2, OwnGoal = 3, Injury = 4 };

// One event of the match, in time order.
struct MatchEvent {
    MatchEventKind kind = MatchEventKind::Goal;
    int32_t team = 0;          // side the event counts for; for a goal or own goal the side credited
    float minute = 0;          // match clock
    float periodEnd = 0;       // end minute of its period without the added time; 0 unknown
    std::string player;        // name
    int32_t playerId = 0;      // unique identifier, 0 without a valid squad player
    std::string assist;        // name, empty none
    int32_t assistId = 0;
    bool penalty = false;      // a goal from a penalty kick
};

// One of the 22 players on the pitch.
struct MPlayer {
    int32_t team = 0;              // side 0 or 1
    int32_t slot = 0;              // formation slot 0..10 within the side, 0 the keeper
    int32_t squadIndex = -1;       // index into the team's squad, -1 none
    int32_t kickKind = 0;          // kick being charged: 0 shot or long kick, 1 lob or punt, 2 pass or throw
    int32_t shirtSide = -1;        // after a shirt exchange, the side whose shirt he wears
    bool isKeeper = false;
    V2 pos;
    V2 vel;
    float z = 0;                   // height of a jump or dive
    float vz = 0;
    V2 facing = {0, -1};           // unit
    // 0 free, 1 sliding tackle (knee slide in a celebration), 2 on the ground,
    // 3 diving, 4 keeper holding the ball, 5 throw-in, 6 celebrating, 7 off the
    // pitch (not drawn), 8 short kicking pose, 9 jump for a header, 11 fighting,
    // 12 handshake, 13 acrobatic volley.
    int32_t action = 0;
    float actionTime = 0;          // seconds in the action
    float cooldown = 0;            // counts down to 0
    float distanceRun = 0;         // metres; drives the running animation
    float topSpeed = 7.0f;         // m/s
    float shooting = 50, passing = 50, tackling = 50, keeping = 50;   // 0..99
    float energy = 1.0f;           // never below 0.25
    float sprintReserve = 1.0f;    // 0..1
    float dribbling = 50, heading = 50;
    float staminaRating = 0.6f;    // stamina / 100
    float positioning = 50, composure = 50;
    float stressMul = 1.0f, foulMul = 1.0f, traitMul = 1.0f;   // personality factors
    float condition = 100;         // 0..100 at kick-off
    float startEnergy = 1.0f;
    int32_t yellowCards = 0;       // this match; cleared when a substitute takes the slot
    bool sentOff = false;
    bool injured = false;          // injured and due to leave
    bool onPitch = true;
    int32_t controller = -1;       // human controller 0..5 steering him, -1 the computer
    V2 target;                     // walk target in set pieces, stoppages and substitutions
    float kickCharge = 0;          // seconds a kick key has been held
    bool kickCharging = false;
    int32_t detailedPos = 7;       // detailed position 0..14
    SlotTactic tactic;             // the slot's role record
    RoleEffects role;              // effects of that role
    int32_t line = 2;              // 1 defence, 2 midfield, 3 attack
    float decisionTimer = 0;       // until a computer carrier's next decision
    V2 tackleDir;
    bool tackleHit = false, tackleWon = false;
    bool shortDive = false;
    float anger = 0;               // 0..1
    int32_t angerState = 0;        // 0 calm, 1 losing his calm, 2 about to crack
    float oneTwoRun = 0;           // give-and-go, on the passer: seconds left of his run
    V2 oneTwoTarget;
    int32_t oneTwoFrom = -1;       // give-and-go, on the receiver: the slot to play back to
    float oneTwoWindow = 0;
};

// Per-player statistics of a match.
struct PStat {
    int32_t touches = 0;
    int32_t passesDone = 0;
    int32_t saves = 0;
    int32_t blocks = 0;
    int32_t interceptions = 0;
    int32_t tackles = 0;
    int32_t shots = 0;
    bool isKeeper = false;     // refreshed at every update of the entry
    bool isDefender = false;   // line 1 at the last update
};

// A substitution waiting for the next stoppage.
struct PendSub {
    int32_t side = 0;
    int32_t slot = 0;          // 0..10 within the side
    int32_t squadIndex = -1;   // incoming player
};

// A figure walking off or on the pitch outside the 22 records.
struct Walker {
    V2 pos;
    V2 target;
    int32_t side = 0;
    uint8_t skin = 0;
    int32_t hair = 0;
    uint8_t keeper = 0;
    int32_t colour = 0;        // shirt, 0xRRGGBB
    bool subOut = false;       // substituted: 3.4 m/s
    bool sentOff = false;      // 2.4 m/s; any other walker 2.2 m/s
    float distance = 0;        // metres walked: the run phase
    float timer = 0;           // seconds walking
};

// One player in one replay frame.
struct Snap {
    V2 pos;
    float z = 0;
    int8_t fx = 0, fy = 0;     // facing x 100, rounded
    uint8_t pose = 7;          // action, 7 off the pitch
    uint8_t run = 0;           // distance run x 2.2, truncated
};

// The ball in one replay frame.
struct BallSnap {
    V2 pos;
    float z = 0;
};

// One of the two assistant referees.
struct AssistantReferee {
    int32_t id = 0;            // 0..99999
    std::string name;          // at most 39 bytes
    int32_t accuracy = 60;     // 25..99 each
    int32_t positioning = 60;
    int32_t fitness = 60;
    int32_t focus = 60;
    int32_t reaction = 60;
};

// A team-mate of the passer photographed when the ball was played.
struct OffsideCand {
    int32_t slot = -1;
    float margin = 0;          // metres beyond the offside line, negative behind it
    bool truth = false;        // really offside
    bool flagged = false;      // the assistant judged him offside
    float perceived = 0;       // the margin as the assistant saw it
    float speed = 0;           // relative speed along the pitch against the second-last defender
};

// The match generators and the offside replay's half-speed accumulator: one
// state, so a test or a benchmark can set it from a seed. R draws the play and
// is reseeded from g_rng at every init; R2 (fights, the mini toss, volleys, the
// pitch invasion) runs on from match to match.
struct MatchRng {
    Rng R{0xBA11};
    Rng R2{0xF16A7};
    float offsideHalfStep = 0;     // +0.5 per replay step, a frame at 1
};

extern MatchRng g_matchRng;
void seedMatchRng(uint64_t seed);  // sets R, R2 and the accumulator from one seed

// The match ----------------------------------------------------------------------------------

struct Match {
    enum Phase : int32_t {
        PreMatch = 0,       // walk-out, anthems, coin toss
        SetPiece = 1,       // a restart is being taken
        Play = 2,           // open play
        Celebration = 3,    // after a goal
        Stoppage = 4,       // foul, ball out, card, substitution, shoot-out kick finished
        Break = 5,          // between periods, before extra time, a shoot-out or full time
        Finished = 6,       // final whistle; the end scene runs
        Replay = 7,         // a replay of the last seconds
        TunnelReturn = 9,   // the sides walk back out for the second half
    };
    // Set-piece kinds (spKind, restartKind).
    enum SetPieceKind : int32_t {
        KickOff = 0, ThrowIn = 1, Corner = 2, GoalKick = 3, FreeKick = 4, Penalty = 5,
        OffsideFreeKick = 6,   // indirect, also the drill "ATTAQUE"
        ShootoutKick = 7,
    };
    // Break kinds (restartKind in phase Break).
    enum BreakKind : int32_t {
        BreakFullTime = -1, BreakHalfTime = 1, BreakExtraTime = 2, BreakEnds = 3, BreakShootout = 4,
    };

    // One handshake of the end scene.
    struct EndPair {
        int32_t home = -1;         // slot of the side-0 player
        int32_t away = -1;         // slot of the side-1 player
        int32_t wave = 0;          // 0 first wave, 1 second
        V2 meet;                   // meeting point, fixed when the pair first becomes active
        float timer = 0;           // seconds the two have stood together
        bool placed = false;
        bool done = false;
        bool swapShirts = false;
    };
    // One waypoint of a trophy-presentation script.
    struct TrStep {
        float x = 0, y = 0;
        int32_t stop = 0;          // 0 plain, 1 medal stop, 2 trophy stop
    };
    // One supporter of a pitch invasion.
    struct Fan {
        V2 pos;
        V2 target;
        int32_t colour = 0;        // shirt, 0xRRGGBB
        int32_t colour2 = 0;
        uint8_t skin = 0;          // 0..2
        uint8_t hair = 0;          // 0..6
        float delay = 0;           // seconds before he sets off
        float anim = 0;            // running-animation clock
        bool flag = false;
    };

    // Identity: set by the screen's "new match" step; per-match state kept
    // elsewhere compares serials, never addresses.
    uint32_t serial = 0;

    // 1. Minutes by position (career rules): (player id, detailed position) -> minutes.
    std::map<std::pair<int32_t, int32_t>, float> positionMinutes;

    // 2. Set-up: a full copy, its out-of-range values read as the defaults.
    MatchSetup setup;

    // 3. Players, per slot.
    std::array<MPlayer, NUM_SLOTS> players;

    // 4. Ball.
    V2 ballPos = CENTRE_SPOT;
    float ballZ = 0;
    V2 ballVel;
    float ballVz = 0;
    float ballSpin = 0;                // positive turns the velocity counter-clockwise
    int32_t ballOwner = -1;            // slot in possession
    int32_t lastTouch = -1;            // slot
    int32_t lastTouchTeam = -1;
    float curlTime = 0;                // seconds left of the kicker's after-touch
    int32_t curlController = -1;
    bool handBan = false;              // the last-touching side's keeper may not handle it
    bool ballInNet = false;

    // 5. Phase.
    int32_t phase = PreMatch;
    float phaseTime = 0;               // seconds in the phase; some writers start it above 0

    // 6. Score and shoot-out.
    int32_t score[2] = {0, 0};
    int32_t shootGoals[2] = {0, 0};
    int32_t shootKicks[2] = {0, 0};
    int32_t lastKickResult = 0;        // 0 goal, 1 saved, 2 over the bar, 3 post, wide or missed
    float kickPeakZ = 0;               // highest ball height while crossing the goal line
    int32_t diveChoice = 0;            // a human keeper's dive for a penalty: -1, 0, +1
    int32_t penaltyKeeper = -1;        // keeper facing the penalty just taken
    bool shootout = false;
    int32_t shootFirst = 0;            // side that kicks first
    int32_t shootKicker = -1;          // slot taking the current kick

    // 7. Shoot-out order and history.
    std::vector<int32_t> eligible[2];
    std::vector<int32_t> kickOrder[2];
    std::vector<int32_t> usedKickers[2];
    int32_t toDrop[2] = {0, 0};
    int32_t shootUI = 0;               // 0 none, 1..3 the choice a human side is making
    int32_t shootUISide = -1;
    int32_t shootCursor = 0;
    float shootUITime = 0;
    std::vector<int32_t> kickHistory[2];   // 1 scored, 0 missed, in kick order

    // 8. Clock.
    int32_t period = 0;                // 0, 1 the halves; 2, 3 the extra-time halves
    float clock = 0;                   // displayed minutes
    float periodEnd = 45;
    float addedMinutes = 0;
    int32_t attackDir[2] = {-1, 1};    // +1 toward y = 105
    int32_t kickOffTeam = 0;           // side kicking off this period
    int32_t firstKickOff = 0;          // side that kicked off the first half

    // 9. Set piece.
    int32_t spKind = KickOff;
    int32_t spTeam = 0;
    V2 spSpot = CENTRE_SPOT;
    int32_t spTaker = -1;
    float spTime = 0;                  // seconds since the set piece began
    V2 spDir;
    float spCurl = 0;                  // -1..1, a human taker's dialled spin
    bool spReady = false;              // the walk-in is over

    // 10. Squads.
    int32_t subsLeft[2] = {5, 5};
    std::vector<int32_t> bench[2];     // squad indices
    std::vector<int32_t> lineup[2];    // the 11 starters' squad indices in slot order, -1 empty
    int32_t formation[2] = {0, 0};     // row of FORMATIONS
    Kit kits[2];
    int32_t keeperColour[2] = {0, 0};  // 0xRRGGBB

    // 11. Offside (reset by init).
    bool offsideActive = false;        // a photograph is live
    int32_t offsideTeam = -1;
    int32_t offsideSource = -1;
    int32_t offsideSeq = 0;
    int32_t offsideRestart = -1;
    int32_t offsideAssistant = 0;
    V2 offsideBallAt;
    float offsideLineAt = 0;           // fraction of the length toward the goal offsideTeam attacks
    bool offsideDeflected = false;
    std::vector<OffsideCand> offsideCands;
    AssistantReferee assistants[2];
    uint64_t offsideSeed = 0;
    int32_t offsideCounter = 0;
    int32_t offsidePending = -1;       // slot flagged and about to be whistled
    int32_t offsideReason = 0;
    float offsideDelay = 0;
    float offsideMargin = 0;
    V2 offsideSpot;
    float flagTime = 0;                // the flag is up while positive
    int32_t flagAssistant = -1;

    // 12. Banner and scenes.
    std::string bannerTitle;
    std::string bannerSub;
    int32_t ceremonyBall = 0;          // 0 in play, 1 on its stand, 2 carried by the referee
    std::vector<EndPair> endPairs;
    bool refHasBall = false;
    float replayDone = 0;              // seconds the goal replay has stood at its end
    int32_t offsideFrame = -1;         // replay frame of the offside photograph
    bool offsideReplay = false;
    float offsideLineY = 0;
    float offsideManY = 0;
    float offsideReplayMargin = 0;
    float offsideReplayHold = 0;
    int32_t offsideReplaySlot = -1;
    V2 ballStand = {1.4f, 54.9f};
    float bannerTime = 0;              // seconds the banner stays
    int32_t bannerKind = 0;            // for the view: 0 plain, 1 yellow card, 2 red card

    // 13. Events and result.
    std::vector<MatchEvent> events;
    bool over = false;                 // the match has ended
    bool afterExtraTime = false;       // decided in or after extra time
    int32_t finalShootout[2] = {-1, -1};   // shoot-out score for the result, -1 none

    // 14. Replay ring (allocated once by init, written in place).
    std::vector<Snap> snaps;           // REPLAY_FRAMES x 22
    std::vector<BallSnap> ballSnaps;   // REPLAY_FRAMES
    int32_t recIndex = 0;              // next frame to write
    int32_t recCount = 0;              // frames written, at most REPLAY_FRAMES
    int32_t replayCursor = 0;

    // 15. View.
    V2 camera = {4.0f, 52.5f};

    // 16. Controls, per controller.
    int32_t controlled[NUM_CONTROLLERS] = {-1, -1, -1, -1, -1, -1};   // slot steered
    Controls input[NUM_CONTROLLERS];

    // 17. Ground, weather, possession and statistics.
    float ballRoll = 1.0f;             // rolling resistance factor
    float ballBounce = 0.5f;
    float turfWear = 0;                // 0..1
    int32_t possessionTeam = -1;
    float sinceLost[2] = {0, 0};       // seconds since each side last lost the ball
    float possessionTime[2] = {0, 0};  // seconds of open play with each side last in control
    int32_t shots[2] = {0, 0};
    int32_t shotsOnTarget[2] = {0, 0};
    int32_t passes[2] = {0, 0};
    int32_t passesDone[2] = {0, 0};
    int32_t saves[2] = {0, 0};
    int32_t blocks[2] = {0, 0};
    int32_t woodwork[2] = {0, 0};
    int32_t throwIns[2] = {0, 0};
    int32_t freeKicks[2] = {0, 0};
    int32_t goalKicks[2] = {0, 0};
    int32_t penalties[2] = {0, 0};
    int32_t pendingPass = -1;          // passer whose pass is on its way
    int32_t pendingShot = -1;          // shooter whose shot is on its way
    int32_t touchedShot = -1;          // shooter of the last shot an opponent touched, -1 once the
                                       // shooter's side has touched the ball again or at a restart
    int32_t touchedShotBy = -1;        // that opponent
    bool touchedShotSaved = false;     // his touch counted as a save (else as a block)
    bool passKick = false;             // the kick being made is a pass
    bool woodworkCounted = false;
    std::map<int32_t, PStat> stats[2]; // per side, by squad index
    int32_t corners[2] = {0, 0};
    int32_t fouls[2] = {0, 0};
    int32_t offsides[2] = {0, 0};
    float flashTime = 0;               // lightning flash
    float thunderIn = 20;              // seconds to the next thunder (storm)
    V2 wind;                           // storm only
    bool heatBreakDone[2] = {false, false};   // per half
    int32_t medicPatient = -1;         // slot being treated
    int32_t medicState = 0;            // 0 running in, 1 treating, 2 leaving
    float medicTime = 0;
    V2 medicPos[2];                    // medics A and B
    bool treated[NUM_SLOTS] = {};
    int32_t shotBy = -1;               // the last shooter
    float shotAge = 0;                 // seconds since that shot
    float shotDistance = 0;            // metres to the goal centre when struck

    // 18. Restart, touches and human control.
    int32_t restartKind = -1;          // set-piece kind after a stoppage, break kind in a break
    int32_t restartTeam = 0;
    V2 restartSpot;
    int32_t lastGoalSide = -1;
    int32_t lastToucher = -1;
    bool restartTouched = false;       // a player other than spTaker has touched the ball since the last
                                       // restart (spKind) was played; cleared by beginSetPiece
    int32_t assistFrom = -1;           // last team-mate to touch before the current toucher
    bool switchRequest[NUM_CONTROLLERS] = {};
    float switchLock[NUM_CONTROLLERS] = {};
    int32_t passReceiver[NUM_CONTROLLERS] = {-1, -1, -1, -1, -1, -1};
    float receiverWait[NUM_CONTROLLERS] = {};
    V2 switchStick[NUM_CONTROLLERS];

    // 19. Referee, fight, last foul, scenes running.
    V2 refPos;
    V2 refVel;
    V2 refFacing = {0, 1};
    float refCardTime = 0;             // seconds the card is still shown
    int32_t refCardColour = 0;         // 1 yellow, 2 red
    int32_t refCardSlot = -1;
    bool refCardSecondYellow = false;
    float refDistance = 0;             // metres walked: the walking animation
    int32_t fighterA = -1;
    int32_t fighterB = -1;
    float fightTimer = 0;              // above 0 while a fight runs
    bool fightDelay = false;           // a fight has ended since the last one started
    int32_t foulOffender = -1;
    int32_t foulVictim = -1;
    float sinceFoul = 99;
    bool ceremony = false;             // the pre-match ceremony runs
    bool trophy = false;               // the trophy presentation runs
    int32_t trWinner = 0;
    int32_t trLeague = 0;              // 1 a league title
    int32_t trStyle = 0;               // 2 league title, 1 final of a kind-3 competition, 0 other finals
    std::string trName;
    int32_t trKind = 0;                // for the view: the trophy on the stand, as drawTrophy takes it
    int32_t trTier = 2;                // 0 district, 1 regional, 2-3 national, 4 European night
    int32_t trPhase = 0;
    float trTime = 0;
    float trTotal = 0;
    int32_t trLifter = -1;
    bool trLifted = false;
    bool trOnStand = true;
    bool trReached[NUM_SLOTS] = {};
    std::vector<TrStep> trPath[NUM_SLOTS];
    float trDelay[NUM_SLOTS] = {};
    float trHold[NUM_SLOTS] = {};
    float trSpeed[NUM_SLOTS] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    V2 trFacing[NUM_SLOTS] = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0},
                              {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0},
                              {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
    V2 trPodium = {8.4f, 52.5f};
    float allT = 0;                    // seconds all beaten players have had their medals
    bool launched = false;             // the winners' walk has been set off

    // 20. Scenes, mentality, commentary, queues.
    bool halfTimeTunnel = false;       // the sides went to the tunnel at half-time
    bool lockerDone = false;           // set by the screen when the locker room is left
    float sceneTime = 0;
    int32_t mentality[2] = {0, 0};     // 0..4
    float lastTacticsCheck = 0;        // clock of the last computer tactics check
    std::string commentary;
    float commentaryTime = 0;          // seconds the line still shows
    float commentaryHold = 0;          // an ordinary line cannot replace it before 0
    int32_t cues[QUEUE_SIZE] = {};
    int32_t cueCount = 0;
    bool tacticalSubDone[2] = {false, false};
    std::pair<int32_t, int32_t> rumble[QUEUE_SIZE] = {};   // (target, pattern)
    int32_t rumbleCount = 0;

    // 21. Ceremony and toss.
    int32_t ceremonyState = 0;         // stage: -1 walk-out, 10-11 anthems, 12 head of state, 0 photo,
                                       // 1-2 handshakes, 3 call, 4 flip, 5 decided, 99 none
    float ceremonyTime = 0;            // seconds in the stage; also the mini toss's clock
    bool endsReversed = false;         // side 0 attacks toward y = 105 in the first half
    int32_t tossCall = -1;             // 0 "PILE", 1 "FACE"
    int32_t tossCoin = -1;
    int32_t winnerSide = -1;
    int32_t winnerChoice = -1;         // 0 the ball, 1 the ends
    int32_t endsChooser = -1;
    int32_t captain[2] = {-1, -1};     // slot wearing the armband
    float decisionTime = 0;
    bool tossHintShown = false;
    int32_t tossSelection = 0;
    float tossNavTimer = 0;
    int32_t tossUI = 0;                // what the toss board shows, 0 hidden
    int32_t endsChoice = -1;

    // 22. Pending card.
    int32_t cardSlot = -1;             // the offender the referee walks to
    int32_t cardKind = 0;              // 1 yellow, 2 red
    float cardTime = 0;
    bool cardAnnounced = false;

    // 23. Substitutions.
    std::vector<PendSub> pendingSubs;
    float boardTime = 0;               // seconds the board still shows (0..3.4)
    int32_t boardTeam = 0;
    int32_t boardOutNumber = 0;
    int32_t boardInNumber = 0;
    std::string boardOutName;
    std::string boardInName;
    bool autoSubsDone = false;         // the computer's changes of this stoppage are made
    std::vector<Walker> walkers;

    // 24. Celebration.
    int32_t celebScorer = -1;
    int32_t celebKind = 0;             // 0..13
    V2 celebTarget;
    bool celebCuePlayed = false;

    // 25. Added time.
    bool addedAnnounced = false;
    float addedBoardTime = 0;          // seconds the board still shows (0..5)
    int32_t addedShown = 0;            // minutes announced
    int32_t periodSubs = 0;            // substitutions made in the period

    // 26. Training, fight details, pitch invasion and lap of honour.
    int32_t attempt = 0;               // from 1
    int32_t successes = 0;
    float attemptTime = 0;             // seconds of open play in the attempt
    int32_t fightKind = 0;             // 0 none, 1 scuffle, 2 brawl
    int32_t joinerA = -1;
    int32_t joinerB = -1;
    bool duel = false;                 // the fighting mini-game runs
    float duelHealth[2] = {100, 100};
    float duelCooldown[2] = {0, 0};
    float duelStrikeTime[2] = {0, 0};
    float duelFlash[2] = {0, 0};
    int32_t duelGuard[2] = {0, 0};     // 0 none, 1 high, 2 low
    int32_t duelMove[2] = {0, 0};      // current strike 0 none, 1 or 2
    int32_t duelDevice[2] = {-1, -1};  // controller of each fighter, -1 the computer
    float duelClock = 0;
    int32_t duelResult = -1;           // 1 fighter A won, 0 fighter B won
    float fightWordSeed = 0;           // for the view: set when a fight starts
    bool spAimAid = false;             // for the view: the set piece's taker is a human who may aim
    bool spConcentration = false;      // for the view: a shoot-out kicker concentrates before his kick
    std::vector<Fan> fans;
    bool invasion = false;
    int32_t invSide = 0;
    float invTime = 0;
    bool lap = false;
    int32_t lapSide = 0;
    float lapTime = 0;
    float lapPos[NUM_SLOTS] = {};      // metres along the lap track

    // 27. Ceremony extras and end state.
    int32_t anthemRequest = -1;        // to the screen: 0/1 play that side's anthem, -2 stop, -1 nothing
    float zoom = 1.0f;
    float anthemLength = 10.5f;        // written by the screen
    std::string anthemTitle;           // written by the screen
    V2 presidentPos;
    bool presidentVisible = false;
    int32_t miniToss = 0;              // 1 before extra time, 2 before the shoot-out
    int32_t etKickOff = -1;            // side kicking off extra time, -1 not tossed
    int32_t etEnds = -1;
    int32_t shootEnd = 0;              // shoot-out goal: 0 at y = 0, 1 at y = 105
    bool etTossDone = false;
    bool shootTossDone = false;
    bool abandoned = false;
    int32_t abandonedSide = -1;
    V2 endsTarget[NUM_SLOTS];          // change of ends before the second extra-time half
    bool endsReady = false;

    // Set-up and step ------------------------------------------------------------------
    // Prepares the match; false (and nothing started) when home or away is not
    // a team of the world.
    [[nodiscard]] bool init(const MatchSetup& setup);
    void setFormation(int side, int formation);       // formation, positions, roles and lines of a side
    void update(float dt);                            // one step of dt real seconds (1/60)

    // Geometry and read-back ---------------------------------------------------------------
    V2 goalCenter(int side) const;                    // centre of the goal the side attacks
    V2 ownGoal(int side) const;                       // centre of the side's own goal
    float progress(int side, V2 p) const;             // 0 at the side's own goal line .. 1 at the other
    V2 fromTeamFrame(int side, float along, float across) const;   // fractions in the side's frame -> pitch
    bool inOwnBox(int side, V2 p) const;              // inside the side's own penalty box
    bool humanSide(int side) const;                   // a controller is bound to the side
    std::string playerName(int slot) const;           // "?" without a valid squad player
    int teamPlayersCount(int side) const;             // the side's players on the pitch
    int teamIndex(int side) const;                    // team index of a side in g_world
    const Player* squadPlayer(int slot) const;        // the slot's squad player, null when none
    bool keepsGoal(int side, int32_t playerId) const; // the player keeps the side's goal (wears its keeper's colours)

    // Queues and commentary ----------------------------------------------------------------
    void pushCue(int cue);                            // dropped when 16 are queued
    void pushRumble(int target, int pattern);         // dropped when 16 are queued
    void say(const std::string& text, float seconds, bool force);  // unless the current line is held
    void setBanner(const std::string& title, const std::string& sub, float seconds);

    // Step services ---------------------------------------------------------------------------
    void startPeriod(int period);                     // clock bounds, ends, kick-off side, kick-off
    void endPeriod();                                 // banner, break kind, sounds, substitutions
    void finishMatch();                               // over, phase Finished, "FIN DU MATCH"
    void record();                                    // writes the current frame into the replay ring
    void startReplay();                               // the goal replay of the last seconds
    bool hotPhase() const;                            // play near a goal, a celebration, the end, a replay
    void takePossession(int slot);                    // gives the ball to a player in open play
    void countPossession(float dt);                   // a step of open play for the side last in control
    bool subOutWalking() const;                       // a substituted player still walks inside the pitch
    bool redWalking() const;                          // a sent-off player still walks inside the pitch (9 s at most)
    void updateMedics(float dt);                      // the medics' care of an injured player
    bool shootBtn(int controller, bool pressOnly) const;   // the shot key of the control style
    float clockRate() const;                          // displayed minutes per real second of play

    // Kits (kits.cpp) -------------------------------------------------------------------------
    void chooseKeeperColours();                       // keeper shirts apart from both kits

    // Substitutions, mentality and captain (substitutions.cpp) ------------------------------
    void substitute(int side, int slot, int benchIndex);      // asks for a substitution
    void doSub(int side, int slot, int squadIndex, bool animated);
    void updatePending(float dt);                     // walkers, the board, the card walk, the queue
    void autoSubs(int side);                          // the computer's substitutions
    void setMentality(int side, int mentality, bool announce);
    void updateCaptain(int side);                     // who wears the armband

    // Penalty shoot-out (shootout.cpp) --------------------------------------------------------
    void shootoutSetup();
    void shootNextUI();
    void shootoutNext();                              // ends it when decided, else the next kick
    void shootoutKick(int side, int slot);
    std::vector<int32_t> shootRemaining(int side) const;
    std::vector<int32_t> shootChoices() const;        // the list a human chooses from
    void updateShootUI(float dt);

    // Statistics (stats.cpp) ----------------------------------------------------------------------
    PStat& ps(int slot);                              // the player's entry, created when missing
    void statsTouch(int slot);
    void trackTouch();
    void statsWoodwork();
    void statsGoal(int side);
    void statsDeflectedGoal(int side);               // the touched shot went in: on target, no save or block
    float playerRating(int side, int squadIndex) const;   // 3..10
    int manOfMatch(int& side) const;                  // squad index, -1 (side -1) when nobody played
    std::string playerTag(int slot) const;            // "name (club)", "?" without a player
    std::string sideCode(int side) const;             // a side's short code, told apart from the other's

    // Training drills (drills.cpp) --------------------------------------------------------------
    void trainingNext();                              // starts the next attempt
    bool trainingUpdate(float dt);                    // true when it has handled the step

    // Goal celebration motion (celebration.cpp) -----------------------------------------------
    void updateCelebration(float dt);                 // moves everybody during a celebration

    // Ball (ball.cpp) -----------------------------------------------------------------------------
    void updateBall(float dt);
    void checkOut();                                  // out of play and goals
    void noteRestartTouch();                          // marks a touch by anybody but the restart's taker
    int nearestToBall(int side, int exceptSlot) const;

    // Kicks (kick.cpp) -----------------------------------------------------------------------------
    void kickBall(int slot, V2 dir, float speed, float lift, bool curl, bool played, KickAim aim = KickAim::Other);
    void passTo(int from, int to, bool lofted);
    int bestPassTarget(int slot, V2 dir, bool ignoreOpponents, float maxDistance) const;
    float shotLift(int slot, V2 dir, float speed, float power, float lift);
    void doLobPlay(int slot, V2 dir, float charge);
    bool tryVolley(int slot);

    // Goals (goal.cpp) ------------------------------------------------------------------------------
    void goalScored(int side);                        // the side credited with the goal
    void setCelebration(int kind);

    // Set pieces (set_piece.cpp, set_piece_take.cpp) -----------------------------------------------
    void beginSetPiece(int kind, int team, V2 spot);
    void placeForSetPiece();
    void updateSetPiece(float dt);

    // Players and team shape (players.cpp, shape.cpp) ------------------------------------------------
    void updatePlayers(float dt);
    void formationTarget(int slot, V2& out) const;
    void applyMentality(int side);
    void aiTactics();
    void markAttackers(int side, V2 goal, float radius);
    bool attackOngoing() const;

    // Human control, computer players, keepers (human_control*.cpp, ai*.cpp, keeper.cpp) ------
    void assignHumans();
    void humanControl(int slot, const Controls& record, float dt);
    void humanControlFourButton(int slot, const Controls& record, float dt);   // the four-button style
    void aiControl(int slot, float dt);
    void aiCarrier(int slot, float dt);
    void gkControl(int slot, float dt);
    void gkProtect(int slot);

    // Anger, scuffles and brawls (fight.cpp) ------------------------------------------------------------
    float refSeverity() const;                        // 0..100
    void addAnger(int slot, float amount);
    void escalate(int a, int b, bool provoked);
    void startFight(int a, int b);
    bool updateFight(float dt);                       // true while a fight owns the step
    void endFight();
    void checkAbandon();                              // a side below seven players loses 3-0

    // Referee, fouls and cards (referee.cpp, fouls.cpp) ---------------------------------------------------
    void updateReferee(float dt);
    void refMove(V2 target, float maxSpeed, V2 face, float dt);
    void foul(int offender, int victim, bool fromBehind);
    void giveCard(int slot, int kind);                // 1 yellow, 2 red
    void sendOff(int slot);

    // Offside (offside.cpp) --------------------------------------------------------------------------------
    void makeAssistants();
    int offsideAssistantFor(int side) const;
    float offsideLine(int side) const;                // fraction of the length
    float offsideMarginMeters(int slot) const;
    void armOffside(int slot);
    void offsidePhotograph(int slot, int restartKind);
    void checkOffsideTouch(int slot, bool possession);
    void offsideOpponentTouch(int slot, int kind);
    int offsideInvolvement(int slot, bool touched);
    bool interferesWithGoalkeeper(int slot) const;
    void offsideSanction(int slot, int reason, float margin);
    void offsideUpdate(float dt);
    void offsideWhistle();
    bool offsideGoalCheck(int side);                  // true: the goal is refused
    void offsideReset(int reason);
    void offsideLog(const char* tag, int player, const OffsideCand* cand, int reason);

    // Ceremony and coin toss (ceremony.cpp, coin_toss.cpp) -------------------------------------------------
    void updateCeremony(float dt);                    // one step of the pre-match ceremony, up to the kick-off
    bool updateMiniToss(float dt);                    // true while the mini toss runs
    bool tossNav(int side, int& selection, int count, float dt);   // true on a confirm

    // End scene and tunnel (end_scene.cpp) ----------------------------------------------------------------
    void updateEndScene(float dt);
    void walkToTunnel(float dt, float speed);

    // Trophy presentation (trophy.cpp) --------------------------------------------------------------------
    void startTrophy(int winnerSide, int leagueTitle, int style, const std::string& trophyName);
    void updateTrophy(float dt);
    void endTrophy();
    void trBegin(int phase);
    int trCaptain(int side) const;
    bool trTeamDone(int side) const;

    // Lap of honour and pitch invasion (lap.cpp) ---------------------------------------------------------
    void startLap(int side);
    void updateLap(float dt);
    V2 lapPoint(float s) const;
    void startInvasion(int side);
    void updateInvasion(float dt);
};

// Free functions ------------------------------------------------------------------------------------

// How the clock reads a minute of the period ending at `periodEnd` (without
// its added time): past the end, the end and the minute of added time from 1
// ("45+3'"); otherwise the minute from 1, never past the end ("48'"). With an
// unknown end (0) the minute from 1.
struct ClockReading {
    int32_t minute = 0;
    int32_t added = 0;         // minute of added time, 0 outside it
};
ClockReading clockReading(float minute, float periodEnd);
std::string clockReadingText(ClockReading reading);    // "48'", "45+3'"
std::string eventClockText(const MatchEvent& event);   // the clock's reading of the event's minute

// The stored event of a played event, for fixture `match` between the two
// team indices: kinds renumbered, the team of the event's side (the other one
// for an own goal), minute min(trunc, 124) + 1.
MEv makeMEv(const MatchEvent& event, int match, int homeTeam, int awayTeam);

// Kits and weather (kits.cpp, weather.cpp).
float kitDistance(int32_t a, int32_t b);               // colour distance of two 0xRRGGBB colours
void matchKits(const MatchSetup& setup, Kit out[2]);   // the two kits of the match
Kit teamKit(const Team& team, int which);              // kit 0, 1 or 2, a third made when missing
int meteoForMonth(int month, int climate, uint64_t seed);   // weather kind 0..5 (month 0 August; climate 0..3)
void meteoApply(MatchSetup& setup, bool noFrost, int turfQuality);   // pitch state and precipitation

constexpr int NUM_WEATHERS = 6;
extern const char* const METEO_NAMES[NUM_WEATHERS];    // "canicule" .. "neige"

// Names and spots of later concerns.
const char* mentalityName(int mentality);              // "Ultra défensive" .. "Ultra offensive"
std::string spinText(float curl);                      // "EFFET +35" for a taker's spin, "" below 0.02
V2 anthemSpot(int side, int q);                        // the anthem line spot of player q of a side
std::string trArticle(const std::string& name);        // the trophy name with its article
uint64_t offsideHash(uint64_t a, uint64_t b);
bool offsideDecision(const AssistantReferee& assistant, float margin, float speed, float minute, uint64_t seed,
                     float* perceived);
// The offside debug log: on only while VRLX_OFFSIDE_DEBUG is set (read once,
// its value unused); lines go to "offside_debug.log" in g_offsideLogDir, the
// data directory when empty.
extern int g_offsideLogState;                 // -1 the variable not read yet, 0 off, 1 on
extern std::string g_offsideLogDir;           // with a trailing '/'
// Appends one line to "offside_debug.log" in folder; false when nothing was
// written (no file, a link or not a regular file, the 10 MB cap reached).
bool appendOffsideLogLine(const std::string& folder, const std::string& line);
