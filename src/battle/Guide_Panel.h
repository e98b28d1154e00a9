#pragma once
// The tutorial's overlay: a mask with a circle around the target, or an animated arrow, with the
// step's tip text; a touch on the close button closes the step (a masked step only after 1 s).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project::Guide_Package {

inline const std::string kPackage = "Guide_Package";

// The dimming mask; its origin is the middle of the circle.
class Guide_Mask {
  public:
    static inline const std::string URL = "ui://gui00001i1";
    static inline const std::string Name = "Guide_Mask";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define GUIDE_MASK_MEMBERS(M) \
    M(Graph, bg)              \
    M(Graph, circle)          \
    M(Transition, t0)
    UI_MEMBERS(GUIDE_MASK_MEMBERS)

    explicit Guide_Mask(const ObjectPtr& obj);
};

// The animated arrow of the steps without a mask.
class XinShouJianTou {
  public:
    static inline const std::string URL = "ui://gui00001i2";
    static inline const std::string Name = "XinShouJianTou";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define XINSHOUJIANTOU_MEMBERS(M) M(Transition, t0)
    UI_MEMBERS(XINSHOUJIANTOU_MEMBERS)

    explicit XinShouJianTou(const ObjectPtr& obj);
};

}  // namespace UI_Project::Guide_Package

class Guide_Panel : public UIBase {
  public:
    static inline const std::string Name = "Guide_Panel";
    static inline const std::string BundleName = "Guide_Package";

#define GUIDE_PANEL_MEMBERS(M)                                  \
    M(As<UI_Project::Guide_Package::Guide_Mask>, Mask)          \
    M(RichText, Tip_Text)                                       \
    M(As<UI_Project::Guide_Package::XinShouJianTou>, Image_Ani) \
    M(Button, Close_Btn)                                        \
    M(Text, Close_Tip)
    UI_MEMBERS(GUIDE_PANEL_MEMBERS)

    // Run when the step is closed.
    std::function<void()> CallBack;
    bool CanClose = false;

    std::string WinName() const override { return "Guide_Panel"; }
    std::string PanelName() const override { return "Guide_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Tutorial_4; }
    void Init() override;
    void OnInit() override;

    // Shows step GuideID pointing at the world point; EndCallBack runs when it is closed.
    void OpenGuide_Panel(engine::Vector3 worldPos, int GuideID, std::function<void()> EndCallBack);
    void Close_Panel();

  private:
    void Unlock(uint64_t showing, bool withTip);
    uint64_t showing_ = 0;  // which opening the one-second unlock belongs to
};
