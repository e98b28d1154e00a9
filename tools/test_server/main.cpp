// The loopback game server as a program, for running the game against it by hand or by script.
//   test_server [--login-port N] [--ws-port N] [--player new|returning] [--start-chapter N]
//               [--exit-after SECONDS]
// --start-chapter N: the new player's first battle is chapter N instead of the tutorial chapter.
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "tools/test_server/fixtures/PlayerFixtures.h"
#include "tools/test_server/test_server.h"

namespace {

// Returns the exit code for a bad command line, so that main can leave with "return Usage(...)".
int Usage(const char* why) {
    std::fprintf(
        stderr,
        "test_server: %s\nusage: test_server [--login-port N] [--ws-port N] [--player new|returning] "
        "[--start-chapter N] [--exit-after SECONDS]\n",
        why);
    return 2;
}

// The digit and length tests come before std::stoul, which would otherwise throw on text without a
// number and accept a sign. "99999" passes them and is refused by the range test. On failure out
// keeps its value.
bool ParsePort(const std::string& text, uint16_t& out) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    unsigned long v = std::stoul(text);
    if (v > 65535) return false;
    out = static_cast<uint16_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    test_server::Options options;
    options.loginPort = 10001;
    double exitAfter = 0;
    int32_t startChapter = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Taking a value also moves i past it, so each option must call this just once. It gives
        // null when the option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--login-port" || arg == "--ws-port") {
            const char* v = value();
            uint16_t port = 0;
            if (!v || !ParsePort(v, port)) return Usage("a port is a number from 0 to 65535");
            (arg == "--login-port" ? options.loginPort : options.wsPort) = port;
        } else if (arg == "--player") {
            const char* v = value();
            if (!v || (std::string(v) != "new" && std::string(v) != "returning"))
                return Usage("--player is new or returning");
            options.player = v;
        } else if (arg == "--start-chapter") {
            const char* v = value();
            char* end = nullptr;
            const long n = v ? std::strtol(v, &end, 10) : -1;
            // A missing value leaves end null, so !v has to be tested before *end is read. The
            // test of *end refuses trailing text such as "12x".
            if (!v || *end != '\0' || n < 0 || n > 1000000)
                return Usage("--start-chapter takes a chapter number");
            startChapter = static_cast<int32_t>(n);
        } else if (arg == "--exit-after") {
            const char* v = value();
            char* end = nullptr;
            exitAfter = v ? std::strtod(v, &end) : -1;
            // Written as a negated comparison so that "nan", which strtod accepts, is refused too.
            if (!v || *end != '\0' || !(exitAfter >= 0)) return Usage("--exit-after takes seconds");
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }

    engine::Log::SetEcho(true);
    boost::asio::io_context io(1);
    test_server::TestServer server(io, options);
    // Handlers queued on io wait for io.run below, by which time the player is installed.
    if (!server.Start()) return 1;
    // The player the server plays, built from the sample content.
    auto kind = test_server::fixtures::ParsePlayerKind(options.player);
    if (!kind) return Usage("--player is new or returning");
    std::string error;
    if (!test_server::fixtures::InstallPlayer(server, *kind, std::string(GAME_SOURCE_DIR) + "/content/tables",
                                              &error, startChapter)) {
        std::fprintf(stderr, "test_server: the sample content cannot be read: %s\n", error.c_str());
        return 1;
    }
    std::printf("test_server: login %s game %s player %s\n", server.loginUrl().c_str(),
                server.wsUrl().c_str(), options.player.c_str());
    if (startChapter > 0) std::printf("test_server: the first battle is chapter %d\n", startChapter);
    // Output to a pipe is buffered, so without the flush a script waiting for the URLs might not
    // see them while the server runs.
    std::fflush(stdout);

    boost::asio::signal_set signals(io, SIGINT, SIGTERM);
    // Stopping io rather than exiting lets main go on to server.Stop and a normal return. The
    // pending wait also keeps io.run from running out of work.
    signals.async_wait([&](const boost::system::error_code&, int) { io.stop(); });
    boost::asio::steady_timer timer(io);
    if (exitAfter > 0) {
        // An exit time of 0.5 becomes 500 ms. With 0, the default, no timer is set and the server
        // runs until a signal.
        timer.expires_after(std::chrono::milliseconds(static_cast<long long>(exitAfter * 1000)));
        timer.async_wait([&](const boost::system::error_code& ec) {
            if (!ec) io.stop();
        });
    }
    io.run();
    server.Stop();
    return 0;
}
