/*
 * Reads '|'-separated text files line by line and turns bad input into bounded log output.
 * forEachEditLine drives the work: it opens an EditReport, takes lines from readEditLine, splits
 * them and hands them to a callback, whose non-empty answer goes to logEditLine. Two states sit
 * behind the log: a per-thread count by file name, which limits what is printed while a report is
 * open, and a process-wide tally under a mutex, which takeEditLinesTally empties. The field
 * parsers share no state and answer nothing for bad input instead of logging.
 */
#include "editor/edit_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "world/text.h"

namespace {

// Length of the UTF-8 sequence starting at text[i], 0 when it is not one.
size_t utf8Length(const std::string& text, size_t i) {
    const unsigned char c = (unsigned char)text[i];
    size_t n = 0;
    uint32_t code = 0;
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) n = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, code = c & 0x07;
    else return 0;
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char d = (unsigned char)text[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

// The problem lines of the files being read on this thread.
struct ReportCount {
    int depth = 0;
    int shown = 0;
    int hidden = 0;
};
// Keyed by file name and kept per thread, so it needs no lock; an EditReport must end on the
// thread that opened it.
thread_local std::map<std::string, ReportCount> t_reports;

// Every line logged since the last take, for the start's notice on screen.
struct Tally {
    std::mutex lock;
    std::vector<std::string> files;   // first named first
    std::map<std::string, int> lastLine;
    int lines = 0;
};
Tally& tally() {
    static Tally t;
    return t;
}

void countLine(const char* file, int number) {
    Tally& t = tally();
    std::lock_guard<std::mutex> hold(t.lock);
    auto [it, added] = t.lastLine.try_emplace(file, number);
    if (added) t.files.push_back(file);
    else if (it->second == number) return;   // another reason of the same line
    it->second = number;
    ++t.lines;
}

}  // namespace

std::FILE* openEditFile(const char* name) {
    // O_NONBLOCK makes opening a named pipe return at once, so that the type check below can
    // refuse it.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT)
            std::fprintf(stderr, "EDIT: cannot be read (%s), skipped [%s]\n", std::strerror(errno), name);
        return nullptr;
    }
    struct stat info {};
    const char* refused = nullptr;
    // Examines the open descriptor, not the name, so the file checked is the one that will be
    // read.
    if (::fstat(fd, &info) != 0) refused = "cannot be examined";
    else if (!S_ISREG(info.st_mode)) refused = "not a regular file";
    else if (info.st_size > EDIT_FILE_MAX_BYTES) refused = "larger than 16 MB";
    if (refused) {
        std::fprintf(stderr, "EDIT: %s, skipped [%s]\n", refused, name);
        ::close(fd);
        return nullptr;
    }
    std::FILE* in = ::fdopen(fd, "rb");
    // The stream owns the descriptor once fdopen succeeds; only on failure must it be closed here.
    if (!in) ::close(fd);
    return in;
}

EditReport::EditReport(const char* file) : file_(file) {
    ReportCount& count = t_reports[file_];
    // Only the outermost report resets the counts; a nested one goes on with the same allowance.
    if (count.depth++ == 0) count.shown = count.hidden = 0;
}

EditReport::~EditReport() {
    ReportCount& count = t_reports[file_];
    if (--count.depth > 0) return;
    if (count.hidden > 0)
        std::fprintf(stderr, "EDIT: %d more lines refused or changed, not listed [%s]\n", count.hidden, file_.c_str());
    t_reports.erase(file_);
}

void dropByteOrderMark(std::string& line) {
    // marks never passes the end of the line, since it grows only after three matching bytes, so
    // compare cannot throw.
    size_t marks = 0;
    while (line.compare(marks, 3, "\xEF\xBB\xBF") == 0) marks += 3;
    line.erase(0, marks);
}

bool readEditLine(std::FILE* in, size_t limit, std::string& line, bool& tooLong, bool* lineFeed) {
    line.clear();
    tooLong = false;
    int c = 0;
    bool any = false;
    bool ended = false;
    // The file is this thread's alone: the unlocked read spares a lock per byte.
    while ((c = getc_unlocked(in)) != EOF) {
        any = true;
        if (c == '\n') {
            ended = true;
            break;
        }
        // One byte past the limit is kept to reveal a line that is too long. It also leaves room
        // for a carriage return: with a limit of 2047, a full line and its '\r' store 2048 bytes
        // and come back to 2047 below.
        if (line.size() <= limit) line.push_back(static_cast<char>(c));
    }
    if (lineFeed) *lineFeed = ended;
    // An empty line has at least its line feed and still answers true; only a read that meets the
    // end at once answers false.
    if (!any) return false;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    tooLong = line.size() > limit;
    return true;
}

std::string refusalOfLine(const std::string& reason, bool lineFeed) {
    return lineFeed ? reason : reason + " (the last line, without a line feed: the file may have been cut)";
}

EditLinesTally takeEditLinesTally() {
    Tally& t = tally();
    std::lock_guard<std::mutex> hold(t.lock);
    EditLinesTally taken{t.lines, std::move(t.files)};
    // A moved-from vector has no guaranteed content, so it is cleared before the next count
    // starts.
    t.files.clear();
    t.lastLine.clear();
    t.lines = 0;
    return taken;
}

void logEditLine(const char* file, int number, const std::string& reason) {
    // Counted before the display limit is looked at, so the tally includes lines that are not
    // printed.
    countLine(file, number);
    auto it = t_reports.find(file);
    // The limit holds only while a report is open for this file. With 20 allowed, 25 calls print
    // 20 lines and leave 5 for the closing message; without a report every call prints.
    if (it != t_reports.end() && it->second.shown >= EDIT_REPORT_LINES) {
        ++it->second.hidden;
        return;
    }
    if (it != t_reports.end()) ++it->second.shown;
    // A reason quotes the file's bytes: it is cut so that one line of the log stays short.
    const std::string shown = reason.size() > 200 ? std::string(utf8Cut(reason, 200)) + "..." : reason;
    std::fprintf(stderr, "EDIT: line %d: %s [%s]\n", number, shown.c_str(), file);
}

void forEachEditLine(std::FILE* in, const char* file, size_t limit,
                     const std::function<std::string(const EditLine&)>& apply) {
    EditReport report(file);
    // One EditLine is reused for the whole file, so the callback must copy whatever it keeps after
    // returning.
    EditLine line;
    line.file = file;
    std::string text;
    bool tooLong = false;
    bool lineFeed = true;
    while (readEditLine(in, limit, text, tooLong, &lineFeed)) {
        // Empty and refused lines are numbered too, so the logged number matches the one a text
        // editor shows.
        ++line.number;
        dropByteOrderMark(text);
        if (tooLong) {
            logEditLine(file, line.number, refusalOfLine(fmt("longer than %zu bytes", limit), lineFeed));
            continue;
        }
        if (text.empty()) continue;
        // A NUL byte would end the text the splitter sees: such a line is no record.
        if (text.find('\0') != std::string::npos) {
            logEditLine(file, line.number, refusalOfLine("NUL byte", lineFeed));
            continue;
        }
        line.fields = splitOn(text.c_str(), '|');
        line.lineFeed = lineFeed;
        const std::string refused = apply(line);
        if (!refused.empty()) logEditLine(file, line.number, refusalOfLine(refused, lineFeed));
    }
}

std::optional<int64_t> editInt(const std::string& field) {
    const char* first = field.data();
    const char* last = first + field.size();
    // from_chars accepts '-' but not '+', so a leading plus is stepped over first.
    if (first != last && *first == '+') ++first;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole field must be consumed: "12a" stops at 'a' and gives nothing, as do an empty
    // field, "+" alone and a value past 64 bits.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<uint32_t> editColour(const std::string& field) {
    const char* first = field.data();
    const char* last = first + field.size();
    // The prefix is dropped only when something follows it: "0x" alone parses as 0, stops at 'x'
    // and is refused.
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) first += 2;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc() || end != last || first == last || value > 0xFFFFFF) return std::nullopt;
    return (uint32_t)value;
}

std::optional<double> editFloat(const std::string& field) {
    const char* first = field.data();
    const char* last = first + field.size();
    if (first != last && *first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string editText(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size();) {
        const size_t n = utf8Length(field, i);
        if (n == 0) {
            out.push_back('?');
            ++i;
        } else {
            out.append(field, i, n);
            i += n;
        }
    }
    return out;
}

std::string editName(const std::string& field, size_t maxBytes) {
    // Bad bytes are replaced before the cut, so the character boundary is sought in well-formed
    // UTF-8.
    return std::string(utf8Cut(editText(field), maxBytes));
}

std::string cleanEditText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // These characters separate fields and lines; one left in a name would split its record at the
    // next reading.
    for (char c : text)
        if (c != '|' && c != '\r' && c != '\n') out.push_back(c);
    return out;
}
