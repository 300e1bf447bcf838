// The record of the user club's last home match day: what the gate brought
// and where the money went. Filled by the club's home match-day routine, read
// by the stadium screen and the post-match pages.
#pragma once

#include <cstdint>
#include <string>

struct LastGate {
    int64_t gross = 0;          // euros
    int64_t tax = 0;            // ticket taxes, euros
    int64_t levy = 0;           // federation levy, euros
    int64_t refereeFee = 0;     // euros
    int64_t organisation = 0;   // security and stewards, euros
    int64_t net = 0;            // euros
    int64_t clubShare = 0;      // euros
    int32_t spectators = 0;     // 0: no home match yet; the result write-back uses -1 as "none recorded"
    bool cupShared = false;     // the net was shared under the French cup rule
    std::string opponent;       // the visiting club's name
};

extern LastGate g_lastGate;
