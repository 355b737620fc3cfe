// The syntax of a world's tables: settings such as  Cost=200  Stores=1,2  Name="SALT PICK"  Usable.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/records/setup.h"
#include "tools/mkworld/input.h"

namespace mkworld {

/// One setting, whose values are taken in order by the field that it names.
class Setting {
public:
    Setting(Line line, std::string name, std::vector<std::string> values)
        : line_(std::move(line)), name_(std::move(name)), values_(std::move(values)) {}

    const std::string& Name() const { return name_; }
    const Line& Source() const { return line_; }
    bool HasValue() const { return taken_ < values_.size(); }
    [[noreturn]] void Fail(const std::string& message) const { line_.Fail(name_ + ": " + message); }

    const std::string& Text();
    std::int64_t Number(std::int64_t least, std::int64_t most) { return line_.Number(Text(), least, most); }

    template <typename T>
    void Into(Little<T>& field) {
        field = Number(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    template <std::size_t Capacity>
    void Into(ShortString<Capacity>& field) {
        const std::string& text = Text();
        if (text.size() > Capacity) Fail("longer than " + std::to_string(Capacity) + " characters");
        field = text;
    }
    template <int Bits>
    void Into(BitSet<Bits>& field) {
        while (HasValue()) field.Set(Number(0, Bits - 1));
    }
    /// Elements beyond the given values are cleared.
    template <typename T, int N>
    void Into(Slots<T, N>& field) {
        field = {};
        for (int i = 1; i <= N && HasValue(); ++i) Into(field[i]);
    }
    void Into(Bool& field) { field = !HasValue() || Number(0, 1); }
    void Into(Real48& field);
    void Into(TScreenPos& field);
    void Into(TScreenColor& field);

private:
    Line line_;
    std::string name_;
    std::vector<std::string> values_;
    std::size_t taken_ = 0;
};

std::vector<Setting> ParseSettings(const Line& line);

/// What each setting's name means for a record.
template <typename T>
using Fields = std::map<std::string, std::function<void(T&, Setting&)>>;

template <typename T, typename Field>
auto Into(Field T::*member) {
    return [member](auto& record, Setting& setting) { setting.Into(record.*member); };
}

template <typename T>
void Apply(Setting& setting, const Fields<T>& fields, T& record) {
    const auto field = fields.find(setting.Name());
    if (field == fields.end()) setting.Fail("no such setting");
    field->second(record, setting);
    if (setting.HasValue()) setting.Fail("too many values");
}

/// A table of numbered records: a number opens one, and the settings up to the next number fill it.
/// The records of earlier files may be handed in, to be added to.
template <typename T>
std::map<int, T> ReadRecords(const std::string& file, const Fields<T>& fields, int first, int last,
                             std::map<int, T> records = {}) {
    T* record = nullptr;
    for (const Line& line : ReadStatements(file)) {
        for (Setting& setting : ParseSettings(line)) {
            if (record && setting.Name().find_first_not_of("0123456789") != std::string::npos) {
                Apply(setting, fields, *record);
                continue;
            }
            const auto [entry, isNew] = records.try_emplace(line.Number(setting.Name(), first, last));
            if (!isNew) setting.Fail("the number is given twice");
            record = &entry->second;
        }
    }
    return records;
}

}  // namespace mkworld
