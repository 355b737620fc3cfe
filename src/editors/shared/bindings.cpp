/*
 * Builds the bindings through which dialogs show record fields and write them back. A text binding
 * first checks the text and returns a change to be run later, or an empty one to refuse it.
 * Cluster bindings pass their state as bits, one for each item, along with the bits that the user
 * changed. The closures refer to the fields themselves, so those must outlive the dialog.
 */
#include "editors/shared/bindings.h"

#include <bit>

using Kind = ui::Cluster::Kind;

Refusal MustBe(const std::string& expectation) {
    return [expectation](const std::string& label, const std::string&) {
        return label + " must be " + expectation + ".";
    };
}

TextBinding YesNoLetter(Bool& field) {
    return {[&field] { return field ? "Y" : "N"; },
            [&field](const std::string& text) -> Change {
                // Accepts any text, so no complaint is needed. The text is not trimmed: "y" is a
                // yes, but "y" with a blank before it is a no.
                return [&field, text] { field = UpperCase(text) == "Y"; };
            }};
}

std::string FormatTriple(int a, int b, int c) {
    return IntToStr(a) + ", " + IntToStr(b) + ", " + IntToStr(c);
}

std::optional<Slots<Byte, 3>> ParseTriple(std::string_view text) {
    Slots<Byte, 3> triple;
    const auto parts = Split(text, ',');
    if (parts.size() != triple.Count) return {};
    for (int k = 1; k <= triple.Count; ++k) {
        // Parts count from 0 and slots from 1. Blanks around a number are allowed, so "1, 2, 3"
        // passes, while "1,2" and "1,2,256" are refused.
        const auto number = ReadNumber<std::uint8_t>(parts[k - 1]);
        if (!number) return {};
        triple[k] = *number;
    }
    return triple;
}

TextBinding Coordinates(Byte& x, Byte& y, Byte& level) {
    return {[&] { return FormatTriple(x, y, level); },
            [&](const std::string& text) -> Change {
                const auto triple = ParseTriple(text);
                if (!triple) return {};
                // Runs only when all three numbers are good, so the coordinates change together or
                // not at all.
                return [&, triple = *triple] {
                    x = triple[1];
                    y = triple[2];
                    level = triple[3];
                };
            },
            MustBe("three numbers from 0 to 255 with commas between them")};
}

ClusterBinding CheckBoxes(const std::vector<CheckBox>& boxes) {
    std::vector<std::string> labels;
    labels.reserve(boxes.size());
    for (const CheckBox& box : boxes) labels.push_back(box.Label);
    const auto show = [boxes] {
        std::uint32_t marks = 0;
        // Box i owns bit i, which leaves room for 32 boxes. With the first and third on, the marks
        // are 1 + 4 = 5.
        for (std::size_t i = 0; i < boxes.size(); ++i) marks |= std::uint32_t{boxes[i].State.Get()} << i;
        return marks;
    };
    const auto store = [boxes](std::uint32_t marks, std::uint32_t changed) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i].State.Set(changed >> i & 1 ? marks >> i & 1 : boxes[i].State.Get());
    };
    return {Kind::CheckBoxes, labels, show, store};
}

ClusterBinding RadioButtons(std::vector<std::string> items, Byte& field, int first) {
    // Has to be taken before the items are moved away.
    const int count = items.size();
    return {Kind::RadioButtons, std::move(items),
            [=, &field] { return field >= first && field < first + count ? 1u << (field - first) : 0; },
            [=, &field](std::uint32_t marks, std::uint32_t changed) {
                // The position of the marked bit gives the value: with first 2, marks of 2 store
                // 3.
                if (changed) field = first + std::countr_zero(marks);
            }};
}

ClusterBinding YesNoButtons(const Flag& flag) {
    constexpr std::uint32_t Yes = 1, No = 2;
    return {Kind::RadioButtons,
            {"Yes", "No"},
            [flag] { return flag.Get() ? Yes : No; },
            [flag](std::uint32_t marks, std::uint32_t changed) {
                flag.Set(changed ? marks == Yes : flag.Get());
            }};
}
