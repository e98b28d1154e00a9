#include "session/BaseApiManager.h"

#include <limits>

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "session/NetworkMgr.h"
#include "session/SessionLog.h"
#include "session/SessionUi.h"
#include "tables/GlobalData.h"

namespace api_detail {
namespace {

AnswerWatch* Watch() { return NetworkMgr::Exists() ? &NetworkMgr::Instance()->answerWatch : nullptr; }

// The message of an error code: the text key of its GlobalData row, or a text naming the code
// when the table has no usable row for it.
std::string ErrorText(const JsonData& code) {
    const std::string codeText = session_log::ForLog(BodyText(code));
    if (code.is_number_integer()) {
        const bool fits =
            code.is_number_unsigned()
                ? code.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : code.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      code.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (fits) {
            if (auto row = DB::GlobalData::Get(static_cast<int32_t>(code.get<int64_t>()))) {
                std::string text = BaseUtility::GetLanguage(row->StringParam);
                if (!text.empty()) return text;
            }
        }
    }
    return engine::Format("Server error {0}", codeText);
}

}  // namespace

bool PassesCodeTest(const std::string& api, const JsonData& body) {
    if (!body.is_object()) return true;
    auto it = body.find("Code");
    if (it == body.end()) return true;
    const JsonData& code = *it;
    // Only the integer 0 is a success; any other value, of any kind, is an error.
    if (IsIntegerZero(code)) return true;
    LogUtility::InfoFormat("***************== 网络消息出现错误 {0}   code {1}", api,
                           session_log::ForLog(BodyText(code)));
    // An answer the player cannot go on without: once the dialog is left, back to the login.
    std::function<void()> back = Watch() ? Watch()->Refused(api) : nullptr;
    session_ui::OpenNotice(BaseUtility::GetLanguage("Tip"), ErrorText(code), back, back);
    session_ui::CloseInputBlocker();
    // A screen that waits for this answer learns that it will not come.
    if (!back) EventDispatcher::Dispatch(EventDefine::Eve_RequestRefused, api);
    return false;
}

std::string BodyText(const JsonData& body) {
    return body.dump(-1, ' ', false, JsonData::error_handler_t::replace);
}

void Unreadable(const std::string& api, const std::string& why) {
    // The reason may quote a value of the body.
    LogUtility::Error("\"" + api + "\": the body does not fit its record (" + session_log::ForLog(why) +
                      "); ignored");
    if (Watch() && Watch()->Unreadable(api)) return;
    // A screen that waits for this answer learns that it will not come.
    EventDispatcher::Dispatch(EventDefine::Eve_AnswerUnreadable, api);
}

void Handled(const std::string& api) {
    if (auto* watch = Watch()) watch->Handled(api);
}

}  // namespace api_detail
