#!/usr/bin/env python3
"""Writes the battle's templates (content/templates/*.json) from one description of the field.

The board is 6 x 7 cells of 1.35 x 1.285 world units; cell (0, 0) sits at (-3.34, 2.77), cell
(5, 6) at (3.41, -4.94). The walls, the top and the line below the hero close the field around
it, so that a ball fired upward bounces inside. Run it after changing the field or a kind:
    python3 content/templates/generate_battle.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

CELL_W, CELL_H = 1.35, 1.285
START_X, START_Y = -3.34, 2.77
LEFT = round(START_X - CELL_W / 2, 4)            # the field's left edge
RIGHT = round(START_X + CELL_W * 5.5, 4)         # right edge
TOP = round(START_Y + CELL_H / 2, 4)             # top edge of row 0
BOTTOM = round(START_Y - CELL_H * 6.5, 4)        # bottom edge of row 6
MID_X = round((LEFT + RIGHT) / 2, 4)
WALL = 0.5                                       # wall thickness
HERO_Y = round(BOTTOM - 1.3, 4)                  # the hero stands below the board, its muzzle
                                                 # (1 above it) clear of the bottom row
DESTROY_Y = round(HERO_Y - 0.6, 4)               # a ball back down stops here
FLOOR = round(DESTROY_Y - 0.5, 4)
BALL_RADIUS = 0.15                               # GlobalData 8

# Physics layers. BALL_EDGE: the rim of a ball that passes through blocks, which meets only the
# walls and the line below the hero.
BALL, PLAYER, BALL_EDGE, BLOCK, WALL_LAYER = 8, 9, 10, 11, 12


def node(name, tag="Untagged", layer=0, position=(0, 0, 0), rotation=0, scale=(1, 1, 1), components=(),
         children=(), active=True):
    return {"name": name, "tag": tag, "layer": layer, "active": active,
            "transform": {"position": list(position), "rotation": rotation, "scale": list(scale)},
            "components": list(components), "children": list(children)}


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def sprite(name, order=0, layer="Default", w=1.0, h=1.0):
    """A sprite of the picture named like the object, w x h world units at 100 pixels per unit."""
    return comp("SpriteRenderer", sortingLayerName=layer, sortingOrder=order,
                sprite={"texture": name, "rect": [0, 0, round(w * 100), round(h * 100)], "pivot": [0.5, 0.5],
                        "pixelsPerUnit": 100})


# ---- blocks ----

ENEMY_CLIPS = {"Idle": 1.0, "Move": 1.1, "Hurt": 0.3, "Die": 0.5, "Down": 0.4, "Up": 0.4, "knockedflying": 0.3}
SUFFIX = {100: "_1", 101: "_2", 102: "_1_Boss", 103: "_2_Boss"}


def enemy_clips(kind):
    clips = dict(ENEMY_CLIPS)
    clips["Attack" + SUFFIX[kind]] = 0.5
    clips["Charge" + SUFFIX[kind]] = 1.0
    return clips


def block(name, kind, size=1, clips=None):
    cells = 2 if size == 2 else 1
    w, h = round(CELL_W * cells - 0.05, 4), round(CELL_H * cells - 0.05, 4)
    anim = "AnimEnemyBoss" if kind in (102, 103) else ("AnimEnemy" if kind >= 100 else "AnimBase")
    model = node("Model", components=[comp("SkeletonAnimation", clips=clips or {}),
                                      comp("MeshRenderer", sortingLayerName="Block", sortingOrder=1, size=[w, h])])
    return node(name, tag="Block", layer=BLOCK,
                components=[comp("BoxCollider2D", size=[w, h], offset=[0, 0], isTrigger=False), comp(anim)],
                children=[model, node("Effect")])


MONSTERS = [("Monster_Slime", 100), ("Monster_Gargoyle", 100), ("Monster_Golem", 100), ("Monster_Mimic", 100),
            ("Monster_Knight", 100), ("Monster_Archer", 101), ("Monster_Mage", 101), ("Monster_IceArcher", 101)]
BOSSES = [("Boss_SlimeKing", 102), ("Boss_LavaLord", 102), ("Boss_Lich", 103)]
PROPS = [("Prop_Ball", {"Bron": 0.5}), ("Prop_Box", {"Bron": 0.5})]

# ---- balls ----

BALLS = {"Bullet_Normal": False, "Bullet_Fire": False, "Bullet_Thunder": False, "Bullet_Ice": False,
         "Bullet_Bomb": False, "Bullet_Split": False, "Bullet_SplitPiece": False,
         "Bullet_LaserH": True, "Bullet_LaserV": True}  # True: passes through blocks (a trigger)


def ball(name, trigger, tag="Bullet", radius=BALL_RADIUS, rim=None):
    """A ball; its sprite is its first child. A trigger ball passes through blocks; with `rim` it
    still bounces off the walls and lands on the line below the hero."""
    children = [node("Sprite", components=[sprite(name, 10, "Ball", 2 * radius, 2 * radius)])]
    if rim:
        children.append(node("Rim", tag=tag, layer=BALL_EDGE,
                             components=[comp("CircleCollider2D", radius=radius, isTrigger=False, bounciness=1,
                                              friction=0)]))
    return node(name, tag=tag, layer=BALL,
                components=[comp("Rigidbody2D", bodyType="Dynamic", gravityScale=0, collisionDetection="Continuous",
                                 simulated=False, freezeRotation=True),
                            comp("CircleCollider2D", radius=radius, isTrigger=trigger, bounciness=1, friction=0),
                            comp("Bullet")],
                children=children)


# ---- field ----

def wall(name, x, y, w, h, tag="Wall"):
    return node(name, tag=tag, layer=WALL_LAYER, position=(x, y, 0),
                components=[comp("BoxCollider2D", size=[w, h], offset=[0, 0], isTrigger=False)])


FIELD_H = round(TOP - FLOOR + WALL, 4)
FIELD_MID_Y = round((TOP + WALL + FLOOR) / 2, 4)


def side_walls():
    return [wall("WallLeft", round(LEFT - WALL / 2, 4), FIELD_MID_Y, WALL, FIELD_H),
            wall("WallRight", round(RIGHT + WALL / 2, 4), FIELD_MID_Y, WALL, FIELD_H)]


def top_wall():
    return wall("WallTop", MID_X, round(TOP + WALL / 2, 4), round(RIGHT - LEFT + 2 * WALL, 4), WALL)


def destroy_line():
    return wall("Destroy", MID_X, DESTROY_Y, round(RIGHT - LEFT, 4), 0.3, tag="Destroy")


def hero():
    params = {"IsDie": "bool", "EnterGame": "trigger", "StartFire": "bool", "EndFire": "bool", "Fire": "trigger",
              "Skill": "trigger", "Hurt": "trigger", "Win": "trigger", "Show_Bag": "trigger", "Idle": "trigger"}
    parts = [node(p, components=[comp("Animator", parameters=params), sprite("Char1_" + p, 20, "Player", 0.9, 0.5)])
             for p in ("Body", "Head", "Weapon")]
    # The aim origin is 0.5 above the hero and the muzzle 1 above it; the line is drawn in world
    # points and hidden by its renderer, so that its controller still hides the arrow.
    aim = node("AimTarget", position=(0, 0.5, -0.1),
               components=[comp("AimTarget", aimObj="AimObj", gunFirPos="GunFirPos")],
               children=[node("AimObj", active=False, components=[sprite("Aim_Marker", 30, "Player", 0.4, 0.4)]),
                         node("GunFirPos", position=(0, 0.5, 0)),
                         node("AimLine",
                              components=[comp("LineRenderer", enabled=False, sortingLayerName="Player",
                                               sortingOrder=29, positions=[[0, 0, -0.1], [0, 1, -0.1]],
                                               startWidth=0.12, endWidth=0.12, textureMode="Tile",
                                               texture="Aim_Line"),
                                          comp("LineCtrler", arrow="Arrow")],
                              children=[node("Arrow", active=False,
                                             components=[sprite("Aim_Arrow", 31, "Player", 0.4, 0.4)])])])
    return node("Char1", tag="Player", layer=PLAYER,
                components=[comp("PlayerAnimCtrl", root="Player/Root"), comp("Player"),
                            comp("BoxCollider2D", size=[0.9, 1.1], offset=[0, 0.3], isTrigger=True)],
                children=[node("Player", children=[node("Root", position=(0, 0, 0), children=parts)]), aim])


def effect(name, duration=1.0):
    return node(name, components=[comp("SkeletonAnimation", clips={"Play": duration}, animationName="Play", loop=True),
                                  sprite(name, 40, "Effect")])


EFFECTS = ["Effect_ChuXian_Smoke", "Effect_XiaoShi_Smoke", "Effect_HuiFu", "Effect_KaiQiang_01_Begin",
           "Effect_WenHao", "FX_Skill_Shoot", "FX_Skill_Summon", "FX_Buff_Atk", "FX_Buff_Burn", "FX_Buff_Def",
           "FX_Buff_Freeze", "FX_Buff_Shield", "FX_Burn", "FX_Dark", "FX_Explosion", "FX_Freeze", "FX_Hit_Fire",
           "FX_Hit_Hero", "FX_Hit_Hero_Boss", "FX_Hit_Ice", "FX_Hit_Normal", "FX_Hit_Thunder", "FX_Holy",
           "FX_Laser_H", "FX_Laser_V", "FX_Summon", "FX_Thunder_Chain"]


def item_visual():
    img = node("Img", components=[sprite("Item", 25, "Effect", 0.6, 0.6)])
    return node("Item_com", children=[node("JiangLi_2D", children=[
        node("JinBi_TiaoDong", children=[node("JinBi_Animation", children=[img])])])])


def game_main():
    main = node("Main", children=[
        node("BlockRoot"), node("PlayerPos", position=(MID_X, HERO_Y, 0)), node("EffecttRoot"),
        node("DropItemRoot"), node("BulletRoot"),
        node("LeftLimit", position=(round(LEFT + 0.1, 4), round(HERO_Y + 1.0, 4), 0)),
        node("RightLimit", position=(round(RIGHT - 0.1, 4), round(HERO_Y + 1.0, 4), 0)),
        *side_walls(), top_wall(), destroy_line()])
    camera = node("Main Camera", tag="MainCamera", position=(MID_X, -1.6, -10),
                  components=[comp("Camera", orthographicSize=8.0)])
    bg = node("BG", position=(MID_X, -1.6, 10), components=[sprite("BG_Battle_1", -100, "Background", 9.0, 16.0)])
    entry = node("PlayGame_Start", components=[comp("PlayGame_Start")])
    return node("GameMain", children=[camera, bg, main, entry])


def write(tree):
    path = os.path.join(HERE, tree["name"] + ".json")
    text = json.dumps(tree, ensure_ascii=False, indent=1)
    # Short lists of numbers on one line.
    text = re.sub(r"\[\s*([-0-9., \n]+?)\s*\]", lambda m: "[" + ", ".join(m.group(1).split()).replace(",,", ",") + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    for name, kind in MONSTERS + BOSSES:
        write(block(name, kind, 2 if kind in (102, 103) else 1, enemy_clips(kind)))
    write(block("Block_Stone", 1))
    for name, clips in PROPS:
        write(block(name, 3 if name == "Prop_Box" else 2, clips=clips))
    for name, trigger in BALLS.items():
        write(ball(name, trigger, rim=trigger))
    write(ball("Bullet_Enemy", True, tag="EnemyBullet", radius=0.2))
    write(dict(side_walls()[0], name="Wall"))
    write(destroy_line())
    write(hero())
    for name in EFFECTS:
        write(effect(name))
    write(item_visual())
    write(game_main())


if __name__ == "__main__":
    main()


# ---- boss variants of the buff and enemy-skill visuals ----
# A visual on a boss takes the name followed by "_Boss": the same picture, sized for a 2 x 2 boss.
BOSS_EFFECTS = ["FX_Buff_Atk", "FX_Buff_Burn", "FX_Buff_Def", "FX_Buff_Freeze", "FX_Buff_Shield", "FX_Freeze",
                "FX_Skill_Shoot", "FX_Skill_Summon"]


def boss_effect(name, duration=1.0):
    return node(name + "_Boss", components=[
        comp("SkeletonAnimation", clips={"Play": duration}, animationName="Play", loop=True),
        sprite(name, 40, "Effect", 2.0, 2.0)])


if __name__ == "__main__":
    for name in BOSS_EFFECTS:
        write(boss_effect(name))
