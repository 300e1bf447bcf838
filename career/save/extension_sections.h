// The career extensions' sections of the raw save (museum, sporting director,
// sporting-director career, supporters, personalities), written after the
// tactics and positions in this order. Each loader replaces its state and
// clears the reader's ok flag on anything it cannot take.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "career/save/load_parts.h"

struct Career;
struct Player;
struct Reader;
struct Writer;

void museumSave(Writer& w, const Career& career);
// The museum's section in `parts` pieces (fewer for fewer clubs), each
// written once, on any thread, into a writer of its own: joined in order,
// the pieces' bytes are the section's. museumSave is these in one piece.
std::vector<std::function<void(Writer& w)>> museumSaveParts(const Career& career, size_t parts);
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
// The personalities' section. `fileStart`, when given, is the first byte of
// the raw save (VRLX_PERSONALITY_DEBUG prints the section's offset in it).
void personalitySave(Writer& w, const Career& career);
void personalityLoad(Reader& r, Career& career, int version, const unsigned char* fileStart = nullptr);

// The supporters' and personalities' sections written in `parts` pieces
// (fewer for fewer records), each written once, on any thread, into a writer
// of its own: joined in order, the pieces' bytes are the section's. The
// writers above are these in one piece.
// With `prepare`, the pieces leave the work they share (the supporters'
// list of profiles saved, the personalities' record order and squad index) to
// the steps added there, to be made first, each once, on any thread.
std::vector<std::function<void(Writer& w)>> supportersSaveParts(const Career& career, size_t parts,
                                                                std::vector<std::function<void()>>* prepare = nullptr);
std::vector<std::function<void(Writer& w)>> personalitySaveParts(const Career& career, size_t parts,
                                                                 std::vector<std::function<void()>>* prepare = nullptr);
// The same sections, and the museum's, read with their records made side by
// side (a museum section older than the packed encoding is read at once). The reader
// goes through the section at once, checking its layout, and gives `add`
// parts that read runs of its records, to be made once each, on any thread
// and in any order (false from one refuses the file); after every part is
// made, the step returned puts the records in the career in file order (false
// refuses the file): the personalities' step does so through more parts it
// gives `add`, to be made as the others before the career is used. Null, with
// the reader's flag cleared, when the pass refuses the file. The loaders above
// are these with each part made as it is given.
struct LoadSquadIndex;
std::function<bool()> museumLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add);
std::function<bool()> supportersLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add);
// `squads`, when given, is the squad index the load made (or is making) once
// the squads were read; without it the parts make their own.
std::function<bool()> personalityLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add,
                                           const unsigned char* fileStart = nullptr,
                                           std::shared_ptr<LoadSquadIndex> squads = nullptr);
// Every squad player by id, in increasing id; when an id is in two squads the
// later team's entry.
struct PersonalitySquadEntry {
    int32_t id;
    int32_t team;
    const Player* player;
};
std::vector<PersonalitySquadEntry> squadIndex();
// The squad index of a load, made once by its first caller while the others
// wait for it: the load asks for it as soon as every squad is read, which
// nothing after changes, so that it is ready when the personalities need it.
struct LoadSquadIndex {
    std::once_flag made;
    std::vector<PersonalitySquadEntry> index;

    const std::vector<PersonalitySquadEntry>& get() {
        std::call_once(made, [this] { index = squadIndex(); });
        return index;
    }
};
