#pragma once
// A list: a scrolling component that lays its children out in a column, a row or a flow, with an
// item renderer, an item pool (by item URL) and a default item.
//
// Plain lists hold every item as a child; setting numItems adds or pools children and renders
// each. Virtual lists hold only the items in view (all of one size, the default item's) and
// render an item each time it comes into view; a looping virtual list repeats its items without
// end, so its scroll position grows without bound. A click on an item bubbles to the list:
// the item's handlers run, then the list's onClickItem (data: the item as ObjectPtr), then the
// list's own onClick.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/component.h"
#include "engine/ui/scroll_pane.h"

namespace engine::ui {

enum class ListLayout { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };

// Names in the package format: "column", "row", "flow_h", "flow_v".
std::optional<ListLayout> ListLayoutFromName(std::string_view name);

class List : public Component {
  public:
    static constexpr ObjectKind kKind = ObjectKind::List;
    using ItemRenderer = std::function<void(int index, const ObjectPtr& item)>;

    List();

    ListLayout layout() const { return layout_; }
    void SetLayout(ListLayout layout);
    float columnGap() const { return columnGap_; }
    float lineGap() const { return lineGap_; }
    void SetColumnGap(float gap);
    void SetLineGap(float gap);
    // Items per line of a flow (0: as many as fit).
    int lineItemCount() const { return lineItemCount_; }
    void SetLineItemCount(int count);
    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url);

    ItemRenderer itemRenderer;
    int numItems() const;
    void SetNumItems(int count);

    // Pool.
    ObjectPtr GetFromPool(const std::string& url = {});
    void ReturnToPool(const ObjectPtr& item);
    ObjectPtr AddItemFromPool(const std::string& url = {});
    void RemoveChildToPoolAt(int index);
    void RemoveChildToPool(Object* child);
    void RemoveChildrenToPool(int begin = 0, int end = -1);
    size_t PoolSize() const;

    // Virtual modes (set once, before the items).
    void SetVirtual();
    void SetVirtualAndLoop();
    bool isVirtual() const { return virtual_; }
    bool isLoop() const { return loop_; }
    void RefreshVirtualList();

    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;
    void ScrollToView(int itemIndex, bool animated = false, bool setFirst = false);
    // Puts the item first in the list.
    void MoveToTop(Object* item) { SetChildIndex(item, 0); }

    // Between BeginUpdate and its EndUpdate a plain list lays its items out once, at the end,
    // however many items are added, removed or moved meanwhile (a long list sorted by moving its
    // items to the top would otherwise lay out every item after every move). Calls nest.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    bool updating() const { return updating_ > 0; }

    EventListener onClickItem;

    void Dispose() override;

  protected:
    void OnChildrenChanged() override;
    void OnScrollChanged() override;
    void OnSizeChanged() override;

  private:
    bool Vertical() const {
        return layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal;
    }
    void LayoutPlain();
    void RefreshVirtual(bool renderAll);
    Vector2 ItemSize();
    int PerLine(Vector2 item) const;
    Vector2 SlotPosition(int64_t slot, Vector2 item, int perLine) const;
    int ItemOfSlot(int64_t slot) const;
    std::string PoolKey(const std::string& url) const;
    void Relayout();

    ListLayout layout_ = ListLayout::SingleColumn;
    float columnGap_ = 0;
    float lineGap_ = 0;
    int lineItemCount_ = 0;
    std::string defaultItem_;
    std::map<std::string, std::vector<ObjectPtr>> pool_;
    bool virtual_ = false;
    bool loop_ = false;
    int numItems_ = 0;            // virtual lists: the item count
    std::vector<int64_t> slots_;  // virtual lists: the slot of each child, in child order
    bool itemSizeKnown_ = false;
    Vector2 itemSize_;
    bool laying_ = false;
    int updating_ = 0;
    bool layoutPending_ = false;
};

using ListPtr = std::shared_ptr<List>;

}  // namespace engine::ui
