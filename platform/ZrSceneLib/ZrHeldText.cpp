#include "ZrSceneLib/ZrHeldText.h"

#include <functional>
#include <new>
#include <unordered_map>

namespace platform {

namespace {
// Keyed by a view of the block's own text, which stays put while the block lives. Made once and
// never destroyed: values held by objects that outlive other statics still find it at exit.
std::unordered_map<std::string_view, const void*>& Table() {
    static auto* table = new std::unordered_map<std::string_view, const void*>();
    return *table;
}
} // namespace

std::uint32_t HeldText::PrintOf(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    return static_cast<std::uint32_t>(h) ^ static_cast<std::uint32_t>(h >> 32);
}

const HeldText::Block* HeldText::Hold(std::string_view text, std::uint32_t print) {
    auto& table = Table();
    if (auto it = table.find(text); it != table.end()) {
        const auto* b = static_cast<const Block*>(it->second);
        ++b->holders;
        return b;
    }
    void* mem = ::operator new(sizeof(Block) + text.size());
    auto* b = new (mem) Block{1, text.size(), print};
    std::memcpy(const_cast<char*>(b->Text()), text.data(), text.size());
    try {
        table.emplace(b->View(), b);
    } catch (...) {
        ::operator delete(mem);
        throw;
    }
    return b;
}

void HeldText::HoldAgain(const Block* b) { ++b->holders; }

void HeldText::Release(const Block* b) {
    if (--b->holders != 0)
        return;
    Table().erase(b->View());
    ::operator delete(const_cast<Block*>(b));
}

void HeldText::Set(std::string_view text) {
    if (text.size() <= INLINE_MAX)
        SetInline(text);
    else
        SetShared(text, PrintOf(text));
}

void HeldText::SetInline(std::string_view text) {
    std::memset(m_cell, 0, sizeof m_cell);
    std::memcpy(m_cell, text.data(), text.size());
    m_cell[TAG] = static_cast<char>(text.size());
}

void HeldText::SetShared(std::string_view text, std::uint32_t print) {
    const Block* b = Hold(text, print);
    std::memset(m_cell, 0, sizeof m_cell);
    std::memcpy(m_cell, &b, sizeof b);
    std::memcpy(m_cell + sizeof b, &print, sizeof print);
    m_cell[TAG] = SHARED;
}

bool HeldText::Assign(std::string_view text) {
    HeldText next;
    if (text.size() <= INLINE_MAX) {
        // The inline cell the text would have, compared whole.
        next.SetInline(text);
        if (next == *this)
            return false;
    } else {
        // A differing fingerprint settles it without reading the shared copy.
        const std::uint32_t print = PrintOf(text);
        if (IsShared() && Print() == print && Shared()->View() == text)
            return false;
        // Held before the old text goes: the new one may be a view of it.
        next.SetShared(text, print);
    }
    Swap(next);
    return true;
}

std::size_t HeldText::SharedCount() { return Table().size(); }

} // namespace platform
