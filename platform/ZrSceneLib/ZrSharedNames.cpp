/*
 * Keeps each distinct text once, in a static map from a view of its text to an owned SharedName
 * with a holder count. Hold finds or creates the entry and counts one holder, HoldAgain counts
 * another, and Release erases the entry when the count falls to zero.
 */
#include "ZrSceneLib/ZrSharedNames.h"

#include <memory>
#include <unordered_map>

namespace platform {

namespace {
// Keyed by a view of the name's own text, which stays put while the entry lives.
std::unordered_map<std::string_view, std::unique_ptr<SharedName>>& Table() {
    static std::unordered_map<std::string_view, std::unique_ptr<SharedName>> table;
    return table;
}
} // namespace

const SharedName* SharedNames::Hold(std::string_view text) {
    auto& table = Table();
    auto it = table.find(text);
    if (it == table.end()) {
        auto name = std::make_unique<SharedName>();
        name->text = std::string(text);
        // The key views the SharedName's own copy, not the caller's text, so it stays valid for as
        // long as the entry lives.
        const std::string_view key = name->text;
        it = table.emplace(key, std::move(name)).first;
    }
    ++it->second->holders;
    return it->second.get();
}

void SharedNames::HoldAgain(const SharedName* name) { ++name->holders; }

void SharedNames::Release(const SharedName* name) {
    if (!name || --name->holders != 0)
        return;
    auto& table = Table();
    auto it = table.find(name->text);
    if (it != table.end() && it->second.get() == name)
        table.erase(it);
}

std::size_t SharedNames::Count() { return Table().size(); }

} // namespace platform
