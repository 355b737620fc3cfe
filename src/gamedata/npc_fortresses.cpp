/*
 * Parses the data set's text blocks into fortress records and places them in FortressTable.
 * CreateNpcFortresses loops over one shrinking span: ReadNpcFortress cuts a block off its front,
 * and BuildIfMissing puts the result in the first inactive entry unless the name is already taken.
 * The table is changed in memory only; nothing here stores it.
 */
#include "gamedata/npc_fortresses.h"

#include <optional>
#include <span>

#include "common/random.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "storage/game_def.h"

namespace {

namespace text {
constexpr TextId Building{2387}, Built{2388}, NoRoom{2389};
}

constexpr std::string_view NameKeyword = "NAME ", BlockEnd = "ENDBASE";

// Draws digits until the password fills its field completely.
std::string RandomFortressPassword() {
    std::string password;
    while (password.size() < decltype(TFortressRecord::Password)::MaxLength)
        password += HexDigits[Random(HexDigits.size())];
    return password;
}

void SetPassword(TFortressRecord& fortress, std::string_view value) {
    fortress.Password = EqualsIgnoringCase(value, "RANDOM") ? RandomFortressPassword() : UpperCase(value);
}

// An unknown name gives an empty item, not an error.
TItem ItemNamed(std::string_view name) {
    const int device = FindObjectByName(name);
    return device != 0 ? NewItem(device) : TItem{};
}

void Install(TFortressRecord& fortress, std::string_view name) {
    // The item goes into the first empty place, and is dropped without a message when the storage
    // is full. An unknown name leaves that place empty for the next SPEC line.
    const auto slot = std::ranges::find_if(fortress.Storage, &TItem::empty);
    if (slot != fortress.Storage.end()) *slot = ItemNamed(name);
}

template <auto Field>
void SetNumber(TFortressRecord& fortress, std::string_view value) {
    fortress.*Field = StrToLong(value);
}

template <auto Field>
void SetAmount(TFortressRecord& fortress, std::string_view value) {
    // Read as a real number and rounded, so a fraction is accepted; text that is no number counts
    // as 0.
    fortress.*Field = Round(ParseReal(value).value_or(0));
}

struct Keyword {
    std::string_view Start;
    void (*Apply)(TFortressRecord& fortress, std::string_view value);
};

// The space that ends a keyword is part of the match: it keeps "MED " from taking a line such as
// "MEDPRICE 5". The match respects case. The two LIST keywords need no value, and ignore whatever
// follows them.
constexpr Keyword Keywords[] = {
    {"X ", SetNumber<&TFortressRecord::X>},
    {"Y ", SetNumber<&TFortressRecord::Y>},
    {"Z ", SetNumber<&TFortressRecord::MapLevel>},
    {"PASSWORD ", SetPassword},
    {"MED ", SetNumber<&TFortressRecord::MedicalStock>},
    {"MEDFS ", SetNumber<&TFortressRecord::MedicalForSale>},
    {"MEDPRICE ", SetNumber<&TFortressRecord::MedicalUnitPrice>},
    {"ENERGY ", SetAmount<&TFortressRecord::EnergyStock>},
    {"ENERGYFS ", SetNumber<&TFortressRecord::EnergyForSale>},
    {"ENERGYPRICE ", SetNumber<&TFortressRecord::EnergyUnitPrice>},
    {"MONEY ", SetAmount<&TFortressRecord::Treasury>},
    {"TELEPRICE ", SetNumber<&TFortressRecord::TeleportPrice>},
    {"TOLLPRICE ", SetNumber<&TFortressRecord::Toll>},
    {"SPEC ", Install},
    {"LISTUNION", [](TFortressRecord& fortress, std::string_view) { fortress.UnionListing = true; }},
    {"LISTHOLO", [](TFortressRecord& fortress,
                    std::string_view) { fortress.FortressFlags |= fortress_flag::HolostoreListing; }},
};

void ApplyLine(TFortressRecord& fortress, std::string_view line) {
    for (const auto& [start, apply] : Keywords) {
        if (line.starts_with(start)) apply(fortress, line.substr(start.size()));
    }
    for (int slot = 1; slot <= fortress.ShopItems.Count; ++slot) {
        // Here too the space matters: without it, "SALE1" would also match a line for slot 10 or
        // above.
        const std::string sale = "SALE" + IntToStr(slot) + ' ', price = "PRICE" + IntToStr(slot) + ' ';
        if (line.starts_with(sale)) fortress.ShopItems[slot] = ItemNamed(line.substr(sale.size()));
        if (line.starts_with(price)) fortress.ShopPrices[slot] = StrToLong(line.substr(price.size()));
    }
}

/// Takes the next block off the lines; nothing at the end of the section.
std::optional<TFortressRecord> ReadNpcFortress(std::span<const std::string>& lines) {
    if (lines.empty()) return {};
    TFortressRecord fortress{.Owner = NpcOwner, .Active = true};
    // The first line of a block is taken as its name without a check of the keyword: "NAME Keep"
    // gives "Keep". The minimum stops substr from throwing on a line shorter than the keyword,
    // which gives an empty name.
    fortress.Name = lines.front().substr(std::min(NameKeyword.size(), lines.front().size()));
    for (lines = lines.subspan(1); !lines.empty();) {
        const std::string_view line = lines.front();
        // The line is taken off before it is examined, so ENDBASE goes too and the next call
        // starts at the following block. The section's end empties the span instead, which makes
        // this block the last. A block without ENDBASE runs on to there.
        lines = StartsWithIgnoringCase(line, section::End) ? lines.last(0) : lines.subspan(1);
        if (line.starts_with(BlockEnd)) break;
        ApplyLine(fortress, line);
    }
    return fortress;
}

void BuildIfMissing(const TFortressRecord& fortress) {
    const auto sameName = [&](auto& other) { return EqualsIgnoringCase(other.Name, fortress.Name); };
    // This makes repeated runs harmless, and of two blocks with one name only the first is built
    // while there is room.
    if (std::ranges::any_of(FortressTable, sameName)) return;
    Print(text::Building, fortress.Name);
    const auto free = std::ranges::find_if(FortressTable, [](auto& other) { return !other.Active; });
    // Only this fortress is given up; the caller's loop still goes on to the remaining blocks.
    if (free == FortressTable.end()) return Print(text::NoRoom);
    Print(text::Built);
    *free = fortress;
}

}  // namespace

void CreateNpcFortresses() {
    std::span<const std::string> lines = NpcFortressLines;
    while (const auto fortress = ReadNpcFortress(lines)) BuildIfMissing(*fortress);
}
