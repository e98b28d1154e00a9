#pragma once
// The popup after a merge: the new piece and the rows of what changed (maximum level, main stat,
// a newly gained skill), revealed one after another while the opening plays. A tap skips to the
// end; the next tap closes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace DB {
struct EquipmentData;
}

namespace UI_Project {

namespace MergeSuccess_Package {

inline const std::string kPackage = "MergeSuccess_Package";

// "GetNewSkillControl": 0 a change (label, old value, new value), 1 a new skill.
class MergeSuccessListAnim {
  public:
    static inline const std::string URL = "ui://mgs00001i2";
    static inline const std::string Name = "MergeSuccessListAnim";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MERGESUCCESS_MERGESUCCESSLISTANIM_MEMBERS(M) \
    M(Controller, GetNewSkillControl)                \
    M(Text, Text)                                    \
    M(Text, After_Level)                             \
    M(Text, Before_Level)                            \
    M(RichText, SkillDesc)
    UI_MEMBERS(MERGESUCCESS_MERGESUCCESSLISTANIM_MEMBERS)

    explicit MergeSuccessListAnim(const ObjectPtr& obj);
};

// A row of "MessageList".
class MergeSuccessList {
  public:
    static inline const std::string URL = "ui://mgs00001i1";
    static inline const std::string Name = "MergeSuccessList";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MERGESUCCESS_MERGESUCCESSLIST_MEMBERS(M) \
    M(As<MergeSuccessListAnim>, Data)            \
    M(Transition, Open)
    UI_MEMBERS(MERGESUCCESS_MERGESUCCESSLIST_MEMBERS)

    explicit MergeSuccessList(const ObjectPtr& obj);
};

}  // namespace MergeSuccess_Package

// One row of the result: a change (page 0) or a new skill (page 1).
struct MergeSuccessRow {
    int page = 0;
    std::optional<std::string> label;  // the language key; none for a stat kind without a label
    int32_t after = 0;                 // the old piece's value (shown under "After_Level")
    int32_t before = 0;                // the new piece's value (shown under "Before_Level")
    int32_t skill = 0;                 // page 1: the skill gained
};

class MergeSuccess_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://mgs00001i0";
    static inline const std::string Name = "MergeSuccess_Panel";
    static inline const std::string BundleName = "MergeSuccess_Package";
    static constexpr double RowDelay = 0.2;  // seconds between two rows shown

#define MERGESUCCESS_PANEL_MEMBERS(M) \
    M(Button, Equipment_Data)         \
    M(Graph, FX_UI_HeCheng_Glow)      \
    M(Text, Text)                     \
    M(List, MessageList)              \
    M(Button, Close_Btn)              \
    M(Transition, Open)
    UI_MEMBERS(MERGESUCCESS_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // Fills the popup for the piece of table id oldexid merged at that level, and opens it.
    void OpenPanel(int32_t oldexid, int32_t level);
    void PlayListAni();
    void ClosePanel();

    // False while rows are still being revealed.
    bool EndPlayFlag() const { return *endPlay_; }

    // The rows of a merge from the old piece's row into the new one's.
    static std::vector<MergeSuccessRow> Rows(const DB::EquipmentData& Old, const DB::EquipmentData& New);

  private:
    std::shared_ptr<bool> endPlay_ = std::make_shared<bool>(true);
    engine::RoutineHandle reveal_;
};

}  // namespace UI_Project
