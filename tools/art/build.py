#!/usr/bin/python3
"""Turns assets/ into what the game loads: pictures, skeletons, clips and templates. See docs/art.md.

usage: build.py SOURCE OUTPUT CACHE
"""
import copy
import filecmp
import hashlib
import io
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG[1:-1])

# What an expression between double braces may use, besides the frame's `i` and `t`.
EXPRESSION_NAMES = {
    **{name: getattr(math, name) for name in ("sin", "cos", "pi", "sqrt", "floor", "radians")},
    "rand": lambda seed, low=0.0, high=1.0: random.Random(seed).uniform(low, high),
    "ramp": lambda x, start, end: min(1.0, max(0.0, (x - start) / (end - start))),
    "each": lambda items, draw: "".join(draw(item) for item in (range(items) if isinstance(items, int) else items)),
}


def shared_files(source, root, suffix):
    """The files named _*.suffix from the asset root down to the source's own folder."""
    folders = [folder for folder in reversed(source.parents) if folder.is_relative_to(root)]
    return [path for folder in folders for path in sorted(folder.glob("_*" + suffix))]


def expand(text, i=0, t=0.0):
    def value(match):
        result = eval("(" + match[1] + ")", {**EXPRESSION_NAMES, "i": i, "t": t})
        return f"{result:.3f}" if isinstance(result, float) else str(result)

    return re.sub(r"\{\{(.*?)\}\}", value, text, flags=re.S)


def shared_definitions(source, root):
    """Every shared definition by its id; one nearer to the source wins."""
    return {
        element.get("id"): element
        for path in shared_files(source, root, ".svg")
        for element in ElementTree.fromstring(expand(path.read_text())).find(SVG + "defs")
    }


def with_definitions(text, definitions):
    """The drawing with those shared definitions added that it refers to, directly or through another."""
    drawing = ElementTree.fromstring(text)
    known = {element.get("id") for element in drawing.iter()}
    added = ElementTree.Element(SVG + "defs")
    pending = [text]
    while pending:
        for name in re.findall(r'(?:url\(|href=")#([\w-]+)', pending.pop()):
            if name not in known:
                if name not in definitions:
                    raise ValueError(f"nothing defines #{name}")
                known.update(element.get("id") for element in definitions[name].iter())
                added.append(definitions[name])
                pending.append(ElementTree.tostring(definitions[name], "unicode"))
    drawing.insert(0, added)
    return drawing


def rasterise(drawing):
    png = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(drawing), stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


def save(picture, folder, name):
    """Large opaque pictures are stored as JPEG, which decodes several times faster."""
    if picture.width * picture.height > 300_000 and picture.getextrema()[3][0] >= 250:
        picture.convert("RGB").save(folder / f"{name}.jpg", quality=92)
        return f"{name}.jpg"
    picture.save(folder / f"{name}.png")
    return f"{name}.png"


def cut_skeleton(drawing, animations, folder):
    """Makes one trimmed picture of each top-level group, and the description that puts them together again."""
    groups = drawing.findall(SVG + "g")
    parts = []
    for group in groups:
        part = {
            "name": group.get("id"),
            "parent": group.get("data-parent", ""),
            "skin": group.get("data-skin", ""),
            "alpha": float(group.get("data-alpha", 1)),
        }
        alone = copy.copy(drawing)
        alone[:] = [*drawing.findall(SVG + "defs"), group]
        picture = rasterise(alone)
        box = picture.getchannel("A").point(lambda alpha: alpha > 1).getbbox()
        if box:
            part.update(picture=save(picture.crop(box), folder, part["name"]), left=box[0], top=box[1])
        left, top, right, bottom = box or (0, 0, *picture.size)
        pivot = group.get("data-pivot", f"{(left + right) / 2} {(top + bottom) / 2}")
        part["pivotX"], part["pivotY"] = map(float, pivot.split())
        parts.append(part)
    skeleton = {"width": picture.width, "height": picture.height, "parts": parts, "animations": json.loads(animations)}
    (folder / "skeleton.json").write_text(json.dumps(skeleton, separators=(",", ":")))


def synthesise(script, folder):
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["bash", "-euo", "pipefail", script, folder / f"{script.stem}.ogg"], cwd=scratch, check=True)


def recipes(source, root):
    """For each thing that a source yields: its output folder, all that it depends on, and how to make it."""
    folder = source.parent.relative_to(root)
    text = source.read_text()
    if source.suffix == ".sh":
        instruments = "".join(path.read_text() for path in shared_files(source, root, ".sh"))
        yield folder, source.stem + text + instruments, lambda out: synthesise(source, out)
        return
    definitions = shared_definitions(source, root)
    if source.parent.name == "skeletons" or source.parent.parent.name == "skeletons":
        drawing = with_definitions(expand(text), definitions)
        animations = expand(source.with_name(drawing.get("data-animations", source.stem) + ".json").read_text())
        inputs = ElementTree.tostring(drawing, "unicode") + animations
        yield folder / source.stem, inputs, lambda out: cut_skeleton(drawing, animations, out)
        return
    series = re.search(r'data-series="(\d+)\.\.(\d+)"', text)
    first, last = map(int, series.groups()) if series else (0, 0)
    for i in range(first, last + 1):
        frame = with_definitions(expand(text, i, (i - first) / max(1, last - first)), definitions)
        name = frame.get("data-name", f"{source.stem}_{i}" if series else source.stem)
        inputs = name + ElementTree.tostring(frame, "unicode")
        yield folder, inputs, lambda out, frame=frame, name=name: save(rasterise(frame), out, name)


def build(source, root, cache):
    """Maps each output path of a source to the file that holds its content."""
    if source.suffix not in (".svg", ".sh"):
        return {source.relative_to(root): source}
    outputs = {}
    try:
        for folder, inputs, make in recipes(source, root):
            made = cache / hashlib.sha256(Path(__file__).read_bytes() + inputs.encode()).hexdigest()[:24]
            if not made.exists():
                with tempfile.TemporaryDirectory(dir=cache) as scratch:
                    fresh = Path(scratch) / "made"
                    fresh.mkdir()
                    make(fresh)
                    if not made.exists():
                        fresh.rename(made)
            outputs.update({folder / path.name: path for path in made.iterdir()})
    except Exception as error:
        sys.exit(f"{source}: {error}")
    return outputs


def main(root, output, cache):
    cache.mkdir(parents=True, exist_ok=True)
    sources = [p for p in sorted(root.rglob("*")) if p.is_file() and p.name[0] not in "_." and p.suffix != ".json"]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        built = list(pool.map(lambda source: build(source, root, cache), sources))
    wanted = {output / path: content for outputs in built for path, content in outputs.items()}
    for path, content in wanted.items():
        if not path.exists() or not filecmp.cmp(path, content):
            path.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(content, path)
    for path in list(output.rglob("*")):
        if path.is_file() and path not in wanted:
            path.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*(Path(argument).resolve() for argument in sys.argv[1:]))
