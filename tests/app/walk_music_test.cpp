// The walk-out music screen (screen 83) through the shell's frame on the real
// world: the names offered and when they are made again, drops, the browser,
// saves that fail, and the road from the test scene to a file chosen and
// back to the editor menu. Pictures: build/test-output/walkmusic_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/media/walk_music.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "audio/audio.h"
#include "career/career.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "world/pyramid.h"

namespace {

using namespace english_check;

// Drives the walk-out music screen by setting the shell's globals, running frames, and reading
// back the toast, those globals and the text file that was saved. The g_walk* and g_wm* globals
// outlive a test, so the fixture puts them in a known state before and after each one. Most tests
// start from an empty table already marked as loaded. The road test lowers that flag after writing
// a file, so its table comes from disk, and then goes from list to page to browser and back by
// keys alone.
class WalkMusic : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        reset();
    }
    // Walk-out audio is stopped before the table is emptied. reset() leaves g_walkLoaded true, so
    // it is lowered afterwards; in the other order the empty table would go on counting as loaded.
    void TearDown() override {
        audioWalkoutStop();
        reset();
        g_walkLoaded = false;
        EditorsTest::TearDown();
    }
    // The flag is raised so that the emptied table stands as it is instead of being read from
    // musiques_entree.txt.
    static void reset() {
        g_walkFiles.clear();
        g_walkLoaded = true;
        g_wmName.clear();
        g_wmBrowse = false;
        g_wmLW = ListW{};
        g_wmMenuLW = ListW{};
        g_wmFiles = FileBrowser{};
    }
    // Opens a competition's page directly, without the list. The fresh ListW keeps a row chosen on
    // an earlier page from carrying over.
    void page(const std::string& name) {
        g_screen = SCR_WALK_MUSIC;
        g_wmName = name;
        g_wmMenuLW = ListW{};
        frame();
    }
    // The pointers are borrowed from the strings in paths, which live until the call ends. The
    // frame after the drop lets the screen take it.
    void drop(std::initializer_list<std::string> paths) {
        std::vector<const char*> list;
        for (const std::string& p : paths) list.push_back(p.c_str());
        headlessDropFiles(list.data(), (int)list.size());
        frame();
    }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next frame. It creates no folders: the parent must exist.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(scratch.file(name), std::ios::binary) << bytes;
    }
    // Gives the first match, so a name whose indexOf() is not its own position is a duplicate: in
    // {A, B, A} the last A gives 0, not 2.
    static int indexOf(const std::vector<std::string>& names, const std::string& name) {
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? -1 : (int)(at - names.begin());
    }
};

TEST_F(WalkMusic, NamesWithMusicComeFirstThenTheCareerTheCupsAndThreeTiersAPyramid) {
    ASSERT_FALSE(g_basePyramids.empty());
    const std::string top = g_basePyramids[0].tiers[0].name;
    // Given out of order to show the sorting. Alpha has an empty path and is offered all the same:
    // having a key is enough.
    g_walkFiles = {{"Zèbre Cup", "/m/z.ogg"}, {"Coupe de France", "/m/c.ogg"}, {"Alpha", ""}};
    const std::vector<std::string> before = walkCompetitions();
    // At least 15 names: the three keys, eleven cups at positions 3 to 13, and the first tier at
    // 14.
    ASSERT_GE(before.size(), 3u + 12u);
    EXPECT_EQ(std::vector<std::string>(before.begin(), before.begin() + 3),
              (std::vector<std::string>{"Alpha", "Coupe de France", "Zèbre Cup"}));
    EXPECT_EQ(before[3], "Match amical") << "no career: the cups, less the one with music";
    EXPECT_EQ(indexOf(before, "Coupe de France"), 1) << "listed once";
    EXPECT_EQ(before[3 + 10], "Ligue des nations") << "the cups less the one with music";
    EXPECT_EQ(before[3 + 11], top) << "then the pyramids' tiers";
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(indexOf(before, before[i]), (int)i) << "each name once: " << before[i];

    // A career's competitions come before the cups; the list follows the
    // career, the table and the pyramids as they change, and only then.
    Competition league, cup;
    league.name = "Championnat test";
    cup.name = "Coupe de France";
    // The career's cup is already a key of the table, so only the league adds a name. That is why
    // the cups start at 4 below, not 5.
    g_career.season.competitions = {league, cup};
    g_careerActive = true;
    const std::vector<std::string> career = walkCompetitions();
    EXPECT_EQ(career[3], "Championnat test");
    EXPECT_EQ(career[4], "Match amical");
    // The function hands out a reference to its list, while career above is a copy that later
    // rebuilding cannot change.
    const std::vector<std::string>* kept = &walkCompetitions();
    EXPECT_EQ(*kept, career);
    // The new key sorts between Alpha and Coupe de France, hence position 1.
    g_walkFiles["Championnat test"] = "/m/l.ogg";
    EXPECT_EQ(walkCompetitions()[1], "Championnat test");
    // Only a name changes here, not the number of pyramids or tiers, and the list must still
    // notice.
    g_basePyramids[0].tiers[0].name = "Division renommée";
    EXPECT_NE(indexOf(walkCompetitions(), "Division renommée"), -1);
    g_basePyramids[0].tiers[0].name = top;
    g_careerActive = false;
    g_career.season.competitions.clear();
    EXPECT_EQ(indexOf(walkCompetitions(), "Championnat test"), 1) << "a key stays offered";
}

// The cases run in order on one table and one file, so what an accepted drop saves is still
// expected in the next case. Refused drops leave the file empty. The path with a line end matters
// because the file holds one name|path per line: written as it is, it would read back as a second
// entry, X with b.ogg.
TEST_F(WalkMusic, DropsTakeTheFirstMusicFileOfTheOpenCompetition) {
    struct Case {
        const char* what;
        const char* name;          // the page open, "" the list
        std::vector<std::string> paths;
        const char* toast;
        const char* file;          // the file written
    } cases[] = {
        {"no competition", "", {"/m/a.ogg"}, "Choisissez d'abord une compétition", ""},
        {"not music", "Match amical", {"/m/notes.txt"}, "Format non reconnu (OGG, MP3, WAV, FLAC)", ""},
        {"a path with a line end", "Match amical", {"/m/a\nX|b.ogg"}, "Chemin de fichier trop long ou invalide", ""},
        {"two files", "Match amical", {"/m/a.OGG", "/m/b.ogg"}, "Musique associée : a.OGG", "Match amical|/m/a.OGG\n"},
        {"a tracker module", "Coupe de France", {"/m/theme.xm"}, "Musique associée : theme.xm",
         "Coupe de France|/m/theme.xm\nMatch amical|/m/a.OGG\n"},
    };
    for (const Case& c : cases) {
        if (*c.name) page(c.name);
        else {
            g_wmName.clear();
            g_screen = SCR_WALK_MUSIC;
            frame();
        }
        // Cleared so that the message of the case before cannot pass for this one.
        g_toast.clear();
        // An initializer list cannot be built from a vector, so both lengths are spelled out. A
        // case with three paths would drop only its first.
        if (c.paths.size() == 2) drop({c.paths[0], c.paths[1]});
        else drop({c.paths[0]});
        EXPECT_EQ(g_toast, c.toast) << c.what;
        EXPECT_EQ(fileText("musiques_entree.txt"), c.file) << c.what;
    }
}

TEST_F(WalkMusic, ThePageRemovesTheMusicAndAFailedSaveSaysSo) {
    page("Match amical");
    g_wmMenuLW.sel = 0;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Aucune musique associée");
    drop({"/m/a.ogg"});
    ASSERT_EQ(g_walkFiles["Match amical"], "/m/a.ogg");
    frame();
    save("walkmusic_missing_file");

    // The file cannot be written: the failure is said, not the removal.
    ASSERT_EQ(mkdir(scratch.file("musiques_entree.txt.tmp").c_str(), 0755), 0);
    g_wmMenuLW.sel = 2;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer musiques_entree.txt");
    EXPECT_EQ(fileText("musiques_entree.txt"), "Match amical|/m/a.ogg\n");
    drop({"/m/b.ogg"});
    EXPECT_EQ(g_toast, "Impossible d'enregistrer musiques_entree.txt");
    ASSERT_EQ(rmdir(scratch.file("musiques_entree.txt.tmp").c_str()), 0);
    // Row 2 removes the music. The entry is still there to remove because the failed save did not
    // lose it.
    g_wmMenuLW.sel = 2;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Musique retirée");
    EXPECT_EQ(fileText("musiques_entree.txt"), "");
    tap(KEY_ESCAPE);
    EXPECT_TRUE(g_wmName.empty());
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
}

using WalkMusicRoad = InBothLanguages<WalkMusic>;

TEST_P(WalkMusicRoad, FromTheSceneToAFileInAFolderAndBackToTheEditorMenu) {
    const std::string lang = GetParam();
    ASSERT_EQ(mkdir(scratch.file("musiques").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(scratch.file("musiques/stade").c_str(), 0755), 0);
    // Every file holds the same single byte, so only the extension can make the browser list one
    // and leave out another. b.MP3 has it in capitals.
    for (const char* name : {"musiques/stade/entree.ogg", "musiques/stade/b.MP3", "musiques/notes.txt"})
        write(name, "x");
    g_walkLoaded = false;
    // This music file does not exist. Its line must survive the save made for the other
    // competition, as the last file check shows.
    write("musiques_entree.txt", "Coupe de France|" + scratch.file("absent.ogg") + "\n");
    appTestStart("walkmusic");
    ASSERT_EQ(g_screen, SCR_WALK_MUSIC);
    frame();
    frame();
    save(("walkmusic_list_" + lang).c_str());
    const std::vector<std::string> names = walkCompetitions();
    const int friendly = indexOf(names, "Match amical");
    // Bounded, so that a missing name ends in the failed assertion below and not in an endless
    // loop.
    for (int i = 0; i < 40 && g_wmLW.sel != friendly; ++i) tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_EQ(g_wmName, "Match amical");
    tap(KEY_DOWN);
    tap(KEY_ENTER);   // "Choisir un fichier musical..."
    ASSERT_TRUE(g_wmBrowse);
    frame();
    ASSERT_EQ(g_wmFiles.rows.size(), 2u) << "the parent and the folder, not the text file";
    EXPECT_EQ(g_wmFiles.rows[1].label, "[stade]");
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    frame();
    ASSERT_EQ(g_wmFiles.rows.size(), 3u);
    save(("walkmusic_browser_" + lang).c_str());
    // Entering the folder puts the selection back on row 0, the parent. Two steps down pass b.MP3
    // and reach entree.ogg on row 2.
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_wmBrowse);
    EXPECT_EQ(g_toast, "Musique associée : entree.ogg");
    const std::string chosen = g_walkFiles["Match amical"];
    EXPECT_TRUE(chosen.ends_with("/musiques/stade/entree.ogg")) << chosen;
    frame();
    save(("walkmusic_page_" + lang).c_str());
    tap(KEY_ESCAPE);
    frame();
    save(("walkmusic_assigned_" + lang).c_str());
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    EXPECT_EQ(fileText("musiques_entree.txt"),
              "Coupe de France|" + scratch.file("absent.ogg") + "\nMatch amical|" + chosen + "\n");
    learnNames();
    learnLeagueNames();
    // Folder and file names such as "musiques" are French in either language and would otherwise
    // count as untranslated text.
    eachWord(chosen, [](const std::string& w) { g_nameWords.insert(w); });   // the player's file
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

// Each value becomes one run of the road. The code is also part of the picture names, so the
// second run does not overwrite the first.
INSTANTIATE_TEST_SUITE_P(Languages, WalkMusicRoad, ::testing::Values("fr", "en"));

}  // namespace
