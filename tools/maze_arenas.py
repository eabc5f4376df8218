#!/usr/bin/env python3
"""Writes the maze's terrain: the road, wall and ladder art, their tiles, and one arena template per map below.

A map is rows of characters from the top: "#" road, "." wall, "L"/"l" the lower and upper half of a ladder that
climbs up and to the right (a road cell below "L", one above "l"), "R"/"r" the lower and upper half of a ramp that
rises to the right (a road cell left of "R", one right of "r"). The last row's first character is cell (0, 0); a
cell is 2 x 2 world units. Run it from the repository's root after changing a map; the objects of an arena live in
its own template, Maze/Arenas/<Name>Objects, which this leaves alone.
"""
import json
import os

ARENAS = {
    "Arena1": {"Start": (0, 0), "Rows": [
        "#########",
        "#...#...#",
        "#.###.#.#",
        "#.#...#.#",
        "#.#.###.#",
        "###..##.#",
        "#...r#..#",
        "###R.#..#",
        "#.#.....#",
        "#.###...#",
        "#.#.#..##",
        "#.#.#..l.",
        "#...#.L.#",
        "#.###.#.#",
        "#...#####",
        "#########",
    ]},
    "Arena2": {"Start": (8, 0), "Rows": [
        "#########",
        "#...#...#",
        "#.#.###.#",
        "#.#...#.#",
        "#.###.#.#",
        "#.##..###",
        "#..#....#",
        "#..#..###",
        "#..#..#.#",
        "#..####.#",
        "##..#.#.#",
        "....#.#.#",
        "#...#...#",
        "#.#.###.#",
        "#####...#",
        "#########",
    ]},
}

CELL = 2
BOTTOM_MARGIN = 4  # World units of wall below the bottom row.
INK = "#2a1a2e"
FLOOR = "#c99560"
FLOOR_DOT = "#b98552"
PATH = "#f2d9a6"
PATH_SHADE = "#e6c58c"
ROCK_TOP = "#d08a5c"
ROCK_LIGHT = "#e3a574"
ROCK_FRONT = "#9a5840"
ROCK_DARK = "#7c4434"
WOOD = "#b8803f"
WOOD_LIGHT = "#d9a35c"

SIDES = {"N": (0, 1), "E": (1, 0), "S": (0, -1), "W": (-1, 0)}
LADDERS = {"L": "LeftBottom", "l": "LeftTop", "R": "RightBottom", "r": "RightTop"}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            + body + '</svg>\n')


def road_sprite(sides):
    """The floor of a road cell, with the path from its centre out to each joined side."""
    half = 26
    arms = {"N": (50 - half, 0, 2 * half, 50), "S": (50 - half, 50, 2 * half, 50),
            "W": (0, 50 - half, 50, 2 * half), "E": (50, 50 - half, 50, 2 * half)}
    body = f'<rect x="0" y="0" width="100" height="100" fill="{FLOOR}"/>\n'
    body += f'<circle cx="18" cy="82" r="3" fill="{FLOOR_DOT}"/><circle cx="84" cy="16" r="2.5" fill="{FLOOR_DOT}"/>\n'
    for layer, grow, colour in (("ink", 3, INK), ("fill", 0, PATH)):
        body += f'<circle cx="50" cy="50" r="{half + grow}" fill="{colour}"/>\n'
        for side in sides:
            x, y, w, h = arms[side]
            if side in "NS":
                x, w = x - grow, w + 2 * grow
            else:
                y, h = y - grow, h + 2 * grow
            body += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/>\n'
    body += f'<circle cx="44" cy="56" r="4" fill="{PATH_SHADE}"/><circle cx="58" cy="44" r="2.5" fill="{PATH_SHADE}"/>\n'
    return svg(body)


def wall_sprite(front):
    """A block of rock; the front one shows its face where the ground below is open."""
    top = 62 if front else 100
    body = f'<rect x="0" y="0" width="100" height="{top}" fill="{ROCK_TOP}"/>\n'
    body += f'<path d="M12 14 Q30 8 46 16" stroke="{ROCK_LIGHT}" stroke-width="6" fill="none" stroke-linecap="round"/>\n'
    body += f'<path d="M58 40 Q72 34 86 42" stroke="{ROCK_LIGHT}" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
    if front:
        body += f'<rect x="0" y="{top}" width="100" height="{100 - top}" fill="{ROCK_FRONT}"/>\n'
        body += f'<path d="M20 {top + 8} L26 {top + 30} M64 {top + 6} L60 {top + 24}" stroke="{ROCK_DARK}" stroke-width="4" stroke-linecap="round"/>\n'
        body += f'<rect x="0" y="{top - 2}" width="100" height="4" fill="{INK}"/>\n'
        body += f'<rect x="0" y="97" width="100" height="3" fill="{INK}"/>\n'
    return svg(body)


def ladder_sprite(start, end):
    """Two rails with rungs from one point of the cell's edge to another, over the rock's face."""
    (x0, y0), (x1, y1) = start, end
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * 13, dx / length * 13
    body = f'<rect x="0" y="0" width="100" height="100" fill="{ROCK_FRONT}"/>\n'
    body += f'<path d="M14 20 L22 36 M70 70 L78 84" stroke="{ROCK_DARK}" stroke-width="4" stroke-linecap="round"/>\n'
    steps = int(length // 20)
    for colour, width in ((INK, 11), (WOOD, 5)):
        for i in range(1, steps + 1):
            t = i / (steps + 1)
            cx, cy = x0 + dx * t, y0 + dy * t
            body += (f'<line x1="{cx - nx:.1f}" y1="{cy - ny:.1f}" x2="{cx + nx:.1f}" y2="{cy + ny:.1f}" '
                     f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>\n')
    for colour, width in ((INK, 12), (WOOD_LIGHT, 6)):
        for sign in (-1, 1):
            body += (f'<line x1="{x0 + sign * nx:.1f}" y1="{y0 + sign * ny:.1f}" x2="{x1 + sign * nx:.1f}" '
                     f'y2="{y1 + sign * ny:.1f}" stroke="{colour}" stroke-width="{width}"/>\n')
    return svg(body)


LADDER_ENDS = {
    "LeftBottom": ((50, 100), (100, 0)),
    "LeftTop": ((0, 100), (50, 0)),
    "RightBottom": ((0, 50), (100, 0)),
    "RightTop": ((0, 100), (100, 50)),
}


def road_name(sides):
    return "Road" + ("".join(sides) if sides else "Alone")


def all_side_sets():
    sets = []
    for mask in range(16):
        sets.append([side for bit, side in enumerate("NESW") if mask & (1 << bit)])
    return sets


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def write_art():
    for sides in all_side_sets():
        write(f"content/art/Maze/Road/{road_name(sides)}.svg", road_sprite(sides))
    write("content/art/Maze/Walls/Top.svg", wall_sprite(False))
    write("content/art/Maze/Walls/Front.svg", wall_sprite(True))
    for name, (start, end) in LADDER_ENDS.items():
        write(f"content/art/Maze/Ladders/{name}.svg", ladder_sprite(start, end))


def pattern(sides):
    mark = {side: ("#" if side in sides else "-") for side in "NESW"}
    return [f".{mark['N']}.", f"{mark['W']}.{mark['E']}", f".{mark['S']}."]


def write_tiles():
    ladders = [f"Maze/Tiles/{name}" for name in LADDERS.values()]
    road = {"$type": "ExtraThisIsometricTile", "Sprite": "Maze/Road/RoadAlone", "ThisTiles": ladders,
            "TilingRules": [{"Pattern": pattern(sides), "Sprites": [f"Maze/Road/{road_name(sides)}"]}
                            for sides in all_side_sets()]}
    header = "// Generated by tools/maze_arenas.py.\n"
    write("content/configs/Maze/Tiles/Road.json", header + json.dumps(road, indent=1) + "\n")
    for name in LADDERS.values():
        write(f"content/configs/Maze/Tiles/{name}.json",
              header + json.dumps({"$type": "Tile", "Sprite": f"Maze/Ladders/{name}"}) + "\n")
    wall = {"$type": "RuleTile", "Sprite": "Maze/Walls/Top",
            "TilingRules": [{"Pattern": ["...", "...", ".-."], "Sprites": ["Maze/Walls/Front"]}]}
    write("content/configs/Maze/Tiles/Wall.json", header + json.dumps(wall) + "\n")


def arena_template(name, arena):
    rows = arena["Rows"]
    width, height = len(rows[0]), len(rows)
    road_rows = [row.replace(".", " ").replace(" ", ".") for row in rows]
    wall_rows = ["".join("W" if ch == "." else "." for ch in row) for row in rows]
    start_x, start_y = arena["Start"]
    legend = {"#": "Maze/Tiles/Road"}
    legend.update({ch: f"Maze/Tiles/{tile}" for ch, tile in LADDERS.items()})
    template = {
        "MazeArena": {"Grid": ".:Grid", "StartPoint": "StartPoint", "NavMap": "Road:MazeNavMap",
                      "BoundingBox": "Bounds:BoxCollider", "QuestItemIcon": "Maze/QuestItem"},
        "Grid": {"CellSize": [CELL, CELL]},
        "Children": [
            {"Name": "Walls", "Tilemap": {"SortingLayer": "Background", "Legend": {"W": "Maze/Tiles/Wall"},
                                          "Rows": wall_rows}},
            {"Name": "Road", "Tilemap": {"SortingLayer": "Ground", "Legend": legend, "Rows": road_rows},
             "MazeNavMap": {"RoadTilemap": ".:Tilemap", "RoadTile": "Maze/Tiles/Road",
                            "LeftBottomLadder": "Maze/Ladders/LeftBottom", "LeftTopLadder": "Maze/Ladders/LeftTop",
                            "RightBottomLadder": "Maze/Ladders/RightBottom", "RightTopLadder": "Maze/Ladders/RightTop"}},
            {"Name": "StartPoint", "Position": [start_x * CELL + CELL / 2, start_y * CELL + CELL / 2]},
            # The camera may show a cell's width beyond the sides and the top, and more below the bottom row, which
            # the level-up button would otherwise cover.
            {"Name": "Bounds", "Position": [width * CELL / 2, height * CELL / 2 - BOTTOM_MARGIN / 2 + 0.5],
             "BoxCollider": {"Size": [width * CELL + 2, height * CELL + 1 + BOTTOM_MARGIN], "IsTrigger": True},
             "Layer": 2},
            {"Name": "Objects", "Template": f"Maze/Arenas/{name}Objects"},
        ],
    }
    comment = (f"// The maze arena {name}: {width} x {height} cells of 2 x 2 units. Generated by tools/maze_arenas.py;\n"
               f"// its objects are in Maze/Arenas/{name}Objects.\n")
    return comment + json.dumps(template, indent=1) + "\n"


def write_arenas():
    for name, arena in ARENAS.items():
        write(f"content/templates/Maze/Arenas/{name}.json", arena_template(name, arena))
        objects = f"content/templates/Maze/Arenas/{name}Objects.json"
        if not os.path.exists(objects):
            write(objects, f"// The objects of the maze arena {name}, each at its cell's centre: (2x + 1, 2y + 1).\n"
                           '{ "Children": [] }\n')


if __name__ == "__main__":
    write_art()
    write_tiles()
    write_arenas()
