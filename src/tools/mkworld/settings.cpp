/*
 * Splits a line into Settings and converts their values for the fields of a record. The Take
 * functions each cut what they return off the front of the same view, so their order is the
 * grammar. A Setting then hands out its values one by one, and each call of Text moves on to the
 * next.
 */
#include "tools/mkworld/settings.h"

#include "common/strings.h"

namespace mkworld {
namespace {

std::string TakeUntil(std::string_view& text, std::string_view stops) {
    std::string taken(text.substr(0, text.find_first_of(stops)));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::string TakeValue(std::string_view& text, const Line& line) {
    // An unquoted value may be empty: "1,,2" gives three values.
    if (!Take(text, '"')) return TakeUntil(text, " ,");
    std::string value = TakeUntil(text, "\"");
    if (!Take(text, '"')) line.Fail("a closing quote is missing");
    return value;
}

}  // namespace

const std::string& Setting::Text() {
    if (!HasValue()) Fail("a value is missing");
    return values_[taken_++];
}

void Setting::Into(Real48& field) {
    const auto value = ParseReal(Text());
    if (!value) Fail("not a number");
    field = Real48::From(*value);
}

// Braces evaluate from left to right, so the column is taken first.
void Setting::Into(TScreenPos& field) { field = {Number(1, 80), Number(1, 25)}; }

void Setting::Into(TScreenColor& field) { field = {Number(0, 15), Number(0, 7)}; }

std::vector<Setting> ParseSettings(const Line& line) {
    std::vector<Setting> settings;
    // A semicolon starts a comment only where a setting could begin.
    for (auto rest = TrimLeft(line.Text); !rest.empty() && rest.front() != ';'; rest = TrimLeft(rest)) {
        std::string name = TakeUntil(rest, " =");
        std::vector<std::string> values;
        while (Take(rest, values.empty() ? '=' : ',')) values.push_back(TakeValue(rest, line));
        settings.emplace_back(line, std::move(name), std::move(values));
    }
    return settings;
}

}  // namespace mkworld
