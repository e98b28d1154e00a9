#pragma once
// The loading screen: the start button, then the loading bar of the start-up. It talks through
// named events: it hears "Evt_ShowLoginBtn" and "Evt_LoadProcess" and raises
// "Evt_LoadAllFinish" when the eased bar reaches its end.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/controller.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

// The generated bindings of "Loading_Package" live in a namespace of the package's name.
namespace Loading_Package {

// The binding of the start component.
class StartGame {
  public:
    static inline const std::string URL = "ui://ldg00001i1";
    static inline const std::string Name = "StartGame";
    static inline const std::string BundleName = "Loading_Package";

#define STARTGAME_MEMBERS(M) \
    M(Text, Text)            \
    M(Transition, Open)
    UI_MEMBERS(STARTGAME_MEMBERS)
    std::shared_ptr<engine::ui::Button> Root;

    // An absent object leaves every field empty; an object that is not a button is a BindError.
    explicit StartGame(const std::shared_ptr<engine::ui::Object>& obj);
};

}  // namespace Loading_Package

class Loading_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://ldg00001i0";
    static inline const std::string Name = "Loading_Panel";
    static inline const std::string BundleName = "Loading_Package";

#define LOADING_PANEL_MEMBERS(M)                                      \
    M(Controller, LoadingControl) /* 0 the bar, 1 the start button */ \
    M(Progress, LoadingBar)       /* 0 to 100 */                      \
    M(Text, Init_Text)                                                \
    M(As<Loading_Package::StartGame>, Start)                          \
    M(Button, StartGame_Btn)                                          \
    M(Transition, StartGame)
    UI_MEMBERS(LOADING_PANEL_MEMBERS)
    float targetVal = 0;        // where the bar eases to, in bar units
    bool startLoading = false;  // a start click is being handled

    std::string WinName() const override { return "Loading_Panel"; }
    std::string PanelName() const override { return "Loading_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;
    void OnLateUpDate() override;

    void ShowLoadProcess(bool isShow);
    void SetProcess(float val);
    void LoadProcessFinish();

    // Whether the device reaches a network (the start click asks it). Default: reachable. The
    // session wiring installs the device's answer; reset with the engine.
    static void SetNetworkReachability(std::function<bool()> reachable);
    static bool IsNetworkReachable();
    // What the start click runs to log in; the session installs it at boot. Reset with the engine.
    static void SetLogIn(std::function<void()> logIn);

  private:
    void ShowLoginBtn();
    void LoadProcess(float value);
    void StartGameClick();
    void RegisterHandlers(bool reg);
    float BarMax() const;

    static inline std::function<bool()> reachable_;
    static inline std::function<void()> logIn_;
};
