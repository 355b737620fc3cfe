// ARTLIB: lists, adds, removes and extracts the pictures of ANSI.DEF.
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "storage/ansi_library.h"

namespace {

using os::Say;

// Only RemovePicture writes it, so it holds the library from before the last deletion or
// replacement.
constexpr std::string_view BackupFile = "ANSI.BAK";

constexpr std::string_view HelpText =
    R"(ARTLIB is used to list, add, and extract ansi images from ZAR's ANSI.DEF
file.

Syntax: ARTLIB COMMAND [FILENAME]

Valid commands:

  LIST               - Lists all files contained in ansi library.
  ADD FILENAME.EXT   - Adds "filename.ext" to ansi library.
  DEL FILENAME       - removes "filename" (no ext!) from library.
  SHOW FILENAME      - shows "filename" to screen.
  EXTRACT FILENAME   - extracts "filename" to disk.

  Examples:
    ARTLIB SHOW WASTEMNU     -  Shows wastemnu to screen.
    ARTLIB ADD WASTEMNU.ANS  -  Adds wastemnu.ans to library.
)";

// Gives false so that a command can report and fail in one return statement.
bool Refuse(std::string_view reason) {
    Say(reason);
    return false;
}

/// As the library spells it. Every command finds a picture by this name, so that what ADD stores is found.
std::string StoredName(std::string_view name) { return Cut(UpperCase(name), MaxPictureNameLength); }

// Cuts at the last dot, so "A.B.ANS" gives "A.B". Without a dot rfind gives npos, and the whole
// name stays.
std::string WithoutExtension(std::string_view file) { return std::string(file.substr(0, file.rfind('.'))); }

/// Without directory and extension.
std::string PictureNameOf(std::string_view file) {
    // The directory goes first, since a dot in it would otherwise pass for the start of the
    // extension. Without a separator, npos + 1 is 0 and nothing is removed.
    file.remove_prefix(file.find_last_of("/\\") + 1);
    return StoredName(WithoutExtension(file));
}

bool NotFound(std::string_view name) { return Refuse("Picture " + std::string(name) + " not found."); }

/// Keeps the library as it was in the backup file.
bool RemovePicture(AnsiLibraryImage& library, std::string_view name) {
    if (!library.Remove(name)) return false;
    // Copies the file on disk, not the library in memory, which has already lost the picture. That
    // works because RunCommand writes the new library only after the command returns.
    os::ReplaceFile(BackupFile, os::ReadFile(AnsiLibraryFile));
    return true;
}

bool Add(AnsiLibraryImage& library, const std::string& file) {
    if (file.empty()) return false;
    const std::string shownFile = "File " + UpperCase(file), name = PictureNameOf(file);
    std::optional<std::string> picture = os::TryReadFile(file);
    if (!picture) return Refuse(shownFile + " not found.");
    if (picture->empty()) return Refuse(shownFile + " is empty.");
    // A file called ".ANS" leaves nothing before its dot.
    if (name.empty()) return Refuse(shownFile + " has no name to give a picture.");

    // Removing the old picture comes before the check for a free index, so a full library can
    // still have one of its pictures replaced.
    Say((RemovePicture(library, name) ? "Replacing " : "Adding ") + name);
    if (library.Entries().size() == MaxPictures) return Refuse("File is too full! No available index.");
    if (picture->size() > MaxPictureSize) {
        Say(shownFile + " is too long; only its first " + IntToStr(MaxPictureSize) + " bytes are stored.");
        picture->resize(MaxPictureSize);
    }
    library.Add(name, *picture);
    // Reads the picture back from the library in memory and compares it with the bytes given,
    // already shortened if they were too long. On a mismatch Halt ends the program before
    // RunCommand writes, so the library file stays as it was.
    const std::optional<std::string> stored = library.Read(*library.Find(name));
    if (stored == picture) return true;
    Say(stored && stored->size() == picture->size() ? "Data mismatch" : "Size mismatch");
    Halt(ExitFailure);
}

// The argument is not used, but must be there for the signature that Command::Run asks for.
bool List(AnsiLibraryImage& library, const std::string&) {
    const auto column = [](std::int64_t number, int width = 8) { return IntToStr(number, width); };
    std::int64_t stored = 0, unpacked = 0;
    Say("Name       Start   Clen    Rlen    Chk");
    Say("--------   ------  ------  ------  ------");
    for (const TAnsiLibraryEntry& entry : library.Entries()) {
        Say(PadRight(entry.Name, 9) + column(entry.Offset) + column(entry.StoredLength) +
            column(entry.UnpackedLength) + column(entry.Checksum));
        stored += entry.StoredLength;
        unpacked += entry.UnpackedLength;
    }
    Say("--------           ------  ------");
    // Lines up with the rows above: there the stored length ends at column 9 + 8 + 8 = 25, and
    // here at 8 + 11 + 6 = 25.
    Say(column(library.Entries().size()) + Repeat(' ', 11) + column(stored, 6) + column(unpacked));
    Say("");
    // Without any unpacked bytes, as in an empty library, there is nothing to divide by. 3000
    // stored bytes for 4000 unpacked ones print as 75.00%.
    if (unpacked > 0) {
        std::ostringstream ratio;
        ratio << std::fixed << std::setprecision(2) << 100.0 * stored / unpacked;
        Say("Compression ratio: " + ratio.str() + "%");
    }
    return true;
}

bool Delete(AnsiLibraryImage& library, const std::string& file) {
    if (file.empty()) return false;
    // An extension is dropped here too, so both WASTEMNU and WASTEMNU.ANS name the same picture.
    const std::string name = StoredName(WithoutExtension(file));
    if (!RemovePicture(library, name)) return NotFound(name);
    Say(name + " deleted.");
    return true;
}

// Gives nothing when there is no picture to use. An unknown or damaged picture has been reported
// by then; an empty name is passed over silently.
std::optional<std::string> ReadPicture(const AnsiLibraryImage& library, const std::string& name) {
    if (name.empty()) return {};
    const std::string stored = StoredName(name);
    const TAnsiLibraryEntry* entry = library.Find(stored);
    if (!entry) {
        NotFound(stored);
        return {};
    }
    std::optional<std::string> picture = library.Read(*entry);
    if (!picture) Say("Picture " + entry->Name.str() + " is damaged.");
    return picture;
}

bool Show(AnsiLibraryImage& library, const std::string& name) {
    const std::optional<std::string> picture = ReadPicture(library, name);
    // The stream is tested after the flush, so a failed write to the output counts as a failed
    // command.
    return picture && std::cout << *picture << std::flush;
}

bool Extract(AnsiLibraryImage& library, const std::string& name) {
    const std::optional<std::string> picture = ReadPicture(library, name);
    if (!picture) return false;
    // Named after what was typed, not after the shortened stored name, and put into the current
    // directory if no other was typed.
    const std::string file = UpperCase(name) + ".OUT";
    os::ReplaceFile(file, *picture);
    Say("Extracted to " + file);
    return true;
}

struct Command {
    std::string_view Name;
    /// Tells whether it did what was asked.
    bool (*Run)(AnsiLibraryImage& library, const std::string& argument);
};

// The names are matched without regard to case, and the table is the only place where a command is
// tied to its function.
constexpr Command Commands[] = {
    {"ADD", Add}, {"LIST", List}, {"DEL", Delete}, {"SHOW", Show}, {"EXTRACT", Extract}};

bool RunCommand(const Command& command, const std::string& argument) {
    const std::string before = os::ReadFile(AnsiLibraryFile);
    // A shorter file can't hold the directory, so it is refused before AnsiLibraryImage reads it.
    if (before.size() < AnsiDirectorySize) return Refuse("ANSI.DEF is damaged: its directory is cut short.");
    AnsiLibraryImage library(before);
    const bool done = command.Run(library, argument);
    // Commands change only the image in memory. Comparing it with the bytes read at the start
    // means that LIST, SHOW and EXTRACT do not rewrite the file.
    if (const std::string after = library.Bytes(); after != before) os::ReplaceFile(AnsiLibraryFile, after);
    return done;
}

}  // namespace

int main(int count, char** values) {
    std::vector<std::string> arguments = os::Arguments(count, values);
    // Makes missing arguments empty strings and drops any beyond the second, so both can be read
    // below without a check.
    arguments.resize(2);
    // A new library has exactly the size of the directory, which is enough to pass the check in
    // RunCommand.
    os::CreateFileIfMissing(AnsiLibraryFile, std::string(AnsiDirectorySize, '\0'));
    Say("ARTLIB: the Zarvane ANSI picture librarian");
    Say("");
    for (const Command& command : Commands) {
        // Halt ends the program, so the help text is reached only when no command matched.
        if (EqualsIgnoringCase(command.Name, arguments[0]))
            Halt(RunCommand(command, arguments[1]) ? 0 : ExitFailure);
    }
    std::cout << HelpText;
    // Called without a command, showing the help is a success; an unknown command is a failure.
    Halt(arguments[0].empty() ? 0 : ExitFailure);
}
