#pragma once
// Sorting layers: named groups of renderers drawn in the order of the list, "Default" first
// unless the list puts it elsewhere. A layer's id never changes within an engine (Default is 0);
// its value is its place in the order. The list is reset with the engine.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";

    int id = 0;
    std::string name;
    int value = 0;  // place in the drawing order

    // Every layer, in drawing order.
    static std::vector<SortingLayer> layers();
    // Sets the drawing order. Names not yet known are added; known layers not named are dropped,
    // except "Default", which stays (first, when the list does not place it).
    static void SetLayers(const std::vector<std::string>& names);
    // Appends a layer (a known name keeps its place); returns its id.
    static int Add(std::string_view name);

    // -1 for an unknown name.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The place in the drawing order; an unknown layer sorts as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
