/*
 * Reads UI packages from JSON into checked item descriptions and builds live object trees from
 * them. Text goes through a tolerant first pass that loads the dependencies, then through Parse,
 * where Reader checks every field and CheckSources ties children to the items they refer to; what
 * passes joins the list of packages. Creation looks an item up by name or URL, and Build then
 * walks the description recursively, with the item's own properties set before those of its
 * placement. Packages must therefore be added after the ones they draw on, and the pointers handed
 * out last until the package is removed.
 */
#include "engine/ui/package.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/parse.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

using Json = engine::json::Json;
// Depths 0 to 32 are accepted, the requested item being depth 0; Build refuses depth 33.
constexpr int kMaxBuildDepth = 32;
// Sources may fan out at every level; a package that would build more objects than this for one
// item is refused rather than left to eat the memory.
constexpr int kMaxBuildObjects = 20000;
// Compared against the size on disk in LoadFile, before the file is read into memory. A file of
// exactly 8388608 bytes still passes.
constexpr size_t kMaxPackageBytes = 8 * 1024 * 1024;

// Names match exactly, case included. An unknown name gives nullopt, which Props turns into an
// error, so ApplyProps can dereference the result for a package that has been parsed.
std::optional<TextAlign> AlignFromName(std::string_view name) {
    if (name == "left") return TextAlign::Left;
    if (name == "center") return TextAlign::Center;
    if (name == "right") return TextAlign::Right;
    return std::nullopt;
}

// Same contract as AlignFromName: Props rejects what this cannot map, and ApplyProps relies on
// that.
std::optional<TextVerticalAlign> VerticalAlignFromName(std::string_view name) {
    if (name == "top") return TextVerticalAlign::Top;
    if (name == "middle") return TextVerticalAlign::Middle;
    if (name == "bottom") return TextVerticalAlign::Bottom;
    return std::nullopt;
}

// Reading the package tree: each step either succeeds or leaves the first failure in `error`.
class Reader {
  public:
    // The string is borrowed and must outlive the reader. It may be null, in which case failures
    // are still counted but leave no message.
    explicit Reader(std::string* error) : error_(error) {}
    bool ok() const { return ok_; }
    // Keeps the first message only, since later failures are often consequences of it. It returns
    // false in every case so that callers can write `return Fail(...)`; a failure cannot be
    // undone, and ok() stays false for the rest of the package.
    bool Fail(const std::string& where, const std::string& what) {
        if (ok_ && error_) *error_ = where.empty() ? what : where + ": " + what;
        ok_ = false;
        return false;
    }

    // The optional getters share this contract: an absent key returns true and leaves `out` as it
    // was, while a present key of the wrong type fails. A JSON null counts as present, so it is an
    // error here and not a way to omit the field.
    bool String(const Json& obj, const char* key, const std::string& where, std::optional<std::string>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_string()) return Fail(where + "." + key, "must be a string");
        out = it->get<std::string>();
        return true;
    }
    // Missing and empty end in the same error. On failure `out` is left untouched, so callers that
    // carry on must look at ok() before trusting the value.
    bool RequiredString(const Json& obj, const char* key, const std::string& where, std::string& out) {
        std::optional<std::string> v;
        if (!String(obj, key, where, v)) return false;
        if (!v || v->empty()) return Fail(where + "." + key, "must be a non-empty string");
        out = *v;
        return true;
    }
    bool Bool(const Json& obj, const char* key, const std::string& where, std::optional<bool>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(where + "." + key, "must be true or false");
        out = it->get<bool>();
        return true;
    }
    // Both ends of the range are included. A number written with a fraction, such as 12.0, is not
    // an integer to the JSON library and is refused.
    bool Int(const Json& obj, const char* key, const std::string& where, std::optional<int>& out, int lo,
             int hi) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number_integer()) return Fail(where + "." + key, "must be a whole number");
        // Compared at full width: a huge value must not wrap into range.
        bool inRange;
        // The library stores non-negative integers as unsigned and negative ones as signed, so
        // each is compared in its own type. `lo <= 0` is tested first because casting a negative
        // bound to unsigned would make it enormous. With the range 1 to 1000, 18446744073709551615
        // fails against hi as it stands instead of turning into -1.
        if (it->is_number_unsigned()) {
            const uint64_t v = it->get<uint64_t>();
            inRange = v <= static_cast<uint64_t>(hi) && (lo <= 0 || v >= static_cast<uint64_t>(lo));
        } else {
            const int64_t v = it->get<int64_t>();
            inRange = v >= lo && v <= hi;
        }
        if (!inRange)
            return Fail(where + "." + key,
                        "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
        // The range check has already bounded the value by two ints, so neither conversion can
        // lose anything.
        out = static_cast<int>(it->get<int64_t>());
        return true;
    }
    // Accepts integers as well as fractions and sets no range of its own; callers that need
    // limits, such as Float and the transition duration, add them afterwards.
    bool Number(const Json& obj, const char* key, const std::string& where, std::optional<double>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return Fail(where + "." + key, "must be a number");
        out = it->get<double>();
        return true;
    }
    bool Float(const Json& obj, const char* key, const std::string& where, std::optional<float>& out) {
        // Read as a double first so that the limit is checked before the value is narrowed to
        // float.
        std::optional<double> d;
        if (!Number(obj, key, where, d)) return false;
        if (!d) return true;
        // Design pixels: anything beyond a million is a broken file, not a layout.
        if (std::fabs(*d) > 1e6) return Fail(where + "." + key, "must lie within -1e6 and 1e6");
        out = static_cast<float>(*d);
        return true;
    }
    // With nonNegative set, both numbers must be zero or more. Props asks for this on size but not
    // on xy, so a child may sit at a negative position.
    bool Pair(const Json& obj, const char* key, const std::string& where, std::optional<Vector2>& out,
              bool nonNegative) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // The array test and the length test must come before the indexing, which is only valid on
        // an array that has both elements.
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return Fail(where + "." + key, "must be two numbers");
        const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
        if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e6 || std::fabs(b) > 1e6)
            return Fail(where + "." + key, "must be two finite numbers");
        if (nonNegative && (a < 0 || b < 0)) return Fail(where + "." + key, "must not be negative");
        out = Vector2{static_cast<float>(a), static_cast<float>(b)};
        return true;
    }
    // Checks the form only and keeps the text as written. Seven characters means #RRGGBB and nine
    // means #AARRGGBB, with the alpha in front; hex digits may be in either case.
    bool Color(const Json& obj, const char* key, const std::string& where, std::optional<std::string>& out) {
        if (!String(obj, key, where, out)) return false;
        if (!out) return true;
        const std::string& c = *out;
        // Skips the leading '#', which is tested separately below. The offset drops to 0 for an
        // empty string because begin() + 1 would run past the end; the size test then rejects it.
        const bool hex = std::all_of(c.begin() + (c.empty() ? 0 : 1), c.end(),
                                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
        if (c.size() < 1 || c[0] != '#' || (c.size() != 7 && c.size() != 9) || !hex)
            return Fail(where + "." + key, "must be a colour #RRGGBB or #AARRGGBB");
        return true;
    }

    // Reads the properties shared by items and child placements. The results of the single calls
    // are ignored on purpose: the reader remembers the first failure, and the return value covers
    // anything that went wrong earlier as well. Which properties suit which kind is not checked
    // here; ApplyProps passes over those that the kind does not use.
    bool Props(const Json& obj, const std::string& where, ObjectProps& p) {
        Pair(obj, "xy", where, p.xy, false);
        Pair(obj, "size", where, p.size, true);
        Color(obj, "color", where, p.color);
        Color(obj, "textColor", where, p.textColor);
        String(obj, "font", where, p.font);
        String(obj, "url", where, p.url);
        String(obj, "text", where, p.text);
        String(obj, "layout", where, p.layout);
        String(obj, "defaultItem", where, p.defaultItem);
        String(obj, "align", where, p.align);
        String(obj, "valign", where, p.valign);
        Int(obj, "fontSize", where, p.fontSize, 1, 1000);
        Int(obj, "lineItemCount", where, p.lineItemCount, 0, 1000);
        Bool(obj, "visible", where, p.visible);
        Bool(obj, "touchable", where, p.touchable);
        Bool(obj, "opaque", where, p.opaque);
        Number(obj, "max", where, p.max);
        Number(obj, "value", where, p.value);
        Float(obj, "columnGap", where, p.columnGap);
        Float(obj, "lineGap", where, p.lineGap);
        // Names are checked while the package is read, because ApplyProps dereferences the same
        // lookups without testing them. A new layout or alignment name has to be known to the
        // lookup function before a package can use it.
        if (ok_ && p.layout && !ListLayoutFromName(*p.layout))
            Fail(where + ".layout", "must be column, row, flow_h or flow_v");
        if (ok_ && p.align && !AlignFromName(*p.align))
            Fail(where + ".align", "must be left, center or right");
        if (ok_ && p.valign && !VerticalAlignFromName(*p.valign))
            Fail(where + ".valign", "must be top, middle or bottom");
        return ok_;
    }

  private:
    // Not owned; points at the string given to the constructor.
    std::string* error_;
    bool ok_ = true;
};

// A missing type is no failure here and leaves `kind` empty. ReadItem decides what that means: an
// error for an item, but allowed for a child that has a source.
bool ReadKind(Reader& r, const Json& obj, const std::string& where, std::optional<ObjectKind>& kind) {
    std::optional<std::string> name;
    if (!r.String(obj, "type", where, name)) return false;
    if (!name) return true;
    kind = KindFromName(*name);
    if (!kind) return r.Fail(where + ".type", "unknown kind '" + *name + "'");
    return true;
}

// Fills `item` from one entry of the items array. Controllers are read before children because
// displayOn is checked against them, whatever order the keys have in the file. On failure `item`
// may be half filled and must be dropped, as Parse does.
bool ReadItem(Reader& r, const Json& j, const std::string& where, PackageItem& item) {
    if (!j.is_object()) return r.Fail(where, "must be an object");
    r.RequiredString(j, "id", where, item.id);
    // "ui://" + package id + item id must not read as "ui://<Package>/<Item>".
    if (r.ok() && item.id.find('/') != std::string::npos)
        return r.Fail(where + ".id", "'" + item.id + "' must not hold '/'");
    r.RequiredString(j, "name", where, item.name);
    std::optional<ObjectKind> kind;
    ReadKind(r, j, where, kind);
    if (r.ok() && !kind) r.Fail(where + ".type", "is missing");
    if (!r.ok()) return false;
    item.kind = *kind;
    r.Props(j, where, item.props);
    const bool isCom = IsComponentKind(item.kind);

    if (auto it = j.find("controllers"); it != j.end()) {
        if (!it->is_array()) return r.Fail(where + ".controllers", "must be an array");
        // An empty array is tolerated on any kind; only actual entries require a component.
        // Transitions and children follow the same rule.
        if (!isCom && !it->empty()) return r.Fail(where + ".controllers", "only components have controllers");
        // The r.ok() in the condition ends the loop after failures that did not return at once,
        // such as a missing name.
        for (size_t i = 0; i < it->size() && r.ok(); ++i) {
            const Json& c = (*it)[i];
            const std::string w = where + ".controllers[" + std::to_string(i) + "]";
            if (!c.is_object()) return r.Fail(w, "must be an object");
            ControllerDef def;
            r.RequiredString(c, "name", w, def.name);
            auto pages = c.find("pages");
            if (pages == c.end() || !pages->is_array() || pages->empty())
                return r.Fail(w + ".pages", "must be a non-empty array of names");
            for (const auto& p : *pages) {
                if (!p.is_string()) return r.Fail(w + ".pages", "must be names");
                def.pages.push_back(p.get<std::string>());
            }
            std::optional<int> sel;
            // Pages are known to be non-empty at this point, so the upper bound is at least 0. A
            // controller with three pages accepts 0 to 2, and one that gives no selection starts
            // on page 0.
            r.Int(c, "selected", w, sel, 0, static_cast<int>(def.pages.size()) - 1);
            def.selected = sel.value_or(0);
            // Names must be unique because displayOn refers to a controller by name alone.
            for (const auto& other : item.controllers)
                if (other.name == def.name)
                    return r.Fail(w + ".name", "controller '" + def.name + "' repeats");
            item.controllers.push_back(std::move(def));
        }
    }
    if (auto it = j.find("transitions"); it != j.end() && r.ok()) {
        if (!it->is_array()) return r.Fail(where + ".transitions", "must be an array");
        if (!isCom && !it->empty()) return r.Fail(where + ".transitions", "only components have transitions");
        for (size_t i = 0; i < it->size() && r.ok(); ++i) {
            const Json& t = (*it)[i];
            const std::string w = where + ".transitions[" + std::to_string(i) + "]";
            if (!t.is_object()) return r.Fail(w, "must be an object");
            TransitionDef def;
            r.RequiredString(t, "name", w, def.name);
            std::optional<double> d;
            r.Number(t, "duration", w, d);
            if (!r.ok()) return false;
            // Checked as a double before being narrowed to float. A transition without a duration
            // gets 0, so any labels it has must then sit at 0, give or take the tolerance below.
            if (d && (*d < 0 || *d > 3600)) return r.Fail(w + ".duration", "must be from 0 to 3600 seconds");
            def.duration = static_cast<float>(d.value_or(0));
            if (auto labels = t.find("labels"); labels != t.end()) {
                if (!labels->is_object()) return r.Fail(w + ".labels", "must be an object of label times");
                for (auto l = labels->begin(); l != labels->end(); ++l) {
                    // The duration has been rounded to float while the label is still a double,
                    // hence the 1e-6 of slack. For a duration of 0.7 the stored float is about
                    // 0.699999988, and a label at exactly 0.7 would be refused without it.
                    if (!l->is_number() || !std::isfinite(l->get<double>()) || l->get<double>() < 0 ||
                        l->get<double>() > def.duration + 1e-6)
                        return r.Fail(w + ".labels." + l.key(), "must be a time within the duration");
                    def.labels.push_back({l.key(), static_cast<float>(l->get<double>())});
                }
            }
            for (const auto& other : item.transitions)
                if (other.name == def.name)
                    return r.Fail(w + ".name", "transition '" + def.name + "' repeats");
            item.transitions.push_back(std::move(def));
        }
    }
    if (auto it = j.find("children"); it != j.end() && r.ok()) {
        if (!it->is_array()) return r.Fail(where + ".children", "must be an array");
        if (!isCom && !it->empty()) return r.Fail(where + ".children", "only components have children");
        // Each child is either a placement of an item, named by src and optionally pkg, or an
        // inline object described by its type alone. Whether src leads anywhere is left to
        // CheckSources, since it may name an item that comes later in the array.
        for (size_t i = 0; i < it->size() && r.ok(); ++i) {
            const Json& c = (*it)[i];
            const std::string w = where + ".children[" + std::to_string(i) + "]";
            if (!c.is_object()) return r.Fail(w, "must be an object");
            ChildDef def;
            r.RequiredString(c, "name", w, def.name);
            std::optional<ObjectKind> ck;
            ReadKind(r, c, w, ck);
            std::optional<std::string> src, pkg;
            r.String(c, "src", w, src);
            r.String(c, "pkg", w, pkg);
            if (!r.ok()) return false;
            def.src = src.value_or("");
            def.pkg = pkg.value_or("");
            if (!def.pkg.empty() && def.src.empty()) return r.Fail(w + ".pkg", "is given without src");
            if (def.src.empty() && !ck) return r.Fail(w + ".type", "is missing (and there is no src)");
            // Object is a placeholder for a child that has only a src; CheckSources overwrites it
            // with the kind of the source. `typed` records that the file did state a kind, so that
            // a mismatch can be reported.
            def.kind = ck.value_or(ObjectKind::Object);
            def.typed = ck.has_value();
            if (auto d = c.find("displayOn"); d != c.end()) {
                if (!d->is_object()) return r.Fail(w + ".displayOn", "must be an object of controller pages");
                for (auto g = d->begin(); g != d->end(); ++g) {
                    const std::string gw = w + ".displayOn." + g.key();
                    // Points into item.controllers, which is complete by now and no longer grows,
                    // so the pointer holds while the pages are checked.
                    const ControllerDef* ctrl = nullptr;
                    for (const auto& cd : item.controllers)
                        if (cd.name == g.key()) ctrl = &cd;
                    if (!ctrl) return r.Fail(gw, "names no controller of '" + item.name + "'");
                    if (!g->is_array() || g->empty()) return r.Fail(gw, "must be a non-empty array of pages");
                    std::vector<int> pages;
                    for (const auto& p : *g) {
                        // Pages are given as indices from 0, not as names. With two pages, 0 and 1
                        // pass and 2 fails. The comparison is made in 64 bits, before the value is
                        // narrowed to int.
                        if (!p.is_number_integer() || p.get<int64_t>() < 0 ||
                            p.get<int64_t>() >= static_cast<int64_t>(ctrl->pages.size()))
                            return r.Fail(gw, "pages must be indices of the controller's pages");
                        pages.push_back(static_cast<int>(p.get<int64_t>()));
                    }
                    def.displayOn.emplace_back(g.key(), std::move(pages));
                }
            }
            // A bad property does not return here; the child is still appended, but ok() is now
            // false, so the loop stops and the whole item is refused.
            r.Props(c, w, def.props);
            item.children.push_back(std::move(def));
        }
    }
    return r.ok();
}

// Sets only what the description gives, leaving the rest as the object has it; Build uses it for
// an item's own properties and again for those of its placement. The static casts rely on kind()
// naming the class that MakeObject chose, so a new kind must be handled consistently in both
// functions.
void ApplyProps(Object& o, const ObjectProps& p) {
    if (p.size) o.SetSize(p.size->x, p.size->y);
    if (p.xy) o.SetXY(p.xy->x, p.xy->y);
    if (p.visible) o.SetVisible(*p.visible);
    if (p.touchable) o.SetTouchable(*p.touchable);
    // Only components have an opaque setting; for other objects the cast gives null and the
    // property is ignored.
    if (auto* c = dynamic_cast<Component*>(&o); c && p.opaque) c->SetOpaque(*p.opaque);
    switch (o.kind()) {
        case ObjectKind::Text:
        case ObjectKind::RichText:
        case ObjectKind::Input: {
            auto& t = static_cast<TextField&>(o);
            if (p.text) t.SetText(*p.text);
            if (p.fontSize) t.SetFontSize(*p.fontSize);
            if (p.textColor) t.SetColor(*p.textColor);
            if (p.font) t.SetFont(*p.font);
            if (p.align) t.SetAlign(*AlignFromName(*p.align));
            if (p.valign) t.SetVerticalAlign(*VerticalAlignFromName(*p.valign));
            break;
        }
        case ObjectKind::Image:
            if (p.url) static_cast<Image&>(o).SetUrl(*p.url);
            if (p.color) static_cast<Image&>(o).SetColor(*p.color);
            break;
        case ObjectKind::Loader:
            if (p.color) static_cast<Loader&>(o).SetColor(*p.color);
            if (p.url) static_cast<Loader&>(o).SetUrl(*p.url);
            break;
        case ObjectKind::Graph:
            if (p.color) static_cast<Graph&>(o).SetColor(*p.color);
            break;
        case ObjectKind::Button: {
            auto& b = static_cast<Button&>(o);
            if (p.text) b.SetTitle(*p.text);
            if (p.url) b.SetIcon(*p.url);
            // Runs whether or not the description gives a colour or a font size, unlike the
            // setters above; what is absent is passed as an empty string or as 0.
            b.SetTitleLook(p.textColor.value_or(""), p.fontSize.value_or(0));
            break;
        }
        case ObjectKind::ProgressBar: {
            auto& b = static_cast<ProgressBar&>(o);
            if (p.max) b.SetMax(*p.max);
            if (p.value) b.SetValue(*p.value);
            break;
        }
        case ObjectKind::List: {
            auto& l = static_cast<List&>(o);
            if (p.layout) l.SetLayout(*ListLayoutFromName(*p.layout));
            if (p.columnGap) l.SetColumnGap(*p.columnGap);
            if (p.lineGap) l.SetLineGap(*p.lineGap);
            if (p.lineItemCount) l.SetLineItemCount(*p.lineItemCount);
            if (p.defaultItem) l.SetDefaultItem(*p.defaultItem);
            break;
        }
        default:
            break;
    }
}

// Maps a kind to its class. The switch has no default label, which lets compilers with switch
// warnings point out a kind that was added to the enum but not here; the return after it covers
// values outside the enum.
ObjectPtr MakeObject(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Object:
            return std::make_shared<Object>();
        case ObjectKind::Image:
            return std::make_shared<Image>();
        case ObjectKind::Graph:
            return std::make_shared<Graph>();
        case ObjectKind::Loader:
            return std::make_shared<Loader>();
        case ObjectKind::Text:
            return std::make_shared<TextField>();
        case ObjectKind::RichText:
            return std::make_shared<RichTextField>();
        case ObjectKind::Input:
            return std::make_shared<TextInput>();
        case ObjectKind::Group:
            return std::make_shared<Group>();
        case ObjectKind::Component:
            return std::make_shared<Component>();
        case ObjectKind::Button:
            return std::make_shared<Button>();
        case ObjectKind::ProgressBar:
            return std::make_shared<ProgressBar>();
        case ObjectKind::List:
            return std::make_shared<List>();
    }
    return std::make_shared<Object>();
}

// "FGUI/Common" -> its folder "FGUI" and name "Common", each part a safe path part.
bool SplitResourcePath(const std::string& path, std::string& folder, std::string& name) {
    // Returns false without touching `folder` or `name` when the path is empty or one of its parts
    // is refused. AddChecked counts on that, since it uses both without looking at the result.
    if (path.empty()) return false;
    std::string_view rest = path;
    std::vector<std::string_view> parts;
    while (true) {
        // For the last part `slash` is npos, and substr(0, npos) takes all that remains. "A/B/C"
        // yields three parts, which become the folder "A/B" and the name "C"; a path without a
        // slash has an empty folder.
        auto slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    for (auto p : parts)
        if (!IsSafePathPart(p)) return false;
    name = std::string(parts.back());
    folder.clear();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!folder.empty()) folder += '/';
        folder += parts[i];
    }
    return true;
}

}  // namespace

// Returns a pointer into `items`, valid as long as that vector is neither changed nor destroyed.
// Ids and names are each unique within a parsed package, so the first match is the only one.
const PackageItem* Package::ItemById(std::string_view itemId) const {
    for (const auto& i : items)
        if (i.id == itemId) return &i;
    return nullptr;
}

const PackageItem* Package::ItemByName(std::string_view itemName) const {
    for (const auto& i : items)
        if (i.name == itemName) return &i;
    return nullptr;
}

Packages& Packages::Current() { return Root::Get().packages(); }

// Two passes, so a package whose name matches wins over one whose id matches, even if the latter
// was added earlier. Because ids match too, callers that accept nothing but a name compare it
// again on the result.
const Package* Packages::Find(std::string_view nameOrId) const {
    for (const auto& p : packages_)
        if (p->name == nameOrId) return p.get();
    for (const auto& p : packages_)
        if (p->id == nameOrId) return p.get();
    return nullptr;
}

// Takes a name, not an id. Every pointer to the package or its items dies with it. Other packages
// whose sources lead into it are not touched; Build reports the missing source when such an item
// is next created.
bool Packages::Remove(std::string_view name) {
    auto it =
        std::find_if(packages_.begin(), packages_.end(), [name](const auto& p) { return p->name == name; });
    if (it == packages_.end()) return false;
    packages_.erase(it);
    return true;
}

void Packages::Clear() { packages_.clear(); }

// Starts with an empty `loading` list, which the recursion through LoadFile and AddChecked fills
// with the packages currently being loaded, in order to notice cycles.
const Package* Packages::Add(const std::string& resourcePath) {
    std::vector<std::string> loading;
    return LoadFile(resourcePath, loading);
}

// The path serves for messages, for the name check and for finding the folder of the dependencies;
// the package's own text is not read from disk.
const Package* Packages::AddFromText(std::string_view text, const std::string& resourcePath) {
    std::vector<std::string> loading;
    return AddChecked(text, resourcePath, loading);
}

const Package* Packages::LoadFile(const std::string& resourcePath, std::vector<std::string>& loading) {
    std::string folder, name;
    if (!SplitResourcePath(resourcePath, folder, name)) {
        Log::Error("UI package '" + resourcePath + "': not a resource path");
        return nullptr;
    }
    // A package that is already held is returned without touching the disk, so adding it again
    // does not pick up a changed file. The name is compared again because Find would also accept
    // an id.
    if (const Package* existing = Find(name); existing && existing->name == name) return existing;
    if (!Engine::Exists()) return nullptr;
    // The extension is appended to the whole path, so "FGUI/Common" is read from FGUI/Common.json
    // under the resources folder.
    const auto file = Engine::Current().paths().resources / (resourcePath + ".json");
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec) {
        Log::Error("UI package '" + resourcePath + "' not found (" + file.string() + ")");
        return nullptr;
    }
    if (bytes > kMaxPackageBytes) {
        Log::Error("UI package '" + resourcePath + "' rejected: the file is larger than 8 MiB");
        return nullptr;
    }
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("UI package '" + resourcePath + "' cannot be read (" + file.string() + ")");
        return nullptr;
    }
    return AddChecked(*text, resourcePath, loading);
}

// Loads what the text depends on, parses it in full and stores it. The dependencies must come
// first because Parse resolves sources against the packages already held. Those that loaded stay
// added even if this package is then refused.
const Package* Packages::AddChecked(std::string_view text, const std::string& resourcePath,
                                    std::vector<std::string>& loading) {
    std::string error;
    // Dependencies first, from the same folder, so that sources into them resolve.
    {
        engine::json::ParseOptions po;
        po.log = false;
        // A tolerant first reading that looks at nothing but the dependencies. Text that is
        // malformed or not an object simply passes through here, and the full Parse below produces
        // the error.
        auto tree = engine::json::Parse(text, po, &error);
        if (tree && tree->is_object()) {
            auto deps = tree->find("dependencies");
            if (deps != tree->end() && deps->is_array()) {
                std::string folder, name;
                // If the path is not a resource path, both strings stay empty and the dependencies
                // are looked for directly in the resources folder.
                SplitResourcePath(resourcePath, folder, name);
                // Catches a cycle that the check on `dep` cannot see. A dependency written as
                // "sub/A" differs from the recorded "A", but once it is split its file name is the
                // same.
                if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
                    Log::Error("UI package '" + resourcePath + "' rejected: its dependencies form a cycle");
                    return nullptr;
                }
                // `loading` holds the chain from the first package down to this one, and the name
                // is popped when its dependencies are done. With A needing B and B needing A, the
                // list is [A, B] when A turns up again, and the load is refused instead of
                // recursing without end.
                loading.push_back(name);
                for (const auto& d : *deps) {
                    if (!d.is_string()) continue;  // Parse reports it
                    const std::string dep = d.get<std::string>();
                    if (Find(dep)) continue;
                    if (std::find(loading.begin(), loading.end(), dep) != loading.end()) {
                        Log::Error("UI package '" + resourcePath +
                                   "' rejected: its dependencies form a cycle through '" + dep + "'");
                        return nullptr;
                    }
                    // A dependency is named relative to the folder of the package that needs it:
                    // "Common" required by "FGUI/Main" is loaded as "FGUI/Common".
                    const std::string depPath = folder.empty() ? dep : folder + "/" + dep;
                    if (!LoadFile(depPath, loading)) {
                        Log::Error("UI package '" + resourcePath + "' rejected: its dependency '" + dep +
                                   "' did not load");
                        return nullptr;
                    }
                }
                loading.pop_back();
            }
        }
    }
    auto pkg = Parse(text, resourcePath, &error);
    if (!pkg) {
        Log::Error("UI package '" + resourcePath + "' rejected: " + error);
        return nullptr;
    }
    // A package already held under this name is handed back and the newly parsed one is dropped.
    // To replace a package, remove it first.
    if (const Package* existing = Find(pkg->name)) return existing;
    // An item URL is the package id followed by the item id: an id that begins another
    // package's id would let one URL name items of both.
    for (const auto& p : packages_) {
        const std::string& a = p->id;
        const std::string& b = pkg->id;
        if (a.compare(0, b.size(), b) == 0 || b.compare(0, a.size(), a) == 0) {
            Log::Error("UI package '" + resourcePath + "' rejected: its id '" + b + "' overlaps the id '" +
                       a + "' of package " + p->name);
            return nullptr;
        }
    }
    // Each package lives in its own allocation, so the pointers handed out earlier survive growth
    // of the list.
    packages_.push_back(std::make_unique<Package>(std::move(*pkg)));
    return packages_.back().get();
}

// Checks the whole text and returns the package without adding it. Sources are resolved against
// the packages held at the time, so its dependencies must already be there. The caller may pass a
// null `error`, which is redirected to a local string so that the code below can write to it
// freely.
std::optional<Package> Packages::Parse(std::string_view text, const std::string& resourcePath,
                                       std::string* error) const {
    std::string local;
    if (!error) error = &local;
    engine::json::ParseOptions po;
    po.log = false;
    po.maxDepth = 32;
    auto tree = engine::json::Parse(text, po, error);
    if (!tree) {
        *error = "unreadable JSON (" + *error + ")";
        return std::nullopt;
    }
    Reader r(error);
    const Json& j = *tree;
    if (!j.is_object()) {
        r.Fail("", "the package must be a JSON object");
        return std::nullopt;
    }
    std::optional<int> format;
    r.Int(j, "format", "format", format, 0, 1000000);
    // A missing format counts as 0 and is refused like any other number but 1.
    if (r.ok() && format.value_or(0) != 1) r.Fail("format", "must be 1");
    Package pkg;
    pkg.path = resourcePath;
    r.RequiredString(j, "name", "", pkg.name);
    r.RequiredString(j, "id", "", pkg.id);
    if (!r.ok()) return std::nullopt;
    // A '/' ends the package part of a name URL and turns an id URL into a name URL.
    if (pkg.name.find('/') != std::string::npos) {
        r.Fail("name", "'" + pkg.name + "' must not hold '/'");
        return std::nullopt;
    }
    if (pkg.id.find('/') != std::string::npos) {
        r.Fail("id", "'" + pkg.id + "' must not hold '/'");
        return std::nullopt;
    }
    std::string folder, fileName;
    // LoadFile and the dependency lookup identify a package by its file name before reading it, so
    // the name inside must agree. "FGUI/Common" has to contain the package "Common". The check is
    // skipped when the path cannot be split.
    if (SplitResourcePath(resourcePath, folder, fileName) && fileName != pkg.name) {
        r.Fail("name", "the package '" + pkg.name + "' is stored as '" + fileName + "'");
        return std::nullopt;
    }
    // An equal id under the same name is let through, because that is the same package being added
    // again and AddChecked then returns the one it holds.
    for (const auto& p : packages_)
        if (p->id == pkg.id && p->name != pkg.name) {
            r.Fail("id", "'" + pkg.id + "' is already the id of package '" + p->name + "'");
            return std::nullopt;
        }
    if (auto deps = j.find("dependencies"); deps != j.end()) {
        if (!deps->is_array()) {
            r.Fail("dependencies", "must be an array of package names");
            return std::nullopt;
        }
        for (const auto& d : *deps) {
            if (!d.is_string() || d.get<std::string>().empty()) {
                r.Fail("dependencies", "must be package names");
                return std::nullopt;
            }
            pkg.dependencies.push_back(d.get<std::string>());
        }
    }
    auto items = j.find("items");
    if (items == j.end() || !items->is_array()) {
        r.Fail("items", "must be an array");
        return std::nullopt;
    }
    // Separate sets, so the id of one item may equal the name of another; only repeats within the
    // same set are refused.
    std::set<std::string> ids, names;
    for (size_t i = 0; i < items->size(); ++i) {
        const std::string w = "items[" + std::to_string(i) + "]";
        PackageItem item;
        if (!ReadItem(r, (*items)[i], w, item)) return std::nullopt;
        if (!ids.insert(item.id).second) {
            r.Fail(w + ".id", "the id '" + item.id + "' repeats");
            return std::nullopt;
        }
        if (!names.insert(item.name).second) {
            r.Fail(w + ".name", "the name '" + item.name + "' repeats");
            return std::nullopt;
        }
        pkg.items.push_back(std::move(item));
    }
    // Has to wait until all items are in, since a child may draw on an item further down the
    // array.
    if (!CheckSources(pkg, error)) return std::nullopt;
    return pkg;
}

// An empty name or the package's own name means the package itself, which also works while it is
// being parsed and is not yet in the list. Otherwise the match must be by name; Find's match by id
// is not accepted.
const Package* Packages::PackageForSource(const Package& pkg, const std::string& name) const {
    if (name.empty() || name == pkg.name) return &pkg;
    const Package* other = Find(name);
    return other && other->name == name ? other : nullptr;
}

// Works in two passes: the first resolves each source and writes the final kind into the child,
// the second searches for cycles. Build depends on both. `pkg.items` must not change during the
// call, because the second pass keeps pointers to its elements.
bool Packages::CheckSources(Package& pkg, std::string* error) const {
    // Every src resolves to an item of the child's kind...
    for (size_t i = 0; i < pkg.items.size(); ++i) {
        auto& item = pkg.items[i];
        for (size_t c = 0; c < item.children.size(); ++c) {
            auto& child = item.children[c];
            if (child.src.empty()) continue;
            const std::string w = "items[" + std::to_string(i) + "].children[" + std::to_string(c) + "].src";
            const Package* owner = PackageForSource(pkg, child.pkg);
            if (!owner) {
                *error = w + ": the package '" + child.pkg + "' is not added";
                return false;
            }
            const PackageItem* target = owner->ItemById(child.src);
            if (!target) {
                *error = w + ": '" + child.src + "' is no item of " + owner->name;
                return false;
            }
            if (child.typed && child.kind != target->kind) {
                *error = w + ": '" + child.name + "' is a " + KindName(child.kind) + " but its source '" +
                         target->name + "' is a " + KindName(target->kind);
                return false;
            }
            // Gives a child without a stated type the kind of its source. For a typed child the
            // two are already equal.
            child.kind = target->kind;
        }
    }
    // ...and no chain of sources comes back to where it started.
    struct Node {
        const Package* pkg;
        const PackageItem* item;
    };
    // Keyed by the item's address, which tells apart items of the same name in different packages.
    // An item not seen yet reads as 0, the value that operator[] creates.
    std::map<const PackageItem*, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    // Depth-first walk along the sources; a std::function because the lambda has to call itself.
    // If A places B and B places A, the walk marks A and B with 1, meets A again and reports "P/A
    // -> P/B -> P/A" for a package P. An item shared by several parents is marked 2 after the
    // first visit and not walked again.
    std::function<bool(Node)> visit = [&](Node n) -> bool {
        // References into a std::map survive insertions, so `s` stays valid while items are added
        // to the map.
        int& s = state[n.item];
        if (s == 2) return true;
        if (s == 1) {
            std::string chain;
            for (const auto& p : path) chain += p + " -> ";
            *error = "the sources form a cycle: " + chain + n.pkg->name + "/" + n.item->name;
            return false;
        }
        s = 1;
        path.push_back(n.pkg->name + "/" + n.item->name);
        for (const auto& child : n.item->children) {
            if (child.src.empty()) continue;
            const Package* owner = PackageForSource(*n.pkg, child.pkg);
            const PackageItem* target = owner ? owner->ItemById(child.src) : nullptr;
            // A source that leads nowhere is skipped here. The first pass has already refused
            // those of this package, and in a package added earlier the target may have been
            // removed since; Build reports that case.
            if (target && !visit({owner, target})) return false;
        }
        path.pop_back();
        state[n.item] = 2;
        return true;
    };
    for (const auto& item : pkg.items)
        if (!visit({&pkg, &item})) return false;
    return true;
}

// Takes the package by name only, which is why the result of Find is compared again. Returns null
// after logging if the package or item is unknown, and null as well if Build gives up.
ObjectPtr Packages::CreateObject(std::string_view packageName, std::string_view itemName) {
    const Package* pkg = Find(packageName);
    if (!pkg || pkg->name != packageName) {
        Log::Error("UI package '" + std::string(packageName) + "' is not added");
        return nullptr;
    }
    const PackageItem* item = pkg->ItemByName(itemName);
    if (!item) {
        Log::Error("UI item '" + std::string(itemName) + "' is not in package " + pkg->name);
        return nullptr;
    }
    // Refilled for each creation call, so the limit covers one tree. Build shares it across all
    // levels of the recursion and must not reset it.
    buildBudget_ = kMaxBuildObjects;
    return Build(*pkg, *item, 0);
}

// Accepts both URL forms that ItemByURL understands; `pkg` is set whenever an item is returned.
ObjectPtr Packages::CreateObjectFromURL(std::string_view url) {
    const Package* pkg = nullptr;
    const PackageItem* item = ItemByURL(url, &pkg);
    if (!item) {
        Log::Error("UI item '" + std::string(url) + "' does not exist");
        return nullptr;
    }
    buildBudget_ = kMaxBuildObjects;
    return Build(*pkg, *item, 0);
}

// Gives the id form of the URL, or an empty string, without logging, if the package or the item is
// unknown.
std::string Packages::GetItemURL(std::string_view packageName, std::string_view itemName) const {
    const Package* pkg = Find(packageName);
    if (!pkg || pkg->name != packageName) return {};
    const PackageItem* item = pkg->ItemByName(itemName);
    if (!item) return {};
    return "ui://" + pkg->id + item->id;
}

const PackageItem* Packages::ItemByURL(std::string_view url, const Package** package) const {
    constexpr std::string_view kScheme = "ui://";
    if (url.substr(0, kScheme.size()) != kScheme) return nullptr;
    std::string_view rest = url.substr(kScheme.size());
    // A slash settles that this is the name form, with no second try as ids; Parse keeps '/' out
    // of both ids so that this holds. Only the first slash divides, so an item name may contain
    // further ones.
    if (auto slash = rest.find('/'); slash != std::string_view::npos) {
        const Package* pkg = Find(rest.substr(0, slash));
        if (!pkg || pkg->name != rest.substr(0, slash)) return nullptr;
        const PackageItem* item = pkg->ItemByName(rest.substr(slash + 1));
        if (item && package) *package = pkg;
        return item;
    }
    for (const auto& p : packages_) {
        // The remainder must be longer than the package id, so that at least one character is left
        // for the item id.
        if (rest.size() <= p->id.size() || rest.substr(0, p->id.size()) != p->id) continue;
        if (const PackageItem* item = p->ItemById(rest.substr(p->id.size()))) {
            if (package) *package = p.get();
            return item;
        }
    }
    return nullptr;
}

// Turns the name form into the id form, so that two spellings of the same item compare equal. Text
// that leads to no item comes back unchanged.
std::string Packages::NormalizeURL(std::string_view url) const {
    const Package* pkg = nullptr;
    const PackageItem* item = ItemByURL(url, &pkg);
    if (!item) return std::string(url);
    return "ui://" + pkg->id + item->id;
}

// Creates the object for an item and, for components, everything below it. Any failure further
// down returns null all the way up, so the caller gets a complete tree or nothing.
ObjectPtr Packages::Build(const Package& pkg, const PackageItem& item, int depth) {
    if (depth > kMaxBuildDepth) {
        Log::Error("UI item " + pkg.name + "/" + item.name + " nests deeper than " +
                   std::to_string(kMaxBuildDepth));
        return nullptr;
    }
    // The depth limit alone does not bound the work: five levels of ten children each already make
    // 111111 objects. Exactly 20000 objects pass and the next one takes the count to -1, the one
    // value for which this message is logged.
    if (--buildBudget_ < 0) {
        if (buildBudget_ == -1)
            Log::Error("UI item " + pkg.name + "/" + item.name + " would build more than " +
                       std::to_string(kMaxBuildObjects) + " objects");
        return nullptr;
    }
    ObjectPtr obj = MakeObject(item.kind);
    obj->SetName(item.name);
    obj->SetResourceURL("ui://" + pkg.id + item.id);
    // An image item shows itself, so its URL is its own. An explicit url in the properties is
    // applied later and replaces it.
    if (item.kind == ObjectKind::Image) static_cast<Image&>(*obj).SetUrl(obj->resourceURL());
    auto com = std::dynamic_pointer_cast<Component>(obj);
    if (com) {
        // Gives the component its size before any child is added. ApplyProps sets the same size
        // once more at the end.
        if (item.props.size) com->SetSize(item.props.size->x, item.props.size->y);
        // Controllers must exist before the children, whose display gears look them up by name
        // further down.
        for (const auto& c : item.controllers) com->AddController(c.name, c.pages, c.selected);
        for (const auto& t : item.transitions) com->AddTransition(t.name, t.duration, t.labels);
        for (const auto& def : item.children) {
            ObjectPtr child;
            if (!def.src.empty()) {
                const Package* owner = PackageForSource(pkg, def.pkg);
                const PackageItem* target = owner ? owner->ItemById(def.src) : nullptr;
                if (!target) {
                    // A package that this one's sources point into was removed meanwhile.
                    Log::Error("UI item " + pkg.name + "/" + item.name + ": the source of '" + def.name +
                               "' is gone");
                    return nullptr;
                }
                child = Build(*owner, *target, depth + 1);
                if (!child) return nullptr;
            } else {
                // Inline children do not pass through Build, so they are charged to the budget
                // here.
                if (--buildBudget_ < 0) return nullptr;
                child = MakeObject(def.kind);
            }
            // Replaces the item's name, which Build has set, with the name of this placement. The
            // resource URL still points to the source item.
            child->SetName(def.name);
            // The source's own properties were applied inside Build, so those of the placement
            // come second and win: an item of size 100x50 placed with size 200x50 ends up at
            // 200x50.
            ApplyProps(*child, def.props);
            // ReadItem has verified that every name here is a controller of this item and every
            // page an index into it.
            for (const auto& [ctrlName, pages] : def.displayOn)
                child->AddDisplayGear(com->GetController(ctrlName), pages);
            com->AddChild(child);
        }
    }
    // Comes after the children are in place, so the setters of a component see its full content.
    ApplyProps(*obj, item.props);
    return obj;
}

}  // namespace engine::ui
