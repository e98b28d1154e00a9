#pragma once
// The file requests of the asset update path go through this interface, so the real HTTP client
// plugs in at the boot and tests script their own. Requests are polled once per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IWebRequest {
  public:
    virtual ~IWebRequest() = default;
    virtual bool isDone() const = 0;
    // Done without a connection error or an error status.
    virtual bool succeeded() const = 0;
    // The connection or protocol error once done and failed.
    virtual std::string error() const = 0;
    // Body bytes received so far (for progress) and the whole body once done.
    virtual int64_t downloadedBytes() const = 0;
    virtual const std::string& data() const = 0;
    virtual void Abort() {}
};

class WebRequestFactory {
  public:
    using Maker = std::function<std::shared_ptr<IWebRequest>(const std::string& url)>;
    // A GET request for the address. Without a maker the request fails at once.
    static std::shared_ptr<IWebRequest> Get(const std::string& url);
    static void SetMaker(Maker maker);
    static bool HasMaker();
};
