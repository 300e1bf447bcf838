// The names a save holds (the players' names and birth places, kept in the
// shared text store): a file's name is at most the longest any source of the
// game makes, and a file refused leaves none of its texts in the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/save/codec.h"
#include "tests/career/save_career_fixture.h"
#include "world/shared_text.h"

namespace {

struct SaveNames : ::testing::Test {
    SmallCareer small;
};

std::string packedLength(size_t n) {
    std::string out;
    packPutVF(out, n);
    return out;
}

// The save with the stored text `from` (its packed length, then its bytes)
// given as `to`.
std::string withText(std::string bytes, const std::string& from, const std::string& to) {
    const std::string stored = packedLength(from.size()) + from;
    const size_t at = bytes.find(stored);
    if (at == std::string::npos) return "";
    return bytes.replace(at, stored.size(), packedLength(to.size()) + to);
}

// A text of n bytes that nothing else stores.
std::string freshText(const std::string& mark, size_t n) {
    std::string text = mark + "|";
    text.resize(n, 'x');
    return text;
}

}  // namespace

TEST_F(SaveNames, ANameReadIsBoundedAndARefusedFilesNamesLeaveTheStore) {
    // Every player's name and birth place made known, and found in the save.
    std::vector<Player*> players;
    for (int i = 0; i < 6; ++i)
        for (Player& p : g_world.teams[small.clubs[i]].squad) players.push_back(&p);
    for (size_t i = 0; i < players.size(); ++i) {
        players[i]->name = "Nom " + std::to_string(1000 + i);
        players[i]->birthPlace = "Lieu " + std::to_string(1000 + i);
    }
    const std::string saved = SmallCareer::save();
    ASSERT_FALSE(saved.empty());
    const std::string firstName = players[0]->name.str();

    const struct Case {
        const char* what;
        size_t texts;       // names (or birth places) given the row's length, from the first player on
        size_t bytes;       // their length
        bool birthPlaces;   // birth places rather than names
        bool trailingByte;  // the file refused at its very end, after every name
        bool loads;
    } CASES[] = {
        {"a name of the longest a source makes", 1, SAVE_MAX_NAME, false, false, true},
        {"a birth place of the longest a source makes", 1, SAVE_MAX_NAME, true, false, true},
        {"a name one byte longer", 1, SAVE_MAX_NAME + 1, false, false, false},
        {"a birth place one byte longer", 1, SAVE_MAX_NAME + 1, true, false, false},
        {"every name and birth place of the longest, in a file refused at its end", 84, SAVE_MAX_NAME, false, true,
         false},
        {"twenty names of a MiB, in a file refused at its end", 20, 1 << 20, false, true, false},
    };
    int row = 0;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SmallCareer::load(saved));
        ASSERT_EQ(g_world.teams[small.clubs[0]].squad[0].name, firstName);
        std::string bytes = saved;
        std::vector<std::string> texts;
        for (size_t i = 0; i < c.texts && i < players.size(); ++i) {
            texts.push_back(freshText("row " + std::to_string(row) + " text " + std::to_string(i), c.bytes));
            const std::string from = (c.birthPlaces ? "Lieu " : "Nom ") + std::to_string(1000 + i);
            bytes = withText(bytes, from, texts.back());
            if (c.trailingByte)  // the birth places too
                bytes = withText(bytes, "Lieu " + std::to_string(1000 + i),
                                 freshText("row " + std::to_string(row) + " place " + std::to_string(i), c.bytes));
            ASSERT_FALSE(bytes.empty()) << from;
        }
        ASSERT_EQ(texts.size(), c.texts);
        if (c.trailingByte) bytes += '\0';
        const size_t count = sharedTextCount(), storeBytes = sharedTextBytes();
        EXPECT_EQ(SmallCareer::load(bytes), c.loads);
        const Player& first = g_world.teams[small.clubs[0]].squad[0];
        if (c.loads) {
            EXPECT_EQ(c.birthPlaces ? first.birthPlace : first.name, texts[0]);
            EXPECT_EQ(sharedTextCount(), count + 1);
        } else {
            EXPECT_EQ(first.name, firstName) << "the running career stays";
            EXPECT_EQ(sharedTextCount(), count);
            EXPECT_EQ(sharedTextBytes(), storeBytes);
        }
        ++row;
    }
}
