/*
 * Draws the UI tree onto a canvas, depth first, with children painted in list order so that later
 * ones cover earlier ones. Position, scale, opacity, greying and shading are passed down by value,
 * so what one object changes reaches its own subtree and not its siblings. Layout stays in design
 * pixels until it is rounded to output pixels; pictures and rendered texts then come from the
 * canvas's texture cache and go to SDL. A painter lives for one drawing call and holds that call's
 * clip rectangle, font lookups and pressed button. A separate walk over the same tree lists the
 * scene objects that graphs wrap.
 */
#include "engine/window/ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text.h"
#include "engine/window/texture_cache.h"
#include "engine/window/window.h"
#include "engine/window/world_painter.h"

namespace engine::window {
namespace {

// How an object is drawn, handed down the tree.
struct Look {
    // The product of the object's own alpha and those of its ancestors; a colour's alpha is
    // multiplied in only when something is drawn.
    float alpha = 1;
    bool gray = false;
    float shade = 1;      // below 1 under a pressed button
    Vector2 scale{1, 1};  // every ancestor's scale and the object's own
};

Vector2 Scaled(Vector2 v, Vector2 s) { return {v.x * s.x, v.y * s.y}; }

constexpr float kPressedShade = 0.82f;
// A wrapped scene object lives in the UI's space: one design pixel a world unit, so the object's
// own scale sizes it (the bag's hero, 0.9 units wide at a scale of 400, is 360 pixels wide).
constexpr float kSceneObjectPixelsPerUnit = 1;

// The weights add up to 256, so the shift by 8 divides by exactly their sum: white gives 255 * 256
// >> 8 = 255 and cannot overflow the byte. Alpha is kept.
Rgba Gray(Rgba c) {
    const uint8_t l = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
    return {l, l, l, c.a};
}

// Factors of 1 or more return the colour untouched, which also keeps the casts below from
// overflowing a byte. At 0.82 a channel of 255 becomes 209.
Rgba Shade(Rgba c, float s) {
    if (s >= 1) return c;
    return {static_cast<uint8_t>(c.r * s), static_cast<uint8_t>(c.g * s), static_cast<uint8_t>(c.b * s), c.a};
}

uint8_t AlphaByte(float a) { return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Markup of rich texts: [color=#..]..[/color], [b], [i], [u], [size=..], [url=..], <br>, <font ..>.
std::string StripMarkup(const std::string& s) {
    static const char* kTags[] = {"color", "b", "i", "u", "size", "url", "font", "img"};
    std::string out;
    out.reserve(s.size());
    // An opening bracket that starts no known tag is copied as one character and the scan goes on
    // just behind it. So "a < b" survives whole, and in "[[b]x" the first bracket stays while
    // "[b]" is still recognised and removed, giving "[x".
    for (size_t i = 0; i < s.size();) {
        const char open = s[i];
        if (open == '[' || open == '<') {
            const char close = open == '[' ? ']' : '>';
            const size_t end = s.find(close, i + 1);
            if (end != std::string::npos) {
                std::string tag = s.substr(i + 1, end - i - 1);
                // Dropping the slash lets a closing tag match the same name as its opening one.
                if (!tag.empty() && tag[0] == '/') tag.erase(0, 1);
                // The name ends at the first '=' or space, so "color=#f00" is looked up as
                // "color". With neither present, find_first_of returns npos and the whole tag is
                // the name.
                const std::string name = tag.substr(0, tag.find_first_of("= "));
                if (open == '<' && (name == "br" || name == "br/")) {
                    out += '\n';
                    i = end + 1;
                    continue;
                }
                bool known = false;
                for (const char* k : kTags) known = known || name == k;
                if (known) {
                    i = end + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    return out;
}

// Joins the names from the top down with '/'. The loop stops at the object that has no parent, so
// the root's own name is left out of the path of anything below it.
std::string PathOf(const ui::Object& o) {
    std::string path = o.name();
    for (const ui::Object* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

class Painter {
  public:
    explicit Painter(Canvas& c) : c_(c) {
        auto& root = ui::Root::Get();
        // Two scales in one factor: design pixels to screen units, then screen units to output
        // pixels. Out, the text size and the wrapped scene objects all rely on it.
        k_ = root.contentScale() * c.box.scale;
        const Vector2 o = c.box.offset;
        base_ = {static_cast<int>(o.x), static_cast<int>(o.y),
                 static_cast<int>(std::lround(c.box.screen.x * c.box.scale)),
                 static_cast<int>(std::lround(c.box.screen.y * c.box.scale))};
        clip_ = base_;
        SDL_RenderSetClipRect(c.renderer, &clip_);
        auto& input = root.input();
        // The press may land on a child such as a label, so the search climbs from the target to
        // the nearest button, the target itself included. That button's whole subtree is then
        // darkened through the inherited shade.
        if (input.isPressed())
            for (ui::Object* o = input.pressTarget().get(); o; o = o->parent())
                if (o->kind() == ui::ObjectKind::Button) {
                    pressed_ = o;
                    break;
                }
    }

    void Run() {
        Look look;
        DrawObject(*ui::Root::Get().root(), {0, 0}, look);
        // Lifts the clip, so whatever is drawn after the UI is not cut to its area.
        SDL_RenderSetClipRect(c_.renderer, nullptr);
    }

  private:
    // Edges on whole pixels: neighbours meet without seams and pictures keep one size.
    SDL_Rect Out(Vector2 pos, Vector2 size) const {
        const float x0 = c_.box.offset.x + pos.x * k_, y0 = c_.box.offset.y + pos.y * k_;
        const int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
        // The far edges are rounded, not the size. With a factor of 1.5 and no offset, unit-wide
        // boxes at 1 and 2 become 2..3 and 3..5: widths 1 and 2, but they share the edge at 3.
        const int r = static_cast<int>(std::lround(x0 + size.x * k_)),
                  b = static_cast<int>(std::lround(y0 + size.y * k_));
        return {l, t, r - l, b - t};
    }

    // Tests against the current clip, not the whole screen. Rectangles that merely touch its edge,
    // or have no area, count as invisible.
    bool Visible(const SDL_Rect& r) const {
        return r.w > 0 && r.h > 0 && r.x < clip_.x + clip_.w && r.y < clip_.y + clip_.h &&
               r.x + r.w > clip_.x && r.y + r.h > clip_.y;
    }

    // Narrows the clip to `r` until the returned old clip is restored.
    SDL_Rect PushClip(const SDL_Rect& r) {
        const SDL_Rect old = clip_;
        const int x0 = std::max(clip_.x, r.x), y0 = std::max(clip_.y, r.y);
        const int x1 = std::min(clip_.x + clip_.w, r.x + r.w), y1 = std::min(clip_.y + clip_.h, r.y + r.h);
        // The new clip is the intersection with the old one, so a nested clip can never widen its
        // parent's. Rectangles that do not overlap would give negative sizes, which are raised to
        // 0.
        clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        SDL_RenderSetClipRect(c_.renderer, &clip_);
        return old;
    }
    // Pushes and pops must nest: each call restores the rectangle that its matching PushClip
    // returned.
    void PopClip(const SDL_Rect& old) {
        clip_ = old;
        SDL_RenderSetClipRect(c_.renderer, &clip_);
    }

    void Fill(const SDL_Rect& r, Rgba colour, const Look& look) {
        if (look.gray) colour = Gray(colour);
        colour = Shade(colour, look.shade);
        const uint8_t a = AlphaByte(look.alpha * colour.a / 255.0f);
        if (a == 0) return;
        // At full alpha there is nothing to mix with what lies beneath, so the cheaper plain
        // overwrite gives the same result.
        SDL_SetRenderDrawBlendMode(c_.renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(c_.renderer, colour.r, colour.g, colour.b, a);
        SDL_RenderFillRect(c_.renderer, &r);
        ++c_.objectsDrawn;
    }

    void Blit(const TextureRef& t, const SDL_Rect& dst, Rgba tint, const Look& look) {
        if (look.gray) tint = Gray(tint);
        tint = Shade(tint, look.shade);
        const uint8_t a = AlphaByte(look.alpha * tint.a / 255.0f);
        if (a == 0) return;
        // Skipping the blend needs both conditions: a texture without transparent pixels and a
        // final alpha of 255. Blend mode and both modulations are stored in the texture, which is
        // shared through the cache, so they are set anew before every copy.
        SDL_SetTextureBlendMode(t.texture, t.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t.texture, a);
        SDL_RenderCopy(c_.renderer, t.texture, nullptr, &dst);
        ++c_.objectsDrawn;
    }

    void DrawPicture(const std::string& url, const std::string& colour, const SDL_Rect& r, const Look& look,
                     bool fit) {
        SDL_Rect dst = r;
        if (fit) {
            // A loader keeps the picture's proportions, centred in its box.
            const auto size = c_.textures->PictureSize(url);
            if (!size) return;
            // The smaller ratio makes both sides fit: a 40 x 40 picture in a 100 x 50 box gets
            // min(2.5, 1.25) = 1.25, so it is drawn 50 x 50 and starts 25 pixels in from the left.
            const float s =
                std::min(static_cast<float>(r.w) / size->first, static_cast<float>(r.h) / size->second);
            dst.w = std::max(1, static_cast<int>(std::lround(size->first * s)));
            dst.h = std::max(1, static_cast<int>(std::lround(size->second * s)));
            dst.x = r.x + (r.w - dst.w) / 2;
            dst.y = r.y + (r.h - dst.h) / 2;
        }
        // The cache greys the picture's pixels; Blit greys just the tint laid over them, so both
        // steps are needed for a grey result. An unparsable tint becomes white, which leaves the
        // picture's colours as they are.
        const TextureRef* t = c_.textures->Picture(url, look.gray, dst.w, dst.h);
        if (!t) return;
        Blit(*t, dst, ParseColour(colour).value_or(Rgba{255, 255, 255, 255}), look);
    }

    void DrawText(const ui::TextField& t, const SDL_Rect& r, const Look& look) {
        std::string text = t.text();
        Rgba colour = ParseColour(t.color()).value_or(Rgba{0, 0, 0, 255});
        if (t.kind() == ui::ObjectKind::Input) {
            const auto& input = static_cast<const ui::TextInput&>(t);
            if (text.empty()) {
                text = input.promptText;
                colour.a = static_cast<uint8_t>(colour.a / 2);
            } else if (input.password) {
                size_t chars = 0;
                // Counts characters rather than bytes: UTF-8 continuation bytes have the form
                // 10xxxxxx and are skipped, so a two-byte "é" becomes one star.
                for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
                text.assign(chars, '*');
            }
        }
        text = VisibleText(text, t.kind() == ui::ObjectKind::RichText);
        if (text.empty()) return;
        // The font is rasterised at its final output size, not scaled afterwards. The vertical
        // scale alone sets that size; the horizontal one affects the box width and thereby the
        // wrapping.
        const int px = static_cast<int>(std::lround(t.fontSize() * k_ * look.scale.y));
        if (px < 2) return;
        TextRequest req;
        req.text = std::move(text);
        const std::optional<std::filesystem::path>& font = FontFile(t.EffectiveFont());
        if (!font) return;
        req.font = *font;
        req.pixelSize = px;
        req.colour = look.gray ? Gray(colour) : colour;
        req.colour = Shade(req.colour, look.shade);
        req.wrapWidth = std::max(0, r.w);
        // The cast passes the enum's number on, so its order has to match the 0 left, 1 centre, 2
        // right that TextRequest expects.
        req.align = static_cast<int>(t.align());
        const TextureRef* tex = c_.textures->Text(req);
        if (!tex) return;
        int x = r.x, y = r.y;
        switch (t.align()) {
            case ui::TextAlign::Left:
                break;
            case ui::TextAlign::Center:
                // When the text is wider than its box the difference is negative and the overflow
                // spreads over both sides.
                x = r.x + (r.w - tex->width) / 2;
                break;
            case ui::TextAlign::Right:
                x = r.x + r.w - tex->width;
                break;
        }
        switch (t.verticalAlign()) {
            case ui::TextVerticalAlign::Top:
                break;
            case ui::TextVerticalAlign::Middle:
                y = r.y + (r.h - tex->height) / 2;
                break;
            case ui::TextVerticalAlign::Bottom:
                y = r.y + r.h - tex->height;
                break;
        }
        const SDL_Rect dst{x, y, tex->width, tex->height};
        // The texture's own rectangle is tested, because a text may stick out of its box. That is
        // why the text has to be rendered before it can be culled.
        if (!Visible(dst)) return;
        if (c_.texts)
            c_.texts->push_back({PathOf(t), req.text, r.x, r.y, r.w, r.h, dst.x, dst.y, dst.w, dst.h});
        // The glyphs already carry their colour, so the tint is white and contributes the colour's
        // alpha alone.
        Rgba tint{255, 255, 255, colour.a};
        Look plain = look;
        plain.gray = false;  // the colour is already grey
        plain.shade = 1;
        Blit(*tex, dst, tint, plain);
    }

    void DrawProgressDefault(const ui::ProgressBar& bar, const SDL_Rect& r, const Look& look) {
        Fill(r, Rgba{0, 0, 0, 110}, look);
        SDL_Rect f = r;
        f.w = static_cast<int>(std::lround(r.w * bar.percent()));
        Fill(f, Rgba{92, 214, 92, 255}, look);
    }

    void DrawChildren(const ui::Component& com, Vector2 pos, const Look& look) {
        // Children are placed from the content origin, scaled by this component's accumulated
        // scale.
        const Vector2 origin = pos + Scaled(com.ContentOrigin(), look.scale);
        const auto* bar =
            com.kind() == ui::ObjectKind::ProgressBar ? static_cast<const ui::ProgressBar*>(&com) : nullptr;
        for (const auto& child : com.children()) {
            if (bar && (child->name() == "bar" || child->name() == "bar_v")) {
                // The bar child shows as much of itself as the value fills.
                const Vector2 cp = origin + Scaled(child->xy(), look.scale);
                // Has to mirror how DrawObject places the child, own scale included, or the cut
                // would not line up with what is drawn.
                SDL_Rect cut = Out(cp, Scaled(child->size(), Scaled(look.scale, child->scale())));
                if (child->name() == "bar") {
                    cut.w = static_cast<int>(std::lround(cut.w * bar->percent()));
                } else {
                    const int h = static_cast<int>(std::lround(cut.h * bar->percent()));
                    // A vertical bar fills from the bottom: 100 pixels high at 0.3 keeps h = 30
                    // and moves the top down by 70.
                    cut.y += cut.h - h;
                    cut.h = h;
                }
                if (!Visible(cut)) continue;
                // The child is drawn at full size and clipped, so its picture is cut off at the
                // value instead of being squeezed.
                const SDL_Rect old = PushClip(cut);
                DrawObject(*child, origin, look);
                PopClip(old);
                continue;
            }
            DrawObject(*child, origin, look);
        }
    }

    void DrawObject(const ui::Object& o, Vector2 parentOrigin, const Look& parentLook) {
        if (!o.IsDisplayed()) return;
        Look look = parentLook;
        look.alpha *= o.alpha();
        // Below this the byte alpha would be 1 at most, so the whole subtree is skipped.
        if (look.alpha <= 0.002f) return;
        look.gray = look.gray || o.grayed();
        if (&o == pressed_) look.shade *= kPressedShade;
        // The offset uses the parent's scale and the size below also the object's own, so an
        // object grows from its top left corner. Under a parent scale of 2, an object at x 10, 5
        // wide, with own scale 3, starts 20 in and is 30 wide.
        const Vector2 pos = parentOrigin + Scaled(o.xy(), parentLook.scale);
        look.scale = Scaled(parentLook.scale, o.scale());
        const SDL_Rect r = Out(pos, Scaled(o.size(), look.scale));

        switch (o.kind()) {
            case ui::ObjectKind::Graph: {
                const auto& g = static_cast<const ui::Graph&>(o);
                // A graph that wraps a scene object shows that object in its place, its origin on
                // the graph's centre.
                if (const auto& native = g.nativeObject()) {
                    // The wrapped object may be gone; the graph then draws nothing, not even its
                    // colour.
                    if (GameObject* target = native->target().get()) {
                        const Vector2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
                        const int before = c_.worldDrawn;
                        DrawSceneObject(c_, *target, centre, kSceneObjectPixelsPerUnit * k_, look.alpha);
                        // Counts the wrapped object once, however many world draws it took, and
                        // not at all if it drew none.
                        if (c_.worldDrawn != before) ++c_.objectsDrawn;
                    }
                    return;
                }
                if (Visible(r)) Fill(r, ParseColour(g.color()).value_or(Rgba{}), look);
                return;
            }
            case ui::ObjectKind::Image: {
                const auto& img = static_cast<const ui::Image&>(o);
                if (Visible(r)) DrawPicture(img.url(), img.color(), r, look, false);
                return;
            }
            case ui::ObjectKind::Loader: {
                const auto& l = static_cast<const ui::Loader&>(o);
                // Loaded content takes precedence over the picture URL and is drawn from the
                // loader's top left with the loader's scale. It is not culled by the loader's box,
                // since it may reach beyond it.
                if (l.content()) {
                    DrawObject(*l.content(), pos, look);
                } else if (Visible(r)) {
                    DrawPicture(l.url(), l.color(), r, look, true);
                }
                return;
            }
            case ui::ObjectKind::Text:
            case ui::ObjectKind::RichText:
            case ui::ObjectKind::Input:
                DrawText(static_cast<const ui::TextField&>(o), r, look);
                return;
            case ui::ObjectKind::Object:
            case ui::ObjectKind::Group:
                return;
            // These kinds share the component handling below. The switch has no default, so a new
            // kind that is not listed would also reach the cast to Component and must either be
            // one or return earlier.
            case ui::ObjectKind::Component:
            case ui::ObjectKind::Button:
            case ui::ObjectKind::ProgressBar:
            case ui::ObjectKind::List:
                break;
        }
        const auto& com = static_cast<const ui::Component&>(o);
        if (com.kind() == ui::ObjectKind::ProgressBar && com.numChildren() == 0) {
            if (Visible(r)) DrawProgressDefault(static_cast<const ui::ProgressBar&>(com), r, look);
            return;
        }
        if (com.scrollPane()) {
            // A scroll view shows its content only inside itself.
            if (!Visible(r)) return;
            const SDL_Rect old = PushClip(r);
            DrawChildren(com, pos, look);
            PopClip(old);
            return;
        }
        // Without a scroll pane children may lie outside the component's rectangle, so neither
        // culling nor clipping is applied to it here.
        DrawChildren(com, pos, look);
    }

    // Font names resolve once a frame: resolving looks at the file system.
    const std::optional<std::filesystem::path>& FontFile(const std::string& name) {
        auto it = fonts_.find(name);
        if (it != fonts_.end()) return it->second;
        auto file = ui::Fonts::Current().Resolve(name);
        // A name that resolves to nothing, even after the fallback, is stored as an empty entry,
        // so the failed lookup is not repeated for the next text either.
        if (!file) file = c_.textures->FallbackFont();
        // Returning a reference is fine while further names are added, because std::map does not
        // move its entries on insertion.
        return fonts_.emplace(name, std::move(file)).first->second;
    }

    Canvas& c_;
    std::map<std::string, std::optional<std::filesystem::path>> fonts_;
    float k_ = 1;  // output pixels per design pixel
    SDL_Rect base_{};
    // Mirrors the clip set in the renderer. Change both together through PushClip and PopClip, as
    // Visible trusts this copy.
    SDL_Rect clip_{};
    const ui::Object* pressed_ = nullptr;
};

}  // namespace

std::string VisibleText(const std::string& text, bool rich) { return rich ? StripMarkup(text) : text; }

namespace {
// Follows the same branches as DrawObject but ignores visibility and alpha, so objects wrapped in
// hidden parts of the UI are listed too. Entries are plain pointers that do not keep their objects
// alive, and an object wrapped by two graphs appears twice.
void CollectHeld(const ui::Object& o, std::vector<const GameObject*>& out) {
    if (o.kind() == ui::ObjectKind::Graph) {
        if (const auto& native = static_cast<const ui::Graph&>(o).nativeObject())
            if (GameObject* target = native->target().get()) out.push_back(target);
        return;
    }
    if (o.kind() == ui::ObjectKind::Loader) {
        if (const auto& content = static_cast<const ui::Loader&>(o).content()) CollectHeld(*content, out);
        return;
    }
    switch (o.kind()) {
        case ui::ObjectKind::Component:
        case ui::ObjectKind::Button:
        case ui::ObjectKind::ProgressBar:
        case ui::ObjectKind::List:
            for (const auto& child : static_cast<const ui::Component&>(o).children())
                CollectHeld(*child, out);
            return;
        default:
            return;
    }
}
}  // namespace

void CollectUiHeldObjects(std::vector<const GameObject*>& out) {
    // Clearing first means the caller's vector can be reused, and that it ends up empty when there
    // is no UI root.
    out.clear();
    if (auto* root = ui::Root::TryGet()) CollectHeld(*root->root(), out);
}

void DrawUi(Canvas& canvas) {
    // Has to come before the painter is built, since its constructor uses the root without
    // checking.
    if (!ui::Root::TryGet()) return;
    Painter(canvas).Run();
}

}  // namespace engine::window
