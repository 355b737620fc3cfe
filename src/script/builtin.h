// Turns an ordinary function into a built-in: its parameters are popped, first to last, and what it returns
// is put into the place that the script has reserved.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "common/records/place.h"
#include "script/interpreter.h"
#include "script/stack.h"
#include "script/values.h"

/// A reference to a record or a field is taken by address, and a Place as level, x and y.
template <typename T>
T PopArgument() {
    if constexpr (std::is_reference_v<T>) {
        return ScriptRecord<std::remove_cvref_t<T>>(KethPopPointer());
    } else if constexpr (std::same_as<T, ScriptAddress>) {
        return KethPopPointer();
    } else if constexpr (std::same_as<T, std::string>) {
        return StringFromBytes(KethDrop(KethStringSize));
    } else if constexpr (std::same_as<T, Place>) {
        return {KethPopLong(), KethPopLong(), KethPopLong()};
    } else if constexpr (std::same_as<T, double>) {
        return KethPopReal();
    } else {
        return static_cast<T>(KethPopLong());
    }
}

/// It lies above the return address, which is on top once the arguments are popped.
inline ScriptAddress KethResultPlace() { return ScriptAddress::Stack + KethStackPointer + KethSlotSize; }

inline void KethSetIntegerResult(std::int64_t value) { ScriptRecord<Comp>(KethResultPlace()) = value; }
inline void KethSetRealResult(double value) { KethSetIntegerResult(std::bit_cast<std::int64_t>(value)); }
inline void KethSetStringResult(std::string_view text) {
    StoreScriptBytes(KethResultPlace(), StringToBytes(text));
}

template <typename T>
void KethSetResult(const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        KethSetStringResult(value);
    } else if constexpr (std::same_as<T, double>) {
        KethSetRealResult(value);
    } else if constexpr (std::is_class_v<T> && !std::convertible_to<T, std::int64_t>) {
        ScriptRecord<T>(KethResultPlace()) = value;
    } else {
        KethSetIntegerResult(static_cast<std::int64_t>(value));
    }
}

/// Nothing leaves the place as it is.
template <typename T>
void KethSetResult(const std::optional<T>& value) {
    if (value) KethSetResult(*value);
}

/// A string leaves the stack before the call, so a view of it needs a copy to look at.
template <typename T>
using HeldArgument = std::conditional_t<std::same_as<T, std::string_view>, std::string, T>;

template <typename Result, typename... Parameters>
void CallAsBuiltin(Result (*function)(Parameters...)) {
    // Braces keep the order.
    std::tuple<HeldArgument<Parameters>...> arguments{PopArgument<HeldArgument<Parameters>>()...};
    if constexpr (std::is_void_v<Result>) {
        std::apply(function, arguments);
    } else {
        KethSetResult(std::apply(function, arguments));
    }
}

/// A row of a table of built-ins: its number, and a lambda or Plain<Function>.
struct Builtin {
    template <typename Lambda>
    constexpr Builtin(int number, Lambda) : Number(number), Procedure([] { CallAsBuiltin(+Lambda{}); }) {}

    int Number;
    void (*Procedure)();
};

/// A function whose parameters are just those of the built-in.
template <auto Function>
struct PlainFunction {
    constexpr auto operator+() const { return Function; }
};
template <auto Function>
constexpr PlainFunction<Function> Plain;

inline void RegisterKethBuiltins(std::span<const Builtin> table) {
    for (const Builtin& builtin : table) RegisterKethBuiltin(builtin.Number, builtin.Procedure);
}
