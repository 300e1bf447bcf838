// The cup-final clipping (screen 88): when a cup of interest is won during a
// club career, the hub stops once to show a press clipping pinned on a
// table: the paper's name and date, the winner's headline, a photo of its
// players around the trophy, the final's story and a line for the user.
// cupNewsPending and openCupNews are declared in media.h.
#pragma once

#include <string>
#include <vector>

extern int g_cupNewsComp;  // the competition screen 88 shows; -1 none

// The texts of the clipping of a competition, translated where noted.
struct CupClipping {
    bool european = false;             // Ligue des champions, Ligue Europa, Ligue Conférence
    bool userWon = false;
    int final = -1;                    // the final's fixture in the competition, -1 none found
    std::string masthead;              // French
    std::string headline;              // French: "X remporte la Coupe de France !"
    std::vector<std::string> title;    // translated lines of the headline, at most two
    std::string caption;               // French
    std::string story;                 // French, as one text
    std::vector<std::string> lines;    // translated lines of the story that fit the column
    std::string banner;                // French
};
// The clipping of competition `comp` of the season; the run's text width
// decides the lines.
CupClipping cupClipping(int comp);

// Screen 88, once per frame.
void screenCupNews();
