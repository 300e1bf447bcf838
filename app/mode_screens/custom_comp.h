// Screen 20, the custom competition's set-up: a league, a cup, groups then a
// knock-out phase, or a regular season then play-offs, designed from scratch
// or from a model, filled with teams (picked, the user's created clubs, or
// completed at random among teams of a similar level), with up to four teams
// the player controls, then started as a custom-competition career.
//
// The definition, the selection and the controlled slots last for the whole
// run; only the list position is reset by the main menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/custom.h"

constexpr int NUM_CUSTOM_PRESETS = 11;
constexpr int NUM_CUSTOM_SLOTS = 4;      // teams the player may control
constexpr int CUSTOM_MAX_TEAMS = 64;     // what the created-clubs row adds up to

// One model of a competition: the values copied into the definition.
struct CustomPreset {
    const char* name;
    int32_t format, legs, groups, qualifiers, koLegs, finalLegs;
    uint8_t bestThirds, thirdPlace, awayGoals;
    int32_t teams;   // the field it completes or cuts the selection to
};
// 0 "Personnalisé" (applies nothing) .. 10 the created clubs' tournament.
extern const CustomPreset CUSTOM_PRESETS[NUM_CUSTOM_PRESETS];
// Format names by definition format 0..3.
extern const char* const CUSTOM_FMT[4];

extern CustomCompDef g_cdef;           // the definition being set up
extern int g_cdefPreset;               // the model shown, 0 "Personnalisé"
extern bool g_cdefTyping;              // the name is being typed
extern std::vector<int> g_customSel;   // team indices chosen, in order
extern int g_customCtrl[NUM_CUSTOM_SLOTS];   // positions in g_customSel the player controls; -1 none

// Applies model `preset` to g_cdef and g_customSel (0 changes nothing): its
// values, its name before " (", then its teams: the created clubs appended
// for the created clubs' tournament, otherwise the selection completed or cut
// to the model's field (a national tournament on an empty list starting from
// the strongest nation).
void customApplyPreset(int preset);
// The user-created clubs, in team order.
std::vector<int> customCreatedClubs();
// Completes g_customSel up to n teams with teams of a level close to the
// selection's (one g_rng draw a candidate); nations when the list starts
// with a nation. Ends shorter when the candidates run out.
void customFillTo(int n);
// The knock-out path of a bracket of n teams: "quarts > demies > finale".
std::string customPlan(int n);
// The course of the competition as set up, as the panel shows it.
std::string customCourse();

// One row of the screen: its id (what it acts on), its label ("caption :
// value" for the rows that hold a value) and its section 0..5.
struct CustomRow {
    int id;
    std::string label;
    int section;
};
constexpr int CROW_NAME = 0, CROW_PRESET = 1, CROW_FORMAT = 2, CROW_TEAMS = 15, CROW_CREATED = 16, CROW_FILL = 17,
              CROW_EMPTY = 18, CROW_SLOT = 19, CROW_LAUNCH = 23, CROW_BACK = 24;
// The rows for the definition as it stands.
std::vector<CustomRow> customRows();
// The corrections made before each frame: a default name, controlled slots
// inside the selection (the first team controlled when none is), groups
// within what the selection allows.
void customFixup();
// Changes value row `id` (1..14, 19..22) by d (-1 or +1).
void customChange(int id, int d);
// Runs action row `id` (0, 15..18, 23, 24).
void customAction(int id);
// Starts the competition as a custom-competition career, or says in the
// toast why not.
void customLaunch();

void screenCustom();
