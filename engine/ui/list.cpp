/*
 * Places a list's children and recycles them through a pool keyed by URL. A plain list keeps every
 * item as a child and goes through LayoutPlain; a virtual list goes through RefreshVirtual, which
 * gives children only to the slots in view. A slot is a position in the layout: ItemOfSlot maps it
 * to an item, and slots_ holds the slot of each child, in step with children_. Relayout chooses
 * between the two passes, and laying_ is set while one runs so that the changes it makes do not
 * start another.
 */
#include "engine/ui/list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"

namespace engine::ui {
namespace {

// Integer division in C++ rounds toward zero, so the quotient is lowered when the signs differ and
// there is a remainder: -1 / 5 gives 0 and becomes -1. `b` must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// For a positive `b` the result lies in 0 to b - 1, also for negative `a`: Mod(-1, 5) is -1 + 5 =
// 4.
int64_t Mod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Marks a child that has no slot yet; RefreshVirtual treats such a child as out of view and free
// for reuse.
constexpr int64_t kNoSlot = INT64_MIN;

}  // namespace

std::optional<ListLayout> ListLayoutFromName(std::string_view name) {
    if (name == "column") return ListLayout::SingleColumn;
    if (name == "row") return ListLayout::SingleRow;
    if (name == "flow_h") return ListLayout::FlowHorizontal;
    if (name == "flow_v") return ListLayout::FlowVertical;
    return std::nullopt;
}

List::List() : Component(ObjectKind::List) {
    SetOpaque(true);
    EnableScrolling(true);
}

void List::SetLayout(ListLayout layout) {
    layout_ = layout;
    // The pane's axis has to follow the layout before Relayout, which reads the scroll position
    // along that axis in a virtual list.
    scrollPane_->SetVertical(Vertical());
    Relayout();
}

void List::SetColumnGap(float gap) {
    columnGap_ = gap;
    Relayout();
}

void List::SetLineGap(float gap) {
    lineGap_ = gap;
    Relayout();
}

void List::SetLineItemCount(int count) {
    lineItemCount_ = std::max(0, count);
    Relayout();
}

void List::SetDefaultItem(std::string url) {
    defaultItem_ = std::move(url);
    // The cached size belongs to the old item; clearing the flag makes the next ItemSize call
    // measure again.
    itemSizeKnown_ = false;
}

int List::numItems() const { return virtual_ ? numItems_ : numChildren(); }

void List::SetNumItems(int count) {
    count = std::max(0, count);
    if (virtual_) {
        numItems_ = count;
        RefreshVirtual(true);
        return;
    }
    // Holds back the layout that each added or removed child would otherwise trigger; one pass
    // follows below.
    laying_ = true;
    while (numChildren() > count) RemoveChildToPoolAt(numChildren() - 1);
    // Stops when no item can be made, which would otherwise loop forever, so the list may end up
    // with fewer than `count` children.
    while (numChildren() < count)
        if (!AddItemFromPool()) break;
    laying_ = false;
    // Gives the items their places before the renderer sees them; the second pass below takes in
    // whatever sizes the renderer changed.
    LayoutPlain();
    if (itemRenderer) {
        auto renderer = itemRenderer;  // the renderer may replace itself
        // The child count is read again on each turn because a renderer may add or remove
        // children.
        for (int i = 0; i < numChildren() && i < count; ++i) renderer(i, children_[static_cast<size_t>(i)]);
    }
    LayoutPlain();
}

// Taking and returning must build the same key, or returned items would never be found again.
// Without a root the URL is used as it stands.
std::string List::PoolKey(const std::string& url) const {
    if (url.empty() || !Root::Exists()) return url;
    return Root::Get().packages().NormalizeURL(url);
}

ObjectPtr List::GetFromPool(const std::string& url) {
    const std::string& wanted = url.empty() ? defaultItem_ : url;
    if (wanted.empty()) {
        Log::Error("UI list '" + name() + "' has no default item");
        return nullptr;
    }
    const std::string key = PoolKey(wanted);
    auto it = pool_.find(key);
    if (it != pool_.end() && !it->second.empty()) {
        ObjectPtr obj = it->second.back();
        it->second.pop_back();
        // Visibility is the only state reset here. Text, handlers and data stay as the last user
        // left them, so a renderer has to set everything it relies on.
        obj->SetVisible(true);
        return obj;
    }
    ObjectPtr obj = Root::Exists() ? Root::Get().packages().CreateObjectFromURL(wanted) : nullptr;
    if (!obj) Log::Error("UI list '" + name() + "': cannot make the item '" + wanted + "'");
    return obj;
}

// A pooled item has no parent, so it is detached first; null and disposed items are ignored.
void List::ReturnToPool(const ObjectPtr& item) {
    if (!item || item->isDisposed()) return;
    if (item->parent()) item->RemoveFromParent();
    const std::string key = PoolKey(item->resourceURL());
    // An item made in code has no URL to be asked for by, so it is disposed instead of kept.
    if (key.empty()) {
        item->Dispose();
        return;
    }
    pool_[key].push_back(item);
}

ObjectPtr List::AddItemFromPool(const std::string& url) {
    ObjectPtr obj = GetFromPool(url);
    if (obj) AddChild(obj);
    return obj;
}

void List::RemoveChildToPoolAt(int index) {
    if (ObjectPtr obj = RemoveChildAt(index)) ReturnToPool(obj);
}

void List::RemoveChildToPool(Object* child) {
    if (ObjectPtr obj = RemoveChild(child)) ReturnToPool(obj);
}

void List::RemoveChildrenToPool(int begin, int end) {
    // `end` is exclusive, and a negative or too large one means the child count: with 5 children,
    // begin 2 and end -1 remove 4, 3 and 2.
    if (end < 0 || end > numChildren()) end = numChildren();
    // The earlier value is put back rather than false, so a call made during a layout pass does
    // not lift that pass's guard.
    const bool was = laying_;
    laying_ = true;
    // Goes backwards so that a removal does not shift the indices still to come.
    for (int i = end - 1; i >= begin && i >= 0; --i) RemoveChildToPoolAt(i);
    laying_ = was;
    Relayout();
}

size_t List::PoolSize() const {
    size_t n = 0;
    for (const auto& [k, v] : pool_) n += v.size();
    return n;
}

void List::SetVirtual() {
    if (virtual_) return;
    // Done while the list is still plain, so the virtual mode starts with no children and matching
    // empty slots_.
    RemoveChildrenToPool();
    virtual_ = true;
    numItems_ = 0;
    slots_.clear();
}

void List::SetVirtualAndLoop() {
    SetVirtual();
    loop_ = true;
    scrollPane_->SetLoop(true);
}

void List::RefreshVirtualList() {
    if (virtual_) RefreshVirtual(true);
}

void List::OnChildrenChanged() {
    if (laying_) return;
    Relayout();
}

// Passes false, so scrolling renders only the items that come into view; those that stay keep
// their content.
void List::OnScrollChanged() {
    if (virtual_ && !laying_) RefreshVirtual(false);
}

void List::OnSizeChanged() { Relayout(); }

void List::EndUpdate() {
    // A call without a matching BeginUpdate is ignored, an inner one only lowers the count, and
    // the outermost one lays out only if a layout was asked for meanwhile.
    if (updating_ == 0 || --updating_ > 0 || !layoutPending_) return;
    layoutPending_ = false;
    Relayout();
}

void List::Relayout() {
    if (laying_ || isDisposed()) return;
    if (updating_ > 0) {
        layoutPending_ = true;
        return;
    }
    if (virtual_)
        RefreshVirtual(false);
    else
        LayoutPlain();
}

// x and y are the place of the next item, lineSize the thickness of the current line, and cw and
// ch the content size so far. Hidden children take up room like the others.
void List::LayoutPlain() {
    laying_ = true;
    float cw = 0, ch = 0;
    float x = 0, y = 0, lineSize = 0;
    int inLine = 0;
    for (auto& c : children_) {
        const float w = c->width(), h = c->height();
        switch (layout_) {
            case ListLayout::SingleColumn:
                c->SetXY(0, y);
                y += h + lineGap_;
                cw = std::max(cw, w);
                // Leaves out the gap after the last item: two items 30 high with a gap of 10 bring
                // y to 80 and the content height to 70.
                ch = y - lineGap_;
                break;
            case ListLayout::SingleRow:
                c->SetXY(x, 0);
                x += w + columnGap_;
                ch = std::max(ch, h);
                cw = x - columnGap_;
                break;
            case ListLayout::FlowHorizontal: {
                // An item too wide for the list still gets a line of its own, because a wrap needs
                // inLine > 0. With width 100, items of 40 and gap 10, the third item would start
                // at 100 and wraps.
                const bool full =
                    lineItemCount_ > 0 ? inLine >= lineItemCount_ : (inLine > 0 && x + w > width());
                if (full) {
                    y += lineSize + lineGap_;
                    x = 0;
                    lineSize = 0;
                    inLine = 0;
                }
                c->SetXY(x, y);
                x += w + columnGap_;
                lineSize = std::max(lineSize, h);
                ++inLine;
                cw = std::max(cw, x - columnGap_);
                ch = y + lineSize;
                break;
            }
            case ListLayout::FlowVertical: {
                // The same rule with the axes swapped: items run down until the height is used up,
                // and lineSize is the widest item of the column.
                const bool full =
                    lineItemCount_ > 0 ? inLine >= lineItemCount_ : (inLine > 0 && y + h > height());
                if (full) {
                    x += lineSize + columnGap_;
                    y = 0;
                    lineSize = 0;
                    inLine = 0;
                }
                c->SetXY(x, y);
                y += h + lineGap_;
                lineSize = std::max(lineSize, w);
                ++inLine;
                ch = std::max(ch, y - lineGap_);
                cw = x + lineSize;
                break;
            }
        }
    }
    scrollPane_->SetContentSize(cw, ch);
    laying_ = false;
}

// Measures the default item by borrowing one from the pool, where it stays ready for the first
// slot. If none can be made, the last known size is returned and the next call tries again.
Vector2 List::ItemSize() {
    if (itemSizeKnown_) return itemSize_;
    if (ObjectPtr probe = GetFromPool()) {
        itemSize_ = probe->size();
        ReturnToPool(probe);
        itemSizeKnown_ = true;
    }
    return itemSize_;
}

namespace {
// How many items of `step` fit in `span`: at least one, and a defined count for any floats.
int ItemsPerLine(float span, float step) {
    const double n = std::floor(static_cast<double>(span) / std::max(1.0, static_cast<double>(step)));
    // Written as a negation so that NaN also ends up as 1.
    if (!(n >= 1)) return 1;
    return n > 100000 ? 100000 : static_cast<int>(n);
}
// Whole lines before `pos` for lines of `extent`, kept in a range an int64 holds.
int64_t LineAt(double pos, double extent) {
    const double n = std::floor(pos / extent);
    if (!std::isfinite(n)) return 0;
    return static_cast<int64_t>(std::clamp(n, -1e15, 1e15));
}
}  // namespace

int List::PerLine(Vector2 item) const {
    switch (layout_) {
        case ListLayout::SingleColumn:
        case ListLayout::SingleRow:
            return 1;
        case ListLayout::FlowHorizontal:
            if (lineItemCount_ > 0) return lineItemCount_;
            // The last item needs no gap after it, so one gap is added to the width too: width
            // 100, items of 30 and gap 5 give 105 / 35 = 3, where 100 / 35 would give 2.
            return ItemsPerLine(width() + columnGap_, item.x + columnGap_);
        case ListLayout::FlowVertical:
            if (lineItemCount_ > 0) return lineItemCount_;
            return ItemsPerLine(height() + lineGap_, item.y + lineGap_);
    }
    return 1;
}

// Rounding down keeps slots before zero in reading order: with 3 per line, slot -1 is line -1,
// column 2.
Vector2 List::SlotPosition(int64_t slot, Vector2 item, int perLine) const {
    const int64_t line = FloorDiv(slot, perLine);
    const int64_t col = slot - line * perLine;
    if (Vertical())
        return {static_cast<float>(col) * (item.x + columnGap_),
                static_cast<float>(line) * (item.y + lineGap_)};
    return {static_cast<float>(line) * (item.x + columnGap_), static_cast<float>(col) * (item.y + lineGap_)};
}

// In a loop of 5 items, slot 7 shows item 2 and slot -1 item 4. Otherwise slot and item index are
// the same.
int List::ItemOfSlot(int64_t slot) const {
    if (loop_ && numItems_ > 0) return static_cast<int>(Mod(slot, numItems_));
    return static_cast<int>(slot);
}

// Works out the slots in view, keeps the children already showing them, fills the rest from spare
// children, then the pool, and renders last.
void List::RefreshVirtual(bool renderAll) {
    if (isDisposed()) return;
    laying_ = true;
    const Vector2 item = ItemSize();
    const int perLine = PerLine(item);
    // At least one pixel, so that the divisions below stay defined and an unknown item size cannot
    // put an endless number of lines in view.
    const float extent = std::max(1.0f, Vertical() ? item.y + lineGap_ : item.x + columnGap_);
    // Rounds up so that a part-filled last line counts: 10 items at 4 per line make 3 lines.
    const int64_t lines = (numItems_ + perLine - 1) / perLine;
    if (Vertical())
        scrollPane_->SetContentSize(perLine * (item.x + columnGap_) - columnGap_,
                                    std::max(0.0f, lines * extent - lineGap_));
    else
        scrollPane_->SetContentSize(std::max(0.0f, lines * extent - columnGap_),
                                    perLine * (item.y + lineGap_) - lineGap_);

    // The slots in view.
    int64_t first = 0, last = -1;
    // With no items the range stays empty, and every child goes back to the pool.
    if (numItems_ > 0) {
        const float pos = Vertical() ? scrollPane_->posY() : scrollPane_->posX();
        const float view = std::max(extent, Vertical() ? height() : width());
        const int64_t firstLine = LineAt(pos, extent);
        // The small subtraction leaves out a line that only touches the far edge: at position 0
        // with view 300 and extent 100, the last line is 2, not 3.
        const int64_t lastLine = std::max(firstLine, LineAt(pos + view - 0.01f, extent));
        first = firstLine * perLine;
        last = (lastLine + 1) * perLine - 1;
        if (!loop_) {
            first = std::max<int64_t>(first, 0);
            last = std::min<int64_t>(last, numItems_ - 1);
        }
    }

    // If children were added or removed from outside, the pairing is lost; all slots are cleared,
    // so every child counts as spare.
    if (slots_.size() != children_.size()) slots_.assign(children_.size(), kNoSlot);
    std::vector<std::pair<int64_t, ObjectPtr>> kept;
    std::vector<ObjectPtr> spare;
    for (size_t i = 0; i < children_.size(); ++i) {
        const int64_t s = slots_[i];
        const bool inView = s != kNoSlot && s >= first && s <= last;
        const bool dup = std::any_of(kept.begin(), kept.end(), [s](const auto& k) { return k.first == s; });
        if (inView && !dup)
            kept.emplace_back(s, children_[i]);
        else
            spare.push_back(children_[i]);
    }
    std::vector<int64_t> fresh;
    for (int64_t s = first; s <= last; ++s) {
        if (std::any_of(kept.begin(), kept.end(), [s](const auto& k) { return k.first == s; })) continue;
        ObjectPtr obj;
        // A child that left the view is reused in place, which saves removing and adding it again.
        if (!spare.empty()) {
            obj = spare.back();
            spare.pop_back();
        } else {
            obj = GetFromPool();
            if (!obj) break;
            AddChild(obj);
        }
        kept.emplace_back(s, obj);
        fresh.push_back(s);
    }
    for (auto& obj : spare) {
        RemoveChild(obj.get());
        ReturnToPool(obj);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The objects in `kept` are already children, so only their order is rebuilt, by slot and
    // together with slots_.
    children_.clear();
    slots_.clear();
    for (auto& [s, obj] : kept) {
        children_.push_back(obj);
        slots_.push_back(s);
        Vector2 p = SlotPosition(s, item, perLine);
        obj->SetXY(p.x, p.y);
    }
    // Cleared before rendering, so a renderer's own changes to the list can start a new pass.
    laying_ = false;

    if (!itemRenderer) return;
    auto renderer = itemRenderer;
    auto snapshot = kept;
    for (auto& [s, obj] : snapshot) {
        if (!renderAll && std::find(fresh.begin(), fresh.end(), s) == fresh.end()) continue;
        if (obj->parent() != this) continue;  // an earlier render changed the list
        renderer(ItemOfSlot(s), obj);
    }
}

int List::ChildIndexToItemIndex(int childIndex) const {
    if (!virtual_) return childIndex >= 0 && childIndex < numChildren() ? childIndex : -1;
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= slots_.size()) return -1;
    return ItemOfSlot(slots_[static_cast<size_t>(childIndex)]);
}

// A loop can show one item in several slots; the first in child order is returned, and -1 if the
// item is out of view.
int List::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex >= 0 && itemIndex < numChildren() ? itemIndex : -1;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (ItemOfSlot(slots_[i]) == itemIndex) return static_cast<int>(i);
    return -1;
}

void List::ScrollToView(int itemIndex, bool animated, bool setFirst) {
    if (!virtual_) {
        ObjectPtr c = GetChildAt(itemIndex);
        if (!c) return;
        scrollPane_->ScrollToView({c->x(), c->y(), c->width(), c->height()}, setFirst);
        return;
    }
    if (itemIndex < 0 || itemIndex >= numItems_) return;
    const Vector2 item = ItemSize();
    const int perLine = PerLine(item);
    int64_t slot = itemIndex;
    if (loop_) {
        // The copy of the item nearest to the current view.
        const float extent = std::max(1.0f, Vertical() ? item.y + lineGap_ : item.x + columnGap_);
        const float pos = Vertical() ? scrollPane_->posY() : scrollPane_->posX();
        const int64_t here = static_cast<int64_t>(std::floor(pos / extent)) * perLine;
        // Starts from the copy in the current round and tries one round either way. With 10 items,
        // the view at slot 28 and item 1 wanted, base is 21; 31 is only 3 away and wins.
        const int64_t base = FloorDiv(here, numItems_) * numItems_ + itemIndex;
        slot = base;
        for (int64_t cand : {base - numItems_, base + numItems_})
            if (std::llabs(cand - here) < std::llabs(slot - here)) slot = cand;
    }
    const Vector2 p = SlotPosition(slot, item, perLine);
    scrollPane_->ScrollToView({p.x, p.y, item.x, item.y}, setFirst);
}

void List::Dispose() {
    if (isDisposed()) return;
    auto keep = weak_from_this().lock();
    // Pooled items have no parent, so disposing the children does not reach them.
    for (auto& [k, v] : pool_)
        for (auto& o : v) o->Dispose();
    pool_.clear();
    itemRenderer = nullptr;
    onClickItem.Clear();
    Component::Dispose();
}

}  // namespace engine::ui
