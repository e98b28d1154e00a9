/*
 * Starts the mobile SDK and logs the user id from a Facebook login. FBLogin only starts the login;
 * the result comes back through the receiver's event as JSON text.
 */
#include "session/SorvaneMobileManager.h"

#include "engine/json/parse.h"
#include "foundation/LogUtility.h"
#include "session/JsonData.h"
#include "session/sdk/SorvaneMobileAndroid.h"
#include "session/sdk/SorvaneMobileManger.h"

void SorvaneMobileManager::OnInitialize() {
    LogUtility::Info("初始化SDK");
    SorvaneMobileAndroid::InitializeSdk();
    // Every start-up runs this again: the earlier subscription goes first, so one login result
    // is logged once.
    if (auto* receiver = SorvaneMobileManger::Instance()) {
        // The same handler value serves both calls, since Remove has to match what an earlier
        // start-up added.
        auto handler = Handler(this, &SorvaneMobileManager::FBLoginCallBack);
        receiver->MloginUseFacebookEvent.Remove(handler);
        receiver->MloginUseFacebookEvent.Add(handler);
    }
}

void SorvaneMobileManager::FBLoginCallBack(std::string obj) {
    engine::json::ParseOptions options;
    options.log = false;
    auto result = engine::json::ParseOrdered(obj, options);
    if (!result || !result->is_object() || !result->contains("UserID")) {
        LogUtility::Info("解析出问题了");
        return;
    }
    // The contains check above matters: operator[] on a missing key would insert a null. A string
    // id is logged without quotes, any other value as its JSON text.
    const JsonData& id = (*result)["UserID"];
    LogUtility::Info(id.is_string() ? id.get<std::string>() : id.dump());
}

void SorvaneMobileManager::FBLogin() {
    LogUtility::Info("调用FB登录");
    SorvaneMobileAndroid::LoginUseFacebook();
}
