/*
 * Loads a fixed list of sound resources into clip fields and plays them through the audio manager.
 * Waking fills the fields unless some clips were already set; after that the play methods below
 * hand their field to the one static Play, which drops the request when there is no clip or no
 * manager. Names and fields are paired purely by position, so the two tables must be edited
 * together.
 */
#include "ui/AudioClipHelper.h"

#include "ui/AudioManager.h"

namespace {

// Position is the only link to a field: index 4, "sfx_get_coin", ends up in clipGetCoin. Swapping
// two entries still compiles but swaps two sounds.
constexpr const char* kNames[] = {
    "sfx_button_tap",        "sfx_game_fail",          "sfx_round_win",         "sfx_game_win",
    "sfx_get_coin",          "sfx_pick_up_gear",       "sfx_drop_gear",         "sfx_buy_gear",
    "sfx_gear_turn",         "sfx_gear_merge",         "sfx_soldier_born",      "sfx_soldier_ground",
    "sfx_soldier_melee_atk", "sfx_soldier_melee_hit",  "sfx_soldier_archer_atk", "sfx_soldier_archer_hit",
    "sfx_soldier_gunner_atk", "sfx_soldier_gunner_hit", "sfx_soldier_die",       "sfx_weapon_axe_start",
    "sfx_weapon_spear_start", "sfx_solider_level_up",  "sfx_unlock_weapon",     "sfx_unlock_function",
};

}  // namespace

// The result points at static storage, so the caller must not free it; count receives 24.
const char* const* AudioClipHelper::DefaultClipNames(int& count) {
    count = static_cast<int>(std::size(kNames));
    return kNames;
}

void AudioClipHelper::LoadDefaultClips() {
    engine::AudioClipPtr* fields[] = {
        &clipButtonTap,        &clipGameFail,         &clipRoundWin,        &clipGameWin,
        &clipGetCoin,          &clipPickUpGear,       &clipDropGear,        &clipBuyGear,
        &clipGearTurn,         &clipGearMerge,        &clipSoldierBorn,     &clipSoldierGround,
        &clipSoldierMeleeATK,  &clipSoldierMeleeHit,  &clipSoldierArcherATK, &clipSoldierArcherHit,
        &clipSoldierGunnerATK, &clipSoldierGunnerHit, &clipSoldierDie,      &clipWeaponAxeStart,
        &clipWeaponSpearStart, &clipSoliderLevelUp,   &clipUnlockWeapon,    &clipUnlockFunction,
    };
    // Catches an entry added to only one of the tables; it cannot notice a wrong order.
    static_assert(std::size(fields) == std::size(kNames));
    // Overwrites every listed field, including a clip that was set before.
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = engine::AudioClips::Load(kNames[i]);
}

void AudioClipHelper::HandleAwake() {
    // Three fields stand for the whole set: if even one of them is set, nothing is loaded and the
    // other empty fields stay silent.
    if (!clipButtonTap && !clipGetCoin && !clipSoldierDie) LoadDefaultClips();
}

void AudioClipHelper::Play(const engine::AudioClipPtr& clip) {
    // The quit flag is tested before Instance(), so a late effect does not ask for the manager
    // during shutdown.
    if (!clip || AudioManager::IsQuiting) return;
    // The sound switch is not looked at here; PlaySoundEffect checks it for each request.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySoundEffect(clip, AudioManager::EffectDuration);
}

void AudioClipHelper::PlayButtonTap() { Play(clipButtonTap); }
void AudioClipHelper::PlayGameFail() { Play(clipGameFail); }
void AudioClipHelper::PlayRoundWin() { Play(clipRoundWin); }
void AudioClipHelper::PlayGameWin() { Play(clipGameWin); }
void AudioClipHelper::PlayGetCoin() { Play(clipGetCoin); }
void AudioClipHelper::PlayPickUpGear() { Play(clipPickUpGear); }
void AudioClipHelper::PlayDropGear() { Play(clipDropGear); }
void AudioClipHelper::PlayBuyGear() { Play(clipBuyGear); }
void AudioClipHelper::PlayGearTurn() { Play(clipGearTurn); }
void AudioClipHelper::PlayGearMerge() { Play(clipGearMerge); }
void AudioClipHelper::PlaySoldierBorn() { Play(clipSoldierBorn); }
void AudioClipHelper::PlaySoldierGround() { Play(clipSoldierGround); }
void AudioClipHelper::PlaySoldierMeleeATK() { Play(clipSoldierMeleeATK); }
void AudioClipHelper::PlaySoldierMeleeHit() { Play(clipSoldierMeleeHit); }
void AudioClipHelper::PlaySoldierArcherATK() { Play(clipSoldierArcherATK); }
void AudioClipHelper::PlaySoldierArcherHit() { Play(clipSoldierArcherHit); }
void AudioClipHelper::PlaySoldierGunnerATK() { Play(clipSoldierGunnerATK); }
void AudioClipHelper::PlaySoldierGunnerHit() { Play(clipSoldierGunnerHit); }
void AudioClipHelper::PlaySoldierDie() { Play(clipSoldierDie); }
void AudioClipHelper::PlayWeaponAxeStart() { Play(clipWeaponAxeStart); }
void AudioClipHelper::PlayWeaponSpearStart() { Play(clipWeaponSpearStart); }
void AudioClipHelper::PlayClickSoliderLevelUp() { Play(clipSoliderLevelUp); }
void AudioClipHelper::PlayUnlockWeapon() { Play(clipUnlockWeapon); }
void AudioClipHelper::PlayUnlockFunction() { Play(clipUnlockFunction); }
