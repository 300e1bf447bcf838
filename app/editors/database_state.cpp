/*
 * Gives the editor's shared state its closed, empty starting values.
 */
#include "app/editors/database.h"

int g_dbTeam = -1;
int g_dbPres = -1;
int g_dbStaffEdit = -1;
int g_dbTyping = 0;
std::string g_dbFilter;
