/*
 * Draws what the player faces and can choose during the range phase. Experts get the expert
 * picture if there is one; otherwise the full picture is tried, then plain text, so the options
 * can be shown without any pictures. FillInOpponent writes the same five rows on either picture,
 * each at its own position, and the marks go on the full one.
 */
#include "play/combat/range_screen.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/picture_form.h"
#include "play/combat/ranged_attacks.h"
#include "play/combat/trade.h"

namespace {

namespace text {
constexpr TextRange OptionsBeforeTalk{234, 239}, OptionsAfterTalk{241, 244};
constexpr TextId TalkOption{240};
}  // namespace text

constexpr std::string_view FullPicture = "LRCOMBAT", ExpertPicture = "LREXPERT";

std::string WeaponName(const TItem& weapon) { return weapon.empty() ? "None" : ItemName(weapon); }

void FillInOpponent(const PictureForm& form, TScreenPos position, const TUserRecord& opponent) {
    std::string attributes;
    // Joined by slashes with none in front of the first, for example 12/8/15.
    for (const Attribute attribute : AllAttributes) {
        attributes += (attributes.empty() ? "" : "/") + IntToStr(EffectiveAttribute(opponent, attribute));
    }
    int row = 0;
    for (const std::string& line : {Cut(ProperCase(opponent.Alias), 21), attributes,
                                    IntToStr(opponent.HitPoints) + "/" + IntToStr(opponent.MaxHitPoints),
                                    WeaponName(opponent.Equipment[equipment::RangedWeapon]),
                                    WeaponName(opponent.Equipment[equipment::CloseWeapon])}) {
        form.Fill(position, row++, SetupRecord.CombatStatusColor, line);
    }
}

// An option's place in this list is its index in CombatOptionPos, so the two orders must change
// together. The first entry asks for a ranged weapon, not for ammunition.
void MarkUselessOptions(const PictureForm& form, const TUserRecord& player, TFighterRecord& opponent) {
    // In the order of the setup's positions.
    const Slots<bool, 7> usable{{
        !player.Equipment[equipment::RangedWeapon].empty(),
        OpponentHasGoods(opponent),
        opponent.Monster.HasFlag(monster_flag::Friendly),
        opponent.Monster.TalkTo != 0,
        FindGrenade(player) != 0,
        !opponent.Monster.HasFlag(monster_flag::NoSurrender),
        FindWithUses(player, application::WarpDevice) != 0,
    }};
    for (int option = 1; option <= usable.Count; ++option) {
        if (!usable[option])
            form.Fill(SetupRecord.CombatOptionPos[option], 0, SetupRecord.CombatMarkColor, "*");
    }
}

}  // namespace

void ShowRangeScreen(const TUserRecord& player, TFighterRecord& opponent, bool expert) {
    if (expert && PictureForm::Available(ExpertPicture)) {
        FillInOpponent(PictureForm(ExpertPicture), SetupRecord.CombatTextPos, opponent.User);
    } else if (PictureForm::Available(FullPicture)) {
        const PictureForm form(FullPicture);
        MarkUselessOptions(form, player, opponent);
        FillInOpponent(form, SetupRecord.CombatStatusPos, opponent.User);
    } else {
        Print(OpponentMeansToFight, text::OptionsBeforeTalk);
        // Talking is left out here rather than marked; its text sits between the two ranges, which
        // is why they are split.
        if (opponent.Monster.TalkTo != 0) Print(text::TalkOption);
        Print(text::OptionsAfterTalk);
    }
}
