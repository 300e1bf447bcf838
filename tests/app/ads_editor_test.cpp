// The advertising editor (screen 85) through the shell's frame on the real
// world: drops by the view they land on, the image test, the road from the
// test scene (a panel added from the "pubs" folder, switched to a TV page,
// removed) and saves that fail. Pictures: build/test-output/adsedit_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/matchday/custom_ads.h"
#include "app/media/ads_editor.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "render/render.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "tests/support/env_var.h"

namespace {

using namespace english_check;

// Fixture for the editor's tests, which feed it keys and dropped files and check three results
// together: the list in memory, the text of pubs.txt and the toast. The editor keeps its state in
// globals, so reset runs before and after each test. Frames matter: drop draws one itself, while a
// test that sets the globals by hand draws one before pressing a key.
class AdsEditor : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        reset();
    }
    // reset sets g_adsLoaded to true, so it has to be cleared after that call, not before. The
    // board list is emptied separately because reset does not touch it.
    void TearDown() override {
        reset();
        g_adsLoaded = false;
        setCustomBoardAds({});
        EditorsTest::TearDown();
    }
    // Marks the empty list as loaded, so that each test starts from no images. A g_aeBrowse of -1
    // means the list is shown, not the file browser, and a g_aeSel of -1 that no image's menu is
    // open.
    static void reset() {
        g_customAds.clear();
        g_adsLoaded = true;
        g_aeLW = ListW{};
        g_aeSel = -1;
        g_aeBrowse = -1;
        g_aeMenuLW = ListW{};
        g_aeFiles = FileBrowser{};
    }
    // Writes a picture in two colours, left and right, so that its placing can be seen in the
    // saved screens. A failed ASSERT leaves only this helper; the calling test goes on.
    void image(const std::string& name, int w, int h) {
        Image img = GenImageColor(w, h, Color{30, 90, 200, 255});
        ImageDrawRectangle(&img, 0, 0, w / 2, h, Color{250, 210, 40, 255});
        ASSERT_TRUE(ExportImage(img, scratch.file(name).c_str()));
        UnloadImage(img);
    }
    // The pointers refer to the strings in paths, which is taken by value and so lives until the
    // frame has handled the drop.
    void drop(std::vector<std::string> paths) {
        std::vector<const char*> list;
        for (const std::string& p : paths) list.push_back(p.c_str());
        headlessDropFiles(list.data(), (int)list.size());
        frame();
    }
};

TEST_F(AdsEditor, DropsAddPanelsOrTvPagesByTheViewTheyLandOn) {
    struct Case {
        const char* what;
        int browse;                       // the browser open for this kind, -1 the list
        std::vector<std::string> paths;
        const char* toast;
        const char* file;
    } cases[] = {
        {"a jpeg on the list", -1, {"/p/a.jpeg"}, "Image ajoutée : a.jpeg", "PANNEAU|/p/a.jpeg\n"},
        {"a jpeg on the TV browser", 1, {"/p/b.JPEG"}, "Image ajoutée : b.JPEG", "PANNEAU|/p/a.jpeg\nTV|/p/b.JPEG\n"},
        {"not an image", -1, {"/p/notes.txt"}, "", "PANNEAU|/p/a.jpeg\nTV|/p/b.JPEG\n"},
        {"two images and a text", 0, {"/p/c.PNG", "/p/x.txt", "/p/d.bmp"}, "Image ajoutée : d.bmp",
         "PANNEAU|/p/a.jpeg\nTV|/p/b.JPEG\nPANNEAU|/p/c.PNG\nPANNEAU|/p/d.bmp\n"},
        {"a path with a line end", -1, {"/p/e\nTV|f.png"}, "Chemin de fichier trop long ou invalide",
         "PANNEAU|/p/a.jpeg\nTV|/p/b.JPEG\nPANNEAU|/p/c.PNG\nPANNEAU|/p/d.bmp\n"},
    };
    // The cases build on each other: each expected file holds the lines of the earlier ones, so
    // their order matters. With two images and a text, the text is skipped and the toast names the
    // last image. A path with a line end is refused because it would become a second record in a
    // file of one record per line.
    for (const Case& c : cases) {
        g_screen = SCR_ADS_EDIT;
        g_aeBrowse = c.browse;
        frame();
        // Cleared so that the empty toast expected for a text file cannot be met or hidden by the
        // previous case's message.
        g_toast.clear();
        drop(c.paths);
        EXPECT_EQ(g_toast, c.toast) << c.what;
        EXPECT_EQ(g_aeBrowse, -1) << c.what;
        EXPECT_EQ(fileText("pubs.txt"), c.file) << c.what;
    }
    // Only the PANNEAU entries reach the boards; the TV page b.JPEG is absent.
    EXPECT_EQ(g_boardAds, (std::vector<std::string>{"/p/a.jpeg", "/p/c.PNG", "/p/d.bmp"}));

    struct Ext {
        const char* path;
        bool image;
    } exts[] = {{"a.PNG", true}, {"b.jpeg", true}, {"c.Jpg", true}, {"d.bmp", true},
                {"e.gif", false}, {"png", false},  {"f.png/g", false}};
    // Case does not matter, but the dot does, and the extension must end the path: "png" and
    // "f.png/g" both fail.
    for (const Ext& e : exts) EXPECT_EQ(isImageFile(e.path), e.image) << e.path;
}

TEST_F(AdsEditor, RemovingTheLastImageWritesAnEmptyFileAndAFailedSaveSaysSo) {
    g_customAds = {{false, "/p/a.png"}};
    g_screen = SCR_ADS_EDIT;
    g_aeSel = 0;
    frame();
    save("adsedit_missing_image");
    // A directory under the temporary file's name makes the save fail, since it cannot be opened
    // for writing.
    ASSERT_EQ(mkdir(scratch.file("pubs.txt.tmp").c_str(), 0755), 0);
    g_aeMenuLW.sel = 0;
    tap(KEY_ENTER);
    EXPECT_TRUE(g_customAds[0].tv) << "the change stays in memory";
    EXPECT_EQ(g_toast, "Impossible d'enregistrer pubs.txt");
    g_aeMenuLW.sel = 1;
    tap(KEY_ENTER);
    EXPECT_TRUE(g_customAds.empty());
    EXPECT_EQ(g_toast, "Impossible d'enregistrer pubs.txt") << "not \"Publicité retirée\"";
    // Empty here because no save has succeeded yet. An emptied file reads the same, which is why
    // the end of the test also calls stat.
    EXPECT_EQ(fileText("pubs.txt"), "");
    // With the obstacle gone, the same removal is repeated and must now succeed.
    ASSERT_EQ(rmdir(scratch.file("pubs.txt.tmp").c_str()), 0);
    g_customAds = {{true, "/p/a.png"}};
    g_aeSel = 0;
    g_aeMenuLW.sel = 1;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Publicité retirée");
    EXPECT_EQ(fileText("pubs.txt"), "");
    struct stat st {};
    ASSERT_EQ(stat(scratch.file("pubs.txt").c_str(), &st), 0) << "the file is there, empty";
}

using AdsEditorRoad = InBothLanguages<AdsEditor>;

TEST_P(AdsEditorRoad, APanelAddedSwitchedToATvPageAndRemoved) {
    const std::string lang = GetParam();
    ASSERT_EQ(mkdir(scratch.file("pubs").c_str(), 0755), 0);
    image("pubs/banniere.png", 276, 40);
    image("pubs/ecran.png", 640, 360);
    // Set before appTestStart, so that the variable is in place when the scene is built.
    EnvVar row("VRLX_AE_ROW", "0");
    appTestStart("adsedit");
    ASSERT_EQ(g_screen, SCR_ADS_EDIT);
    frame();
    frame();
    save(("adsedit_list_" + lang).c_str());
    tap(KEY_ENTER);   // "+ Ajouter une image de panneau"
    ASSERT_EQ(g_aeBrowse, 0);
    frame();
    // Three rows for two images: the first is not one of them, so one step down lands on
    // banniere.png.
    ASSERT_EQ(g_aeFiles.rows.size(), 3u);
    EXPECT_EQ(g_aeFiles.rows[1].label, "banniere.png");
    tap(KEY_DOWN);
    frame();
    save(("adsedit_browser_" + lang).c_str());
    tap(KEY_ENTER);
    EXPECT_EQ(g_aeBrowse, -1);
    EXPECT_EQ(g_toast, "Image ajoutée : banniere.png");
    ASSERT_EQ(g_customAds.size(), 1u);
    // Taken from the entry because the full path depends on the scratch folder.
    const std::string path = g_customAds[0].image;
    EXPECT_EQ(fileText("pubs.txt"), "PANNEAU|" + path + "\n");
    EXPECT_EQ(g_boardAds, std::vector<std::string>{path});

    tap(KEY_DOWN);
    tap(KEY_DOWN);
    for (int f = 0; f < 20; ++f) frame();   // the highlight settles on the image
    save(("adsedit_preview_" + lang).c_str());
    tap(KEY_ENTER);
    ASSERT_EQ(g_aeSel, 0);
    frame();
    save(("adsedit_panel_" + lang).c_str());
    tap(KEY_ENTER);   // "Utiliser comme page de pub TV"
    EXPECT_TRUE(g_customAds[0].tv);
    EXPECT_EQ(g_aeSel, 0) << "the menu stays open";
    EXPECT_EQ(fileText("pubs.txt"), "TV|" + path + "\n");
    // Switching to TV moves the image from one list to the other, so it must leave the boards as
    // well as appear among the TV pages.
    EXPECT_TRUE(g_boardAds.empty());
    EXPECT_EQ(customTvAds(), std::vector<std::string>{path});
    frame();
    save(("adsedit_tv_" + lang).c_str());
    tap(KEY_DOWN);
    tap(KEY_ENTER);   // "Retirer cette publicité"
    EXPECT_EQ(g_toast, "Publicité retirée");
    EXPECT_TRUE(g_customAds.empty());
    EXPECT_EQ(fileText("pubs.txt"), "");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    learnNames();
    // The path shows on screen in both languages, so its words are added to the known names;
    // otherwise they could be taken for untranslated French.
    eachWord(path, [](const std::string& w) { g_nameWords.insert(w); });   // the player's file
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, AdsEditorRoad, ::testing::Values("fr", "en"));

}  // namespace
