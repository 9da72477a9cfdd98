#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments, again and again on one data folder, and checks after each kill that
the save still loads and still holds what the player had been shown.

Every run plays one of three scripts: a fight, the result screen and the way back to the hub, or random play on the
hub. The script prints the record at checkpoints, each of which follows the end of a frame. The next start must then
have at least what the last checkpoint before the kill showed of all that play never lowers: the levels won, what was
bought (talents, gun stars, guns, income level, armour, gun effects) and, after a fight, the day's counters. A level
that was won must stay won.

    tools/kill_loop.py build/release/playtest --kills 200 --seed 7
"""

import argparse
import json
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# What play never lowers: levels won, and what was bought with gold or diamonds.
LASTING = {
    "wave": lambda r: r["wave"],
    "trueWave": lambda r: r["trueWave"],
    "herowave": lambda r: r["herowave"],
    "talent levels": lambda r: sum(r["TalentLevelList"]),
    "gun stars": lambda r: sum(gun["lv"] for gun in r["weaponDatas"]),
    "guns owned": lambda r: len(r["weaponDatas"]),
    "income level": lambda r: r["OfflineLevel"],
    "helmet": lambda r: r["HelmetLevel"],
    "armour": lambda r: r["ArmorLevel"],
    "gun effects": lambda r: sum(r["ParticleUnlock"]),
}
# The day's counters only grow within a day. The hub's random play turns the clock, so they are checked only after
# fights, which start on the same morning every time.
DAILY = [
    "UpgradeTime", "UpgradeTalent", "MergeEquip", "OpenBoxTime", "TurnTime", "GetOnlineAwardTime", "CompleteLevelNum",
    "HeadShotNum", "NormalNum", "Task_TodayPassStageCount", "Task_TodayOpenBoxCount", "Task_TodayMergeEquipmentCount",
    "Task_TodayUpgradeTalentCount",
]

# What each kind of run plays, the line after which its kill falls, and the most seconds from that line to the kill.
# The game runs many times faster than real time, so a fight lasts well under a second.
MOMENTS = {
    # A fight from the hub's start button.
    "fight": ("reach-start\nrecord\ntap Modes/Start\nfight\nrecord\n", "{", 0.4),
    # The result screen and the way back to the hub, where the rewards are paid.
    "result": ("reach-start\nrecord\ntap Modes/Start\nfight\nrecord\nreach-start\nrecord\n", "won lost", 0.12),
    # Random taps and drags on the hub: upgrades, merges, boxes, the shop.
    "hub": ("reach-start\nrecord\n" + "monkey 40\nrecord\n" * 30, "{", 3),
}


def start_record(playtest, folder):
    """The record as a new start reads it, and whether the start complained."""
    done = subprocess.run([playtest, "--data-dir", folder, "--now", "2026-03-01 10:00:00"], input="record\nquit\n",
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        return None, done.stderr.strip()
    return json.loads(done.stdout.splitlines()[0]), done.stderr.strip()


def checkpoints(output):
    records = []
    for line in output.splitlines():
        if line.startswith("{"):
            try:
                records.append(json.loads(line))
            except json.JSONDecodeError:
                pass  # cut off by the kill
    return records


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)

    folder = tempfile.mkdtemp(prefix="trevanok-kills-")
    failures = []
    tally = {moment: 0 for moment in MOMENTS}
    checked = 0
    before, complaint = start_record(arguments.playtest, folder)
    kill = 0
    unkilled = 0
    while kill < arguments.kills:
        moment = rng.choice(list(MOMENTS))
        script, marker, most = MOMENTS[moment]
        game = subprocess.Popen([arguments.playtest, "--data-dir", folder, "--now", "2026-03-01 10:00:00",
                                 "--seed", str(rng.randrange(1 << 30))], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        game.stdin.write(script)
        game.stdin.close()
        output = []
        seen = threading.Event()

        def read():
            for line in game.stdout:
                output.append(line)
                if any(line.startswith(word) for word in marker.split()):
                    seen.set()

        reader = threading.Thread(target=read)
        reader.start()
        seen.wait(120)
        time.sleep(rng.uniform(0, most))
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
        reader.join()
        errors = game.stderr.read()
        if not killed and game.returncode != 0:
            failures.append(f"run {kill + unkilled + 1} ({moment}) failed by itself: {errors[-300:]}")
        if killed:
            kill += 1
            tally[moment] += 1
        else:
            unkilled += 1

        shown = checkpoints("".join(output))
        won = any(line.strip() == "won" for line in "".join(output).splitlines())
        after, complaint = start_record(arguments.playtest, folder)
        if after is None or "cannot be read" in complaint:
            failures.append(f"run {kill + unkilled} ({moment}): the save does not load: {complaint}")
            after, _ = start_record(arguments.playtest, folder)
            before = after
            continue
        if list(pathlib.Path(folder).glob("ZkData.*")):
            failures.append(f"run {kill + unkilled} ({moment}): a save was set aside")
        last = shown[-1] if shown else before
        measures = list(LASTING.items())
        if moment != "hub":
            measures += [(field, lambda r, field=field: r[field]) for field in DAILY]
        for name, measure in measures:
            checked += 1
            if measure(after) < measure(last):
                failures.append(f"run {kill + unkilled} ({moment}): {name} was {measure(last)}, the next start has "
                                f"{measure(after)}")
        if won and shown:
            checked += 1
            if after["wave"] <= shown[0]["wave"]:
                failures.append(f"run {kill + unkilled} ({moment}): the won level {shown[0]['wave']} is not kept")
        before = after

    print(f"kills {arguments.kills} (and {unkilled} runs that ended before their kill): " + ", ".join(f"{count} {moment}" for moment, count in tally.items()))
    print(f"values checked {checked}; last record: wave {before['wave']}, gold {before['gold']}, "
          f"power {before['fighting']}")
    print(f"failures {len(failures)}")
    for failure in failures:
        print("  " + failure)
    if failures:
        print(f"The data folder is kept: {folder}")
        return 1
    shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
