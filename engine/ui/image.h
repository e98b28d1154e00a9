#pragma once
// Pictures: an image (a picture item of a package), a loader (shows whatever its URL names: a
// picture item, or a component that it makes as its content), a graph (a plain shape, also used
// as a placeholder that shows a wrapped scene object) and a group (a named set, no look).
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/object.h"

namespace engine::ui {

class Image : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Image;
    Image() : Object(ObjectKind::Image) {}
    const std::string& url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }
    std::string icon() const override { return url_; }
    void SetIcon(std::string url) override { SetUrl(std::move(url)); }
    const std::string& color() const { return color_; }
    void SetColor(std::string color) { color_ = std::move(color); }

  private:
    std::string url_;
    std::string color_ = "#FFFFFF";
};

class Loader : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Loader;
    Loader() : Object(ObjectKind::Loader) {}
    ~Loader() override;

    const std::string& url() const { return url_; }
    // A URL of a package item shows that item; a component item is made as the content. An
    // unknown URL (or an empty one) shows nothing.
    void SetUrl(std::string url);
    std::string icon() const override { return url_; }
    void SetIcon(std::string url) override { SetUrl(std::move(url)); }
    const std::string& color() const { return color_; }
    void SetColor(std::string color) { color_ = std::move(color); }

    // Whether the URL named a package item.
    bool HasContent() const { return resolved_; }
    // The component made for a component URL (nullptr otherwise).
    const ObjectPtr& content() const { return content_; }
    // A picture from outside the packages (a downloaded texture), by a name of the caller's.
    void SetExternalTexture(std::string name);
    const std::string& externalTexture() const { return external_; }

    void Dispose() override;

  private:
    void ClearContent();
    std::string url_;
    std::string color_ = "#FFFFFF";
    std::string external_;
    bool resolved_ = false;
    ObjectPtr content_;
};

// A scene object shown inside the UI (a particle effect, a model).
class SceneObjectWrapper {
  public:
    explicit SceneObjectWrapper(engine::ObjectRef target) : target_(std::move(target)) {}
    const engine::ObjectRef& target() const { return target_; }
    void Dispose() {
        disposed_ = true;
        target_ = {};
    }
    bool isDisposed() const { return disposed_; }

  private:
    engine::ObjectRef target_;
    bool disposed_ = false;
};

class Graph : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Graph;
    Graph() : Object(ObjectKind::Graph) {}
    const std::string& color() const { return color_; }
    void SetColor(std::string color) { color_ = std::move(color); }
    const std::shared_ptr<SceneObjectWrapper>& nativeObject() const { return native_; }
    void SetNativeObject(std::shared_ptr<SceneObjectWrapper> wrapper) { native_ = std::move(wrapper); }

    void Dispose() override;

  private:
    std::string color_ = "#FFFFFF";
    std::shared_ptr<SceneObjectWrapper> native_;
};

class Group : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Group;
    Group() : Object(ObjectKind::Group) {}
};

using LoaderPtr = std::shared_ptr<Loader>;
using GraphPtr = std::shared_ptr<Graph>;

}  // namespace engine::ui
