// A text value as an object's variables hold it, in 16 bytes: texts of up to 15 characters lie in
// the cell itself, longer ones in a copy shared by every holder of the same text. A map of them
// fills half the cache lines a map of std::string does, and the long texts many objects hold
// alike (programme codes, finishes, article numbers) are read from one place that stays warm.
//
// A shared text keeps a fingerprint in the cell, so a write of a long text that differs is told
// apart without reading the shared copy; a write of an equal one reads only the shared copy,
// which other objects keep in the cache. The form is canonical (a text is inline exactly when it
// fits), so two values are equal when their cells are.
//
// Texts may hold any bytes, NUL included: the length is kept, never looked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

class HeldText {
public:
    // The longest text kept in the cell.
    static constexpr std::size_t INLINE_MAX = 15;

    HeldText() noexcept { std::memset(m_cell, 0, sizeof m_cell); }
    explicit HeldText(std::string_view text) { Set(text); }
    HeldText(const HeldText& o) noexcept {
        std::memcpy(m_cell, o.m_cell, sizeof m_cell);
        if (IsShared())
            HoldAgain(Shared());
    }
    HeldText(HeldText&& o) noexcept {
        std::memcpy(m_cell, o.m_cell, sizeof m_cell);
        std::memset(o.m_cell, 0, sizeof o.m_cell);
    }
    HeldText& operator=(const HeldText& o) noexcept {
        HeldText copy(o);
        Swap(copy);
        return *this;
    }
    HeldText& operator=(HeldText&& o) noexcept {
        HeldText taken(std::move(o));
        Swap(taken);
        return *this;
    }
    ~HeldText() {
        if (IsShared())
            Release(Shared());
    }

    // Replaces the text; false (and nothing changes) when the held text equals it already.
    bool Assign(std::string_view text);

    std::size_t size() const { return IsShared() ? Shared()->size : m_cell[TAG]; }
    bool empty() const { return size() == 0; }
    const char* data() const { return IsShared() ? Shared()->Text() : m_cell; }
    std::string_view View() const { return {data(), size()}; }
    std::string Str() const { return std::string(data(), size()); }

    friend bool operator==(const HeldText& a, const HeldText& b) {
        // Equal long texts share one copy, and the unused bytes of an inline cell are zero.
        return std::memcmp(a.m_cell, b.m_cell, sizeof a.m_cell) == 0;
    }
    friend bool operator==(const HeldText& a, std::string_view b) { return a.View() == b; }

    // (tests) The number of distinct long texts held.
    static std::size_t SharedCount();

private:
    // The last byte says which form the cell has: the inline length, or SHARED.
    static constexpr std::size_t TAG = 15;
    static constexpr char SHARED = -1;

    // A long text and the number of cells holding it; the characters follow the header.
    struct Block {
        mutable std::size_t holders;
        std::size_t size;
        std::uint32_t print;
        const char* Text() const { return reinterpret_cast<const char*>(this + 1); }
        std::string_view View() const { return {Text(), size}; }
    };

    bool IsShared() const { return m_cell[TAG] == SHARED; }
    const Block* Shared() const {
        const Block* b;
        std::memcpy(&b, m_cell, sizeof b);
        return b;
    }
    std::uint32_t Print() const {
        std::uint32_t p;
        std::memcpy(&p, m_cell + sizeof(const Block*), sizeof p);
        return p;
    }
    void Swap(HeldText& o) noexcept {
        char t[sizeof m_cell];
        std::memcpy(t, m_cell, sizeof t);
        std::memcpy(m_cell, o.m_cell, sizeof t);
        std::memcpy(o.m_cell, t, sizeof t);
    }
    // Fill the cell, which holds nothing, with the text (Set picks the form).
    void Set(std::string_view text);
    void SetInline(std::string_view text);
    void SetShared(std::string_view text, std::uint32_t print);

    // The shared copy of a long text, held once more (made when no holder has it).
    static const Block* Hold(std::string_view text, std::uint32_t print);
    static void HoldAgain(const Block* b);
    static void Release(const Block* b);
    static std::uint32_t PrintOf(std::string_view text);

    alignas(8) char m_cell[16];
};

} // namespace platform
