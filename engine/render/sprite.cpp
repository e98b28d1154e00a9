/*
 * Builds sprites from given values or from a UI package image, and converts their pixel rectangle
 * to world units.
 */
#include "engine/render/sprite.h"

#include "engine/ui/package.h"
#include "engine/ui/root.h"

namespace engine {

Sprite Sprite::Create(std::string texture, TextureRect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite s;
    s.texture = std::move(texture);
    s.rect = rect;
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return s;
}

std::optional<Sprite> Sprite::FromUIItem(std::string_view url) {
    auto* root = ui::Root::TryGet();
    if (!root) return std::nullopt;
    const ui::Package* pkg = nullptr;
    const ui::PackageItem* item = root->packages().ItemByURL(url, &pkg);
    if (!item || item->kind != ui::ObjectKind::Image) return std::nullopt;
    // A UI image is its own texture here, so the sprite shows the whole picture.
    const Vector2 size = item->props.size.value_or(Vector2{});
    // The key is rebuilt from the ids, so a URL by name and one by ids give the same texture key.
    Sprite s = Create("ui://" + pkg->id + item->id, TextureRect{0, 0, size.x, size.y});
    s.name = item->name;
    return s;
}

Vector2 Sprite::size() const {
    // Checked again because the field is public and can change after Create. A 200 × 50 rectangle
    // at 100 gives 2 × 0.5 units.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return {rect.width / ppu, rect.height / ppu};
}

}  // namespace engine
