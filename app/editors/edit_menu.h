// The editor menu (screen 18), reached from the main menu: the ten editors
// and customisation screens in three groups (clubs, persons, competitions)
// and a back entry, a panel describing the highlighted entry, the count of
// the player's created and modified clubs, and where the edits are kept.
#pragma once

#include <string>

#include "app/widgets.h"

extern ListW g_edMenuLW;  // the menu's list

constexpr int EDIT_MENU_ENTRIES = 11;    // ten editors and "Retour"

// Created clubs (custom flag) and modified built-in clubs (edited flag, no
// custom flag) over every team.
struct EditCounts {
    int created = 0;
    int modified = 0;
};
// The counts, kept between frames: taken again when the team count or the
// world's build changes, or after editorsChanged.
EditCounts editCounts();
// An editor saved a club (created, changed, renamed): what is kept between
// frames from the clubs (these counts, the database editor's club list) is
// taken again.
void editorsChanged();
int editorChanges();   // editorsChanged calls so far
// "%d club%s créé%s   -   %d club%s modifié%s", plural from 2.
std::string editCountLine(const EditCounts& counts);

// The group of entry 0..10 (0 clubs, 1 persons, 2 competitions, 3 back) and
// the entry's label for this many created clubs.
int editMenuGroup(int entry);
// The entry opens its group: its group's name is drawn on it.
bool editMenuGroupHead(int entry);
std::string editMenuLabel(int entry, int created);
// Does what entry 0..10 does: resets the target screen's state and opens it.
void editMenuOpen(int entry);

void screenEditMenu();
