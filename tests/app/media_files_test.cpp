// The customisation lists' reader and writer: what each file's lines give,
// what is written back (and read again to the same list), the lines skipped
// with their log line, the bounded counts, the paths refused when added, and
// the lists' loaders (adverts, walk-out music, anthems, sponsors) through it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/matchday/custom_ads.h"
#include "app/media/anthem_files.h"
#include "app/media/media_files.h"
#include "app/media/sponsors.h"
#include "app/media/walk_music.h"
#include "audio/audio.h"
#include "tests/app/shell_fixture.h"

namespace {

// Feeds readMediaList and mediaListText with text held in memory, then runs the four lists'
// loaders and savers on files of the scratch directory. The table tests give a list kind and the
// file's bytes, and compare what is read, written or logged with the expected text; readText and
// listText do the conversions. The MediaLoaders tests share the program's global lists, so their
// fixture empties these and their loaded flags before and after each test. A loader reads its file
// only while its flag is down, so a test must write its files before the first load.
std::vector<MediaPair> readText(const std::string& text, MediaList list) {
    // A copy, because fmemopen takes a writable buffer; it must outlive the stream opened on it.
    std::string bytes = text;
    // fmemopen may refuse a buffer of size zero, so an empty text goes to the reader as a null
    // stream, which must give an empty list.
    std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
    std::vector<MediaPair> entries = readMediaList(in, list);
    if (in) std::fclose(in);
    return entries;
}

// Flattens a list to one string, so that a single comparison covers count, order, keys and paths:
// {"TV", "p.png"} gives "[TV|p.png]".
std::string listText(const std::vector<MediaPair>& entries) {
    std::string text;
    for (const MediaPair& e : entries) text += "[" + e.key + "|" + e.path + "]";
    return text;
}

// The entries of `read` stand in the order the reader gives them: file order for adverts and
// sponsors, byte order of the keys for walk-out music and anthems, so "ENG" comes before "fra" and
// a key starting with a space before "Ligue 1".
struct ListCase {
    const char* what;
    MediaList list;
    std::string file;
    std::vector<MediaPair> read;
    std::string written;   // mediaListText of what was read
};

// A line is cut at its first bar, so later bars belong to the path. The lists differ on the rest:
// an advert without a path is dropped, a walk-out key or a sponsor without one is kept, and an
// anthem without one removes the code's earlier entry.
TEST(MediaFiles, EachListReadsItsLinesAndWritesThemBack) {
    // The line that opens a written sponsors file, even one with no sponsor. It starts with '#',
    // so the reader skips it and it does not pile up from save to save.
    const std::string header = "# sponsors : nom|chemin d'une image (PNG ou JPG)\n";
    // Only the exact kind "TV" makes a television advert; "tv", "X" and an empty kind all become
    // "PANNEAU" and are written back so.
    const ListCase cases[] = {
        {"adverts by kind", MediaList::Ads, "TV|p.png\r\nPANNEAU|q.png\ntv|a.png\nX|r.png\n|s.png\n",
         {{"TV", "p.png"}, {"PANNEAU", "q.png"}, {"PANNEAU", "a.png"}, {"PANNEAU", "r.png"}, {"PANNEAU", "s.png"}},
         "TV|p.png\nPANNEAU|q.png\nPANNEAU|a.png\nPANNEAU|r.png\nPANNEAU|s.png\n"},
        {"an advert's path keeps its later bars", MediaList::Ads, "TV|\nTV|a|b.png\nno bar\n",
         {{"TV", "a|b.png"}}, "TV|a|b.png\n"},
        {"no adverts, an empty file", MediaList::Ads, "", {}, ""},
        {"walk-out music: the later line wins", MediaList::WalkMusic,
         "Ligue 1|/m/a.ogg\nLigue 1|/m/b.ogg\n|x.ogg\nCoupe\nCoupe|\n",
         {{"Coupe", ""}, {"Ligue 1", "/m/b.ogg"}}, "Coupe|\nLigue 1|/m/b.ogg\n"},
        {"the byte-order marks starting any line are dropped, so the list reads back the same",
         MediaList::WalkMusic, "\xEF\xBB\xBFLigue 1|/m/a.ogg\n\xEF\xBB\xBF\xEF\xBB\xBF Coupe|/m/c.ogg\n",
         {{" Coupe", "/m/c.ogg"}, {"Ligue 1", "/m/a.ogg"}}, " Coupe|/m/c.ogg\nLigue 1|/m/a.ogg\n"},
        {"walk-out keys keep their spaces and case", MediaList::WalkMusic, " ligue 1 |/m/a.ogg\nLigue 1|/m/b|c.ogg",
         {{" ligue 1 ", "/m/a.ogg"}, {"Ligue 1", "/m/b|c.ogg"}}, " ligue 1 |/m/a.ogg\nLigue 1|/m/b|c.ogg\n"},
        {"anthems: an empty path removes", MediaList::Anthems,
         "FRA|/h/a.ogg\nFRA|\nfra|/h/a.ogg\nFRA /h/a.ogg\n|/h/b.ogg\nENG|/h/c.ogg\nENG|/h/d.ogg\n",
         {{"ENG", "/h/d.ogg"}, {"fra", "/h/a.ogg"}}, "ENG|/h/d.ogg\nfra|/h/a.ogg\n"},
        {"sponsors: the header alone", MediaList::Sponsors, header, {}, header},
        {"sponsors: comments anywhere, names without logo", MediaList::Sponsors,
         header + "Marque\n|logo.png\n\n#Autre|x.png\nBière|/l/b.png\r\nMarque|/l/m|2.png\n",
         {{"Marque", ""}, {"Bière", "/l/b.png"}, {"Marque", "/l/m|2.png"}},
         header + "Marque|\nBière|/l/b.png\nMarque|/l/m|2.png\n"},
    };
    for (const ListCase& c : cases) {
        const std::vector<MediaPair> read = readText(c.file, c.list);
        EXPECT_EQ(listText(read), listText(c.read)) << c.what;
        const std::string written = mediaListText(c.list, read);
        EXPECT_EQ(written, c.written) << c.what;
        // Writing may tidy the text but must not change the list: "tv|a.png" is read as a panel,
        // written "PANNEAU|a.png" and read as a panel again.
        EXPECT_EQ(listText(readText(written, c.list)), listText(read)) << c.what << ": read again";
    }
}

// A file with at least one refused line. `read` is what the other lines still give, and `log` need
// only be found somewhere in the captured stderr.
struct SkipCase {
    const char* what;
    MediaList list;
    std::string file;
    std::vector<MediaPair> read;
    std::string log;   // what the log holds
};

// Lines are limited to 1399 bytes for adverts and walk-out music and 1199 for anthems. A line
// short enough to read is still refused when its written form would be too long, as it would be
// lost at the next reading.
TEST(MediaFiles, LongLinesControlBytesAndFullListsAreSkippedWithALogLine) {
    std::string manyAds, manyWalk;
    for (int i = 0; i < 101; ++i) manyAds += "TV|" + std::to_string(i) + ".png\n";
    // Starting at 1000 keeps four digits in each key, so byte order is also number order and the
    // expected list can be built by counting.
    for (int i = 0; i < 501; ++i) manyWalk += "C" + std::to_string(1000 + i) + "|x.ogg\n";
    manyWalk += "C1000|y.ogg\n";   // a key already there still changes
    std::vector<MediaPair> hundred, fiveHundred;
    for (int i = 0; i < 100; ++i) hundred.push_back({"TV", std::to_string(i) + ".png"});
    // C1000 to C1499 remain: C1500 came when the list was full, while the last line only changes
    // the path of C1000.
    for (int i = 0; i < 500; ++i) fiveHundred.push_back({"C" + std::to_string(1000 + i), i == 0 ? "y.ogg" : "x.ogg"});
    // The lengths count key, bar and path. "X|" and 1395 bytes make 1397, which can be read, but
    // written as "PANNEAU|" they make 1403. A lone sponsor name of 1023 bytes gains a bar when
    // written and reaches 1024, one more than its list allows.
    const SkipCase cases[] = {
        {"a 2,000-byte advert", MediaList::Ads, "TV|" + std::string(1997, 'a') + "\nTV|after.png",
         {{"TV", "after.png"}}, "EDIT: line 1: longer than 1399 bytes [pubs.txt]"},
        {"an advert that would not fit written as a panel", MediaList::Ads, "X|" + std::string(1395, 'a') + "\n", {},
         "EDIT: line 1: too long to be written back [pubs.txt]"},
        {"a 1,500-byte walk-out line", MediaList::WalkMusic,
         "Ligue 1|" + std::string(1492, 'a') + "|Coupe|b.ogg\nCoupe|c.ogg\n", {{"Coupe", "c.ogg"}},
         "EDIT: line 1: longer than 1399 bytes [musiques_entree.txt]"},
        {"an anthem line of 1,200 bytes", MediaList::Anthems, "FRA|" + std::string(1196, 'a') + "\n", {},
         "EDIT: line 1: longer than 1199 bytes [hymnes.txt]"},
        {"a sponsor with a lone 1,023-byte name", MediaList::Sponsors, std::string(1023, 'n') + "\n", {},
         "EDIT: line 1: too long to be written back [sponsors.txt]"},
        {"a path holding a line end of its own", MediaList::Anthems, "FRA|/h/a\rENG|b.ogg\n", {},
         "EDIT: line 1: control byte [hymnes.txt]"},
        {"a tab in a sponsor's name", MediaList::Sponsors, "Mar\tque|x.png\nBon|\n", {{"Bon", ""}},
         "EDIT: line 1: control byte [sponsors.txt]"},
        {"101 adverts", MediaList::Ads, manyAds, hundred, "EDIT: line 101: more than 100 entries [pubs.txt]"},
        {"501 walk-out keys", MediaList::WalkMusic, manyWalk, fiveHundred,
         "EDIT: line 501: more than 500 entries [musiques_entree.txt]"},
    };
    for (const SkipCase& c : cases) {
        // The reader logs to stderr. The capture ends before the checks, so that their own
        // messages are not swallowed.
        testing::internal::CaptureStderr();
        const std::vector<MediaPair> read = readText(c.file, c.list);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(listText(read), listText(c.read)) << c.what;
        EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
    }
}

// mediaPathFits has to agree with the reader on the length of the whole line: "Ligue 1|" and 1391
// bytes make 1399, "FRA|" and 1195 make 1199, "Marque|" and 1016 make 1023, and one byte more is
// refused. An advert is measured with the longer kind even if it is a TV one. A line end inside a
// path would otherwise begin an entry of its own, here "ENG|b.ogg".
TEST(MediaFiles, APathIsRefusedWhenItsLineWouldNotBeRead) {
    struct Case {
        MediaList list;
        std::string key, path;
        bool fits;
    } cases[] = {
        {MediaList::Ads, "TV", std::string(1391, 'a'), true},          // "PANNEAU|" + 1391 = 1399
        {MediaList::Ads, "TV", std::string(1392, 'a'), false},
        {MediaList::WalkMusic, "Ligue 1", std::string(1391, 'a'), true},
        {MediaList::WalkMusic, "Ligue 1", std::string(1392, 'a'), false},
        {MediaList::Anthems, "FRA", std::string(1195, 'a'), true},
        {MediaList::Anthems, "FRA", std::string(1196, 'a'), false},
        {MediaList::Sponsors, "Marque", std::string(1016, 'a'), true},
        {MediaList::Sponsors, "Marque", std::string(1017, 'a'), false},
        {MediaList::WalkMusic, "Coupe", "/m/a\nENG|b.ogg", false},
        {MediaList::Anthems, "FRA", std::string("/m/\x01.ogg"), false},
        {MediaList::Sponsors, "Mar\rque", "x.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mediaPathFits(c.list, c.key, c.path), c.fits) << (int)c.list << " " << c.path.size();
}

// The loaders on files of the scratch directory.
class MediaLoaders : public ShellTest {
protected:
    // The base comes first here and last in TearDown, so clear() runs while what ShellTest sets up
    // is there.
    void SetUp() override {
        ShellTest::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        ShellTest::TearDown();
    }
    // Each list is emptied together with its flag: a flag left up would keep the loader from
    // reading the files a test has just written.
    static void clear() {
        g_customAds.clear();
        g_adsLoaded = false;
        g_walkFiles.clear();
        g_walkLoaded = false;
        g_sponsors.clear();
        g_sponsorsLoaded = false;
        // The logo test counts the entries of g_logoTex, so none may remain from an earlier test.
        releaseSponsorLogos();
        // The loop walks a copy, because giving an empty path removes the entry from the audio's
        // own list.
        const std::map<std::string, std::string> anthems = audioAnthemFiles();
        for (const auto& entry : anthems) audioSetAnthemFile(entry.first, "");
        g_anLoaded = false;
    }
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a loader opens it.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(scratch.file(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened also gives an empty string.
    std::string fileText(const std::string& name) {
        std::ifstream in(scratch.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Goes from loading to loading again to saving, in that order: the files are emptied in between,
// so what the saves leave on disk can only come from memory.
TEST_F(MediaLoaders, EachListIsReadOnceARunAndSavedWhole) {
    write("pubs.txt", "tv|a.png\nTV|b.png\n");
    write("musiques_entree.txt", "Ligue 1|/m/a.ogg\nLigue 1|/m/b.ogg\n");
    write("hymnes.txt", "FRA|/h/a.ogg\nARG|/h/b.ogg\n");
    write("sponsors.txt", "# sponsors : nom|chemin d'une image (PNG ou JPG)\nMarque\nBière|/l/b.png\n");
    loadCustomAds();
    loadWalkMusic();
    loadAnthemFiles();
    loadSponsors();
    ASSERT_EQ(g_customAds.size(), 2u);
    // "tv" in small letters is a panel, as in the reader's own cases.
    EXPECT_FALSE(g_customAds[0].tv);
    EXPECT_TRUE(g_customAds[1].tv);
    EXPECT_EQ(g_walkFiles, (std::map<std::string, std::string>{{"Ligue 1", "/m/b.ogg"}}));
    EXPECT_EQ(audioAnthemFile("ARG"), "/h/b.ogg");
    ASSERT_EQ(g_sponsors.size(), 2u);
    EXPECT_EQ(g_sponsors[0].image, "");
    EXPECT_EQ(sponsorImagePath("Bière"), "/l/b.png");
    EXPECT_EQ(sponsorImagePath("bière"), "") << "names are compared byte for byte";

    // Read once: the files changed on disk are not read again.
    for (const char* name : {"pubs.txt", "musiques_entree.txt", "hymnes.txt", "sponsors.txt"}) write(name, "");
    loadCustomAds();
    loadWalkMusic();
    loadAnthemFiles();
    loadSponsors();
    EXPECT_EQ(g_customAds.size(), 2u);
    EXPECT_EQ(g_walkFiles.size(), 1u);
    EXPECT_EQ(audioAnthemFile("FRA"), "/h/a.ogg");
    EXPECT_EQ(g_sponsors.size(), 2u);

    ASSERT_TRUE(saveWalkMusic());
    ASSERT_TRUE(saveAnthemFiles());
    ASSERT_TRUE(saveSponsors());
    EXPECT_EQ(fileText("musiques_entree.txt"), "Ligue 1|/m/b.ogg\n");
    // The file had FRA first; anthems are saved in the order of their codes, while the sponsors
    // below keep the order of their file.
    EXPECT_EQ(fileText("hymnes.txt"), "ARG|/h/b.ogg\nFRA|/h/a.ogg\n");
    EXPECT_EQ(fileText("sponsors.txt"), "# sponsors : nom|chemin d'une image (PNG ou JPG)\nMarque|\nBière|/l/b.png\n");
    // Saving an empty list leaves the header line alone in the file, and none of the earlier
    // sponsors.
    g_sponsors.clear();
    ASSERT_TRUE(saveSponsors());
    EXPECT_EQ(fileText("sponsors.txt"), "# sponsors : nom|chemin d'une image (PNG ou JPG)\n");
}

// The lists are loaded before the obstacle is put in place, and each is then changed, so an
// untouched file differs from what the save would have written.
TEST_F(MediaLoaders, ASaveThatFailsSaysSoAndLeavesTheFile) {
    write("musiques_entree.txt", "Coupe|/m/a.ogg\n");
    write("sponsors.txt", "Marque|x.png\n");
    loadWalkMusic();
    loadSponsors();
    // The saves write to a ".tmp" name first. A directory of that name cannot be opened for
    // writing, so they fail before the real file is replaced.
    for (const char* name : {"musiques_entree.txt.tmp", "sponsors.txt.tmp"})
        ASSERT_EQ(mkdir(scratch.file(name).c_str(), 0755), 0);
    g_walkFiles["Ligue 1"] = "/m/b.ogg";
    EXPECT_FALSE(saveWalkMusic());
    EXPECT_EQ(g_toast, "Impossible d'enregistrer musiques_entree.txt");
    EXPECT_EQ(fileText("musiques_entree.txt"), "Coupe|/m/a.ogg\n");
    // Emptied so that the next message can only come from saveSponsors.
    g_toast.clear();
    g_sponsors.push_back(SponsorDef{"Autre", ""});
    EXPECT_FALSE(saveSponsors());
    EXPECT_EQ(g_toast, "Impossible d'enregistrer sponsors.txt");
    EXPECT_EQ(fileText("sponsors.txt"), "Marque|x.png\n");
    EXPECT_EQ(g_sponsors.size(), 2u) << "the list keeps its change";
}

TEST_F(MediaLoaders, TheFirstSponsorOfANameWithAnImageGivesTheLogo) {
    Image image = GenImageColor(100, 50, RED);
    ASSERT_TRUE(ExportImage(image, scratch.file("logo.png").c_str()));
    UnloadImage(image);
    // Three entries of one name: without image, with a missing file, and with a good one.
    // sponsorLogo passes over the first, stops at the second and does not go on to the third when
    // that fails to load.
    write("sponsors.txt", "Marque\nMarque|" + scratch.file("absent.png") + "\nMarque|" + scratch.file("logo.png") + "\n");
    EXPECT_EQ(sponsorLogo("Marque"), nullptr) << "the first with an image fails to load";
    EXPECT_EQ(g_logoTex.size(), 1u) << "the failure is remembered";
    // Removes the entry with the missing file. The good one is now the first with an image, and
    // the remembered failure must not hide it.
    g_sponsors.erase(g_sponsors.begin() + 1);
    const Texture2D* logo = sponsorLogo("Marque");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 100);
    EXPECT_EQ(sponsorLogo("Autre"), nullptr);
    // A 100 by 50 logo in a box of 172 by 48 at (424, 44). The height limits the scale to 48 / 50
    // = 0.96, which gives 96 by 48, centred across: 424 + (172 - 96) / 2 = 462.
    const Rectangle fit = logoFitRect(100, 50, 424, 44, 172, 48);
    EXPECT_EQ(fit.x, 462);
    EXPECT_EQ(fit.y, 44);
    EXPECT_EQ(fit.width, 96);
    EXPECT_EQ(fit.height, 48);
}

}  // namespace
