#pragma once
// Reading the kit's records in a test: the stand-ins' JSON lines (analytics.jsonl,
// attribution.jsonl, sdk/ads.jsonl), looked for in order by kind, name and the
// parameters a record must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/StandInSupport.h"

namespace kit_records {

using Records = std::vector<nlohmann::ordered_json>;

// A record the test looks for: its kind, name (any when empty) and the parameters it must carry.
struct Expected {
    std::string kind, name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
};

inline bool Matches(const nlohmann::ordered_json& record, const Expected& e) {
    if (record["kind"] != e.kind || (!e.name.empty() && record["name"] != e.name)) return false;
    for (const auto& [key, value] : e.params.items())
        if (!record["params"].contains(key) || record["params"][key] != value) return false;
    return true;
}

// Each expected record found after the one before it; the first missing one is named.
inline void ExpectInOrder(const Records& records, const std::vector<Expected>& expected, const std::string& file) {
    size_t at = 0;
    for (const Expected& e : expected) {
        while (at < records.size() && !Matches(records[at], e)) ++at;
        ASSERT_LT(at, records.size()) << file << ": no " << e.kind << " " << e.name << " " << e.params.dump()
                                      << " after the records before it";
        ++at;
    }
}

inline size_t CountOf(const Records& records, const Expected& e) {
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return Matches(r, e); }));
}

}  // namespace kit_records
