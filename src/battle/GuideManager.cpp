#include "battle/GuideManager.h"

#include "battle/LevelManager.h"

bool GuideManager::IsGuide() const { return LevelManager::Instance()->CurSectionId == 0; }

void GuideManager::ShowGuideStep(int step, std::function<void()> finish) {
    shownSteps.push_back(step);
    if (finish) finish();
}
