#pragma once
// The bubbles' manager: the start-up makes and initialises it; the bubbles themselves belong to
// the main menu (BuildBubbleItems), so it has nothing of its own.
#include "foundation/BaseMonoManager.h"

class BubbleManager : public BaseMonoManager<BubbleManager> {
  protected:
    void OnInitialize() override {}
};
