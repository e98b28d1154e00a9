#pragma once
// The tutorial of chapter 0: before the hero may fire in waves 1, 2, 3 and 5, a chain of guide
// steps points at something on the board; the turn goes on when the chain's last step is closed.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/BaseMonoManager.h"

class GuideManager : public BaseMonoManager<GuideManager> {
  public:
    // The step last started by ShowGuideStep; 0 after InitGuide.
    int CurGuideStep = 0;

    void InitGuide() { CurGuideStep = 0; }
    // The battle being played is the tutorial chapter.
    bool IsGuide() const;
    // Starts the chain at `step`; `finishCall` runs once, when the chain ends.
    void ShowGuideStep(int step, std::function<void()> finishCall);
    // One step: opens the overlay a frame later; its close starts the next step or the finish.
    static engine::Routine StartGuide(int step, std::function<void()> finishCall);
    static engine::Vector2 GetGuideTargetPos(int step);

  protected:
    void OnInitialize() override {}

  private:
    void EndChain();
    std::function<void()> _curGuideFinishCall;
};
