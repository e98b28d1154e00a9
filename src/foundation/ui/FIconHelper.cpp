/*
 * Looks up icon addresses in the UI packages, and fetches web pictures in a coroutine that sleeps
 * until the HTTP callback raises a flag both share.
 */
#include "foundation/ui/FIconHelper.h"

#include "engine/net/http_client.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "foundation/LogUtility.h"

std::string FIconHelper::GetIconUrl(const std::string& iconName, const std::string& boundName) {
    if (iconName.empty()) return {};
    const std::string package = boundName.empty() ? "Sprite" : boundName;
    return engine::ui::Packages::Current().GetItemURL(package, iconName);
}

namespace {
struct Download {
    bool done = false;
    engine::HttpResult result;
};
}  // namespace

engine::Routine FIconHelper::LoadNetIcon(std::shared_ptr<engine::ui::Loader> icon, std::string url) {
    auto client = std::make_shared<engine::HttpClient>();
    // Held by the callback and the coroutine together, so the result stays valid whichever of them
    // goes first.
    auto download = std::make_shared<Download>();
    client->Get(url, [download](const engine::HttpResult& r) {
        download->result = r;
        download->done = true;
    });
    auto arrived = engine::Until{[download] { return download->done; }};
    co_await arrived;
    // A null icon still downloads; the log line then just lacks a name.
    const std::string name = icon ? icon->name() : std::string();
    if (!download->result.ok()) {
        LogUtility::Info(name + "加载图片失败 url:" + url);
    } else {
        // The loader is given the url; the downloaded result decides here between success and
        // failure.
        if (icon) icon->SetExternalTexture(url);
        LogUtility::Info(name + "加载图片成功");
    }
    client.reset();  // the request is done with
}
