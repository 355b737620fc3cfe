// One fortress during the maintenance, and how it tells the report and its owner what it did.
#pragma once

#include "gamedata/game_log.h"
#include "gamedata/live_state.h"

class FortressDay {
public:
    explicit FortressDay(int number) : Number(number), Fortress(FortressTable[number]) {}

    void Report(const auto&... pieces) const { Print(FortressReportHeader(), pieces...); }
    void Tell(const auto&... pieces) { AppendToPlayerNews(Fortress.Owner, FortressNewsHeader(), pieces...); }
    void Announce(const auto&... pieces) {
        Report(pieces...);
        Tell(pieces...);
    }

    const int Number;
    TFortressRecord& Fortress;

private:
    std::string FortressReportHeader() const;
    /// The indent of an item of news; before the first, the line that names the fortress too.
    std::string FortressNewsHeader();

    bool namedInNews_ = false;
};

/// A collector gathers what lies around the fortress, and turns it into money or stock.
void RunCollector(FortressDay& day);
