#include "gamedata/npc_fortresses.h"

#include "common/random.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"

namespace {

namespace text {
constexpr TextId Building{2387}, Built{2388}, NoRoom{2389};
}

constexpr std::string_view NameKeyword = "NAME ", BlockEnd = "ENDBASE";

std::string RandomFortressPassword() {
    std::string password;
    while (password.size() < decltype(TFortressRecord::Password)::MaxLength)
        password += HexDigits[Random(HexDigits.size())];
    return password;
}

void SetPassword(TFortressRecord& fortress, std::string_view value) {
    fortress.Password = EqualsIgnoringCase(value, "RANDOM") ? RandomFortressPassword() : UpperCase(value);
}

TItem ItemNamed(std::string_view name) {
    const int device = FindObjectByName(name);
    return device != 0 ? NewItem(device) : TItem{};
}

void Install(TFortressRecord& fortress, std::string_view name) {
    const auto slot = std::ranges::find_if(fortress.Storage, &TItem::empty);
    if (slot != fortress.Storage.end()) *slot = ItemNamed(name);
}

template <auto Field>
void SetNumber(TFortressRecord& fortress, std::string_view value) {
    fortress.*Field = StrToLong(value);
}

template <auto Field>
void SetAmount(TFortressRecord& fortress, std::string_view value) {
    fortress.*Field = Round(ParseReal(value).value_or(0));
}

struct Keyword {
    std::string_view Start;
    void (*Apply)(TFortressRecord& fortress, std::string_view value);
};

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
        const std::string sale = "SALE" + IntToStr(slot) + ' ', price = "PRICE" + IntToStr(slot) + ' ';
        if (line.starts_with(sale)) fortress.ShopItems[slot] = ItemNamed(line.substr(sale.size()));
        if (line.starts_with(price)) fortress.ShopPrices[slot] = StrToLong(line.substr(price.size()));
    }
}

std::vector<TFortressRecord> ReadNpcFortresses() {
    std::vector<TFortressRecord> fortresses;
    bool inBlock = false;
    for (const std::string_view line : NpcFortressLines) {
        if (inBlock) {
            inBlock = !line.starts_with(BlockEnd);
            ApplyLine(fortresses.back(), line);
            continue;
        }
        inBlock = true;
        TFortressRecord& fortress = fortresses.emplace_back();
        fortress.Active = true;
        fortress.Owner = NpcOwner;
        fortress.Name = line.substr(std::min(NameKeyword.size(), line.size()));
    }
    return fortresses;
}

}  // namespace

void CreateNpcFortresses() {
    for (const TFortressRecord& fortress : ReadNpcFortresses()) {
        const auto sameName = [&](auto& other) { return EqualsIgnoringCase(other.Name, fortress.Name); };
        if (std::ranges::any_of(FortressTable, sameName)) continue;
        Print(text::Building, fortress.Name);
        const auto free = std::ranges::find_if(FortressTable, [](auto& other) { return !other.Active; });
        Print(free != FortressTable.end() ? text::Built : text::NoRoom);
        if (free != FortressTable.end()) *free = fortress;
    }
}
