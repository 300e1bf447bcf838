// Test scenes of friendly matches between national teams, put on the screen
// at a chosen moment: the set-up, the pre-match ceremony, open play, a set
// piece, an incident, the final whistle, a trophy, a pitch invasion, the
// locker room, a shoot-out or a training drill. None of them makes a career;
// from the first frame the match runs under the match screen, the computer
// playing every side no controller slot names.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "app/matchday/launch.h"
#include "app/matchday/locker.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/matchday/train_mode.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "match/match.h"
#include "world/names.h"
#include "world/world.h"

const SceneTrophy SCENE_TROPHIES[5] = {
    {"District 1", 3, false},
    {"Régional 1", 4, false},
    {"Coupe de France", 0, true},
    {"Ligue 1", 2, false},
    {"Ligue des champions", 1, true},
};

int stepMatchUntil(Match& m, float minute, int maxSteps) {
    int steps = 0;
    while (m.clock < minute && steps < maxSteps) {
        m.update(1.0f / 60);
        m.cueCount = 0;
        ++steps;
    }
    return steps;
}

int trainingSceneTeam() {
    const int om = findTeamByName("Olympique de Marseille");
    return om >= 0 ? om : g_world.firstClub;
}

namespace {

constexpr int KEYBOARD_1 = 0;   // controller slot of the first keyboard

// The y of a spot `metres` in front of the goal line the side attacks.
float inFrontOfGoal(const Match& m, int side, float metres) {
    return m.goalCenter(side).y < 1 ? metres : PITCH_LENGTH - metres;
}

// The match's copy of the set-up televised on a channel.
void televise(Match& m, const char* channel) {
    m.setup.televised = true;
    m.setup.channel = channel;
}

void anthemLine(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) m.players[i].pos = anthemSpot(i < 11 ? 0 : 1, i % 11);
}

void sceneAnthem(Match& m) {
    if (paramSet(P_CER)) return;   // the ceremony from its start
    if (paramSet(P_ASSIST)) {
        m.setup.goalLineOfficials = true;
        kickOffInPlay(m, 0);
        return;
    }
    if (paramSet(P_PRES)) {
        m.setup.anthemCode = "FRA";
        m.setup.anthems = true;
        m.setup.headOfState = true;
        m.ceremonyState = 12;
    } else {
        m.ceremonyState = 10;
    }
    anthemLine(m);
}

void scenePostStats(Match& m) {
    m.clock = 30;
    m.giveCard(4, 1);
    m.score[0] = 1;
    MatchEvent goal;
    goal.kind = MatchEventKind::Goal;
    goal.team = 0;
    goal.minute = 12;
    goal.player = randomFullName(CULTURE_FRENCH, 12);
    goal.assist = randomFullName(CULTURE_FRENCH, 13);
    m.events.push_back(goal);
    const int shots[2] = {9, 5}, onTarget[2] = {4, 2}, passes[2] = {212, 174}, done[2] = {171, 128};
    const int corners[2] = {5, 3}, fouls[2] = {6, 9};
    const float possession[2] = {620, 480};
    for (int s = 0; s < 2; ++s) {
        m.shots[s] = shots[s];
        m.shotsOnTarget[s] = onTarget[s];
        m.passes[s] = passes[s];
        m.passesDone[s] = done[s];
        m.corners[s] = corners[s];
        m.fouls[s] = fouls[s];
        m.possessionTime[s] = possession[s];
    }
    m.setup.attendance = 12345;
    g_paused = true;
    g_pauseMenu = 2;
    if (!paramSet(P_POST)) return;
    g_paused = false;
    m.clock = 90;
    m.finishMatch();
    const int page = paramInt(P_POST, 0);
    finishMatchToResult();
    g_postPage = page;
}

// The in-play situations set after the kick-off.
void inPlaySituation(const std::string& name, Match& m) {
    if (name == "duel") {
        m.fightKind = 2;
        m.startFight(5, 16);
        m.fightTimer = 55.0f;
    } else if (name == "brawl") {
        placeOnFormation(m);
        m.players[16].pos = m.players[5].pos + V2{0.8f, 0.3f};
        m.fightKind = 2;
        m.startFight(5, 16);
    } else if (name == "throwin") {
        placeOnFormation(m);
        m.beginSetPiece(Match::ThrowIn, 0, V2{0, m.goalCenter(0).y < 1 ? 30.0f : 75.0f});
    } else if (name == "corner") {
        placeOnFormation(m);
        m.beginSetPiece(Match::Corner, 0, V2{0.3f, inFrontOfGoal(m, 0, 0.3f)});
    } else if (name == "pen") {
        placeOnFormation(m);
        m.beginSetPiece(Match::Penalty, 0, V2{34, inFrontOfGoal(m, 0, 11)});
    } else if (name == "lap") {
        m.startPeriod(1);
        m.clock = 90;
        m.finishMatch();
        g_trophyChecked = true;
        m.startLap(0);
    } else if (name == "ettoss") {
        m.setup.needWinner = true;
        m.startPeriod(1);
        m.phase = Match::Break;
        m.phaseTime = 1.9f;
        m.restartKind = Match::BreakExtraTime;
    } else if (name == "offside") {
        // A short pass from just onside to a forward two metres beyond the
        // line, too quick for a defender to cut out: the flag goes up at once.
        placeOnFormation(m);
        m.players[6].pos = m.fromTeamFrame(0, m.offsideLine(0) - 6.0f / PITCH_LENGTH, 0.5f);
        m.ballPos = m.players[6].pos;
        m.ballVel = V2{};
        m.takePossession(6);
        m.players[9].pos = m.fromTeamFrame(0, m.offsideLine(0) + 2.0f / PITCH_LENGTH, 0.5f);
        m.passTo(6, 9, false);
    } else if (name == "hl") {
        m.setup.highlights = true;
    } else if (name == "fk") {
        placeOnFormation(m);
        m.beginSetPiece(Match::FreeKick, 0, V2{26, inFrontOfGoal(m, 0, 24)});
        m.sceneTime = 0.7f;
    } else if (name == "card") {
        placeOnFormation(m);
        m.phase = Match::Stoppage;
        m.phaseTime = 0;
        m.restartKind = Match::FreeKick;
        m.restartTeam = 1;
        m.restartSpot = m.players[5].pos;
        m.cardSlot = 5;
        m.cardKind = 1;
        m.cardTime = 0;
    } else if (name == "medic") {
        placeOnFormation(m);
        m.players[16].injured = true;
        m.players[16].action = 2;
        m.phase = Match::Stoppage;
        m.phaseTime = 0;
        m.restartKind = Match::FreeKick;
        m.restartTeam = 1;
        m.restartSpot = m.players[16].pos;
    } else if (name == "pstats") {
        scenePostStats(m);
    } else if (name == "reds") {
        for (int slot : {3, 4, 14}) m.giveCard(slot, 2);
        m.phase = Match::Play;
    }
}

// The set-piece scenes give the first keyboard the home side: its restart
// then waits for a key, so the set piece stays on the screen, ready to be
// taken, however slowly the first frames come.
bool waitsForTheKeyboard(const std::string& name) {
    return name == "fk" || name == "corner" || name == "throwin" || name == "pen" || name == "throw";
}

// The friendly set-up of France against `away` with every slot on the computer.
void nationsFriendly(const char* away) { friendlySetup(requireNation("FRA"), requireNation(away)); }

}  // namespace

void sceneInPlay(const std::string& name) {
    nationsFriendly("ARG");
    if (name == "setupfr") {
        g_setupRow = 9;
        return;
    }
    if (name == "duel" || waitsForTheKeyboard(name)) g_setup.control[KEYBOARD_1] = 0;
    Match* mp = launchFriendly();
    if (!mp) return;
    Match& m = *mp;
    if (paramSet(P_TV_HUD)) televise(m, "ANTENNE SPORT");
    if (name == "anthem") {
        sceneAnthem(m);
        return;
    }
    kickOffInPlay(m, 0);
    inPlaySituation(name, m);
}

void sceneLiveMatch(const std::string& name) {
    nationsFriendly("ARG");
    if (name == "match2" || name == "locker") g_setup.control[KEYBOARD_1] = 0;
    g_setup.pitch = 1;
    if (paramSet(P_TURF)) g_setup.turf = paramInt(P_TURF, g_setup.turf);
    if (paramSet(P_METEO)) {
        g_setup.weather = paramInt(P_METEO, g_setup.weather);
        meteoApply(g_setup, false, g_setup.turf);
    }
    if (name == "photo") g_setup.cupMatch = true;
    if (name == "photo" || name == "toss") g_setup.control[KEYBOARD_1] = 1;
    if (paramSet(P_PENSONLY)) g_setup.needWinner = g_setup.straightPens = g_setup.shootoutOnly = true;
    Match* mp = launchFriendly();
    if (!mp) return;
    Match& m = *mp;

    if (name == "match") {
        if (!paramSet(P_ENDTEST)) return;
        kickOffInPlay(m, 1);
        m.clock = 89.95f;
        m.score[0] = 2;
        m.score[1] = 1;
    } else if (name == "toss") {
        m.ceremonyState = 3;
    } else if (name == "trophy" || name == "trophy2") {
        kickOffInPlay(m, 1);
        m.clock = 90;
        m.score[0] = 2;
        m.score[1] = 1;
        for (int i = 0; i < NUM_SLOTS; ++i)
            m.players[i].pos = V2{10.0f + (float)(7 * i % 50), 30.0f + 13.0f * (float)(i % 4) + 2.0f * (float)(i / 4)};
        m.finishMatch();
        g_trophyChecked = true;
        const int tier = paramInt(P_TROPHY_TIER, name == "trophy" ? 2 : 3);
        const SceneTrophy& t = SCENE_TROPHIES[std::clamp(tier, 0, 4)];
        m.trTier = tier;
        m.startTrophy(0, t.cup ? 0 : 1, t.style, t.name);
    } else if (name == "invasion") {
        kickOffInPlay(m, 1);
        m.clock = 90;
        m.score[0] = 3;
        m.score[1] = 1;
        placeOnFormation(m);
        m.finishMatch();
        g_trophyChecked = true;
        m.startInvasion(0);
    } else if (name == "locker") {
        skipCeremony(m);
        paramScore(m.score[0], m.score[1]);
        g_screen = SCR_MATCH;
        // The scene is the room itself: it opens whether or not VRLX_LOCKER is set.
        openLockerRoom(paramInt(P_LOCKER_PHASE, 0));
    } else if (name == "motm") {
        televise(m, "GRADINS TV");
        kickOffInPlay(m, 1);
        stepMatchUntil(m, 89.5f, 2400);
        m.clock = 90;
        m.finishMatch();
        g_trophyChecked = true;
    } else if (name == "htog") {
        // Half time with an own goal for each side: each is filed under the
        // side it counts for, scored by a player of the other.
        skipCeremony(m);
        m.startPeriod(0);
        m.clock = 45;
        for (const auto& [side, slot, minute] : {std::tuple{0, 15, 12.0f}, std::tuple{1, 3, 31.0f}}) {
            MatchEvent e;
            e.kind = MatchEventKind::OwnGoal;
            e.team = side;
            e.minute = minute;
            e.player = m.playerName(slot);
            m.events.push_back(e);
            m.score[side] += 1;
        }
        g_screen = SCR_HALFTIME;
    } else if (name == "ftcard") {
        // Full time right after a late booking, on television.
        televise(m, "GRADINS TV");
        kickOffInPlay(m, 1);
        stepMatchUntil(m, 89.5f, 2400);
        m.giveCard(16, 1);
        m.cardSlot = 16;
        m.cardKind = 1;
        m.cardTime = 0;
        m.clock = 90;
        m.finishMatch();
        g_trophyChecked = true;
    } else if (name == "kickoff") {
        // The toss is over: the referee whistles the kick-off and the
        // officials are named, on television.
        televise(m, "GRADINS TV");
        placeOnFormation(m);
        m.ceremonyState = 5;
        m.ceremonyTime = 99;
    } else if (name == "board") {
        skipCeremony(m);
        m.startPeriod(0);
        m.clock = (float)paramReal(P_CLOCK, 43.7);
        if (paramSet(P_PAUSE)) {
            g_paused = true;
            g_pauseMenu = 0;
            g_setup.control[KEYBOARD_1] = 0;
            m.setup.control[KEYBOARD_1] = 0;
        }
    } else if (name == "subtest" || name == "goaltest" || name == "cardtest") {
        kickOffInPlay(m, 0);
        m.clock = 20;
        if (name == "subtest") {
            m.substitute(0, 6, 0);
            m.phase = Match::Stoppage;
            m.phaseTime = 0;
            m.restartKind = Match::ThrowIn;
            m.restartTeam = 0;
            m.restartSpot = V2{0.2f, 45};
            m.ballPos = V2{10, 50};
        } else if (name == "goaltest") {
            m.attackDir[0] = -1;
            m.attackDir[1] = 1;
            m.ballPos = V2{34, 3};
            m.players[10].pos = V2{37, 8};
            m.lastTouch = m.lastToucher = 10;
            m.lastTouchTeam = 0;
            m.goalScored(0);
            if (paramSet(P_CELEB)) m.setCelebration(paramInt(P_CELEB, 0));
        } else {
            m.players[14].pos = m.players[3].pos + V2{0.5f, 0};
            m.foul(14, 3, true);
            m.cardSlot = 14;
            m.cardKind = 1;
            if (paramSet(P_SECOND)) m.players[14].yellowCards = 1;
        }
    }
}

void sceneExtraFriendly(const std::string& name) {
    if (name == "setup") {
        startSetup(requireNation("FRA"), requireNation("BRA"), false, -1, -1);
        return;
    }
    nationsFriendly("ENG");
    if (name == "penonly" || name == "penpick") {
        if (name == "penpick") g_setup.control[KEYBOARD_1] = 0;
        g_setup.needWinner = g_setup.straightPens = g_setup.shootoutOnly = true;
        Match* m = launchFriendly();
        if (m && name == "penpick") {
            m->players[15].onPitch = false;
            m->players[15].sentOff = true;
        }
        return;
    }
    g_setup.pitch = name == "rain" ? 2 : name == "snow" ? 4 : 0;
    if (waitsForTheKeyboard(name)) g_setup.control[KEYBOARD_1] = 0;
    Match* m = launchFriendly();
    if (!m) return;
    if (name == "throw") {
        kickOffInPlay(*m, 0);   // the ceremony would take the throw-in back
        placeOnFormation(*m);
        m->beginSetPiece(Match::ThrowIn, 0, V2{0, 60});
    }
    m->bannerTime = 0;
}

void sceneTraining(const std::string& name) {
    g_trainTeam = trainingSceneTeam();
    g_screen = SCR_TRAIN_MODE;
    if (name == "trainmode") return;
    MatchSetup s;
    s.home = s.away = g_trainTeam;
    std::fill(std::begin(s.control), std::end(s.control), -1);
    s.stageText = "Entraînement";
    s.stadium = "Centre d'entraînement";
    s.halfSeconds = 600;
    s.halfMinutes = 45;
    s.turf = 100;
    s.difficulty = 1;
    s.weather = 2;
    s.crowdFill = 0.02f;
    s.drill = paramInt(P_TRAIN_DRILL, name == "trainfk" ? 2 : 1);
    g_setup = s;
    g_mctx = MatchContext{false, -1, -1, SCR_MAIN};
    if (newMatch(s)) g_screen = SCR_MATCH;
}
