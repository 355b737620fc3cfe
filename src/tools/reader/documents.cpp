/*
 * Shows or extracts single sections of a document, or pages a plain file whole. ChooseSection
 * reads the index once and then asks for numbers until the user quits. It passes the tag of the
 * chosen section to ViewSection or ExtractSection, and both read the document again through
 * ReadSection. Failures are written to the screen and not returned to the caller.
 */
#include "tools/reader/documents.h"

#include <algorithm>

#include "common/strings.h"
#include "platform/console/console.h"
#include "platform/os/files.h"
#include "storage/sectioned_document.h"
#include "storage/text_file.h"
#include "tools/reader/pager.h"

namespace {

using Lines = std::vector<std::string>;

// Waits for a key, since the message would be lost as soon as the menu clears the screen.
void Report(std::string_view message) {
    WriteLine(message);
    HitAnyKey();
}

/// Clears the screen, and says there why it gives nothing.
std::optional<Lines> ReadSection(std::string_view document, std::string_view tag,
                                 std::string_view cannotOpen) {
    console::Current().ClrScr();
    const auto content = os::TryReadFile(document);
    auto section =
        content ? FindSection(SplitLines(*content), tag, LastLineTag::FindsEmptySection) : std::nullopt;
    // Two failures end here, and content tells them apart: without it the document could not be
    // read, with it the section was not found.
    if (!section)
        WriteLine(content ? "Error in file: " + std::string(document) + "!" : std::string(cannotOpen));
    return section;
}

/// A tag comes from a file that anybody may have written, so it never gets to name another directory.
std::string ExtractName(std::string_view tag) {
    // The tag "doc/1" gives DOC_1.EXT.
    std::string name = UpperCase(tag);
    // The parameter is unsigned so that characters above 127 do not count as lower than a space.
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    std::ranges::replace_if(name, isUnsafe, '_');
    return name + ".EXT";
}

void ViewSection(std::string_view document, std::string_view tag) {
    if (const auto section = ReadSection(document, tag, "Can't open file!")) Page(*section);
}

void ExtractSection(std::string_view document, std::string_view tag) {
    const auto section = ReadSection(document, tag, "can't open file.");
    if (!section) return;
    os::ReplaceFile(ExtractName(tag), JoinLines(*section));
    WriteLine();
    WriteLine("Data extracted to: " + ExtractName(tag));
    WriteLine();
}

// The numbers shown start at 1, and ChooseSection takes 1 off again to find the entry.
void ListSections(const std::vector<SectionEntry>& sections) {
    console::Current().ClrScr();
    WriteLine("##  Name");
    WriteLine("--  ----------------------------------------");
    int number = 0;
    for (const SectionEntry& section : sections) {
        Write(PadLeft(IntToStr(++number), 2) + "  ", color::Yellow);
        WriteLine(section.Title, color::Cyan);
    }
}

}  // namespace

void ChooseSection(std::string_view document, Purpose purpose) {
    if (!os::FileExists(document)) return Report("File " + std::string(document) + " not present.");
    const auto content = os::TryReadFile(document);
    if (!content) return Report("Can't open file!");
    // A missing index becomes an empty list, so that both cases get the same message below.
    const auto sections = ReadSectionIndex(SplitLines(*content)).value_or(std::vector<SectionEntry>{});
    if (sections.empty()) return Report("Error in file!");

    const bool viewing = purpose == Purpose::View;
    ListSections(sections);
    for (;;) {
        WriteLine();
        const std::string answer = Ask(viewing ? "Type number of issue to display [Q=Quit,L=List] ? "
                                               : "Type number of issue to extract [Q=Quit,L=List] ? ");
        if (answer == "Q") return;
        if (answer == "L") ListSections(sections);
        // What is no number reads as 0 and fails the range check, so an empty answer, a typing
        // error and the L just handled all lead back to the question.
        const int number = StrToLong(answer);
        if (number < 1 || number > std::ssize(sections)) continue;
        (viewing ? ViewSection : ExtractSection)(document, sections[number - 1].Tag);
        // Keeps the end of the section, or the message about a failure, on the screen until the
        // user has seen it.
        HitAnyKey();
    }
}

// A failed read is paged as a text of one line, so both cases end at the same key prompt.
void PagePlainFile(std::string_view name) {
    const auto content = os::TryReadFile(name);
    Page(content ? SplitLines(*content) : Lines{"Can't open file!"});
    HitAnyKey();
}
