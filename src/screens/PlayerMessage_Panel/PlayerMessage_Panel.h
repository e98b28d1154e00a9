#pragma once
// The player's profile: account id, nickname, level, attack, the head image and frame in use, and
// every head image and frame of the tables, each marked owned or not. A tap on one fills the tip
// with how it is unlocked, what it raises and its quality. Leaving the name field sends the new
// name; the model takes it once the server has accepted it. Nothing changes the head image or
// frame in use from here.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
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
#define PLAYERMESSAGE_SELECT_BTN_PLAYERICON_FRAME_MEMBERS(M) M(Controller, Redpoint_Control)
    UI_MEMBERS(PLAYERMESSAGE_SELECT_BTN_PLAYERICON_FRAME_MEMBERS)

    explicit Select_Btn_PlayerIcon_Frame(const ObjectPtr& obj);
};

// The tip of the item last tapped.
class Tip_Com {
  public:
    static inline const std::string URL = "ui://pms00001i2";
    static inline const std::string Name = "Tip_Com";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define PLAYERMESSAGE_TIP_COM_MEMBERS(M) \
    M(Controller, UnLock_Control)        \
    M(Text, Desc)                        \
    M(Text, Add_Num)                     \
    M(Text, Quality_Text)
    UI_MEMBERS(PLAYERMESSAGE_TIP_COM_MEMBERS)

    explicit Tip_Com(const ObjectPtr& obj);
};

// The bubble with the "go and get it" button.
class PlayerconCheckItem {
  public:
    static inline const std::string URL = "ui://pms00001i3";
    static inline const std::string Name = "PlayerconCheckItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define PLAYERMESSAGE_PLAYERCONCHECKITEM_MEMBERS(M) \
    M(Image, IconDescBG)                            \
    M(RichText, PlayerIcon_Desc)                    \
    M(Button, Get_Btn)
    UI_MEMBERS(PLAYERMESSAGE_PLAYERCONCHECKITEM_MEMBERS)

    explicit PlayerconCheckItem(const ObjectPtr& obj);
};

// An item of either list. "State_Control": 0 not owned, 1 owned.
class PlayerIcon_Item {
  public:
    static inline const std::string URL = "ui://pms00001i4";
    static inline const std::string Name = "PlayerIcon_Item";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define PLAYERMESSAGE_PLAYERICON_ITEM_MEMBERS(M) \
    M(Controller, State_Control)                 \
    M(Controller, IsNew_Control)                 \
    M(Controller, Select_Control)
    UI_MEMBERS(PLAYERMESSAGE_PLAYERICON_ITEM_MEMBERS)

    explicit PlayerIcon_Item(const ObjectPtr& obj);
};

}  // namespace PlayerMessagePackage

class PlayerMessage_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://pms00001i0";
    static inline const std::string Name = "PlayerMessage_Panel";
    static inline const std::string BundleName = PlayerMessagePackage::kPackage;

#define PLAYERMESSAGE_PANEL_MEMBERS(M)                                        \
    M(Controller, Select)                                                     \
    M(Controller, Use_Control)                                                \
    M(Graph, Mask)                                                            \
    M(Button, Close_Btn)                                                      \
    M(Button, Close_Full)                                                     \
    M(Text, PlayerMessage_Text)                                               \
    M(Loader, PlayerIcon)                                                     \
    M(Loader, PlayerIconFrame)                                                \
    M(Text, PlayerLevel)                                                      \
    M(Text, PlayerID)                                                         \
    M(Text, FightingCapacity)                                                 \
    M(Button, InputName_Btn)                                                  \
    M(TextInput, PlayerName)                                                  \
    M(As<PlayerMessagePackage::Select_Btn_PlayerIcon_Frame>, PlayerIcon_Btn)  \
    M(As<PlayerMessagePackage::Select_Btn_PlayerIcon_Frame>, PlayerFrame_Btn) \
    M(Button, PlayerIcon_Select)                                              \
    M(Button, PlayerIconFrame_Select)                                         \
    M(List, PlayerIcon_List)                                                  \
    M(List, PlayerFrame_List)                                                 \
    M(Button, Wood_Btn)                                                       \
    M(Button, Heart_Btn)                                                      \
    M(Component, Use_Btn)                                                     \
    M(As<PlayerMessagePackage::Tip_Com>, Unlock_Tip)                          \
    M(As<PlayerMessagePackage::PlayerconCheckItem>, IconDesc_Bubble)          \
    M(Text, InUse_Desc)
    UI_MEMBERS(PLAYERMESSAGE_PANEL_MEMBERS)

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
