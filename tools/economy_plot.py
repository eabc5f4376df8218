#!/usr/bin/python3
"""Draws the first hour's economy as one SVG picture, from the game's configurations and the figures of a played run.

    tools/economy_plot.py docs/economy.csv docs/economy.svg

Left: the gold a player holds after each campaign level (the run's figures) against what the evolve track's upgrades
cost in all (from configs/Heroes/Evolve.json), with the hero's power. Right: the energy bar battle by battle (from
configs/Energy/EnergyConfig.json) and the minute at which it asks for a wait or a refill.
"""

import argparse
import csv
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONFIGS = ROOT / "content" / "configs"

INK = "#2a1a2e"
PANEL = "#54467a"
PAPER = "#fff1d6"
GOLD = "#ffc933"
CONFIRM = "#6ddc5a"
SECONDARY = "#3b8ee6"
DANGER = "#f0503c"

WIDTH = 1080
HEIGHT = 560
CHART = {"top": 90, "bottom": 470, "width": 420}
LEFT_X = 90
RIGHT_X = 620


def read_config(relative):
    """A configuration file without its comment lines."""
    text = (CONFIGS / relative).read_text(encoding="utf-8")
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.MULTILINE))


def evolve_price(track, level):
    """The gold of one upgrade: a straight line between the table's columns, the last slope carried on."""
    levels, prices = track["UpgradePrices"]["Columns"]
    for index in range(1, len(levels)):
        if level <= levels[index] or index == len(levels) - 1:
            left, right = levels[index - 1], levels[index]
            share = (level - left) / (right - left)
            return prices[index - 1] + share * (prices[index] - prices[index - 1])
    return prices[-1]


def evolve_costs(track, upgrades):
    """What the first n upgrades cost in all, less the gold paid back at each status, for n up to the count."""
    payback = track["GoldReward"]["Amount"]
    every = track["FirstStatusLevelUp"]
    total = 0.0
    costs = []
    for level in range(1, upgrades + 1):
        total += round(evolve_price(track, level))
        if level % every == 0:
            total -= payback
        costs.append(total)
    return costs


def energy_by_battle(energy, battle_minutes):
    """The bar after each battle played back to back, and the minute at which the next one cannot start."""
    held = float(energy["MaxEnergyBase"])
    price = energy["LevelEnergyPrice"]
    per_minute = 60.0 / energy["RestorationPeriod"]
    levels = [held]
    minute = 0.0
    while held >= price:
        held = min(energy["MaxEnergyBase"], held - price + per_minute * battle_minutes)
        minute += battle_minutes
        levels.append(held)
    return levels, minute


def read_run(path):
    """The run's figures: a row a campaign level with the gold and the power after it."""
    with open(path, encoding="utf-8") as file:
        return [{key: float(value) for key, value in row.items()} for row in csv.DictReader(file)]


class Chart:
    """One chart's frame: maps values to the picture and collects its SVG elements."""

    def __init__(self, left, x_range, y_range):
        self.left = left
        self.x_range = x_range
        self.y_range = y_range
        self.elements = []

    def x(self, value):
        low, high = self.x_range
        return self.left + (value - low) / (high - low) * CHART["width"]

    def y(self, value):
        low, high = self.y_range
        span = CHART["bottom"] - CHART["top"]
        return CHART["bottom"] - (value - low) / (high - low) * span

    def text(self, x, y, words, size=18, colour=PAPER, anchor="middle"):
        self.elements.append(f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" fill="{colour}" '
                             f'text-anchor="{anchor}">{words}</text>')

    def line(self, points, colour, width=4, dashed=False):
        path = " ".join(f"{self.x(a):.1f},{self.y(b):.1f}" for a, b in points)
        dash = ' stroke-dasharray="10 8"' if dashed else ""
        self.elements.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
                             f'stroke-linejoin="round" stroke-linecap="round"{dash}/>')

    def dots(self, points, colour):
        for a, b in points:
            self.elements.append(f'<circle cx="{self.x(a):.1f}" cy="{self.y(b):.1f}" r="6" fill="{colour}" '
                                 f'stroke="{INK}" stroke-width="2"/>')

    def frame(self, title, x_caption, y_caption, x_ticks, y_ticks):
        right = self.left + CHART["width"]
        self.elements.append(f'<rect x="{self.left}" y="{CHART["top"]}" width="{CHART["width"]}" '
                             f'height="{CHART["bottom"] - CHART["top"]}" fill="{PANEL}" stroke="{INK}" '
                             f'stroke-width="3" rx="10"/>')
        for tick in x_ticks:
            self.text(self.x(tick), CHART["bottom"] + 24, f"{tick:g}", 16)
        for tick in y_ticks:
            self.text(self.left - 10, self.y(tick) + 5, f"{tick:g}", 16, anchor="end")
            self.elements.append(f'<line x1="{self.left}" x2="{right}" y1="{self.y(tick):.1f}" '
                                 f'y2="{self.y(tick):.1f}" stroke="{INK}" stroke-opacity="0.35"/>')
        self.text(self.left + CHART["width"] / 2, CHART["top"] - 40, title, 24)
        self.text(self.left + CHART["width"] / 2, CHART["bottom"] + 52, x_caption, 17)
        self.text(self.left, CHART["top"] - 12, y_caption, 16, anchor="start")


def gold_chart(run, track):
    """The gold held by level against the evolve track's total prices, and the power reached."""
    last_level = max(row["level"] for row in run)
    top = max(row["gold"] for row in run) * 1.15
    chart = Chart(LEFT_X, (1, last_level), (0, top / 1000))
    chart.frame("Gold and power by campaign level", "campaign level", "gold, thousands",
                range(1, int(last_level) + 1), range(0, int(top / 1000) + 1, 4))
    chart.line([(row["level"], row["gold"] / 1000) for row in run], GOLD)
    chart.dots([(row["level"], row["gold"] / 1000) for row in run], GOLD)
    costs = evolve_costs(track, 40)
    for count in (10, 20, 30, 40):
        value = costs[count - 1] / 1000
        if value < top / 1000:
            chart.line([(1, value), (last_level, value)], CONFIRM, 2, dashed=True)
            chart.text(chart.x(last_level) - 6, chart.y(value) - 6, f"{count} evolve upgrades", 14, CONFIRM, "end")
    for row in run:
        chart.text(chart.x(row["level"]), chart.y(row["gold"] / 1000) - 14, f"{row['power']:.0f}", 13, PAPER)
    chart.text(chart.x(1) + 8, CHART["top"] + 24, "gold held (a played run), with the hero's power above", 15,
               GOLD, "start")
    return chart.elements


def energy_chart(energy, battle_minutes):
    """The energy bar battle by battle, and when it runs out."""
    levels, minute = energy_by_battle(energy, battle_minutes)
    battles = len(levels) - 1
    chart = Chart(RIGHT_X, (0, battles), (0, energy["MaxEnergyBase"]))
    chart.frame("Energy through the first battles", "battles played", "energy",
                range(0, battles + 1), range(0, energy["MaxEnergyBase"] + 1, 10))
    chart.line(list(enumerate(levels)), SECONDARY)
    chart.dots(list(enumerate(levels)), SECONDARY)
    chart.line([(0, energy["LevelEnergyPrice"]), (battles, energy["LevelEnergyPrice"])], DANGER, 2, dashed=True)
    chart.text(chart.x(0) + 8, chart.y(energy["LevelEnergyPrice"]) - 8, "the price of a level", 14, DANGER, "start")
    chart.text(chart.x(battles) - 8, CHART["top"] + 24,
               f"empty after {battles} battles, {minute:.0f} minutes", 16, PAPER, "end")
    chart.text(chart.x(battles) - 8, CHART["top"] + 46, f"at {battle_minutes:g} minutes a battle", 14, PAPER, "end")
    return chart.elements


def picture(run, track, energy, battle_minutes):
    elements = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#3b2d4d"/>']
    elements += gold_chart(run, track)
    elements += energy_chart(energy, battle_minutes)
    body = "\n  ".join(elements)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'font-family="Roboto, sans-serif" font-weight="900">\n  {body}\n</svg>\n')


def main():
    parser = argparse.ArgumentParser(description="Draws the first hour's economy from the configurations.")
    parser.add_argument("run", type=pathlib.Path, help="a CSV of level, gold and power after each level")
    parser.add_argument("output", type=pathlib.Path, help="the SVG to write")
    parser.add_argument("--battle-minutes", type=float, default=1.8,
                        help="how long a battle and its menus last (1.8, measured in a played run)")
    arguments = parser.parse_args()
    track = read_config("Heroes/Evolve.json")
    energy = read_config("Energy/EnergyConfig.json")
    run = read_run(arguments.run)
    arguments.output.write_text(picture(run, track, energy, arguments.battle_minutes), encoding="utf-8")
    print(f"{arguments.output}: {len(run)} levels")


if __name__ == "__main__":
    main()
