// The prefixes of the career's news lines that the season review sorts by.
// Every writer of such a line starts it with one of these.
#pragma once

inline constexpr char NEWS_RESERVE[] = "[Réserve] ";      // a result of the user club's reserve side
inline constexpr char NEWS_U19[] = "[U19] ";               // ... of its U19 side
inline constexpr char NEWS_U17[] = "[U17] ";               // ... of its U17 side
inline constexpr char NEWS_U15[] = "[U15] ";               // ... of its U15 side
inline constexpr char NEWS_OWN_CLUB[] = "[Votre club] ";   // the user club's own news
inline constexpr char NEWS_PRESS[] = "Presse : ";          // the title of a newspaper report
inline constexpr char NEWS_PRIVATE_LIFE[] = "Vie privée : ";  // the manager's or player's private life
