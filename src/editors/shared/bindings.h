// How the fields of a record show in a dialog and are read back from it. A binding refers to its field, which
// must outlive it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fields.h"
#include "common/strings.h"
#include "platform/textui/cluster.h"

/// Writes a value that was read from a text into its field. Empty: the text is refused.
using Change = std::function<void()>;
/// Words the error box for a text that is refused.
using Refusal = std::function<std::string(const std::string& label, const std::string& text)>;

/// An input line.
struct TextBinding {
    std::function<std::string()> Show;
    std::function<Change(const std::string& text)> Read;
    Refusal Complaint{};
    int MaxLength = 32;
    /// What storing does to the field when its text was not edited.
    std::function<void()> Tidy = [] {};
};

/// Check boxes or radio buttons.
struct ClusterBinding {
    ui::Cluster::Kind Kind;
    std::vector<std::string> Items;
    std::function<std::uint32_t()> Show;
    /// `changed` has the bits in which the marks differ from what was shown.
    std::function<void(std::uint32_t marks, std::uint32_t changed)> Store;
};

/// A text that cannot be typed over, and perhaps a button that edits the field in some other way.
struct DisplayBinding {
    std::function<std::string()> Show;
    std::function<void()> Edit{};
};

/// The named field "must be" that.
Refusal MustBe(const std::string& expectation);

/// Nothing unless the text is a whole number that fits.
template <std::integral T>
std::optional<T> ReadNumber(std::string_view text) {
    const auto value = ParseInteger(Trim(text));
    return value && std::in_range<T>(*value) ? std::optional<T>(*value) : std::nullopt;
}

/// A field that holds only `least` to `most` names that range, not its type's, when it refuses a number.
template <std::integral T>
TextBinding Number(Little<T>& field, std::type_identity_t<T> least = std::numeric_limits<T>::min(),
                   std::type_identity_t<T> most = std::numeric_limits<T>::max()) {
    return {[&field] { return IntToStr(field); },
            [&field, least, most](const std::string& text) -> Change {
                const auto value = ReadNumber<T>(text);
                if (!value || *value < least || *value > most) return {};
                return [&field, value] { field = *value; };
            },
            MustBe("a whole number from " + IntToStr(least) + " to " + IntToStr(most))};
}

/// What is stored passes through `convert`, also when it was not edited.
template <std::size_t Capacity>
TextBinding Text(ShortString<Capacity>& field, std::string (*convert)(std::string_view) = nullptr) {
    const auto store = [&field, convert](const std::string& text) {
        const ShortString<Capacity> value = convert ? convert(text) : text;
        if (value != field) field = value;
    };
    return {.Show = [&field] { return field.str(); },
            .Read = [store](const std::string& text) -> Change { return std::bind(store, text); },
            .MaxLength = std::max<int>(Capacity, 32),
            .Tidy = [&field, store] { store(field.str()); }};
}

/// Stored trimmed and in capitals.
template <std::size_t Capacity>
TextBinding Name(ShortString<Capacity>& field) {
    return Text(field, [](std::string_view text) { return UpperCase(Trim(text)); });
}

/// "Y" or "N"; anything but a Y reads as no.
TextBinding YesNoLetter(Bool& field);

std::string FormatTriple(int a, int b, int c);
/// Three numbers from 0 to 255 with commas between them.
std::optional<Slots<Byte, 3>> ParseTriple(std::string_view text);
TextBinding Coordinates(Byte& x, Byte& y, Byte& level);

/// Something that is on or off: a field of its own, or a bit of one.
struct Flag {
    Flag(Bool& field) : Get([&field] { return bool(field); }), Set([&field](bool on) { field = on; }) {}
    template <std::integral T>
    Flag(Little<T>& bits, std::type_identity_t<T> mask, bool onWhenSet = true)
        : Get([=, &bits] { return ((bits & mask) != 0) == onWhenSet; }),
          Set([=, &bits](bool on) { bits = on == onWhenSet ? bits | mask : bits & ~mask; }) {}

    std::function<bool()> Get;
    std::function<void(bool)> Set;
};

struct CheckBox {
    std::string Label;
    Flag State;
};

ClusterBinding CheckBoxes(const std::vector<CheckBox>& boxes);
/// The first item stands for the value `first`. A value without an item stays until one is chosen.
ClusterBinding RadioButtons(std::vector<std::string> items, Byte& field, int first);
ClusterBinding YesNoButtons(const Flag& flag);
