/*
 * Turns the device table and the experience curve into lines of fixed columns, and sends them to a
 * window or a text file. The listing functions build the lines without regard to where they go;
 * Emit makes that choice. The helpers for hexadecimal digits, store numbers and text windows can
 * also be used on their own.
 */
#include "editors/shared/listings.h"

#include "common/experience.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/textui/application.h"
#include "platform/textui/message_box.h"
#include "platform/textui/text_window.h"
#include "storage/text_file.h"

namespace {

constexpr int ListedLevels = 25;
constexpr int HighestApplication = 255;

/// Where a listing goes.
struct Outlet {
    // The views are filled from literals; anything shorter-lived must last until Emit returns.
    std::string_view WindowTitle, FileName;
    std::vector<std::string> FilePreface;
    std::string_view Notice;  // that the file has been written
};

// The preface and the notice belong to the file alone; the window shows just the lines.
void Emit(const std::vector<std::string>& lines, Destination destination, const Outlet& outlet) {
    if (destination == Destination::Screen)
        return OpenTextWindow(std::string(outlet.WindowTitle), lines, UtilitiesTopic);
    os::ReplaceFile(outlet.FileName, JoinLines(outlet.FilePreface) + JoinLines(lines));
    ui::ShowInformation(outlet.Notice);
}

// Most widths include the blank before the column: the cost takes 11 places for a blank and ten
// digits. The Y or N brings a blank on both sides, so the picture name after it needs none. A
// change of width has to be made in AddDeviceHeader too.
std::string DeviceLine(int number, const TDeviceDef& device) {
    std::string flags = HexOfEightBytes(device.Var3);
    // Strips leading zeros, so 00000000000000A0 becomes A0. When all digits are zero the search
    // gives npos, and the erase empties the text, leaving the column blank.
    flags.erase(0, flags.find_first_not_of('0'));
    std::string line = IntToStr(number, 3) + " " + PadRight(device.Name, 17) + IntToStr(device.Cost, 11);
    line += IntToStr(device.Application, 4) + IntToStr(device.Var1, 11) + IntToStr(device.Var2, 11);
    line += PadLeft(flags, 17) + (device.Usable ? " Y " : " N ");
    line += PadRight(device.AnsiPic, 8) + IntToStr(device.EgaPic, 4);
    line += IntToStr(device.UsesLeft, 7) + IntToStr(device.MaxUse, 7) + (device.DecUses ? " Y " : " N ");
    // StoreNumbers ends with a blank, which is trimmed here to keep it off the end of the line.
    if (!device.Stores.empty()) line.append(1, ' ').append(TrimRight(StoreNumbers(device)));
    return line;
}

void AddDeviceHeader(std::vector<std::string>& lines) {
    lines.push_back(
        "Num Name              Cost       App Variable-1 Variable-2 Var-3            U ANSI     EGA MaxUse "
        "U-Left DU Store(s)");
    lines.push_back(
        "--- ----------------- ---------- --- ---------- ---------- ---------------- - -------- --- ------ "
        "------ -- ----------------");
}

std::vector<std::string> AdvancementListing(const TMiscSetup& setup) {
    std::vector<std::string> lines{"Advancement Table: (Generated using values in Advancement Setup)", "",
                                   "Level          Experience", "-----          ----------"};
    // The widths 3, 13 and 9 add up to 25, so the figures end under the last letter of the
    // heading.
    for (int level = 1; level <= ListedLevels; ++level)
        lines.push_back(IntToStr(level, 3) + Repeat(' ', 13) + IntToStr(ExperienceForLevel(setup, level), 9));
    return lines;
}

}  // namespace

void ListDevices(const TDeviceTable& devices, Destination destination) {
    Emit(DeviceListing(devices), destination,
         {"Device Listing",
          "DEVLIST.TXT",
          {"This is just a text listing of devices. You MAY NOT edit this text file.",
           "Changes made to this file will NOT take effect. You may only edit devices",
           "using the device editor option in CUSTOM.EXE.", ""},
          "A listing of devices has been placed in DEVLIST.TXT"});
}

void ListAdvancement(const TMiscSetup& setup, Destination destination) {
    Emit(AdvancementListing(setup), destination,
         {"Advancement Table",
          "ADVANCE.TXT",
          {"This file is for informational purposes only. To alter the advancement",
           "settings, use the advancement editor in CUSTOM.EXE."},
          "The advancement level listing has been placed in ADVANCE.TXT"});
}

// Lists the devices twice, first by number and then by application. The first part leaves out a
// slot only if its application is 0 and its name is NIL. The second needs a name and an
// application from 1 to 255, so a NIL device with application 12 appears in the first part alone.
std::vector<std::string> DeviceListing(const TDeviceTable& devices) {
    std::vector<std::string> lines;
    const auto isNamed = [&](int number) { return !EqualsIgnoringCase(devices[number].Name, "NIL"); };
    AddDeviceHeader(lines);
    for (int number = 1; number <= MaxDevice; ++number) {
        if (devices[number].Application != 0 || isNamed(number))
            lines.push_back(DeviceLine(number, devices[number]));
    }
    lines.insert(lines.end(), {"", "", "Sorted by device application:", ""});
    AddDeviceHeader(lines);
    for (int code = 1; code <= HighestApplication; ++code) {
        // Going through the whole table for each code keeps devices of the same application in
        // order of number, without a sort.
        for (int number = 1; number <= MaxDevice; ++number) {
            if (devices[number].Application == code && isNamed(number))
                lines.push_back(DeviceLine(number, devices[number]));
        }
    }
    return lines;
}

std::string HexOfEightBytes(const BitSet<64>& bits) {
    std::string digits;
    // Byte 7 is the highest, so the digits come out in reading order: a mask of 0x1F gives
    // fourteen zeros and then 1F.
    for (int byte = 7; byte >= 0; --byte) digits += HexByte(bits.Mask() >> (8 * byte));
    return digits;
}

std::string StoreNumbers(const TDeviceDef& device) {
    std::string numbers;
    // Stops once no higher bit is left. With bits 1 and 4 set the mask is 0x12, the loop ends at
    // 5, and the result is "1 4 ".
    for (int store = 0; device.Stores.Mask() >> store != 0; ++store) {
        if (device.Stores.Has(store)) numbers += IntToStr(store) + " ";
    }
    return numbers;
}

void OpenTextWindow(std::string title, std::vector<std::string> lines, int helpTopic) {
    // Hands the window over to the application's window list, so an application must exist by now.
    ui::Application::Current().Windows().Open(
        std::make_unique<ui::TextWindow>(std::move(title), std::move(lines), helpTopic));
}
