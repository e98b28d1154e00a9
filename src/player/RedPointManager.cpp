/*
 * Keeps weak references to badge objects in a map keyed by kind, and passes showing, hiding and
 * removal on to them. Showing and state reads skip an expired or disposed object; lists are pruned
 * when a badge is added or the manager is initialised again. Showing or removing raises a change
 * event that carries the kind as a number, while registering a badge raises none.
 */
#include "player/RedPointManager.h"

#include <algorithm>
#include <cstdint>

#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"

namespace {

// The returned pointer keeps the object alive while the caller uses it.
engine::ui::ObjectPtr Live(const RedPointManager::Badge& badge) {
    auto obj = badge.lock();
    if (!obj || obj->isDisposed()) return nullptr;
    return obj;
}

// Keeps the order of the living badges, since GetRedPointState answers from the first one.
void DropGone(RedPointManager::BadgeList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& b) { return !Live(b); }), list.end());
}

void RaiseChange(RedPointType type) {
    EventDispatcher::Dispatch(EventDefine::Eve_RedPointChange, static_cast<int64_t>(type));
}

}  // namespace

void RedPointManager::OnInitialize() {
    // Runs again at every re-login. Windows live for the whole run and register their badges
    // only when they are built, so living badges are kept; only those whose objects are gone go.
    for (auto it = redPointDic.begin(); it != redPointDic.end();) {
        DropGone(it->second);
        it = it->second.empty() ? redPointDic.erase(it) : std::next(it);
    }
}

void RedPointManager::AddRedPoint(RedPointType type, const engine::ui::ObjectPtr& obj) {
    if (!obj) return;
    auto& list = redPointDic[type];
    DropGone(list);
    for (const auto& badge : list)
        if (badge.lock() == obj) return;
    list.push_back(obj);
}

void RedPointManager::ShowRedPoint(RedPointType type, bool show) {
    auto it = redPointDic.find(type);
    if (it == redPointDic.end()) return;
    // A copy: a visibility handler may register or remove badges.
    const BadgeList badges = it->second;
    for (const auto& badge : badges)
        if (auto obj = Live(badge)) obj->SetVisible(show);
    // Raised after the loop, so listeners run once the whole kind has been switched.
    RaiseChange(type);
}

bool RedPointManager::GetRedPointState(RedPointType type) const {
    auto it = redPointDic.find(type);
    if (it == redPointDic.end()) return false;
    for (const auto& badge : it->second)
        if (auto obj = Live(badge)) return obj->visible();
    return false;
}

// The pointer goes stale once the kind is erased, and the list may still hold gone badges.
const RedPointManager::BadgeList* RedPointManager::GetRedPointType(RedPointType type) const {
    auto it = redPointDic.find(type);
    return it == redPointDic.end() ? nullptr : &it->second;
}

void RedPointManager::RemoveRedPoint(RedPointType type, const engine::ui::ObjectPtr& obj) {
    auto it = redPointDic.find(type);
    // An expired reference locks to null and would match a null obj.
    if (it == redPointDic.end() || !obj) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const Badge& b) { return b.lock() == obj; });
    if (pos == list.end()) return;
    obj->SetVisible(false);
    list.erase(pos);
    RaiseChange(type);
}

// Unlike RemoveRedPoint, this leaves the visibility of the badges as it is.
void RedPointManager::RemoveRedPointtype(RedPointType type) {
    if (redPointDic.erase(type) == 0) return;
    RaiseChange(type);
}
