#include "engine/net/url.h"

#include <algorithm>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

uint16_t DefaultPort(const std::string& scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return 0;
}

// Host names go onto request lines and into the resolver: printable ASCII without spaces only.
bool IsPlainHost(const std::string& host) {
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

bool Url::hostIsIpv6() const { return host.find(':') != std::string::npos; }

std::string Url::HostHeader() const {
    std::string h = hostIsIpv6() ? "[" + host + "]" : host;
    if (port != DefaultPort(scheme)) h += ":" + std::to_string(port);
    return h;
}

std::optional<Url> ParseUrl(std::string_view text) {
    auto parsed = boost::urls::parse_uri(boost::urls::string_view(text.data(), text.size()));
    if (!parsed) return std::nullopt;
    const boost::urls::url_view& u = *parsed;
    if (!u.has_authority()) return std::nullopt;

    Url out;
    out.scheme = Lower(std::string(u.scheme()));
    switch (u.host_type()) {
        case boost::urls::host_type::ipv4:
        case boost::urls::host_type::ipv6:
            out.host = Lower(std::string(u.host_address()));
            break;
        case boost::urls::host_type::name:
            out.host = Lower(std::string(u.host_name()));
            break;
        default:
            return std::nullopt;  // IPvFuture and empty hosts
    }
    if (!IsPlainHost(out.host)) return std::nullopt;

    if (u.has_port()) {
        std::string_view p(u.port().data(), u.port().size());
        if (p.empty() || p.size() > 5) return std::nullopt;
        unsigned value = 0;
        for (char c : p) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value == 0 || value > 65535) return std::nullopt;
        out.port = static_cast<uint16_t>(value);
    } else {
        out.port = DefaultPort(out.scheme);
        if (out.port == 0) return std::nullopt;
    }

    auto path = u.encoded_path();
    out.target = path.empty() ? "/" : std::string(path.data(), path.size());
    if (out.target.front() != '/') return std::nullopt;
    if (u.has_query()) {
        auto q = u.encoded_query();
        out.target += "?";
        out.target.append(q.data(), q.size());
    }
    return out;
}

}  // namespace engine
