#pragma once
// Base of the message handlers: one object per handler class, made on first use. DataChange
// applies the common "Code" test; only a body whose "Code" is 0 or absent reaches the handler.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/json/parse.h"
#include "session/JsonData.h"

namespace api_detail {
// The error path of a body whose "Code" is not 0: logged, the dialog, the input blocker closed.
// False when the handler must not run.
bool PassesCodeTest(const std::string& api, const JsonData& body);
// The compact text handed to the handler.
std::string BodyText(const JsonData& body);
// A body that does not fit its record: logged, and the player is not left waiting for it.
void Unreadable(const std::string& api, const std::string& why);
// The handler has run: nothing waits for this answer any more.
void Handled(const std::string& api);
}  // namespace api_detail

template <class T>
class BaseApiManager {
  public:
    virtual ~BaseApiManager() = default;

    static T* Instance() {
        if (!_Instance) {
            _Instance.reset(new T());
            engine::Engine::AtReset([] { _Instance.reset(); });
        }
        return _Instance.get();
    }

    // `msg` is the whole envelope; the body is its member named `api`.
    void DataChange(const std::string& api, const JsonData& msg) {
        static const JsonData none;
        auto it = msg.is_object() ? msg.find(api) : msg.end();
        const JsonData& body = it != msg.end() ? *it : none;
        if (!api_detail::PassesCodeTest(api, body)) return;
        OnDataChange(api, api_detail::BodyText(body));
        api_detail::Handled(api);
    }

    virtual void OnDataChange(const std::string& Api, const std::string& ApiJsonData) {}

  protected:
    // The body read into the message's record; nothing (logged) when it does not fit.
    template <class R>
    static std::optional<R> ReadBody(const std::string& api, const std::string& text) {
        engine::json::ParseOptions options;
        options.log = false;
        // A null list is an empty list; any other null makes the body unreadable.
        engine::json::ReadOptions read;
        read.nullListIsEmpty = true;
        std::string why;
        auto record = engine::json::ReadText<R>(text, read, options, &why);
        if (!record) api_detail::Unreadable(api, why);
        return record;
    }

  private:
    static inline std::unique_ptr<T> _Instance;
};
