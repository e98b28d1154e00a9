#pragma once
// UI packages: JSON files "FGUI/<Package>.json" among the application's built-in resources.
//
//   {"format":1, "name":"MakeSure_Package", "id":"mks00001", "dependencies":["Common"],
//    "items":[{"id":"i0", "name":"MakeSure_Panel", "type":"component", "size":[1080,1920],
//              "controllers":[{"name":"OneBtnControl", "pages":["one","two"], "selected":0}],
//              "transitions":[{"name":"Open", "duration":0.3, "labels":{"End":0.3}}],
//              "children":[{"name":"Title", "type":"text"},
//                          {"name":"Cancel_Btn", "src":"i1", "displayOn":{"OneBtnControl":[1]}}]},
//             {"id":"i1", "name":"Btn", "type":"button", "children":[{"name":"title", "type":"text"}]}]}
//
// An item is a component (or button, progress, list) with children, controllers and transitions,
// or a single object of another kind (an "image" item is a picture, as the icons are). A child is
// an object of a kind, or, with "src", an instance of another item of this package or of the
// package named by "pkg" (its kind is the item's). "displayOn" ties the child's visibility to
// pages of the enclosing component's controllers. Items and children may carry: "xy", "size"
// (design pixels, relative to the parent), "color", "textColor" ("#RRGGBB" or "#AARRGGBB"),
// "fontSize", "font", "url" (loaders and images), "text" (text fields; a button's title),
// "align" ("left", "center", "right") and "valign" ("top", "middle", "bottom") of texts,
// "visible", "touchable", "opaque"; progress bars "max" and "value"; lists "layout" ("column",
// "row", "flow_h", "flow_v"), "columnGap", "lineGap", "lineItemCount" and "defaultItem" (a URL).
// Members not listed are ignored. A package whose ids repeat, whose src does not resolve, whose
// srcs form a cycle, or whose members have the wrong kinds is rejected as a whole with an error
// that names the place.
//
// Item URLs: "ui://" + package id + item id, or "ui://<PackageName>/<ItemName>".
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/object.h"
#include "engine/ui/transition.h"

namespace engine::ui {

// The look and settings an item or a child may carry.
struct ObjectProps {
    std::optional<Vector2> xy;
    std::optional<Vector2> size;
    std::optional<std::string> color, textColor, font, url, text, layout, defaultItem, align, valign;
    std::optional<int> fontSize, lineItemCount;
    std::optional<bool> visible, touchable, opaque;
    std::optional<double> max, value;
    std::optional<float> columnGap, lineGap;
};

struct ControllerDef {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionDef {
    std::string name;
    float duration = 0;
    std::vector<Transition::Label> labels;
};

struct ChildDef {
    std::string name;
    ObjectKind kind = ObjectKind::Object;  // with src: the source item's kind
    bool typed = false;                    // the kind was written in the package
    std::string src;                       // item id
    std::string pkg;                       // package name of src; empty: this package
    std::vector<std::pair<std::string, std::vector<int>>> displayOn;
    ObjectProps props;
};

struct PackageItem {
    std::string id;
    std::string name;
    ObjectKind kind = ObjectKind::Component;
    ObjectProps props;
    std::vector<ControllerDef> controllers;
    std::vector<TransitionDef> transitions;
    std::vector<ChildDef> children;
};

struct Package {
    std::string name;
    std::string id;
    std::string path;  // the resource path it was added from ("FGUI/Common")
    std::vector<std::string> dependencies;
    std::vector<PackageItem> items;

    const PackageItem* ItemById(std::string_view itemId) const;
    const PackageItem* ItemByName(std::string_view itemName) const;
};

// The packages added to the toolkit (one set per engine, kept by the UI root).
class Packages {
  public:
    static Packages& Current();

    // Adds the package stored at `resourcePath` + ".json" among the built-in resources, with its
    // dependencies (from the same folder). An added package is kept; adding it again returns it.
    // Nothing (and an error in the log) when the file is missing or the package is rejected.
    const Package* Add(const std::string& resourcePath);
    // Adds a package from its text (tests, tools); `resourcePath` names it in errors and finds
    // its dependencies.
    const Package* AddFromText(std::string_view text, const std::string& resourcePath);
    const Package* Find(std::string_view nameOrId) const;
    bool Remove(std::string_view name);
    void Clear();
    size_t Count() const { return packages_.size(); }

    // Makes an instance of an item; nothing (and an error) when the package or item is missing.
    ObjectPtr CreateObject(std::string_view packageName, std::string_view itemName);
    ObjectPtr CreateObjectFromURL(std::string_view url);
    // "ui://" + package id + item id; empty when the package or the item does not exist.
    std::string GetItemURL(std::string_view packageName, std::string_view itemName) const;
    const PackageItem* ItemByURL(std::string_view url, const Package** package = nullptr) const;
    // The id form of a URL that names an item; the URL itself otherwise.
    std::string NormalizeURL(std::string_view url) const;

    // Checks a package's text on its own (its cross-package sources are looked up among the
    // packages added so far). Nothing, with the reason in `error`, when it is not acceptable.
    std::optional<Package> Parse(std::string_view text, const std::string& resourcePath,
                                 std::string* error) const;

  private:
    const Package* AddChecked(std::string_view text, const std::string& resourcePath,
                              std::vector<std::string>& loading);
    const Package* LoadFile(const std::string& resourcePath, std::vector<std::string>& loading);
    bool CheckSources(Package& pkg, std::string* error) const;
    ObjectPtr Build(const Package& pkg, const PackageItem& item, int depth);
    int buildBudget_ = 0;  // objects one top-level build may still make
    const Package* PackageForSource(const Package& pkg, const std::string& name) const;

    std::vector<std::unique_ptr<Package>> packages_;
};

}  // namespace engine::ui
