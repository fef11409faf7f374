#pragma once
// The shell's store vocabulary: prices, rewards and the store bundles of the
// bundle list "iap_bundles".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/Json.h"
#include "engine/formats/JsonRecord.h"
#include "engine/formats/Result.h"
#include "shell/Constants.h"
#include "shell/UserStorage.h"

namespace Quillet {

struct PriceData {
    enum class CurrencyType { Coin = 1, RM = 2 };  // RM: real money, in cents

    CurrencyType Type = CurrencyType::Coin;
    int Amount = 0;
    std::optional<int> CrossPrice;  // the struck-through former price, same unit

    // {"price_type": "coin" | "rm", "amount": int, "cross_price": int (optional)};
    // another type text is an error.
    static engine::Result<PriceData> FromJson(const engine::Json& object);
};

struct RewardData {
    enum class RewardType { Booster = 1, Currency = 2, NoAds = 3, LimitedTimeBooster = 4, Moves = 5 };

    RewardType Type = RewardType::Currency;
    std::optional<std::string> Id;  // which booster or currency
    int Amount = 0;
    std::optional<int> CrossPrice;

    // {"reward_type": "booster" | "currency" | "no-ads" | "time_booster" | "moves", "id", "amount",
    // "cross_price" (optional)}; another type text is an error.
    static engine::Result<RewardData> FromJson(const engine::Json& object);

    // Equal when type and id are equal; amounts and cross prices do not count.
    bool Equals(const RewardData& other) const { return Type == other.Type && Id == other.Id; }
    friend bool operator==(const RewardData& a, const RewardData& b) { return a.Equals(b); }
    // Type x 397 XOR the id's hash (0 without an id), in 32-bit arithmetic.
    int32_t GetHashCode() const;

    // A new list of copies in which equal rewards are merged into the first one
    // (amounts added; cross prices added when both have one, else none). The
    // caller's list and its records are left as they were.
    static std::vector<RewardData> SimplifyRewardList(const std::vector<RewardData>& rewards);
};

enum class IAPType {
    None = -1, Consumable = 0, NonConsumable = 1, AutoRenewableSubscription = 2, NonRenewingSubscription = 3,
    Free = 4, InGame = 5,
};
enum class IAPBundleType { None = -1, Pack = 0, NoAds = 1, Bundle = 2, SBundle = 3, GBundle = 4 };

struct IAPBundle {
    static constexpr const char* TAG_KEY = "Tag";
    static constexpr const char* ENABLED_TAG_KEY = "EnabledTag";

    std::string BundleId;
    std::string StoreBundleId;  // the store's product id
    std::string BundleName;
    bool IsSelling = false;
    IAPType Type = IAPType::None;
    IAPBundleType BundleType = IAPBundleType::None;
    std::map<std::string, std::string> Layout;  // display hints
    std::string Price;                          // the price text, already formatted
    std::string Currency;
    std::vector<Item> Payout;
    std::vector<std::string> ChildBundles;
    GF_JSON_FIELDS(BundleId, StoreBundleId, BundleName, IsSelling, Type, BundleType, Layout, Price, Currency, Payout,
                   ChildBundles)

    bool HasLayout(const std::string& key) const { return Layout.count(key) > 0; }
    std::string LayoutValue(const std::string& key) const;
};

// A timed offer of a bundle (Unix seconds); nothing uses it yet.
struct SBundleOfferData {
    std::string BundleId;
    int64_t Start = 0;
    int64_t End = 0;
    GF_JSON_FIELDS(BundleId, Start, End)
};

struct Global::RemoteConfigGetter {
    static constexpr const char* IAP_BUNDLES_KEY = "iap_bundles";
    static constexpr const char* IAP_BUNDLES_RESOURCE = "Quillet/iap_bundles";
    // The bundle list: the kit's remote-configuration value "iap_bundles" when it
    // holds one, else the shipped list. A list that does not read is logged
    // and gives no bundles.
    static std::vector<IAPBundle> IAP_BUNDLE_CONFIGS();
    static std::vector<IAPBundle> ParseBundles(std::string_view text);
};

}  // namespace Quillet

template <>
struct std::hash<Quillet::RewardData> {
    size_t operator()(const Quillet::RewardData& r) const noexcept { return static_cast<size_t>(r.GetHashCode()); }
};
