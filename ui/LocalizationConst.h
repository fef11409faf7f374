/*
 * Holds the fixed keys of translated texts as compile-time strings, plus one array that repeats
 * them so that code can walk the whole set. The values are keys and not display text: a caller
 * hands one to a setter such as LocalizationExtention::SetLocalizedTextByTag, which takes it as a
 * std::string and looks up the translation. There is no state and nothing to initialise. The array
 * is written by hand, so a constant and its entry have to be added, renamed or removed together.
 */
#pragma once
// The string-table tags that code names directly. Each constant's name is its
// value in upper case. Other tags come from content-table fields and from
// "lang_" + a language code.

namespace Quenby::Localizetion {

// The members are pointers to literals, so == between two of them compares addresses and not
// characters; wrap one side in std::string_view to compare the text. AllTags takes its length from
// its initialiser, 83 entries for 83 constants, and the compiler does not notice a constant that
// was left out of it.
class LocalizationConst {
public:
    // This key and "tag_failed" are two separate entries, and so are "tag_win" and
    // "tag_win_title". One is the beginning of the other, so a lookup has to compare whole keys,
    // never just a prefix.
    static constexpr const char* TAG_FAIL = "tag_fail";
    static constexpr const char* TAG_CHAPTER = "tag_chapter";
    static constexpr const char* TAG_WIN = "tag_win";
    static constexpr const char* TAG_STORE = "tag_store";
    static constexpr const char* TAG_REROLL = "tag_reroll";
    static constexpr const char* TAG_WAVE = "tag_wave";
    static constexpr const char* TAG_DAYS = "tag_days";
    static constexpr const char* TAG_HOURS = "tag_hours";
    static constexpr const char* TAG_MINUTES = "tag_minutes";
    static constexpr const char* TAG_WIN_TITLE = "tag_win_title";
    static constexpr const char* TAG_REWARDS = "tag_rewards";
    static constexpr const char* TAG_COLLECT = "tag_collect";
    static constexpr const char* TAG_REVIVE = "tag_revive";
    static constexpr const char* TAG_FAILED = "tag_failed";
    static constexpr const char* TAG_FREE = "tag_free";
    static constexpr const char* TAG_MISSION = "tag_mission";
    static constexpr const char* TAG_TROOPS = "tag_troops";
    static constexpr const char* TAG_GEARS = "tag_gears";
    static constexpr const char* TAG_DAMAGE = "tag_damage";
    static constexpr const char* TAG_INCOME = "tag_income";
    static constexpr const char* TAG_HEALTH = "tag_health";
    static constexpr const char* TAG_DEFENSE = "tag_defense";
    static constexpr const char* TAG_DODGE = "tag_dodge";
    static constexpr const char* TAG_LUCK = "tag_luck";
    static constexpr const char* TAG_SKILL = "tag_skill";
    static constexpr const char* TAG_FIGHT = "tag_fight";
    static constexpr const char* TAG_SHOP = "tag_shop";
    // In these unit names the number stands before the suffix: a key built at run time is
    // "soldier" + "2" + "_name", while the weapon and chapter keys further down end with their
    // number.
    static constexpr const char* SOLDIER1_NAME = "soldier1_name";
    static constexpr const char* SOLDIER2_NAME = "soldier2_name";
    static constexpr const char* ARCHER1_NAME = "archer1_name";
    static constexpr const char* ARCHER2_NAME = "archer2_name";
    static constexpr const char* PICADOR1_NAME = "picador1_name";
    static constexpr const char* PICADOR2_NAME = "picador2_name";
    static constexpr const char* NETWORK_ERROR_DES = "network_error_des";
    // The numbers run from 1 to 11 without zero padding, so a zero-based index needs one added:
    // index 0 gives "daily_mission1" and index 10 gives "daily_mission11". Sorted as text, 10 and
    // 11 would come before 2, so the order has to be taken from the number or from AllTags.
    static constexpr const char* DAILY_MISSION1 = "daily_mission1";
    static constexpr const char* DAILY_MISSION2 = "daily_mission2";
    static constexpr const char* DAILY_MISSION3 = "daily_mission3";
    static constexpr const char* DAILY_MISSION4 = "daily_mission4";
    static constexpr const char* DAILY_MISSION5 = "daily_mission5";
    static constexpr const char* DAILY_MISSION6 = "daily_mission6";
    static constexpr const char* DAILY_MISSION7 = "daily_mission7";
    static constexpr const char* DAILY_MISSION8 = "daily_mission8";
    static constexpr const char* DAILY_MISSION9 = "daily_mission9";
    static constexpr const char* DAILY_MISSION10 = "daily_mission10";
    static constexpr const char* DAILY_MISSION11 = "daily_mission11";
    // The upper-case form has a key of its own and is not derived from TAG_END_RUN, so a changed
    // translation has to be made under both keys.
    static constexpr const char* TAG_END_RUN_UPPER = "tag_end_run_upper";
    static constexpr const char* TAG_END_RUN = "tag_end_run";
    static constexpr const char* TAG_RUN_WILL_OVER = "tag_run_will_over";
    static constexpr const char* TAG_CANCEL = "tag_cancel";
    static constexpr const char* TAG_EXIT_GAME = "tag_exit_game";
    // Names and descriptions pair up by number: "weapon_name4" belongs with "weapon_des4". A
    // further weapon needs a constant in both runs and two entries in AllTags.
    static constexpr const char* WEAPON_NAME1 = "weapon_name1";
    static constexpr const char* WEAPON_NAME2 = "weapon_name2";
    static constexpr const char* WEAPON_NAME3 = "weapon_name3";
    static constexpr const char* WEAPON_NAME4 = "weapon_name4";
    static constexpr const char* WEAPON_NAME5 = "weapon_name5";
    static constexpr const char* WEAPON_NAME6 = "weapon_name6";
    static constexpr const char* WEAPON_DES1 = "weapon_des1";
    static constexpr const char* WEAPON_DES2 = "weapon_des2";
    static constexpr const char* WEAPON_DES3 = "weapon_des3";
    static constexpr const char* WEAPON_DES4 = "weapon_des4";
    static constexpr const char* WEAPON_DES5 = "weapon_des5";
    static constexpr const char* WEAPON_DES6 = "weapon_des6";
    static constexpr const char* CHAPTER_NAME1 = "chapter_name1";
    static constexpr const char* CHAPTER_NAME2 = "chapter_name2";
    static constexpr const char* REWARD_CHEST = "reward_chest";
    static constexpr const char* TAG_CLAIM = "tag_claim";
    // Not every key starts with "tag_", so filtering by that prefix would miss this one and the
    // setting, purchase and restore keys below.
    static constexpr const char* GEM_NOTENOUGH = "gem_notenough";
    static constexpr const char* TAG_GEMS = "tag_gems";
    static constexpr const char* TAG_COINS = "tag_coins";
    static constexpr const char* TAG_FREEGOODS = "tag_freegoods";
    static constexpr const char* TAG_SETTING = "tag_setting";
    static constexpr const char* SETTING_MUSIC = "setting_music";
    static constexpr const char* SETTING_SOUND = "setting_sound";
    // LocalizationDialog.cpp writes this same value as a literal for its title, so renaming the
    // key has to reach that place too.
    static constexpr const char* SETTING_LANGUAGE = "setting_language";
    static constexpr const char* SETTING_PRIVACY = "setting_privacy";
    // The buttons of the language dialog do not use this key; they show LanguageName from the
    // language list.
    static constexpr const char* SETTING_ENGLISH = "setting_english";
    static constexpr const char* BOSS1_NAME = "boss1_name";
    static constexpr const char* TAG_NO_AD_TO_SHOW = "tag_no_ad_to_show";
    static constexpr const char* IAP_SUCCESS = "iap_success";
    static constexpr const char* IAP_FAILED = "iap_failed";
    // The spelling is part of the key: it has to match the string table letter for letter, so
    // correcting it here alone would break the lookup.
    static constexpr const char* RESTORATE_SUCCESS = "restorate_success";
    static constexpr const char* RESTORATE_FAIL = "restorate_fail";
    static constexpr const char* RESTORE = "restore";

    // Every tag above, in declaration order.
    static constexpr const char* AllTags[] = {
        TAG_FAIL,
        TAG_CHAPTER,
        TAG_WIN,
        TAG_STORE,
        TAG_REROLL,
        TAG_WAVE,
        TAG_DAYS,
        TAG_HOURS,
        TAG_MINUTES,
        TAG_WIN_TITLE,
        TAG_REWARDS,
        TAG_COLLECT,
        TAG_REVIVE,
        TAG_FAILED,
        TAG_FREE,
        TAG_MISSION,
        TAG_TROOPS,
        TAG_GEARS,
        TAG_DAMAGE,
        TAG_INCOME,
        TAG_HEALTH,
        TAG_DEFENSE,
        TAG_DODGE,
        TAG_LUCK,
        TAG_SKILL,
        TAG_FIGHT,
        TAG_SHOP,
        SOLDIER1_NAME,
        SOLDIER2_NAME,
        ARCHER1_NAME,
        ARCHER2_NAME,
        PICADOR1_NAME,
        PICADOR2_NAME,
        NETWORK_ERROR_DES,
        DAILY_MISSION1,
        DAILY_MISSION2,
        DAILY_MISSION3,
        DAILY_MISSION4,
        DAILY_MISSION5,
        DAILY_MISSION6,
        DAILY_MISSION7,
        DAILY_MISSION8,
        DAILY_MISSION9,
        DAILY_MISSION10,
        DAILY_MISSION11,
        TAG_END_RUN_UPPER,
        TAG_END_RUN,
        TAG_RUN_WILL_OVER,
        TAG_CANCEL,
        TAG_EXIT_GAME,
        WEAPON_NAME1,
        WEAPON_NAME2,
        WEAPON_NAME3,
        WEAPON_NAME4,
        WEAPON_NAME5,
        WEAPON_NAME6,
        WEAPON_DES1,
        WEAPON_DES2,
        WEAPON_DES3,
        WEAPON_DES4,
        WEAPON_DES5,
        WEAPON_DES6,
        CHAPTER_NAME1,
        CHAPTER_NAME2,
        REWARD_CHEST,
        TAG_CLAIM,
        GEM_NOTENOUGH,
        TAG_GEMS,
        TAG_COINS,
        TAG_FREEGOODS,
        TAG_SETTING,
        SETTING_MUSIC,
        SETTING_SOUND,
        SETTING_LANGUAGE,
        SETTING_PRIVACY,
        SETTING_ENGLISH,
        BOSS1_NAME,
        TAG_NO_AD_TO_SHOW,
        IAP_SUCCESS,
        IAP_FAILED,
        RESTORATE_SUCCESS,
        RESTORATE_FAIL,
        RESTORE,
    };
};

}  // namespace Quenby::Localizetion
