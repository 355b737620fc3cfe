/*
 * Looks up and changes text values through 32 cached entries, and writes changed ones back to a
 * file of sections with one key per line. Names are first brought to their stored form, so that
 * cache and file are searched with the same spelling. A get fills the cache from the file; a set
 * only marks an entry dirty. The file is rewritten when a flush is asked for, when a dirty entry
 * gives way to another, or when lines are removed.
 */
#include "storage/registry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/random.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/game_lock.h"
#include "storage/live_files.h"
#include "storage/text_file.h"

namespace {

constexpr int MaxNameLength = 24, MaxValueLength = 80;
/// Code page 437's other blank. In the file it stands where a name would be misread.
constexpr char HardBlank = '\xFF';

struct Entry {
    std::string Section, Key, Value;
    bool Dirty = false;
};

std::array<Entry, 32> cache;

struct Section {
    std::string Name, Header;
    std::vector<std::string> Lines;
};

// A line break inside a name or value would otherwise start a new line in the file, which could
// read as another key or a header.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

std::string StoredSection(std::string_view section) {
    // Trimmed again because the cut can leave a blank at the end. An empty name becomes a hard
    // blank, since HeaderName does not take "[]" for a header.
    const std::string name = Trim(Cut(UpperCase(Trim(OnOneLine(section))), MaxNameLength));
    return name.empty() ? std::string{HardBlank} : name;
}

/// A key ends at the first blank of its line, and its line must not look like a header.
std::string StoredKey(std::string_view key) {
    std::string name = StoredSection(key);
    // "red door" is stored as RED, a hard blank and DOOR; with a plain blank, DOOR would read as
    // part of the value.
    std::ranges::replace(name, ' ', HardBlank);
    return name.starts_with('[') ? HardBlank + name : name;
}

std::optional<std::string> HeaderName(std::string_view line) {
    const auto end = line.rfind(']');
    if (!line.starts_with('[') || end == std::string_view::npos || end < 2) return {};
    return UpperCase(line.substr(1, end - 1));
}

bool IsLineOf(std::string_view line, std::string_view key) {
    return EqualsIgnoringCase(line.substr(0, line.find(' ')), key);
}

std::vector<Section> ReadSections() {
    std::vector<Section> sections;
    for (const std::string& text : ReadLinesIfPresent(live_file::Registry)) {
        const std::string line = Trim(text);
        if (const auto name = HeaderName(line)) {
            sections.push_back({*name, line, {}});
        } else if (!line.empty() && !sections.empty()) {
            // Blank lines and lines before the first header are not kept, so a flush drops them
            // from the file.
            sections.back().Lines.push_back(line);
        }
    }
    return sections;
}

void WriteLines(const std::vector<std::string>& lines) {
    if (RegistryIsOutdated()) return;
    os::ReplaceFile(live_file::Registry, JoinLines(lines), os::Privacy::Private);
}

void WriteSections(const std::vector<Section>& sections) {
    std::vector<std::string> lines;
    for (const Section& section : sections) {
        if (!lines.empty()) lines.emplace_back();
        lines.push_back(section.Header);
        lines.insert(lines.end(), section.Lines.begin(), section.Lines.end());
    }
    WriteLines(lines);
}

std::string ReadValue(const std::string& sectionName, const std::string& key) {
    const std::vector<Section> sections = ReadSections();
    const auto section = std::ranges::find(sections, sectionName, &Section::Name);
    if (section != sections.end()) {
        for (const std::string& line : section->Lines) {
            if (IsLineOf(line, key)) return Cut(Trim(line.substr(key.size())), MaxValueLength);
        }
    }
    // The marker for a missing key is cached like a value, which saves reading the file again for
    // it.
    return std::string(DeletedValue);
}

// Deleting removes each line of the key in its section, while a change rewrites the first one or
// adds a line at the end.
void Merge(const Entry& entry, std::vector<Section>& sections) {
    auto section = std::ranges::find(sections, entry.Section, &Section::Name);
    const auto isOwnLine = [&](const std::string& line) { return IsLineOf(line, entry.Key); };
    if (entry.Value == DeletedValue) {
        if (section != sections.end()) std::erase_if(section->Lines, isOwnLine);
        return;
    }
    if (section == sections.end()) {
        section = sections.insert(section, {entry.Section, '[' + entry.Section + ']', {}});
    }
    auto line = std::ranges::find_if(section->Lines, isOwnLine);
    if (line == section->Lines.end()) line = section->Lines.emplace(line);
    *line = entry.Key + ' ' + entry.Value;
}

Entry* FindCached(const std::string& section, const std::string& key) {
    const auto entry =
        std::ranges::find_if(cache, [&](const Entry& e) { return e.Section == section && e.Key == key; });
    return entry == cache.end() ? nullptr : &*entry;
}

Entry& Store(Entry entry) {
    Entry& slot = cache[Random(cache.size())];
    // This writes back all dirty entries, not just this slot, and must happen before the slot is
    // overwritten, or its change is lost.
    if (slot.Dirty) FlushRegistry();
    return slot = std::move(entry);
}

/// Copies the file without the lines that `drops` picks, asked of each line in turn; the others stay as
/// they stand, blank ones too.
template <typename Picker>
void RemoveFromFile(Picker drops) {
    const GameFilesLock lock;
    // Pending changes go to the file first, so that the removal sees them too; the cache is then
    // emptied, or it would go on answering with removed values. A flush here takes the lock a
    // second time, so the lock has to nest.
    FlushRegistryIfDirty();
    InitRegistryCache();
    if (!os::FileExists(live_file::Registry)) return;
    std::vector<std::string> kept;
    for (std::string& line : ReadLines(live_file::Registry)) {
        if (!drops(line)) kept.push_back(std::move(line));
    }
    WriteLines(kept);
}

}  // namespace

void InitRegistryCache() { cache.fill({}); }

void RequireReadableRegistry() { os::ReadFileIfPresent(live_file::Registry); }

std::optional<std::string> GetRegistryValue(std::string_view section, std::string_view key) {
    const std::string sectionName = StoredSection(section), keyName = StoredKey(key);
    const Entry* entry = FindCached(sectionName, keyName);
    if (!entry && !os::FileExists(live_file::Registry)) return {};
    if (!entry) entry = &Store({sectionName, keyName, ReadValue(sectionName, keyName)});
    if (entry->Value == DeletedValue) return {};
    return entry->Value;
}

void SetRegistryValue(std::string_view section, std::string_view key, std::string_view value) {
    Entry changed{StoredSection(section), StoredKey(key), Cut(OnOneLine(value), MaxValueLength), true};
    Entry* cached = FindCached(changed.Section, changed.Key);
    if (!cached) {
        Store(std::move(changed));
    } else if (cached->Value != changed.Value) {
        *cached = std::move(changed);
    }
}

void DeleteRegistryKeys(std::string_view prefix) {
    // Works on a copy, as kept lines go back unchanged. Hard blanks are read as blanks, so the
    // prefix "RED DOOR" finds the key stored for it.
    const auto begins = [&](std::string line) {
        if (line.starts_with(HardBlank)) line.erase(0, 1);
        std::ranges::replace(line, HardBlank, ' ');
        return StartsWithIgnoringCase(line, prefix);
    };
    RemoveFromFile(begins);
}

/// From a header that holds "[name]" up to the next header.
void DeleteRegistrySection(std::string_view name) {
    const std::string tag = '[' + StoredSection(name) + ']';
    // Carried from one line to the next, which works because RemoveFromFile asks in file order.
    bool inSection = false;
    RemoveFromFile([&](const std::string& text) {
        const std::string line = Trim(text);
        if (HeaderName(line)) inSection = Contains(UpperCase(line), tag);
        return inSection;
    });
}

void FlushRegistry() {
    const GameFilesLock lock;
    // The file is read again under the lock, so keys that other nodes changed survive; only dirty
    // entries override them.
    std::vector<Section> sections = ReadSections();
    for (const Entry& entry : cache) {
        if (entry.Dirty) Merge(entry, sections);
    }
    WriteSections(sections);
    for (Entry& entry : cache) entry.Dirty = false;
}

void FlushRegistryIfDirty() {
    if (std::ranges::any_of(cache, &Entry::Dirty)) FlushRegistry();
}
