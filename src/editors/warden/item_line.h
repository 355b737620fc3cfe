// Items as WARDEN shows them and lets the sysop type them: by their descriptions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records/item.h"
#include "editors/shared/bindings.h"

/// The device's name and the suffix of its application; empty for no device.
std::string ObjectDescription(const TDeviceTable& devices, const TItem& item);

/// A fresh item of the device that the text names, or an empty one for a blank text. A value behind a slash
/// only helps to choose among devices of one name.
std::optional<TItem> ItemFromText(const TDeviceTable& devices, std::string_view text);

/// A line that is left as it was shown keeps its item exactly.
TextBinding ItemInputLine(const TDeviceTable& devices, TItem& item);
