#pragma once
// The bare class name of a type (no namespace, no template arguments), for manager object names.
#include <string>
#include <string_view>

template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    auto start = p.find("T = ") + 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}

template <class T>
std::string BareTypeName() {
    std::string_view n = RawTypeName<T>();
    if (auto lt = n.find('<'); lt != std::string_view::npos) n = n.substr(0, lt);
    if (auto colon = n.rfind("::"); colon != std::string_view::npos) n = n.substr(colon + 2);
    return std::string(n);
}
