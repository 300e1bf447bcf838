// The layout check's reading of the words drawn: a key asked for as "OK", an
// English colon after a space.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/app/layout_wording.h"

// Passes sample texts through wordingFindings, each as the only text of a hand-made frame, once as
// English and once as French, and compares the kinds that come back with the two flags of its row.
// The first flag must hold in both languages, the second in English alone: "Keyboard 1 : Arrows"
// is reported in English and passes in French.
TEST(LayoutWording, FindsOkAsAKeyAndEnglishColonsAfterASpace) {
    struct Case {
        std::string text;
        bool okAsKey;
        bool spaceColon;
    } cases[] = {
        {"OK : valider   Retour", true, true},
        {"OK / clic : passer", true, true},
        {"Clic/OK: starter/substitute", true, false},
        {"Left/Right or OK: change", true, false},
        {"Manager chosen for the career (OK to remove)", true, false},
        {"OK", false, false},                      // the tag of a chosen row
        {" OK ", false, false},
        {"OKAPI   BOOKS   Enter/Space: confirm", false, false},
        {"Enter/Space : confirm", false, true},
        {"Keyboard 1 : Arrows", false, true},
        {"Score: 2-1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LayoutFrame f;
        // The box is the same for every case because the wording is judged from the text alone,
        // never from its place.
        f.texts.push_back({c.text, 10, 10, 100, 10, false});
        std::set<std::string> en, fr;
        for (const auto& [kind, text] : layout_wording::wordingFindings(f, "en")) en.insert(kind);
        for (const auto& [kind, text] : layout_wording::wordingFindings(f, "fr")) fr.insert(kind);
        EXPECT_EQ(en.count("ok-as-key") == 1, c.okAsKey);
        EXPECT_EQ(fr.count("ok-as-key") == 1, c.okAsKey) << "in either language";
        EXPECT_EQ(en.count("space-before-colon") == 1, c.spaceColon);
        EXPECT_EQ(fr.count("space-before-colon"), 0u) << "French writes its colons after a space";
    }
}
