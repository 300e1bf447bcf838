// Two sides drawn as a pair with the same short code: the second is told apart
// by the word of its name that the other's lacks.
#include <gtest/gtest.h>

#include <string>

#include "world/pair_codes.h"

TEST(PairCodes, TheSecondOfTwoSidesSharingACodeTakesItsDistinguishingWord) {
    struct Case {
        const char *code, *name, *otherCode, *otherName, *shown;
    } cases[] = {
        {"PAR", "Paris 16", "PAR", "Paris 12", "P16"},
        {"PAR", "Paris 12", "PAR", "Paris 16", "P12"},
        {"PAR", "Paris Saint-Germain", "PAR", "Paris FC", "PSA"},
        {"DUN", "Dunfermline Athletic", "DUN", "Dundee United", "DDU"},
        {"LYO", "Lyon", "OL", "Olympique lyonnais", "LYO"},   // different codes stay
        {"PAR", "Paris", "PAR", "Paris", "PA2"},               // no word tells them apart
        {"", "Sans code", "", "Autre", ""},
        // A code opening on a letter of two bytes keeps it whole.
        {"ÉTO", "Étoile Bréal", "ÉTO", "Étoile Sud", "ÉBR"},
        {"ÉTO", "Étoile", "ÉTO", "Étoile", "ÉT2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pairedCode(c.code, c.name, c.otherCode, c.otherName), c.shown) << c.name << " / " << c.otherName;
}
