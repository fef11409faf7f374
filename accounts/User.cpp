#include "accounts/User.h"

#include <charconv>

#include "accounts/PelProfile.h"
#include "core/DataFormater.h"

namespace Models {

User::User() : IsFetchFormService(false), Type(PlayerDataStorage::GetUserType()) {}

bool User::NeedChangeName() const { return username.empty() || username.find("Guest") != std::string::npos; }

int User::GetHeadID() const {
    int id = 0;
    const char* begin = avatar_url.data();
    const char* end = begin + avatar_url.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, id);
    if (ec != std::errc() || ptr != end || begin == end) return 1;
    return id;
}

engine::DateTime User::GetLoginTime() const { return DataFormater::GetDateTime(server_time); }

std::unique_ptr<PelProfileUnit> User::GetServerProfile() const {
    if (profile.empty()) return nullptr;
    return std::make_unique<PelProfileUnit>(profile);
}

}  // namespace Models
