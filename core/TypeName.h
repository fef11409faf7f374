#pragma once
// Type names as the game writes them in log lines, resource names and stored keys:
// the full name joins namespaces with dots ("Models.User"), the short name is the
// last part ("User").
#include <string>
#include <string_view>

namespace gearfront_detail {

template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    const auto start = p.find("T = ") + 4;
    auto end = p.find(';', start);
    if (end == std::string_view::npos) end = p.rfind(']');
    return p.substr(start, end - start);
}

}  // namespace gearfront_detail

// "Namespace.Type" (dots instead of "::").
template <class T>
std::string TypeFullName() {
    std::string raw(gearfront_detail::RawTypeName<T>());
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += raw[i];
        }
    }
    return out;
}

// The type's own name without namespaces.
template <class T>
std::string TypeShortName() {
    const std::string full = TypeFullName<T>();
    // Template arguments may hold dots of their own; cut at the last dot before '<'.
    const auto angle = full.find('<');
    const auto dot = full.rfind('.', angle == std::string::npos ? std::string::npos : angle);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
