#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit density. It is a value;
// the window looks its texture up by key when it draws.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A rectangle in pixels of a texture: x, y from the texture's bottom left (y up), width, height
// (named apart from the UI's top-left engine::ui::Rect).
struct TextureRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr TextureRect() = default;
    constexpr TextureRect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    bool operator==(const TextureRect&) const = default;
};

struct Sprite {
    static constexpr float kDefaultPixelsPerUnit = 100;

    std::string name;
    // An asset name (a sprite of a bundle) or a "ui://" UI package item URL.
    std::string texture;
    TextureRect rect;           // the part of the texture shown, in pixels
    Vector2 pivot{0.5f, 0.5f};  // fraction of the rectangle that sits on the object's origin
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    static Sprite Create(std::string texture, TextureRect rect, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A sprite cut from a UI package image: the item of `url` ("ui://" + ids or
    // "ui://Package/Item"; the package must be added) when it is an image, its whole picture as
    // the rectangle, pivot (0.5, 0.5), 100 pixels per unit. Nothing for a missing item or one
    // that is not an image.
    static std::optional<Sprite> FromUIItem(std::string_view url);

    // Size in world units at scale 1: the rectangle's size over pixelsPerUnit.
    Vector2 size() const;
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
