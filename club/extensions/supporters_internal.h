// What the supporters files share (see supporters.h).
#pragma once

struct Career;
struct MatchRes;
struct SupporterGate;
struct SupporterProfile;

namespace supporter {

// Starts loading the parts of a profile a fixture's hooks read (the newest
// keys and gate, the first popularity rows), so that their misses overlap.
void prefetchProfile(const SupporterProfile& p);

// The home gate of a fixture both of whose clubs keep supporters, prepared
// when this season has none yet; `home` is the home club's profile.
const SupporterGate* prepareGate(Career& career, int competition, int match, int weather, const MatchRes& m,
                                 SupporterProfile& home);
// The supporters' reactions to the team's ticket price and stadium, on its profile.
void ticketPriceChange(Career& career, SupporterProfile& p, int team);
void stadiumChange(Career& career, SupporterProfile& p, int team);

}  // namespace supporter
