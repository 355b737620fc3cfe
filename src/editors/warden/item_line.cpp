/*
 * Turns items into text and typed text back into items, and joins the two into the binding of an
 * input line. The binding keeps references, so the device table and the item must outlive the
 * line.
 */
#include "editors/warden/item_line.h"

#include "storage/data_tables.h"

std::string ObjectDescription(const TDeviceTable& devices, const TItem& item) {
    if (item.empty() || !devices.Has(item.Device)) return {};
    return devices[item.Device].Name.str() + Cut(DeviceValueSuffix(item), 10);
}

std::optional<TItem> ItemFromText(const TDeviceTable& devices, std::string_view text) {
    if (Trim(text).empty()) return devices[0].NewItem();
    int device = FindDeviceByName(devices, text);
    // Device 0 means not found. The whole text is tried first, then the part before the slash.
    if (device == 0) device = FindDeviceByName(devices, text.substr(0, text.find('/')));
    return device == 0 ? std::nullopt : std::optional(devices[device].NewItem());
}

TextBinding ItemInputLine(const TDeviceTable& devices, TItem& item) {
    return {[&] { return ObjectDescription(devices, item); },
            [&](const std::string& text) -> Change {
                const auto typed = ItemFromText(devices, text);
                if (!typed) return {};
                // The item changes when this is run, not while the text is being checked.
                return [&item, typed] { item = *typed; };
            },
            [](const std::string&, const std::string& text) {
                return "Inv/Equip Item Invalid: " + Quoted(text);
            }};
}
