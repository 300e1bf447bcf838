// The medics: two figures who run on to an injured player during a stoppage,
// treat him and walk back; the restart waits while they are on.
#include "match/match_internal.h"

// Bench spot of the medics by the patient's side.
static float benchY(const Match& m) {
    return m.players[m.medicPatient].team == 0 ? 46.5f : 58.5f;
}

static V2 homeSpot(const Match& m, int medic) {
    const float y0 = benchY(m);
    return medic == 0 ? V2{-2.4f, y0} : V2{-3.2f, y0 + 0.6f};
}

// One medic runs toward a spot; true once within 0.3 m.
static bool runTo(V2& medic, V2 spot, float speed, float dt) {
    if (distance(medic, spot) > 0.3f) stepToward(medic, spot, speed * dt);
    return distance(medic, spot) <= 0.3f;
}

void Match::updateMedics(float dt) {
    if (setup.drill != 0 || ceremony) return;
    if (medicPatient < 0) {
        if (phase != Stoppage) return;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            if (!players[i].onPitch || !players[i].injured || treated[i]) continue;
            medicPatient = i;
            medicState = 0;
            medicTime = 0;
            treated[i] = true;
            medicPos[0] = homeSpot(*this, 0);
            medicPos[1] = homeSpot(*this, 1);
            say("Les soigneurs entrent sur la pelouse pour s'occuper de " + playerName(i) + ".", 3.0f, true);
            break;
        }
        if (medicPatient < 0) return;
    }
    MPlayer& patient = players[medicPatient];
    medicTime += dt;
    if (medicState <= 1) {   // he lies on the ground (and stays down) while they come and treat him
        patient.action = 2;
        patient.actionTime = 0;
        patient.vel = {};
    }
    if (medicState == 0) {
        const bool a = runTo(medicPos[0], patient.pos + V2{-0.7f, 0.2f}, 5.5f, dt);
        const bool b = runTo(medicPos[1], patient.pos + V2{0.7f, 0.3f}, 5.2f, dt);
        if ((a && b) || medicTime > 12) medicState = 1, medicTime = 0;
    } else if (medicState == 1) {
        if (medicTime > 3.2f) {
            medicState = 2;
            medicTime = 0;
            patient.action = 0;
            patient.actionTime = 0;
        }
    } else {
        const bool a = runTo(medicPos[0], homeSpot(*this, 0), 4.0f, dt);
        const bool b = runTo(medicPos[1], homeSpot(*this, 1), 4.0f, dt);
        if ((a && b) || medicTime > 12) {
            medicPatient = -1;
            return;
        }
    }
    if (medicState <= 1 && phase == Stoppage) phaseTime = std::min(phaseTime, 0.3f);
}
