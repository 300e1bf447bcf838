// Manager profiles: the identities the player takes in a club or coach
// career (name, nationality, looks, age, birth date and place, diploma,
// gender), kept in "managers.txt" beside the program.
//
// The file is read once per run into g_managers; afterwards the list lives in
// memory and every change goes through the managers screen (47), which writes
// it back whole. A career needs a manager: requireManager makes sure one
// exists and is chosen, applyChosenManager copies it into the career.
//
// The file: a header line, then one line per profile
//   name|nation code|skin|hair|age|day|month|birthplace|diploma|gender
// Missing fields keep their defaults; numbers that are not numbers read 0 and
// are then brought into range; a line longer than 511 bytes is skipped. The
// lines are read and their problems logged as the other edit files' are
// (editor/edit_lines).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/widgets.h"

struct ManagerDef {
    std::string name;            // never empty in g_managers
    std::string nation = "FRA";  // three-letter code of NATIONS
    int skin = 0;                // 0..5 (SKIN_NAMES)
    int hair = 0;                // 0..6 (HAIR_NAMES)
    int age = 45;                // 25..85
    int birthDay = 1;            // 1..31
    int birthMonth = 1;          // 1..12
    std::string birthplace = {};
    int diploma = 0;             // 0 Pro, 1 A, 2 B, 3 none
    int gender = 0;              // 0 man, 1 woman
};

constexpr const char* MANAGERS_FILE = "managers.txt";
constexpr int MANAGER_LINE_MAX = 511;   // longest line the file format holds, in bytes
constexpr size_t MANAGER_NAME_MAX = 40; // bytes of a name or birthplace, typed or read
constexpr int MAX_MANAGERS = 1000;      // profiles read from the file
// The file's first line, newline included (148 bytes).
extern const char* const MANAGERS_HEADER;

extern std::vector<ManagerDef> g_managers;  // in file order
extern int g_managerSel;                    // profile chosen for the next career; out of range: none
extern bool g_managersLoaded;               // the file has been read in this run

// The managers screen's state, which requireManager sets before opening it.
extern int g_mgEdit;        // profile being edited
extern int g_mgField;       // field being edited, 0 the name
extern bool g_mgTyping;     // typing into the field
extern ListW g_mgLW;        // its list
extern int g_mgReturn;      // screen to return to; -1 the editor menu
extern void (*g_mgResume)();  // the career start that asked for a manager, run again by "Terminé"; null none

// Reads "managers.txt" into g_managers, the first time only in a run. A
// missing file leaves the list as it is.
void loadManagers();
// Writes g_managers to "managers.txt" through a temporary file, so that a
// failed write keeps the saved profiles (and is logged).
void saveManagers();
// One profile line as the file holds it, without its newline; and its reading
// (false for a line that gives no profile: empty, a comment, an empty name).
std::string managerLine(const ManagerDef& m);
bool parseManagerLine(const std::string& line, ManagerDef& out);
// Appends the profiles of an open file, logging the lines refused or changed.
void readManagers(std::FILE* in, std::vector<ManagerDef>& out);

// True when a career may start with a manager. With no profile at all it
// makes "Nouveau manager", writes the file, opens the managers screen on its
// name and answers false: "Terminé" there goes back to `back` and runs
// `resume`, the start that asked, again; Back only goes back. With profiles
// and none chosen it chooses the first and says so in a toast.
bool requireManager(int back, void (*resume)());
// Copies the chosen profile into the career's manager (the diploma stays
// out); with none chosen the career's manager is anonymous.
void applyChosenManager();
