/*
 * Reads the index of the newsletter's sections once, lists the titles, and then shows one article
 * after another by number until the reader enters Q. The section's tag links a title in the list
 * to its text in the file.
 */
#include "play/quests/newsletter.h"

#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/prompts.h"
#include "gamedata/text_display.h"
#include "platform/os/files.h"
#include "storage/sectioned_document.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextRange Heading{2171, 2172};
constexpr TextId WhichArticle{2173};
}  // namespace text

constexpr std::string_view NewsletterFile = "NEWSLETT.TXT";

void ListArticles(const std::vector<SectionEntry>& articles) {
    Print(text::Heading);
    int number = 0;
    for (const SectionEntry& article : articles) {
        PrintLine(Ink{color::Yellow}, FillRight(IntToStr(++number), 2), "  ", Ink{color::Cyan},
                  article.Title);
    }
}

}  // namespace

void ShowNewsletter() {
    if (!os::FileExists(NewsletterFile)) return WriteLine("Newsletter file not present.");
    const auto articles = ReadSectionIndex(ReadLines(NewsletterFile));
    if (!articles) return WriteLine("Error in newsletter file!");

    ClearScreen();
    ListArticles(*articles);
    // L repeats the list. An answer that is neither a command nor a number in range just brings
    // the question again.
    for (std::string answer; (answer = Trim(AskUpperLine(text::WhichArticle))) != "Q";) {
        if (answer == "L") ListArticles(*articles);
        const int number = StrToLong(answer);
        // The list counts from 1 and the vector from 0, so 2 opens the entry at index 1.
        if (number >= 1 && number <= std::ssize(*articles))
            ShowTextSection(NewsletterFile, (*articles)[number - 1].Tag);
    }
}
