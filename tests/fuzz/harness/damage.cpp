/*
 * Damages files in place as the bytes of an input direct, so that the same input does the same
 * harm again. ApplyDamage cuts the front of the input into pieces of equal size and lets Strike
 * deal one blow with each: a kind, a region, a place in it and a value. The remaining input is
 * left to the caller.
 */
#include "tests/fuzz/harness/damage.h"

#include <filesystem>
#include <random>

#include "common/fields.h"
#include "common/random.h"
#include "platform/os/files.h"

namespace {

// Strike reads one byte for the kind, one for the region, four for the place and two for the
// choice.
constexpr int BlowSize = 8;
// Values at and around the limits of one, two, four and eight bytes, where counts, indexes and
// offsets tend to go wrong.
constexpr std::int64_t Extremes[] = {0,     1,     2,     -1,        -2,        17,        76,       126,
                                     127,   128,   254,   255,       256,       1025,      32767,    32768,
                                     65535, 65536, -9999, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};

enum class Blow { None, OneField, FieldOfEveryRecord, Scramble, Truncate };
// Repetition sets the odds out of 11: three each for one field and for a field of every record,
// two each for scrambling and for no blow, and one for cutting the file short.
constexpr Blow Blows[] = {Blow::None,     Blow::None,     Blow::OneField,           Blow::OneField,
                          Blow::OneField, Blow::Scramble, Blow::FieldOfEveryRecord, Blow::FieldOfEveryRecord,
                          Blow::Scramble, Blow::Truncate, Blow::FieldOfEveryRecord};

/// One, two, four or eight bytes.
std::string ValueOf(unsigned choice) {
    // Bits 0 and 1 give the width, bits 2 to 9 the value, and bit 10 says whether it is taken as
    // it is or as an index into Extremes. A choice of 14 has width bits 2 and value 3: four bytes
    // of -1, all 0xFF.
    const unsigned value = choice >> 2 & 0xFF;
    const Comp number = choice >> 10 & 1 ? value : Extremes[value % std::size(Extremes)];
    return std::string(BytesOf(number).substr(0, 1 << choice % 4));
}

void Strike(Input input, const std::vector<Region>& regions) {
    const Blow blow = input.OneOf(Blows);
    const Region& region = input.OneOf(regions);
    // A table with a count of 0 would make the remainder below a division by zero.
    if (blow == Blow::None || region.RecordCount == 0) return;
    const std::int64_t place = input.Number(4) % (region.RecordSize * region.RecordCount);
    const unsigned choice = input.Number(2);

    os::File file = os::File::Open(region.File, os::File::Access::ReadWrite);
    std::string bytes(region.RecordSize * region.RecordCount, '\0');
    // The file may end inside the region. Only the bytes really read are written back, so a blow
    // does not lengthen the file.
    const std::size_t present = file.ReadSome(region.Offset, bytes);
    const auto set = [&](std::size_t at, unsigned value) {
        const std::string field = ValueOf(value);
        // Near the end a wide field can make the buffer grow. The cut at the write drops the
        // surplus.
        bytes.replace(at, field.size(), field);
    };
    // Returns at once, because writing the buffer back would undo the cut.
    if (blow == Blow::Truncate) return std::filesystem::resize_file(region.File, region.Offset + place);
    if (blow == Blow::OneField) set(place, choice);
    if (blow == Blow::FieldOfEveryRecord) {
        // The place is reduced to an offset within one record and then repeated at the distance of
        // a record.
        for (std::size_t at = place % region.RecordSize; at < present; at += region.RecordSize)
            set(at, choice);
    }
    if (blow == Blow::Scramble) {
        std::minstd_rand draw(place + 1);
        // The spacing runs from 8 to 256, and each step is between 1 and the spacing, so the
        // damage ranges from dense to sparse.
        const unsigned spacing = 8 << choice % 6;
        for (std::size_t at = draw() % spacing; at < present; at += 1 + draw() % spacing) set(at, draw());
    }
    file.Write(region.Offset, bytes.substr(0, present));
}

}  // namespace

void ApplyDamage(Input& input, const std::vector<Region>& regions) {
    // Every blow gets an input of its own, so a change to one piece does not shift the bytes of
    // the next.
    for (int blow = 0; blow < DamageSize / BlowSize; ++blow) Strike(Input(input.Bytes(BlowSize)), regions);
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = Random(256);
    return bytes;
}
