#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "world/shared_text.h"

// A text keeps its bytes whatever its length: empty, one byte, the longest
// with a one-byte length, the first with a long one, a text with zero bytes
// inside, a text that fills a block of the store and texts longer than one.
TEST(SharedText, KeepsEveryTextAsGiven) {
    const std::string cases[] = {
        "",
        "a",
        "Joueur Libre",
        std::string(254, 'x'),
        std::string(255, 'y'),
        std::string("zero\0inside", 11),
        "Éloi Fébrègue-Saint-Ours",
        std::string((1 << 18) - 6, 'd'),   // a whole block of the store, with its length and zero
        std::string((1 << 18) - 5, 'e'),   // one byte more: a block of its own
        std::string((1 << 20) + 7, 'c'),
    };
    std::vector<SharedText> kept;
    for (const std::string& text : cases) kept.emplace_back(text);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].view(), cases[i]);
        EXPECT_EQ(kept[i].size(), cases[i].size());
        EXPECT_EQ(kept[i].empty(), cases[i].empty());
        EXPECT_EQ(kept[i].c_str()[cases[i].size()], '\0');  // zero-ended for the drawing calls
        EXPECT_EQ(SharedText(cases[i]), kept[i]);          // stored again: the same handle
        EXPECT_EQ(SharedText(cases[i]).handle(), kept[i].handle());
    }
    EXPECT_EQ(SharedText().handle(), 0u);
    EXPECT_EQ(SharedText("").handle(), 0u);
}

// Compared, ordered and hashed as their texts are, against one another and
// against the other kinds of text; joined into a std::string.
TEST(SharedText, ComparesAndJoinsAsItsText) {
    const SharedText a = "Alpha", b = "Beta", a2(std::string("Al") + "pha");
    EXPECT_TRUE(a == a2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a == "Alpha");
    EXPECT_TRUE("Alpha" == a);
    EXPECT_TRUE(a == std::string("Alpha"));
    EXPECT_TRUE(std::string("Beta") == b);
    EXPECT_TRUE(a < std::string("Alphabet"));
    EXPECT_TRUE(SharedText("") < a);
    EXPECT_EQ(a + " " + b, "Alpha Beta");
    EXPECT_EQ(std::string("<") + a + '>', "<Alpha>");
    std::string s = a;
    s += b;
    EXPECT_EQ(s, "AlphaBeta");
    SharedText grown = a;
    grown += "!";
    EXPECT_EQ(grown, "Alpha!");
    EXPECT_EQ(a, "Alpha");  // the stored text never changes
    EXPECT_EQ(std::hash<SharedText>()(a), std::hash<std::string_view>()("Alpha"));

    std::vector<SharedText> sorted = {"Zoé", "Ange", "Marc", "Ange"};
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<SharedText>{"Ange", "Ange", "Marc", "Zoé"}));
    std::map<std::string, int> byName;
    byName[a] = 1;
    EXPECT_EQ(byName.count("Alpha"), 1u);
}

// Stored from several threads at once, every text keeps one handle and its
// bytes; the store grows its index and its blocks meanwhile.
TEST(SharedText, ThreadsStoringTheSameTextsAgree) {
    constexpr int THREADS = 4, TEXTS = 40000;
    static constexpr int STEPS[THREADS] = {1, 3, 7, 11};  // prime to TEXTS: each visits every text
    std::vector<std::vector<uint32_t>> handles(THREADS, std::vector<uint32_t>(TEXTS));
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([t, &handles] {
            for (int i = 0; i < TEXTS; ++i) {
                const int k = (int)((int64_t)i * STEPS[t] % TEXTS);  // each thread in its own order
                handles[t][k] = SharedText("texte partagé " + std::to_string(k)).handle();
            }
        });
    for (std::thread& th : threads) th.join();
    for (int i = 0; i < TEXTS; ++i) {
        for (int t = 1; t < THREADS; ++t) ASSERT_EQ(handles[t][i], handles[0][i]) << i;
        ASSERT_EQ(sharedTextView(handles[0][i]), "texte partagé " + std::to_string(i));
    }
    std::unordered_set<uint32_t> distinct(handles[0].begin(), handles[0].end());
    EXPECT_EQ(distinct.size(), (size_t)TEXTS);
}
