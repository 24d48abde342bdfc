#pragma once
// The common end of every damage message an ordinary unit takes, and of every heal: the dodge,
// the cast's immunity, the hit sounds, the variance, the HP with the hero's record of it, the
// pooled hit effect, the number label and the gauge; a hit that leaves no HP hands over to the
// unit's death. Heals are never blocked. Also the HUD icon's HP share at a round's start.
namespace battle {

class CharBattle;

class DamageIntake {
public:
    explicit DamageIntake(CharBattle& unit) : unit(unit) {}

    // `intake`: amount a, critical flag c (it doubles only the label's factor).
    void take(int amount, bool critical);
    // `sendHeal`.
    void heal(int amount);
    // `hpSet`: a hero that starts a later round without HP dies by a hit of 1, which does not
    // end the round.
    void roundStartHp();
    // `hpSetEnd`: the icon's HP share again.
    void refreshIcon();
    // Sends the icon the HP share `iconHp` (nothing without an icon).
    void reportIcon();
    // The number labels from the shared pool's "DamageLabel".
    void damageLabel(int damage, float factor);
    void healLabel(int amount);

private:
    void hitSounds();
    void showHitEffect();
    void showLivingHp(int amount, float factor);

    CharBattle& unit;
};

}  // namespace battle
