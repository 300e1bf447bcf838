// The record a played match starts from.
//
// The match-day screens prepare one (teams, controllers, rules, venue, weather,
// crowd, broadcast) and the match keeps a full copy for its whole life. Sides
// are 0 (home) and 1 (away); per-side fields are two-element arrays indexed by
// side; team indices refer to g_world. A plain value: copies are member-wise.
#pragma once

#include <cstdint>
#include <string>

struct MatchSetup {
    int32_t ruleSet = 0;                     // 0 plain rules, 1 career rules
    int32_t home = 0;                        // team index
    int32_t away = 1;                        // team index
    int32_t control[6] = {0, -1, -1, -1, -1, -1};  // per controller (keyboards 1-2, pads 1-4): side 0/1, -1 computer
    float halfSeconds = 180.0f;              // real seconds per half
    bool needWinner = false;                 // a draw is not final: extra time and/or penalties
    bool specialFormat = false;              // league-phase style competition (read by the view)
    bool secondLeg = false;                  // second leg of a tie whose first leg is played
    int32_t firstLegHome = 0;                // first-leg goals of this match's home team
    int32_t firstLegAway = 0;                // first-leg goals of this match's away team
    bool neutral = false;                    // neutral venue
    int32_t pitch = 0;                       // 0 normal, 1 dry, 2 wet, 3 muddy, 4 frozen; 5 random (resolved before kick-off)
    int32_t turf = 100;                      // turf quality, percent
    float sideFactor[2] = {1.0f, 1.0f};      // performance multiplier per side
    int32_t bribedPlayer[2] = {-1, -1};      // squad index of a player playing at 0.6, -1 none
    int32_t lifePlayer[2] = {-1, -1};        // squad index of the only player the side's humans steer, -1 any
    int32_t difficulty = 1;                  // 0 easy, 1 normal, 2 hard
    std::string stageText;                   // "Match amical", or competition " - " round
    std::string stadium;                     // venue text; empty or "Terrain neutre" for a neutral ground
    int32_t halfMinutes = 45;                // match-clock minutes per half
    bool straightPens = false;               // a needed winner goes straight to penalties
    bool shootoutOnly = false;               // the match is only a shoot-out
    uint8_t awayGoals = 0;                   // the competition's away-goals rule
    int32_t yellowsPerBan = 3;               // yellow cards that make a suspension
    bool altControls = true;                 // four-button control style (else classic two buttons)
    int32_t referee = 0;                     // row of REFEREES; -1 or out of the table: no referee
    int32_t refereeKit = 0;                  // referee kit choice
    bool evening = false;                    // under floodlights
    bool televised = false;
    int32_t precipitation = 0;               // 0 none, 2 rain, 3 snow (set with the pitch state)
    int32_t weather = 2;                     // 0 canicule, 1 chaud, 2 temps normal, 3 pluie, 4 orage, 5 neige
    float crowdFill = 0.7f;                  // share of the stadium that is full
    int32_t crowdMood[4] = {40, 0, -1, 0};   // supporters' values; [0] the atmosphere level 0..100
    int32_t supporterValueA = 65;
    int32_t supporterValueB = 65;
    float crowdIntensity = 0;                // home supporters' pressure 0..1
    int32_t attendance = 0;
    float crowdNoise = 0;                    // extra multiplier for the home side's players, 0 none
    bool personality = false;                // personality effects apply (a career match)
    bool bigMatch = false;
    int32_t matchKey = 0;                    // competition x 100000 + match
    bool commentary = true;                  // commentary captions on
    std::string channel;                     // broadcasting channel
    std::string kickoffTime;                 // "20h45"
    std::string kickoffDate;                 // kick-off day text of a career fixture
    int32_t formation[2] = {-1, -1};         // row of FORMATIONS, -1 the team's own
    int32_t drill = 0;                       // 0 a match, 1..7 a training drill
    bool goalTune = false;                   // the stadium plays its goal tune
    bool cupMatch = false;                   // the sides pose for the official photo
    bool studio = false;                     // television studio at half-time and after
    bool waitHalfTime = false;               // the second half waits for the half-time screens
    int32_t managedSide = -1;                // side the user coaches without steering, -1 none
    bool highlights = false;                 // only the important phases play at normal speed
    bool autoSubs = false;                   // the assistant also substitutes for human sides
    bool unlimitedSubs = false;              // substituted players may come back
    uint8_t instructions[2][5] = {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};  // pressing, line, width, tempo, passing (0..2)
    bool anthems = false;                    // national anthems in the ceremony
    std::string anthemCode;                  // nation code of one anthem both sides sing, empty none
    bool headOfState = false;                // the head of state greets the players
    int32_t kit[2] = {-1, -1};               // -1 automatic, 0 home, 1 away, 2 third
    bool goldenGoal = false;                 // extra time ends at the first goal
    bool drawAfterExtra = false;             // a draw after extra time stands
    int32_t refSeverity = -1;                // -1 the referee's own, else 0..100
    int32_t bench = -1;                      // substitutes on the sheet, -1 the line-up's bench
    int32_t subs = -1;                       // substitutions per side, -1 five
    bool longCelebration = false;            // longer goal celebrations
    bool goalLineOfficials = false;          // two more officials behind the goal lines (drawn only)
    bool media = false;                      // televised or a big occasion: LED ticker, cameras, photographers
    std::string competition;                 // competition name (the toss's coin); empty: read from stageText
    bool continentalClubs = false;           // a continental club competition (the toss's coin)
    bool nationalTeams = false;              // a national-team competition (the toss's coin)
    bool regionalComp = false;               // a regional competition (the toss's coin)
};

// Indices of MatchSetup::instructions, a side's collective instructions.
enum CollectiveInstruction : int { TACTIC_PRESSING = 0, TACTIC_DEF_LINE = 1, TACTIC_WIDTH = 2, TACTIC_TEMPO = 3, TACTIC_PASS_STYLE = 4 };

// The venue counts as neutral: the flag, an empty stadium or "Terrain neutre".
bool isNeutralGround(const MatchSetup& setup);
// The kick-off is in the afternoon: its time opens on an hour before 18
// ("15h00"). A set-up without a kick-off time plays in the evening.
bool afternoonKickoff(const MatchSetup& setup);
