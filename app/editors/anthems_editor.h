// The anthems editor (screen 70): the nation selected. The editor itself
// comes with the editors.
#pragma once

extern int g_anSel;  // row of NATIONS selected
