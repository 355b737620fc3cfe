/*
 * Holds the dialogs for a data set's settings. Each function describes its dialog as a table of
 * fields bound directly to members of the setup, and RunSetupDialog lays it out, runs it and
 * closes it. EditGradePrices builds such a table for prices that come in seven grades. The setup
 * changes only when the dialog is accepted; writing it to disk is not done here.
 */
#include "editors/shared/setup_dialogs.h"

#include "editors/shared/form.h"

namespace {

// The widths fit the rows below. A narrow row ends after 2 + 23 + 17 = 42 columns of 45, and the
// right column of a wide dialog after 39 + 18 + 17 = 74 of 77.
constexpr int Narrow = 45, Wide = 77;
// Counted in characters and not in columns, so a line can take more text than the 17 columns it
// shows.
constexpr int LineLength = 32, MiscLineLength = 128;

// The place of a field in a narrow dialog, and in the two columns of a wide one.
constexpr FieldPlace Row(int y) { return Beside(2, y, 23, 17); }
// Ends after column 36, which leaves two columns free before the right one begins at 39. Labels
// have 18 columns here, against 23 in a narrow dialog.
constexpr FieldPlace LeftRow(int y) { return Beside(2, y, 18, 17); }
constexpr FieldPlace RightRow(int y) { return Beside(39, y, 18, 17); }

// The buttons stand three rows above the bottom, so the height should be the last field's row plus
// 5. With the last field on row 14 and a height of 19, the buttons are on row 16 with a blank row
// between.
void RunSetupDialog(std::string title, int width, int height, int helpTopic, Fields fields,
                    int lineLength = LineLength) {
    ui::Dialog dialog(std::move(title), width, height, helpTopic);
    // The form keeps a reference to the dialog, so the dialog has to be declared first.
    Form form(dialog);
    HoldAtLeast(fields, lineLength);
    form.AddPage(std::move(fields));
    // The two buttons are 12 wide and meet at width - 14, which leaves two columns free at the
    // right edge.
    dialog.AddDefaultButton({width - 26, height - 3}, 12, "~O~K");
    dialog.AddCancelButton({width - 14, height - 3}, 12, "Cancel");
    // Whether the sysop accepted makes no difference here, because the form has then already
    // stored the values, or left the setup alone.
    form.Run();
}

/// The seven grades of an upgrade, each labelled with its effect in percent.
void EditGradePrices(std::string title, std::string_view upgrade, int firstEffect, int effectStep,
                     Slots<Word, 7>& prices) {
    Fields fields;
    for (int grade = 1; grade <= prices.Count; ++grade) {
        // For the armor burner, with a first effect of 200 and a step of 100, grade 3 gives 200 +
        // 2 * 100 = 400, so its label is "400% burner mult %" and it stands on row 6.
        const std::string effect = IntToStr(firstEffect + (grade - 1) * effectStep);
        fields.push_back(
            {effect + "% " + std::string(upgrade) + " mult %", Row(2 * grade), Number(prices[grade])});
    }
    // The seventh grade stands on row 14, which the height of 19 allows for.
    RunSetupDialog(std::move(title), Narrow, 19, setup_topic::Money, std::move(fields));
}

}  // namespace

void EditNewPlayerSetup(TMiscSetup& setup) {
    Fields fields{
        {"Strength", LeftRow(2), Number(setup.StartStrength)},
        {"Dexterity", LeftRow(4), Number(setup.StartDexterity)},
        {"Agility", LeftRow(6), Number(setup.StartAgility)},
        {"Hit Points", LeftRow(8), Number(setup.StartHitPoints)},
        {"Money", LeftRow(10), Number(setup.StartMoney)},
    };
    // The devices share the spacing of the left column. The buttons are on row 18, so up to eight
    // devices fit above them.
    for (int k = 1; k <= setup.StartDevice.Count; ++k)
        fields.push_back({"Device #" + IntToStr(k), RightRow(2 * k), Text(setup.StartDevice[k])});
    RunSetupDialog("New Player Starting Data", Wide, 21, setup_topic::NewPlayer, std::move(fields));
}

void EditFortressSetup(TMiscSetup& setup) {
    Fields fields;
    // The starting energy follows on row 12 of the same column, so there is room for five devices,
    // the last on row 10. UpperCase is passed for these names, unlike those of a new player.
    for (int k = 1; k <= setup.FortStartDevice.Count; ++k)
        fields.push_back(
            {"Starting Dev #" + IntToStr(k), LeftRow(2 * k), Text(setup.FortStartDevice[k], UpperCase)});
    const Fields figures{
        {"Starting Energy", LeftRow(12), Number(setup.FortStartEnergy)},
        {"Max bases/player", RightRow(2), Number(setup.MaxBasesPerPlayer)},
        {"Max items/base", RightRow(4), Number(setup.MaxItemsPerBase)},
        {"Cost of base", RightRow(6), Number(setup.BaseCost)},
        {"Max Fort Atk/Day", RightRow(8), Number(setup.MaxFortAttacksPerDay)},
    };
    // Appended after the devices, so an error among the devices is the first to be reported.
    fields.insert(fields.end(), figures.begin(), figures.end());
    RunSetupDialog("Fortress Configuration Data", Wide, 17, setup_topic::Fortress, std::move(fields));
}

// The three boxes take rows 3 to 5 under a heading on row 2, and the figures start on row 7. A
// fourth box needs a taller rectangle, and would use up the blank row before the figures.
void EditCombatModes(TMiscSetup& setup) {
    RunSetupDialog("Combat Modes", Narrow, 20, setup_topic::Combat,
                   {
                       {"Combat Modes Enabled", Beneath({2, 3, 40, 3}),
                        CheckBoxes({{"Statistical Combat Available", setup.StatisticalCombat},
                                    {"Alpha-Combat Available", setup.AlphaCombat},
                                    {"Reflex-Combat Available", setup.ReflexCombat}})},
                       {"Reflex Delay (ms)", Row(7), Number(setup.ReflexDelay)},
                       {"Reflex hit threshold", Row(9), Number(setup.ReflexHitThreshold)},
                       {"Reflex hit increment", Row(11), Number(setup.ReflexHitIncrement)},
                       {"Alpha delay (ms)", Row(13), Number(setup.AlphaDelay)},
                       {"Alpha hit threshold", Row(15), Number(setup.AlphaHitThreshold)},
                   });
}

// Seven fields fill rows 2 to 14. Another one needs two more rows of height.
void EditFinancialOptions(TMiscSetup& setup) {
    RunSetupDialog("Financial Options", Narrow, 19, setup_topic::Money,
                   {
                       {"Days active bfor loan", Row(2), Number(setup.DaysActiveBeforeLoan)},
                       {"Loan Interest", Row(4), Number(setup.LoanInterest)},
                       {"Normal Acct Interest", Row(6), Number(setup.NormalAcctInterest)},
                       {"Game Acct Interest", Row(8), Number(setup.GameAcctInterest)},
                       {"Maximum loan percent", Row(10), Number(setup.MaxLoanPercent)},
                       {"Normal Acct maximum $", Row(12), Number(setup.NormalAcctMax)},
                       {"Game Acct maximum $", Row(14), Number(setup.GameAcctMax)},
                   });
}

// Passes its own line length, so its lines hold at least 128 characters where the other dialogs
// ask for 32.
void EditMiscOptions(TMiscSetup& setup) {
    RunSetupDialog("Miscellanious Options", Narrow, 11, setup_topic::Misc,
                   {
                       {"Janitor Available", Row(2), YesNoLetter(setup.JanitorAvailable)},
                       {"Janitor Payment", Row(4), Number(setup.JanitorPayment)},
                       {"Raise Lev @ all cities", Row(6), YesNoLetter(setup.RaiseLevelAllCities)},
                   },
                   MiscLineLength);
}

// The advancement listing is worked out from this same setup when it is called for, so it follows
// accepted changes. A listing window already open keeps its old lines.
void EditAdvancementOptions(TMiscSetup& setup) {
    RunSetupDialog("Experience/Advancement Options", Narrow, 19, setup_topic::Advancement,
                   {
                       {"Level 2 Experience", Row(2), Number(setup.Level2Experience)},
                       {"Experience Mult (%)", Row(4), Number(setup.ExperienceMult)},
                       {"Exper Level Repeat", Row(6), Number(setup.ExperLevelRepeat)},
                       {"Bonus pts per level", Row(8), Number(setup.BonusPointsPerLevel)},
                       {"Maximum deaths per day", Row(10), Number(setup.MaxDeathsPerDay)},
                       {"Money per points", Row(12), Number(setup.MoneyPerPoint)},
                       {"\"MAXED\" % of Xeboc", Row(14), Number(setup.MaxedPercent)},
                   });
}

// The limits 0 and 100 are given to the bindings of the two tax percentages and repeated in their
// labels, so change both together.
void EditTaxOptions(TMiscSetup& setup) {
    RunSetupDialog("Tax Options", Narrow, 15, setup_topic::Taxes,
                   {
                       {"Tax level 1", Row(2), Number(setup.TaxLevel1)},
                       {"Tax percent 1 (0-100)", Row(4), Number(setup.TaxPercent1, 0, 100)},
                       {"Tax level 2", Row(6), Number(setup.TaxLevel2)},
                       {"Tax percent 2 (0-100)", Row(8), Number(setup.TaxPercent2, 0, 100)},
                       {"Team discount percent", Row(10), Number(setup.TeamDiscountPercent)},
                   });
}

// Opens with the help of the whole setup menu as its topic.
void EditCasinoOptions(TMiscSetup& setup) {
    RunSetupDialog("Casino Options", Narrow, 9, setup_topic::Menu,
                   {
                       {"Trivia payoff", Row(2), Number(setup.TriviaPayoff)},
                       {"Maximum bet", Row(4), Number(setup.MaxBet)},
                   });
}

// Each strength has a base and a multiplier in members of their own, so the fields are written out
// and not built by EditGradePrices.
void EditArmorUpgradePrices(TMiscSetup& setup) {
    RunSetupDialog("Armor Upgrades", Narrow, 17, setup_topic::Money,
                   {
                       {"10% upgrade base", Row(2), Number(setup.UpgradeBase10)},
                       {"10% upgrade mult %", Row(4), Number(setup.UpgradeMult10)},
                       {"20% upgrade base", Row(6), Number(setup.UpgradeBase20)},
                       {"20% upgrade mult %", Row(8), Number(setup.UpgradeMult20)},
                       {"30% upgrade base", Row(10), Number(setup.UpgradeBase30)},
                       {"30% upgrade mult %", Row(12), Number(setup.UpgradeMult30)},
                   });
}

void EditIntensifyPrices(TMiscSetup& setup) {
    // The labels run from 10% for the first grade to 10 + 6 * 10 = 70% for the seventh.
    EditGradePrices("Intensify Prices", "intensify", 10, 10, setup.IntensifyMult);
}

void EditAccurizePrices(TMiscSetup& setup) {
    EditGradePrices("Accurize Prices", "accurize", 10, 10, setup.AccurizeMult);
}

void EditArmorBurnerPrices(TMiscSetup& setup) {
    // The labels start at 200% and rise by 100 to 800% for the seventh grade.
    EditGradePrices("Armor Burner Prices", "burner", 200, 100, setup.BurnerMult);
}

// Six separate multipliers, not grades of one upgrade, so each has its own row, the last on row
// 12.
void EditAcmeMiscPrices(TMiscSetup& setup) {
    RunSetupDialog("Armor Upgrades", Narrow, 17, setup_topic::Money,
                   {
                       {"uni-ammo mult %", Row(2), Number(setup.UniAmmoMult)},
                       {"stunner mult %", Row(4), Number(setup.StunnerMult)},
                       {"shockwave mult %", Row(6), Number(setup.ShockwaveMult)},
                       {"launcher mult %", Row(8), Number(setup.LauncherMult)},
                       {"deathpulse mult %", Row(10), Number(setup.DeathpulseMult)},
                       {"scan-decloak mult %", Row(12), Number(setup.ScanDecloakMult)},
                   });
}
