// The press conference's questions (%s: the opponent's full name) and their
// three answers, cautious, confident and provocative.
#pragma once

// Two parallel tables hold the press conference's French texts, and the kind of a question, 0 to
// 9, is the index that ties them together. Question k is answered by row k of the answers, whose
// column is the chosen tone. Nothing but the order links the two, so a kind added, moved or
// removed in one table must change in the other at the same place, and the constant with them.
constexpr int NUM_PRESS_KINDS = 10;

// Format strings with exactly one %s, at the start, middle or end of the sentence, so they take a
// single C string argument. A literal percent sign would have to be written %%. Because the size
// is fixed, a missing entry compiles and leaves a null pointer at the end.
inline constexpr const char* PRESS_QUESTIONS[NUM_PRESS_KINDS] = {
    "C'est un derby : comment abordez-vous ce match face à %s ?",
    "Trois défaites de suite. Votre place est-elle menacée avant d'affronter %s ?",
    "Votre équipe est en grande forme. Jusqu'où peut-elle aller, en commençant par %s ?",
    "Face à %s, sur le papier plus fort que vous, quelles sont vos chances ?",
    "Vous êtes favoris contre %s. La pression est-elle sur vos épaules ?",
    "En coupe tout est possible. Allez-vous faire tourner face à %s ?",
    "Quel est votre objectif pour le match contre %s ?",
    "Une rivalité historique : que représente ce match face à %s pour le club ?",
    "%s est devenu votre grand rival sportif ces dernières saisons. Qui a l'ascendant ?",
    "Le dernier match contre %s a laissé des traces. Comment gérer la tension ?",
};

// Plain text without a placeholder. For example [1][2], the provocative reply to the three
// defeats, puts the blame on the players.
inline constexpr const char* PRESS_ANSWERS[NUM_PRESS_KINDS][3] = {
    {"Un match comme un autre, on reste concentrés.", "C'est NOTRE ville, on va le prouver sur le terrain.",
     "Ils vont souffrir. Ce soir, on va les écraser."},
    {"Je fais confiance au groupe, on va travailler.", "On va s'en sortir, j'en suis convaincu.",
     "Ce sont les joueurs qui doivent se regarder dans la glace."},
    {"On prend match après match, sans s'enflammer.", "Pourquoi pas viser plus haut ? On a les moyens.",
     "Personne ne peut nous arrêter cette saison."},
    {"Ils sont favoris, nous jouerons sans pression.", "On a nos chances, on y croit.",
     "Les étiquettes ne gagnent pas les matchs. On va les surprendre."},
    {"Il n'y a pas de petit adversaire.", "Oui, et c'est normal : on veut gagner.",
     "On doit les balayer, rien d'autre."},
    {"On respecte cette compétition, l'équipe sera solide.", "On joue chaque match de coupe pour aller au bout.",
     "On veut ce trophée, et on ira le chercher."},
    {"Les trois points, en jouant juste.", "Gagner et faire plaisir à nos supporters.",
     "Montrer qui commande dans ce championnat."},
    {"On respecte l'histoire, mais seul le terrain compte.",
     "Nos supporters attendent ce match toute l'année, on sera prêts.",
     "Notre histoire est plus belle que la leur, et on va le rappeler."},
    {"Chaque saison repart de zéro.", "On a progressé, on peut prendre le dessus.",
     "Ils courent derrière nous depuis des années."},
    {"On tourne la page, on reste calmes.", "On a retenu les leçons, on sera prêts.",
     "S'ils veulent la bagarre, ils l'auront... sur le terrain."},
};
