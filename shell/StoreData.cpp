/*
 * Turns store JSON into price, reward and bundle records, and finds the bundle list itself. The
 * two FromJson readers fail only on an unknown type text and let the other fields fall back to
 * defaults, so a caller has to check the Result first. IAP_BUNDLE_CONFIGS picks the source text
 * and hands it to ParseBundles; nothing is kept between calls, so each call parses again. Merging
 * and hashing of rewards rest on the same notion of sameness, type plus id.
 */
#include "shell/StoreData.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "services/OrvaneApp.h"

namespace Quillet {

namespace {

// Absent, null and non-integer values all give nullopt, so a stored 0 stays distinct from no
// value: 0 gives 0, while 1.5 gives none.
std::optional<int> OptionalInt(const engine::Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || object[key].is_null()) return std::nullopt;
    const auto& v = object[key];
    if (!v.is_number_integer()) return std::nullopt;
    return v.get<int>();
}

}  // namespace

engine::Result<PriceData> PriceData::FromJson(const engine::Json& object) {
    const std::string type = engine::JsonValueOr<std::string>(object, "price_type", "");
    PriceData price;
    // An unknown type fails the whole record instead of passing as PriceData's default Coin, which
    // would show cents as coins.
    if (type == "coin")
        price.Type = CurrencyType::Coin;
    else if (type == "rm")
        price.Type = CurrencyType::RM;
    else
        return engine::Result<PriceData>::Fail("unknown price_type \"" + type + "\"");
    price.Amount = engine::JsonValueOr<int>(object, "amount", 0);
    price.CrossPrice = OptionalInt(object, "cross_price");
    return engine::Result<PriceData>::Ok(price);
}

engine::Result<RewardData> RewardData::FromJson(const engine::Json& object) {
    static const std::map<std::string, RewardType> kTypes = {
        {"booster", RewardType::Booster}, {"currency", RewardType::Currency}, {"no-ads", RewardType::NoAds},
        {"time_booster", RewardType::LimitedTimeBooster}, {"moves", RewardType::Moves}};
    const std::string type = engine::JsonValueOr<std::string>(object, "reward_type", "");
    auto found = kTypes.find(type);
    if (found == kTypes.end()) return engine::Result<RewardData>::Fail("unknown reward_type \"" + type + "\"");
    RewardData reward;
    reward.Type = found->second;
    // An id that is missing or not a string leaves Id unset without failing; such rewards count as
    // equal when their types match.
    if (object.is_object() && object.contains("id") && object["id"].is_string()) reward.Id = object["id"].get<std::string>();
    reward.Amount = engine::JsonValueOr<int>(object, "amount", 0);
    reward.CrossPrice = OptionalInt(object, "cross_price");
    return engine::Result<RewardData>::Ok(reward);
}

// Uses just the fields Equals compares, because equal rewards must hash alike in unordered
// containers. The arithmetic is unsigned so that wrapping is well defined. A Moves reward without
// an id gives 5 x 397 = 1985.
int32_t RewardData::GetHashCode() const {
    const uint32_t idHash = Id ? static_cast<uint32_t>(std::hash<std::string>{}(*Id)) : 0u;
    const uint32_t typeHash = static_cast<uint32_t>(static_cast<int32_t>(Type)) * 397u;
    return static_cast<int32_t>(typeHash ^ idHash);
}

std::vector<RewardData> RewardData::SimplifyRewardList(const std::vector<RewardData>& rewards) {
    std::vector<RewardData> merged;
    for (const RewardData& reward : rewards) {
        // The search runs over the merged list, so first appearances set the order: booster a x2,
        // currency c x5, booster a x3 becomes booster a x5, currency c x5.
        auto same = std::find(merged.begin(), merged.end(), reward);
        if (same == merged.end()) {
            merged.push_back(reward);
            continue;
        }
        same->Amount += reward.Amount;
        // One missing cross price clears the sum for good: 10, none, 5 merges to none, since the 5
        // finds nothing to add to.
        same->CrossPrice = same->CrossPrice && reward.CrossPrice
                               ? std::optional<int>(*same->CrossPrice + *reward.CrossPrice)
                               : std::nullopt;
    }
    return merged;
}

std::string IAPBundle::LayoutValue(const std::string& key) const {
    auto it = Layout.find(key);
    return it == Layout.end() ? std::string() : it->second;
}

std::vector<IAPBundle> Global::RemoteConfigGetter::ParseBundles(std::string_view text) {
    auto parsed = engine::JsonParse(text);
    if (!parsed || !parsed->is_array()) {
        engine::Log::Error(std::string("[Quillet] the bundle list is not a JSON array") +
                           (parsed ? "" : ": " + parsed.error()));
        return {};
    }
    std::vector<IAPBundle> bundles;
    engine::FromJson(*parsed, bundles);
    return bundles;
}

std::vector<IAPBundle> Global::RemoteConfigGetter::IAP_BUNDLE_CONFIGS() {
    // The kit's remote configuration, when the kit runs and knows a value.
    Orvane::GameOps::OrvaneApp* kit = Orvane::GameOps::OrvaneApp::Instance();
    Orvane::GameOps::IRemoteConfigsManager* remote = kit ? kit->RemoteConfigsManager() : nullptr;
    if (auto value = remote ? remote->GetValue(IAP_BUNDLES_KEY) : nullptr) {
        const std::string text = value->StringValue();
        // A non-empty remote value is final: if it does not parse, the result is no bundles and
        // the shipped list is not tried. An empty one falls through to the shipped list.
        if (!text.empty()) return ParseBundles(text);
    }
    const auto shipped = engine::Resources::LoadText(IAP_BUNDLES_RESOURCE);
    if (!shipped) {
        engine::Log::Error(std::string("[Quillet] no bundle list at ") + IAP_BUNDLES_RESOURCE);
        return {};
    }
    return ParseBundles(*shipped);
}

}  // namespace Quillet
