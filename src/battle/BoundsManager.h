#pragma once
// The bonuses of a battle: the ones taken so far, the draw of the three on offer when a level box
// opens, and the taking of one (its effect, its tip, its event).
#include <cstdint>
#include <vector>

#include "foundation/BaseMonoManager.h"
#include "tables/BounsData.h"

class BoundsManager : public BaseMonoManager<BoundsManager> {
  public:
    using BoundRow = DB::BounsData::RowPtr;

    // Bonus ids taken in the running battle, in the order taken; a bonus taken twice stands twice.
    std::vector<int32_t> AllHaveBounds;

    // Passes of the weighted draw that may take nothing before the rest is filled in table order.
    static constexpr int kMaxEmptyPasses = 256;

    // The bonuses on offer at that wave (1-based): every allowed row when there are three or
    // fewer, else three different ones drawn by weight.
    std::vector<BoundRow> GetRandomBounds(int32_t curLevelCount) const;
    // Takes the bonus: recorded, its effect made, its tip shown, "Evt_ChooseBounds" raised.
    void SelectBound(const BoundRow& bound);

  protected:
    void OnInitialize() override;
};
