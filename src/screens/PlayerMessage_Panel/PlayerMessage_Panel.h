#pragma once
// The player's profile: account id, nickname, level, attack, the head image and frame in use, and
// every head image and frame of the tables, each marked owned or not. A tap on one fills the tip
// with how it is unlocked, what it raises and its quality. Leaving the name field sends the new
// name; the model takes it once the server has accepted it. Nothing changes the head image or
// frame in use from here.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ui/UIBase.h"
#include "foundation/ui/Binding.h"
#include "tables/HeadIconBoxData.h"
#include "tables/HeadIconData.h"

namespace UI_Project {

namespace PlayerMessagePackage {

inline const std::string kPackage = "PlayerMessagePackage";

// The two tab buttons: head images and head frames.
class Select_Btn_PlayerIcon_Frame {
  public:
    static inline const std::string URL = "ui://pms00001i1";
    static inline const std::string Name = "Select_Btn_PlayerIcon_Frame";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ControllerPtr Redpoint_Control;

    explicit Select_Btn_PlayerIcon_Frame(const ObjectPtr& obj);
};

// The tip of the item last tapped.
class Tip_Com {
  public:
    static inline const std::string URL = "ui://pms00001i2";
    static inline const std::string Name = "Tip_Com";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ControllerPtr UnLock_Control;
    TextPtr Desc, Add_Num, Quality_Text;

    explicit Tip_Com(const ObjectPtr& obj);
};

// The bubble with the "go and get it" button.
class PlayerconCheckItem {
  public:
    static inline const std::string URL = "ui://pms00001i3";
    static inline const std::string Name = "PlayerconCheckItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ImagePtr IconDescBG;
    std::shared_ptr<engine::ui::RichTextField> PlayerIcon_Desc;
    ButtonPtr Get_Btn;

    explicit PlayerconCheckItem(const ObjectPtr& obj);
};

// An item of either list. "State_Control": 0 not owned, 1 owned.
class PlayerIcon_Item {
  public:
    static inline const std::string URL = "ui://pms00001i4";
    static inline const std::string Name = "PlayerIcon_Item";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ControllerPtr State_Control, IsNew_Control, Select_Control;

    explicit PlayerIcon_Item(const ObjectPtr& obj);
};

}  // namespace PlayerMessagePackage

class PlayerMessage_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://pms00001i0";
    static inline const std::string Name = "PlayerMessage_Panel";
    static inline const std::string BundleName = PlayerMessagePackage::kPackage;

    ControllerPtr Select, Use_Control;
    std::shared_ptr<engine::ui::Graph> Mask;
    ButtonPtr Close_Btn, Close_Full;
    TextPtr PlayerMessage_Text;
    LoaderPtr PlayerIcon, PlayerIconFrame;
    TextPtr PlayerLevel, PlayerID, FightingCapacity;
    ButtonPtr InputName_Btn;
    std::shared_ptr<engine::ui::TextInput> PlayerName;
    std::shared_ptr<PlayerMessagePackage::Select_Btn_PlayerIcon_Frame> PlayerIcon_Btn, PlayerFrame_Btn;
    ButtonPtr PlayerIcon_Select, PlayerIconFrame_Select;
    ListPtr PlayerIcon_List, PlayerFrame_List;
    ButtonPtr Wood_Btn, Heart_Btn;
    ComponentPtr Use_Btn;
    std::shared_ptr<PlayerMessagePackage::Tip_Com> Unlock_Tip;
    std::shared_ptr<PlayerMessagePackage::PlayerconCheckItem> IconDesc_Bubble;
    TextPtr InUse_Desc;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    void Close_Panel();
    void LevelChange();
    void InputNameBtn_Click();
    void InputNameEnd();
    void SetPlayerName();
    void PlayerNameChange();
    void PlayerIcon_List_Render(int index, const ObjectPtr& item);
    void PlayerFrame_List_List_Render(int index, const ObjectPtr& item);
    void ClickPlayerIcon_List(const DB::HeadIconData::RowPtr& row, int state);
    void ClickPlayerIconBox_List(const DB::HeadIconBoxData::RowPtr& row, int state);
    void RefreshPlayerIconDesc();
    void RefreshPlayerIconFrameDesc();
    void Use_Btn_Click();
    void RegisterEvent(bool add);

    int32_t CurPlayerIconID = 0;       // the head image last tapped
    int32_t CurPlayerIconFrameID = 0;  // the head frame last tapped
    std::string CurName;               // the name last sent

  private:
    // The tip: how it is unlocked, what it raises, its quality.
    void FillTip(int32_t needMission, const DB::IntArray& state, int32_t quality);
};

}  // namespace UI_Project

using UI_Project::PlayerMessage_Panel;
