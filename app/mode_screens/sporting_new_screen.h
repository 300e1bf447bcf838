// The sporting-director creation screen (screen 78): the player names his
// director, sets his age, nationality, experience, reputation, speciality,
// philosophy and background, then picks a club (row 9, through the club
// picker, which hands the club to sdBegin) or starts without one (row 10).
// The form's state is in sporting_new.h; openSportingNew prepares it.
#pragma once

#include <string>

// The form's twelve rows, top to bottom.
enum SportingNewRow : int {
    SDN_ROW_FIRST = 0, SDN_ROW_LAST, SDN_ROW_AGE, SDN_ROW_NATION, SDN_ROW_EXPERIENCE, SDN_ROW_REPUTATION,
    SDN_ROW_SPECIALITY, SDN_ROW_PHILOSOPHY, SDN_ROW_BACKGROUND, SDN_ROW_PICK, SDN_ROW_NO_CLUB, SDN_ROW_CANCEL,
    SDN_ROWS,
};
inline constexpr int SDN_NAME_MAX = 30;   // bytes typed into a name

// The text of a form row for the director being made (French source).
std::string sportingNewRowText(int row);
// A step `d` (-1 or +1) on rows 2..8; other rows do nothing. A background
// step also sets the reputation and experience that background starts with.
void sportingNewChange(int row, int d);
// The name of speciality 0..14: the director's twelve skills, then the
// coach management, the president's diplomacy and the sporting vision.
const char* sportingSpecialityName(int speciality);

// One frame of screen 78.
void screenSportingNew();
