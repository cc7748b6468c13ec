#!/usr/bin/env python3
"""Draws the two logo pictures: a blue and a green vector head to tail and their red resultant.

Run once from this folder after changing the drawing; the PNGs are kept in the repository so the
build needs no image tools. Needs ImageMagick's `convert`.
"""
import math
import subprocess

BLUE, GREEN, RED = "#1f4fd8", "#1c9e3a", "#d62020"


def arrow(start, end, colour, width, head):
    """ImageMagick draw primitives for a shaft ending in a filled head at `end`."""
    (x1, y1), (x2, y2) = start, end
    angle = math.atan2(y2 - y1, x2 - x1)
    back = (x2 - head * math.cos(angle), y2 - head * math.sin(angle))
    side = head * 0.55
    left = (back[0] + side * math.sin(angle), back[1] - side * math.cos(angle))
    right = (back[0] - side * math.sin(angle), back[1] + side * math.cos(angle))
    return [
        "-stroke", colour, "-strokewidth", f"{width:.2f}", "-fill", "none",
        "-draw", f"line {x1:.1f},{y1:.1f} {back[0]:.1f},{back[1]:.1f}",
        "-stroke", "none", "-fill", colour,
        "-draw", "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in (end, left, right)),
    ]


def logo(width, height, path):
    s = width / 239.0
    tail, joint, tip = (20 * s, 180 * s), (150 * s, 158 * s), (206 * s, 24 * s)
    args = ["convert", "-size", f"{width}x{height}", "xc:none", "-antialias"]
    # A faint grid, the paper the vectors are drawn on.
    for gx in range(0, 240, 30):
        args += ["-stroke", "#b8c8d8", "-strokewidth", f"{max(1.0, s):.2f}",
                 "-draw", f"line {gx * s:.1f},0 {gx * s:.1f},{height}"]
    for gy in range(0, 204, 30):
        args += ["-stroke", "#b8c8d8", "-strokewidth", f"{max(1.0, s):.2f}",
                 "-draw", f"line 0,{gy * s:.1f} {width},{gy * s:.1f}"]
    args += arrow(tail, tip, RED, 7 * s, 26 * s)
    args += arrow(tail, joint, BLUE, 7 * s, 24 * s)
    args += arrow(joint, tip, GREEN, 7 * s, 24 * s)
    args += ["-strip", f"PNG32:{path}"]
    subprocess.run(args, check=True)


logo(239, 203, "logo-large.png")
logo(83, 71, "logo-small.png")
