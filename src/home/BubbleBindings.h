#pragma once
// The bindings of the UI package "Bubble": a building's title and the editor's confirm bubble.
// Each keeps its component as Root and binds the children by name; a missing child leaves its
// field empty, a child of another kind is a programming error (engine::ui::BindError).
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/Binding.h"

class BuildTitle {
  public:
    static inline const std::string Name = "BuildTitle";
    static inline const std::string BundleName = "Bubble";

    explicit BuildTitle(const std::shared_ptr<engine::ui::Object>& obj);

    std::shared_ptr<engine::ui::Component> Root;
#define BUILDTITLE_MEMBERS(M) \
    M(Text, BuildName)        \
    M(Image, RedPoint)
    UI_MEMBERS(BUILDTITLE_MEMBERS)
};

class Build_Bubble_Com {
  public:
    static inline const std::string Name = "Build_Bubble_Com";
    static inline const std::string BundleName = "Bubble";

    explicit Build_Bubble_Com(const std::shared_ptr<engine::ui::Object>& obj);

    std::shared_ptr<engine::ui::Component> Root;
#define BUILD_BUBBLE_COM_MEMBERS(M) \
    M(Button, Btn_Yes)              \
    M(Button, Btn_No)               \
    M(Loader, Wood_Icon)            \
    M(Text, WoodNum)
    UI_MEMBERS(BUILD_BUBBLE_COM_MEMBERS)
};
