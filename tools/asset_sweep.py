#!/usr/bin/env python3
"""Damages the built game's assets one file at a time, in each of a few ways, and plays the game on each damage to
see that it never dies of a signal, never hangs, and always says which file is wrong rather than silently going on
without a picture, a text or a sound.

For every case the program and a copy of its assets go to a folder of their own (the copy is links to the real files,
but for the one that is damaged), since the game reads the assets beside it. The program there is a hard link to one
copy made before any run starts, so that no run can start a program that another is still writing. It then plays a
short script there: the hub, a fight on the first level and the way back. A damaged settings file goes into the data
folder instead. Each run's temporary folder is inside its own, so that what a run leaves when it is killed goes too.

    tools/asset_sweep.py build/release/playtest --jobs 8

It prints a table of kind and damage against outcome, and exits with a failure on any bad outcome:
  told     the game named the file and played on
  refused  the game named the file and gave up the level that needed it: back to the hub, the save as it was
  stops    the game named the file and stopped, as it must for a file it cannot start without
  STOPS    the same for a file that the game must play on without (a sound), or give up only a level for (a level,
           its place or its figures)
  TOLD     the game named a file that a level needs and played on all the same
  CHANGED  the game gave up a level but the save changed on the way
  plays    nothing to tell: the file is as good as a sound one (only where that is allowed)
  SILENT   the game went on and named no file
  SIGNAL   the game died of a signal (status above 128)
  HANG     it did not finish in time
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SCRIPT = """reach-start
screenshot hub.png
tap Modes/Start
fight 3
screenshot fight.png
fight
reach-start
screenshot back.png
"""

# For a file that a level needs: the level must give way to the hub at once, and leave the save as it was. The player
# is past the first lessons, whose first step the tap on the start button would take.
GIVE_WAY_SCRIPT = """given {"_iscloseNov": true}
reach-start
record
tap Modes/Start
wait 4
record
fight
"""
# What moves with time alone, whether or not a level is played: the online award and the moment of writing.
MOVES_WITH_TIME = {"DifGold", "dateTime", "LatestUtc"}


def cut_waves(bundle):
    for level in bundle.values():
        for wave in level["waves"]:
            wave["enemies"] = []
    return bundle


def shorten_paths(bundle):
    for level in bundle.values():
        level["points"] = level["points"][:1]
    return bundle


def strand_enemies(bundle):
    for level in bundle.values():
        for wave in level["waves"]:
            for enemy in wave["enemies"]:
                enemy["path"] = []
    return bundle


def empty_atlas(atlas):
    atlas["pages"] = 0
    return atlas


def numbers_one_at_a_time(value):
    """One damage for each kind of number in a JSON file (a key wherever it stands; of an array of numbers only the
    first): that number alone becomes `value`, where the file, or the first level in it, has it first. So each check
    is tried on its own, not hidden behind another that the same damage would trip first."""
    def leaves(item, shape, path):
        if isinstance(item, dict):
            for key, entry in item.items():
                # The levels of a bundle are all of one shape: "Wave1" and "Wave2" are the same kind of thing.
                kind = "*" if not shape and re.fullmatch(r"[A-Za-z]+\d+", key) else key
                yield from leaves(entry, shape + (kind,), path + (key,))
        elif isinstance(item, list):
            numbers = all(isinstance(entry, (int, float)) for entry in item)
            for index, entry in enumerate(item[:1] if numbers else item):
                yield from leaves(entry, shape + ("#",), path + (index,))
        elif isinstance(item, (int, float)) and not isinstance(item, bool):
            yield shape, path

    def damages(real):
        first = {}
        for shape, path in leaves(real, (), ()):
            first.setdefault(shape, path)
        for shape, path in first.items():
            def change(item, path=path):
                target = item
                for step in path[:-1]:
                    target = target[step]
                target[path[-1]] = value
                return item
            yield "one " + ".".join(part for part in shape if part not in ("*", "#")), change
    return damages


def set_fields(**fields):
    def change(item):
        item.update(fields)
        return item
    return change


def long_arrays(item):
    """Makes every array of numbers (a point, a colour) a thousand times as long, repeating what it holds."""
    if isinstance(item, dict):
        return {key: long_arrays(entry) for key, entry in item.items()}
    if isinstance(item, list):
        if item and all(isinstance(entry, (int, float)) for entry in item):
            return item * 1000
        return [long_arrays(entry) for entry in item]
    return item


def gone_sprite(name):
    def change(atlas):
        del atlas["sprites"][name]
        return atlas
    return change


def glb_with_height(real, value):
    """A model whose first vertex has `value` for its height, as one flipped byte of its exponent can make it."""
    json_length = int.from_bytes(real[12:16], "little")
    model = json.loads(real[20:20 + json_length])
    accessor = model["accessors"][model["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
    view = model["bufferViews"][accessor["bufferView"]]
    at = 20 + json_length + 8 + view.get("byteOffset", 0) + accessor.get("byteOffset", 0) + 4
    return real[:at] + struct.pack("<f", value) + real[at + 4:]


def png_claiming(real, width, height):
    """A picture whose header claims another size; its pixels are as they were."""
    return real[:16] + struct.pack(">II", width, height) + real[24:]


# What "JSON that reads well but says the impossible" is for each JSON file, and whether the game may take it
# without a word (a layout that is odd but can be played).
IMPOSSIBLE = {
    "AssetBundles/waveprefab/waveprefab.ab": [("no enemies", cut_waves, False), ("no way in", strand_enemies, True),
                                              ("long arrays", long_arrays, False)],
    "AssetBundles/playerprefab/playerprefab.ab": [("one point", shorten_paths, False),
                                                  ("long arrays", long_arrays, False)],
    "atlas/atlas.json": [("no pages", empty_atlas, False), ("sprite gone", gone_sprite("kit/plate"), False)],
    # Each breaks one rule of a look.
    "places/Desert.json": [("wrong types", lambda look: {key: "blue" for key in look}, False),
                           ("long arrays", long_arrays, False),
                           ("fog ends first", set_fields(fogStart=240.0, fogEnd=22.0), False),
                           ("sun nowhere", set_fields(toSun=[0.0, 0.0, 0.0]), False),
                           ("below black", set_fields(skyTop=[-0.5, 0.5, 0.8]), False),
                           ("too bright", set_fields(sunColor=[5.0, 0.4, 0.18]), False)],
    "settings.json": [("short key", lambda settings: {"saveKey": "short"}, False)],
}
# The JSON files whose numbers are also damaged one at a time, to a number past any that the game holds.
ONE_NUMBER_IN = ("AssetBundles/", "places/")
ONE_NUMBER = numbers_one_at_a_time(1e308)
# Bytes of the other files that read well but say the impossible.
IMPOSSIBLE_BYTES = {
    ".glb": [("far vertex", lambda real: glb_with_height(real, -1.39e36))],
    ".png": [("1 x 0", lambda real: png_claiming(real, 1, 0)), ("4097 x 1", lambda real: png_claiming(real, 4097, 1))],
}

# The files that a run reads, by kind. "settings.json" lives in the data folder; the rest among the assets.
KINDS = {
    "tables": ["tables/levels.csv", "tables/guns.csv"],
    "texts": ["text/texts.csv"],
    "levels": ["AssetBundles/waveprefab/waveprefab.ab", "AssetBundles/playerprefab/playerprefab.ab"],
    "places": ["places/Desert.json"],
    "atlas": ["atlas/atlas.json", "atlas/page0.png"],
    "pictures": ["pictures/guns/XDM.png", "pictures/places/Desert.png"],
    "fonts": ["fonts/main.ttf", "fonts/fallback.ttc"],
    "shaders": ["shaders/mesh.vert", "shaders/quad.frag", "shaders/sky.frag"],
    "models": ["models/places/Desert.glb", "models/figures/soldier_Desert.glb", "models/guns/XDM.glb",
               "models/display/XDM.glb"],
    "sounds": ["sounds/Clik.wav", "sounds/GameStart.wav", "sounds/guns/magnum_shot.wav"],
    "settings": ["settings.json"],
}
# Chinese letters come from the fallback font only.
LANGUAGE = {"fonts/fallback.ttc": "zh"}
# The game must play on without these, silent where it needs them.
PLAYS_ON_WITHOUT = {"sounds"}
# A level that needs one of these, damaged, gives way to the hub with a tip and leaves the save as it was.
LEVEL_NEEDS = ("AssetBundles/", "places/", "models/places/", "models/figures/")
# A missing settings file is the usual case: every setting keeps its default.
MAY_BE_MISSING = {"settings.json"}


def damages(relative, real):
    """(name, new bytes or None for a missing file, whether silence is allowed)."""
    noise = random.Random(relative)
    found = [
        ("missing", None, relative in MAY_BE_MISSING),
        ("empty", b"", False),
        ("half", real[: len(real) // 2], False),
        ("random bytes", bytes(noise.randrange(256) for _ in range(max(len(real), 64))), False),
    ]
    for name, change, allowed in IMPOSSIBLE.get(relative, []):
        found.append((name, json.dumps(change(json.loads(real))).encode(), allowed))
    if relative.startswith(ONE_NUMBER_IN):
        for name, change in ONE_NUMBER(json.loads(real)):
            found.append((name, json.dumps(change(json.loads(real))).encode(), False))
    for name, change in IMPOSSIBLE_BYTES.get(pathlib.PurePosixPath(relative).suffix, []):
        found.append((name, change(real), False))
    return found


def mirror(source, target, relative):
    """Links to every asset, but for real folders along the way to `relative`."""
    target.mkdir()
    for entry in source.iterdir():
        (target / entry.name).symlink_to(entry)
    folder, real = target, source
    for part in pathlib.PurePosixPath(relative).parts[:-1]:
        folder, real = folder / part, real / part
        folder.unlink()
        folder.mkdir()
        for entry in real.iterdir():
            (folder / entry.name).symlink_to(entry)
    return folder / pathlib.PurePosixPath(relative).name


def play(program, assets, relative, content, script, timeout):
    """The exit status (None for a hang), the standard output and the standard error of one damaged run."""
    with tempfile.TemporaryDirectory(prefix="trevanok-sweep-", dir=program.parent) as folder:
        folder = pathlib.Path(folder)
        os.link(program, folder / "playtest")
        data = folder / "data"
        data.mkdir()
        scratch = folder / "tmp"
        scratch.mkdir()
        if relative == "settings.json":
            mirror(assets, folder / "assets", "unused")
            damaged = data / "settings.json"
        else:
            damaged = mirror(assets, folder / "assets", relative)
            damaged.unlink()
        if content is not None:
            damaged.write_bytes(content)
        command = [str(folder / "playtest"), "--data-dir", str(data), "--now", "2026-03-01 10:00:00",
                   "--language", LANGUAGE.get(relative, "en"), "-"]
        try:
            done = subprocess.run(command, input=script, capture_output=True, text=True, timeout=timeout, cwd=folder,
                                  errors="replace", env={**os.environ, "TMPDIR": str(scratch)})
        except subprocess.TimeoutExpired as expired:
            errors = expired.stderr.decode(errors="replace") if isinstance(expired.stderr, bytes) else ""
            return None, "", errors
        return done.returncode, done.stdout, done.stderr


def same_save(output):
    """Whether the two records that the script printed agree, but for what moves with time alone."""
    records = [json.loads(line) for line in output.splitlines() if line.startswith("{")]
    if len(records) != 2:
        return False
    for record in records:
        for field in MOVES_WITH_TIME:
            record.pop(field, None)
    return records[0] == records[1]


def judge(kind, relative, status, output, errors, allowed):
    if status is None:
        return "HANG"
    if status < 0 or status > 128:
        return "SIGNAL"
    # A picture or a model that is missing altogether is named as the tables and templates know it: "guns/XDM".
    named = relative in errors
    if relative.startswith(("pictures/", "models/")):
        known_as = pathlib.PurePosixPath(*pathlib.PurePosixPath(relative).parts[1:]).with_suffix("")
        named = named or f'"{known_as}"' in errors
    # The playtest's own complaint about a line of the script: the game went on, but without what the line needed.
    script_stopped = re.search(r"^\S+: -:\d+: ", errors.strip().splitlines()[-1] if errors.strip() else "", re.M)
    if named and relative.startswith(LEVEL_NEEDS):
        if status == 0:
            return "TOLD"
        if not script_stopped:
            return "STOPS"
        if "fight: no level is being played" not in script_stopped.string:
            return "SILENT"
        return "refused" if same_save(output) else "CHANGED"
    if named:
        if status == 0:
            return "told"
        if script_stopped:
            return "refused"
        return "STOPS" if kind in PLAYS_ON_WITHOUT else "stops"
    if allowed and status == 0:
        return "plays"
    return "SILENT"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=pathlib.Path)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=90, help="seconds a run may take")
    parser.add_argument("--only", help="sweep only the files whose path holds this")
    arguments = parser.parse_args()
    playtest = arguments.playtest.resolve()
    assets = playtest.parent / "assets"

    swept = {pathlib.PurePosixPath(file).parts[0] for files in KINDS.values() for file in files}
    unswept = sorted(entry.name for entry in assets.iterdir() if entry.name not in swept)

    cases = []
    for kind, files in KINDS.items():
        for relative in files:
            if arguments.only and arguments.only not in relative:
                continue
            real = b"{}" if relative == "settings.json" else (assets / relative).read_bytes()
            for damage, content, allowed in damages(relative, real):
                cases.append((kind, relative, damage, content, allowed))

    def script_for(relative, allowed):
        return GIVE_WAY_SCRIPT if relative.startswith(LEVEL_NEEDS) and not allowed else SCRIPT

    with tempfile.TemporaryDirectory(prefix="trevanok-sweep-") as root:
        # Made whole before any run starts: a program that some thread still writes cannot be started.
        program = pathlib.Path(root) / "playtest"
        shutil.copy2(playtest, program)
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            runs = [pool.submit(play, program, assets, relative, content, script_for(relative, allowed),
                                arguments.timeout)
                    for _, relative, _, content, allowed in cases]
            results = [run.result() for run in runs]

    bad = []
    table = {}
    width = max(len(relative) for _, relative, *_ in cases)
    damage_width = max(len(damage) for _, _, damage, *_ in cases)
    print(f"{'file'.ljust(width)}  {'damage'.ljust(damage_width)}  status  outcome")
    for (kind, relative, damage, _, allowed), (status, output, errors) in zip(cases, results):
        outcome = judge(kind, relative, status, output, errors, allowed)
        print(f"{relative.ljust(width)}  {damage.ljust(damage_width)}  {str(status).rjust(6)}  {outcome}")
        column = damage if damage in ("missing", "empty", "half", "random bytes") else "impossible"
        table.setdefault(kind, {}).setdefault(column, set()).add(outcome)
        if outcome.isupper():
            last = errors.strip().splitlines()[-1:] if errors.strip() else ["(nothing on standard error)"]
            bad.append(f"{relative}, {damage}: {outcome}: {last[0][:200]}")

    columns = ["missing", "empty", "half", "random bytes", "impossible"]
    print(f"\n{'kind'.ljust(9)}" + "".join(column.ljust(16) for column in columns))
    for kind, row in table.items():
        print(kind.ljust(9) + "".join("/".join(sorted(row.get(column, {"-"}))).ljust(16) for column in columns))
    print(f"\n{len(cases)} runs, {len(bad)} bad")
    if unswept:
        print("not swept: " + ", ".join(unswept))
    for line in bad:
        print("  " + line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
