#pragma once
// The catalogue of the game's named effects: one clip field and one play
// operation each. Battle and home code play effects only through it. Each play
// is a one-shot of AudioManager::EffectDuration seconds on a pooled sound point;
// a field without a clip plays nothing.
//
//   AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin);
#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"

class AudioClipHelper final : public MonoSingleton<AudioClipHelper> {
    GF_COMPONENT(AudioClipHelper, "AudioClipHelper")

public:
    engine::AudioClipPtr clipButtonTap;
    engine::AudioClipPtr clipGameFail;
    engine::AudioClipPtr clipRoundWin;
    engine::AudioClipPtr clipGameWin;
    engine::AudioClipPtr clipGetCoin;
    engine::AudioClipPtr clipPickUpGear;
    engine::AudioClipPtr clipDropGear;
    engine::AudioClipPtr clipBuyGear;
    engine::AudioClipPtr clipGearTurn;
    engine::AudioClipPtr clipGearMerge;
    engine::AudioClipPtr clipSoldierBorn;
    engine::AudioClipPtr clipSoldierGround;
    engine::AudioClipPtr clipSoldierMeleeATK;
    engine::AudioClipPtr clipSoldierMeleeHit;
    engine::AudioClipPtr clipSoldierArcherATK;
    engine::AudioClipPtr clipSoldierArcherHit;
    engine::AudioClipPtr clipSoldierGunnerATK;
    engine::AudioClipPtr clipSoldierGunnerHit;
    engine::AudioClipPtr clipSoldierDie;
    engine::AudioClipPtr clipWeaponAxeStart;
    engine::AudioClipPtr clipWeaponSpearStart;
    engine::AudioClipPtr clipSoliderLevelUp;
    engine::AudioClipPtr clipUnlockWeapon;
    engine::AudioClipPtr clipUnlockFunction;

    // Fills every field with its clip from resources/sounds ("sfx_button_tap", ...).
    void LoadDefaultClips();
    // The resource names LoadDefaultClips reads, in field order.
    static const char* const* DefaultClipNames(int& count);

    void PlayButtonTap();
    void PlayGameFail();
    void PlayRoundWin();
    void PlayGameWin();
    void PlayGetCoin();
    void PlayPickUpGear();
    void PlayDropGear();
    void PlayBuyGear();
    void PlayGearTurn();
    void PlayGearMerge();
    void PlaySoldierBorn();
    void PlaySoldierGround();
    void PlaySoldierMeleeATK();
    void PlaySoldierMeleeHit();
    void PlaySoldierArcherATK();
    void PlaySoldierArcherHit();
    void PlaySoldierGunnerATK();
    void PlaySoldierGunnerHit();
    void PlaySoldierDie();
    void PlayWeaponAxeStart();
    void PlayWeaponSpearStart();
    void PlayClickSoliderLevelUp();
    void PlayUnlockWeapon();
    void PlayUnlockFunction();
    void PlayShowDialogClip() {}

    // Runs one play operation on the instance; nothing while quitting.
    //   AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin);
    static void Try(void (AudioClipHelper::*play)()) {
        if (IsQuiting) return;
        if (AudioClipHelper* helper = Instance()) (helper->*play)();
    }

protected:
    // An instance made on first use (no authored clips) loads the defaults.
    void HandleAwake() override;

private:
    static void Play(const engine::AudioClipPtr& clip);
};
