// QUIZMAKE: compiles the sysop's TRIVIA.TXT into TRIVIA.DEF.
#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "storage/text_file.h"
#include "storage/trivia.h"

int main() {
    constexpr std::string_view SourceName = "TRIVIA.TXT";

    os::Say("ZAR trivia encrypter/compiler");
    os::Say("");
    os::Say("This program will compile TRIVIA.TXT into TRIVIA.DEF.");
    os::Say("");
    if (!os::FileExists(SourceName)) {
        os::Say("Trivia.txt does not exist. A sample trivia file is included as");
        os::Say("TSAMP1.TXT. You might want to rename that to trivia.txt and use");
        os::Say("it as a starting point....");
        return ExitFailure;
    }

    std::vector<std::string> questions;
    // Counts refused lines too, so that the message gives the line's place among those read from
    // the source.
    int lineNumber = 0;
    // A line that cannot be encoded is reported and left out, and the rest still goes on: with a
    // bad second line of three, two questions are written.
    for (const std::string& line : ReadLines(SourceName)) {
        ++lineNumber;
        if (const auto encoded = EncodeTriviaLine(line)) {
            questions.push_back(*encoded);
        } else {
            os::Say("Line " + IntToStr(lineNumber) + " not encrypted.");
        }
    }
    // Written once, after all lines have been tried. Left-out lines do not change the exit code,
    // which is 0 from here.
    WriteTriviaFile(questions);
    os::Say("Done.");
}
