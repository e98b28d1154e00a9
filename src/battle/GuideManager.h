#pragma once
// The tutorial of chapter 0. (Stand-in until the tutorial is built: a step's finish runs at once.)
#include <functional>
#include <vector>

#include "foundation/BaseMonoManager.h"

class GuideManager : public BaseMonoManager<GuideManager> {
public:
    void InitGuide() {}
    // The battle being played is the tutorial chapter.
    bool IsGuide() const;
    void ShowGuideStep(int step, std::function<void()> finish);

    std::vector<int> shownSteps;

protected:
    void OnInitialize() override {}
};
