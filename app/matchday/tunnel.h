// The tunnel (screen 92): the televised walk-out before a televised match.
// The two line-ups wait two abreast with their mascots, the referee calls
// them, and they walk towards the viewer while the picture fades to white;
// after 8.8 s, or at once on confirm, start, back or a click, the match is
// launched.
#pragma once

extern float g_tunT;           // seconds spent in the tunnel; its openers set it to 0

void screenTunnel(float dt);
