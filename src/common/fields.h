// The field types of every stored record. They have no alignment and start as zero, so that a struct made of
// them is its own file layout.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A little-endian integer. Like the built-in types it keeps the low bits of what does not fit.
template <std::integral T>
class Little {
public:
    using Value = T;

    constexpr Little() = default;
    constexpr Little(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_[i] = static_cast<std::uint64_t>(value) >> (8 * i);
    }
    template <std::integral Other>
    constexpr Little(Little<Other> other) : Little(static_cast<T>(other.get())) {}

    constexpr T get() const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{bytes_[i]} << (8 * i);
        return static_cast<T>(value);
    }
    constexpr operator T() const { return get(); }

    constexpr Little& operator+=(std::int64_t n) { return *this = static_cast<std::uint64_t>(get()) + n; }
    constexpr Little& operator-=(std::int64_t n) { return *this = static_cast<std::uint64_t>(get()) - n; }
    constexpr Little& operator|=(T mask) { return *this = get() | mask; }
    constexpr Little& operator&=(T mask) { return *this = get() & mask; }
    constexpr Little& operator^=(T mask) { return *this = get() ^ mask; }
    constexpr Little& operator++() { return *this += 1; }
    constexpr Little& operator--() { return *this -= 1; }

    /// Stores the nearest value that fits.
    constexpr void SetClamped(std::int64_t value) {
        *this = std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    /// Adds without wrapping.
    constexpr void AddClamped(std::int64_t n) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(get(), n, &sum)) sum = n < 0 ? INT64_MIN : INT64_MAX;
        SetClamped(sum);
    }

private:
    std::uint8_t bytes_[sizeof(T)]{};
};

using Byte = Little<std::uint8_t>;
using Word = Little<std::uint16_t>;
using Long = Little<std::int32_t>;
using LongWord = Little<std::uint32_t>;
using Comp = Little<std::int64_t>;

/// One byte; anything but 0 reads as true.
class Bool {
public:
    constexpr Bool(bool value = false) : byte_(value) {}
    constexpr operator bool() const { return byte_ != 0; }

private:
    std::uint8_t byte_;
};

/// A length byte and room for Capacity characters. What is longer is cut.
template <std::size_t Capacity>
class ShortString {
public:
    static constexpr std::size_t MaxLength = Capacity;

    constexpr ShortString() = default;
    template <std::convertible_to<std::string_view> Text>
    constexpr ShortString(const Text& text) {
        const std::string_view kept = std::string_view(text).substr(0, Capacity);
        length_ = kept.size();
        std::copy(kept.begin(), kept.end(), characters_);
    }

    constexpr std::string_view view() const {
        return {characters_, std::min<std::size_t>(length_, Capacity)};
    }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return length_ == 0; }
    constexpr std::size_t size() const { return view().size(); }

    constexpr bool operator==(const ShortString& other) const { return view() == other.view(); }
    template <std::size_t Other>
    constexpr bool operator==(const ShortString<Other>& other) const {
        return view() == other.view();
    }
    constexpr bool operator==(std::string_view text) const { return view() == text; }
    constexpr bool operator==(const char* text) const { return view() == text; }
    bool operator==(const std::string& text) const { return view() == text; }

private:
    std::uint8_t length_ = 0;
    char characters_[Capacity]{};
};

[[noreturn]] void FailIndexCheck(std::int64_t index, int first, int last);

/// A checked array, numbered from 1 unless told otherwise. An index outside it is a fault of the program, so
/// test a number that comes from a file, a script or a caller with Has first.
template <typename T, int N, int First = 1>
struct Slots {
    static constexpr int Count = N;
    static constexpr bool Has(std::int64_t index) { return index >= First && index < First + N; }

    constexpr T& operator[](std::int64_t index) { return Elements[Checked(index)]; }
    constexpr const T& operator[](std::int64_t index) const { return Elements[Checked(index)]; }
    constexpr T* begin() { return Elements; }
    constexpr T* end() { return Elements + N; }
    constexpr const T* begin() const { return Elements; }
    constexpr const T* end() const { return Elements + N; }

    T Elements[N]{};

private:
    static constexpr std::int64_t Checked(std::int64_t index) {
        if (!Has(index)) FailIndexCheck(index, First, First + N - 1);
        return index - First;
    }
};

/// A set of the numbers 0 to Bits - 1; n is bit n mod 8 of byte n div 8. Other numbers are never members.
template <int Bits>
class BitSet {
public:
    constexpr bool Has(std::int64_t n) const { return n >= 0 && n < Bits && (Mask() >> n & 1); }
    constexpr void Set(std::int64_t n, bool member = true) {
        if (n >= 0 && n < Bits && Has(n) != member) SetMask(Mask() ^ std::uint64_t{1} << n);
    }
    constexpr bool empty() const { return Mask() == 0; }

    constexpr std::uint64_t Mask() const {
        std::uint64_t mask = 0;
        for (int i = 0; i < Bits / 8; ++i) mask |= std::uint64_t{bytes_[i]} << (8 * i);
        return mask;
    }
    constexpr void SetMask(std::uint64_t mask) {
        for (int i = 0; i < Bits / 8; ++i) bytes_[i] = mask >> (8 * i);
    }

private:
    std::uint8_t bytes_[Bits / 8]{};
};

/// Bytes that the system gives no meaning and writes back as it read them.
template <int Size>
struct Reserved {
    std::uint8_t Bytes[Size]{};
};

template <typename T>
concept Record = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Record T>
std::string_view BytesOf(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof(T)};
}

template <Record T>
std::span<char> WritableBytesOf(T& record) {
    return {reinterpret_cast<char*>(&record), sizeof(T)};
}

/// The record at the start of the bytes; where they run out, a new record's values stand.
template <Record T>
T RecordFrom(std::string_view bytes) {
    T record{};
    bytes.copy(WritableBytesOf(record).data(), sizeof(T));
    return record;
}

/// The whole records that the bytes hold.
template <Record T>
std::vector<T> RecordsFrom(std::string_view bytes) {
    std::vector<T> records;
    for (; bytes.size() >= sizeof(T); bytes.remove_prefix(sizeof(T))) records.push_back(RecordFrom<T>(bytes));
    return records;
}

template <Record T>
std::string_view BytesOfAll(const std::vector<T>& records) {
    return {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)};
}
