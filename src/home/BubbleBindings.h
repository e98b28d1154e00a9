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

class BuildTitle {
public:
    static inline const std::string Name = "BuildTitle";
    static inline const std::string BundleName = "Bubble";

    explicit BuildTitle(const std::shared_ptr<engine::ui::Object>& obj);

    std::shared_ptr<engine::ui::Component> Root;
    std::shared_ptr<engine::ui::TextField> BuildName;
    std::shared_ptr<engine::ui::Image> RedPoint;
};

class Build_Bubble_Com {
public:
    static inline const std::string Name = "Build_Bubble_Com";
    static inline const std::string BundleName = "Bubble";

    explicit Build_Bubble_Com(const std::shared_ptr<engine::ui::Object>& obj);

    std::shared_ptr<engine::ui::Component> Root;
    std::shared_ptr<engine::ui::Button> Btn_Yes;
    std::shared_ptr<engine::ui::Button> Btn_No;
    std::shared_ptr<engine::ui::Loader> Wood_Icon;
    std::shared_ptr<engine::ui::TextField> WoodNum;
};
