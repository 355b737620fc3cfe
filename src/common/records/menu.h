// The data-driven menus of GAME.DEF.
#pragma once

#include "common/fields.h"
#include "common/text_ids.h"

constexpr int MaxMenuNumber = 255;

/// The bits of TMenuRecord::MenuFlags.
namespace menu_flag {
// MenuFlags is a 16-bit Word, so no flag can lie above 0x8000.
constexpr int Store = 0x0001;
constexpr int SetPurActive = 0x0004;
constexpr int TroyQuest = 0x0008;
constexpr int BaseFlag = 0x0010;
constexpr int BaseFixOwner = 0x0020;
constexpr int BasePic = 0x0040;
constexpr int TradeReport = 0x0080;
constexpr int TradeManage = 0x0100;
constexpr int WhirlKey = 0x0200;
constexpr int WasteFlag = 0x0400;
constexpr int Once = 0x0800;
}  // namespace menu_flag

struct TMenuKey {
    Word LabelText;
    Word Action;  // 0: the key does nothing
};

struct TMenuRecord {
    Word MenuNameText;
    TextRange IntroText, PromptText, BuyPromptText;
    ShortString<8> EgaPic, AnsiPic, ModMusic;
    Word MenuFlags;
    Word SellPercent;
    Word StoreNum;
    Word SpQuest;
    // Indexed from 0 to 127; a character code from 128 up has no entry and must not be looked up.
    Slots<TMenuKey, 128, 0> Keys;  // by character code

    // True when at least one of the given bits is set, not only when all are.
    bool HasFlag(int flags) const { return MenuFlags & flags; }
};
// The key table takes 512 of these bytes, 128 entries of 4.
static_assert(sizeof(TMenuRecord) == 561);
