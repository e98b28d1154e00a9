/*
 * Checks engine::ParseUrl with tables of addresses: one table of texts that must split into the
 * parts a connection needs, one of texts that must give no value.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseUrl, SplitsWhatAConnectionNeeds) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        uint16_t port;
        const char* target;
        const char* hostHeader;
    };
    // Scheme and host come out in lower case, the fragment and the user part are dropped, and an
    // empty path becomes "/". A missing port is filled in from the scheme, such as 443 for wss.
    // The Host header leaves out a default port even when the text spells it out, and puts the
    // brackets back around an IPv6 address.
    const Case cases[] = {
        {"ws://127.0.0.1:10002", "ws", "127.0.0.1", 10002, "/", "127.0.0.1:10002"},
        {"WSS://Game.Example.COM/socket?v=2#frag", "wss", "game.example.com", 443, "/socket?v=2",
         "game.example.com"},
        {"http://127.0.0.1:10001/Centre/BSLoginAccountReq", "http", "127.0.0.1", 10001,
         "/Centre/BSLoginAccountReq", "127.0.0.1:10001"},
        {"https://cdn.example.com:443/a%20b/list.bytes", "https", "cdn.example.com", 443, "/a%20b/list.bytes",
         "cdn.example.com"},
        {"ws://[::1]:9000/x", "ws", "::1", 9000, "/x", "[::1]:9000"},
        {"http://user:pw@host/", "http", "host", 80, "/", "host"},
        {"custom://host:77", "custom", "host", 77, "/", "host:77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = engine::ParseUrl(c.text);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->HostHeader(), c.hostHeader);
    }
}

TEST(ParseUrl, RefusesWhatCannotBeConnectedTo) {
    // Ports must be whole numbers from 1 to 65535. A custom scheme has no default port, so it must
    // name one, and percent escapes are refused in a host.
    for (const char* text :
         {"", "127.0.0.1:10001", "ws://", "ws://host:0/", "ws://host:65536/", "ws://host:12a/",
          "custom://host/", "ws://ho st/", "ws://%00evil/", "ws://a%0d%0aInjected:1/", "mailto:x@y"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::ParseUrl(text).has_value());
    }
}

}  // namespace
