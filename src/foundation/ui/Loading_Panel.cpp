/*
 * Drives the loading screen from the start click to the full bar. The click shows the bar and runs
 * the installed login. Progress events then move a target, and OnLateUpDate eases the bar towards
 * it frame by frame, raising the finish event when the bar hits its maximum. One controller
 * switches between the bar and the start button.
 */
#include "foundation/ui/Loading_Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"

namespace Loading_Package {

StartGame::StartGame(const std::shared_ptr<engine::ui::Object>& obj) {
    if (!obj) return;
    Root = obj->asButton();
    if (!Root)
        throw engine::ui::BindError("the object " + obj->name() + " bound as StartGame is not a button");
    UI_BIND_MEMBERS(STARTGAME_MEMBERS, Root);
}

}  // namespace Loading_Package

void Loading_Panel::SetNetworkReachability(std::function<bool()> reachable) {
    reachable_ = std::move(reachable);
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { reachable_ = nullptr; });
}

bool Loading_Panel::IsNetworkReachable() { return reachable_ ? reachable_() : true; }

void Loading_Panel::SetLogIn(std::function<void()> logIn) {
    logIn_ = std::move(logIn);
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { logIn_ = nullptr; });
}

void Loading_Panel::Init() { UI_BIND_MEMBERS(LOADING_PANEL_MEMBERS, _gCom); }

// Reads fields that Init binds, so it has to run after Init.
void Loading_Panel::OnInit() {
    if (StartGame_Btn) StartGame_Btn->onClick.Set([this] { StartGameClick(); });
    if (Start && Start->Text) Start->Text->SetText(BaseUtility::GetLanguage("StartGame"));
}

void Loading_Panel::RegisterHandlers(bool reg) {
    EventDispatcher::RegisterEvent(EventDefine::Evt_ShowLoginBtn, Handler(this, &Loading_Panel::ShowLoginBtn),
                                   reg);
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadProcess, Handler(this, &Loading_Panel::LoadProcess),
                                   reg);
}

void Loading_Panel::OnShow() {
    ShowLoadProcess(false);
    if (LoadingBar) LoadingBar->SetValue(0);
    startLoading = false;
    // A target just above zero lets the bar creep a little before the first real progress arrives.
    targetVal = 1;
    // Shown again after a re-login: the handlers stay registered once.
    RegisterHandlers(false);
    RegisterHandlers(true);
}

void Loading_Panel::OnDestroy() { RegisterHandlers(false); }

void Loading_Panel::ShowLoginBtn() {
    startLoading = false;
    ShowLoadProcess(false);
}

void Loading_Panel::ShowLoadProcess(bool isShow) {
    if (LoadingControl) LoadingControl->SetSelectedIndex(isShow ? 0 : 1);
}

// The fallback of 100 keeps SetProcess's clamp meaningful when the package has no bar.
float Loading_Panel::BarMax() const { return LoadingBar ? static_cast<float>(LoadingBar->max()) : 100.0f; }

// val is a fraction: on a bar with a maximum of 100, 0.35 sets the target to 35, and 1.2 gives
// 120, cut to 100.
void Loading_Panel::SetProcess(float val) {
    // A NaN would slip past the next test and become the target, and no comparison with it would
    // ever move the bar again.
    if (!std::isfinite(val)) return;
    if (val <= 0) {
        if (LoadingBar) LoadingBar->SetValue(0);
        targetVal = 1;
        return;
    }
    // The target never passes the bar's end, so the bar always reaches it and stops there.
    targetVal = std::min(val * 100, BarMax());
}

void Loading_Panel::LoadProcess(float value) {
    ShowLoadProcess(true);
    SetProcess(value);
}

void Loading_Panel::LoadProcessFinish() { EventDispatcher::Dispatch(EventDefine::Evt_LoadAllFinish); }

void Loading_Panel::OnLateUpDate() {
    if (!LoadingBar) return;
    double value = LoadingBar->value();
    // A bar standing at its target stops here, which also keeps the finish event from being raised
    // again each frame at the end.
    if (!(value < targetVal)) return;
    // 50 units a second, so 0 to 100 takes two seconds. A step may overshoot the target: from 34.8
    // towards 35, a 0.02 s frame lands on 35.8.
    value += 50.0 * engine::Engine::Current().clock().DeltaTime();
    const double end = BarMax();
    const bool reachedEnd = value >= end;
    // Set before the event goes out, so its handlers already find the bar full.
    LoadingBar->SetValue(std::min(value, end));
    if (reachedEnd) LoadProcessFinish();
}

void Loading_Panel::StartGameClick() {
    if (startLoading) return;
    // Blocks further clicks. After a login starts, ShowLoginBtn or OnShow lifts it; without a
    // network it is lifted as soon as the dialog has been opened.
    startLoading = true;
    if (IsNetworkReachable()) {
        ShowLoadProcess(true);
        // Comes back through this panel's own LoadProcess handler, which empties the bar and sets
        // the target to 1.
        EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.0f);
        if (logIn_)
            logIn_();
        else
            LogUtility::Error("Loading_Panel: no login is installed");
        return;
    }
    // No callbacks and a single button: a click merely closes the dialog.
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
        BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage("NoInter"), nullptr, nullptr, true);
    startLoading = false;
}
