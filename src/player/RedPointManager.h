#pragma once
// The red-point badges of the screens, by kind, shown or hidden together. The badges belong to
// their screens; the manager only keeps weak references, so a badge whose screen is gone drops
// out by itself.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/object.h"
#include "foundation/BaseManager.h"
#include "player/RedPointType.h"

class RedPointManager : public BaseManager<RedPointManager> {
  public:
    using Badge = std::weak_ptr<engine::ui::Object>;
    using BadgeList = std::vector<Badge>;

    // Registers the badge under its kind, once per object.
    void AddRedPoint(RedPointType type, const engine::ui::ObjectPtr& obj);
    // Shows or hides every badge of the kind and raises "Eve_RedPointChange" with the kind; a
    // kind without a list does nothing.
    void ShowRedPoint(RedPointType type, bool show);
    // Whether the kind's first live badge is visible.
    bool GetRedPointState(RedPointType type) const;
    // The kind's list, or nullptr.
    const BadgeList* GetRedPointType(RedPointType type) const;
    void RemoveRedPoint(RedPointType type, const engine::ui::ObjectPtr& obj);
    void RemoveRedPointtype(RedPointType type);

    const std::map<RedPointType, BadgeList>& RedPointDic() const { return redPointDic; }

  protected:
    void OnInitialize() override;

  private:
    std::map<RedPointType, BadgeList> redPointDic;
};
