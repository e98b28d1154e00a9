/*
 * Shows one guide step over a world position and runs its callback when the player closes it. A
 * masked step cannot be closed until a one-second delayed action unlocks it. The counter showing_
 * ties that action to its own showing, because the panel is reused from step to step.
 */
#include "battle/Guide_Panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/text_format.h"
#include "engine/render/world_ui.h"
#include "foundation/BaseUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/UIManager.h"
#include "tables/NewPlayerHelpData.h"

namespace UI_Project::Guide_Package {

Guide_Mask::Guide_Mask(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(GUIDE_MASK_MEMBERS, Root);
}

XinShouJianTou::XinShouJianTou(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(XINSHOUJIANTOU_MEMBERS, Root);
}

}  // namespace UI_Project::Guide_Package

void Guide_Panel::Init() { UI_BIND_MEMBERS(GUIDE_PANEL_MEMBERS, _gCom); }

void Guide_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onTouchBegin.Set([this] { Close_Panel(); });
    if (Close_Tip) Close_Tip->SetText(BaseUtility::GetLanguage("Click_Close"));
}

void Guide_Panel::OpenGuide_Panel(engine::Vector3 worldPos, int GuideID, std::function<void()> EndCallBack) {
    auto row = DB::NewPlayerHelpData::Get(GuideID);
    if (!row) {
        // Not shown: the chain ends here.
        CallBack = nullptr;
        if (EndCallBack) EndCallBack();
        return;
    }
    CallBack = std::move(EndCallBack);
    // A step shows either the mask or the arrow, and the same flag decides whether closing has to
    // wait.
    const bool mask = row->HaveMask;
    auto maskRoot = Mask ? Mask->Root : nullptr;
    auto arrow = Image_Ani ? Image_Ani->Root : nullptr;
    if (maskRoot) maskRoot->SetVisible(mask);
    if (arrow) arrow->SetVisible(!mask);
    engine::Vector2 at{0, 0};
    // If the projection fails, the row's offsets are applied to (0, 0).
    if (auto q = engine::WorldToUIRoot(worldPos)) at = {q->x, q->y};
    at = at + engine::Vector2{row->Yuan_X, row->Yuan_Y};
    if (maskRoot) maskRoot->SetXY(at.x, at.y);
    if (Tip_Text) {
        // Kept on the screen: a target near an edge would push the text off it.
        float x = at.x + row->Zi_X;
        // With a panel 700 wide and a text 300 wide, x is held within 0 to 400, so 520 becomes
        // 400. The inner max keeps the upper bound from going negative when the text is wider than
        // the panel, which std::clamp does not allow.
        if (_gCom) x = std::clamp(x, 0.0f, std::max(0.0f, _gCom->width() - Tip_Text->width()));
        Tip_Text->SetXY(x, at.y + row->Zi_Y);
        Tip_Text->SetText(engine::FormatText(row->Dec, {}));
    }
    UIManager::Instance()->Open<Guide_Panel>(false);
    CanClose = !mask;
    if (Close_Tip) Close_Tip->SetVisible(false);
    if (Mask && Mask->t0) Mask->t0->Play();
    const uint64_t showing = ++showing_;
    TimeUtil::Instance()->StartDelayAction(
        [showing, mask] {
            // The panel is looked up again by name rather than captured, since it may be gone when
            // the second has passed.
            if (auto* panel = dynamic_cast<Guide_Panel*>(UIManager::Instance()->GetWin(Name)))
                panel->Unlock(showing, mask);
        },
        1.0f);
}

void Guide_Panel::Unlock(uint64_t showing, bool withTip) {
    // If showing 3 is closed, showing_ becomes 4 and the action still holding 3 does nothing.
    if (showing != showing_) return;  // a later step is shown: its own second counts
    if (withTip && Close_Tip) Close_Tip->SetVisible(true);
    CanClose = true;
}

void Guide_Panel::Close_Panel() {
    if (!CanClose) return;
    // Closed once: a second touch before the next step finds nothing to close or to run.
    CanClose = false;
    // Makes a pending Unlock stale, so it cannot set CanClose on a closed panel.
    ++showing_;
    // The callback is moved out and the panel closed before it runs, so whatever it starts finds
    // CallBack free to be set.
    auto call = std::move(CallBack);
    CallBack = nullptr;
    UIManager::Instance()->Close<Guide_Panel>();
    if (call) call();
}
