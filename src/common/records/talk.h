// The conversations of GAME.DEF: people, and the keywords that they answer.
#pragma once

#include "common/fields.h"
#include "common/text_ids.h"

struct TTalkIndex {
    Word PersonTag;
    Word FirstEntry;  // counted from 0
    Word EntryCount;
    Word PersonNameText;
    Word Tavern;  // 0: none
};
static_assert(sizeof(TTalkIndex) == 10);

/// The values of TTalkEntry::SpecialKind.
namespace talk_special {
constexpr int None = 0, QuestFlag = 1, GiveDevice = 2, Friend = 3;
}

struct TTalkEntry {
    Reserved<2> Spare;
    ShortString<10> Keyword;
    TextRange AnswerText, AltText;
    Byte SpecialKind;
    Word SpecialValue;  // the quest or the device
};
static_assert(sizeof(TTalkEntry) == 24);
