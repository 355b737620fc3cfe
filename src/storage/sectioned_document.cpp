/*
 * Works on a document held as lines: ReadSectionIndex reads the list of tags and titles near the
 * top, and FindSection copies the lines between one "@@" heading and the next.
 */
#include "storage/sectioned_document.h"

#include <algorithm>

#include "common/strings.h"

namespace {

constexpr std::string_view CountKeyword = "NUMITEMS ", SectionMark = "@@";
constexpr int MaxTagLength = 15, MaxTitleLength = 60;

SectionEntry ParseEntry(std::string_view line) {
    const std::string text = Trim(line);
    const std::size_t blank = text.find(' ');
    // A line without a blank gives an empty entry, which still counts toward the announced number.
    if (blank == std::string::npos) return {};
    return {Cut(text.substr(0, blank), MaxTagLength), Cut(text.substr(blank + 1), MaxTitleLength)};
}

}  // namespace

std::optional<std::vector<SectionEntry>> ReadSectionIndex(const std::vector<std::string>& document) {
    // Empty lines and # comments may stand before the count line.
    auto line = std::ranges::find_if(document, [](auto& text) { return !text.empty() && text[0] != '#'; });
    if (line == document.end() || !StartsWithIgnoringCase(*line, CountKeyword)) return {};
    const int count = NumberIn(line->substr(CountKeyword.size()));
    std::vector<SectionEntry> entries;
    while (std::ssize(entries) < count && ++line != document.end()) entries.push_back(ParseEntry(*line));
    return entries;
}

std::optional<std::vector<std::string>> FindSection(const std::vector<std::string>& document,
                                                    std::string_view tag, LastLineTag lastLine) {
    // Only the given tag is put in upper case, not the document's headings. "war" finds "@@WAR"
    // and also "@@WARFARE", whichever comes first.
    const std::string heading = std::string(SectionMark) + UpperCase(tag);
    auto first = std::ranges::find_if(document, [&](auto& line) { return line.starts_with(heading); });
    if (first == document.end()) return {};
    if (++first == document.end() && lastLine == LastLineTag::FindsNothing) return {};
    const auto end =
        std::find_if(first, document.end(), [](auto& line) { return line.starts_with(SectionMark); });
    return std::vector<std::string>(first, end);
}
