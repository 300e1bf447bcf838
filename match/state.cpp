// Geometry, read-back queries, the two request queues, the commentary line and
// possession: the small services every part of the match engine uses.
#include <cmath>

#include "match/match_internal.h"
#include "world/world.h"

bool isNeutralGround(const MatchSetup& setup) {
    return setup.neutral || setup.stadium.empty() || setup.stadium == "Terrain neutre";
}

// Only the leading digits count: "20:45" is read as 2, then 20, and stops at the colon, so the
// answer is false. A text that does not start with a digit leaves hour at -1 and is not an
// afternoon either. The four-digit limit keeps the sum from overflowing.
bool afternoonKickoff(const MatchSetup& setup) {
    const std::string& text = setup.kickoffTime;
    int hour = -1;
    for (size_t i = 0; i < text.size() && i < 4 && text[i] >= '0' && text[i] <= '9'; ++i)
        hour = (hour < 0 ? 0 : hour * 10) + (text[i] - '0');
    return hour >= 0 && hour < 18;
}

// Geometry ---------------------------------------------------------------------------------

V2 Match::goalCenter(int side) const {
    return attackDir[side & 1] >= 0 ? V2{34.0f, PITCH_LENGTH} : V2{34.0f, 0.0f};
}

V2 Match::ownGoal(int side) const {
    return attackDir[side & 1] >= 0 ? V2{34.0f, 0.0f} : V2{34.0f, PITCH_LENGTH};
}

// Not clamped: a point behind the side's own goal line gives a negative value and one past the far
// line more than 1.
float Match::progress(int side, V2 p) const {
    return attackDir[side & 1] >= 0 ? p.y / PITCH_LENGTH : (PITCH_LENGTH - p.y) / PITCH_LENGTH;
}

// Inverse of progress for the depth. Both axes turn together when the side changes ends, so a
// given `across` stays on the same hand of the team; formationTarget derives the ball's lateral
// fraction with the matching formula, and the two must agree.
V2 Match::fromTeamFrame(int side, float along, float across) const {
    if (attackDir[side & 1] >= 0) return {PITCH_WIDTH * (1 - across), PITCH_LENGTH * along};
    return {PITCH_WIDTH * across, PITCH_LENGTH * (1 - along)};
}

// The depth test uses the absolute distance, so a point just behind the goal line also counts as
// inside; a point exactly on the edge of the box does not.
bool Match::inOwnBox(int side, V2 p) const {
    const float goalLine = ownGoal(side).y;
    return std::fabs(p.x - 34.0f) < BOX_HALF_WIDTH && std::fabs(p.y - goalLine) < BOX_DEPTH;
}

// Read-back ----------------------------------------------------------------------------------

bool Match::humanSide(int side) const {
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (setup.control[k] == side) return true;
    return false;
}

int Match::teamIndex(int side) const {
    return side == 0 ? setup.home : setup.away;
}

// Looks only at the side's eleven slots, so a squad member who holds none of them gives false.
bool Match::keepsGoal(int side, int32_t playerId) const {
    if (side != 0 && side != 1) return false;
    for (int i = 11 * side; i < 11 * side + 11; ++i) {
        const Player* p = squadPlayer(i);
        if (p && p->id == playerId) return players[i].isKeeper;
    }
    return false;
}

// The pointer leads into the world's squad vector, so it must not be kept across a change to that
// squad. Callers have to handle null, which a bad slot, team or squad index gives.
const Player* Match::squadPlayer(int slot) const {
    if (!validSlot(slot)) return nullptr;
    const int team = teamIndex(sideOfSlot(slot));
    const int index = players[slot].squadIndex;
    if (!g_world.validTeam(team)) return nullptr;
    const std::vector<Player>& squad = g_world.teams[team].squad;
    if (index < 0 || index >= (int)squad.size()) return nullptr;
    return &squad[index];
}

std::string Match::playerName(int slot) const {
    const Player* p = squadPlayer(slot);
    return p ? p->name : std::string("?");
}

int Match::teamPlayersCount(int side) const {
    int n = 0;
    for (int i = 0; i < 11; ++i) n += players[side * 11 + i].onPitch;
    return n;
}

float Match::clockRate() const {
    if (setup.drill != 0) return 0;
    // Match minutes per second of play: 45 minutes over 180 seconds give 0.25. The floor of 20
    // seconds prevents a division by zero and caps a 45-minute half at 2.25.
    return static_cast<float>(setup.halfMinutes) / std::max(setup.halfSeconds, 20.0f);
}

// Queues and commentary ------------------------------------------------------------------------

void Match::pushCue(int cue) {
    // When the queue is full the new cue is dropped and the earlier ones stay.
    if (cueCount < QUEUE_SIZE) cues[cueCount++] = cue;
}

void Match::pushRumble(int target, int pattern) {
    if (rumbleCount < QUEUE_SIZE) rumble[rumbleCount++] = {target, pattern};
}

void Match::say(const std::string& text, float seconds, bool force) {
    if (!force && commentaryHold > 0) return;
    commentary = text;
    commentaryTime = seconds;
    // Forced lines restart the hold too, and its length does not depend on `seconds`.
    commentaryHold = 1.2f;
}

void Match::setBanner(const std::string& title, const std::string& sub, float seconds) {
    bannerTitle = title;
    bannerSub = sub;
    bannerTime = seconds;
    bannerKind = 0;
}

// Possession and walkers ------------------------------------------------------------------------

void Match::takePossession(int slot) {
    // Runs before the owner and last touch are overwritten, and the phase is tested only
    // afterwards, so a check that stops play also stops the change of possession.
    checkOffsideTouch(slot, true);
    if (phase != Play || !validSlot(slot)) return;
    const int side = players[slot].team;
    ballOwner = lastTouch = slot;
    lastTouchTeam = side;
    curlTime = 0;
    handBan = false;
    ballZ = ballVz = ballSpin = 0;
    ballVel = {};
    // Must come before possessionTeam is overwritten, since it needs the side that just lost the
    // ball; a negative value means there is no such side.
    if (possessionTeam >= 0 && possessionTeam != side) sinceLost[possessionTeam] = 0;
    possessionTeam = side;
}

// Every step of open play belongs to the side last in control: its passes in
// flight and the loose balls after its touches included. Restarts and the
// shoot-out count for nobody.
void Match::countPossession(float dt) {
    if (phase != Play || shootout) return;
    if (possessionTeam == 0 || possessionTeam == 1) possessionTime[possessionTeam] += dt;
}

static bool insidePitch(V2 p) {
    return p.x > -0.3f && p.x < PITCH_WIDTH + 0.3f && p.y > -0.3f && p.y < PITCH_LENGTH + 0.3f;
}

bool Match::subOutWalking() const {
    for (const Walker& w : walkers)
        if (w.subOut && insidePitch(w.pos)) return true;
    return false;
}

bool Match::redWalking() const {
    // A player sent off stops counting once his timer passes 9, even if he is still on the pitch.
    for (const Walker& w : walkers)
        if (w.sentOff && insidePitch(w.pos) && w.timer <= 9.0f) return true;
    return false;
}

// The shot key is the shot button in the four-button style and the pass
// button (button 1) in the classic one.
bool Match::shootBtn(int controller, bool pressOnly) const {
    if (controller < 0 || controller >= NUM_CONTROLLERS) return false;
    const Controls& c = input[controller];
    if (setup.altControls) return c.shootPressed || (!pressOnly && c.shootHeld);
    return c.passPressed || (!pressOnly && c.passHeld);
}

// Uses raw pitch coordinates, so either goal counts. Each pair of limits adds up to 105, which
// treats both ends alike; change them together. In play, a ball at y 38 counts only when it is
// higher than 0.3.
bool Match::hotPhase() const {
    switch (phase) {
        case SetPiece: return ballPos.y > 75 || ballPos.y < 30;
        case Play:
            return ballPos.y < 36 || ballPos.y > 69 || (ballZ > 0.3f && (ballPos.y < 40 || ballPos.y > 65));
        case Celebration:
        case Finished:
        case Replay: return true;
        default: return false;
    }
}
