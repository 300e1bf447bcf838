// Texts kept once in a store shared by the whole program and named by a
// 32-bit handle. The world's most numerous records hold them: every player's
// name and birth place (over 600,000 players after a few seasons) and every
// line of the clubs' all-time scorers. A record then carries 4 bytes where a
// string took 32, and equal texts share their bytes.
//
// The contract:
// - a SharedText is a plain value of 4 bytes, copied, compared and hashed
//   like the text it names; two handles are equal exactly when their texts
//   are, and they order as their texts do (byte by byte);
// - the store grows, and goes back only to a mark: storing a text already
//   there gives back its handle, so a world built again or loaded over the
//   running one adds only the texts it has that the store lacks; a text
//   stays for the life of the process, unless it was stored after a mark
//   that is then dropped with every text stored since (a load drops the
//   texts of a file it refused). Texts are dropped only where nothing holds
//   them any more, and while no other thread stores;
// - storing takes a lock and may be done from any thread; reading takes
//   none, as the store's blocks never move; a text read stays valid (and
//   zero-ended) until it is dropped, for the life of the process otherwise.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// The handle of a text, storing it when the store does not hold it yet.
uint32_t sharedTextHandle(std::string_view text);
// The text of a handle given by sharedTextHandle.
std::string_view sharedTextView(uint32_t handle);
// The store's size: its blocks and its index, in bytes, and its texts.
size_t sharedTextBytes();
size_t sharedTextCount();

// The texts stored from its making on, dropped again when it ends unless
// kept. The one who makes it answers for the rule above: when it ends
// without being kept, no handle to a text stored meanwhile is held or read
// any more, and no other thread stores. Marks do not nest.
class SharedTextMark {
public:
    SharedTextMark();
    ~SharedTextMark();
    void keep() { kept_ = true; }
    SharedTextMark(const SharedTextMark&) = delete;
    SharedTextMark& operator=(const SharedTextMark&) = delete;

private:
    struct Saved;  // the store's state when the mark was made
    std::unique_ptr<Saved> saved_;
    bool kept_ = false;
};

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string_view text) : handle_(sharedTextHandle(text)) {}
    SharedText(const char* text) : SharedText(std::string_view(text)) {}
    // Explicit, so that `cond ? player.name : std::string(...)` is a std::string.
    explicit SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
    SharedText& operator=(std::string_view text) { return handle_ = sharedTextHandle(text), *this; }
    SharedText& operator=(const char* text) { return *this = std::string_view(text); }
    SharedText& operator=(const std::string& text) { return *this = std::string_view(text); }

    std::string_view view() const { return sharedTextView(handle_); }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }
    const char* c_str() const { return view().data(); }
    const char* data() const { return view().data(); }
    size_t size() const { return view().size(); }
    size_t length() const { return view().size(); }
    bool empty() const { return handle_ == 0; }
    char operator[](size_t i) const { return view()[i]; }
    char front() const { return view().front(); }
    char back() const { return view().back(); }
    const char* begin() const { return view().data(); }
    const char* end() const { return view().data() + view().size(); }
    size_t find(std::string_view part, size_t from = 0) const { return view().find(part, from); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    size_t rfind(char c, size_t from = std::string_view::npos) const { return view().rfind(c, from); }
    std::string substr(size_t from, size_t count = std::string_view::npos) const {
        return std::string(view().substr(from, count));
    }
    int compare(std::string_view other) const { return view().compare(other); }
    void clear() { handle_ = 0; }
    SharedText& operator+=(std::string_view more) { return *this = str().append(more); }
    SharedText& operator+=(char c) { return *this = str() + c; }
    uint32_t handle() const { return handle_; }

    friend bool operator==(const SharedText& a, const SharedText& b) { return a.handle_ == b.handle_; }
    friend std::strong_ordering operator<=>(const SharedText& a, const SharedText& b) {
        return a.handle_ == b.handle_ ? std::strong_ordering::equal : a.view() <=> b.view();
    }
    // Against any other text (a std::string, a view, a literal).
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, SharedText> &&
                 std::is_convertible_v<const T&, std::string_view>)
    friend bool operator==(const SharedText& a, const T& b) {
        return a.view() == std::string_view(b);
    }
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, SharedText> &&
                 std::is_convertible_v<const T&, std::string_view>)
    friend std::strong_ordering operator<=>(const SharedText& a, const T& b) {
        return a.view() <=> std::string_view(b);
    }

private:
    uint32_t handle_ = 0;  // 0: the empty text
};
static_assert(sizeof(SharedText) == 4 && std::is_trivially_copyable_v<SharedText>);

// Joined with other texts, as a std::string.
inline std::string operator+(const SharedText& a, std::string_view b) { return a.str().append(b); }
inline std::string operator+(const SharedText& a, const std::string& b) { return a.str().append(b); }
inline std::string operator+(const SharedText& a, const char* b) { return a.str().append(b); }
inline std::string operator+(const SharedText& a, char b) { return a.str() + b; }
inline std::string operator+(const SharedText& a, const SharedText& b) { return a.str().append(b.view()); }
inline std::string operator+(std::string_view a, const SharedText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(const std::string& a, const SharedText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(std::string&& a, const SharedText& b) { return std::move(a.append(b.view())); }
inline std::string operator+(const char* a, const SharedText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(char a, const SharedText& b) { return std::string(1, a).append(b.view()); }
inline std::string& operator+=(std::string& a, const SharedText& b) { return a.append(b.view()); }

template <>
struct std::hash<SharedText> {
    size_t operator()(const SharedText& t) const noexcept { return std::hash<std::string_view>()(t.view()); }
};
