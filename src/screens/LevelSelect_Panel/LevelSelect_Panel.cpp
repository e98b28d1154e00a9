#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

namespace UI_Project {

void LevelSelect_Panel::Init() { Return_Btn = UI_Project::BindChild<engine::ui::Button>(_gCom, "Return_Btn"); }

void LevelSelect_Panel::OnInit() {
    if (Return_Btn) Return_Btn->onClick.Set([this] { ClosePanel(); });
}

void LevelSelect_Panel::ClosePanel() {
    AudioManager::Instance()->PlaySfx("Cancel");
    UIManager::Instance()->Close<LevelSelect_Panel>();
    UIManager::Instance()->Open<MainMenu_Panel>(false);
}

}  // namespace UI_Project
