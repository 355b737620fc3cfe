// Fights between PlayerFighter and OpponentFighter: the three ways into one, and what stays known of it.
//
// Each fight is true when it was fought to an end, whoever won, and false when the player fled, warped,
// bribed, traded or parted, or when his opponent warped away. The fighters' records tell the winner.
#pragma once

enum class FightKind { Monster, PlayerClone, Fortress };

// These describe the running fight, and afterwards the last one.
extern FightKind CombatKind;
extern int CombatOpponentUser;  // in a fight against a stored character
extern bool CombatAborted;      // the opponent was saved by his emergency warp

/// While it lives, a character who dies leaves his possessions to the fortress.
class FortressKeepsSpoils {
public:
    explicit FortressKeepsSpoils(int fortress);
    ~FortressKeepsSpoils();
    FortressKeepsSpoils(const FortressKeepsSpoils&) = delete;

private:
    int before_;
};

/// Against the monster that LoadFighters has loaded.
bool FightMonster();
/// Against the stored character of another player, which is held for the fight and written back afterwards.
/// False, with the square's word for nobody, when another node holds him or he is no longer where this node
/// saw him.
bool FightPlayerClone(int userNumber);
/// Against the defences of a fortress, which the caller has loaded as the opponent.
bool FightFortress(int fortress);
