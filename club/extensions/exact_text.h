// A text held in a block of its own exactly as long as it and its ending
// zero: 8 bytes in the record that holds it, where a fixed buffer kept room
// for the longest text of its kind in every record. The extensions' event
// lists hold hundreds of thousands of them, most far shorter than their
// longest. Copied and compared as the text it holds; empty, it holds no
// block. The texts are zero-ended: one is kept up to its first zero byte.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

class ExactText {
public:
    ExactText() = default;
    explicit ExactText(std::string_view text) { assign(text); }
    ExactText(const ExactText& other) { assign(other.view()); }
    ExactText(ExactText&& other) noexcept : bytes_(std::exchange(other.bytes_, nullptr)) {}
    ExactText& operator=(const ExactText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    ExactText& operator=(ExactText&& other) noexcept {
        if (this != &other) {
            std::free(bytes_);
            bytes_ = std::exchange(other.bytes_, nullptr);
        }
        return *this;
    }
    ExactText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ~ExactText() { std::free(bytes_); }

    // Holds `text` up to its first zero byte.
    void assign(std::string_view text) {
        if (const size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
        char* bytes = nullptr;
        if (!text.empty()) {
            bytes = static_cast<char*>(std::malloc(text.size() + 1));
            if (!bytes) throw std::bad_alloc();
            std::memcpy(bytes, text.data(), text.size());
            bytes[text.size()] = 0;
        }
        std::free(bytes_);
        bytes_ = bytes;
    }
    const char* c_str() const { return bytes_ ? bytes_ : ""; }
    // Never a null pointer, also when empty: the view may be handed to memcpy.
    std::string_view view() const { return std::string_view(c_str()); }
    std::string str() const { return std::string(view()); }
    size_t size() const { return view().size(); }
    bool empty() const { return bytes_ == nullptr; }
    // The bytes its block takes (its text and the zero), 0 when empty.
    size_t heapBytes() const { return bytes_ ? size() + 1 : 0; }

    friend bool operator==(const ExactText& a, const ExactText& b) { return a.view() == b.view(); }
    friend bool operator==(const ExactText& a, std::string_view b) { return a.view() == b; }

private:
    char* bytes_ = nullptr;
};
