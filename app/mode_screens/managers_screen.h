// Screen 47, the managers editor: the user-made managers of "managers.txt"
// listed, created, deleted and edited (name, nationality, looks, age, birth
// date and place, coach licence, gender) beside a portrait, and the one a new
// career uses chosen. Every change is written to the file at once.
#pragma once

#include <string>

// The coach licences by the profile's diploma 0..3.
extern const char* const DIPLOMAS[4];

// The text of editor row 0..12 for the profile being edited.
std::string managerRowText(int row);
// Changes editor row 1..9 of the profile being edited by d (-1 left, +1 right)
// and writes the file.
void managerChange(int row, int d);
// Deletes profile k: the choice follows the profile it named, or is cleared
// with it; back to the list; the file written.
void managerDelete(int k);

void screenManagers();
