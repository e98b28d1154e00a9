#pragma once
// One piece of equipment and every action on it: wear or take off, level up by one or as far as
// the server allows, lower its level back to 1 or its quality by one step. Each action tests
// locally, shows a notice when a test fails, sends its request and, for some, changes the player
// model at once; the answers' events redraw or close the panel.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project {

namespace EquipmentMsg_Package {

inline const std::string kPackage = "EquipmentMsg_Package";

class Title {
  public:
    static inline const std::string URL = "ui://eqm00001i2";
    static inline const std::string Name = "Title";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TITLE_MEMBERS(M) M(Text, title)
    UI_MEMBERS(TITLE_MEMBERS)

    explicit Title(const ObjectPtr& obj);
};

// The lowering bubble.
class EquipmentMsg_Quality {
  public:
    static inline const std::string URL = "ui://eqm00001i3";
    static inline const std::string Name = "EquipmentMsg_Quality";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define EQUIPMENT_MSG_QUALITY_MEMBERS(M) \
    M(Text, title)                       \
    M(Button, Close_DownQuality)         \
    M(Button, DownQuality_Equipment)     \
    M(Button, Cancel_Down_Quality_Btn)   \
    M(Button, MakeSure_Down_Quality_Btn) \
    M(Text, Down_Quality_Desc)           \
    M(List, ListData)
    UI_MEMBERS(EQUIPMENT_MSG_QUALITY_MEMBERS)

    explicit EquipmentMsg_Quality(const ObjectPtr& obj);
};

// A row of the skill list: "QualityControl" the quality step that brings it, "TakeEffectControl"
// 0 in force, 1 not yet.
class SkillDescItem {
  public:
    static inline const std::string URL = "ui://eqm00001i4";
    static inline const std::string Name = "SkillDescItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define SKILL_DESC_ITEM_MEMBERS(M)   \
    M(Controller, QualityControl)    \
    M(Controller, TakeEffectControl) \
    M(RichText, Desc)
    UI_MEMBERS(SKILL_DESC_ITEM_MEMBERS)

    explicit SkillDescItem(const ObjectPtr& obj);
};

}  // namespace EquipmentMsg_Package

// What lowering a piece gives back: the piece after it, the material and its count, the gold.
struct DownQualityRefund {
    int32_t pieceExId = 0;
    int32_t pieceLevel = 0;
    std::optional<int32_t> materialId;
    int64_t materialNum = 0;
    int64_t gold = 0;  // the level variant only
};

class EquipmentMsg_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://eqm00001i0";
    static inline const std::string Name = "EquipmentMsg_Panel";
    static inline const std::string BundleName = "EquipmentMsg_Package";

    // Bound children. "BtnControl": 0 worn, 1 in the bag; "IsDownPanel": 1 the lowering bubble.
#define EQUIPMENT_MSG_PANEL_MEMBERS(M)                 \
    M(Controller, BtnControl)                          \
    M(Controller, InEquipmentPanel)                    \
    M(Controller, IsDownPanel)                         \
    M(Controller, QualityCopntrol)                     \
    M(Button, Close_Btn_Full)                          \
    M(Button, Clsoe_Bubble_Btn)                        \
    M(Button, Material_Data1)                          \
    M(Button, Material_Data2)                          \
    M(Button, Gold_Data1)                              \
    M(Button, Gold_Data2)                              \
    M(Button, Down_Level_Btn)                          \
    M(Button, Down_Quality_Btn)                        \
    M(Button, ATK_Btn_Message)                         \
    M(Button, EquipmentMsg)                            \
    M(Button, AddEquipment)                            \
    M(Button, SubEquipment)                            \
    M(Button, LevelUP_Bttn)                            \
    M(Button, LevelUp_Max_Btn)                         \
    M(Text, EquipMent_text)                            \
    M(Text, Quality_Text)                              \
    M(Text, Equipment_Desc)                            \
    M(Text, Skill_Desc)                                \
    M(List, Skill_DescList)                            \
    M(As<EquipmentMsg_Package::Title>, Equipment_name) \
    M(As<EquipmentMsg_Package::EquipmentMsg_Quality>, Down_Quality)
    UI_MEMBERS(EQUIPMENT_MSG_PANEL_MEMBERS)

    int32_t CurID = 0;
    int32_t CurExID = 0;
    int32_t CurLevel = 0;
    bool DownLevelFlag = false;
    std::optional<std::vector<int32_t>> CurAllSkillList;
    std::optional<std::vector<int32_t>> TakeEffectSkillList;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override;
    void OnInit() override;

    void OpenEquipmentPanel(int32_t ID, int32_t ExID, int32_t Level);
    void RefreshEquipmentData(int32_t ID, int32_t Exid, int32_t Level);
    void SetEquipmentData(const ObjectPtr& item, int32_t CurLevel, int32_t CurExcelID, int32_t CurID = 0);
    void SetDownQualityMessage(int32_t Id, int32_t ExID, int32_t Level, bool IsDownLevel);

    // What lowering the piece of that table id at that level gives back (the bubble's cells).
    static DownQualityRefund Refund(int32_t ExID, int32_t Level, bool IsDownLevel);

    // The taps, as their buttons run them.
    void LevelUP_Btn_Click();
    void LevelUp_Max_Btn_Click();
    void AddEquipment_Click();
    void SubEquipment_Click();
    void OpenDownQuality(bool IsDownLevel);
    void MakeSureDownQuality();
    void CloseDownQualityBubble();
    void Close_Panel();

  private:
    void WearEquipmentChange();
    void RefreshData();
    void AutoLevelRefreshData(int64_t level);
    void Skill_DescListRenderer(int index, const ObjectPtr& item);
    void RegisterEvent(bool v);
    void Notice(const std::string& text);
    void SendWear(int32_t msgType);
};

}  // namespace UI_Project
