#include "foundation/assets/WebRequestFactory.h"

#include "engine/core/engine.h"

namespace {

class FailedRequest : public IWebRequest {
  public:
    bool isDone() const override { return true; }
    bool succeeded() const override { return false; }
    std::string error() const override { return "no web client is installed"; }
    int64_t downloadedBytes() const override { return 0; }
    const std::string& data() const override { return empty_; }

  private:
    std::string empty_;
};

struct State {
    WebRequestFactory::Maker maker;
    bool resetArmed = false;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

std::shared_ptr<IWebRequest> WebRequestFactory::Get(const std::string& url) {
    if (S().maker)
        if (auto r = S().maker(url)) return r;
    return std::make_shared<FailedRequest>();
}

void WebRequestFactory::SetMaker(Maker maker) {
    auto& s = S();
    if (!s.resetArmed) {
        s.resetArmed = true;
        engine::Engine::AtReset([] {
            S().maker = nullptr;
            S().resetArmed = false;
        });
    }
    s.maker = std::move(maker);
}

bool WebRequestFactory::HasMaker() { return static_cast<bool>(S().maker); }
