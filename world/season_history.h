// A player's season history: its lines and the small list that holds them.
// Every player of the world carries one (two million lines after five
// seasons of a career), so both are kept small.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>

// One line of a player's season history (12 bytes). The team index holds up
// to 262,143 teams (-1: none); a season's yellow cards at one club up to 127
// and its red cards up to 31. The career save copies a line field by field
// into a file record of its own (career/save/line_records.h).
struct PlayerSeason {
    int16_t year = 0;
    int16_t apps = 0;
    int16_t goals = 0;
    int16_t assists = 0;
    int32_t team : 19 = 0;                // team index
    uint32_t yellowsOfSeason : 7 = 0;
    uint32_t redsOfSeason : 5 = 0;
    uint32_t closedByTransfer : 1 = 0;    // 1: closed because the player changed club
};
static_assert(sizeof(PlayerSeason) == 12 && std::is_trivially_copyable_v<PlayerSeason>, "PlayerSeason is kept small");

constexpr int32_t MAX_SEASON_TEAM = (1 << 18) - 1;   // the largest team index a line holds
constexpr uint32_t MAX_SEASON_YELLOWS = 127;
constexpr uint32_t MAX_SEASON_REDS = 31;

// The lines of one player, oldest first: a list that owns its block and
// copies it with itself, as a vector would, in 16 bytes. Its room grows only
// as asked (reserve) or one line at a time, never by doubling: a history
// gains one line a season.
class SeasonHistory {
public:
    using value_type = PlayerSeason;
    using iterator = PlayerSeason*;
    using const_iterator = const PlayerSeason*;
    using size_type = size_t;

    SeasonHistory() = default;
    SeasonHistory(const SeasonHistory& other) { assign(other.begin(), other.end()); }
    SeasonHistory(SeasonHistory&& other) noexcept : lines_(other.lines_), size_(other.size_), room_(other.room_) {
        other.lines_ = nullptr, other.size_ = 0, other.room_ = 0;
    }
    SeasonHistory& operator=(const SeasonHistory& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SeasonHistory& operator=(SeasonHistory&& other) noexcept {
        if (this != &other) {
            std::free(lines_);
            lines_ = other.lines_, size_ = other.size_, room_ = other.room_;
            other.lines_ = nullptr, other.size_ = 0, other.room_ = 0;
        }
        return *this;
    }
    ~SeasonHistory() { std::free(lines_); }

    size_t size() const { return size_; }
    size_t capacity() const { return room_; }
    bool empty() const { return size_ == 0; }
    PlayerSeason* data() { return lines_; }
    const PlayerSeason* data() const { return lines_; }
    PlayerSeason* begin() { return lines_; }
    PlayerSeason* end() { return lines_ + size_; }
    const PlayerSeason* begin() const { return lines_; }
    const PlayerSeason* end() const { return lines_ + size_; }
    std::reverse_iterator<PlayerSeason*> rbegin() { return std::reverse_iterator<PlayerSeason*>(end()); }
    std::reverse_iterator<PlayerSeason*> rend() { return std::reverse_iterator<PlayerSeason*>(begin()); }
    std::reverse_iterator<const PlayerSeason*> rbegin() const { return std::reverse_iterator<const PlayerSeason*>(end()); }
    std::reverse_iterator<const PlayerSeason*> rend() const { return std::reverse_iterator<const PlayerSeason*>(begin()); }
    PlayerSeason& operator[](size_t i) { return lines_[i]; }
    const PlayerSeason& operator[](size_t i) const { return lines_[i]; }
    PlayerSeason& front() { return lines_[0]; }
    const PlayerSeason& front() const { return lines_[0]; }
    PlayerSeason& back() { return lines_[size_ - 1]; }
    const PlayerSeason& back() const { return lines_[size_ - 1]; }

    void reserve(size_t n) {
        if (n <= room_) return;
        void* grown = std::realloc(lines_, n * sizeof(PlayerSeason));
        if (!grown) throw std::bad_alloc();
        lines_ = static_cast<PlayerSeason*>(grown);
        room_ = (uint32_t)n;
    }
    void push_back(const PlayerSeason& line) {
        const PlayerSeason copy = line;   // `line` may lie in this list
        if (size_ == room_) reserve(size_ + 1);
        lines_[size_++] = copy;
    }
    PlayerSeason* insert(const PlayerSeason* at, const PlayerSeason& line) {
        const size_t i = (size_t)(at - lines_);
        const PlayerSeason copy = line;
        if (size_ == room_) reserve(size_ + 1);
        std::memmove(lines_ + i + 1, lines_ + i, (size_ - i) * sizeof(PlayerSeason));
        lines_[i] = copy;
        ++size_;
        return lines_ + i;
    }
    PlayerSeason* erase(const PlayerSeason* first, const PlayerSeason* last) {
        const size_t i = (size_t)(first - lines_), n = (size_t)(last - first);
        std::memmove(lines_ + i, lines_ + i + n, (size_ - i - n) * sizeof(PlayerSeason));
        size_ -= (uint32_t)n;
        return lines_ + i;
    }
    PlayerSeason* erase(const PlayerSeason* at) { return erase(at, at + 1); }
    void resize(size_t n) {
        reserve(n);
        for (size_t i = size_; i < n; ++i) lines_[i] = PlayerSeason{};
        size_ = (uint32_t)n;
    }
    void clear() { size_ = 0; }
    // Exactly these lines, in a room of exactly their count.
    void assign(const PlayerSeason* first, const PlayerSeason* last) {
        const size_t n = (size_t)(last - first);
        if (n != room_) {
            std::free(lines_);
            lines_ = nullptr, room_ = 0;
            reserve(n);
        }
        if (n) std::memcpy(lines_, first, n * sizeof(PlayerSeason));
        size_ = (uint32_t)n;
    }

private:
    PlayerSeason* lines_ = nullptr;
    uint32_t size_ = 0;
    uint32_t room_ = 0;
};
static_assert(sizeof(SeasonHistory) == 16);
