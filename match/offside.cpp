// Offside and the assistant referees.
//
// Whenever a player plays the ball a photograph is taken: the offside line of
// that moment and every team-mate near or beyond it, each with the margin as
// the judging assistant perceives it. Nobody is penalised at the pass: a
// flagged player is whistled only once he becomes involved. The assistants'
// noise comes from a hash of the fixture, the photograph and the player, never
// from the match generators, so the same fixture and play give the same calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "club/referees.h"
#include "match/match_internal.h"
#include "platform/paths.h"
#include "world/text.h"

namespace {

// Invented names of the assistants.
const char* const ASSISTANT_FIRST_NAMES[16] = {
    "Alain", "Bruno", "Cédric", "Damien", "Étienne", "Fabrice", "Gilles", "Hervé",
    "Jérôme", "Laurent", "Mathieu", "Nicolas", "Olivier", "Pascal", "Rémi", "Sylvain",
};
// makeAssistants picks a row with four bits of a hash (`& 15`), so both name tables must keep
// exactly 16 entries.
const char* const ASSISTANT_FAMILY_NAMES[16] = {
    "Vandrelle", "Moustier", "Carbonnac", "Ferlande", "Quillebert", "Daurignac", "Lespinot", "Marvezin",
    "Trouvelot", "Bressandre", "Gaillonet", "Pérignole", "Saudreval", "Kerbrivic", "Ombrasset", "Villecourt",
};

// Commentary suffix of each involvement reason.
const char* const WHY[6] = {
    "", "", " (il dispute le ballon)", " (il gêne le gardien)", " (il masque la vue du gardien)",
    " (il profite du rebond)",
};

constexpr off_t OFFSIDE_LOG_CAP = 10 * 1024 * 1024;   // the log stops growing at 10 MB

// Takes 24 bits of the hash and divides them by 2^24. A float holds each such value exactly, so
// the result stays in [0, 1) and cannot round up to 1.
float hashUniform(uint64_t h) {
    return static_cast<float>((h >> 11) & 0xFFFFFFull) / 16777216.0f;
}
// The top 20 bits are folded into the same 24-bit field; the XOR cannot exceed 24 bits, so the
// range is again [0, 1).
float hashMixedUniform(uint64_t h) {
    return static_cast<float>((h >> 44) ^ ((h >> 11) & 0xFFFFFFull)) / 16777216.0f;
}
// A normal deviate from a hash (Box-Muller on the two derived uniforms).
float hashNormal(uint64_t h) {
    // The floor keeps log away from 0, where it would give minus infinity. It also bounds the
    // deviate at about 5.26 either way.
    const float u = std::max(hashUniform(h), 0.000001f);
    // The angle comes from a rehash of h, so that it does not share its bits with the radius.
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831855f * hashMixedUniform(offsideHash(h, 77)));
}

// Delay between the involvement and the whistle: the tighter the call, the later.
float flagDelay(float margin, int reaction) {
    const float m = std::fabs(margin);
    // Example: a margin of 0.10 m and reaction 70 give 0.44 - 0.04 = 0.40 s. A clear 0.5 m with
    // reaction 99 would give 0.002 s and is raised to the 0.05 s floor.
    const float d = m >= 0.4f ? 0.10f : m >= 0.15f ? 0.32f : 0.44f;
    return std::max(0.05f, d - 0.002f * static_cast<float>(reaction - 50));
}

// The second-last player of `side`'s opponents by progress toward the goal
// `side` attacks, -1 when fewer than two are on the pitch.
int secondLastDefender(const Match& m, int side) {
    // One pass keeps the two deepest opponents, the keeper counted like the others. When a new
    // deepest one appears, the former leader must move to `second` before `first` is overwritten.
    int first = -1, second = -1;
    for (int s = 0; s < 11; ++s) {
        const int slot = (1 - side) * 11 + s;
        if (!m.players[slot].onPitch) continue;
        const float p = m.progress(side, m.players[slot].pos);
        if (first < 0 || p > m.progress(side, m.players[first].pos)) {
            second = first;
            first = slot;
        } else if (second < 0 || p > m.progress(side, m.players[second].pos)) {
            second = slot;
        }
    }
    return second;
}

// Pulls a free-kick spot back inside the field: a player caught at x = -0.5 has the kick taken
// from x = 1.
V2 clampRestart(V2 p) {
    return {clampf(p.x, 1, 67), clampf(p.y, 1, 104)};
}

}  // namespace

// -1 not asked yet, 0 off, 1 on. offsideLog settles it on its first call, so changing the
// environment variable later has no effect.
int g_offsideLogState = -1;
// Folder of the log, dataDir() when empty. The file name is appended without a separator, so a
// folder set here must end with a slash.
std::string g_offsideLogDir;

// Appends a line to "offside_debug.log" in `folder`: never through a symbolic
// link or into anything but a regular file, and nothing more once the file
// holds 10 MB (the line that reaches the cap is replaced by one saying so).
bool appendOffsideLogLine(const std::string& folder, const std::string& line) {
    const std::string path = folder + "offside_debug.log";
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from hanging when
    // the name belongs to a pipe without a reader.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st;
    // The checks use the open descriptor rather than the path, so the file examined is the one
    // written to. `st` is read only once fstat has succeeded.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < OFFSIDE_LOG_CAP;
    if (ok) {
        const std::string text = st.st_size + static_cast<off_t>(line.size()) < OFFSIDE_LOG_CAP
                                     ? line
                                     : std::string("Journal de hors-jeu plein (10 Mo) : plus aucune ligne n'est écrite.\n");
        ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    close(fd);
    return ok;
}

// Mixes two values into one, and the order of the arguments matters. Unsigned overflow simply
// wraps. The names, ratings and noise of the assistants all derive from this function, so changing
// a constant changes the calls of every fixture.
uint64_t offsideHash(uint64_t a, uint64_t b) {
    uint64_t x = (a * 0x9E3779B97F4A7C15ull) ^ (0x7F4A7C159E3779B9ull + (a << 6) + (a >> 2) + b);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

// Decides whether an assistant flags a player `margin` metres beyond the line (negative: onside).
// The result depends on the arguments alone. `perceived` may be null; otherwise it receives the
// margin as he saw it.
bool offsideDecision(const AssistantReferee& a, float margin, float speed, float minute, uint64_t seed,
                     float* perceived) {
    const bool truth = margin > 0.002f;
    const float size = std::fabs(margin);
    // From 0.4 m on there is no noise: the call is right and the perceived margin is the real one.
    if (size >= 0.4f) {
        if (perceived) *perceived = margin;
        return truth;
    }
    // Standard deviation of the error in metres. Accuracy 65, positioning 65 and focus 55 give
    // 0.02 + 0.0315 + 0.014 + 0.009 = 0.0745 m. A relative speed of 4 m/s raises that by 20 %, and
    // the increase stops at 40 % from 8 m/s.
    float sigma = (0.02f + 0.0009f * static_cast<float>(100 - a.accuracy) + 0.0004f * static_cast<float>(100 - a.positioning) +
                   0.0002f * static_cast<float>(100 - a.focus)) *
                  (1 + std::min(0.05f * std::max(speed, 0.0f), 0.4f));
    // Late in the match a tired assistant errs more: fitness 40 adds 8 %. The lowest rating
    // makeAssistants gives, 25, adds 14 %, just under the cap.
    if (minute > 75 && a.fitness <= 59) sigma *= 1 + std::min(0.004f * static_cast<float>(60 - a.fitness), 0.15f);
    const float seen = margin + sigma * hashNormal(seed);
    if (perceived) *perceived = seen;
    bool call = seen > 0;
    // Between 0.15 and 0.4 m a wrong call is put right about three times in four, by a draw
    // separate from the noise. Below 0.15 m the error stands.
    if (size >= 0.15f && call != truth && hashMixedUniform(offsideHash(seed, 31)) > 0.25f) call = truth;
    return call;
}

// Derives the fixture's seed and its two assistants from the set-up alone. It has to run before
// the first photograph, which reads both offsideSeed and the ratings.
void Match::makeAssistants() {
    uint64_t h = 1469598103934665603ull;
    for (const std::string* text : {&setup.kickoffDate, &setup.kickoffTime, &setup.stageText})
        for (unsigned char c : *text) h = (h ^ c) * 0x100000001B3ull;
    // Home and away are not interchangeable: 3 against 5 gives 23762, 5 against 3 gives 39598. The
    // unsigned casts keep the arithmetic defined for any index.
    const uint64_t pair = static_cast<uint64_t>(static_cast<uint32_t>(setup.home) * 7919u + static_cast<uint32_t>(setup.away));
    const uint64_t referee = static_cast<uint32_t>(setup.referee + 1);
    offsideSeed = offsideHash(offsideHash(h, pair), referee);

    // Values used without a referee from the table. With one, his authority counts for a quarter
    // of its distance from 60: 80 gives 50 + 5 = 55.
    int grade = 3, authority = 50;
    if (setup.referee >= 0 && setup.referee < NUM_REFEREES) {
        grade = REFEREES[setup.referee].grade;
        authority = 50 + (REFEREES[setup.referee].authority - 60) / 4;
    }
    for (int k = 0; k < 2; ++k) {
        const uint64_t s = offsideHash(offsideSeed, 1000 + static_cast<uint64_t>(k));
        AssistantReferee& a = assistants[k];
        a.id = static_cast<int32_t>(s % 100000);
        a.name = std::string(ASSISTANT_FIRST_NAMES[s & 15]) + " " + ASSISTANT_FAMILY_NAMES[(s >> 8) & 15];
        a.name = std::string(utf8Cut(a.name, 39));
        // A normal draw around `base` with a deviation of 11, cut to a whole number and held to
        // 25..99. `j` selects the draw, so each rating needs its own number. Grade 3 with
        // authority 50 centres accuracy on 65, and about two assistants in three land between 54
        // and 76.
        auto rating = [&](uint64_t j, int base) {
            const float v = static_cast<float>(base) + 11.0f * hashNormal(offsideHash(s, j));
            return std::min(99, std::max(25, static_cast<int>(v)));
        };
        a.accuracy = rating(1, 5 * grade + authority);
        a.positioning = rating(2, 5 * grade + 50);
        a.fitness = rating(3, 5 * grade + 52);
        a.focus = rating(4, 5 * grade + 40);
        a.reaction = rating(6, 5 * grade + 50);
    }
}

int Match::offsideAssistantFor(int side) const {
    return goalCenter(side).y <= 52.5f ? 1 : 0;
}

// The offside line for a side in attack, as a depth fraction toward the goal
// it attacks: the second-last opponent, the ball, or the halfway line,
// whichever is furthest.
float Match::offsideLine(int side) const {
    side &= 1;
    const int defender = secondLastDefender(*this, side);
    // With fewer than two opponents on the pitch the depth is 0, which leaves the line to the ball
    // or halfway. Example: defender at 0.80, ball at 0.85, line at 0.85.
    const float depth = defender >= 0 ? progress(side, players[defender].pos) : 0.0f;
    return std::max({depth, progress(side, ballPos), 0.5f});
}

// Measured on the positions of this moment, not on the photograph; positive is beyond the line. An
// invalid slot gives 0.
float Match::offsideMarginMeters(int slot) const {
    if (!validSlot(slot)) return 0.0f;
    const MPlayer& p = players[slot];
    return (progress(p.team, p.pos) - offsideLine(p.team)) * PITCH_LENGTH;
}

// A touch in open play: -1 stands for no restart.
void Match::armOffside(int slot) {
    offsidePhotograph(slot, -1);
}

void Match::offsidePhotograph(int slot, int restartKind) {
    if (!validSlot(slot)) return;
    // The new photograph replaces a live one, so the end of the old one is logged before its data
    // goes.
    if (offsideActive) offsideLog("reset", -1, nullptr, 1);
    offsideCands.clear();
    offsideDeflected = false;
    // There is no offside directly from these three restarts. Leaving here also keeps
    // offsideCounter unchanged.
    if (restartKind == ThrowIn || restartKind == Corner || restartKind == GoalKick) {
        offsideActive = false;
        return;
    }
    offsideActive = true;
    offsideTeam = players[slot].team & 1;
    offsideSource = slot;
    // The number enters each player's noise seed, so one photograph more or less changes the draws
    // of all that follow.
    offsideSeq = ++offsideCounter;
    offsideRestart = restartKind;
    offsideAssistant = offsideAssistantFor(offsideTeam);
    offsideBallAt = ballPos;
    offsideLineAt = offsideLine(offsideTeam);

    offsideFrame = recIndex;
    // Turns the depth fraction into a pitch y. For a side attacking toward y = 0, a depth of 0.8
    // lies at 0.2 of the length.
    offsideLineY = (attackDir[offsideTeam] > 0 ? offsideLineAt : 1 - offsideLineAt) * PITCH_LENGTH;

    const int defender = secondLastDefender(*this, offsideTeam);
    const AssistantReferee& judge = assistants[offsideAssistant];
    for (int s = 0; s < 11; ++s) {
        const int mate = offsideTeam * 11 + s;
        const MPlayer& p = players[mate];
        if (mate == slot || !p.onPitch) continue;
        const float depth = progress(offsideTeam, p.pos);
        if (depth <= 0.5f) continue;
        const float margin = (depth - offsideLineAt) * PITCH_LENGTH;
        // Players slightly onside are kept because the noise can flag one less than 0.4 m behind
        // the line. Those between 0.4 and 0.45 m are recorded but cannot be flagged.
        if (margin < -0.45f) continue;
        OffsideCand c;
        c.slot = mate;
        c.margin = margin;
        c.truth = margin > 0.002f;
        // Speed along the pitch between the runner and the second-last defender: the faster they
        // cross, the larger the assistant's error.
        c.speed = defender >= 0 ? std::fabs(p.vel.y - players[defender].vel.y) : 0.0f;
        const uint64_t seed = offsideHash(offsideHash(offsideSeed, static_cast<uint64_t>(offsideSeq)),
                                          static_cast<uint64_t>(mate + 31 * judge.id));
        c.flagged = offsideDecision(judge, margin, c.speed, clock, seed, &c.perceived);
        offsideCands.push_back(c);
        offsideLog("photo", mate, &offsideCands.back(), 0);
    }
}

// Ends the live photograph without logging (the caller has).
static void endPhotograph(Match& m) {
    // A whistle already pending in offsidePending is left alone; only the photograph goes.
    m.offsideActive = false;
    m.offsideCands.clear();
    m.offsideDeflected = false;
}

// Called when `slot` touches the ball. An opponent in possession ends the photograph, while his
// mere deflection keeps it alive and turns a later touch into reason 5. A touch by the attacking
// side either penalises a flagged player or ends the photograph.
void Match::checkOffsideTouch(int slot, bool possession) {
    if (!offsideActive || !validSlot(slot)) return;
    if ((players[slot].team & 1) != offsideTeam) {
        if (possession) {
            offsideLog("reset", slot, nullptr, 2);
            endPhotograph(*this);
        } else {
            offsideDeflected = true;
            offsideLog("deflection", slot, nullptr, 0);
        }
        return;
    }
    const OffsideCand* found = nullptr;
    for (const OffsideCand& c : offsideCands)
        if (c.slot == slot) found = &c;
    if (!found) {
        offsideLog("reset", slot, nullptr, 1);
        endPhotograph(*this);
        return;
    }
    const OffsideCand cand = *found;
    offsideLog("touch", slot, &cand, 0);
    // The photograph stays live after the sanction; offsideWhistle or offsideGoalCheck closes it.
    if (cand.flagged && phase == Play && offsidePending < 0) {
        offsideSanction(slot, offsideDeflected ? 5 : 1, cand.margin);
        return;
    }
    offsideLog("reset", slot, nullptr, 1);
    endPhotograph(*this);
}

// Kind 2 is a real play of the ball and ends the offside position. Kind 1 (a save) and the others
// are rebounds from which a flagged player may still not profit.
void Match::offsideOpponentTouch(int slot, int kind) {
    if (!offsideActive || !validSlot(slot) || (players[slot].team & 1) == offsideTeam) return;
    if (kind == 2) {
        offsideLog("reset", slot, nullptr, 2);
        endPhotograph(*this);
        return;
    }
    offsideDeflected = true;
    offsideLog(kind == 1 ? "save" : "deflection", slot, nullptr, 0);
}

// Returns an index into WHY: 0 not involved, 1 played the ball, 2 challenges for it, 3 hinders the
// keeper, 4 blocks his view, 5 profits from a rebound.
int Match::offsideInvolvement(int slot, bool touched) {
    if (touched) return offsideDeflected ? 5 : 1;
    if (!validSlot(slot)) return 0;
    const MPlayer& p = players[slot];
    // Judged only while a team-mate's recent shot is loose; within 1.1 m of the keeper it counts
    // as hindering, farther away as blocking his view.
    if (ballOwner < 0 && shotAge < 1.6f && validSlot(shotBy) && players[shotBy].team == p.team &&
        interferesWithGoalkeeper(slot)) {
        int keeper = -1;
        for (int s = 0; s < 11; ++s) {
            const int k = (1 - (p.team & 1)) * 11 + s;
            if (players[k].onPitch && players[k].isKeeper) keeper = k;
        }
        return keeper >= 0 && distance(p.pos, players[keeper].pos) < 1.1f ? 3 : 4;
    }
    const V2 toBall = ballPos - p.pos;
    const float d = length(toBall);
    if (d > 1.8f || ballZ >= 2.0f) return 0;
    if (validSlot(ballOwner) && players[ballOwner].team == p.team) return 0;
    // Without an opponent within 2.4 m of the ball there is nobody to challenge.
    if (nearestDistance(*this, 1 - (p.team & 1), ballPos) > 2.4f) return 0;
    const V2 dir = d > 0.00001f ? toBall * (1.0f / d) : V2{0, 0};
    // Either he closes on the ball at more than 1.5 m/s or he is almost on it. At 1.5 m from it, a
    // 4 m/s run 60 degrees off the ball's direction closes at 2 m/s and counts; at 70 degrees it
    // is 1.37 m/s and does not.
    return dot(p.vel, dir) > 1.5f || d < 0.9f ? 2 : 0;
}

bool Match::interferesWithGoalkeeper(int slot) const {
    if (!validSlot(slot)) return false;
    const MPlayer& p = players[slot];
    int keeper = -1;
    for (int s = 0; s < 11; ++s) {
        const int k = (1 - (p.team & 1)) * 11 + s;
        if (players[k].onPitch && players[k].isKeeper) keeper = k;
    }
    if (keeper < 0) return false;
    const V2 K = players[keeper].pos;
    const float d = distance(p.pos, K);
    if (d > 7) return false;
    const bool engaged = players[keeper].action == 3 || distance(ballPos, K) < 3;
    if (d < 1.1f && engaged) return true;
    const V2 kb = K - ballPos;
    const float l2 = dot(kb, kb);
    // With the ball this close to the keeper no line of sight is judged, which also keeps l2 from
    // being zero in the division.
    if (l2 < 1) return false;
    // t is his place along the line from the ball (0) to the keeper (1). The corridor narrows
    // toward the keeper: 0.875 m to each side at t = 0.5, about 0.76 m at 0.97.
    const float t = dot(p.pos - ballPos, kb) / l2;
    if (t < 0.15f || t > 0.97f) return false;
    return distance(p.pos, ballPos + t * kb) < 0.75f + 0.25f * (1 - t);
}

void Match::offsideSanction(int slot, int reason, float margin) {
    // The first sanction holds; another player involved before the whistle does not replace it.
    if (offsidePending >= 0 || !validSlot(slot)) return;
    offsidePending = slot;
    offsideReason = reason;
    offsideMargin = margin;
    // Fixed now, because he keeps running until the whistle and the free kick belongs where he
    // became involved.
    offsideSpot = players[slot].pos;
    flagAssistant = offsideAssistant;
    flagTime = 0.01f;
    offsideDelay = flagDelay(margin, assistants[offsideAssistant & 1].reaction);
    offsideLog("involvement", slot, nullptr, reason);
}

void Match::offsideUpdate(float dt) {
    if (offsidePending >= 0) {
        offsideDelay -= dt;
        // Leaving open play brings the whistle at once instead of waiting out the delay.
        if (offsideDelay <= 0 || phase != Play) offsideWhistle();
        return;
    }
    if (!offsideActive || phase != Play) return;
    for (const OffsideCand& c : offsideCands) {
        if (!c.flagged || !players[c.slot].onPitch) continue;
        // Nobody is touching the ball here, so the reason can only be 2, 3 or 4. The first
        // involved player in slot order is the one penalised.
        const int reason = offsideInvolvement(c.slot, false);
        if (reason == 0) continue;
        offsideSanction(c.slot, reason, c.margin);
        return;
    }
}

void Match::offsideWhistle() {
    if (offsidePending < 0) return;
    const int offender = offsidePending;
    const int reason = offsideReason;
    const float margin = offsideMargin;
    const int side = players[offender].team & 1;
    offsidePending = -1;
    offsideLog("whistle", offender, nullptr, reason);
    if (offsideActive) {
        offsideLog("reset", offender, nullptr, 8);
        endPhotograph(*this);
    }

    pushCue(CUE_WHISTLE);
    // Side 0 is the home side, so its crowd protests only at a real home ground.
    if (side == 0 && !isNeutralGround(setup) && setup.drill == 0) pushCue(CUE_CROWD_WHISTLES);
    setBanner("HORS-JEU", playerTag(offender), 2.0f);
    offsides[side] += 1;
    flagTime = 2.0f;

    const std::string name = playerName(offender);
    const std::string why = WHY[std::min(std::max(reason, 0), 5)];
    const float size = std::fabs(margin);
    // The tighter the call, the more the commentary makes of it. A clear offside by a simple touch
    // (reason 1) gets the banner alone.
    if (size < 0.15f)
        say("Le drapeau se lève... Hors-jeu très serré de " + name + why + ". Décision limite de l'arbitre assistant.",
            3.2f, true);
    else if (size < 0.4f)
        say("Le drapeau se lève ! Hors-jeu de " + name + why + ", c'était serré.", 2.8f, false);
    else if (reason >= 2)
        say("Hors-jeu de " + name + why + ".", 2.6f, false);

    // The restart is fully set before the replay is considered, so the free kick stands whether or
    // not the replay below takes over the phase.
    phase = Stoppage;
    phaseTime = 0;
    restartKind = OffsideFreeKick;
    restartTeam = 1 - side;
    restartSpot = clampRestart(offsideSpot);
    ballOwner = -1;
    ballVel = {};
    ballVz = 0;

    if (setup.drill != 0 || setup.highlights || offsideFrame < 0) return;
    // Age of the photograph in a circular recording. In a ring of 600, say, index 10 and
    // photograph 590 give 20 frames.
    const int since = (recIndex - offsideFrame + REPLAY_FRAMES) % REPLAY_FRAMES;
    if (since > recCount || since >= GOAL_REPLAY_FRAMES) return;
    offsideReplaySlot = offender;
    // Where he stood at the pass, rebuilt from the line and his margin, since he has moved since
    // then.
    offsideManY = offsideLineY + (attackDir[side] > 0 ? margin : -margin);
    offsideReplayMargin = margin;
    offsideReplayHold = 0;
    offsideReplay = true;
    phase = Replay;
    phaseTime = 0;
    const int back = std::min(76, std::max(1, recCount - since));
    // Starts so that `back` frames end on the photograph: frame 100 with 76 frames starts at 25.
    // The second modulo handles a negative start, as C++ keeps the sign of the remainder.
    replayCursor = ((offsideFrame - back + 1) % REPLAY_FRAMES + REPLAY_FRAMES) % REPLAY_FRAMES;
}

// Called for a goal by `side`. True means it is refused and the opponents' free kick is already
// set up, so the caller must not count it.
bool Match::offsideGoalCheck(int side) {
    side &= 1;
    int offender = -1, reason = 0;
    float margin = 0;
    // A flag already waiting for its whistle takes precedence over searching the photograph.
    if (offsidePending >= 0 && (players[offsidePending].team & 1) == side) {
        offender = offsidePending;
        reason = offsideReason;
        margin = offsideMargin;
    } else if (offsideActive && offsideTeam == side) {
        for (const OffsideCand& c : offsideCands) {
            // Team-mates who hamper the keeper are looked for before the last player to touch the
            // ball, who is judged in the second loop.
            if (c.flagged && players[c.slot].onPitch && c.slot != lastTouch && interferesWithGoalkeeper(c.slot)) {
                offender = c.slot;
                reason = 4;
                margin = c.margin;
                break;
            }
        }
        if (offender < 0) {
            for (const OffsideCand& c : offsideCands) {
                if (c.flagged && c.slot == lastTouch) {
                    offender = c.slot;
                    reason = 1;
                    margin = c.margin;
                    break;
                }
            }
        }
    }
    if (offender < 0) return false;

    offsidePending = -1;
    offsideLog("goal refused", offender, nullptr, reason);
    if (offsideActive) {
        offsideLog("reset", offender, nullptr, 8);
        endPhotograph(*this);
    }
    pushCue(CUE_WHISTLE);
    const bool screen = reason == 3 || reason == 4;
    setBanner("BUT REFUSÉ", "Hors-jeu : " + playerTag(offender) + (screen ? " gêne le gardien" : ""), 3.0f);
    offsides[side] += 1;
    flagAssistant = offsideAssistantFor(side);
    flagTime = 2.5f;

    const std::string name = playerName(offender);
    if (screen)
        say("Le but est refusé ! " + name + ", en position de hors-jeu, gênait le gardien.", 4.0f, true);
    else if (std::fabs(margin) < 0.15f)
        say("Le but est refusé ! Le drapeau de l'arbitre assistant était levé : hors-jeu très serré.", 4.0f, true);
    else
        say("Le but est refusé ! Le drapeau de l'arbitre assistant était levé : hors-jeu de " + name + ".", 4.0f, true);

    phase = Stoppage;
    phaseTime = 0;
    restartKind = OffsideFreeKick;
    restartTeam = 1 - side;
    restartSpot = clampRestart(players[offender].pos);
    ballOwner = -1;
    ballInNet = false;
    return true;
}

void Match::offsideReset(int reason) {
    if (offsideActive) offsideLog("reset", -1, nullptr, reason);
    endPhotograph(*this);
}

// The meaning of `reason` depends on the tag. For "reset", 1 is a new play by the attacking side,
// 2 an opponent's possession and 8 a whistle or refused goal; for "involvement", "whistle" and
// "goal refused" it is the involvement reason.
void Match::offsideLog(const char* tag, int player, const OffsideCand* cand, int reason) {
    // Only the variable's presence counts; even an empty value turns the log on.
    if (g_offsideLogState < 0) g_offsideLogState = std::getenv("VRLX_OFFSIDE_DEBUG") ? 1 : 0;
    if (g_offsideLogState == 0) return;
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "[%5.1f'] seq=%d %s team=%d source=%d player=%d ball=(%.1f,%.1f) line=%.3f",
                          static_cast<double>(clock), offsideSeq, tag, offsideTeam, offsideSource, player,
                          static_cast<double>(offsideBallAt.x), static_cast<double>(offsideBallAt.y),
                          static_cast<double>(offsideLineAt * PITCH_LENGTH));
    // snprintf returns the length it wanted to write, or a negative value on error. The clamp
    // keeps the copy inside what buf really holds.
    std::string line(buf, static_cast<size_t>(std::max(0, std::min(n, static_cast<int>(sizeof buf) - 1))));
    if (cand) {
        n = std::snprintf(buf, sizeof buf, " margin=%+.3f truth=%d perceived=%+.3f flagged=%d speed=%.1f",
                          static_cast<double>(cand->margin), cand->truth ? 1 : 0, static_cast<double>(cand->perceived),
                          cand->flagged ? 1 : 0, static_cast<double>(cand->speed));
        line.append(buf, static_cast<size_t>(std::max(0, std::min(n, static_cast<int>(sizeof buf) - 1))));
    }
    const AssistantReferee& a = assistants[offsideAssistant & 1];
    n = std::snprintf(buf, sizeof buf, " AR%d=%s acc=%d pos=%d reason=%d\n", (offsideAssistant & 1) + 1, a.name.c_str(),
                      a.accuracy, a.positioning, reason);
    line.append(buf, static_cast<size_t>(std::max(0, std::min(n, static_cast<int>(sizeof buf) - 1))));
    // The result is ignored, so a log that cannot be written leaves the match untouched.
    appendOffsideLogLine(g_offsideLogDir.empty() ? dataDir() : g_offsideLogDir, line);
}
