// Every character the program can draw from the world or the catalogues has
// its own glyph in the interface font, in French and in English: no name of
// a team, ground, town, president or player, no anthem title, historic final
// or honours line, and no catalogue text falls back to the font's '?'.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "audio/audio.h"
#include "career/super_cups.h"
#include "competition/history_tables.h"
#include "platform/localization.h"
#include "platform/localization_internal.h"
#include "render/text.h"
#include "render/text_internal.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/names.h"
#include "world/text.h"
#include "world/world.h"

namespace {

class FontGlyphs : public HeadlessWindow {
protected:
    std::string dir;
    std::map<int, std::string> missing;  // code point -> the first text that holds it

    void SetUp() override {
        HeadlessWindow::SetUp();
        const std::string root = std::string(ZV_BUILD_DIR) + "/test-output/locales/FontGlyphs";
        std::filesystem::remove_all(root);
        dir = root + "/locales";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv", dir + "/en.tsv");
        std::filesystem::copy_file(DEJAVU_SANS, dir + "/font.ttf");
        i18n::init(dir, root + "/language.ini");
    }
    void TearDown() override {
        renderShutdown();
        i18n::init(dir + "/none", dir + "/none.ini");
        HeadlessWindow::TearDown();
    }
    // Notes each character of the text, as the current language draws it,
    // that the font shows with its fallback glyph.
    void check(const std::string& text) {
        const Font font = uiFont();
        const int fallback = GetGlyphIndex(font, '?');
        const std::string shown = i18n::text(text);
        int count = 0;
        int* cps = LoadCodepoints(shown.c_str(), &count);
        for (int i = 0; i < count; ++i)
            if (cps[i] >= 32 && cps[i] != '?' && GetGlyphIndex(font, cps[i]) == fallback)
                missing.emplace(cps[i], shown);
        UnloadCodepoints(cps);
    }
    std::string report() const {
        std::string out;
        for (const auto& [cp, text] : missing) out += fmt("\n  U+%04X in \"%s\"", cp, text.c_str());
        return out;
    }
};

TEST_F(FontGlyphs, NoWorldOrCatalogueTextFallsBackToTheMissingGlyph) {
    BuiltWorldFixture world;
    i18n::Catalog english;
    ASSERT_TRUE(i18n::readCatalog(dir + "/en.tsv", english));
    ASSERT_GT(english.size(), 500u);
    for (int t = 0; t < (int)g_world.teams.size(); ++t) g_world.ensureSquad(t);

    for (const char* lang : {"fr", "en"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(i18n::select(lang, false));
        ASSERT_NE(uiFont().texture.id, GetFontDefault().texture.id) << "the interface font is loaded";
        // The catalogue: the French texts, and their English translations.
        for (const auto& [key, value] : english) check(key);
        for (int t = 0; t < (int)g_world.teams.size(); ++t) {
            const Team& team = g_world.teams[t];
            for (const std::string* s : {&team.name, &team.shortName, &team.stadium, &team.town, &team.shirtSponsor})
                check(*s);
            for (const std::string& line : team.honours) check(line);
            check(presidentName(t));
            check(presidentPlace(t));
            for (const Player& p : team.squad) check(p.name);
        }
        for (int pos = 0; pos < 40; ++pos) check(audioAnthemListName(pos));
        for (int i = 0; i < NUM_FINAL_VENUES; ++i) {
            check(UCL_FINAL_VENUES[i].venue);
            check(UEL_FINAL_VENUES[i].venue);
        }
        for (const VenueTable& table : VENUE_TABLES)
            for (int i = 0; i < table.count; ++i) check(table.entries[i].venue);
        for (const HistTable& table : HIST_TABLES)
            for (int i = 0; i < table.count; ++i) {
                check(table.entries[i].winner);
                if (table.entries[i].second) check(table.entries[i].second);
            }
        EXPECT_TRUE(missing.empty()) << "drawn as the missing glyph:" << report();
        missing.clear();
    }
    // The letters of the examples the players saw as '?'.
    for (int cp : {0x016F, 0x0153, 0x021B, 0x0103})
        EXPECT_EQ(uiFont().glyphs[GetGlyphIndex(uiFont(), cp)].value, cp) << "U+" << std::hex << cp;
}

}  // namespace
