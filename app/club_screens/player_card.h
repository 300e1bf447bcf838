// The player card (screen 52): one player of one team with his identity,
// birth, contract, attribute bars and season history. In a running career
// under career rules it is the first of three pages (positions, personality)
// and, for a player of the user's club, it offers the monthly dressing-room
// talks; outside a career it opens the player editor.
//
// openPlayer prepares it; any other screen may set the globals below and
// store screen 52.
#pragma once

#include <string>

#include "app/widgets.h"
#include "club/extensions/personality.h"

struct Player;
struct Team;

extern int g_plTeam;          // team holding the player
extern int g_plIdx;           // squad index of the player
extern bool g_psychArchive;   // the personality page shows its archive
extern int g_plBack;          // screen the card returns to
extern ListW g_plLW;          // the card's history list
extern int g_rolePlayerTab;   // page shown: 0 card, 1 positions, 2 personality (shared with the tactics screen)
extern ListW g_psychLines;    // the scout report's lines
extern ListW g_psychHistory;  // the personality history's lines

// The personality services the card and its pages ask; tests point them at
// fakes. PERSONALITY_ACCESS holds the career's own.
struct PersonalityAccess {
    bool (*enabled)();
    PersonalityPlayer& (*player)(const Player& player, int team);
    PlayerClubRelation& (*relation)(PersonalityPlayer& record, int team);
    std::vector<PersonalityEvent> (*history)(const PersonalityPlayer& record);   // oldest first
    bool (*mentor)(int team, int playerId, int mentorId, std::string& message);
    PlayerPersonality (*traits)(const Player& player);
    std::string (*summary)(const PlayerPersonality& traits, int age);
    std::string (*scoutReport)(const Player& player, int team);
};
extern PersonalityAccess g_plPersonality;
extern const PersonalityAccess PERSONALITY_ACCESS;

// The three talks.
enum Talk : int { TALK_PRAISE = 0, TALK_ENCOURAGE = 1, TALK_REPRIMAND = 2 };

// What a talk does to a player, before clamping.
struct TalkOutcome {
    std::string phrase;   // French, follows the player's name
    int morale = 0;       // morale change
    int coach = 0;        // coach relation change (applied with personality only)
};

// The outcome of a talk to a player of morale m with these season counters;
// with `personality` the traits and the coach relation count, else the
// neutral values.
TalkOutcome talkOutcome(int talk, int morale, int goals, int assists, int matches, bool personality,
                        const PlayerPersonality& traits, int coach);
// The talk log's month key of a season date: trunc(date / 4.345) + 12 x year.
int talkMonthKey(double date, int year);
// The player may be talked to this month (his log entry is older).
bool talkAvailable(int playerId);
// Gives the talk to a squad player of the card's team: his morale, his coach
// relation, the talk log, the toast and the news line.
void giveTalk(int talk, int team, int squadIndex);

// The page tab bar of the card and its pages; true when a tab was clicked (the
// caller draws nothing more in that frame). Nothing outside a running career
// under career rules.
bool playerNavigation(int page);

// One frame of the card and of its two other pages, with their input.
void screenPlayer();
void screenPlayerPositions(Player& player);
void screenPlayerPersonality(Player& player, Team& team);
