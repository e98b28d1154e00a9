#pragma once
// Network addresses: "ws://host:port/path?query" split into what a connection needs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string scheme;  // lower case: "ws", "wss", "http", "https", ...
    std::string host;    // lower case; an IPv6 address without its brackets
    uint16_t port = 0;   // the explicit port, or the scheme's default
    std::string target;  // path and query as sent on the request line; "/" at least

    bool secure() const { return scheme == "wss" || scheme == "https"; }
    bool hostIsIpv6() const;
    // "host" for the default port, "host:port" otherwise ("[::1]:8080" for IPv6).
    std::string HostHeader() const;
};

// A URL with a scheme and a host. The port defaults to 80 for http/ws and 443 for https/wss;
// other schemes need one. Fragments and user information are dropped. Nothing on failure.
std::optional<Url> ParseUrl(std::string_view text);

}  // namespace engine
