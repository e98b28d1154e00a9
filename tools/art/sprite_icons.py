#!/usr/bin/env python3
"""Writes the SVG sources of the "Sprite" UI package's icons (content/ui/FGUI/Sprite/*.svg).

An authoring helper, not a build step: the SVG files it writes are the editable sources, kept in
the repository and rendered to PNG by the build. Run it again after changing a shape or a colour
here; hand-edited SVGs are overwritten, so edit one by hand only when it leaves this family.

    tools/art/sprite_icons.py [content/ui/FGUI]
"""
import json
import os
import sys

RARITY = {  # grade -> (light, dark, rim)
    1: ("#C9D1D9", "#7D8894", "#4A525B"),
    2: ("#8BE08F", "#2FA545", "#1B6A2B"),
    3: ("#86C5FF", "#2F74E0", "#1B4491"),
    4: ("#D7A6FF", "#8E45E0", "#562591"),
    5: ("#FFD27A", "#F08A1C", "#9A4E08"),
}
OUTLINE = "#2A1C3A"

# Silhouettes of the equipment parts in a 128 x 128 box.
PARTS = {
    "Weapon": '<path d="M88 18 L104 22 L100 38 L58 80 L48 70 Z" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
              '<path d="M34 70 L58 94" stroke="{rim}" stroke-width="10" stroke-linecap="round"/>'
              '<path d="M44 84 L26 102" stroke="#7A4A22" stroke-width="11" stroke-linecap="round"/>'
              '<circle cx="24" cy="104" r="7" fill="{fill}" stroke="{rim}" stroke-width="4"/>'
              '<path d="M92 28 L60 60" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>',
    "Cap": '<path d="M20 86 C20 46 40 24 64 24 C88 24 108 46 108 86 Z" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
           '<rect x="12" y="82" width="104" height="18" rx="9" fill="{fill}" stroke="{rim}" stroke-width="5"/>'
           '<path d="M64 26 V84" stroke="{rim}" stroke-width="5"/>'
           '<path d="M40 44 C46 36 54 32 60 32" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6" fill="none"/>',
    "Clothes": '<path d="M40 20 L52 28 H76 L88 20 L112 40 L100 58 L92 52 V108 H36 V52 L28 58 L16 40 Z" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
               '<path d="M52 28 L64 44 L76 28" stroke="{rim}" stroke-width="5" fill="none" stroke-linejoin="round"/>'
               '<path d="M36 80 H92" stroke="{rim}" stroke-width="5"/>',
    "Ring": '<circle cx="64" cy="74" r="32" fill="none" stroke="{rim}" stroke-width="18"/>'
            '<circle cx="64" cy="74" r="32" fill="none" stroke="{fill}" stroke-width="10"/>'
            '<path d="M48 36 L64 18 L80 36 L64 50 Z" fill="#9FE8FF" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>',
    "Cuff": '<path d="M28 40 C28 30 100 30 100 40 V88 C100 98 28 98 28 88 Z" fill="{fill}" stroke="{rim}" stroke-width="5"/>'
            '<path d="M28 56 C44 62 84 62 100 56 M28 74 C44 80 84 80 100 74" stroke="{rim}" stroke-width="5" fill="none"/>'
            '<circle cx="64" cy="66" r="8" fill="#FFE58A" stroke="{rim}" stroke-width="4"/>',
    "Shoe": '<path d="M36 18 H68 V70 L104 84 C112 88 112 106 100 106 H28 C22 106 22 100 24 94 L36 70 Z" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M24 96 H110" stroke="{rim}" stroke-width="5"/>'
            '<path d="M36 30 H68" stroke="{rim}" stroke-width="5"/>',
}


def svg(size, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <!-- {comment} -->\n{body}\n</svg>\n')


def gradient(gid, top, bottom, radial=False):
    if radial:
        return (f'<radialGradient id="{gid}" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def scaled(shape, size):
    """A 128-box shape drawn in a box of `size`."""
    if size == 128:
        return shape
    return f'<g transform="scale({size / 128:.4f})">{shape}</g>'


def part(name, fill, rim):
    return PARTS[name].format(fill=fill, rim=rim)


def rarity_square(grade, size):
    light, dark, rim = RARITY[grade]
    return (f'<defs>{gradient("r", light, dark)}</defs>'
            f'<rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="{size // 7}" fill="url(#r)" stroke="{rim}" stroke-width="6"/>'
            f'<rect x="18" y="14" width="{size - 36}" height="{size // 6}" rx="{size // 12}" fill="#FFFFFF" opacity="0.3"/>')


def rarity_circle(grade, size):
    light, dark, rim = RARITY[grade]
    c = size / 2
    return (f'<defs>{gradient("r", light, dark, radial=True)}</defs>'
            f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="url(#r)" stroke="{rim}" stroke-width="6"/>'
            f'<ellipse cx="{c}" cy="{c * 0.55}" rx="{c * 0.55}" ry="{c * 0.22}" fill="#FFFFFF" opacity="0.3"/>')


def quality_badge(grade, size):
    light, dark, rim = RARITY[grade]
    c = size / 2
    stars = []
    for i in range(grade):
        x = c + (i - (grade - 1) / 2) * 24
        stars.append(star(x, c + 44, 11, "#FFE14D", "#8A5A00"))
    return (f'<defs>{gradient("r", light, dark)}</defs>'
            f'<path d="M{c} 10 L{size - 22} {c - 30} L{size - 22} {c + 26} L{c} {size - 34} L22 {c + 26} L22 {c - 30} Z" '
            f'fill="url(#r)" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M{c} 34 L{c + 26} {c - 6} L{c} {c + 18} L{c - 26} {c - 6} Z" fill="#FFFFFF" opacity="0.55"/>'
            + "".join(stars))


def star(cx, cy, r, fill, rim):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{rim}" stroke-width="3" stroke-linejoin="round"/>'


def slot(partName, size, grade=None):
    rim = RARITY[grade][2] if grade else "#5B4A78"
    edge = RARITY[grade][1] if grade else "#8C7BB0"
    return (f'<rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="{size // 7}" fill="#2C2344" stroke="{edge}" stroke-width="8"/>'
            f'<rect x="14" y="14" width="{size - 28}" height="{size - 28}" rx="{size // 9}" fill="none" stroke="{rim}" stroke-width="3"/>'
            f'<g opacity="0.35" transform="translate({(size - 100) / 2} {(size - 100) / 2}) scale({100 / 128:.4f})">'
            f'{part(partName, "#CFC6E6", "#CFC6E6")}</g>')


def coin():
    return (f'<defs>{gradient("g", "#FFE98A", "#F0A81C", radial=True)}</defs>'
            '<circle cx="64" cy="68" r="50" fill="#A86A06"/>'
            '<circle cx="64" cy="62" r="50" fill="url(#g)" stroke="#A86A06" stroke-width="5"/>'
            '<circle cx="64" cy="62" r="34" fill="none" stroke="#C98A10" stroke-width="5"/>'
            + star(64, 62, 22, "#FFF4B8", "#C98A10"))


def diamond():
    return ('<path d="M30 40 L48 20 H80 L98 40 L64 110 Z" fill="#5FD6FF" stroke="#1C6E9A" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M30 40 H98 M48 20 L56 40 L64 110 M80 20 L72 40 L64 110" stroke="#1C6E9A" stroke-width="3" fill="none"/>'
            '<path d="M48 20 L56 40 H30 Z" fill="#FFFFFF" opacity="0.55"/>')


def heart(fill="#FF5A6E", rim="#9A1C30"):
    return (f'<path d="M64 108 C20 78 12 56 18 40 C26 20 52 18 64 38 C76 18 102 20 110 40 C116 56 108 78 64 108 Z" '
            f'fill="{fill}" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>'
            '<ellipse cx="40" cy="42" rx="10" ry="7" fill="#FFFFFF" opacity="0.55"/>')


def cross(fill="#4CD964", rim="#1E7A34"):
    return (f'<circle cx="64" cy="64" r="52" fill="#E9FFF0" stroke="{rim}" stroke-width="5"/>'
            f'<path d="M52 26 H76 V52 H102 V76 H76 V102 H52 V76 H26 V52 H52 Z" fill="{fill}" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>')


def chest():
    return ('<rect x="16" y="52" width="96" height="56" rx="8" fill="#B5702F" stroke="#5C3413" stroke-width="5"/>'
            '<path d="M16 58 C16 24 112 24 112 58 Z" fill="#D08A44" stroke="#5C3413" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M16 60 H112" stroke="#FFD24A" stroke-width="8"/>'
            '<path d="M40 30 V108 M88 30 V108" stroke="#FFD24A" stroke-width="6"/>'
            '<rect x="54" y="52" width="20" height="24" rx="4" fill="#FFE58A" stroke="#5C3413" stroke-width="4"/>')


def ball(fill="#CFEFFF", rim="#2C5E8C"):
    return (f'<defs>{gradient("b", "#FFFFFF", fill, radial=True)}</defs>'
            f'<circle cx="64" cy="64" r="48" fill="url(#b)" stroke="{rim}" stroke-width="6"/>'
            '<ellipse cx="48" cy="44" rx="14" ry="9" fill="#FFFFFF" opacity="0.8"/>')


def log():
    return ('<rect x="14" y="40" width="86" height="52" rx="26" fill="#A66A34" stroke="#5C3413" stroke-width="5"/>'
            '<ellipse cx="100" cy="66" rx="16" ry="26" fill="#E8B877" stroke="#5C3413" stroke-width="5"/>'
            '<ellipse cx="100" cy="66" rx="8" ry="14" fill="none" stroke="#A66A34" stroke-width="3"/>'
            '<path d="M30 54 H78 M36 76 H70" stroke="#7A4A22" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M60 40 L66 26 L74 30" stroke="#5C8A2E" stroke-width="5" fill="none" stroke-linecap="round"/>')


def book():
    return ('<path d="M20 26 H60 C64 26 64 30 64 32 V108 C64 104 60 102 56 102 H20 Z" fill="#6A4BD8" stroke="#2E1E6E" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M108 26 H68 C64 26 64 30 64 32 V108 C64 104 68 102 72 102 H108 Z" fill="#8266F0" stroke="#2E1E6E" stroke-width="5" stroke-linejoin="round"/>'
            + star(86, 62, 16, "#FFE14D", "#8A5A00")
            + '<path d="M30 44 H52 M30 58 H52 M30 72 H48" stroke="#CFC2FF" stroke-width="4" stroke-linecap="round"/>')


def flask():
    return ('<path d="M52 18 H76 V46 L104 96 C108 104 102 112 94 112 H34 C26 112 20 104 24 96 L52 46 Z" fill="#E9E4FF" stroke="#3A2A6E" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M36 80 H92 L100 96 C102 102 98 106 94 106 H34 C30 106 26 102 28 96 Z" fill="#B05CFF"/>'
            '<circle cx="56" cy="92" r="5" fill="#FFFFFF" opacity="0.7"/><circle cx="72" cy="86" r="3" fill="#FFFFFF" opacity="0.7"/>'
            '<rect x="48" y="12" width="32" height="10" rx="4" fill="#8A5A2E" stroke="#3A2A6E" stroke-width="4"/>')


def material(partName):
    return ('<path d="M18 44 L64 22 L110 44 V96 L64 118 L18 96 Z" fill="#C89B5E" stroke="#5C3413" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M18 44 L64 66 L110 44 M64 66 V118" stroke="#5C3413" stroke-width="4" fill="none"/>'
            f'<g transform="translate(60 58) scale(0.42)">{part(partName, "#FFE58A", "#5C3413")}</g>')


def shield(fill="#5AA9E6", rim="#1C4591"):
    return (f'<path d="M64 14 L108 28 V60 C108 88 88 104 64 116 C40 104 20 88 20 60 V28 Z" fill="{fill}" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M64 28 L94 38 V60 C94 80 80 92 64 100 Z" fill="#FFFFFF" opacity="0.3"/>')


def sword_icon():
    return part("Weapon", "#E8EEF5", "#3A4A5E")


def monster(seed, boss):
    hues = ["#7FD957", "#FF8A5C", "#5AB8FF", "#C58BFF", "#FFD24A", "#FF6B9A", "#4FD1C5"]
    fill = hues[seed % len(hues)]
    body = (f'<path d="M18 104 C14 60 34 26 64 26 C94 26 114 60 110 104 C96 112 32 112 18 104 Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="5"/>'
            '<ellipse cx="46" cy="62" rx="12" ry="14" fill="#FFFFFF" stroke="#2A1C3A" stroke-width="3"/>'
            '<ellipse cx="82" cy="62" rx="12" ry="14" fill="#FFFFFF" stroke="#2A1C3A" stroke-width="3"/>'
            f'<circle cx="{48 + seed % 3}" cy="65" r="6" fill="#2A1C3A"/><circle cx="{84 + seed % 3}" cy="65" r="6" fill="#2A1C3A"/>')
    mouth = ('<path d="M48 88 Q64 100 80 88" stroke="#2A1C3A" stroke-width="5" fill="none" stroke-linecap="round"/>'
             if seed % 2 == 0 else
             '<path d="M46 90 L54 84 L62 90 L70 84 L78 90" stroke="#2A1C3A" stroke-width="4" fill="#FFFFFF" stroke-linejoin="round"/>')
    horns = ''
    if boss:
        horns = ('<path d="M34 40 L24 10 L50 30 Z" fill="#FFF4D6" stroke="#2A1C3A" stroke-width="4" stroke-linejoin="round"/>'
                 '<path d="M94 40 L104 10 L78 30 Z" fill="#FFF4D6" stroke="#2A1C3A" stroke-width="4" stroke-linejoin="round"/>'
                 '<path d="M34 50 L56 56 M94 50 L72 56" stroke="#2A1C3A" stroke-width="5" stroke-linecap="round"/>')
    return horns + body + mouth


def bonus(n):
    c = '<circle cx="64" cy="64" r="56" fill="#2C2344" stroke="#FFE14D" stroke-width="6"/>'
    small = lambda x, y, f: f'<circle cx="{x}" cy="{y}" r="16" fill="{f}" stroke="#1A1030" stroke-width="4"/>'
    plus = '<path d="M92 24 V52 M78 38 H106" stroke="#7FFF8A" stroke-width="9" stroke-linecap="round"/>'
    bodies = {
        1: small(56, 72, "#E8F6FF") + plus,
        2: '<path d="M64 20 C84 44 96 58 88 82 C82 100 46 100 40 82 C34 64 50 56 52 40 C58 50 62 52 64 20 Z" fill="#FF7A2E" stroke="#8A2A00" stroke-width="5"/>'
           '<path d="M64 60 C72 70 76 78 70 88 C66 94 58 94 56 88 C54 80 60 74 64 60 Z" fill="#FFE14D"/>',
        3: '<path d="M72 16 L38 70 H60 L50 112 L92 52 H68 Z" fill="#FFE14D" stroke="#8A5A00" stroke-width="5" stroke-linejoin="round"/>',
        4: '<g stroke="#BFF0FF" stroke-width="9" stroke-linecap="round"><path d="M64 18 V110 M24 41 L104 87 M24 87 L104 41"/></g>'
           '<circle cx="64" cy="64" r="14" fill="#5FD6FF" stroke="#1C6E9A" stroke-width="4"/>',
        5: '<circle cx="60" cy="72" r="32" fill="#3A3A4A" stroke="#101018" stroke-width="5"/>'
           '<path d="M80 46 L92 30" stroke="#8A5A2E" stroke-width="6"/>' + star(96, 26, 12, "#FFB84D", "#8A2A00")
           + '<ellipse cx="48" cy="60" rx="9" ry="6" fill="#FFFFFF" opacity="0.5"/>',
        6: small(40, 80, "#E8F6FF") + small(64, 50, "#E8F6FF") + small(88, 80, "#E8F6FF")
           + '<path d="M44 30 L54 40 L44 50" stroke="#7FFF8A" stroke-width="6" fill="none" stroke-linecap="round"/>',
        7: small(40, 44, "#E8F6FF") + small(86, 40, "#E8F6FF") + small(50, 86, "#E8F6FF") + small(90, 84, "#E8F6FF")
           + '<path d="M30 64 C50 50 78 78 100 62" stroke="#C58BFF" stroke-width="6" fill="none" stroke-linecap="round"/>',
        8: small(44, 76, "#E8F6FF") + small(72, 84, "#E8F6FF")
           + '<path d="M88 20 V44 M76 32 H100 M96 52 H116" stroke="#7FFF8A" stroke-width="8" stroke-linecap="round"/>',
        9: small(64, 64, "#E8F6FF") + ''.join(
            f'<circle cx="{64 + dx}" cy="{64 + dy}" r="7" fill="#FFB84D" stroke="#1A1030" stroke-width="3"/>'
            for dx, dy in [(-36, -30), (36, -30), (-40, 26), (40, 26), (0, -44)]),
        10: '<rect x="14" y="54" width="100" height="20" rx="10" fill="#FF4D8A" stroke="#FFFFFF" stroke-width="4"/>'
            '<rect x="22" y="60" width="84" height="8" rx="4" fill="#FFFFFF"/>',
        11: '<rect x="54" y="14" width="20" height="100" rx="10" fill="#4DC3FF" stroke="#FFFFFF" stroke-width="4"/>'
            '<rect x="60" y="22" width="8" height="84" rx="4" fill="#FFFFFF"/>',
    }
    return c + bodies.get(n, small(64, 64, "#E8F6FF"))


def face(n, size=128):
    skins = ["#FFD8B0", "#F2C29B", "#E0A97E", "#FFE2C6", "#C98E62"]
    hair = ["#5C3413", "#2A1C3A", "#C2302F", "#F0B429", "#3E7BD6"]
    bg = ["#7FB8FF", "#8BE08F", "#FFB3C7", "#D7A6FF", "#FFD27A"]
    i = (n - 1) % 5
    body = (f'<rect x="4" y="4" width="120" height="120" rx="20" fill="{bg[i]}"/>'
            f'<path d="M22 128 C22 96 42 86 64 86 C86 86 106 96 106 128 Z" fill="{hair[(i + 2) % 5]}"/>'
            f'<circle cx="64" cy="58" r="32" fill="{skins[i]}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'<path d="M32 54 C30 26 98 22 96 54 C86 40 60 36 40 48 Z" fill="{hair[i]}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
            '<circle cx="52" cy="62" r="4" fill="#2A1C3A"/><circle cx="76" cy="62" r="4" fill="#2A1C3A"/>'
            '<path d="M54 76 Q64 84 74 76" stroke="#2A1C3A" stroke-width="4" fill="none" stroke-linecap="round"/>')
    return scaled(body, size)


def frame(n, size=128):
    light, dark, rim = RARITY[min(5, max(1, n))]
    body = (f'<defs>{gradient("f", light, dark)}</defs>'
            f'<path fill-rule="evenodd" d="M4 24 A20 20 0 0 1 24 4 H104 A20 20 0 0 1 124 24 V104 A20 20 0 0 1 104 124 H24 A20 20 0 0 1 4 104 Z '
            f'M16 28 A12 12 0 0 0 28 16 H100 A12 12 0 0 0 112 28 V100 A12 12 0 0 0 100 112 H28 A12 12 0 0 0 16 100 Z" '
            f'fill="url(#f)" stroke="{rim}" stroke-width="4"/>'
            + ''.join(star(x, y, 9, "#FFF4B8", rim) for x, y in [(64, 10)][: 1 if n >= 3 else 0]))
    return scaled(body, size)


def talent_big(n):
    light, dark, rim = RARITY[min(5, n)]
    return (f'<defs>{gradient("t", light, dark)}</defs>'
            f'<circle cx="64" cy="64" r="54" fill="url(#t)" stroke="{rim}" stroke-width="6"/>'
            + star(64, 64, 36, "#FFF4B8", rim)
            + f'<circle cx="64" cy="64" r="10" fill="{dark}"/>')


def building(kind):
    base = '<ellipse cx="128" cy="226" rx="110" ry="20" fill="#000000" opacity="0.25"/>'
    if kind == "TownHall":
        return base + ('<rect x="40" y="110" width="176" height="110" rx="8" fill="#E8D3A8" stroke="#5C3413" stroke-width="7"/>'
                       '<path d="M26 116 L128 34 L230 116 Z" fill="#C2302F" stroke="#6E1414" stroke-width="7" stroke-linejoin="round"/>'
                       '<rect x="106" y="150" width="44" height="70" rx="20" fill="#7A4A22" stroke="#3A1E08" stroke-width="5"/>'
                       '<rect x="60" y="140" width="30" height="30" rx="4" fill="#7CC0FF" stroke="#5C3413" stroke-width="5"/>'
                       '<rect x="166" y="140" width="30" height="30" rx="4" fill="#7CC0FF" stroke="#5C3413" stroke-width="5"/>'
                       '<path d="M128 34 V8 L156 18 L128 26" fill="#FFE14D" stroke="#6E1414" stroke-width="4"/>')
    if kind == "Tavern":
        return base + ('<rect x="46" y="100" width="164" height="120" rx="8" fill="#B5702F" stroke="#5C3413" stroke-width="7"/>'
                       '<path d="M34 108 L128 44 L222 108 Z" fill="#5C8A2E" stroke="#2E4A12" stroke-width="7" stroke-linejoin="round"/>'
                       '<rect x="100" y="150" width="56" height="70" rx="6" fill="#5C3413"/>'
                       '<rect x="160" y="120" width="40" height="30" rx="4" fill="#FFE58A" stroke="#5C3413" stroke-width="4"/>'
                       '<path d="M60 120 H92 V150 H60 Z" fill="#FFE58A" stroke="#5C3413" stroke-width="4"/>'
                       '<path d="M70 176 h30 v30 h-30 z" fill="#F5A623" stroke="#5C3413" stroke-width="4"/>')
    if kind == "GoldOre":
        return base + ('<path d="M30 220 L70 110 L120 150 L160 80 L226 220 Z" fill="#8C8C9C" stroke="#3A3A4A" stroke-width="7" stroke-linejoin="round"/>'
                       '<path d="M100 200 L118 168 L140 200 Z M150 150 L164 128 L178 152 Z M70 190 L82 170 L94 192 Z" fill="#FFD23F" stroke="#A86A06" stroke-width="4"/>'
                       '<rect x="108" y="186" width="60" height="34" rx="6" fill="#7A4A22" stroke="#3A1E08" stroke-width="5"/>')
    if kind == "Garden":
        return base + ('<ellipse cx="128" cy="170" rx="104" ry="52" fill="#4E9A3A" stroke="#24541A" stroke-width="7"/>'
                       '<ellipse cx="128" cy="164" rx="72" ry="32" fill="#8FD16A"/>'
                       '<ellipse cx="128" cy="150" rx="30" ry="14" fill="#7CC0FF" stroke="#1B4491" stroke-width="5"/>'
                       '<path d="M128 150 V104" stroke="#1B4491" stroke-width="6"/>'
                       '<path d="M128 104 C110 96 104 120 116 128 M128 104 C146 96 152 120 140 128" stroke="#7CC0FF" stroke-width="6" fill="none"/>'
                       + ''.join(f'<circle cx="{x}" cy="{y}" r="11" fill="{c}" stroke="#5C3413" stroke-width="3"/>'
                                 for x, y, c in [(62, 168, "#FF6B6B"), (88, 196, "#FFE14D"), (168, 196, "#FF9AD5"),
                                                 (194, 168, "#FFB84D"), (128, 206, "#FF6B6B")]))
    return base + ('<rect x="40" y="120" width="176" height="100" rx="8" fill="#F2E6CC" stroke="#5C3413" stroke-width="7"/>'
                   '<path d="M30 90 H226 L210 130 H46 Z" fill="#3E8EF0" stroke="#1B4491" stroke-width="6" stroke-linejoin="round"/>'
                   '<path d="M62 90 L56 130 M94 90 L92 130 M128 90 V130 M162 90 L164 130 M194 90 L200 130" stroke="#FFFFFF" stroke-width="8"/>'
                   '<rect x="62" y="150" width="132" height="40" rx="6" fill="#C89B5E" stroke="#5C3413" stroke-width="5"/>'
                   + ''.join(f'<circle cx="{x}" cy="146" r="12" fill="{c}" stroke="#5C3413" stroke-width="3"/>'
                             for x, c in [(86, "#FF6B6B"), (118, "#FFE14D"), (150, "#7FD957"), (180, "#FFB84D")]))


def icon_for(name, size):
    """The drawing and a comment for one item of the package."""
    parts = name.split("_")
    if name in ("Wood", "Icon_Wood"):
        return log(), "a log of wood"
    if parts[0] == "Rarity":
        return rarity_square(int(parts[1]), size), f"the backdrop of a grade {parts[1]} item"
    if parts[0] == "Circle":
        return rarity_circle(int(parts[1]), size), f"the round backdrop of a grade {parts[1]} item"
    if parts[0] == "Quality":
        return quality_badge(int(parts[1]), size), f"the badge of quality {parts[1]}"
    simple = {
        "Icon_Gold": (coin, "a gold coin"), "Icon_Diamond": (diamond, "a diamond"),
        "Icon_Heart": (heart, "a heart: stamina"), "Icon_Heal": (cross, "healing"), "Icon_Box": (chest, "a chest"),
        "Icon_Ball": (ball, "a ball"), "Icon_TalentBook": (book, "a talent book"), "Icon_Essence": (flask, "an essence flask"),
        "Talent_Atk": (sword_icon, "the attack talent"), "Talent_Hp": (heart, "the health talent"),
        "Talent_Def": (shield, "the defence talent"), "Guard_Shield": (shield, "the guard's shield"),
        "Guard_Heal": (lambda: cross("#7FFF8A", "#1E7A34"), "the guard's healing"),
    }
    if name in simple:
        fn, what = simple[name]
        return scaled(fn(), size), what
    if parts[0] == "Icon" and parts[1] == "Mat":
        return scaled(material(parts[2]), size), f"the material for a {parts[2].lower()}"
    if parts[0] == "Equip":
        light, dark, rim = RARITY[int(parts[2])]
        return scaled(part(parts[1], light, rim), size), f"a grade {parts[2]} {parts[1].lower()}"
    if parts[0] == "Part":
        return scaled(part(parts[1], "#B8B0CC", "#4A3F63"), size), f"the {parts[1].lower()} part"
    if parts[0] == "Slot":
        return slot(parts[1], size), f"an empty {parts[1].lower()} slot"
    if parts[0] == "MergeSlot":
        return slot(parts[1], size, int(parts[2])), f"a {parts[1].lower()} slot for merging grade {parts[2]}"
    if parts[0] == "Bonus":
        return scaled(bonus(int(parts[1])), size), f"battle bonus {parts[1]}"
    if parts[0] == "Monster":
        mid = int(parts[1])
        return scaled(monster(mid, mid >= 1000), size), f"monster {mid}"
    if parts[0] == "Talent" and parts[1] == "Big":
        return scaled(talent_big(int(parts[2])), size), f"great talent {parts[2]}"
    if parts[0] in ("Head", "PlayerIcon"):
        return face(int(parts[-1]), size), "a player's portrait"
    if parts[0] in ("Frame", "PlayerFrame"):
        return frame(int(parts[-1]), size), "a portrait frame"
    if parts[0] == "Build":
        return building(parts[1]), f"the {parts[1]} building"
    return scaled(ball(), size), "an icon"


def main():
    base = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "ui", "FGUI")
    with open(os.path.join(base, "Sprite.json"), encoding="utf-8") as f:
        package = json.load(f)
    out = os.path.join(base, "Sprite")
    os.makedirs(out, exist_ok=True)
    for item in package["items"]:
        if item.get("type") != "image":
            continue
        size = item.get("size", [128, 128])[0]
        body, what = icon_for(item["name"], size)
        with open(os.path.join(out, item["name"] + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(size, "  " + body, f"Icon {item['name']}: {what}."))
    print(f"wrote {len(package['items'])} icons into {out}")


if __name__ == "__main__":
    main()
