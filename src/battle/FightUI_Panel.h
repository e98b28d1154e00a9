#pragma once
// The battle HUD: the hero's HP bar and ball count, the enemies' HP bars, floating damage numbers,
// the combo counter, the wave and gold counters, the new-monster and boss cards, the boss warning,
// the tip of a chosen bonus, the recall button, the pause page with the bonuses taken, the
// give-up button, and the three-column bonus choice (FightUI_ChooseBounds.cpp).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BoundsManager.h"
#include "battle/FightUIBindings.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/ui/component.h"
#include "engine/ui/image.h"
#include "foundation/ui/UIBase.h"

class FightUI_Panel : public UIBase {
  public:
    using ObjectPtr = UI_Project::ObjectPtr;
    using ComponentPtr = UI_Project::ComponentPtr;
    using TextPtr = UI_Project::TextPtr;
    using ControllerPtr = UI_Project::ControllerPtr;
    using GroupPtr = UI_Project::GroupPtr;
    using LoaderPtr = UI_Project::LoaderPtr;
    using ButtonPtr = UI_Project::ButtonPtr;
    using ListPtr = UI_Project::ListPtr;
    using TransitionPtr = std::shared_ptr<engine::ui::Transition>;

    static inline const std::string URL = "ui://fui00001i0";
    static inline const std::string Name = "FightUI_Panel";
    static inline const std::string BundleName = "FightUIPackage";
    static inline const std::string HurtTextURL = "ui://FightUIPackage/Hurt_Text";
    static inline const std::string MonsterXuetiaoURL = "ui://FightUIPackage/XueTiaoData";
    static inline const std::string BossXuetiaoURL = "ui://FightUIPackage/XueTiaoData_Boss";
    // How long a card or a bonus tip stays up, and a damage number floats.
    static constexpr float CardSeconds = 2.0f;
    static constexpr float HurtTextSeconds = 0.5f;

    FightUI_Panel();
    ~FightUI_Panel() override;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    // ---- what the battle calls ----
    void UpDateShowComboNum();
    void UpDateGameLevel();
    void ResetMonsterId();
    void UpDateCurBulletNum(int32_t num);
    void ShowBuffTips(const std::string& name, const std::string& desc);
    void ShowBossTips();
    void ShowBossMessage(int32_t monsterId);
    void ShowMonsterMessage(int32_t monsterId);
    void ShowChooseBounds(std::function<void()> FinishCall);
    void SetHurtText(engine::Vector3 worldPos, int32_t hurt, int32_t attrType, bool IsCir);
    // An HP bar at the UI point of the position; none without a main camera.
    ComponentPtr InitMonsterXuetiao(engine::Vector3 worldPos, const std::string& Hp, bool isBoss);
    void InXuetiaoQueue(const ComponentPtr& bar, bool IsBoss);
    void RefreshPlayerXuetiao(int32_t curhp, int32_t maxhp);
    void RefreshPlayerXuetiaoPos(engine::Vector3 worldPos);
    void ShowRecycle_Btn(bool show, std::function<void()> action);
    // The world point under the gold icon, where gold drops fly.
    engine::Vector3 GetGoldScreenPos() const;
    void SetGoldNum(int32_t Num);
    void ClearAllXueXiao();
    // The UI root's point of a world position, through the main camera; false without one.
    static bool WorldToUIPoint(engine::Vector3 worldPos, engine::Vector2& uiPoint);
    // The HUD as it is now (none before it is made, so a reset outside a battle makes none), for
    // delayed actions and routines that outlive a call.
    static FightUI_Panel* Live();
    // The HUD, made on first use (UIManager::GetUI). Every hit reaches it, so it is remembered
    // until it is destroyed rather than looked up by name each time.
    static FightUI_Panel* Get();

    // ---- the panel's own buttons and events ----
    void GiveUpBtnClick();
    void GiveUpCallBack();
    void MusicBtn_Click();
    void Stop_Click();
    void Play_Click();
    void CloseSkillBubble_Click();
    void SetSkillBubbleState();
    void GetSkillListRenderer(int index, const ObjectPtr& item);
    void ClickHaveSkill(int index, const ObjectPtr& item, const std::string& desc);
    void ReCycle_Ball();
    void ResetBossControl();
    void SetSkillMsgBubble(bool show);

    // ---- the bonus choice ----
    void SkillListItemRender(int index, const ObjectPtr& item);
    void SkillListItemClick(int index);
    void RefreshSkillList_Click();
    void RefreshGetSkillList();
    void list_OnScroll(const ListPtr& list, int index);
    void SetSkillName(const std::string& name, int index);
    // The spin of one column of one fill; it ends early when a later fill has begun.
    static engine::Routine DelayScrallPanel(std::weak_ptr<engine::ui::List> list, int index, uint64_t fill);

    // ---- children ----
#define FIGHTUI_PANEL_MEMBERS(M)                                        \
    M(Controller, NewMonsterControl)                                    \
    M(Controller, SpecialBuffColtrol)                                   \
    M(Controller, BossTipControl)                                       \
    M(Controller, BuffSelectColtrol)                                    \
    M(Controller, StopControl)                                          \
    M(Image, Gold_BG)                                                   \
    M(Loader, Gold_Icon)                                                \
    M(Text, GetGold_Text)                                               \
    M(Text, ComboNum_50)                                                \
    M(Text, ComboNum_50_200)                                            \
    M(Text, ComboNum_200_more)                                          \
    M(Text, Combo_text)                                                 \
    M(Text, Level_Text)                                                 \
    M(Text, Level_Num)                                                  \
    M(Button, Stop_Btn)                                                 \
    M(Text, SpecialBuff_Name)                                           \
    M(Text, SpecialBulff_Desc)                                          \
    M(Group, SpecialBullet_Message)                                     \
    M(Loader, MonsterIcon)                                              \
    M(Text, Monster_name)                                               \
    M(Text, Monster_Text)                                               \
    M(Group, Monster_Message)                                           \
    M(Text, BOSSTIp_Text)                                               \
    M(Group, BossTip_Group)                                             \
    M(Text, Buff_Tip)                                                   \
    M(Text, Buff_Desc)                                                  \
    M(As<UI_Project::FightUIPackage::ReSetBuffListBtn>, ReSetList_Btn)  \
    M(List, SkillList)                                                  \
    M(Group, SelectBuff_Group)                                          \
    M(Text, PlayerBulletNum)                                            \
    M(Button, Close_SkillBubble)                                        \
    M(Text, Stop_text)                                                  \
    M(Text, SkillList_Text)                                             \
    M(Button, Music_Btn)                                                \
    M(Button, GoHome_Btn)                                               \
    M(Button, Play_Btn)                                                 \
    M(List, GetSkillList)                                               \
    M(Group, Stop_Group)                                                \
    M(As<UI_Project::FightUIPackage::PlayerXuetiaoData>, PlayerXuetiao) \
    M(Graph, Mask)                                                      \
    M(Text, BossName)                                                   \
    M(Text, BossDesc)                                                   \
    M(Loader, BossIcon)                                                 \
    M(Group, Boss_ComeGroup)                                            \
    M(As<UI_Project::FightUIPackage::SkillMsgBubble>, SkillDesc)        \
    M(Button, ReCycle_Btn)                                              \
    M(Transition, Text)                                                 \
    M(Transition, BossTo)                                               \
    M(Transition, BossWarning)
    UI_MEMBERS(FIGHTUI_PANEL_MEMBERS)

    // ---- state (public for the tests' sake) ----
    std::vector<BoundsManager::BoundRow> _bounsDatas;
    std::deque<ComponentPtr> HurtTextQuene;
    std::deque<ComponentPtr> MonsterXuetiaoQuene, BossXuetiaoQuene;
    // The bars in use, each under its owner's lease (InitMonsterXuetiao).
    std::vector<ComponentPtr> XuetiaoList_Monster, XuetiaoList_Boss;
    std::vector<int32_t> AlreadyShowMonterId;
    int32_t GetGoldNum = 0;
    bool Endflag = false;
    std::function<void()> SkillChoiseAct;
    bool CanChoiseSkill = false;
    bool SkillBubbleFlag = false;
    int32_t CurChoiseSkillIndex = -1;
    std::function<void()> ReCycleCallBack;
    bool Hit20flag = false, Hit50flag = false, Hit70flag = false, Hit150flag = false, Hit200flag = false;
    // A re-roll sent and not yet answered: a second tap sends nothing.
    bool ResetPending = false;
    // Every damage number made so far (the pool's size).
    int HurtTextMade = 0;
    // The bindings of the numbers made, so that a reused one is not bound by name again.
    std::unordered_map<const engine::ui::Component*, UI_Project::FightUIPackage::Hurt_Text> HurtTextBound;

    // The number of the current fill of the columns; a spin of an earlier fill stops.
    uint64_t FillNumber() const { return fill_; }
    int SpinsRunning() const;
    const std::vector<engine::RoutineHandle>& Spins() const { return spins_; }

  private:
    void RegisterEvent(bool add);
    void ReLogin();
    void OnRequestRefused(std::string api);
    void FillColumns();
    void ShowAllXuetiao(bool show);
    void AfterChoice();
    void StopSpins();
    // The drawn bonus's icon on the strip's middle child; the spin's end for the last column.
    void PlaceDrawnIcon(const ListPtr& list, int index);
    void SpinEnded(int index);

    static void Remember(FightUI_Panel* hud);

    static inline FightUI_Panel* known_ = nullptr;  // the registered HUD, while it is
    uint64_t fill_ = 0;
    std::vector<engine::RoutineHandle> spins_;
    engine::Random spinRandom_;  // where a strip starts is for the eye only, off the battle's draws
};
