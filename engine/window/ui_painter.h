#pragma once
// Draws the UI tree of the current engine, layer after layer in the root's child order: plain
// rectangles (graphs), pictures (images and loaders of the packages' image items, tinted by their
// colour), loaders' component contents, texts in their fonts, sizes, colours and alignment,
// progress bars (their "bar" child cut to the value, or a plain track and fill), clipped lists
// and scroll panes, alpha and grey down the tree, and a pressed button a shade darker.
#include <string>
#include <vector>

#include "engine/window/canvas.h"

namespace engine::window {

void DrawUi(Canvas& canvas);

// The scene objects UI graphs hold (shown or not): the world leaves them to the UI.
void CollectUiHeldObjects(std::vector<const GameObject*>& out);

// The text a field shows: rich-text markup taken out, a password as dots, an empty input's prompt.
std::string VisibleText(const std::string& text, bool rich);

}  // namespace engine::window
