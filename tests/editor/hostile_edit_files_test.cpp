// The nine edit files written by hand or by other tools, through the readers
// the program uses: special files and files over the size bound are skipped
// with one log line, floods of bad lines are reported boundedly, names are cut
// to what their editors type, byte-order marks and carriage returns are
// taken, every refused or changed line is reported, the good lines are still
// applied and no file is touched. The program itself builds its world on
// such files without hanging or taking much memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/matchday/managers.h"
#include "app/media/media_files.h"
#include "editor/compedit.h"
#include "editor/edit_lines.h"
#include "tests/editor/edit_world.h"
#include "tests/support/sanitized.h"
#include "tests/support/tree_paths.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

// One edit file: a line its reader takes, lines it must refuse or change
// (each reported), and how the program reads it.
struct HostileFile {
    const char* name;
    std::string good;
    // Order matters: the contents test writes the good line first and these after it, so the entry
    // at index i stands on line i + 2 and is looked for there in the log.
    std::vector<std::string> bad;
    // Left empty where the test of overlong names does not apply.
    std::string longName;                                   // a good line with an overlong name
    std::function<void(ScratchStart&)> read;                // reads the file as the program does
    // Has to be false when nothing was read. For the cup line that holds because a default rule
    // has extraTime 1, so a 0 can only come from the file.
    std::function<bool()> applied;                          // the good line was taken
    // Counted in bytes, not characters, over what the last read left in memory.
    std::function<size_t()> longestName;                    // longest name taken
};

bool teamExists(const std::string& name) { return teamNamed(name) >= 0; }

void writeBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

void readManagersFile(ScratchStart& start) {
    // ScratchStart does not forget the managers, so the list and its loaded flag are reset here; a
    // list from an earlier case could otherwise pass for this one.
    g_managers.clear();
    g_managersLoaded = false;
    std::filesystem::current_path(start.dir.path);
    loadManagers();
    std::filesystem::current_path(start.was);
}

// Holds the media list read last. The applied and longestName checks take no arguments, so they
// look here.
std::vector<MediaPair> g_media;
void readMedia(ScratchStart& start, MediaList list) {
    std::filesystem::current_path(start.dir.path);
    g_media = loadMediaList(list);
    std::filesystem::current_path(start.was);
}
bool mediaHas(const std::string& key) {
    return std::any_of(g_media.begin(), g_media.end(), [&](const MediaPair& m) { return m.key == key; });
}
size_t longestMediaKey() {
    size_t n = 0;
    for (const MediaPair& m : g_media) n = std::max(n, m.key.size());
    return n;
}

// A full CLUB line of department 7 with a nation, a region and a district of
// its own, the region and district of the department's first district.
std::string hostileClubLine(const std::string& nation, int region, int district) {
    // The closing -1 chooses no starting division. The fields before it are well formed, so a bad
    // nation, region or district is the only thing a caller's line can be reported for.
    return "CLUB|AS Hostile|ASH|Stade|Ville|7|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2||0||0|000000|000000|000000|0|" +
           nation + fmt("|%d|%d|-1", region, district);
}
int departmentDistrict() {
    // The first district that covers department 7 is taken; -1 when there is none.
    for (int d = 0; d < numDistricts(); ++d)
        for (int dept : districtDepts(d))
            if (dept == 7) return d;
    return -1;
}
// Region and district agree with the department, so the line is taken silently. The cases that
// expect exactly one report rely on that.
const std::string CLUB_GOOD = hostileClubLine("FRA", districtRegion(departmentDistrict()), departmentDistrict());

// One table drives all the content and special-file tests. Each entry pairs a file with its own
// way of being read and checked, so the tests need no knowledge of the formats. It is built anew
// on each call.
std::vector<HostileFile> hostileFiles() {
    const std::string big(3000, 'N');
    return {
        {"clubs_perso.txt",
         CLUB_GOOD,
         {"CLUB|Court", "EDIT|99999999|A|B|C|000000|000000|000000|0|0",
          "CLUB|AS Loin|ASL|S|V|5000|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2||0||0|000000|000000|000000|0|FRA|18|92|-1",
          "CLUB|AS Bornes|ASB|S|V|7|0055A4|FFFFFF|0055A4|1|45.0|1990|-5|1|2|2|2||0||0|000000|000000|000000|0|FRA|18|92|-1"},
         "CLUB|" + std::string(1500, 'C') + "|ASH|Stade|Ville|7|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2||0||0|"
                                             "000000|000000|000000|0|FRA|18|92|-1",
         [](ScratchStart& s) { s.build(); },
         [] { return teamExists("AS Hostile"); },
         [] {
             // Built-in clubs are left out, since their names do not come from the file.
             size_t n = 0;
             for (const Team& t : g_world.teams)
                 if (t.customClub) n = std::max(n, t.name.size());
             return n;
         }},
        {"competitions_perso.txt",
         "CUP|GER|1|0|1|1|0",
         {"CUP|ZZZ|1|1|1|1|0", "REGION|ZZZ|1|Nord", "TIER|0|x", "CUP|GER|1|x|1",
          "XCUP|1|GER|Coupe|0|-1|0|99|999999|0|1|1|1", "XCUP|1|GER|Doublon|0|-1|0|99|16|0|1|1|1"},
         "XCUP|7|GER|" + std::string(60000, 'D') + "|0|-1|0|99|16|0|1|1|1",
         [](ScratchStart& s) { s.build(); },
         [] { return cupRuleFor("GER").extraTime == 0; },
         [] {
             size_t n = 0;
             for (const EditorCupDef& c : g_editorCups) n = std::max(n, c.name.size());
             return n;
         }},
        {"joueurs_perso.txt",
         "PRES|Stade Brestois 29|Claire Présidente|50|Nevers|1",
         {"P|Stade Brestois 29|99|a", "P|Stade Brestois 29|x|a", "PRES|Stade Brestois 29|A|x|B", "Q|x|y|z",
          "PRES|Aucun Club Ainsi|A|50|B|0", "PRES|Stade Brestois 29|Claire Présidente|500|Nevers|1"},
         "PRES|Stade Brestois 29|" + big + "|50|Nevers|1",
         [](ScratchStart& s) { s.build(); },
         [] {
             return std::any_of(g_pres.begin(), g_pres.end(),
                                [](const PresRec& r) { return r.club == "Stade Brestois 29"; });
         },
         [] {
             size_t n = 0;
             for (const PresRec& r : g_pres) n = std::max(n, r.name.size());
             return n;
         }},
        {"staff_perso.txt",
         "S|Adjoint Hostile|0|5|48|Nevers|",
         {"S|x|1", "S|A|x|1|1|B|", "S|A|0|1|500|B|", "S|A|99|9|40|B|"},
         "S|" + std::string(900, 'S') + "|0|5|48|Nevers|",
         [](ScratchStart& s) { s.build(); },
         [] {
             return std::any_of(g_cstaff.begin(), g_cstaff.end(),
                                [](const CustomStaff& m) { return m.name == "Adjoint Hostile"; });
         },
         [] {
             size_t n = 0;
             for (const CustomStaff& m : g_cstaff) n = std::max(n, m.name.size());
             return n;
         }},
        {"managers.txt",
         "Léo Hostile|FRA|1|1|40",
         {"|FRA|1|1|40", "Léo Âge|FRA|1|1|999"},
         std::string(450, 'M') + "|FRA|1|1|40",
         readManagersFile,
         [] {
             return std::any_of(g_managers.begin(), g_managers.end(),
                                [](const ManagerDef& m) { return m.name == "Léo Hostile"; });
         },
         [] {
             size_t n = 0;
             for (const ManagerDef& m : g_managers) n = std::max(n, m.name.size());
             return n;
         }},
        {"sponsors.txt",
         "Sponsor Hostile|logo.png",
         {"|logo.png"},
         std::string(900, 'P') + "|logo.png",
         [](ScratchStart& s) { readMedia(s, MediaList::Sponsors); },
         [] { return mediaHas("Sponsor Hostile"); },
         longestMediaKey},
        {"pubs.txt",
         "TV|pub.png",
         {"TV", "TV|"},
         "",
         [](ScratchStart& s) { readMedia(s, MediaList::Ads); },
         [] { return mediaHas("TV"); },
         longestMediaKey},
        {"musiques_entree.txt",
         "Coupe Hostile|musique.ogg",
         {"Coupe", "|x.ogg", "Coupe Hostile|autre.ogg"},
         "",
         [](ScratchStart& s) { readMedia(s, MediaList::WalkMusic); },
         [] { return mediaHas("Coupe Hostile"); },
         longestMediaKey},
        {"hymnes.txt",
         "FRA|hymne.ogg",
         {"FRA", "|x.ogg", "FRA|autre.ogg"},
         "",
         [](ScratchStart& s) { readMedia(s, MediaList::Anthems); },
         [] { return mediaHas("FRA"); },
         longestMediaKey},
    };
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one byte after each hit, so overlapping matches would count too; the
    // bracketed file names searched for cannot overlap.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The log lines about one file.
int logLinesOf(const std::string& log, const char* name) { return countOf(log, std::string(" [") + name + "]\n"); }

struct HostileEditFiles : ::testing::Test {
    WorldFixture guard;
    // Copied when the fixture is made, before the test body runs, and put back in TearDown even
    // when an assertion has ended the test early.
    std::vector<ManagerDef> managersBefore = g_managers;
    bool managersLoadedBefore = g_managersLoaded;
    void TearDown() override {
        g_managers = managersBefore;
        g_managersLoaded = managersLoadedBefore;
        g_media.clear();
    }
};

// Special files and a file just over the bound: nothing read, one log line,
// nothing waited on, the file left as it was.
TEST_F(HostileEditFiles, SpecialAndOversizedFilesAreSkippedWithOneLine) {
    // File modes do not stop root, so the unreadable case would read the file and fail.
    const bool root = geteuid() == 0;
    for (const HostileFile& file : hostileFiles()) {
        struct Case {
            const char* what;
            // An ASSERT in one of these functions leaves only that function and not the test; the
            // lstat check after the call stops the test if nothing was made.
            std::function<void(const std::string&)> make;
            const char* reason;
        } cases[] = {
            {"pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
            {"directory", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, "not a regular file"},
            {"unreadable",
             [&file](const std::string& p) {
                 writeBytes(p, file.good + "\n");
                 ASSERT_EQ(chmod(p.c_str(), 0), 0);
             },
             "cannot be read"},
            {"over the size bound",
             [&file](const std::string& p) {
                 // Padding with line feeds brings the file to exactly one byte over the bound. The
                 // good line stands at the very front, so a reader that merely stopped at the
                 // bound would still apply it and be caught.
                 std::string bytes = file.good + "\n";
                 bytes.resize(EDIT_FILE_MAX_BYTES + 1, '\n');
                 writeBytes(p, bytes);
             },
             "larger than 16 MB"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ", " + c.what);
            if (root && std::string(c.what) == "unreadable") {
                // Root reads a file whatever its mode: this case needs another user.
                if (std::string(file.name) == "clubs_perso.txt")
                    std::printf("note: running as root, the unreadable-file cases are skipped\n");
                continue;
            }
            // A new directory for each case, since mkfifo and mkdir fail on a name that exists.
            ScratchStart start;
            const std::string path = start.dir.file(file.name);
            c.make(path);
            // lstat looks at the entry itself without opening it, which matters for the pipe.
            struct stat before {};
            ASSERT_EQ(lstat(path.c_str(), &before), 0);
            testing::internal::CaptureStderr();
            // Opening a pipe for reading normally waits for a writer, and none ever comes here, so
            // a reader that opened it plainly would hang at this call.
            file.read(start);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(file.applied());
            // Exactly one line: the file has to be named, but not once for each time the program
            // looks at it.
            EXPECT_EQ(logLinesOf(log, file.name), 1) << log;
            EXPECT_NE(log.find(c.reason), std::string::npos) << log;
            struct stat after {};
            ASSERT_EQ(lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
            // Comes after the modes are compared, as it changes the mode itself.
            chmod(path.c_str(), 0644);
        }
    }
}

// Each line a start takes without its sense, or drops, is named on stderr
// (file, line, reason) and counted for the notice on screen; lines the
// formats call valid stay silent.
TEST_F(HostileEditFiles, EveryLineTakenOrDroppedIsNamed) {
    // The edited club's index comes from the table world, so both EDIT lines point at a real team
    // and only the repetition is at fault.
    const int edited = tableWorld().firstClub + 7;
    const std::string editLine = fmt("EDIT|%d|Club Rebaptisé|CR|Stade|AA0000|FFFFFF|AA0000|0|0\n", edited);
    // A full player line for squad place 3. Given twice, the first is taken silently and the
    // second is the one reported.
    const std::string P_LINE = "P|Stade Brestois 29|3|Joueur|3|10|22|88|87|70|40|10|80|0|0|0|0|3|4|Nevers|-1|90";
    struct Case {
        const char* file;
        std::string bytes;
        // Lines count from 1, and a 0 turns the case round: the file must then be read without a
        // word.
        int line;             // the line named; 0 none
        // Only the start is compared, so a reason may go on after it, as with the note on a last
        // line without a line feed.
        std::string reason;   // the start of its reason
    } cases[] = {
        {"staff_perso.txt", "S|Adjoint Perdu|0|5|48|Nevers|Club Qui N'Existe Pas\n", 1,
         "club \"Club Qui N'Existe Pas\" is no club's name"},
        {"clubs_perso.txt", CLUB_GOOD + "\n" + CLUB_GOOD + "\n", 2, "a second CLUB line of that name"},
        {"clubs_perso.txt", editLine + editLine, 2, fmt("team %d edited again", edited)},
        {"competitions_perso.txt", "REGION|FRA|20|Ma Région\nREGION|FRA|20|Autre Nom\n", 2, "region 20 given twice"},
        {"competitions_perso.txt", "DISTRICT|FRA|200|500|District Perdu\n", 1, "region 500 of the district exists nowhere"},
        {"competitions_perso.txt", "XCUP|1|FRA|Coupe Perdue|1|777|0|99|16|0|1|1|1\n", 1, "area 777 is no region"},
        {"competitions_perso.txt", "XCUP|1|FRA|Coupe Basse|0|-1|50|99|16|0|1|1|1\n", 1, "divisions 51..100 past the"},
        {"joueurs_perso.txt", "PRES|Stade Brestois 29|Claire Présidente|50|Nevers|1\nPRES|Stade Brest", 2,
         "no P line"},
        {"joueurs_perso.txt", P_LINE + "\n" + P_LINE + "\n", 2, "squad place 3 of that club given again: this line wins"},
        {"joueurs_perso.txt", "PRES|Stade Brestois 29|A|50|B|0\nPRES|Stade Brestois 29|C|60|D|0\n", 2,
         "president of that club given again: this line wins"},
        {"clubs_perso.txt", hostileClubLine("ZZZ", 0, -1) + "\n", 1, "nation \"ZZZ\" is no nation's code: a French club"},
        {"clubs_perso.txt", hostileClubLine("FRA", 500, -1) + "\n", 1, "region 500 is no region of FRA"},
        {"clubs_perso.txt", hostileClubLine("FRA", 0, 5000) + "\n", 1, "district 5000 is no district of FRA"},
        {"managers.txt", "# managers : nom|pays (co", 1, "a comment line (the last line, without a line feed"},
        {"sponsors.txt", "|logo.png", 1, "no sponsor name (the last line, without a line feed"},
        {"sponsors.txt", "Sponsor Seul\n", 0, ""},
        {"managers.txt", "Entraîneur Seul\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.bytes);
        ScratchStart start;
        start.dir.write(c.file, c.bytes);
        // Taking the tally also empties it, so this call throws away what earlier reads counted.
        takeEditLinesTally();
        testing::internal::CaptureStderr();
        // The table is searched for the entry of that name, and only its reader runs.
        for (const HostileFile& file : hostileFiles())   // the file read as the program reads it
            if (std::string(c.file) == file.name) file.read(start);
        const std::string log = testing::internal::GetCapturedStderr();
        const EditLinesTally tally = takeEditLinesTally();
        // The silent cases are lines with one field and no more, such as a sponsor without a logo;
        // neither the log nor the tally may mention them.
        if (c.line == 0) {
            EXPECT_EQ(logLinesOf(log, c.file), 0) << log;
            EXPECT_EQ(tally.lines, 0);
            continue;
        }
        EXPECT_EQ(logLinesOf(log, c.file), 1) << log;
        EXPECT_NE(log.find(fmt("EDIT: line %d: ", c.line) + c.reason), std::string::npos) << log;
        // The tally must agree with the log: one line, and its file listed once.
        EXPECT_EQ(tally.lines, 1);
        EXPECT_EQ(tally.files, std::vector<std::string>{c.file});
    }
}

// Contents: each case keeps the good line applied, reports its problems
// within the bound, and leaves the file as it was.
TEST_F(HostileEditFiles, ContentsAreBoundedReportedAndTheGoodLinesKept) {
    for (const HostileFile& file : hostileFiles()) {
        std::string malformed = file.good + "\n";
        for (const std::string& line : file.bad) malformed += line + "\n";
        std::string flood = file.good + "\n";
        // The size stays 64 bytes under the bound, so the file is read and not skipped.
        flood.resize(EDIT_FILE_MAX_BYTES - 64, '|');
        // With a good line of 16 bytes, its line feed is at 16, a bar stays at 17 and a line feed
        // goes to 18, then to each second byte. What follows is millions of lines holding a lone
        // bar.
        for (size_t i = file.good.size() + 2; i < flood.size(); i += 2) flood[i] = '\n';
        // The NUL case gives its length of 9 outright, since a string made from the bare literal
        // would end at the zero byte. The file cut mid-line asks for no report, because half a
        // line may still be a valid shorter one.
        struct Case {
            const char* what;
            std::string bytes;
            // This is a lower bound, so further reports do not fail a case; only the flood has an
            // upper one.
            int reported;   // log lines about the file at least; -1: the flood's bound
        } cases[] = {
            {"wrong shapes, numbers, dangling references and duplicates", malformed, (int)file.bad.size()},
            {"a flood of bad lines", flood, -1},
            {"a byte-order mark and CRLF", "\xEF\xBB\xBF" + file.good + "\r\n" + file.good + "\r\n", 0},
            {"NUL bytes and invalid UTF-8",
             file.good + "\n" + std::string("ab\0cd|ef\n", 9) + "\xFF\xFE|\xC3\n", 1},
            {"a file cut mid-line", file.good + "\n" + file.good.substr(0, file.good.size() / 2), 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ", " + c.what);
            ScratchStart start;
            start.dir.write(file.name, c.bytes);
            testing::internal::CaptureStderr();
            file.read(start);
            const std::string log = testing::internal::GetCapturedStderr();
            // Holds for each content, the flood included: trouble further down never costs the
            // good line at the top.
            EXPECT_TRUE(file.applied());
            const int lines = logLinesOf(log, file.name);
            if (c.reported < 0) {
                // The one extra line is the closing summary, which also ends with the file's name
                // and so is counted with the rest.
                EXPECT_LE(lines, EDIT_REPORT_LINES + 1) << log.substr(0, 4000);
                EXPECT_NE(log.find("more lines refused or changed, not listed [" + std::string(file.name) + "]"),
                          std::string::npos);
            } else {
                EXPECT_GE(lines, c.reported) << log;
                for (int i = 0; i < (int)file.bad.size() && c.reported == (int)file.bad.size(); ++i)
                    EXPECT_NE(log.find(fmt("line %d: ", i + 2)), std::string::npos) << "line " << i + 2 << "\n" << log;
            }
            // Compared byte for byte, so a reader that rewrote the file, even only its line ends,
            // would fail.
            EXPECT_EQ(start.dir.read(file.name), c.bytes) << "the file is left as it was";
        }
        if (!file.longName.empty()) {
            SCOPED_TRACE(std::string(file.name) + ", an overlong name");
            ScratchStart start;
            // The long line goes first, so the good one after it also shows that reading went on
            // past it.
            start.dir.write(file.name, file.longName + "\n" + file.good + "\n");
            testing::internal::CaptureStderr();
            file.read(start);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(file.applied());
            // Either outcome passes: the name cut to 40 bytes, or the whole line refused so that
            // nothing of it is in memory. One of the two has to be logged, as checked next.
            EXPECT_LE(file.longestName(), 40u);
            EXPECT_GE(logLinesOf(log, file.name), 1) << log;
        }
    }
}

// The program builds its world on hostile club, competition and player files
// (a pipe among them) without hanging, crashing or taking much memory.
TEST_F(HostileEditFiles, TheProgramStartsOnHostileFilesWithinMemory) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "its bounds of memory and time are the plain build's";
    ScratchStart start;
    // No one writes to this pipe, so a start that waited on it would never end.
    ASSERT_EQ(mkfifo(start.dir.file("clubs_perso.txt").c_str(), 0644), 0);
    std::string players;
    const std::string bad = "P|Stade Brestois 29|3|a|b|c|d|e|f\n";
    // Fills the file with as many copies as fit while leaving 4096 bytes spare, so it is read in
    // full and not refused for its size.
    for (size_t n = 0; n < (EDIT_FILE_MAX_BYTES - 4096) / bad.size(); ++n) players += bad;
    start.dir.write("joueurs_perso.txt", players);
    // Each CLUBS line is 65,012 bytes long and is added only while more than 70,000 are free, so
    // the file ends just under the bound. The lines hold almost nothing but separators, to tempt a
    // reader into storing masses of empty entries.
    std::string comps = "PYR|GER|1\n";
    while (comps.size() < EDIT_FILE_MAX_BYTES - 70000) comps += "CLUBS|0|0|" + std::string(65000, ';') + "a\n";
    start.dir.write("competitions_perso.txt", comps);
    const std::string game = std::string(ZV_BUILD_DIR) + "/zorvane";
    const std::string dir = start.dir.path;
    // A pipe closed by the child's exec: the parent reads the new program's
    // memory only once it runs.
    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    // Flushed before the fork, or text still in the buffers could be written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        // Codes 90 and 91 are kept for a child that never became the program, by a failed chdir or
        // exec; the check on the exit status below tells them from the program's own results.
        if (chdir(dir.c_str()) != 0) _exit(90);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The alarm outlives the exec. When it fires, its signal kills the program, so the test
        // sees an end that is no normal exit.
        alarm(120);   // a hang ends the run, failing the test below
        execl(game.c_str(), game.c_str(), "--validate-france", (char*)nullptr);
        _exit(91);
    }
    // The parent has to drop its own writing end, or the read below would never reach the end of
    // the pipe.
    close(ready[1]);
    ASSERT_GT(pid, 0);
    char none = 0;
    // Nothing is ever written, so the read returns 0 once the child's end closes, by the exec or
    // by an early exit. Only an interrupted read is tried again.
    while (read(ready[0], &none, 1) < 0 && errno == EINTR) {
    }
    close(ready[0]);
    // The child's own high-water mark, read while it runs (its rusage would
    // count the pages of this process it was forked from).
    int status = 0;
    long peakKb = 0;
    for (;;) {
        // WNOHANG gives 0 while the child runs, so the loop goes on sampling its memory until the
        // child's pid comes back.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        ASSERT_GE(ended, 0);
        if (ended == pid) break;
        // The file can lack the line or be gone as the child ends; peakKb then keeps the earlier
        // figure. The text after the six characters of "VmHWM:" is blanks, a number and a unit, of
        // which stol takes the number.
        std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(proc, line);)
            if (line.rfind("VmHWM:", 0) == 0) peakKb = std::max(peakKb, std::stol(line.substr(6)));
        usleep(2000);
    }
    // Asserted before WEXITSTATUS is used, which has a meaning only for a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_LT(WEXITSTATUS(status), 90);
    // Without a single sample the peak would stay 0 and the upper limit would pass without proving
    // anything.
    EXPECT_GT(peakKb, 0);
    // The limit is 204,800 kilobytes, or 200 MB, against two files of nearly 16 MB each.
    EXPECT_LT(peakKb, 200L * 1024) << "kilobytes";
}

}  // namespace
