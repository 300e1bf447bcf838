// The save slots (with fakes in place of the career save file), the sound
// test (with a double of the audio unit's preview operations) and the about
// screen. Writes slots_load.png, sound_test_anthem.png, sound_test_vibration.png
// and about.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/matchday/main_menu.h"
#include "app/mode_screens/custom_comp.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "platform/localization.h"
#include "tests/app/real_program.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"

namespace {

// What the fake save file was asked, and what it answers.
struct FakeSaves {
    // Both lists keep the paths in the order of the calls. The fakes push before they look at
    // saveOk or loadOk, so a refused call is recorded too.
    std::vector<std::string> saved, loaded;
    // By default a save succeeds and a load is refused, so a test that only wants to know which
    // file OK asks for can press it without its career or world being replaced.
    bool saveOk = true, loadOk = false;
    WriteFailure failure;              // of a failed save
    LoadReport report;                 // of a load
    std::vector<int> stagesAfterLoad;  // stage counts of the loaded season's competitions
    // A load that succeeds writes it to the career and to its season alike.
    int yearAfterLoad = 2031;
    std::vector<Team> worldAfterLoad;   // the teams of the world the load reads, when given
};
// The fakes get no context argument, so what they answer and what they record live here.
// SlotScreen::SetUp starts each test with a fresh one.
FakeSaves g_fake;

// Stands in for the career's save: it records the path, writes no file, and fills in the failure
// only when it refuses.
bool fakeSave(const std::string& path, WriteFailure& failure) {
    g_fake.saved.push_back(path);
    if (!g_fake.saveOk) failure = g_fake.failure;
    return g_fake.saveOk;
}
// Stands in for the career's load. It replaces only the year, the season and, when given, the
// teams, which is what the tests look at afterwards.
bool fakeLoad(const std::string& path, LoadReport& report) {
    g_fake.loaded.push_back(path);
    // Copied before the verdict, because a load that succeeds can carry a fault as well: when the
    // backup was read in place of a damaged save, the result is true and the report says Damaged.
    report = g_fake.report;
    // A refused load leaves before the first write to g_career or g_world; the tests of a refusal
    // compare both with what they held before.
    if (!g_fake.loadOk) return false;
    g_career.year = g_fake.yearAfterLoad;
    if (!g_fake.worldAfterLoad.empty()) g_world.teams = g_fake.worldAfterLoad;
    g_career.season.year = g_fake.yearAfterLoad;
    g_career.season.date = 30.5;  // March of the season's second year
    // Emptied first, so that the index of a competition is its index in stagesAfterLoad: {3, 1, 0}
    // gives competition 0 three stages, competition 1 one and competition 2 none.
    g_career.season.competitions.clear();
    for (int n : g_fake.stagesAfterLoad) {
        g_career.season.competitions.emplace_back();
        g_career.season.competitions.back().stages.resize(n);
    }
    return true;
}

class SlotScreen : public ShellTest {
protected:
    // What the tests change in the global career, kept here by SetUp and put back by TearDown.
    int savedYear = 0, savedMode = 0;
    bool savedActive = false;
    void SetUp() override {
        ShellTest::SetUp();
        g_fake = FakeSaves{};
        // From here the screen's saves and loads go to the fakes; TearDown must put the career's
        // own operations back, since both hooks are global.
        g_slotSaveFn = fakeSave;
        g_slotLoadFn = fakeLoad;
        g_slotLW = ListW{};
        savedYear = g_career.year;
        savedMode = g_career.mode;
        savedActive = g_careerActive;
    }
    void TearDown() override {
        // The hooks take the report by reference and the career takes it by pointer, hence these
        // small adapters rather than the member functions themselves.
        g_slotSaveFn = [](const std::string& p, WriteFailure& failure) { return g_career.save(p, &failure); };
        g_slotLoadFn = [](const std::string& p, LoadReport& report) { return g_career.load(p, &report); };
        g_career.year = savedYear;
        g_career.mode = savedMode;
        // The competitions a fake load made have nothing but empty stages, and must not stay in
        // the career for the tests that follow.
        g_career.season.competitions.clear();
        g_careerActive = savedActive;
        g_drawQueue.clear();
        g_drawSeen.clear();
        // -1 is the year of no season, so no draw counts as seen for a later test.
        g_drawSeenYear = -1;
        g_needAdvance = false;
        g_hubNotice.clear();
        ShellTest::TearDown();
    }
    // Runs the slots screen once, by a direct call and not through the shell's frame. The row is
    // that of the list shown: when loading, row 0 is the automatic save and row 1 is slot 1; when
    // saving, row 0 is already slot 1.
    void slots(bool saving, int row, MenuInput in) {
        nextFrame();
        g_screen = SCR_SLOTS;
        g_slotSave = saving;
        g_slotLW.sel = row;
        IN = in;
        screenSlots();
    }
};

}  // namespace

TEST_F(SlotScreen, WithoutFilesTheLoadScreenShowsSixEmptyRows) {
    // slotInfo counts slots from 0 while the files count from 1: slotInfo(2) reads
    // saves/partie3.txt. With no such file it gives "(vide)".
    for (int i = 0; i < SLOT_COUNT; ++i) EXPECT_EQ(slotInfo(i), "(vide)");
    // Row 1 is selected so that neither of the rows measured below, 2 and then 0, carries the look
    // of the selection.
    slots(false, 1, {});
    save("slots_load");
    // Row 0, the automatic save, in the highlight colour; row 5 is the last one.
    int gold = 0;
    // Row r covers 24 pixels from y = 50 + 24 * r, so row 2 is y 98 to 121. The bound on blue
    // keeps white text from counting as gold.
    for (int y = 50 + 24 * 2; y < 50 + 24 * 3; ++y)
        for (int x = 48; x < 300; ++x) gold += at(x, y).r > 200 && at(x, y).g > 180 && at(x, y).b < 150;
    EXPECT_EQ(gold, 0) << "slot rows are not gold";
    gold = 0;
    for (int y = 50; y < 74; ++y)
        for (int x = 48; x < 300; ++x) gold += at(x, y).r > 200 && at(x, y).g > 180 && at(x, y).b < 150;
    EXPECT_GT(gold, 0) << "the automatic-save row is";
    // With the automatic save in row 0, the row number and the slot number agree in this list, so
    // row 5 has to ask for partie5.sav.
    slots(false, 5, with(&MenuInput::ok));
    ASSERT_EQ(g_fake.loaded.size(), 1u);
    EXPECT_EQ(g_fake.loaded[0], "saves/partie5.sav") << "six rows: the last is slot 5";
}

TEST_F(SlotScreen, ASlotInUseAsksBeforeOverwritingAndCancelKeepsIt) {
    std::filesystem::create_directories(scratch.file("saves"));
    // Only the description is written, no partie3.sav: the text file alone makes the slot count as
    // used. Its line ends in "\r\n", and neither character may show in the description.
    scratch.write("saves/partie3.txt", "Ancienne partie\r\n");
    EXPECT_EQ(slotInfo(2), "Ancienne partie");
    slots(true, 2, with(&MenuInput::ok));
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Écraser la sauvegarde de l'emplacement 3 ?");
    EXPECT_EQ(g_confirm.label1, "Écraser");
    EXPECT_EQ(g_confirm.label2, "Annuler");
    // An empty action is how the dialog knows a button that only closes it; cancelling has nothing
    // to run that could touch the slot.
    EXPECT_FALSE(g_confirm.action2) << "Annuler does nothing";
    EXPECT_TRUE(g_fake.saved.empty());
    EXPECT_EQ(slotInfo(2), "Ancienne partie");
    // Écraser saves into slot 3.
    g_career.mode = MODE_CLUB;
    // Changed after the question opened, so the description has to come from the career as it is
    // when the player confirms. The season's second year is shown by its last two digits: 2099 + 1
    // = 2100 gives "2099-00".
    g_career.year = 2099;
    // Called by hand, because slots() runs only the screen and not the dialog over it.
    g_confirm.action1();
    ASSERT_EQ(g_fake.saved.size(), 1u);
    EXPECT_EQ(g_fake.saved[0], "saves/partie3.sav");
    std::string d = slotInfo(2);
    EXPECT_NE(d.find(" - saison 2099-00 - "), std::string::npos) << d;
    EXPECT_EQ(d, saveDescription(g_career)) << "the slot is named as the automatic save is";
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_toast, "Partie sauvegardée");
}

TEST_F(SlotScreen, AnEmptySlotSavesAtOnceAndAFailedSaveStays) {
    g_career.mode = MODE_CLUB;
    g_career.year = 2026;
    // Only the difference is checked below, as the counter is global and does not start from a
    // known value.
    int stamp = g_lvlStampCounter;
    slots(true, 0, with(&MenuInput::ok));
    EXPECT_FALSE(g_confirm.active);
    ASSERT_EQ(g_fake.saved.size(), 1u);
    EXPECT_EQ(g_fake.saved[0], "saves/partie1.sav");
    EXPECT_NE(slotInfo(0).find(" - saison 2026-27 - "), std::string::npos) << slotInfo(0);
    EXPECT_EQ(g_lvlStampCounter, stamp + 1);
    // Row 1 is slot 2, still empty, so the save is tried without a question. The failure keeps its
    // default value, and the toast then names no cause.
    g_fake.saveOk = false;
    slots(true, 1, with(&MenuInput::ok));
    EXPECT_EQ(g_toast, "Erreur de sauvegarde");
    EXPECT_EQ(g_screen, SCR_SLOTS);
    EXPECT_EQ(slotInfo(1), "(vide)") << "no description for a failed save";
}

TEST_F(SlotScreen, TheAutomaticRowLoadsTheAutomaticSave) {
    slots(false, 0, with(&MenuInput::ok));
    ASSERT_EQ(g_fake.loaded.size(), 1u);
    EXPECT_EQ(g_fake.loaded[0], "saves/auto.sav");
    // The load before this one was refused, so the career is unchanged; its path stays in the
    // list, which makes this one entry 1.
    slots(false, 1, with(&MenuInput::ok));
    EXPECT_EQ(g_fake.loaded[1], "saves/partie1.sav");
}

// The main menu's load list opens on the slot last saved or loaded on this
// screen, counted in the load list's own rows (the automatic save first), so
// that OK loads the save just made or taken.
TEST_F(SlotScreen, TheMainMenusLoadListOpensOnTheSlotLastSavedOrLoaded) {
    // The steps that load have to succeed, or they would test a refusal and not the slot last
    // loaded.
    g_fake.loadOk = true;
    g_career.mode = MODE_CLUB;
    struct Step {
        bool saving;
        int row;   // of the list of that screen
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // Row r of the save list is slot r + 1, which the load list shows in row r + 1: saving in
        // row 4 writes partie5.sav, and the load list must open on row 5. A row of the load list
        // stays the same row.
        int row;              // the load list's row it opens on
        const char* loads;    // what OK then loads
    } cases[] = {
        {"saved to slot 5", {{true, 4}}, 5, "saves/partie5.sav"},
        {"loaded slot 2", {{false, 2}}, 2, "saves/partie2.sav"},
        {"saved to slot 3, then the automatic save loaded", {{true, 2}, {false, 0}}, 0, "saves/auto.sav"},
        {"slot 4 loaded, then saved to slot 1", {{false, 4}, {true, 0}}, 1, "saves/partie1.sav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, and slots 5, 3 and 1 are each saved once in it. Saving to
        // one of them again would open the question about overwriting, and the step would save
        // nothing.
        for (const Step& step : c.steps) slots(step.saving, step.row, with(&MenuInput::ok));
        // The steps leave a running career and the hub behind them; the main menu is entered here
        // as it is with no career running and no dialog open.
        g_careerActive = false;
        g_confirm = Confirm{};
        g_screen = SCR_MAIN;
        g_mainSub = 0;
        g_mainLW = ListW{8, 0, -1.0f};   // "Charger une partie"
        frame();
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_SLOTS);
        ASSERT_FALSE(g_slotSave);
        EXPECT_EQ(g_slotLW.sel, c.row);
        frame();
        // Drops the paths loaded by the steps, so that the single entry left is the one Enter
        // asked for.
        g_fake.loaded.clear();
        tap(KEY_ENTER);
        ASSERT_EQ(g_fake.loaded.size(), 1u);
        EXPECT_EQ(g_fake.loaded[0], c.loads);
    }
    // The main menu's list is global, and SlotScreen does not reset it.
    g_mainLW = ListW{};
}

TEST_F(SlotScreen, AFailedLoadSaysWhyAndLeavesTheCareerAsItWas) {
    // One sentence for each cause, behind the same opening words.
    const std::pair<LoadFault, const char*> CASES[] = {
        {LoadFault::Absent, "Impossible de charger cet emplacement : sauvegarde absente"},
        {LoadFault::Damaged, "Impossible de charger cet emplacement : sauvegarde endommagée"},
        {LoadFault::Newer, "Impossible de charger cet emplacement : sauvegarde d'une version plus récente du jeu"},
        {LoadFault::TooOld, "Impossible de charger cet emplacement : sauvegarde trop ancienne pour cette version"},
        {LoadFault::NotAFile, "Impossible de charger cet emplacement : ce n'est pas un fichier"},
        {LoadFault::Unreadable, "Impossible de charger cet emplacement : lecture du fichier refusée"},
    };
    for (const auto& [fault, text] : CASES) {
        // Set again for each cause. 2027 and 2020 both differ from 2031, the year the fake would
        // load, so a load that went through in part would show in the checks below.
        g_careerActive = false;
        g_career.year = 2027;
        g_drawSeenYear = 2020;
        // The second field says whether the backup was read instead. It is false here, and loadOk
        // is false too: nothing at all was loaded.
        g_fake.report = LoadReport{fault, false};
        slots(false, 2, with(&MenuInput::ok));
        EXPECT_EQ(g_toast, text);
        EXPECT_GT(g_toastT, TOAST_SECONDS) << "a longer message shows longer";
        EXPECT_EQ(g_screen, SCR_SLOTS);
        EXPECT_FALSE(g_careerActive);
        EXPECT_EQ(g_career.year, 2027);
        EXPECT_EQ(g_drawSeenYear, 2020);
        EXPECT_FALSE(g_needAdvance);
    }
}

// A refused load that took the running career with it (its copy could not
// be loaded back): the game starts again from its main menu and says why.
TEST_F(SlotScreen, ALoadThatLostTheRunningCareerGoesBackToTheMainMenu) {
    g_careerActive = true;
    // The third field says that the running career is gone. It turns a refusal that would stay on
    // the slots screen into a return to the main menu.
    g_fake.report = LoadReport{LoadFault::Damaged, false, true};
    slots(false, 2, with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_careerActive);
    EXPECT_FALSE(g_needAdvance);
    EXPECT_FALSE(g_world.teams.empty()) << "a new world to start from";
    EXPECT_EQ(g_toast,
              "Chargement refusé et partie en cours perdue (mémoire insuffisante) : retour au menu principal, "
              "les sauvegardes sont intactes");
}

// A save that did not read and whose backup did: the hub and a toast say so,
// with the date in the game of the backup, in French and in English.
TEST_F(SlotScreen, ABackupLoadedInstead) {
    g_fake.loadOk = true;
    // The load itself returns true; the fault is that of the save which did not read, and the
    // second field says its backup did.
    g_fake.report = LoadReport{LoadFault::Damaged, true};
    // The date in the notice comes from the loaded career: season 2026, with the fake's day in
    // March of its second year, gives "mars 2027".
    g_fake.yearAfterLoad = 2026;
    slots(false, 1, with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_hubNotice, "Sauvegarde endommagée : sauvegarde précédente chargée (mars 2027)");
    EXPECT_EQ(g_toast, g_hubNotice);
    // The catalogues come from the build folder, and the language file is in the scratch folder,
    // so the test does not use the player's own choice of language.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    // The notice was put together in French, month included, and is translated as a whole when
    // shown, so the catalogue has to deal with the date inside it.
    EXPECT_EQ(i18n::text(g_hubNotice), "Damaged save: previous save loaded (March 2027)");
    EXPECT_EQ(i18n::text(backupLoadedText(LoadFault::Absent, "Août 2026")), "Missing save: previous save loaded (August 2026)");
    // The language is global: pointing it at names the test never creates keeps the English
    // catalogue from staying on after this.
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    // Without a fault the next load replaces the notice about the backup with the plain one.
    g_fake.report = LoadReport{};
    slots(false, 1, with(&MenuInput::ok));
    EXPECT_EQ(g_hubNotice, "Partie chargée");
}

// What a failed save says, by its cause.
TEST_F(SlotScreen, AFailedSaveSaysWhy) {
    g_fake.saveOk = false;
    // A relative folder such as "saves" tells the player little, so the message is expected to
    // give it in full, from the current folder on.
    const std::string here = std::filesystem::current_path().string();
    const struct {
        // What the path means depends on the fault: for NoPermission it is the folder, for
        // FolderInTheWay the name that is taken. If that name is the save's own, the sentence says
        // so; for another file, such as the backup, it gives the name without its folder. DiskFull
        // and Other show no path.
        WriteFailure failure;
        std::string text;
    } CASES[] = {
        {{WriteFault::DiskFull, "saves/partie1.sav.tmp"}, "Erreur de sauvegarde : disque plein"},
        {{WriteFault::NoPermission, "saves"}, "Erreur de sauvegarde : pas le droit d'écrire dans " + here + "/saves"},
        {{WriteFault::NoPermission, "/srv/jeu/saves"}, "Erreur de sauvegarde : pas le droit d'écrire dans /srv/jeu/saves"},
        {{WriteFault::FolderInTheWay, "saves/partie1.sav"}, "Erreur de sauvegarde : un dossier porte le nom de la sauvegarde"},
        {{WriteFault::FolderInTheWay, "saves/partie1.sav.bak"},
         "Erreur de sauvegarde : un dossier porte le nom de partie1.sav.bak"},
        {{WriteFault::NotAFile, "saves/partie1.sav"},
         "Erreur de sauvegarde : l'emplacement est bloqué par un fichier qui n'est pas une sauvegarde"},
        {{WriteFault::Other, "saves/partie1.sav"}, "Erreur de sauvegarde"},
    };
    for (const auto& c : CASES) {
        g_fake.failure = c.failure;
        slots(true, 0, with(&MenuInput::ok));
        EXPECT_EQ(g_toast, c.text);
        EXPECT_EQ(g_screen, SCR_SLOTS);
        // A description left by a failed save would also spoil the next case: the slot would count
        // as used, and OK would ask instead of saving.
        EXPECT_EQ(slotInfo(0), "(vide)");
    }
    // The English catalogue has each, folder and name kept.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(i18n::text("Erreur de sauvegarde : pas le droit d'écrire dans /srv/jeu/saves"),
              "Save failed: no permission to write in /srv/jeu/saves");
    EXPECT_EQ(i18n::text("Erreur de sauvegarde : un dossier porte le nom de partie1.sav.bak"),
              "Save failed: a folder is named partie1.sav.bak");
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(SlotScreen, ASuccessfulLoadSetsTheHubState) {
    g_fake.loadOk = true;
    g_fake.stagesAfterLoad = {3, 1, 0};
    // Left over from the season before the load. The queue must be emptied, and the entry for
    // competition 9 must go as well, since the map is compared as a whole below.
    g_drawQueue = {{4, 1}};
    g_drawSeen = {{9, 9}};
    int stamp = g_lvlStampCounter;
    slots(false, 3, with(&MenuInput::ok));
    EXPECT_TRUE(g_careerActive);
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_hubNotice, "Partie chargée");
    // A load moves the counter by two, where a save moves it by one.
    EXPECT_EQ(g_lvlStampCounter, stamp + 2);
    EXPECT_TRUE(g_drawQueue.empty());
    // The stages found in the save count as draws already seen, competition by competition. One
    // without stages gets its entry too, with 0.
    EXPECT_EQ(g_drawSeen, (std::map<int, int>{{0, 3}, {1, 1}, {2, 0}}));
    EXPECT_EQ(g_drawSeenYear, 2031);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// The custom competition's selection, kept for the whole run, names teams of
// the world: a load, which reads a new world, finds them again there (a team
// it no longer holds leaves the selection, the controlled slots follow their
// teams); a refused load changes nothing.
TEST_F(SlotScreen, ALoadFindsTheCustomSelectionAgainInTheWorldItReads) {
    WorldFixture fixture;
    const auto team = [](const char* name, uint32_t id) {
        Team t;
        t.name = name;
        t.id = id;
        return t;
    };
    // The teams have both a name and an id, so that the load below can bring one back with the
    // same name and another id.
    g_world.teams = {team("Alpha", 1), team("Bravo", 2), team("Charlie", 3), team("Delta", 4)};
    // The selection holds indices into g_world.teams, which is why a new world would make it point
    // at other teams. std::exchange sets the new one and hands back the old one to restore.
    const std::vector<int> keptSel = std::exchange(g_customSel, {3, 1, 2});   // Delta, Bravo, Charlie
    int keptCtrl[NUM_CUSTOM_SLOTS];
    std::copy(std::begin(g_customCtrl), std::end(g_customCtrl), keptCtrl);
    // A controlled slot holds a position in g_customSel, not a team: slot 1 holds 2, which is
    // Charlie, and slot 2 holds 1, which is Bravo. -1 is a slot without a team.
    const int ctrl[NUM_CUSTOM_SLOTS] = {0, 2, 1, -1};   // all three controlled
    std::copy(std::begin(ctrl), std::end(ctrl), g_customCtrl);

    slots(false, 1, with(&MenuInput::ok));   // refused
    EXPECT_EQ(g_customSel, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(g_customCtrl[1], 2);

    g_fake.loadOk = true;
    // Delta, Alpha and Charlie keep their ids, while Bravo comes back with id 9 instead of 2. The
    // same name is not enough to be found again.
    g_fake.worldAfterLoad = {team("Delta", 4), team("Alpha", 1), team("Charlie", 3), team("Bravo", 9)};
    slots(false, 1, with(&MenuInput::ok));
    EXPECT_EQ(g_customSel, (std::vector<int>{0, 2})) << "Delta moved, Charlie in place, Bravo gone";
    // The selection is now Delta, Charlie. Slot 0 stays on position 0, slot 1 follows Charlie from
    // position 2 to 1, and slot 2 loses Bravo and becomes -1.
    EXPECT_EQ(std::vector<int>(std::begin(g_customCtrl), std::end(g_customCtrl)), (std::vector<int>{0, 1, -1, -1}));

    // The selection lasts for the whole run and the fixture does not know it, so the test puts it
    // back itself.
    g_customSel = keptSel;
    std::copy(std::begin(keptCtrl), std::end(keptCtrl), g_customCtrl);
}

TEST_F(SlotScreen, BackGoesToTheHubWhenSavingAndTheMenuWhenLoading) {
    slots(true, 0, with(&MenuInput::back));
    EXPECT_EQ(g_screen, SCR_HUB);
    slots(false, 0, with(&MenuInput::back));
    EXPECT_EQ(g_screen, SCR_MAIN);
    // Both times row 0 was selected, where OK would have saved or loaded; leaving must do neither.
    EXPECT_TRUE(g_fake.saved.empty() && g_fake.loaded.empty());
}

TEST_F(SlotScreen, ALongDescriptionIsReadUpTo255BytesWithoutAHalfCharacter) {
    std::filesystem::create_directories(scratch.file("saves"));
    // The "é" takes two bytes in UTF-8, bytes 255 and 256 of the line, so a cut at 255 bytes falls
    // in its middle. The lone first byte has to go too, which leaves the 254 letters.
    scratch.write("saves/partie2.txt", std::string(254, 'a') + "é" + std::string(40, 'b') + "\n");
    EXPECT_EQ(slotInfo(1), std::string(254, 'a'));
    // The file exists, so the slot is not "(vide)": an empty description and an empty slot are two
    // different answers.
    scratch.write("saves/partie4.txt", "");
    EXPECT_EQ(slotInfo(3), "") << "a file whose first line cannot be read";
}

// ---------------------------------------------------------------------------
// Sound test
// ---------------------------------------------------------------------------
namespace {

// What the screen asked of the audio unit, and what it is told in return.
struct PreviewDouble {
    // Category and item of each preview started, in order.
    std::vector<std::pair<int, int>> plays;
    int stops = 0;
    // Stays true until a stop or until the test clears it, so a preview ends exactly when the test
    // wants it to.
    bool playing = false;
    std::string credit = "court";
};
PreviewDouble g_double;

// Filled by position: the number of items in a category, the name of an item, play, stop, whether
// a preview is playing, and the credit. Category 4 is the long one with 40 items; the others have
// 10, enough for the rows the tests select.
const SoundPreviewOps DOUBLE_OPS = {
    [](int c) { return c == 4 ? 40 : 10; },
    [](int c, int i) { return "Son " + std::to_string(c) + "." + std::to_string(i); },
    [](int c, int i) {
        g_double.plays.push_back({c, i});
        g_double.playing = true;
    },
    [] {
        ++g_double.stops;
        g_double.playing = false;
    },
    [] { return g_double.playing; },
    [](int) { return g_double.credit; },
};

class SoundTestScreen : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_double = PreviewDouble{};
        // The whole table is replaced, so no test here reaches the real sound output; TearDown
        // puts it back.
        g_preview = DOUBLE_OPS;
        g_soundTest = SoundTestState{};
    }
    void TearDown() override {
        g_preview = AUDIO_PREVIEW;
        g_soundTest = SoundTestState{};
        // Done for the four pads whatever the test did, so that one connected in a test that
        // stopped early does not reach the next.
        for (int p = 0; p < 4; ++p) headlessGamepadDisconnect(p);
        ShellTest::TearDown();
    }
    // Runs the sound test screen once with this input. The category, the rows and the item playing
    // stay in g_soundTest from one call to the next.
    void sound(MenuInput in) {
        nextFrame();
        g_screen = SCR_SOUND_TEST;
        IN = in;
        screenSoundTest();
    }
    // Pixels of a colour-test in a rectangle.
    template <typename Test>
    int pixels(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        // x1 and y1 are left out of the rectangle, and each pixel adds 1 or 0.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(at(x, y));
        return n;
    }
};

// The bluish grey of the credit lines. The upper bounds on red and green keep white text out.
bool muted(Color c) { return c.r > 100 && c.r < 200 && c.b > 170 && c.g > 130 && c.g < 200; }
// The red of the warning. Green and blue are bounded on both sides, which leaves out white as well
// as a pure red.
bool warning(Color c) { return c.r > 220 && c.g > 80 && c.g < 140 && c.b > 70 && c.b < 130; }

}  // namespace

TEST_F(SoundTestScreen, LeftAndRightWrapOverTheSixCategories) {
    // Starts from category 0, so one step left has to land on 5, and one step right from there on
    // 0 again.
    sound(with(&MenuInput::left));
    EXPECT_EQ(g_soundTest.cat, 5);
    sound(with(&MenuInput::right));
    EXPECT_EQ(g_soundTest.cat, 0);
}

TEST_F(SoundTestScreen, ActivatingThePlayingItemStopsIt) {
    g_soundTest.lw[0].sel = 3;
    sound(with(&MenuInput::ok));
    ASSERT_EQ(g_double.plays.size(), 1u);
    EXPECT_EQ(g_double.plays[0], (std::pair<int, int>{0, 3}));
    EXPECT_EQ(g_soundTest.playing, 3);
    // The same row, with the double still saying that it plays: this OK must stop the preview and
    // not start it a second time.
    sound(with(&MenuInput::ok));
    EXPECT_EQ(g_double.stops, 1);
    EXPECT_EQ(g_soundTest.playing, -1);
    EXPECT_EQ(g_soundTest.playCat, -1);
    // Another item replaces the one playing; a preview that ends is forgotten.
    sound(with(&MenuInput::ok));
    g_soundTest.lw[0].sel = 5;
    sound(with(&MenuInput::ok));
    EXPECT_EQ(g_double.plays.back(), (std::pair<int, int>{0, 5}));
    // The sound ends by itself, without a stop. The next pass has no input, so the screen can only
    // learn of it by asking whether a preview still plays.
    g_double.playing = false;
    sound({});
    EXPECT_EQ(g_soundTest.playing, -1);
}

TEST_F(SoundTestScreen, EachCategoryKeepsItsRow) {
    // Each category has its own list in lw, so moving in category 1 must leave row 4 of category 0
    // as it is.
    g_soundTest.lw[0].sel = 4;
    sound(with(&MenuInput::right));
    sound(with(&MenuInput::down));
    sound(with(&MenuInput::down));
    EXPECT_EQ(g_soundTest.lw[1].sel, 2);
    sound(with(&MenuInput::left));
    EXPECT_EQ(g_soundTest.cat, 0);
    EXPECT_EQ(g_soundTest.lw[0].sel, 4);
}

TEST_F(SoundTestScreen, AnAnthemCreditStopsAtSixLines) {
    g_double.credit.clear();
    // 30 times 16 characters, 480 in all, far more than six lines of this narrow column can hold.
    for (int i = 0; i < 30; ++i) g_double.credit += "partition libre ";
    g_soundTest.cat = 4;
    g_soundTest.lw[4].sel = 2;
    sound(with(&MenuInput::ok));
    // A pass without input, so that the picture shows the preview already running and not the
    // moment it starts.
    sound({});
    save("sound_test_anthem");
    EXPECT_GT(pixels(450, 193, 616, 203, muted), 0) << "the sixth line";
    // Starts one pixel below the band of the sixth line, so a seventh line would fall inside this
    // rectangle.
    EXPECT_EQ(pixels(450, 204, 616, 240, muted), 0) << "no seventh line";
}

TEST_F(SoundTestScreen, VibrationsWithoutAPadSayNoPadIsConnected) {
    g_soundTest.cat = 5;
    g_soundTest.lw[5].sel = 5;
    sound(with(&MenuInput::ok));
    // The item counts as the one playing, although the double's play was never called.
    EXPECT_EQ(g_soundTest.playCat, 5);
    EXPECT_TRUE(g_double.plays.empty()) << "no sound for a vibration";
    sound({});
    save("sound_test_vibration");
    EXPECT_GT(pixels(450, 218, 616, 228, warning), 0) << "Aucune manette branchée";
    // The warning has to go on the very next pass: the pads are looked up while drawing, not when
    // the vibration starts.
    headlessGamepadConnect(0, "Pad A");
    sound({});
    EXPECT_EQ(pixels(450, 218, 616, 228, warning), 0);
}

TEST_F(SoundTestScreen, BackStopsThePreviewAndReturnsToTheOptions) {
    sound(with(&MenuInput::ok));
    sound(with(&MenuInput::back));
    // The single stop comes from leaving, since the OK before it only started a preview.
    EXPECT_EQ(g_double.stops, 1);
    EXPECT_EQ(g_soundTest.playing, -1);
    EXPECT_EQ(g_screen, SCR_OPTIONS);
}

// ---------------------------------------------------------------------------
// About
// ---------------------------------------------------------------------------
TEST_F(ShellTest, AboutPagesFlipAndConfirmLeaves) {
    g_aboutPage = 0;
    // There are two pages, 0 and 1, so left and right do the same as Tab, and 1 - before is the
    // other page in both directions.
    for (auto flag : {&MenuInput::tab, &MenuInput::left, &MenuInput::right}) {
        int before = g_aboutPage;
        nextFrame();
        g_screen = SCR_ABOUT;
        IN = with(flag);
        screenAbout();
        EXPECT_EQ(g_aboutPage, 1 - before);
        EXPECT_EQ(g_screen, SCR_ABOUT);
    }
    // Three flips from page 0 end on page 1, which is the one in the picture.
    save("about");
    nextFrame();
    IN = with(&MenuInput::ok);
    screenAbout();
    EXPECT_EQ(g_screen, SCR_MAIN);
    // The page is global and would otherwise stay on 1 for later tests.
    g_aboutPage = 0;
}

TEST(About, VersionIsTheProjectsAndTheBuildIsACount) {
    EXPECT_STREQ(programVersion(), "0.1.0");
    EXPECT_GE(programBuild(), 0);
    EXPECT_TRUE(std::filesystem::exists(std::string(ZV_BUILD_DIR) + "/licences/SDL2.txt"))
        << "the licences the about screen points to";
}
