// Club, ground and competition names inside French sentences: each with the
// article of the word it opens on, in each role.
#include <gtest/gtest.h>

#include <string>

#include "world/french_articles.h"

TEST(FrenchArticles, NamesTakeTheArticleOfTheWordTheyOpenOn) {
    struct Case {
        const char *name, *plain, *of, *to, *subject;
    };
    const Case cases[] = {
        // Written with an article: it contracts, a subject keeps it.
        {"Le Chaudron", "Le Chaudron", "du Chaudron", "au Chaudron", "Le Chaudron"},
        {"Le Havre AC", "Le Havre AC", "du Havre AC", "au Havre AC", "Le Havre AC"},
        {"La Berrichonne", "La Berrichonne", "de la Berrichonne", "à la Berrichonne", "La Berrichonne"},
        {"Les Herbiers VF", "Les Herbiers VF", "des Herbiers VF", "aux Herbiers VF", "Les Herbiers VF"},
        {"L'Abbaye", "L'Abbaye", "de l'Abbaye", "à l'Abbaye", "L'Abbaye"},
        // A noun takes its article.
        {"Olympique de Marseille", "l'Olympique de Marseille", "de l'Olympique de Marseille",
         "à l'Olympique de Marseille", "L'Olympique de Marseille"},
        {"Stade des Peupliers", "le Stade des Peupliers", "du Stade des Peupliers", "au Stade des Peupliers",
         "Le Stade des Peupliers"},
        {"Racing Club de Lens", "le Racing Club de Lens", "du Racing Club de Lens", "au Racing Club de Lens",
         "Le Racing Club de Lens"},
        {"Girondins de Bordeaux", "les Girondins de Bordeaux", "des Girondins de Bordeaux",
         "aux Girondins de Bordeaux", "Les Girondins de Bordeaux"},
        {"Real Sociedad", "la Real Sociedad", "de la Real Sociedad", "à la Real Sociedad", "La Real Sociedad"},
        {"Real Madrid", "le Real Madrid", "du Real Madrid", "au Real Madrid", "Le Real Madrid"},
        {"Étoile sportive", "l'Étoile sportive", "de l'Étoile sportive", "à l'Étoile sportive", "L'Étoile sportive"},
        {"Parc des Sports", "le Parc des Sports", "du Parc des Sports", "au Parc des Sports", "Le Parc des Sports"},
        {"Estadio de Chamartín", "l'Estadio de Chamartín", "de l'Estadio de Chamartín", "à l'Estadio de Chamartín",
         "L'Estadio de Chamartín"},
        {"Coupe du monde 1982", "la Coupe du monde 1982", "de la Coupe du monde 1982", "à la Coupe du monde 1982",
         "La Coupe du monde 1982"},
        {"Championnat d'Europe", "le Championnat d'Europe", "du Championnat d'Europe", "au Championnat d'Europe",
         "Le Championnat d'Europe"},
        // An abbreviation: the article of what it stands for.
        {"FC Nantes", "le FC Nantes", "du FC Nantes", "au FC Nantes", "Le FC Nantes"},
        {"AS Monaco", "l'AS Monaco", "de l'AS Monaco", "à l'AS Monaco", "L'AS Monaco"},
        {"OGC Nice", "l'OGC Nice", "de l'OGC Nice", "à l'OGC Nice", "L'OGC Nice"},
        {"ÉFC Évreux", "l'ÉFC Évreux", "de l'ÉFC Évreux", "à l'ÉFC Évreux", "L'ÉFC Évreux"},
        {"JS Kabylie", "la JS Kabylie", "de la JS Kabylie", "à la JS Kabylie", "La JS Kabylie"},
        {"ENT. MONTHERMÉ", "l'ENT. MONTHERMÉ", "de l'ENT. MONTHERMÉ", "à l'ENT. MONTHERMÉ", "L'ENT. MONTHERMÉ"},
        // Bare: a town, a foreign name, a word a noun only begins, capitals that are no abbreviation.
        {"Amiens SC", "Amiens SC", "d'Amiens SC", "à Amiens SC", "Amiens SC"},
        {"Anfield", "Anfield", "d'Anfield", "à Anfield", "Anfield"},
        {"Brest", "Brest", "de Brest", "à Brest", "Brest"},
        {"Stadeville FC", "Stadeville FC", "de Stadeville FC", "à Stadeville FC", "Stadeville FC"},
        {"LA CHAPELLE FC", "LA CHAPELLE FC", "de LA CHAPELLE FC", "à LA CHAPELLE FC", "LA CHAPELLE FC"},
        {"FC", "FC", "de FC", "à FC", "FC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameInSentence(c.name, NameRole::PLAIN), c.plain) << c.name;
        EXPECT_EQ(nameInSentence(c.name, NameRole::OF), c.of) << c.name;
        EXPECT_EQ(nameInSentence(c.name, NameRole::TO), c.to) << c.name;
        EXPECT_EQ(nameInSentence(c.name, NameRole::PLAIN, true), c.subject) << c.name;
    }
}

// Grounds for a sentence of another language keep the bare "au " and "du "
// their catalogue keys were written with.
TEST(FrenchArticles, GroundsInAnotherLanguageKeepTheWrittenPreposition) {
    EXPECT_EQ(groundInSentence("Le Chaudron", NameRole::TO, true), "au Chaudron");
    EXPECT_EQ(groundInSentence("Anfield", NameRole::OF, true), "d'Anfield");
    EXPECT_EQ(groundInSentence("Le Chaudron", NameRole::TO, false), "au Le Chaudron");
    EXPECT_EQ(groundInSentence("Anfield", NameRole::OF, false), "du Anfield");
}
