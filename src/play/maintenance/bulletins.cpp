// The system's own letters. A bulletin file holds the sender, the addressee and the subject, then the text.
#include "door/pictures.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "platform/os/files.h"
#include "play/maintenance/steps.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId CheckingBulletins{501};
constexpr TextId Posted{942}, Retracted{945}, From{943}, Subject{944};
}  // namespace text

constexpr int HeaderLines = 3;

// The header lines are addressed by index, so a file that is too short is padded: one line gives a
// sender, and an empty addressee and subject. A file that is too long loses the lines past the
// message limit.
TMailMessage ReadBulletin(std::string_view file) {
    std::vector<std::string> lines = ReadLines(file);
    lines.resize(std::clamp<std::size_t>(lines.size(), HeaderLines, HeaderLines + MaxMessageLines));
    TMailMessage bulletin;
    bulletin.From = ProperCase(lines[0]);
    bulletin.To = ProperCase(lines[1]);
    bulletin.Subject = lines[2];
    // The date is the moment of reading; the file has none.
    bulletin.Date = DateTimeText();
    for (const std::string& line : std::span(lines).subspan(HeaderLines)) {
        bulletin.Lines.push_back(Cut(line, MaxMessageLineLength));
    }
    return bulletin;
}

/// The latest message with that header; 0 when there is none.
int FindMessage(const TMessageHeader& wanted) {
    for (int number = Messages().MessageCount(); number >= 1; --number) {
        const TMessageIndex found = Messages().ReadMessageIndex(number);
        if (EqualsIgnoringCase(found.From, wanted.From) && EqualsIgnoringCase(found.To, wanted.To) &&
            EqualsIgnoringCase(found.Subject, wanted.Subject)) {
            return number;
        }
    }
    return 0;
}

// The header alone decides whether a bulletin is already posted, so one with a new text under the
// same sender, addressee and subject is not posted.
void PostBulletin(const TMailMessage& bulletin) {
    if (FindMessage(bulletin) != 0) return;
    const int number = Messages().AppendMessage(bulletin);
    PrintLine(text::Posted, number, text::From, bulletin.From, text::Subject, bulletin.Subject);
}

// Takes back one message, the latest with this header; older ones with the same header stay.
void RetractBulletin(const TMailMessage& bulletin) {
    const int number = FindMessage(bulletin);
    if (number == 0) return;
    Messages().DeleteMessage(number);
    PrintLine(text::Retracted, number, text::From, bulletin.From, text::Subject, bulletin.Subject);
}

struct BulletinFile {
    std::string_view Name;
    void (*Handle)(const TMailMessage&);  // null: the file is only cleared away
};

// Worked through in this order: the retraction comes before the postings, so it cannot take back a
// letter that the same run has just posted.
constexpr BulletinFile BulletinFiles[] = {{"ZARMSG1", nullptr},      {"ZARMSG2", RetractBulletin},
                                          {"ZARMSG3", PostBulletin}, {"ZARMSG4", PostBulletin},
                                          {"ZARMSG5", nullptr},      {"ZARMSG6", PostBulletin}};

}  // namespace

void SystemBulletins() {
    Print(text::CheckingBulletins);
    for (const auto& [name, handle] : BulletinFiles) {
        // The library is asked first, so that the check below finds the extracted file as well as
        // one that already lay on the disk.
        if (handle && PictureInLibrary(name)) ExtractPicture(name);
        if (handle && os::FileExists(name)) handle(ReadBulletin(name));
        // Erased whether it was handled or not. A bulletin in the library is extracted again on
        // the next run, and only the header check in PostBulletin keeps it from being posted
        // twice.
        os::EraseFile(name);
    }
}
