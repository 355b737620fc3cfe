// The messages of the control class THERMOMETER.
#pragma once

namespace thermometer {
constexpr int SetRange = 0x1001;  // the minimum and the maximum
constexpr int SetValue = 0x1002;
constexpr int SetColor = 0x1003;  // the liquid's in the low word, the background's in the high word
}  // namespace thermometer
