// The one line reader of the player's edit files, its checked field parses
// and the cleaning of the texts they write.
//
// The files live in the data directory (the working directory) under fixed
// names; no field of any of them is ever taken as a path. A file is read as
// whole lines of at most its limit in bytes (the line feed and the carriage
// returns before it removed); a longer line is skipped whole, never cut into
// records. Every refused line leaves one log line:
//   "EDIT: line 12: department 5000 outside -1..100 [clubs_perso.txt]"
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

constexpr const char* CLUBS_EDIT_FILE = "clubs_perso.txt";
constexpr const char* PLAYERS_EDIT_FILE = "joueurs_perso.txt";
constexpr const char* STAFF_EDIT_FILE = "staff_perso.txt";
constexpr size_t CLUBS_LINE_MAX = 2047;     // bytes of a line, line feed aside
constexpr size_t PLAYERS_LINE_MAX = 2047;
constexpr size_t STAFF_LINE_MAX = 1023;
constexpr size_t EDIT_NAME_MAX = 40;        // bytes of a person's name or birthplace read from a file
constexpr size_t EDIT_CLUB_NAME_MAX = 80;   // bytes of a club's name read from a file: past every built-in one

// One line of an edit file, split at '|'.
struct EditLine {
    const char* file = "";          // the file's name, for the log
    int number = 0;                 // 1 for the first line
    std::vector<std::string> fields;
    bool lineFeed = true;           // a line feed ended it; false: the file's last line, maybe cut
};

constexpr int64_t EDIT_FILE_MAX_BYTES = 16 * 1024 * 1024;   // no real edit file comes near
constexpr int EDIT_REPORT_LINES = 20;                        // problem lines logged per reading of a file

// Opens an edit file of the data directory for reading: a regular file of at
// most EDIT_FILE_MAX_BYTES, opened without ever waiting (a named pipe is
// refused, not waited on). Null for a missing file, silently; anything else
// refused (a directory, a pipe, a device, an unreadable or too big file) is
// logged once: "EDIT: not a regular file, skipped [hymnes.txt]".
std::FILE* openEditFile(const char* name);

// One reading of a file: while one is open (they nest), the file's problem
// lines are logged up to EDIT_REPORT_LINES, the others counted, and the count
// is logged in one line when the outermost ends.
class EditReport {
public:
    explicit EditReport(const char* file);
    ~EditReport();
    EditReport(const EditReport&) = delete;
    EditReport& operator=(const EditReport&) = delete;

private:
    std::string file_;
};

// Drops the UTF-8 byte-order marks that start a line. It starts the files some
// editors save; one at the start of a later line (a file pasted into another)
// is as invisible, and a line kept with it would not read back the same once
// written first in a file.
void dropByteOrderMark(std::string& line);

// Reads the next line of `in` into `line` (its line feed and the carriage
// returns before it removed), keeping at most `limit` + 1 bytes; `tooLong`
// tells a line over the limit, whose bytes are read up to its end and
// dropped, and `lineFeed` (when given) whether a line feed ended it. False
// at the end of the file.
bool readEditLine(std::FILE* in, size_t limit, std::string& line, bool& tooLong, bool* lineFeed = nullptr);
// The reason a line is refused, which says so when the line is the file's
// last and no line feed ends it: a file cut while it was written.
std::string refusalOfLine(const std::string& reason, bool lineFeed);
// Calls `apply` for each line of `in` that fits within `limit` bytes, in file
// order, a byte-order mark before the first dropped; the callback answers an
// empty text to take the line, else the reason it refuses it, which is
// logged (a line it takes but changes it logs itself). A line over the limit
// is logged and skipped. The whole is one reading (EditReport).
void forEachEditLine(std::FILE* in, const char* file, size_t limit,
                     const std::function<std::string(const EditLine&)>& apply);
// Logs a refused or changed line: "EDIT: line N: reason [file]", within the
// bound of the file's reading (see EditReport).
void logEditLine(const char* file, int number, const std::string& reason);

// The lines refused or changed since the last call (since the start for the
// first), all files and threads together: the number of lines (one however
// many reasons it has) and the files, in the order they were first named.
struct EditLinesTally {
    int lines = 0;
    std::vector<std::string> files;
};
EditLinesTally takeEditLinesTally();

// Checked parses: nothing when the field is not a whole number of its kind.
std::optional<int64_t> editInt(const std::string& field);     // decimal, optional sign
std::optional<uint32_t> editColour(const std::string& field); // hexadecimal, optional "0x", 0..0xFFFFFF
std::optional<double> editFloat(const std::string& field);    // decimal, finite

// A text field as read: bytes that are not UTF-8 become '?'.
std::string editText(const std::string& field);
// A name read from a file: editText, cut to `maxBytes` at a character boundary.
std::string editName(const std::string& field, size_t maxBytes = EDIT_NAME_MAX);
// A text to write: '|', carriage returns and line feeds removed.
std::string cleanEditText(const std::string& text);
