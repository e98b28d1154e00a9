#pragma once
// The talents: a vertical track with one row per player level that unlocks small talents (the
// small talents of the level stacked bottom-up, and at most one big talent), read from the two
// talent tables. Small and big talents are each learnt one after another in id order; a tap
// shows a bubble with the talent's name, description and cost, and its button sends the learn
// request. Behind the track a looping background list drifts slowly while the panel is shown.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "player/OrderedDictionary.h"

namespace UI_Project {

namespace Talent_Package {

inline const std::string kPackage = "Talent_Package";

// The background behind the track.
class BG_Com_Q {
  public:
    static inline const std::string URL = "ui://tal00001i1";
    static inline const std::string Name = "BG_Com_Q";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TALENT_BG_COM_Q_MEMBERS(M) M(List, BG_List)
    UI_MEMBERS(TALENT_BG_COM_Q_MEMBERS)

    explicit BG_Com_Q(const ObjectPtr& obj);
};

// The learn button of the bubble. "ResControl": 0 the cost is held, 1 it is not.
class LevelTalentBtn {
  public:
    static inline const std::string URL = "ui://tal00001i3";
    static inline const std::string Name = "LevelTalentBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define TALENT_LEVELTALENTBTN_MEMBERS(M) \
    M(Controller, ResControl)            \
    M(Text, num)
    UI_MEMBERS(TALENT_LEVELTALENTBTN_MEMBERS)

    explicit LevelTalentBtn(const ObjectPtr& obj);
};

// The tip bubble. "GetControl": 0 the next talent, 1 unused, 2 any other talent or one whose
// level is not reached.
class TalentLevelBubble {
  public:
    static inline const std::string URL = "ui://tal00001i2";
    static inline const std::string Name = "TalentLevelBubble";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TALENT_TALENTLEVELBUBBLE_MEMBERS(M) \
    M(Controller, GetControl)               \
    M(Text, Title)                          \
    M(Text, Desc)                           \
    M(As<LevelTalentBtn>, Level_Btn)
    UI_MEMBERS(TALENT_TALENTLEVELBUBBLE_MEMBERS)

    explicit TalentLevelBubble(const ObjectPtr& obj);
};

// A small talent's button. "GetControl": 0 learnt, 1 not; "CanGetControl": 1 it can be learnt now.
class SmallTalent {
  public:
    static inline const std::string URL = "ui://tal00001i5";
    static inline const std::string Name = "SmallTalent";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define TALENT_SMALLTALENT_MEMBERS(M) \
    M(Controller, GetControl)         \
    M(Controller, CanGetControl)      \
    M(Loader, Icon)                   \
    M(Text, text)                     \
    M(Transition, t0)
    UI_MEMBERS(TALENT_SMALLTALENT_MEMBERS)

    explicit SmallTalent(const ObjectPtr& obj);
};

// A big talent's button. "BigTalentControl": 0 learnt, 1 not; "BigCanGetControl": 1 it can be
// learnt now.
class BigTalent {
  public:
    static inline const std::string URL = "ui://tal00001i6";
    static inline const std::string Name = "BigTalent";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define TALENT_BIGTALENT_MEMBERS(M) \
    M(Controller, BigTalentControl) \
    M(Controller, BigCanGetControl) \
    M(Loader, SkillIcon)
    UI_MEMBERS(TALENT_BIGTALENT_MEMBERS)

    explicit BigTalent(const ObjectPtr& obj);
};

// A row of the track: one player level.
class LevelTalentItem_Data {
  public:
    static inline const std::string URL = "ui://tal00001i4";
    static inline const std::string Name = "LevelTalentItem_Data";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TALENT_LEVELTALENTITEM_DATA_MEMBERS(M) \
    M(Controller, HaveBigTalent)               \
    M(Controller, IsFirst)                     \
    M(Image, Left_Bg)                          \
    M(Image, Right_BG)                         \
    M(Image, Right_BG_Light)                   \
    M(Image, Left_BG_Top)                      \
    M(Image, Right_BG_Top)                     \
    M(Image, CanStart)                         \
    M(Image, Right_BG_Light_Top)               \
    M(Progress, Talent_Bar)                    \
    M(Text, Level)                             \
    M(As<BigTalent>, BigTalent_Btn)            \
    M(As<SmallTalent>, SmallTalent_Btn)        \
    M(Group, First_Data)
    UI_MEMBERS(TALENT_LEVELTALENTITEM_DATA_MEMBERS)

    explicit LevelTalentItem_Data(const ObjectPtr& obj);
};

}  // namespace Talent_Package

class Talent_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://tal00001i0";
    static inline const std::string Name = "Talent_Panel";
    static inline const std::string BundleName = Talent_Package::kPackage;
    // The spacing of the talents stacked in a row, and where the row's bar and marker sit.
    static constexpr float TalentStep = 320;
    static constexpr float BarY = 140;
    static constexpr float CanStartY = 150;
    // The background drifts by this much at every fixed step.
    static constexpr float BGStep = 0.07f;
    static constexpr int BGItemCount = 15;

#define TALENT_PANEL_MEMBERS(M)                                \
    M(As<Talent_Package::BG_Com_Q>, BG)                        \
    M(List, Talent_List)                                       \
    M(As<Talent_Package::TalentLevelBubble>, LevelTalent_Item) \
    M(Component, DownBtns)                                     \
    M(Component, ResData)
    UI_MEMBERS(TALENT_PANEL_MEMBERS)

    // Player level -> the small talents of that level, in table order; levels in first appearance.
    OrderedDictionary<int32_t, std::vector<int32_t>> levelList;
    // Small-talent id -> its button.
    std::map<int32_t, ObjectPtr> TalentDic;
    bool CloseLevelTipFlag = false;
    int32_t CurTalentID = 0;
    int32_t CurTalentType = 0;
    bool CanGetFlag = false;
    ObjectPtr CurTalentobj;
    ObjectPtr CurLevelobj;
    bool CanClickFlag = false;
    bool CanShowFlag = false;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    // Shows the talent red points when a talent can be learnt now.
    void RefreshRedPoint();
    // Whether the next small or big talent can be learnt now; also marks those two buttons.
    bool RefreshCanLevelTip();
    void SetLevelTipShow();

    void ClickTalent(const ObjectPtr& clickitem, int32_t ID, int32_t TalentType, const ObjectPtr& listobj);
    void ClickGetTalentBtn();
    void TalentChange();
    void CloseLevelTip();
    void RefreshRes();
    void Close_Panel();

    // The background routine the last show started.
    engine::RoutineHandle BGRoutine() const { return bgRoutine_; }
    // The background list drifts: from 0, lowered at every fixed step, without end.
    static engine::Routine DelayBG_ListMove(std::weak_ptr<engine::ui::List> list);

  private:
    void RefreshListData();
    void Talent_ListRender(int index, const ObjectPtr& obj);
    void AddSmallTalent(const ObjectPtr& button, int32_t id, const ObjectPtr& row);
    void Change_Panel();
    void StopBG();
    void OnRequestRefused(std::string api);
    void OnReLogin();
    void RegisterEvents(bool add);
    // The small-talent ids of group number `group` (counted from 0 in table order) and its level;
    // nullptr when there is no such group.
    const std::vector<int32_t>* GroupIds(int group, int32_t* level) const;

    engine::RoutineHandle bgRoutine_;
};

}  // namespace UI_Project
