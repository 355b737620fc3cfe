// Documents such as USERDOC.TXT and NEWSLETT.TXT: an index of tags and titles, then sections opened by
// "@@TAG".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SectionEntry {
    std::string Tag, Title;
};

/// Nothing when the document does not begin with a "NUMITEMS" line.
std::optional<std::vector<SectionEntry>> ReadSectionIndex(const std::vector<std::string>& document);

/// What a tag on the document's last line opens: the game finds nothing there, READER an empty section.
enum class LastLineTag { FindsNothing, FindsEmptySection };

/// The lines of the first section whose tag begins with the given one. Nothing when there is none.
std::optional<std::vector<std::string>> FindSection(const std::vector<std::string>& document,
                                                    std::string_view tag,
                                                    LastLineTag lastLine = LastLineTag::FindsNothing);
