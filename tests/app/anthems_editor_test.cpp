// The anthem editor (screen 70) and the anthem files through the shell's
// frame on the real world: the nations listed and their order, the page's
// removal, the way back to the list, drops, the file browser, saves that
// fail, and the reading of "hymnes.txt". Pictures:
// build/test-output/anthems_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/media/anthem_files.h"
#include "app/media/walk_music.h"
#include "app/screens.h"
#include "audio/audio.h"
#include "career/international/intl.h"
#include "render/layout_record.h"
#include "render/text_verbatim.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "world/text.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

// Plays the anthem editor through its globals: a test picks a screen and nation, runs frames with
// keys or dropped files, then compares the toast, the audio layer's table of files and the saved
// text. g_anSel is -1 on the list and a nation's index on its page, while g_anLW holds the
// selection for both, so a jump to a page resets it. The table outlives a test, so it is emptied
// before and after. An empty path removes an entry, and the copied map keeps the loop off the
// table it changes.
void clearAnthemFiles() {
    const std::map<std::string, std::string> files = audioAnthemFiles();
    for (const auto& entry : files) audioSetAnthemFile(entry.first, "");
}

class AnthemsEditor : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        clearAnthemFiles();
        // With the flag set, loadAnthemFiles() leaves the table alone; the reading test clears the
        // flag to get a real load.
        g_anLoaded = true;
        g_anBrowse = false;
        g_anFiles = FileBrowser{};
    }
    void TearDown() override {
        clearAnthemFiles();
        g_anLoaded = false;
        g_anFiles = FileBrowser{};
        EditorsTest::TearDown();
    }
    // The page of the nation with this code.
    void page(const char* code) {
        g_screen = SCR_ANTHEMS;
        g_anSel = World::nationIndex(code);
        // A fresh ListW starts at the top of the page's menu; a row left over from the list would
        // point at some menu entry instead.
        g_anLW = ListW{};
        frame();
    }
    void drop(const std::string& path) {
        const char* paths[] = {path.c_str()};
        headlessDropFiles(paths, 1);
        frame();
    }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next step; binary mode keeps \r\n as given.
        std::ofstream(scratch.file(name), std::ios::binary) << bytes;
    }
};

TEST_F(AnthemsEditor, TheListLeavesOutTheIneligibleNationAndSortsNamesByTheirBytes) {
    const std::vector<int> nations = anthemNations();
    const int russia = World::nationIndex("RUS");
    // A code the world does not know would be missing from the list for the wrong reason.
    ASSERT_GE(russia, 0);
    ASSERT_FALSE(nationEligible(russia));
    EXPECT_EQ(std::find(nations.begin(), nations.end(), russia), nations.end());
    size_t firstAccented = nations.size();
    for (size_t i = 0; i < nations.size(); ++i) {
        const std::string& name = g_world.teams[nations[i]].name;
        if (i > 0) {
            EXPECT_LE(g_world.teams[nations[i - 1]].name, name);
        }
        // É is the bytes C3 89 in UTF-8, above the ASCII letters, so byte order puts such names
        // after the plain ones. The list's size stands for "not found yet".
        if (name.rfind("É", 0) == 0 && firstAccented == nations.size()) firstAccented = i;
    }
    ASSERT_LT(firstAccented, nations.size()) << "a nation whose name starts with É";
    // Where char is signed, C3 would read as -61 and fail the comparison without the cast.
    for (size_t i = firstAccented; i < nations.size(); ++i)
        EXPECT_GE((unsigned char)g_world.teams[nations[i]].name[0], 0xC3u) << g_world.teams[nations[i]].name;
    const int real = realAnthemCount(nations);
    EXPECT_GT(real, 6);
    EXPECT_LT(real, (int)nations.size());
}

TEST_F(AnthemsEditor, LeavingAPageFarDownComesBackOnItsNationInView) {
    const std::vector<int> nations = anthemNations();
    const int pos = (int)nations.size() - 3;
    g_screen = SCR_ANTHEMS;
    g_anLW = ListW{pos, 0, -1.0f};
    frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_anSel, nations[pos]);
    EXPECT_EQ(g_anLW.sel, 0) << "the list state now serves the page's menu";
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_anSel, -1);
    frame();
    EXPECT_EQ(g_anLW.sel, pos);
    // The selected row must lie in the 18 rows from top: for pos 57, top may be 40 to 57.
    EXPECT_LE(g_anLW.top, pos);
    EXPECT_LT(pos, g_anLW.top + 18);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
}

TEST_F(AnthemsEditor, DropsAndTheMenuChangeTheTableAndTheFileAtOnce) {
    g_screen = SCR_ANTHEMS;
    frame();
    drop("/m/a.ogg");
    EXPECT_EQ(g_toast, "Choisissez d'abord une sélection");
    page("FRA");
    drop("/m/notes.txt");
    EXPECT_EQ(g_toast, "Format non reconnu (OGG, MP3, WAV, FLAC)");
    // The extension is accepted here; the line break is what gets the path refused. Written to the
    // file it would end France's line and start an entry for ENG.
    drop("/m/a\nENG|b.ogg");
    EXPECT_EQ(g_toast, "Chemin de fichier trop long ou invalide");
    EXPECT_EQ(audioAnthemFile("FRA"), "");
    drop("/m/a.ogg");
    EXPECT_EQ(g_toast, "Hymne associé : a.ogg");
    EXPECT_EQ(fileText(ANTHEM_FILES_FILE), "FRA|/m/a.ogg\n");
    frame();
    save("anthems_missing_file");

    // "Retirer le fichier", also for a nation without one.
    for (const char* code : {"FRA", "ARG"}) {
        page(code);
        // Row 2 of the page's menu removes the file, row 1 opens the browser. ARG has no entry,
        // and still gets the same toast and an empty file.
        g_anLW.sel = 2;
        tap(KEY_ENTER);
        EXPECT_EQ(g_toast, "Hymne intégré rétabli") << code;
        EXPECT_EQ(fileText(ANTHEM_FILES_FILE), "") << code;
    }
}

// A real score's long title runs to the row's end; once a file is chosen it
// stops before the file's name, cut between words.
TEST_F(AnthemsEditor, ALongTitleTakesTheRowUntilAFileIsChosen) {
    const std::string title = audioAnthemName("RSA");
    // A title that already fitted in 176 pixels would leave nothing to cut.
    ASSERT_GT(textWidthVerbatim(title, 10), 176) << title;
    // Records one frame of the list and returns the drawn text that starts with "Nkosi", a
    // beginning that survives the cut. An empty result means the title was not drawn.
    auto drawnTitle = [&] {
        g_screen = SCR_ANTHEMS;
        g_anSel = -1;
        g_anLW = ListW{};
        layoutStart();
        frame();
        std::string found;
        for (const LayoutText& t : layoutFrame().texts)
            if (t.text.rfind("Nkosi", 0) == 0) found = t.text;
        layoutStop();
        return found;
    };
    EXPECT_EQ(drawnTitle(), title);
    audioSetAnthemFile("RSA", "/m/hymne.ogg");
    const std::string cut = drawnTitle();
    EXPECT_LE(textWidthVerbatim(cut, 10), 176);
    EXPECT_EQ(cut, "Nkosi Sikelel’ iAfrika (National...") << "cut after a whole word";
}

TEST_F(AnthemsEditor, TheBrowserOpensInTheAnthemsFolderAndAssignsTheChosenFile) {
    ASSERT_EQ(mkdir(scratch.file("hymnes").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(scratch.file("hymnes/vieux").c_str(), 0755), 0);
    for (const char* name : {"hymnes/b.MP3", "hymnes/a.flac", "hymnes/notes.txt", "hymnes/.cache.ogg"})
        write(name, "x");
    page("FRA");
    g_anLW.sel = 1;
    tap(KEY_ENTER);
    ASSERT_TRUE(g_anBrowse);
    frame();
    // Six entries were possible with the parent row; notes.txt is no music and .cache.ogg is
    // hidden, so four stay. Folders come before files, and the extension's case does not matter.
    ASSERT_EQ(g_anFiles.rows.size(), 4u);
    EXPECT_EQ(g_anFiles.rows[0].label, ".. (dossier parent)");
    EXPECT_EQ(g_anFiles.rows[1].label, "[vieux]");
    EXPECT_EQ(g_anFiles.rows[2].label, "a.flac");
    EXPECT_EQ(g_anFiles.rows[3].label, "b.MP3");
    save("anthems_browser");
    g_anFiles.lw.sel = 3;
    tap(KEY_ENTER);
    EXPECT_FALSE(g_anBrowse);
    EXPECT_EQ(g_toast, "Hymne associé : b.MP3");
    EXPECT_EQ(fileText(ANTHEM_FILES_FILE), "FRA|" + g_anFiles.rows[3].path + "\n");

    // A file that cannot be written says so; the table keeps the change.
    ASSERT_EQ(mkdir(scratch.file("hymnes.txt.tmp").c_str(), 0755), 0);
    // The directory made above occupies the name of the temporary file, which therefore cannot be
    // opened for writing.
    g_anLW.sel = 2;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer hymnes.txt");
    EXPECT_EQ(audioAnthemFile("FRA"), "");
}

TEST_F(AnthemsEditor, TheFileIsReadOnceLineByLine) {
    // Traced line by line: FRA is set, then removed by its empty path; ENG keeps its last line
    // without the \r; fra is a separate key, as case counts. The lines without a code or without a
    // bar are skipped, and so is ITA's overlong path. ESP splits at the first bar, so the second
    // stays in the path.
    write("hymnes.txt", "FRA|/h/a.ogg\nFRA|\nENG|/h/a.ogg\nENG|/h/b.ogg\r\nfra|/h/c.ogg\n|/h/d.ogg\nGER /h/e.ogg\n" +
                            std::string("ITA|") + std::string(1300, 'x') + "\nESP|/h/f|g.ogg\n");
    g_anLoaded = false;
    loadAnthemFiles();
    const std::map<std::string, std::string> expected{
        {"ENG", "/h/b.ogg"}, {"ESP", "/h/f|g.ogg"}, {"fra", "/h/c.ogg"}};
    EXPECT_EQ(audioAnthemFiles(), expected);
    audioSetAnthemFile("ENG", "");
    // The file still holds ENG at this point, so a second real read would bring it back.
    loadAnthemFiles();
    EXPECT_EQ(audioAnthemFile("ENG"), "") << "read once a run";
    ASSERT_TRUE(saveAnthemFiles());
    // Lines follow the map's key order, in which capitals come before small letters.
    EXPECT_EQ(fileText(ANTHEM_FILES_FILE), "ESP|/h/f|g.ogg\nfra|/h/c.ogg\n");

    // The extension decides, whatever its case. In "dir.ogg/x" the dot belongs to the folder, so
    // the file itself has none.
    struct Case {
        const char* path;
        bool music;
    } cases[] = {{"Morceau.MP3", true}, {"jingle.Flac", true}, {"theme.xm", true},  {"a.qoa", true},
                 {"b.mod", true},       {"c.wav", true},       {"notes.txt", false}, {"sans_extension", false},
                 {"dir.ogg/x", false}};
    for (const Case& c : cases) EXPECT_EQ(isMusicFile(c.path), c.music) << c.path;
}

using AnthemsPictures = InBothLanguages<AnthemsEditor>;

TEST_P(AnthemsPictures, TheListAndFrancesPage) {
    audioSetAnthemFile("FRA", scratch.file("marseillaise.ogg"));
    write("marseillaise.ogg", "x");
    g_screen = SCR_ANTHEMS;
    const std::vector<int> nations = anthemNations();
    const auto france = std::find(nations.begin(), nations.end(), World::nationIndex("FRA"));
    // The distance from the start of the list is France's row, so the picture shows it selected.
    g_anLW = ListW{(int)(france - nations.begin()), 0, -1.0f};
    frame();
    frame();
    save(fmt("anthems_list_%s", GetParam()).c_str());
    page("FRA");
    frame();
    save(fmt("anthems_page_%s", GetParam()).c_str());
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

// The parameter also ends the picture names, which keeps one language from overwriting the
// other's.
INSTANTIATE_TEST_SUITE_P(Languages, AnthemsPictures, ::testing::Values("fr", "en"));

}  // namespace
