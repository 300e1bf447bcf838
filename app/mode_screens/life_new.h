// The player-life career: the form that creates the footballer (screen 64),
// the start of the career at the club the picker accepted, and the promotion
// from a reserve or youth side into the first team.
//
// openLifeNew (app/openers.h) resets the form; row ">>> CHOISIR MON CLUB <<<"
// opens the picker with g_lifePick set, and the picker calls lifeStartCareer
// with the club (or, for a woman, the club's women's section).
#pragma once

#include <string>

#include "app/widgets.h"
#include "world/player.h"

struct Rng;

extern Player g_lifeNew;      // the new player
extern int g_lifeNat;         // his nation (nation index, -1 none)
extern bool g_lifeTyping;     // the name is being typed
extern ListW g_lifeLW;        // the form's rows

// The form's rows.
enum LifeNewRow : int {
    LIFE_ROW_NAME = 0, LIFE_ROW_SEX, LIFE_ROW_POS, LIFE_ROW_AGE, LIFE_ROW_SKIN, LIFE_ROW_HAIR, LIFE_ROW_NATION,
    LIFE_ROW_CLUB, LIFE_ROW_CANCEL, LIFE_ROWS,
};
inline constexpr int LIFE_NAME_MAX = 30;   // bytes of the name
inline constexpr char LIFE_DEFAULT_MAN[] = "Nouveau joueur";
inline constexpr char LIFE_DEFAULT_WOMAN[] = "Nouvelle joueuse";

// The text of a form row for the form's player.
std::string lifeRowText(int row);
// A step of -1 or +1 on rows 1..6 (sex, position, age, skin, hair, nation).
void lifeChange(int row, int step);
// The line on where a player of that age starts.
const char* lifeStartLine(int age);

// The side of `club` a new player of `age` joins: the first team from 20,
// else the reserve or youth side nearest the age's category (an exact
// category first, then the nearest, the younger at equal distance, the first
// in team order on a tie), the first team when the club has none.
int lifeLandingSide(int club, int age);
// The form's player rated for a club of that status (0 professional, 1
// semi-professional, 2 amateur), every draw taken from `rng`: ratings,
// stamina and potential by age and position, contract of 3 years at no
// stored wage, condition 100, morale 70.
Player lifeRatedPlayer(const Player& form, int clubStatus, Rng& rng);
// The side a new player starts with, below the club's first team, as a
// sentence names it: "les U19 du FC Nantes", "la réserve de l'AS Monaco".
std::string lifeSideInSentence(int side, int club);
// The first shirt number of the squad's side from `start` that no player
// wears; 99 when every number up to 98 is taken.
int lifeFreeNumber(int team, int start);

// One frame of screen 64.
void screenLifeNew();
// Starts the player-life career of the form's player at club `team`: a new
// club career of 2026 without management or sacking, the player in the side
// his age suits, his private life started, the hub opened and saved.
void lifeStartCareer(int team);
// In the player-life mode, moves the user's player from a reserve or youth
// side up to the first team when his rating reaches the first team's 13th
// best or he is 21; nothing otherwise. The hub calls it after every advance
// of the calendar.
void lifeCheckPromotion();
