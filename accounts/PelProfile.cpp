#include "accounts/PelProfile.h"

#include <cmath>
#include <limits>

#include "accounts/LocalUserSystem.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonRecord.h"

namespace {

PelProfileValue FromJson(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        } else {
            const auto s = value.get<std::int64_t>();
            if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) return static_cast<int>(s);
        }
    }
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
        return engine::JsonWrite(value);  // a number no float holds keeps its text
    }
    if (value.is_string()) return value.get<std::string>();
    engine::Log::Warning("[PelProfile] a profile value that is not a plain value is kept as its JSON text");
    return engine::JsonWrite(value);
}

engine::Json ToJson(const PelProfileValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return engine::json_detail::FloatToJsonNumber(*f);
    return std::get<std::string>(value);
}

}  // namespace

PelProfileUnit::PelProfileUnit(const std::string& json) {
    if (json.empty()) return;
    auto parsed = engine::JsonParse(json);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("[PelProfile] the profile text is not a JSON object; an empty profile is used");
        return;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) Put(it.key(), FromJson(it.value()));
}

const PelProfileValue* PelProfileUnit::Find(const std::string& key) const {
    for (const auto& [k, v] : KeyToObj)
        if (k == key) return &v;
    return nullptr;
}

void PelProfileUnit::Put(const std::string& key, PelProfileValue value) {
    for (auto& [k, v] : KeyToObj)
        if (k == key) {
            v = std::move(value);
            return;
        }
    KeyToObj.emplace_back(key, std::move(value));
}

std::string PelProfileUnit::DicToJsonString() const {
    engine::Json object = engine::Json::object();
    for (const auto& [k, v] : KeyToObj) object[k] = ToJson(v);
    return engine::JsonWrite(object);
}

PelProfile::Loaded& PelProfile::State() {
    if (!state_) state_ = std::make_unique<Loaded>();
    return *state_;
}

void PelProfile::Store() {
    Loaded& state = State();
    const std::string text = state.unit.DicToJsonString();
    state.localJson.SetValue(text);
    App::Instance().GetSystem<LocalUserSystem>().UpdateProfile(text);
}

void PelProfile::UpdateLocalJsonData(const std::string& data) {
    LDebug::Log("PelProfile", "UpdateLocalJsonData :" + data);
    Loaded& state = State();
    state.localJson.SetValue(data);
    state.unit = PelProfileUnit(data);
}

void PelProfile::Reload() { state_.reset(); }

void PelProfileTest::LogInit() { engine::Log::Info(PelProfile::IsInit() ? "True" : "False"); }

void PelProfileTest::Set() {
    LogInit();
    PelProfile::Set("TestKey2", true);
}

void PelProfileTest::LogValue() { engine::Log::Info(PelProfile::Get<bool>(Key, false) ? "True" : "False"); }
