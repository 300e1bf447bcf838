// The career extensions' sections of the raw save (museum, sporting director,
// sporting-director career, supporters, personalities), written after the
// tactics and positions in this order. Each loader replaces its state and
// clears the reader's ok flag on anything it cannot take.
#pragma once

#include <cstdio>

struct Career;
struct Reader;
struct Writer;

void museumSave(Writer& w, const Career& career);
void museumLoad(Reader& r, Career& career, int version);
// After loading a file older than version 35: drops the museums the tracking
// rule no longer keeps.
void museumPruneUntracked(Career& career);
// The museum's size report of VRLX_SAVE_PROFILE: each vector's element bytes.
void museumProfile(const Career& career, FILE* out);
void directorSave(Writer& w, const Career& career);
void directorLoad(Reader& r, Career& career);
void sportingSave(Writer& w, const Career& career);
void sportingLoad(Reader& r, Career& career);
void supportersSave(Writer& w, const Career& career);
void supportersLoad(Reader& r, Career& career, int version);
void personalitySave(Writer& w, const Career& career);
void personalityLoad(Reader& r, Career& career, int version);
