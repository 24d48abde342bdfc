#pragma once
// Weapon kinds. Only the two-weapon kinds (TwoSword_4, TwoDagger_5) matter to the models: they
// get an off-hand copy.

namespace models::bremto {

enum class WeaponType {
    LongSword_1 = 0,
    Claymore_2 = 1,
    Lance_3 = 2,
    TwoSword_4 = 3,
    TwoDagger_5 = 4,
    Gun_6 = 5,
    MagicBook_7 = 6,
    Staff_8 = 7,
    Rod_9 = 8,
    Monster_99 = 9,
};

}  // namespace models::bremto
