// What the coach asks of the computer sporting director (the director
// screen's "Confier le recrutement", "Négocier un prêt", validation,
// "Prolonger" and option pages): negotiation files, contract extensions and
// loan options. Each is true on success and puts its French message, or the
// reason of its refusal, in `err`. Career::directorTick (director_tick.cpp)
// runs the files' turns.
//
// A file goes 0 "Préparation", 1 "Offre au club", 2 "Contrat du joueur",
// then 4 "Terminé" when signed, 3 "Validation humaine" while a coach's file
// waits for him, 5 "Abandonné"; 6 "En pause" while the delegation no longer
// covers it, 7 "Annulé" at the season change.
#pragma once

#include <string>

struct Career;

// Opens the coach's file for a transfer (`loan` false) or a loan of the
// player: refused without a director, for a player not found or already at
// the club, with a file open for him, or without the offers, fees, contracts
// and contacts (and, for a loan, the loans in) delegated at "Négociation".
bool directorStart(Career& career, int playerId, bool loan, std::string& err);
// The coach's validation of file `index` (in phase 3): the signature is
// carried out; true when signed or borrowed. A soft refusal sends the file
// back to its contract talks, to ask again 0.2 weeks later.
bool directorApprove(Career& career, int index, std::string& err);
// A squad player's contract one year longer at the wage he asks, within the
// director's limits; not for a borrowed player.
bool directorRenew(Career& career, int playerId, std::string& err);
// Buys a borrowed player at the option price of his loan terms, within the
// maximum fee and the spending check; the terms go.
bool directorExercise(Career& career, int playerId, std::string& err);
