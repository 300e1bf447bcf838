// Screen 66, the bribe offer before the user's next match: three choices of
// rising cost and risk, paid from the footballer's personal money in the
// player-life mode or from the club's slush fund otherwise. The price, the
// effect on the match and the suspicion belong to the career
// (Career::bribeCost, Career::bribe); the screen offers and reports.
//
// It keeps no state: the next match is the hub's pending fixture, read again
// when a choice is confirmed.
#pragma once

// The line under each choice, by bribe kind 0..2 (the labels are BRIBE_N).
inline constexpr const char* BRIBE_LINES[3] = {
    "Décisions favorables, adversaire gêné. Risque moyen.",
    "Leur meilleur joueur passe à côté de son match. Risque faible.",
    "L'adversaire lève le pied. Efficace mais très risqué.",
};
// The warning over the choices.
inline constexpr char BRIBE_WARNING[] =
    "Une enveloppe discrète peut faire basculer un match... mais chaque tentative augmente les soupçons. Une "
    "enquête peut tomber à tout moment : amende, licenciement, rétrogradation administrative du club.";
// Suspicion from which the suspicion line turns red.
inline constexpr int BRIBE_ALERT = 51;

// One frame of screen 66. With bribes switched off or no next match it only
// returns to the hub.
void screenBribe();
