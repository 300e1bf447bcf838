// A seeded random-mutation driver for the fuzz targets, for machines without
// clang's libFuzzer: it runs every given file as it is, then -runs=N inputs
// made by mutating them, each drawn from a generator seeded by -seed=S, so a
// run can be repeated exactly. Arguments: [-runs=N] [-seed=S] files or
// directories of files.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

struct Generator {
    uint64_t state;
    uint32_t next() {  // splitmix64, top half
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (uint32_t)((z ^ (z >> 31)) >> 32);
    }
    size_t below(size_t n) { return n ? next() % n : 0; }
};

void addInputs(const std::string& path, std::vector<std::vector<uint8_t>>& out) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = opendir(path.c_str());
        std::vector<std::string> names;
        while (dirent* e = dir ? readdir(dir) : nullptr)
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        if (dir) closedir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) addInputs(path + "/" + n, out);
        return;
    }
    std::ifstream f(path, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Values that often sit at the edge of a parser's checks.
const uint32_t INTERESTING[] = {0, 1, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000,
                                0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 16384, 4096, 4097};

void mutate(std::vector<uint8_t>& d, const std::vector<std::vector<uint8_t>>& pool, Generator& g) {
    int steps = 1 + (int)g.below(4);
    for (int s = 0; s < steps; ++s) {
        switch (g.below(7)) {
        case 0:  // flip a bit
            if (!d.empty()) d[g.below(d.size())] ^= (uint8_t)(1u << g.below(8));
            break;
        case 1:  // a random byte
            if (!d.empty()) d[g.below(d.size())] = (uint8_t)g.next();
            break;
        case 2: {  // an interesting value, 1, 2 or 4 bytes, either byte order
            uint32_t v = INTERESTING[g.below(std::size(INTERESTING))];
            size_t width = (size_t)1 << g.below(3);
            if (d.size() < width) break;
            size_t at = g.below(d.size() - width + 1);
            bool big = g.below(2);
            for (size_t i = 0; i < width; ++i) d[at + i] = (uint8_t)(v >> (8 * (big ? width - 1 - i : i)));
            break;
        }
        case 3:  // cut the end
            if (!d.empty()) d.resize(g.below(d.size()));
            break;
        case 4: {  // remove a run
            if (d.empty()) break;
            size_t at = g.below(d.size()), n = 1 + g.below(std::min<size_t>(64, d.size() - at));
            d.erase(d.begin() + (long)at, d.begin() + (long)(at + n));
            break;
        }
        case 5: {  // repeat a run of the input elsewhere
            if (d.empty() || d.size() > (1u << 16)) break;
            size_t from = g.below(d.size()), n = 1 + g.below(std::min<size_t>(256, d.size() - from));
            std::vector<uint8_t> run(d.begin() + (long)from, d.begin() + (long)(from + n));
            d.insert(d.begin() + (long)g.below(d.size() + 1), run.begin(), run.end());
            break;
        }
        default: {  // splice in a piece of another input
            const std::vector<uint8_t>& o = pool[g.below(pool.size())];
            if (o.empty() || d.empty()) break;
            size_t from = g.below(o.size()), n = 1 + g.below(std::min<size_t>(512, o.size() - from));
            size_t at = g.below(d.size());
            for (size_t i = 0; i < n && at + i < d.size(); ++i) d[at + i] = o[from + i];
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long runs = 0;
    uint64_t seed = 1;
    std::vector<std::vector<uint8_t>> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!std::strncmp(argv[i], "-runs=", 6)) runs = std::atol(argv[i] + 6);
        else if (!std::strncmp(argv[i], "-seed=", 6)) seed = std::strtoull(argv[i] + 6, nullptr, 10);
        else if (argv[i][0] != '-') addInputs(argv[i], inputs);
    }
    for (const std::vector<uint8_t>& in : inputs) LLVMFuzzerTestOneInput(in.data(), in.size());
    if (inputs.empty()) inputs.emplace_back();
    Generator g{seed};
    for (long r = 0; r < runs; ++r) {
        std::vector<uint8_t> d = inputs[g.below(inputs.size())];
        mutate(d, inputs, g);
        LLVMFuzzerTestOneInput(d.data(), d.size());
    }
    std::printf("%s: %zu inputs as they are, %ld mutated (seed %llu)\n", argv[0], inputs.size(), runs,
                (unsigned long long)seed);
    return 0;
}
