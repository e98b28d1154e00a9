/*
 * Runs a confirmation dialog that keeps one pair of callbacks, replaced at each opening. A click
 * closes the panel first and then runs the matching callback. In the reverse order, a callback
 * that opens the dialog again would have it closed straight away.
 */
#include "foundation/ui/MakeSure_Panel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"

void MakeSure_Panel::Init() { UI_BIND_MEMBERS(MAKESURE_PANEL_MEMBERS, _gCom); }

void MakeSure_Panel::OnInit() {
    // Three buttons share the cancel path, and a layout may lack some of them.
    for (const auto& cancel : {Close_Btn, Close_Btn_Full, Cancel_Btn})
        if (cancel) cancel->onClick.Set([this] { CancelClick(); });
    if (MakeSure_Btn) MakeSure_Btn->onClick.Set([this] { MakeSureClick(); });
}

void MakeSure_Panel::OpenMakeSure_Panel(const std::string& title, const std::string& Desc,
                                        std::function<void()> MakeSureAct, std::function<void()> CancelAct,
                                        bool OnlyYesBtn) {
    if (Title) Title->SetText(title);
    if (Text) Text->SetText(Desc);
    // Either callback may be null; its button then just closes the dialog.
    MakeSureCallBack = std::move(MakeSureAct);
    CancelCallBack = std::move(CancelAct);
    if (OneBtnControl) OneBtnControl->SetSelectedIndex(OnlyYesBtn ? 0 : 1);
    UIManager::Instance()->Open<MakeSure_Panel>(false);
}

void MakeSure_Panel::Close_Panel() { UIManager::Instance()->Close<MakeSure_Panel>(); }

void MakeSure_Panel::MakeSureClick() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    UIManager::Instance()->Close<MakeSure_Panel>();
    // A copy: the action may open the dialog again, which replaces the stored one.
    if (auto act = MakeSureCallBack) act();
}

void MakeSure_Panel::CancelClick() {
    AudioManager::Instance()->PlaySfx("Cancel");
    UIManager::Instance()->Close<MakeSure_Panel>();
    // Copied as in MakeSureClick: reopening from inside the callback assigns CancelCallBack while
    // the callback is still running.
    if (auto act = CancelCallBack) act();
}
