/*
 * Covers the bank and the clone bank: moving money between purse and accounts, rent, loans, the
 * financial statement, and buying, swapping and cancelling a clone. Each visit sets up the current
 * user in memory, runs the menus on scripted keys and compares balances and screen. Where a change
 * must not wait for the end of the visit, the stored record is read as well, or a maintenance run
 * is started in the middle of it.
 */
#include "play/town/bank.h"

#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "play/town/clone_bank.h"
#include "tests/play_support/play_test.h"

namespace {

using BankTest = PlayTest;
using CloneBankTest = PlayTest;

TEST_F(BankTest, SavingsKeepTheirSixtyFourBits) {
    // The deposit of 6,000,000,000 is itself beyond 32 bits. It makes 11,000,000,000 in the bank
    // and 1,000,000,000 in the purse before the withdrawal moves 1 back.
    Visit("xD6000000000\rW1\r", [] {
        CurrentUser.Money = 7'000'000'000;
        CurrentUser.BankAccount = 5'000'000'000;
        AccountMenu(Account::Bank);
        AccountMenu(Account::Bank);
    });
    EXPECT_EQ(StoredUser().BankAccount, 10'999'999'999);
    EXPECT_EQ(StoredUser().Money, 1'000'000'001);
}

// A maintenance of another node pays interest on what he holds, not on what his last save left.
TEST_F(BankTest, WhatMovesBetweenPurseAndAccountsIsStoredAtOnce) {
    // A visit of its own, so that the accounts stand at 1000 each on the disk before the
    // withdrawals begin.
    Visit([] {
        CurrentUser.BankAccount = CurrentUser.GameAccount = 1000;
        CurrentUser.AgeDays = 1;
    });
    Visit("W1000\rW1000\r100\r ", [] {
        AccountMenu(Account::Bank);
        AccountMenu(Account::Game);
        TakeLoan();
        // The maintenance runs while the visitor is still on, so it finds only what the menus have
        // already stored. The loan of 100 then stands at 120, which shows that it did reach this
        // record, while the emptied accounts gained nothing.
        EXPECT_EQ(RunProgram("GAME", {"/M", "/NOAUTOMAINT"}).ExitCode, 0);
    });
    const TUserRecord ada = StoredUser();
    EXPECT_EQ(ada.Money, 1000 + 2000 + 100);
    EXPECT_EQ(ada.BankAccount, 0);
    EXPECT_EQ(ada.GameAccount, 0);
    EXPECT_EQ(ada.Loan, 120);
}

TEST_F(BankTest, RefusesAmountsThatWillNotDo) {
    // The account starts 647 below the largest signed 32-bit number, so D648 is the first deposit
    // that would pass it. D1001 is one more than the purse, W2147483001 one more than the account,
    // and the row of nines passes 64 bits.
    for (const std::string keys :
         {"D-5", "D0", "Dall", "D1001", "D648", "D99999999999999999999", "W-5", "W2147483001"}) {
        SCOPED_TRACE(keys);
        Visit(keys + "\r", [] {
            CurrentUser.GameAccount = 2'147'483'000;
            AccountMenu(Account::Game);
            EXPECT_TRUE(Seen().ends_with("[798]"));
            EXPECT_EQ(CurrentUser.GameAccount, 2'147'483'000);
            EXPECT_EQ(CurrentUser.Money, 1000);
        });
    }
}

TEST_F(BankTest, PayingTheRentCallsOffTheCollector) {
    // W1 moves nothing, D99 leaves a debt of 1 and D1 clears it. The collector's count drops to 0
    // only with the last payment, since a part payment does not call him off.
    Visit("W1\rD99\rD1\r", [] {
        CurrentUser.AccumulatedRent = -100;
        CurrentUser.DebtCollectorVisits = 2;
        AccountMenu(Account::Rent);
        EXPECT_TRUE(Seen().starts_with("[1734][1737][2335]-100[793]"));
        AccountMenu(Account::Rent);
        EXPECT_EQ(CurrentUser.DebtCollectorVisits, 2);
        AccountMenu(Account::Rent);
        EXPECT_EQ(CurrentUser.DebtCollectorVisits, 0);
        EXPECT_EQ(CurrentUser.Money, 900);
    });
}

TEST_F(BankTest, LendsAShareOfTheNetWorthOnceAndTakesItBack) {
    // The limit is 300, so 301 and -1 are refused before 300 is lent. While that loan is open a
    // new one is turned down. Repaying follows the same pattern: 301 is more than he owes, and 120
    // leaves 180.
    Visit(" 301\r -1\r 300\r  301\r -1\r 120\r ", [] {
        CurrentUser.AgeDays = 0;
        TakeLoan();
        EXPECT_TRUE(Seen().starts_with("[1747]"));
        CurrentUser.AgeDays = 1;
        for (int tries = 0; tries < 3; ++tries) TakeLoan();
        EXPECT_PRED2(Contains, Seen(), "[1765]300[1766]300\r\n[1768]");  // 15% of 1000 + 1000
        TakeLoan();
        EXPECT_TRUE(Seen().starts_with("[1742]"));
        for (int tries = 0; tries < 3; ++tries) RepayLoan();
        EXPECT_EQ(CurrentUser.Loan, 180);
        EXPECT_EQ(CurrentUser.Money, 1180);
    });
}

TEST_F(BankTest, ATeamRaisesTheLimitUpToTheCap) {
    Visit("\r \r \r ", [] {
        TUserRecord mate = AddPlayer(2, "BOB", {1, 6, 6});
        mate.Money = 97'300;
        mate.Team = CurrentUser.Team = CurrentUser.AgeDays = 1;
        SaveUserRecord(2, mate);
        SaveUserRecord(1, CurrentUser);
        TeamTable[1].Members = {{1, 2}};
        TeamTable[1].MemberCount = 2;
        TakeLoan();
        EXPECT_PRED2(Contains, Seen(), "[1763]2000[1764][1765]2300[1766]");  // 2% of 2000 + 98300 - 300
        // The cap binds the sum of both shares: the own 300 stays and the team's 2000 shrinks to
        // 700. With a cap of 200, below the own share, the team's part disappears and 200 is all
        // he can get.
        SetupRecord.BankCap = 1000;
        TakeLoan();
        EXPECT_PRED2(Contains, Seen(), "[1763]700[1764][1765]1000[1766]");
        SetupRecord.BankCap = 200;
        TakeLoan();
        EXPECT_PRED2(Contains, Seen(), "[1761][1765]200[1766]");
    });
}

TEST_F(BankTest, TheStatementAddsUp) {
    // The rows give 1023 + 200 + 250000 + 0 - 50 = 251173. The total is 1000 higher, the same 1000
    // that the loan test counts beside the cash.
    Visit(" ", [] {
        CurrentUser.BankAccount = 20;
        CurrentUser.GameAccount = 3;
        CurrentUser.Loan = 50;
        CurrentUser.Inventory[9] = CurrentUser.Equipment[1] = NewItem(application::CloseWeapon);
        AddFortress(1, 1, {1, 8, 8});
        ShowFinancialStatement();
        EXPECT_PRED2(Contains, Seen(),
                     "[1777]      1023\r\n[1778]       200\r\n[1779]    250000\r\n[1780]         0\r\n"
                     "[1781]        50\r\n[1782][1783]    252173");
    });
}

TEST(ClonePriceTest, FollowsLevelExperienceAndGains) {
    // The first and third rows differ in level alone: going from 5 to 12 doubles the price from
    // 100 to 200.
    const struct {
        int Level, Experience, Strength, Price;
    } cases[] = {{5, 1000, 21, 100}, {6, 1000, 3, 125}, {12, 1000, 21, 200}, {20, 3000, 23, 1500}};
    for (const auto& expected : cases) {
        TUserRecord user;
        user.Level = expected.Level;
        user.Experience = expected.Experience;
        user.Strength = expected.Strength;
        EXPECT_EQ(ClonePrice(user, {}), expected.Price);
    }
}

TEST_F(CloneBankTest, ACloneIsBoughtSwappedWithAndCancelled) {
    // The first clone costs 750 of the 1000. The second purchase asks about the existing clone and
    // then the price, and fails because 250 is left.
    Visit("Y YY Y ", [] {
        CurrentUser.MaxHitPoints = 28;
        BuyClone();
        EXPECT_EQ(CurrentUser.Money, 250);
        BuyClone();
        EXPECT_PRED2(Contains, Seen(), "[1825][1826][1828]750[1829][1826][1830]");
        CurrentUser.MaxHitPoints = 60;
        CurrentUser.HitPoints = 1;
        // The body left behind is stored with its full 60 hit points although he had 1, and he
        // wakes with the clone's 28.
        SwapWithClone();
        EXPECT_EQ(CurrentUser.HitPoints, 28);
        // Stored at once, with the clone: a node that dies now leaves each in one place.
        EXPECT_EQ(StoredUser().MaxHitPoints, 28);
        EXPECT_EQ(StoredUser().Money, 250);
        EXPECT_EQ(LoadClone(1).HitPoints, 60);
    });
    Visit("N Y ", [] {
        CancelClone();
        ShowClone();
        EXPECT_PRED2(Contains, Seen(), "[1817]60\r\n");
        CancelClone();
        ShowClone();
        EXPECT_PRED2(Contains, Seen(), "[1853][1826][1813]");
    });
}

}  // namespace
