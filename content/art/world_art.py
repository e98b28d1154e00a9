#!/usr/bin/env python3
"""Writes the SVG sources of the world's pictures (content/sprites/*.svg): the home map's tiles and
buildings, the battle's board, blocks, balls, hero, aim, drops and effects.

An authoring helper, not a build step: the SVG files it writes are the editable sources, kept in
the repository and rendered to PNG by the build (cmake/Sprites.cmake). Each file is named by the
texture key that sprites use. An asset's name is unique across the bundles, so a picture named
like a template (a ball's, a block's, an effect's) goes to sprites/templates/ and ships in the
templates bundle beside its template; the others go to the "sprites" bundle. Its width and height are the size a sprite's rectangle counts in
(pixels at the sprite's pixels-per-unit); `data-scale` renders it that many times larger, so that
art shown larger than its rectangle stays sharp. Run it again after changing a shape or a colour
here; hand-edited SVGs are overwritten.

    content/art/world_art.py [content/sprites]
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "sprites")
TEMPLATES = {os.path.splitext(f)[0].lower() for f in os.listdir(os.path.join(HERE, "..", "templates")) if f.endswith(".json")}
INK = "#24152E"          # outlines
written = []


def svg(name, w, h, scale, body, defs="", note=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-scale="{scale}">\n')
    if note:
        text += f"  <!-- {note} -->\n"
    if defs:
        text += f"  <defs>{defs}</defs>\n"
    text += "  " + body + "\n</svg>\n"
    folder = os.path.join(OUT, "templates") if name.lower() in TEMPLATES else OUT
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)
    written.append(name)


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>'


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def pts(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def star(cx, cy, r_out, r_in, n, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ---------------------------------------------------------------- home map (32 pixels a unit)

def diamond(w, h, grow=0.0):
    return [(-grow, h / 2), (w / 2, h + grow), (w + grow, h / 2), (w / 2, -grow)]


def home_tiles():
    w, h = 32, 16
    rnd = random.Random(7)
    # Grass: light, so that the tile's own colour (two greens in a checker) shows through; tufts
    # and a soft lower edge make the cells readable without drawing a grid.
    tufts = []
    for _ in range(9):
        x, y = rnd.uniform(7, 25), rnd.uniform(4, 12)
        if abs(x - 16) / 16 + abs(y - 8) / 8 > 0.8:
            continue
        tufts.append(f'<path d="M{x:.1f} {y + 1.4:.1f} l0.6 -1.6 l0.5 1.2 l0.6 -1.5 l0.5 1.9" fill="none" '
                     f'stroke="#C8E8B0" stroke-width="0.35" stroke-linecap="round"/>')
    flowers = []
    for _ in range(2):
        x, y = rnd.uniform(10, 22), rnd.uniform(5, 11)
        flowers.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="0.45" fill="#FFF6D8"/>')
    grass = (f'<polygon points="{pts(diamond(w, h, 0.45))}" fill="url(#g)"/>'
             f'<polyline points="{pts([(0.6, h / 2 + 0.2), (w / 2, h - 0.2), (w - 0.6, h / 2 + 0.2)])}" fill="none" '
             f'stroke="#9CB98C" stroke-width="0.7" stroke-linejoin="round" opacity="0.55"/>'
             + "".join(tufts) + "".join(flowers))
    svg("HomeTile_Grass", w, h, 6, grass,
        linear("g", [(0, "#FFFFFF", 1), (1, "#E4EEDC", 1)]),
        "A grass cell of the home map, tinted by its tile's green.")

    # Paving: cobbles in their own colours.
    stones = []
    for row in range(4):
        for col in range(5):
            cx = 4 + col * 6 + (3 if row % 2 else 0)
            cy = 2.5 + row * 3.7
            if abs(cx - 16) / 16 + abs(cy - 8) / 8 > 0.86:
                continue
            shade = rnd.choice(["#D9CDB4", "#CFC2A6", "#E2D8C2", "#C7B99B"])
            stones.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="2.6" ry="1.45" fill="{shade}" '
                          f'stroke="#9C8E74" stroke-width="0.3"/>')
    paved = (f'<polygon points="{pts(diamond(w, h, 0.45))}" fill="#B3A587"/>'
             '<clipPath id="c"><polygon points="' + pts(diamond(w, h, 0.45)) + '"/></clipPath>'
             '<g clip-path="url(#c)">' + "".join(stones) + '</g>'
             f'<polyline points="{pts([(0.6, h / 2 + 0.2), (w / 2, h - 0.2), (w - 0.6, h / 2 + 0.2)])}" fill="none" '
             f'stroke="#7E7157" stroke-width="0.7" stroke-linejoin="round" opacity="0.6"/>')
    svg("HomeTile_Paved", w, h, 6, paved, note="A paved cell: the town square and its road.")

    # The editor's marks (tinted by their layer): a hatched cell and a plain one.
    hatch = "".join(f'<line x1="{x}" y1="16" x2="{x + 16}" y2="0" stroke="#FFFFFF" stroke-width="1.2"/>'
                    for x in range(-16, 33, 4))
    blocked = ('<clipPath id="c"><polygon points="' + pts(diamond(w, h)) + '"/></clipPath>'
               f'<polygon points="{pts(diamond(w, h))}" fill="#FFFFFF" fill-opacity="0.55"/>'
               '<g clip-path="url(#c)" opacity="0.9">' + hatch + '</g>'
               f'<polygon points="{pts(diamond(w, h, -0.6))}" fill="none" stroke="#FFFFFF" stroke-width="1"/>')
    svg("HomeTile_Blocked", w, h, 6, blocked, note="A cell nothing may be built on (the editor's mark).")
    svg("HomeTile_Occupied", w, h, 6,
        f'<polygon points="{pts(diamond(w, h, -0.4))}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="0.8" '
        f'fill-opacity="0.6"/>', note="A cell under a building (shown only while debugging).")


def iso_box(x0, x1, base_y, top_y, depth):
    """Left and right faces of an isometric box whose footprint's left and right corners are at
    x0 and x1 on the line y = base_y - depth (the bottom corner at base_y)."""
    mid = (x0 + x1) / 2
    h = base_y - top_y
    left = [(x0, base_y - depth), (mid, base_y), (mid, base_y - h), (x0, base_y - depth - h)]
    right = [(mid, base_y), (x1, base_y - depth), (x1, base_y - depth - h), (mid, base_y - h)]
    top = [(x0, base_y - depth - h), (mid, base_y - h), (x1, base_y - depth - h), (mid, base_y - 2 * depth - h)]
    return left, right, top


def town_hall():
    W = H = 128
    # Footprint: the lower half of the picture is the 4 x 4 cells' diamond.
    plinth = diamond(128, 64)
    plinth = [(x, y + 64) for x, y in plinth]
    inner = [(x, y + 64) for x, y in [(6, 32), (64, 61), (122, 32), (64, 3)]]
    left, right, top = iso_box(14, 114, 120, 78, 25)
    # The roof: a hip roof over the walls' top, with a short ridge.
    r_l, r_b, r_r, r_t = (8, 54), (64, 84), (120, 54), (64, 24)
    ridge_a, ridge_b = (50, 24), (78, 24)
    body = [
        f'<ellipse cx="64" cy="98" rx="62" ry="29" fill="#000000" opacity="0.18"/>',
        f'<polygon points="{pts(plinth)}" fill="#CDBB98"/>',
        f'<polygon points="{pts(inner)}" fill="#E6D8B8" stroke="#A8946E" stroke-width="1"/>',
        f'<polygon points="{pts(left)}" fill="url(#wallL)" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>',
        f'<polygon points="{pts(right)}" fill="url(#wallR)" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>',
        # stone base band
        f'<polygon points="{pts([(14, 95), (64, 120), (64, 112), (14, 87)])}" fill="#B9A98A" opacity="0.9"/>',
        f'<polygon points="{pts([(64, 120), (114, 95), (114, 87), (64, 112)])}" fill="#9E8E70" opacity="0.9"/>',
        # the door faces the road (the right face, by the bottom corner), with its steps
        f'<polygon points="{pts([(69, 118), (83, 111), (92, 115.5), (78, 122.5)])}" fill="#BFAF8E" stroke="#8E7C5C" stroke-width="0.8"/>',
        '<path d="M70 117 L70 100 Q75 90 82 94 L82 111 Z" fill="#6B3F1E" stroke="#2E1A0C" stroke-width="1.2"/>',
        '<path d="M76 97 L76 114" stroke="#3A2210" stroke-width="0.8"/>',
        '<circle cx="80" cy="104" r="0.9" fill="#FFD447"/>',
        # windows: arched, on both faces
        *[f'<path d="M{x} {y + 12} L{x} {y + 3} Q{x + 4} {y - 3} {x + 8} {y + 4} L{x + 8} {y + 16} Z" fill="#8FD3FF" stroke="#3C2A1A" stroke-width="1"/>'
          for x, y in ((20, 66), (33, 72.5), (46, 79))],
        *[f'<path d="M{x} {y + 12} L{x} {y + 3} Q{x + 4} {y - 7} {x + 8} {y - 1} L{x + 8} {y + 8} Z" fill="#6FB4E0" stroke="#3C2A1A" stroke-width="1"/>'
          for x, y in ((89, 76), (101, 70))],
        # a blue banner beside the door and lanterns
        '<path d="M86 92 L86 103 L88.5 101 L91 102 L91 90 Z" fill="#2F6FD0" stroke="#18306A" stroke-width="0.6"/>',
        '<circle cx="67" cy="99" r="1.6" fill="#FFE58A" stroke="#5A4020" stroke-width="0.5"/>',
        # the roof faces
        f'<polygon points="{pts([r_l, r_b, ridge_b, ridge_a])}" fill="url(#roofL)" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>',
        f'<polygon points="{pts([r_b, r_r, ridge_b])}" fill="url(#roofR)" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>',
        # roof tiles
        *[f'<path d="M{8 + i * 8} {54 + i * 4} L{50 + i * 2} {24}" stroke="#8E1E1E" stroke-width="0.6" opacity="0.6"/>'
          for i in range(1, 7)],
        *[f'<path d="M{64 + i * 8} {84 - i * 4} L{78} 24" stroke="#6A1414" stroke-width="0.6" opacity="0.6"/>'
          for i in range(1, 7)],
        # the clock gable
        f'<polygon points="{pts([(26, 60), (46, 70), (36, 44)])}" fill="#E9DDC2" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
        '<circle cx="36" cy="61" r="4.2" fill="#FFF7DC" stroke="#5A4020" stroke-width="1"/>',
        '<path d="M36 61 L36 58 M36 61 L38.4 62" stroke="#3A2A10" stroke-width="0.8" stroke-linecap="round"/>',
        # the tower with its flag
        f'<polygon points="{pts([(56, 30), (64, 34), (64, 12), (56, 8)])}" fill="#E9DDC2" stroke="{INK}" stroke-width="1.3"/>',
        f'<polygon points="{pts([(64, 34), (72, 30), (72, 8), (64, 12)])}" fill="#C9B894" stroke="{INK}" stroke-width="1.3"/>',
        f'<polygon points="{pts([(54, 9), (64, 14), (74, 9), (64, -2)])}" fill="#C2302F" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>',
        '<path d="M64 -2 L64 -12" stroke="#3A2A10" stroke-width="1"/>',
        '<path d="M64 -12 L74 -9 L64 -6 Z" fill="#FFD447" stroke="#8A5A00" stroke-width="0.6"/>',
        '<rect x="58.5" y="16" width="3" height="6" rx="1.5" fill="#3C2A1A"/>',
        '<rect x="66.5" y="16" width="3" height="6" rx="1.5" fill="#2C1E12"/>',
        # bushes
        '<circle cx="12" cy="100" r="5" fill="#4E9A3C" stroke="#2A5A1E" stroke-width="0.8"/>',
        '<circle cx="116" cy="101" r="5" fill="#4E9A3C" stroke="#2A5A1E" stroke-width="0.8"/>',
        '<circle cx="20" cy="104" r="4" fill="#5CAE46" stroke="#2A5A1E" stroke-width="0.8"/>',
    ]
    defs = (linear("wallL", [(0, "#FFF3D6", 1), (1, "#EAD6A8", 1)]) +
            linear("wallR", [(0, "#D9C293", 1), (1, "#BFA676", 1)]) +
            linear("roofL", [(0, "#F0524A", 1), (1, "#C2302F", 1)], 0, 1, 0, 0) +
            linear("roofR", [(0, "#A82424", 1), (1, "#8A1B1B", 1)], 0, 1, 0, 0))
    # The picture reaches above its box for the flag: drawn inside by moving everything down.
    svg("Build_TownHall", W, H, 6, '<g transform="translate(0 12) scale(1 0.906)">' + "".join(body) + "</g>", defs,
        "The town hall on its 4 x 4 cells: walls, a red hip roof, the clock gable and a flag.")


def tavern():
    W = H = 96
    plinth = [(x, y + 48) for x, y in diamond(96, 48)]
    left, right, top = iso_box(10, 86, 90, 60, 19)
    body = [
        '<ellipse cx="48" cy="73" rx="47" ry="22" fill="#000000" opacity="0.18"/>',
        f'<polygon points="{pts(plinth)}" fill="#A7C47E"/>',
        f'<polygon points="{pts([(x, y + 48) for x, y in [(6, 24), (48, 45), (90, 24), (48, 3)]])}" fill="#C9B48C" stroke="#927B55" stroke-width="0.8"/>',
        f'<polygon points="{pts(left)}" fill="url(#logL)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        f'<polygon points="{pts(right)}" fill="url(#logR)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        # log lines along both faces
        *[f'<path d="M10 {41 + 6 * k} L48 {60 + 6 * k}" stroke="#6E3E18" stroke-width="0.6" opacity="0.7"/>'
          for k in range(1, 5)],
        *[f'<path d="M48 {60 + 6 * k} L86 {41 + 6 * k}" stroke="#4E2A0E" stroke-width="0.6" opacity="0.7"/>'
          for k in range(1, 5)],
        # the door and the lit windows
        '<path d="M22 77 L22 64 Q27 58 32 66 L32 82 Z" fill="#4A2A12" stroke="#22120A" stroke-width="1"/>',
        '<circle cx="30" cy="74" r="0.8" fill="#FFD447"/>',
        '<path d="M36 64 L44 68 L44 76 L36 72 Z" fill="#FFD76A" stroke="#3A2210" stroke-width="0.9"/>',
        '<path d="M58 76 L58 68 L66 64 L66 72 Z" fill="#FFD76A" stroke="#3A2210" stroke-width="0.9"/>',
        '<path d="M72 69 L72 61 L80 57 L80 65 Z" fill="#FFD76A" stroke="#3A2210" stroke-width="0.9"/>',
        '<path d="M62 66 L62 74 M58 72 L66 68" stroke="#3A2210" stroke-width="0.6"/>',
        # the roof: a gable along the right
        f'<polygon points="{pts([(4, 42), (42, 62), (56, 26), (20, 8)])}" fill="url(#roofL)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        f'<polygon points="{pts([(42, 62), (92, 38), (76, 16), (56, 26)])}" fill="url(#roofR)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        *[f'<path d="M{4 + i * 7.6} {42 + i * 4} L{20 + i * 7.2} {8 + i * 3.6}" stroke="#2E5A12" stroke-width="0.6" opacity="0.6"/>'
          for i in range(1, 5)],
        # chimney with smoke
        f'<polygon points="{pts([(66, 20), (72, 23), (72, 8), (66, 5)])}" fill="#9A8A7A" stroke="{INK}" stroke-width="1"/>',
        f'<polygon points="{pts([(72, 23), (77, 20), (77, 5), (72, 8)])}" fill="#7A6A5A" stroke="{INK}" stroke-width="1"/>',
        '<circle cx="75" cy="0" r="3" fill="#E8E8E8" opacity="0.7"/><circle cx="79" cy="-5" r="2.2" fill="#E8E8E8" opacity="0.5"/>',
        # the sign: a mug on a board
        '<path d="M8 60 L8 50" stroke="#3A2210" stroke-width="1.2"/>',
        '<path d="M8 51 L16 55" stroke="#3A2210" stroke-width="1"/>',
        '<rect x="9" y="55" width="10" height="8" rx="1.5" fill="#E9B54A" stroke="#5A3A10" stroke-width="0.8"/>',
        '<rect x="11.5" y="56.5" width="4" height="5" rx="0.8" fill="#FFFFFF" stroke="#5A3A10" stroke-width="0.5"/>',
        '<path d="M15.5 57.5 q2 0.5 0 3" fill="none" stroke="#5A3A10" stroke-width="0.5"/>',
        # barrels
        '<ellipse cx="82" cy="80" rx="4" ry="5" fill="#A8692E" stroke="#4A2A10" stroke-width="0.8"/>',
        '<path d="M78.2 78 H85.8 M78.2 82 H85.8" stroke="#4A2A10" stroke-width="0.6"/>',
    ]
    defs = (linear("logL", [(0, "#C8874A", 1), (1, "#A8692E", 1)]) +
            linear("logR", [(0, "#94561F", 1), (1, "#7A4416", 1)]) +
            linear("roofL", [(0, "#8AC24A", 1), (1, "#5C8A2E", 1)], 0, 1, 0, 0) +
            linear("roofR", [(0, "#4E7A24", 1), (1, "#3E6419", 1)], 0, 1, 0, 0))
    svg("Build_Tavern", W, H, 6, '<g transform="translate(0 8) scale(1 0.917)">' + "".join(body) + "</g>", defs,
        "The tavern on its 3 x 3 cells: log walls, a green roof, a lit window, its sign and a chimney.")


def gold_ore():
    W = H = 96
    plinth = [(x, y + 48) for x, y in diamond(96, 48)]
    body = [
        '<ellipse cx="48" cy="74" rx="46" ry="21" fill="#000000" opacity="0.16"/>',
        f'<polygon points="{pts(plinth)}" fill="#B8A77E"/>',
        # the rocky hill the mine goes into
        f'<path d="M8 74 C6 56 16 40 30 34 C36 18 56 12 68 24 C80 24 92 40 90 60 L90 72 L48 94 Z" fill="url(#rock)" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        '<path d="M30 34 C34 40 40 42 46 40 M68 24 C66 32 70 38 76 40 M20 56 C26 58 30 56 34 52" stroke="#5E564C" stroke-width="0.9" fill="none"/>',
        # gold in the rock
        *[f'<polygon points="{pts(star(x, y, r, r * 0.55, 5))}" fill="#FFD447" stroke="#9A6A00" stroke-width="0.6"/>'
          for x, y, r in ((24, 48, 3), (62, 30, 2.6), (80, 52, 3.2), (40, 28, 2.2), (74, 66, 2.4))],
        # the mine's mouth with its timber frame, facing down the map
        '<path d="M40 84 L40 64 Q48 54 58 62 L58 80 Z" fill="#1E1612"/>',
        '<path d="M38 86 L38 62 M60 79 L60 58 M36 62 Q48 50 62 58" stroke="#8A5A2A" stroke-width="3" fill="none" stroke-linecap="round"/>',
        # rails and a cart of ore
        '<path d="M44 86 L66 97 M52 82 L74 93" stroke="#6E6660" stroke-width="1.2"/>',
        *[f'<path d="M{46 + i * 5} {85 + i * 2.5} l6 -3" stroke="#7A4A22" stroke-width="1"/>' for i in range(5)],
        f'<polygon points="{pts([(58, 84), (72, 91), (74, 84), (60, 77)])}" fill="#7A7270" stroke="{INK}" stroke-width="1"/>',
        '<circle cx="62" cy="78" r="2.6" fill="#FFD447" stroke="#9A6A00" stroke-width="0.5"/><circle cx="67" cy="80" r="2.2" fill="#FFC21E" stroke="#9A6A00" stroke-width="0.5"/>',
        '<circle cx="61" cy="87" r="1.5" fill="#3A3430"/><circle cx="71" cy="92" r="1.5" fill="#3A3430"/>',
        # a pickaxe leaning on the hill
        '<path d="M22 80 L32 62" stroke="#8A5A2A" stroke-width="1.6" stroke-linecap="round"/>',
        '<path d="M26 60 Q32 58 38 64" stroke="#9AA4B8" stroke-width="1.8" fill="none" stroke-linecap="round"/>',
    ]
    defs = linear("rock", [(0, "#A89C8C", 1), (1, "#6E6458", 1)])
    svg("Build_GoldOre", W, H, 6, "".join(body), defs,
        "The gold mine on its 3 x 3 cells: a rocky hill with gold, its timbered mouth, rails and a cart of ore.")


def garden():
    W = H = 64
    plinth = [(x, y + 32) for x, y in diamond(64, 32)]
    bed = [(x + 8, y + 36) for x, y in diamond(48, 24)]
    flowers = [(14, 48, "#FF6B6B"), (20, 52, "#FFE14D"), (26, 55, "#FF9AD5"), (38, 55, "#FFB84D"),
               (44, 52, "#FF6B6B"), (50, 48, "#FFE14D"), (32, 40, "#FF9AD5"), (22, 44, "#FFB84D"), (42, 44, "#FF6B6B")]
    body = [
        '<ellipse cx="32" cy="50" rx="31" ry="14" fill="#000000" opacity="0.16"/>',
        f'<polygon points="{pts(plinth)}" fill="#C9B48C"/>',
        # the hedge around the lawn
        f'<polygon points="{pts(diamond(60, 30, 0))}" transform="translate(2 33)" fill="#3E7A2E" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<polygon points="{pts(bed)}" fill="#8FD16A"/>',
        # flowers
        *[f'<circle cx="{x}" cy="{y}" r="2.4" fill="{c}" stroke="#5C3413" stroke-width="0.5"/>' for x, y, c in flowers],
        # the fountain in the middle: its basin, its column and its spray
        '<ellipse cx="32" cy="47" rx="9" ry="4.5" fill="#7CC0FF" stroke="#1B4491" stroke-width="1.2"/>',
        '<path d="M32 46 V30" stroke="#9AA4B8" stroke-width="3" stroke-linecap="round"/>',
        '<path d="M32 30 C26 26 24 34 26 40 M32 30 C38 26 40 34 38 40" stroke="#BDE3FF" stroke-width="1.6" fill="none" stroke-linecap="round"/>',
        '<circle cx="32" cy="29" r="2.2" fill="#BDE3FF"/>',
    ]
    svg("Build_Garden", W, H, 6, "".join(body), "",
        "The garden on its 2 x 2 cells: a lawn in a hedge, flower beds and a fountain.")


def market():
    W = H = 64
    plinth = [(x, y + 32) for x, y in diamond(64, 32)]
    left, right, top = iso_box(8, 56, 60, 44, 12)
    stripes = "".join(f'<polygon points="{pts([(4 + i * 6, 38 + i * 3), (10 + i * 6, 41 + i * 3), (22 + i * 4, 16 + i * 2), (18 + i * 4, 14 + i * 2)])}" '
                      f'fill="{"#E0303C" if i % 2 == 0 else "#FFF6E0"}"/>' for i in range(5))
    body = [
        '<ellipse cx="32" cy="50" rx="31" ry="14" fill="#000000" opacity="0.16"/>',
        f'<polygon points="{pts(plinth)}" fill="#C9B48C"/>',
        f'<polygon points="{pts(left)}" fill="#C8874A" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<polygon points="{pts(right)}" fill="#94561F" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        # goods on the counter
        '<circle cx="18" cy="38" r="2.6" fill="#E0303C" stroke="#6A1010" stroke-width="0.5"/><circle cx="23" cy="41" r="2.6" fill="#FFB030" stroke="#8A4A00" stroke-width="0.5"/>',
        '<circle cx="28" cy="43" r="2.4" fill="#8AD04A" stroke="#2E5A12" stroke-width="0.5"/>',
        # posts and the striped awning
        '<path d="M6 42 V20 M34 56 V30 M58 42 V22" stroke="#6E3E18" stroke-width="1.6"/>',
        f'<polygon points="{pts([(2, 38), (34, 54), (46, 24), (16, 10)])}" fill="#FFF6E0" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        stripes,
        f'<polygon points="{pts([(34, 54), (62, 40), (52, 16), (46, 24)])}" fill="#C02430" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<polygon points="{pts([(2, 38), (34, 54), (46, 24), (16, 10)])}" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>',
        # crates and a coin sign
        f'<polygon points="{pts([(44, 58), (52, 54), (52, 48), (44, 52)])}" fill="#B5702F" stroke="{INK}" stroke-width="0.8"/>',
        '<circle cx="30" cy="12" r="5" fill="#FFD447" stroke="#9A6A00" stroke-width="1"/><path d="M30 9 V15" stroke="#9A6A00" stroke-width="1"/>',
    ]
    svg("Build_Market", W, H, 6, '<g transform="translate(0 4) scale(1 0.94)">' + "".join(body) + "</g>", "",
        "The market on its 2 x 2 cells: a stall with a striped awning, its goods and a coin sign.")


# ---------------------------------------------------------------- the battle (100 pixels a unit)

# The board as the battle lays it out, in pixels of the background (900 x 1600, its top left at
# world (-4.465, 6.4)): 6 x 7 cells of 135 x 128.5 between the walls.
BG_W, BG_H = 900, 1600
FIELD_L, FIELD_R, FIELD_T, FIELD_B = 45.0, 855.0, 298.75, 1198.25
CELL_W, CELL_H = 135.0, 128.5
HERO_Y = 1273.25
LINE_Y = 1333.25


# A chapter's look: the scenery over the board, the floor's flags, the walls' stone and the lights.
THEMES = {
    0: dict(name="the training yard", sky=("#5DB8F5", "#BFE6FF"), far="#8FA8C8", floor=("#D6BE8A", "#CCB27C"),
            seam="#9A8456", shine="#F4E2B4", crack="#A8905E", wall=("#9C9484", "#C4BCAA"), mortar="#6E6656",
            ledge=("#A89470", "#7E6C4E"), ground="#6E5E42", pebble="#5E5038", light="banner", dots="#FFFFFF",
            vignette=0.25),
    1: dict(name="the dark forest", sky=("#071A1E", "#17403E"), far="#0C2A28", floor=("#2F4A3A", "#2A4234"),
            seam="#1A2C22", shine="#4E7258", crack="#1A2C22", wall=("#3A2A1E", "#5E4632"), mortar="#22180E",
            ledge=("#3E3424", "#2A2216"), ground="#1E1A10", pebble="#2E2818", light="lantern", dots="#C8FF8A",
            vignette=0.5),
    2: dict(name="the lava mountains", sky=("#1A0606", "#7A2410"), far="#3A0E08", floor=("#3A3030", "#332A2A"),
            seam="#1E1616", shine="#5A4A48", crack="#FF6A1E", wall=("#2E2424", "#4E3A36"), mortar="#A8381A",
            ledge=("#4A3632", "#2E2220"), ground="#1E1414", pebble="#2E2020", light="brazier", dots="#FFB040",
            vignette=0.5),
}


def scenery(t, rnd):
    """What lies above the top wall, under the HUD."""
    out = [f'<rect width="{BG_W}" height="300" fill="url(#sky)"/>']
    if t["light"] == "banner":
        for i in range(5):
            cx, cy = rnd.uniform(40, BG_W - 40), rnd.uniform(30, 150)
            out.append("".join(f'<circle cx="{cx + dx:.0f}" cy="{cy + dy:.0f}" r="{r}" fill="#FFFFFF" opacity="0.85"/>'
                               for dx, dy, r in ((0, 0, 26), (28, 6, 22), (-26, 8, 20), (10, -14, 20))))
        # battlements of the castle around the yard
        crenels = "".join(f'<rect x="{x}" y="170" width="40" height="26" fill="{t["far"]}"/>' for x in range(0, BG_W, 70))
        out.append(f'<rect x="0" y="196" width="{BG_W}" height="110" fill="{t["far"]}"/>' + crenels)
        out.append(f'<rect x="120" y="120" width="80" height="80" fill="{t["far"]}"/><rect x="700" y="110" width="90" height="90" fill="{t["far"]}"/>')
        out.append('<path d="M160 120 V80 L196 92 L160 100" fill="#E0303C"/><path d="M745 110 V70 L781 82 L745 90" fill="#2F6FD0"/>')
    elif t["light"] == "lantern":
        out.append('<circle cx="700" cy="80" r="44" fill="#E8F4D8" opacity="0.9"/><circle cx="700" cy="80" r="70" fill="#E8F4D8" opacity="0.12"/>')
        for layer, (shade, base, hmin, hmax) in enumerate(((t["far"], 250, 90, 170), ("#081C1A", 300, 120, 220))):
            x = -30
            while x < BG_W + 30:
                h = rnd.uniform(hmin, hmax)
                w = rnd.uniform(50, 80)
                out.append(f'<path d="M{x:.0f} {base} L{x + w / 2:.0f} {base - h:.0f} L{x + w:.0f} {base} Z" fill="{shade}"/>')
                x += w * 0.7
    else:
        out.append(f'<path d="M-20 300 L160 90 L240 150 L330 60 L420 160 L560 40 L700 170 L780 110 L920 300 Z" fill="{t["far"]}"/>')
        out.append('<ellipse cx="560" cy="44" rx="26" ry="7" fill="#FFB040"/><ellipse cx="560" cy="30" rx="40" ry="26" fill="#FF6A1E" opacity="0.25"/>')
        out.append('<path d="M548 46 C540 80 552 110 536 170 M572 46 C580 90 566 120 590 180" stroke="#FF6A1E" stroke-width="5" fill="none" opacity="0.85"/>')
        out.append('<path d="M330 62 C324 90 336 110 326 140" stroke="#FF6A1E" stroke-width="3" fill="none" opacity="0.6"/>')
        out.append(f'<path d="M-20 300 L90 200 L200 250 L300 190 L460 260 L620 210 L760 250 L920 200 V300 Z" fill="#220808"/>')
    for _ in range(36):
        out.append(f'<circle cx="{rnd.uniform(0, BG_W):.0f}" cy="{rnd.uniform(10, 240):.0f}" r="{rnd.uniform(1, 2.8):.1f}" '
                   f'fill="{t["dots"]}" opacity="{rnd.uniform(0.15, 0.6):.2f}"/>')
    return "".join(out)


def light(t, x, y):
    if t["light"] == "banner":
        return (f'<path d="M{x - 14:.1f} {y - 50:.1f} h28 v70 l-14 -12 l-14 12 Z" fill="#C2302F" stroke="{INK}" stroke-width="2.5"/>'
                f'<path d="M{x - 8:.1f} {y - 36:.1f} h16 M{x - 8:.1f} {y - 26:.1f} h16" stroke="#FFD447" stroke-width="3"/>')
    flame = "url(#flame)" if t["light"] == "brazier" else "url(#wisp)"
    return (f'<circle cx="{x:.1f}" cy="{y - 18:.1f}" r="62" fill="url(#glow)"/>'
            f'<rect x="{x - 5:.1f}" y="{y - 8:.1f}" width="10" height="34" rx="3" fill="#4A3A2A" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x - 11:.1f} {y - 8:.1f} h22 l-4 8 h-14 Z" fill="#7A7A90" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x:.1f} {y - 40:.1f} C{x + 12:.1f} {y - 26:.1f} {x + 10:.1f} {y - 10:.1f} {x:.1f} {y - 9:.1f} '
            f'C{x - 10:.1f} {y - 10:.1f} {x - 12:.1f} {y - 24:.1f} {x:.1f} {y - 40:.1f} Z" fill="{flame}"/>')


def battle_background(index):
    t = THEMES[index]
    rnd = random.Random(11 + index)
    parts = [f'<rect width="{BG_W}" height="{BG_H}" fill="{t["ledge"][1]}"/>', scenery(t, rnd)]
    # the floor of the field: a flagstone a cell, in a faint checker
    parts.append(f'<rect x="{FIELD_L}" y="{FIELD_T}" width="{FIELD_R - FIELD_L}" height="{FIELD_B - FIELD_T}" fill="{t["seam"]}"/>')
    for r in range(7):
        for c in range(6):
            x, y = FIELD_L + c * CELL_W, FIELD_T + r * CELL_H
            shade = t["floor"][(r + c) % 2]
            parts.append(f'<rect x="{x + 3:.2f}" y="{y + 3:.2f}" width="{CELL_W - 6:.2f}" height="{CELL_H - 6:.2f}" rx="10" '
                         f'fill="{shade}"/>')
            parts.append(f'<path d="M{x + 14:.1f} {y + 12:.1f} h{CELL_W - 56:.1f}" stroke="{t["shine"]}" stroke-width="3" '
                         f'stroke-linecap="round" opacity="0.5"/>')
            if rnd.random() < 0.4:
                cx, cy = x + rnd.uniform(30, CELL_W - 30), y + rnd.uniform(30, CELL_H - 30)
                parts.append(f'<path d="M{cx:.0f} {cy:.0f} l{rnd.uniform(-16, 16):.0f} {rnd.uniform(6, 18):.0f} '
                             f'l{rnd.uniform(-12, 12):.0f} {rnd.uniform(6, 16):.0f}" stroke="{t["crack"]}" stroke-width="2.5" '
                             f'fill="none" opacity="0.8"/>')
            if t["light"] == "lantern" and rnd.random() < 0.3:
                parts.append(f'<ellipse cx="{x + rnd.uniform(20, CELL_W - 20):.0f}" cy="{y + CELL_H - 16:.0f}" rx="{rnd.uniform(12, 24):.0f}" '
                             f'ry="6" fill="#3E6A3A" opacity="0.8"/>')
    parts.append(f'<rect x="{FIELD_L}" y="{FIELD_T}" width="{FIELD_R - FIELD_L}" height="{FIELD_B - FIELD_T}" fill="url(#vignette)"/>')
    # the hero's ledge below the red line monsters must not cross
    parts.append(f'<rect x="0" y="{FIELD_B}" width="{BG_W}" height="{BG_H - FIELD_B}" fill="url(#ledge)"/>')
    for i in range(12):
        x = i * 80 - 20
        parts.append(f'<rect x="{x}" y="{FIELD_B + 22:.0f}" width="76" height="44" rx="6" fill="{t["ledge"][0]}" opacity="0.7"/>')
        parts.append(f'<rect x="{x + 40}" y="{FIELD_B + 72:.0f}" width="76" height="44" rx="6" fill="{t["ledge"][0]}" opacity="0.5"/>')
    parts.append(f'<rect x="{FIELD_L}" y="{FIELD_B - 16:.2f}" width="{FIELD_R - FIELD_L}" height="32" fill="url(#danger)"/>')
    parts.append(f'<rect x="{FIELD_L}" y="{FIELD_B - 4:.2f}" width="{FIELD_R - FIELD_L}" height="8" fill="#FF4A5E" opacity="0.9"/>')
    parts.append(f'<ellipse cx="{BG_W / 2 + 3.5}" cy="{HERO_Y + 26:.0f}" rx="80" ry="22" fill="url(#spot)"/>')
    parts.append(f'<ellipse cx="{BG_W / 2 + 3.5}" cy="{HERO_Y + 26:.0f}" rx="62" ry="16" fill="none" stroke="#9FE8FF" stroke-width="3" opacity="0.7"/>')
    parts.append(f'<rect x="0" y="{LINE_Y + 80:.0f}" width="{BG_W}" height="{BG_H - LINE_Y - 80:.0f}" fill="{t["ground"]}"/>')
    for _ in range(12):
        parts.append(f'<ellipse cx="{rnd.uniform(30, BG_W - 30):.0f}" cy="{rnd.uniform(LINE_Y + 110, BG_H - 30):.0f}" '
                     f'rx="{rnd.uniform(14, 30):.0f}" ry="{rnd.uniform(6, 12):.0f}" fill="{t["pebble"]}"/>')
    # the walls: columns at the sides and a lintel over the board
    top = FIELD_T - 50
    parts.append(wall_column(0, top, FIELD_L, FIELD_B + 12 - top, "wallL", t["mortar"]))
    parts.append(wall_column(FIELD_R, top, BG_W - FIELD_R, FIELD_B + 12 - top, "wallR", t["mortar"]))
    parts.append(f'<rect x="0" y="{top:.2f}" width="{BG_W}" height="50" fill="url(#lintel)" stroke="{INK}" stroke-width="3"/>')
    for i in range(12):
        x = i * 78 + (39 if i % 2 else 0)
        parts.append(f'<path d="M{x} {top:.2f} v25 M{x + 39} {top + 25:.2f} v25" stroke="{t["mortar"]}" stroke-width="3"/>')
    parts.append(f'<path d="M0 {top + 25:.2f} H{BG_W}" stroke="{t["mortar"]}" stroke-width="2.5"/>')
    parts.append(f'<path d="M0 {top + 4:.2f} H{BG_W}" stroke="#FFFFFF" stroke-width="3" opacity="0.25"/>')
    for y in (520, 900):
        for x in (FIELD_L / 2, FIELD_R + (BG_W - FIELD_R) / 2):
            parts.append(light(t, x, y))
    glow = {"banner": "#FFFFFF", "lantern": "#B8FF8A", "brazier": "#FF8A2A"}[t["light"]]
    defs = (linear("sky", [(0, t["sky"][0], 1), (1, t["sky"][1], 1)]) +
            radial("vignette", [(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", t["vignette"])], 0.5, 0.5, 0.75) +
            linear("ledge", [(0, t["ledge"][0], 1), (1, t["ledge"][1], 1)]) +
            linear("danger", [(0, "#FF3050", 0), (0.5, "#FF3050", 0.4), (1, "#FF3050", 0)]) +
            radial("spot", [(0, "#9FE8FF", 0.45), (1, "#9FE8FF", 0)]) +
            linear("wallL", [(0, t["wall"][0], 1), (1, t["wall"][1], 1)], 0, 0, 1, 0) +
            linear("wallR", [(0, t["wall"][1], 1), (1, t["wall"][0], 1)], 0, 0, 1, 0) +
            linear("lintel", [(0, t["wall"][1], 1), (1, t["wall"][0], 1)]) +
            radial("flame", [(0, "#FFF6C0", 1), (0.4, "#FFC640", 1), (1, "#FF5A1E", 0)]) +
            radial("wisp", [(0, "#FFFFFF", 1), (0.4, "#C8FF8A", 1), (1, "#4ACF5A", 0)]) +
            radial("glow", [(0, glow, 0.4), (1, glow, 0)]))
    svg(f"BG_Battle_{index}", BG_W, BG_H, 1.2, "".join(parts), defs,
        f"The battle's background in {t['name']}: the scenery under the HUD, the 6 x 7 board between "
        "its walls, the red line and the hero's ledge.")


def wall_column(x, y, w, h, fill, mortar="#2A2248"):
    out = [f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="url(#{fill})" stroke="{INK}" stroke-width="3"/>']
    row = 0
    yy = y
    while yy < y + h:
        out.append(f'<path d="M{x:.2f} {yy:.2f} h{w:.2f}" stroke="{mortar}" stroke-width="2.5"/>')
        off = (w / 2) if row % 2 else 0
        out.append(f'<path d="M{x + off + w / 4:.2f} {yy:.2f} v40" stroke="{mortar}" stroke-width="2.5"/>')
        yy += 40
        row += 1
    return "".join(out)


def walls():
    # For the walls' own renderers, should they get one: the same stone as the background's.
    defs = linear("w", [(0, "#3A3064", 1), (0.5, "#5A4C8C", 1), (1, "#3A3064", 1)], 0, 0, 1, 0)
    svg("Wall", 50, 1135, 1.2, wall_column(0, 0, 50, 1135, "w"), defs, "A side wall of the board (0.5 x 11.35 units).")
    top = [f'<rect width="910" height="50" fill="url(#t)" stroke="{INK}" stroke-width="3"/>']
    for i in range(12):
        top.append(f'<path d="M{i * 78 + (39 if i % 2 else 0)} 0 v50" stroke="#2A2248" stroke-width="3"/>')
    svg("Wall_Top", 910, 50, 1.2, "".join(top), linear("t", [(0, "#6A5C9E", 1), (1, "#42367A", 1)]),
        "The wall over the board (9.1 x 0.5 units).")


# ---------------------------------------------------------------- blocks: 130 x 124 (a cell), bosses 265 x 252

def eyes(cx, cy, gap, r, look=(0, 0.25), angry=False, color="#FFFFFF", pupil=INK, brow=INK):
    out = []
    for s in (-1, 1):
        x = cx + s * gap
        out.append(f'<ellipse cx="{x:.1f}" cy="{cy:.1f}" rx="{r:.1f}" ry="{r * 1.12:.1f}" fill="{color}" stroke="{INK}" stroke-width="{r * 0.28:.1f}"/>')
        out.append(f'<circle cx="{x + look[0] * r:.1f}" cy="{cy + look[1] * r:.1f}" r="{r * 0.5:.1f}" fill="{pupil}"/>')
        out.append(f'<circle cx="{x + look[0] * r - r * 0.18:.1f}" cy="{cy + look[1] * r - r * 0.22:.1f}" r="{r * 0.17:.1f}" fill="#FFFFFF"/>')
        if angry:
            out.append(f'<path d="M{x - s * r * 1.1:.1f} {cy - r * 0.9:.1f} L{x + s * r * 0.9:.1f} {cy - r * 1.6:.1f}" '
                       f'stroke="{brow}" stroke-width="{r * 0.45:.1f}" stroke-linecap="round"/>')
    return "".join(out)


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" opacity="0.3"/>'


# Clip frames a monster shows while the clip plays (the window draws "<texture>_<clip>" when it
# exists): flashing pale and flinching when hurt, grey and sinking when it dies.
CLIP_LOOKS = {
    "Hurt": ('<filter id="clip"><feColorMatrix type="matrix" values="0.45 0 0 0 0.55  0 0.45 0 0 0.55  0 0 0.45 0 0.55  0 0 0 1 0"/></filter>',
             'rotate(-7 65 112) translate(0 3)', "flashing pale and flinching as it is hit"),
    "Die": ('<filter id="clip"><feColorMatrix type="matrix" values="0.3 0.4 0.1 0 0.05  0.3 0.4 0.1 0 0.05  0.3 0.4 0.1 0 0.08  0 0 0 0.7 0"/></filter>',
            'translate(65 118) scale(1.08 0.78) translate(-65 -118)', "grey and sinking as it dies"),
}


def block(name, body, defs, note, boss=False, clips=()):
    """A block's picture: one cell (130 x 124), or a boss's 2 x 2 cells drawn from the same design;
    with the frames of `clips` beside it."""
    w, h = (265, 252) if boss else (130, 124)
    wrap = (lambda b: b) if not boss else (lambda b: f'<g transform="scale({265 / 130:.4f} {252 / 124:.4f})">{b}</g>')
    scale = 1.6 if boss else 2
    svg(name, w, h, scale, wrap(body), defs, note)
    for clip in clips:
        filt, move, how = CLIP_LOOKS[clip]
        svg(f"{name}_{clip}", w, h, scale, wrap(f'<g filter="url(#clip)" transform="{move}">{body}</g>'), defs + filt,
            f"{note} The {clip} clip's frame: {how}.")


def monsters():
    # Slime: a green jelly.
    block("Monster_Slime",
          shadow(65, 112, 46, 9) +
          f'<path d="M16 108 C10 70 34 26 65 26 C96 26 120 70 114 108 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M32 60 C38 44 50 36 62 34" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.7"/>'
          '<circle cx="90" cy="50" r="4" fill="#FFFFFF" opacity="0.6"/>' +
          eyes(65, 70, 19, 11) +
          f'<path d="M52 92 Q65 102 78 92" stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>',
          radial("b", [(0, "#B8F58A", 1), (0.7, "#5CCB3A", 1), (1, "#3A9A22", 1)], 0.4, 0.35, 0.7),
          "A slime: a green jelly with big eyes.", clips=("Hurt", "Die"))

    # Gargoyle: grey stone, horns and bat wings.
    block("Monster_Gargoyle",
          shadow(65, 114, 44, 8) +
          f'<path d="M8 40 L34 58 L30 76 L10 70 L18 62 L4 56 Z" fill="#7C7FA0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M122 40 L96 58 L100 76 L120 70 L112 62 L126 56 Z" fill="#6A6D8E" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M36 34 L30 8 L50 28 Z M94 34 L100 8 L80 28 Z" fill="#E6E0D0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M28 110 C24 60 40 28 65 28 C90 28 106 60 102 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M46 40 l6 8 M82 44 l-5 7 M58 98 l6 -6 l4 5" stroke="#5A5C78" stroke-width="2.5" fill="none"/>' +
          eyes(65, 62, 16, 9, (0, 0.3), angry=True, color="#FFE06A", pupil="#B02020") +
          f'<path d="M50 86 L56 80 L62 86 L68 80 L74 86 L80 80" stroke="{INK}" stroke-width="4" fill="none" stroke-linejoin="round"/>',
          radial("b", [(0, "#C8CADC", 1), (1, "#7E819E", 1)], 0.4, 0.35, 0.75),
          "A gargoyle: horned grey stone with bat wings.", clips=("Hurt", "Die"))

    # Lava giant: dark rock with molten seams.
    block("Monster_Golem",
          shadow(65, 114, 50, 8) +
          f'<path d="M10 60 L24 46 L34 62 L30 92 L14 92 Z" fill="#4A3632" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>'
          f'<path d="M120 60 L106 46 L96 62 L100 92 L116 92 Z" fill="#3A2A26" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>'
          '<path d="M14 80 L24 74 L30 82 M116 80 L106 74 L100 82" stroke="#FF8A2A" stroke-width="2.5" fill="none"/>'
          f'<path d="M28 110 L24 50 L40 26 L90 26 L106 50 L102 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M40 26 L52 52 L44 80 L50 108 M90 26 L80 46 L88 74 L80 108 M52 52 L80 46 M44 80 L66 90 L88 74" stroke="#FFB040" stroke-width="3.5" fill="none" stroke-linejoin="round"/>'
          '<path d="M40 26 L52 52 L44 80 L50 108 M90 26 L80 46 L88 74 L80 108 M52 52 L80 46 M44 80 L66 90 L88 74" stroke="#FF5A1E" stroke-width="1.5" fill="none"/>'
          '<path d="M40 56 L56 60 L40 64 Z M90 56 L74 60 L90 64 Z" fill="#FFE14D" stroke="#A03A0A" stroke-width="1.5"/>',
          radial("b", [(0, "#6A5450", 1), (1, "#2E2220", 1)], 0.4, 0.3, 0.8),
          "A lava giant: heaped dark rock with molten seams and burning eyes.", clips=("Hurt", "Die"))

    # Mimic: a chest that bites.
    block("Monster_Mimic",
          shadow(65, 114, 50, 8) +
          f'<path d="M14 62 L116 62 L112 110 L18 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M18 62 L24 68 L30 62 L36 68 L42 62 L48 68 L54 62 L60 68 L66 62 L72 68 L78 62 L84 68 L90 62 L96 68 L102 62 L108 68 L114 62" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
          '<path d="M40 66 C50 84 80 84 90 66 Z" fill="#C0304A"/>'
          '<path d="M58 70 C60 84 72 90 76 78" stroke="#FF7A90" stroke-width="7" stroke-linecap="round" fill="none"/>'
          f'<path d="M12 60 C12 28 118 28 118 60 L116 52 L14 52 Z" fill="url(#lid)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M12 50 C18 20 112 20 118 50" fill="url(#lid)" stroke="{INK}" stroke-width="5"/>'
          '<path d="M38 26 V56 M92 26 V56" stroke="#F4C542" stroke-width="6"/><path d="M38 66 V108 M92 66 V108" stroke="#F4C542" stroke-width="6"/>'
          + eyes(65, 40, 16, 8, (0, 0.35), angry=True, color="#FFF080", pupil="#8A0010"),
          radial("b", [(0, "#C8853A", 1), (1, "#8A5420", 1)], 0.5, 0.3, 0.8) +
          linear("lid", [(0, "#D9964A", 1), (1, "#9E6428", 1)]),
          "A mimic: a treasure chest with teeth, a tongue and eyes on its lid.", clips=("Hurt", "Die"))

    # Knight: a helmet with a plume, a shield.
    block("Monster_Knight",
          shadow(65, 114, 46, 8) +
          f'<path d="M65 12 C84 10 94 20 88 30 C80 22 70 22 65 24 Z" fill="#E0303C" stroke="{INK}" stroke-width="3.5"/>'
          f'<path d="M26 108 C22 60 36 28 65 28 C94 28 108 60 104 108 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<rect x="34" y="54" width="62" height="16" rx="6" fill="#1E1A30" stroke="{INK}" stroke-width="3"/>'
          '<circle cx="52" cy="62" r="4" fill="#FF5A5A"/><circle cx="78" cy="62" r="4" fill="#FF5A5A"/>'
          '<path d="M65 30 V54 M65 70 V106" stroke="#8C96B0" stroke-width="4"/>'
          '<path d="M44 80 h42 M44 90 h42" stroke="#8C96B0" stroke-width="3" opacity="0.8"/>'
          '<path d="M38 40 C44 34 52 32 58 32" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.7"/>'
          f'<path d="M86 76 L116 72 L114 100 C110 110 100 114 100 114 C100 114 90 110 88 100 Z" fill="#2F6FD0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          '<path d="M101 78 V108 M90 90 H112" stroke="#FFD447" stroke-width="4"/>',
          linear("b", [(0, "#E4E8F4", 1), (1, "#9AA4BE", 1)]),
          "A knight: a steel helmet with a red plume and glowing eyes, and a blue shield.", clips=("Hurt", "Die"))

    # Archers: a hood and a bow; the skeleton archer's face is a skull.
    def archer(name, hood, hood_dark, bow, face, note):
        block(name,
              shadow(65, 114, 44, 8) +
              f'<path d="M104 22 C124 50 124 86 104 112" stroke="{bow}" stroke-width="6" fill="none" stroke-linecap="round"/>'
              '<path d="M104 22 L104 112" stroke="#F4F0E0" stroke-width="2"/>'
              f'<path d="M24 110 C20 70 30 40 46 26 L65 14 L84 26 C100 40 110 70 106 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
              f'<path d="M38 74 C38 50 50 38 65 38 C80 38 92 50 92 74 C92 86 80 92 65 92 C50 92 38 86 38 74 Z" fill="#1E1424" stroke="{hood_dark}" stroke-width="3"/>'
              + face +
              f'<path d="M30 100 L100 100" stroke="{hood_dark}" stroke-width="5"/>'
              '<path d="M40 32 C46 26 54 22 60 20" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.5"/>'
              f'<path d="M96 66 L122 60 M118 56 L124 60 L118 64" stroke="#F4F0E0" stroke-width="3" fill="none" stroke-linecap="round"/>',
              linear("b", [(0, hood, 1), (1, hood_dark, 1)]), note, clips=("Hurt", "Die"))

    skull = ('<path d="M46 66 C46 48 84 48 84 66 L82 80 L74 86 H56 L48 80 Z" fill="#EDE6D6" stroke="#24152E" stroke-width="3"/>'
             '<ellipse cx="56" cy="67" rx="6" ry="5" fill="#1E1424"/><ellipse cx="74" cy="67" rx="6" ry="5" fill="#1E1424"/>'
             '<circle cx="56" cy="67" r="2.4" fill="#FF5A3A"/><circle cx="74" cy="67" r="2.4" fill="#FF5A3A"/>'
             '<path d="M63 73 L65 77 L67 73 Z" fill="#24152E"/><path d="M57 80 V85 M62 80 V86 M68 80 V86 M73 80 V85" stroke="#24152E" stroke-width="2"/>')
    glare = ('<ellipse cx="53" cy="66" rx="6" ry="4" fill="#9FF8FF"/><ellipse cx="77" cy="66" rx="6" ry="4" fill="#9FF8FF"/>'
             '<path d="M46 58 L58 62 M84 58 L72 62" stroke="#9FF8FF" stroke-width="3" stroke-linecap="round"/>')
    archer("Monster_Archer", "#8A7A5A", "#4A3A22", "#A8692E", skull, "A skeleton archer: a skull in a worn hood, and a bow.")
    archer("Monster_IceArcher", "#A8E4FF", "#3A7ABF", "#BFF4FF", glare, "A frost archer: a pale blue hood, icy eyes and an icy bow.")

    # Shadow mage: a dark robe and hood, glowing eyes, a staff with a violet orb.
    block("Monster_Mage",
          shadow(65, 114, 44, 8) +
          '<path d="M18 28 V112" stroke="#4A2A1A" stroke-width="6" stroke-linecap="round"/>'
          '<circle cx="18" cy="24" r="16" fill="url(#aura)"/>'
          '<circle cx="18" cy="24" r="10" fill="url(#orb)" stroke="#2A0E4A" stroke-width="3"/>'
          f'<path d="M28 112 C26 76 36 40 52 24 L65 10 L78 24 C94 40 104 76 102 112 Z" fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M40 70 C40 46 52 34 65 34 C78 34 90 46 90 70 C90 84 78 90 65 90 C52 90 40 84 40 70 Z" fill="#0E0818" stroke="#6A3A9E" stroke-width="3"/>'
          '<path d="M50 62 Q56 56 60 64 Q54 66 50 62 Z M80 62 Q74 56 70 64 Q76 66 80 62 Z" fill="#D08AFF"/>'
          '<circle cx="56" cy="62" r="1.6" fill="#FFFFFF"/><circle cx="74" cy="62" r="1.6" fill="#FFFFFF"/>'
          '<path d="M54 78 Q65 84 76 78" stroke="#6A3A9E" stroke-width="2.5" fill="none"/>'
          '<path d="M44 96 L86 96 M48 104 L82 104" stroke="#6A3A9E" stroke-width="3" opacity="0.8"/>'
          '<path d="M52 20 L60 14" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.4"/>',
          linear("b", [(0, "#4A2A7A", 1), (1, "#1E0E36", 1)]) +
          radial("orb", [(0, "#FFFFFF", 1), (0.5, "#C08AFF", 1), (1, "#6A20C0", 1)], 0.35, 0.35, 0.7) +
          radial("aura", [(0, "#C08AFF", 0.7), (1, "#C08AFF", 0)]),
          "A shadow mage: a dark hood with violet eyes and a staff with a glowing orb.", clips=("Hurt", "Die"))


def bosses():
    block("Boss_SlimeKing",
          shadow(65, 114, 58, 10) +
          f'<path d="M6 110 C2 66 28 30 65 30 C102 30 128 66 124 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>'
          '<path d="M22 70 C28 52 42 42 56 40" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.7"/>'
          f'<path d="M38 36 L34 10 L50 24 L65 4 L80 24 L96 10 L92 36 Z" fill="url(#crown)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          '<circle cx="65" cy="24" r="4" fill="#FF3A5A"/><circle cx="46" cy="28" r="3" fill="#3AC0FF"/><circle cx="84" cy="28" r="3" fill="#3AC0FF"/>'
          + eyes(65, 70, 22, 11, (0, 0.3), angry=True) +
          f'<path d="M46 92 Q65 106 84 92 Q65 98 46 92 Z" fill="#2A5A1A" stroke="{INK}" stroke-width="3.5"/>',
          radial("b", [(0, "#C8FF9A", 1), (0.7, "#4EC02E", 1), (1, "#2A8A1A", 1)], 0.4, 0.35, 0.7) +
          linear("crown", [(0, "#FFE98A", 1), (1, "#E0A010", 1)]),
          "The slime king: a huge slime with a golden crown.", boss=True, clips=("Hurt", "Die"))

    block("Boss_LavaLord",
          shadow(65, 114, 56, 10) +
          f'<path d="M34 34 L20 6 L46 26 Z M96 34 L110 6 L84 26 Z" fill="#3A2A2A" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M10 110 C6 70 26 28 65 28 C104 28 124 70 120 110 Z" fill="url(#b)" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>'
          '<path d="M24 96 L40 80 L36 64 M106 96 L92 82 L96 60 M58 106 L66 92 L60 84" stroke="#FFD447" stroke-width="4" fill="none" stroke-linejoin="round"/>'
          '<path d="M24 96 L40 80 L36 64 M106 96 L92 82 L96 60 M58 106 L66 92 L60 84" stroke="#FF7A1E" stroke-width="2" fill="none"/>'
          + eyes(65, 60, 20, 10, (0, 0.3), angry=True, color="#FFF6A0", pupil="#C01010") +
          f'<path d="M42 80 L88 80 L80 96 L50 96 Z" fill="#5A0A0A" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
          '<path d="M48 80 L52 88 L56 80 L60 88 L64 80 L68 88 L72 80 L76 88 L80 80" fill="#FFFFFF"/>'
          '<path d="M52 96 L56 90 L60 96 M70 96 L74 90 L78 96" fill="#FFFFFF"/>',
          radial("b", [(0, "#FF9A3A", 1), (0.6, "#D8341A", 1), (1, "#6A140A", 1)], 0.5, 0.4, 0.75),
          "The lava lord: molten rock with horns, glowing cracks and a fanged grin.", boss=True, clips=("Hurt", "Die"))

    block("Boss_Lich",
          shadow(65, 114, 54, 10) +
          f'<path d="M12 112 C14 60 28 20 65 12 C102 20 116 60 118 112 Z" fill="url(#b)" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>'
          f'<path d="M34 76 C34 44 46 32 65 32 C84 32 96 44 96 76 C96 92 84 100 65 100 C46 100 34 92 34 76 Z" fill="#120A1E" stroke="#6A3A9E" stroke-width="3"/>'
          '<path d="M44 54 C44 40 86 40 86 54 L84 76 L74 84 H56 L46 76 Z" fill="#EDE6D6" stroke="#24152E" stroke-width="3"/>'
          '<ellipse cx="55" cy="60" rx="7" ry="6" fill="#0A0512"/><ellipse cx="75" cy="60" rx="7" ry="6" fill="#0A0512"/>'
          '<circle cx="55" cy="60" r="3.5" fill="#7CFF8A"/><circle cx="75" cy="60" r="3.5" fill="#7CFF8A"/>'
          '<path d="M63 66 L65 72 L67 66 Z" fill="#24152E"/>'
          '<path d="M54 78 V84 M60 78 V85 M66 78 V85 M72 78 V84" stroke="#24152E" stroke-width="2"/>'
          f'<path d="M44 40 L48 22 L56 34 L65 18 L74 34 L82 22 L86 40 Z" fill="#7CFF8A" stroke="{INK}" stroke-width="3" stroke-linejoin="round" opacity="0.9"/>'
          '<path d="M20 110 C30 100 40 108 50 100 C60 108 70 100 80 108 C90 100 100 108 110 100" stroke="#7CFF8A" stroke-width="3" fill="none" opacity="0.6"/>',
          linear("b", [(0, "#5A2A8A", 1), (1, "#24103E", 1)]),
          "The lich: a skull in a dark hood with a ghostly crown and green eyes.", boss=True, clips=("Hurt", "Die"))


def props():
    block("Block_Stone",
          shadow(65, 116, 52, 7) +
          f'<rect x="8" y="10" width="114" height="104" rx="14" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
          '<rect x="16" y="18" width="98" height="88" rx="9" fill="none" stroke="#D6D8E6" stroke-width="3" opacity="0.5"/>'
          '<path d="M8 60 H48 L56 44 M56 44 H122 M48 60 L62 114 M84 44 L90 10 M96 60 L122 76 M90 60 L96 60 L98 86 L122 90" '
          'stroke="#5E6078" stroke-width="3.5" fill="none" stroke-linejoin="round"/>'
          '<path d="M20 30 C26 22 36 18 46 18" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.6"/>',
          linear("b", [(0, "#B8BACC", 1), (1, "#7C7E96", 1)]),
          "A stone block: a grey cracked cube that takes hits.")

    block("Prop_Ball",
          shadow(65, 112, 38, 8) +
          f'<path d="M38 112 L44 90 H86 L92 112 Z" fill="#6A5C9E" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
          '<circle cx="65" cy="58" r="40" fill="url(#glow)"/>'
          f'<circle cx="65" cy="58" r="28" fill="url(#b)" stroke="#2A6AA8" stroke-width="4"/>'
          '<circle cx="55" cy="48" r="8" fill="#FFFFFF" opacity="0.85"/>'
          f'<circle cx="96" cy="28" r="15" fill="#FFD447" stroke="{INK}" stroke-width="3.5"/>'
          f'<path d="M96 20 V36 M88 28 H104" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>',
          radial("b", [(0, "#FFFFFF", 1), (0.6, "#CFEFFF", 1), (1, "#6BB8F0", 1)], 0.35, 0.35, 0.7) +
          radial("glow", [(0, "#9FE8FF", 0.7), (1, "#9FE8FF", 0)]),
          "A ball pickup: a glowing ball on a pedestal with a plus badge.")

    block("Prop_Box",
          shadow(65, 114, 50, 8) +
          f'<rect x="14" y="52" width="102" height="58" rx="6" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
          f'<path d="M12 56 C12 22 118 22 118 56 Z" fill="url(#lid)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M38 28 V108 M92 28 V108" stroke="#F4C542" stroke-width="7"/>'
          f'<rect x="54" y="46" width="22" height="24" rx="4" fill="#FFD447" stroke="{INK}" stroke-width="3.5"/>'
          '<circle cx="65" cy="56" r="3.5" fill="#5A3A10"/><path d="M65 58 V64" stroke="#5A3A10" stroke-width="3"/>'
          '<path d="M24 34 C30 28 40 26 48 26" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.5"/>',
          linear("b", [(0, "#C8853A", 1), (1, "#8A5420", 1)]) + linear("lid", [(0, "#E4A458", 1), (1, "#A8692E", 1)]),
          "A treasure box: a chest with gold bands and a lock.")


# ---------------------------------------------------------------- balls: 30 x 30 (the enemy's 40 x 40)

def ball(name, inner, outer, rim, extra="", note="", size=30):
    c = size / 2
    r = size / 2 - 2
    body = (f'<circle cx="{c}" cy="{c}" r="{r + 1.5}" fill="url(#glow)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 1}" fill="url(#b)" stroke="{rim}" stroke-width="2"/>' + extra +
            f'<ellipse cx="{c - r * 0.35:.2f}" cy="{c - r * 0.4:.2f}" rx="{r * 0.32:.2f}" ry="{r * 0.22:.2f}" fill="#FFFFFF" opacity="0.85"/>')
    defs = (radial("b", [(0, inner, 1), (0.65, outer, 1), (1, rim, 1)], 0.4, 0.38, 0.65) +
            radial("glow", [(0.6, outer, 0.55), (1, outer, 0)]))
    svg(name, size, size, 3, body, defs, note)


def balls():
    ball("Bullet_Normal", "#FFFFFF", "#BDEBFF", "#3A8AD0", note="The plain ball: white and blue.")
    ball("Bullet_Fire", "#FFF3B0", "#FF8A1E", "#C0300A",
         '<path d="M15 6 C19 11 21 14 18 18 C21 17 21 21 17 24 C12 24 9 20 11 16 C12 18 14 18 14 15 C12 12 14 9 15 6 Z" fill="#FFE14D" opacity="0.9"/>',
         "The fire ball: orange with a flame.")
    ball("Bullet_Ice", "#FFFFFF", "#A8ECFF", "#3A9ACF",
         '<path d="M15 7 L15 23 M8 11 L22 19 M8 19 L22 11" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.9"/>',
         "The ice ball: pale blue with a frost star.")
    ball("Bullet_Thunder", "#FFFBD0", "#FFE14D", "#C08A00",
         '<path d="M17 5 L10 16 H15 L13 25 L21 13 H16 Z" fill="#FFFFFF" stroke="#8A5A00" stroke-width="0.9" stroke-linejoin="round"/>',
         "The thunder ball: yellow with a bolt.")
    ball("Bullet_Bomb", "#8A8AA0", "#3A3A4E", "#15151E",
         '<path d="M19 7 C22 3 25 4 26 2" stroke="#C8A060" stroke-width="1.6" fill="none"/>'
         '<circle cx="26" cy="2.5" r="2.2" fill="#FFD447"/><circle cx="26" cy="2.5" r="1" fill="#FFFFFF"/>',
         "The bomb: black with a lit fuse.")
    ball("Bullet_Split", "#FFE0F8", "#FF6AD0", "#A01A8A",
         '<path d="M15 6 V24" stroke="#FFFFFF" stroke-width="1.6" stroke-dasharray="2 2"/>'
         '<circle cx="10.5" cy="15" r="2.2" fill="#FFFFFF" opacity="0.9"/><circle cx="19.5" cy="15" r="2.2" fill="#FFFFFF" opacity="0.9"/>',
         "The split ball: pink, halved by a dashed line.")
    ball("Bullet_SplitPiece", "#FFEAF8", "#FF9AE0", "#C03AA8",
         '<circle cx="15" cy="15" r="3" fill="#FFFFFF" opacity="0.8"/>', "A piece of a split ball.")
    ball("Bullet_LaserH", "#F0FFF0", "#6CFF8A", "#1A9A3A",
         '<rect x="4" y="13" width="22" height="4" rx="2" fill="#FFFFFF" opacity="0.95"/>',
         "The horizontal laser ball: green with a bar across.")
    ball("Bullet_LaserV", "#F0FFF0", "#6CFF8A", "#1A9A3A",
         '<rect x="13" y="4" width="4" height="22" rx="2" fill="#FFFFFF" opacity="0.95"/>',
         "The vertical laser ball: green with an upright bar.")
    spikes = star(20, 20, 19, 12, 8)
    svg("Bullet_Enemy", 40, 40, 3,
        f'<polygon points="{pts(spikes)}" fill="#7A1A2A" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
        '<circle cx="20" cy="20" r="11" fill="url(#b)" stroke="#3A0A14" stroke-width="1.5"/>'
        '<circle cx="20" cy="20" r="4" fill="#FFE14D"/><ellipse cx="16" cy="15" rx="3" ry="2" fill="#FFFFFF" opacity="0.6"/>',
        radial("b", [(0, "#FF8A9A", 1), (1, "#B0102A", 1)], 0.4, 0.4, 0.65),
        "An enemy's shot: a dark red spiked orb with a burning core.")


# ---------------------------------------------------------------- the hero (three layers of one 90 x 50 picture)

def hero():
    note = ("A layer of the hero: body, head and weapon share one 90 x 50 box and are drawn over each "
            "other in that order.")
    svg("Char1_Body", 90, 50, 4,
        shadow(45, 47, 26, 3) +
        f'<path d="M24 48 C22 34 30 26 45 26 C60 26 68 34 66 48 Z" fill="url(#cape)" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<path d="M30 48 C30 36 36 30 45 30 C54 30 60 36 60 48 Z" fill="url(#armour)" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M45 30 V48" stroke="#2A4A8A" stroke-width="1.5"/>'
        '<path d="M33 40 H57" stroke="#C89A2A" stroke-width="2.5"/>'
        '<circle cx="45" cy="40" r="2.2" fill="#FFD447" stroke="#8A5A00" stroke-width="0.8"/>'
        f'<ellipse cx="28" cy="33" rx="6" ry="4.5" fill="#6FA8FF" stroke="{INK}" stroke-width="2"/>'
        f'<ellipse cx="62" cy="33" rx="6" ry="4.5" fill="#6FA8FF" stroke="{INK}" stroke-width="2"/>',
        linear("cape", [(0, "#E0303C", 1), (1, "#8A1420", 1)]) + linear("armour", [(0, "#A8C8FF", 1), (1, "#3A6AC0", 1)]),
        note)
    svg("Char1_Head", 90, 50, 4,
        f'<circle cx="45" cy="17" r="13" fill="#F6D3B0" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M31 16 C31 4 59 4 59 16 C56 11 50 9 45 10 C40 9 34 11 31 16 Z" fill="#7A4A22" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M30 14 C30 0 60 0 60 14 L58 11 C54 5 36 5 32 11 Z" fill="url(#helm)" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
        '<path d="M45 2 C50 -2 56 0 58 4" stroke="#E0303C" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
        + eyes(45, 19, 5, 2.6, (0, -0.3)) +
        '<path d="M42 25 Q45 27 48 25" stroke="#8A3A2A" stroke-width="1.4" fill="none" stroke-linecap="round"/>'
        '<circle cx="36" cy="23" r="2" fill="#FF9A8A" opacity="0.6"/><circle cx="54" cy="23" r="2" fill="#FF9A8A" opacity="0.6"/>',
        linear("helm", [(0, "#E4E8F4", 1), (1, "#8C96B0", 1)]), note)
    svg("Char1_Weapon", 90, 50, 4,
        f'<path d="M62 40 L70 6 L78 8 L74 42 Z" fill="url(#gun)" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<rect x="67" y="2" width="12" height="7" rx="2" fill="#FFD447" stroke="{INK}" stroke-width="2" transform="rotate(8 73 5)"/>'
        '<path d="M70 20 L77 21 M69 27 L76 28" stroke="#3A6AC0" stroke-width="1.6"/>'
        '<circle cx="73" cy="14" r="2.3" fill="#6CF2FF" stroke="#1C7A8A" stroke-width="0.8"/>'
        f'<ellipse cx="66" cy="38" rx="5" ry="4" fill="#F6D3B0" stroke="{INK}" stroke-width="1.8"/>',
        linear("gun", [(0, "#E4E8F4", 1), (1, "#7C86A0", 1)], 0, 0, 1, 0), note)

    svg("Aim_Marker", 40, 40, 3,
        '<circle cx="20" cy="20" r="14" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>'
        '<circle cx="20" cy="20" r="14" fill="none" stroke="#6CF2FF" stroke-width="1.5"/>'
        '<path d="M20 2 V11 M20 29 V38 M2 20 H11 M29 20 H38" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
        '<circle cx="20" cy="20" r="3" fill="#FF5A6E"/>',
        note="Where the aim meets the board.")
    svg("Aim_Arrow", 40, 40, 3,
        '<path d="M20 3 L35 30 L20 23 L5 30 Z" fill="#FFFFFF" stroke="#1C7A8A" stroke-width="2.5" stroke-linejoin="round"/>'
        '<path d="M20 9 L29 26 L20 21 Z" fill="#9FF2FF"/>',
        note="The head of the aim line.")
    dots = "".join(f'<circle cx="{8 + i * 16}" cy="8" r="4.2" fill="#FFFFFF"/>' for i in range(4))
    svg("Aim_Line", 64, 16, 3, dots, note="The aim line's texture: four dots a unit along the line.")

    svg("Item", 60, 60, 3,
        '<circle cx="30" cy="30" r="28" fill="url(#glow)"/>'
        f'<circle cx="30" cy="30" r="20" fill="url(#b)" stroke="#8A5A00" stroke-width="3"/>'
        '<circle cx="30" cy="30" r="14" fill="none" stroke="#FFF3B0" stroke-width="2" opacity="0.8"/>'
        '<path d="M26 22 H34 M30 20 V40 M25 37 H35" stroke="#A06A00" stroke-width="3" stroke-linecap="round"/>'
        '<ellipse cx="23" cy="21" rx="5" ry="3" fill="#FFFFFF" opacity="0.7"/>',
        radial("b", [(0, "#FFF6B0", 1), (0.6, "#FFD447", 1), (1, "#E09A10", 1)], 0.4, 0.35, 0.7) +
        radial("glow", [(0.6, "#FFE14D", 0.6), (1, "#FFE14D", 0)]),
        "A dropped coin.")


# ---------------------------------------------------------------- effects: 100 x 100

def fx(name, body, defs, note):
    svg(name, 100, 100, 2, body, defs, note)


def burst(name, core, edge, spikes=10, note=""):
    fx(name,
       '<circle cx="50" cy="50" r="46" fill="url(#g)"/>'
       f'<polygon points="{pts(star(50, 50, 44, 18, spikes))}" fill="{edge}" opacity="0.85"/>'
       f'<polygon points="{pts(star(50, 50, 30, 14, spikes, -90 + 180 / spikes))}" fill="{core}"/>'
       '<circle cx="50" cy="50" r="10" fill="#FFFFFF"/>',
       radial("g", [(0, core, 0.8), (1, edge, 0)]), note)


def ring(name, colour, inner="#FFFFFF", note="", dash=""):
    fx(name,
       '<circle cx="50" cy="50" r="46" fill="url(#g)"/>'
       f'<circle cx="50" cy="50" r="36" fill="none" stroke="{colour}" stroke-width="7"{dash}/>'
       f'<circle cx="50" cy="50" r="26" fill="none" stroke="{inner}" stroke-width="3" opacity="0.8"/>',
       radial("g", [(0.4, colour, 0), (0.8, colour, 0.45), (1, colour, 0)]), note)


def puff(name, colour, note):
    """A ring of smoke puffs around a clear middle, so what it wraps shows through."""
    rnd = random.Random(len(name))
    blobs = []
    for i in range(10):
        a = math.radians(i * 36 + rnd.uniform(-8, 8))
        r = rnd.uniform(30, 36)
        blobs.append(f'<circle cx="{50 + r * math.cos(a):.1f}" cy="{52 + r * math.sin(a) * 0.8:.1f}" '
                     f'r="{rnd.uniform(9, 14):.1f}" fill="{colour}" opacity="{rnd.uniform(0.55, 0.8):.2f}"/>')
    fx(name, '<ellipse cx="50" cy="52" rx="40" ry="33" fill="url(#g)"/>' + "".join(blobs),
       radial("g", [(0.55, colour, 0), (1, colour, 0.35)]), note)


def icon_fx(name, colour, shape, note):
    fx(name,
       '<circle cx="50" cy="50" r="46" fill="url(#g)"/>' + shape,
       radial("g", [(0, colour, 0.6), (1, colour, 0)]), note)


def effects():
    puff("Effect_ChuXian_Smoke", "#E8E4F4", "Smoke where a monster appears.")
    puff("Effect_XiaoShi_Smoke", "#B8B0CC", "Smoke where a monster vanishes.")
    icon_fx("Effect_HuiFu", "#6CFF8A",
            f'<path d="M40 20 H60 V40 H80 V60 H60 V80 H40 V60 H20 V40 H40 Z" fill="#6CFF8A" stroke="#1A7A3A" stroke-width="4" stroke-linejoin="round"/>',
            "Healing: a green cross.")
    burst("Effect_KaiQiang_01_Begin", "#FFF6C0", "#FFB040", 8, "The muzzle flash of the first shot.")
    icon_fx("Effect_WenHao", "#FFFFFF",
            f'<circle cx="50" cy="48" r="30" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M40 38 C40 26 62 26 62 38 C62 46 50 46 50 56" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<circle cx="50" cy="66" r="4" fill="{INK}"/>',
            "A question mark over a puzzled monster.")
    burst("FX_Skill_Shoot", "#E0FFFF", "#6CF2FF", 12, "A skill's shot.")
    ring("FX_Skill_Summon", "#D7A6FF", note="A skill's summoning circle.", dash=' stroke-dasharray="10 6"')
    icon_fx("FX_Buff_Atk", "#FF5A5A",
            '<path d="M50 14 L70 42 H58 V84 H42 V42 H30 Z" fill="#FF5A5A" stroke="#8A1414" stroke-width="4" stroke-linejoin="round"/>',
            "Attack up: a red arrow.")
    icon_fx("FX_Buff_Burn", "#FF8A1E",
            '<path d="M50 12 C66 30 72 44 64 60 C72 58 74 70 66 80 C56 90 36 88 30 74 C26 62 34 54 38 50 C38 58 42 62 46 60 C40 46 44 28 50 12 Z" fill="#FF8A1E" stroke="#A0300A" stroke-width="3.5"/>'
            '<path d="M50 48 C58 58 58 70 50 78 C42 72 44 60 50 48 Z" fill="#FFE14D"/>',
            "Burning: a flame.")
    icon_fx("FX_Buff_Def", "#6FA8FF",
            '<path d="M50 14 L80 24 V50 C80 68 66 80 50 88 C34 80 20 68 20 50 V24 Z" fill="#6FA8FF" stroke="#1E3A7A" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M50 26 V76 M30 46 H70" stroke="#FFFFFF" stroke-width="5" opacity="0.85"/>',
            "Defence up: a shield.")
    icon_fx("FX_Buff_Freeze", "#A8ECFF",
            '<path d="M50 12 V88 M17 31 L83 69 M17 69 L83 31" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M50 12 V88 M17 31 L83 69 M17 69 L83 31" stroke="#6CCFFF" stroke-width="3" stroke-linecap="round"/>',
            "Frozen: an ice crystal.")
    fx("FX_Buff_Shield",
       '<circle cx="50" cy="50" r="44" fill="url(#g)" stroke="#9FE8FF" stroke-width="4"/>'
       '<path d="M24 36 C30 24 40 18 52 16" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.8"/>',
       radial("g", [(0.5, "#9FE8FF", 0.05), (1, "#9FE8FF", 0.5)]), "A shield bubble.")
    puff("FX_Burn", "#FF8A3A", "Fire on a monster.")
    fx("FX_Dark",
       '<circle cx="50" cy="50" r="46" fill="url(#g)"/>'
       '<path d="M50 50 m-30 0 a30 30 0 1 1 30 30 a20 20 0 1 1 -20 -20 a10 10 0 1 1 10 10" stroke="#C08AFF" stroke-width="5" fill="none"/>',
       radial("g", [(0, "#3A0A5A", 0.9), (1, "#3A0A5A", 0)]), "Dark magic: a violet swirl.")
    burst("FX_Explosion", "#FFE14D", "#FF5A1E", 12, "An explosion.")
    icon_fx("FX_Freeze", "#A8ECFF",
            f'<polygon points="{pts(star(50, 50, 40, 16, 6))}" fill="#CFF6FF" stroke="#3A9ACF" stroke-width="3" stroke-linejoin="round"/>',
            "Ice on a monster.")
    burst("FX_Hit_Fire", "#FFE14D", "#FF6A1E", 8, "A fire ball's hit.")
    burst("FX_Hit_Hero", "#FFFFFF", "#FF3A5A", 8, "The hero is hit.")
    burst("FX_Hit_Hero_Boss", "#FFD0D8", "#C0102A", 12, "The hero is hit by a boss.")
    burst("FX_Hit_Ice", "#FFFFFF", "#6CCFFF", 8, "An ice ball's hit.")
    burst("FX_Hit_Normal", "#FFFFFF", "#BDEBFF", 6, "A plain ball's hit.")
    burst("FX_Hit_Thunder", "#FFFBD0", "#FFE14D", 6, "A thunder ball's hit.")
    fx("FX_Holy",
       '<circle cx="50" cy="50" r="46" fill="url(#g)"/>'
       + "".join(f'<path d="M50 50 L{50 + 46 * math.cos(math.radians(a)):.1f} {50 + 46 * math.sin(math.radians(a)):.1f}" '
                 f'stroke="#FFF6C0" stroke-width="4" opacity="0.8"/>' for a in range(0, 360, 30)) +
       '<circle cx="50" cy="50" r="14" fill="#FFFFFF"/>',
       radial("g", [(0, "#FFF6C0", 0.9), (1, "#FFE14D", 0)]), "Holy light: rays from a bright core.")
    fx("FX_Laser_H",
       '<rect x="0" y="34" width="100" height="32" fill="url(#g)"/><rect x="0" y="44" width="100" height="12" rx="6" fill="#FFFFFF"/>',
       linear("g", [(0, "#6CFF8A", 0), (0.5, "#6CFF8A", 0.9), (1, "#6CFF8A", 0)]), "A laser across the board.")
    fx("FX_Laser_V",
       '<rect x="34" y="0" width="32" height="100" fill="url(#g)"/><rect x="44" y="0" width="12" height="100" rx="6" fill="#FFFFFF"/>',
       linear("g", [(0, "#6CFF8A", 0), (0.5, "#6CFF8A", 0.9), (1, "#6CFF8A", 0)], 0, 0, 1, 0), "A laser down the board.")
    ring("FX_Summon", "#7CFF8A", note="A monster is summoned.", dash=' stroke-dasharray="14 6"')
    fx("FX_Thunder_Chain",
       '<path d="M10 20 L40 44 L30 54 L62 74 L54 82 L92 92" stroke="#FFE14D" stroke-width="9" fill="none" stroke-linejoin="round" opacity="0.6"/>'
       '<path d="M10 20 L40 44 L30 54 L62 74 L54 82 L92 92" stroke="#FFFFFF" stroke-width="3.5" fill="none" stroke-linejoin="round"/>',
       "", "Lightning jumping between monsters.")


def main():
    os.makedirs(OUT, exist_ok=True)
    home_tiles()
    town_hall()
    tavern()
    gold_ore()
    garden()
    market()
    for index in THEMES:
        battle_background(index)
    walls()
    monsters()
    bosses()
    props()
    balls()
    hero()
    effects()
    print(f"{len(written)} pictures in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
