// A sporting-director career with every field set and one record of each
// kind, its texts stored without their zero byte: for the save tests and the
// load fuzzer's seeds.
#pragma once

#include <cstdint>
#include <cstring>

#include "club/extensions/sporting.h"

template <size_t N>
inline void sampleText(char (&text)[N], char c) {
    std::memset(text, c, N);   // no zero byte at all
}

// A sporting-director career with every field set and one record of each kind.
inline void fillSporting(SportingCareer& s, const int32_t* clubs) {
    s = SportingCareer{};
    s.active = 1;
    s.attached = 1;
    std::strcpy(s.profile.firstName, "Hélène");
    sampleText(s.profile.lastName, 'L');
    s.profile.age = 44;
    s.profile.nation = 210;
    s.profile.experience = 12;
    s.profile.reputation = 99;
    s.profile.speciality = 14;
    s.profile.philosophy = 11;
    s.profile.background = 3;
    s.profile.skills[14] = 100;
    s.profile.learning[7] = 65000;
    s.policy.targetAge = 32;
    s.policy.wageWeight = 100;
    s.policy.loanStrategy = 2;
    s.policy.salesStrategy = 0;
    s.scouting.missionNation = 76;
    s.scouting.missionRegion = 17;
    s.scouting.missionPosition = 14;
    s.scouting.minAge = 13;
    s.scouting.maxAge = 13;
    s.contractSeasons = 2;
    s.salary = 480;
    s.presidentConfidence = 100;
    s.coachRelation = 0;
    s.power = 3;
    s.objective = 7;
    s.lastTickMonth = 9;
    s.lastTickYear = 2027;
    s.coachRequestPosition = 14;
    s.approvedFee = -3;   // kept as stored
    s.projectTargets[2] = 3;
    s.projectApproved = 1;
    s.transferBudget = 6000000000ll;
    s.incomeTenth = -5;
    sampleText(s.statusText, 'S');
    SportingCoach coach;
    sampleText(coach.name, 'C');
    coach.club = clubs[0];
    coach.formation = 6;
    coach.approach = 2;
    coach.wage = 0;
    SportingCoach other = coach;
    other.club = clubs[1];
    s.coaches = {coach, other};
    SportingPlayerPlan plan;
    plan.playerId = 77;
    plan.successorId = 78;
    s.playerPlans = {plan};
    s.network = {SportingNetwork{210, 100}, SportingNetwork{0, 0}};
    SportingAgent agent;
    agent.agentId = 19;
    agent.relation = 80;
    sampleText(agent.name, 'A');
    s.agents = {agent};
    SportingHistory post;
    post.club = clubs[0];
    post.spent = 7000000000ll;
    s.history = {post};
    SportingTrade trade;
    trade.playerId = 12;
    trade.wagesPaid = 9000000000ll;
    sampleText(trade.playerName, 'T');
    s.trades = {trade};
    SportingMeeting meeting;
    meeting.kind = 9;
    sampleText(meeting.text, 'M');
    s.journal = {meeting};
    SportingJob job;
    job.club = clubs[2];
    s.jobs = {job};
    SportingPartner partner;
    partner.club = clubs[1];
    s.partners = {partner};
    s.seenFixtures = {(2027ull << 40) + (3 << 20) + 5, 1, 1ull << 50};   // in arrival order
}
