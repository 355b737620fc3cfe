/*
 * Builds each text page as a list of labelled lines and draws nothing itself. TextPage picks the
 * builder for the kind; the status page joins the scan and host records, the host page uses the
 * host record alone, and the debug page reads cache and memory figures. A line carries its value
 * and colour together, so a view can compare whole lines to find what changed.
 */
#include "programs/playwin/views/text_pages.h"

#include "common/strings.h"
#include "door/pictures.h"
#include "platform/os/process.h"

namespace {

// Zones count from 1: a distance of 65 gives 65 / 30 + 1 = 3 and shows as "65/3".
constexpr int SquaresPerZone = 30;
constexpr Slots<std::string_view, 5, 0> HungerNames{"Minimal", "Slight", "Moderate", "Extreme", "Dying"};
constexpr Slots<std::string_view, 5, 0> FieldModes{"Unknown", "N/A", "Neutral", "Noisy", "Quiet"};

// A number without a name gives no value instead of an empty one, so the view leaves the line
// alone.
std::optional<std::string> NameOf(const Slots<std::string_view, 5, 0>& names, int number) {
    if (!names.Has(number)) return {};
    return std::string(names[number]);
}

std::string Joined(char separator, std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += separator + IntToStr(number);
    // Each number brings its separator in front, so 3, 7 and 9 make ",3,7,9" and the first
    // character is cut off. The list needs at least one number, since substr(1) throws on an empty
    // text.
    return text.substr(1);
}

int ColorOf(Condition condition) {
    if (condition == Condition::Good) return color::LightGreen;
    return condition == Condition::Fair ? color::Yellow : color::LightRed;
}

std::vector<PageLine> StatusPage(const TScanRecord& scan, const THostInfoRecord& host) {
    return {
        {"Coordinates: ", Joined(',', {scan.MapLevel, scan.X, scan.Y})},
        {"Terrain: ", scan.TerrainName.str()},
        {"Distance: ", Joined('/', {scan.Distance, scan.Distance / SquaresPerZone + 1})},
        {"Danger: ", IntToStr(scan.Danger) + "%"},
        {},
        {"Health: ", Joined('/', {scan.HitPoints, host.MaxHitPoints}),
         ColorOf(ConditionOf(scan.HitPoints, host.MaxHitPoints))},
        {"Attributes: ", Joined('/', {host.Strength, host.Dexterity, host.Agility})},
        {"Experience: ", IntToStr(scan.Experience)},
        {"Level: ", IntToStr(host.Level)},
        {"Hunger: ", NameOf(HungerNames, scan.HungerLevel), ColorOf(HungerCondition(scan.HungerLevel))},
        {"Money: ", IntToStr(scan.Money)},
        {"SFG Mode: ", NameOf(FieldModes, scan.DangerModifierState)},
        {"Time left: ", IntToStr(scan.MinutesLeft)},
    };
}

std::vector<PageLine> HostPage(const THostInfoRecord& host) {
    const bool filled = host.Format >= 1 && host.Format <= 0xFF;
    // An unfilled record gives empty texts, not missing values, so the view blanks those lines.
    const auto shown = [&](std::string_view text) { return std::string(filled ? text : ""); };
    return {
        {.Label = "Zarvane", .FullWidth = true},
        {.Label = "A door game of the salt desert", .FullWidth = true},
        {},
        {"Host Version: ", shown(host.HostVersion)},
        {},
        {},
        {"User Name: ", shown(ProperCase(host.RealName))},
        {"User Alias: ", shown(ProperCase(host.Alias))},
        {"Sysop Name: ", shown(host.SysopName)},
        {"BBS Name: ", shown(host.BbsName)},
        {},
        {"Dataset Name: ", shown(host.DatasetName)},
        {"Dataset Auth: ", shown(host.DatasetAuthor)},
    };
}

std::vector<PageLine> DebugPage(const TBitmapCache& bitmaps) {
    const auto cached = [](int number) {
        const PictureNote note = PictureCacheEntry(number);
        return note.Name + "," + IntToStr(note.Length);
    };
    // Read once, so that both heap lines show the same figure.
    const std::string freeMemory = IntToStr(os::FreeMemory());
    return {
        {"Heap (Maxavail): ", freeMemory},
        {"Heap (Memavail): ", freeMemory},
        {"ANSILib Cache: ", cached(1)},
        {"", cached(2)},
        {"", cached(3)},
        {"", cached(4)},
        {"", cached(5)},
        {"BMPCache hit: ", IntToStr(bitmaps.Hits)},
        {"BMPCache miss: ", IntToStr(bitmaps.Misses)},
    };
}

}  // namespace

std::vector<PageLine> TextPage(const DisplayState& state, ViewKind kind) {
    if (kind == ViewKind::Status) return StatusPage(state.ScanCopy, state.HostCopy);
    return kind == ViewKind::HostInfo ? HostPage(state.HostCopy) : DebugPage(state.Bitmaps);
}

Condition ConditionOf(int value, int maximum) {
    // Multiplying avoids a division, so a maximum of 0 does no harm: 0 of 0 is Good. Of 50, 16 is
    // Poor (1600 < 1650), 17 to 32 are Fair, and 33 is Good (3300 is not below 3300).
    if (100 * value < 33 * maximum) return Condition::Poor;
    return 100 * value < 66 * maximum ? Condition::Fair : Condition::Good;
}

Condition HungerCondition(int level) {
    if (level <= 1) return Condition::Good;
    return level == 2 ? Condition::Fair : Condition::Poor;
}
