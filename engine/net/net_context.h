#pragma once
// The network I/O of the running engine. Every socket lives on one I/O context that the frame polls
// once, in the Poll phase, so every network callback runs on the main thread at a known point of
// the frame. Time limits of the clients are checked right after that poll, on the engine clock.
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}

namespace engine {

class NetContext {
  public:
    // The context of the current engine, made on first use; it goes with the engine, and every
    // connection still open then is cut without callbacks.
    static NetContext& Current();
    static bool Exists();

    // The I/O context that the frame polls. It outlives engines, so a socket that outlives its
    // engine is still safe to destroy.
    boost::asio::io_context& io();

    // Trusts this PEM certificate besides the system store for wss and https (loopback tests).
    bool TrustCertificate(const std::string& pem);

    // Ready I/O callbacks, then the clients' time limits. The Poll frame hook runs this.
    void Poll();

    ~NetContext();
    NetContext(const NetContext&) = delete;
    NetContext& operator=(const NetContext&) = delete;

    struct State;
    State& state() { return *state_; }

  private:
    NetContext();
    std::unique_ptr<State> state_;
};

}  // namespace engine
