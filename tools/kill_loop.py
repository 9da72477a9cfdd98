#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments, again and again on one data folder, and checks after each kill that
the save still loads and still holds what the player had been shown.

Every run plays one of five scripts: a fight, a stay on the result screen, the way from there back to the hub, random
play on the hub, or a long idle spell on the hub while its online award grows; or it pays for something, on the hub or
with a won level, and is killed inside the animation that follows. A paying run lays its offer over the save and the
settings beside it, pays, lets the animation run for a random part of its length, prints the record and is killed
there while it waits for its next command, so that the kill falls at that moment of the game however fast it runs. A
level brings a box only now and then, so a run for one fights level after level until one does. The next start must
then hold the goods of every price that it shows taken, and no goods that were not paid for. A cash claim is paid into
the save and counted in the settings beside it; its runs are killed at the instant of one of the writes that follow
the claim, watched as they happen in the data folder (a file made, written or renamed), and the next start must have
it paid and counted, or neither, and paid once. The script prints the
record at checkpoints, each of which follows the end of a frame, and what the screen shows. The next start must then
have at least what the last checkpoint before the kill showed of all that play never lowers: the levels won, what was
bought (talents, gun stars, guns, income level, armour, gun effects) and, after a fight, the day's counters. A level
that was won must stay won. Nothing shown as earned may be lacking either: the gold, outside random play, which spends
it; the reward that the result screen showed; and the online award of an idle hub, less at most a minute of it, with
no hour of the idle spell paid again as time away.

    tools/kill_loop.py build/release/playtest --kills 200 --seed 7
    tools/kill_loop.py build/release/playtest --kills 40 --claims-only   # the cash claims alone, killed at writes
"""

import argparse
import ctypes
import datetime
import json
import os
import pathlib
import random
import re
import select
import shutil
import signal
import struct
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
# fights, and only when the day has not turned between the last checkpoint and the next start.
DAILY = [
    "UpgradeTime", "UpgradeTalent", "MergeEquip", "OpenBoxTime", "TurnTime", "GetOnlineAwardTime", "CompleteLevelNum",
    "HeadShotNum", "NormalNum", "Task_TodayPassStageCount", "Task_TodayOpenBoxCount", "Task_TodayMergeEquipmentCount",
    "Task_TodayUpgradeTalentCount",
]

MORNING = datetime.datetime(2026, 3, 1, 10, 0, 0)
# How long a run that is no idle spell is taken to last, at most, on the game's clock: the next start comes then.
RUN = datetime.timedelta(minutes=20)
CASH_CLAIMS_A_DAY = 30
# The longest that the online award may grow unwritten.
UNWRITTEN_SECONDS = 60
# How long after an idle spell the next start comes: well short of an hour, so that it is owed no hour away.
IDLE_RETURN_MINUTES = 50

# What each kind of run plays, the line after which its kill falls, and the most seconds from that line to the kill.
# The game runs many times faster than real time, so a fight lasts well under a second, and an hour on the hub two.
# A `tree` prints what the screen shows; its first line names the scene.
MOMENTS = {
    # A fight from the hub's start button.
    "fight": ("reach-start\nrecord\ntap Modes/Start\nfight\nrecord\n", "{", 0.4),
    # A stay on the result screen, once it shows the reward, and before Collect.
    "result": ("reach-start\nrecord\ntap Modes/Start\nfight\nwait 1.5\nrecord\ntree\nwait 1800\n", "scene", 0.25),
    # The way from the result screen back to the hub, where the video's double is paid.
    "way back": ("reach-start\nrecord\ntap Modes/Start\nfight\nrecord\nreach-start\nrecord\nwait 300\n", "won lost", 0.2),
    # Random taps and drags on the hub: upgrades, merges, boxes, the shop.
    "hub": ("reach-start\nrecord\n" + "monkey 40\nrecord\n" * 30, "{", 3),
    # The hub only watched, for one to two hours ({idle} seconds), then killed within the next quarter of an hour.
    "idle": ("reach-start\nrecord\ntree\nwait {idle}\nrecord\ntree\nwait 900\n", "scene", 0.3),
}


def wealth(record):
    """All that a box, a spin or a day's claim can bring, in one sum."""
    return (record["gold"] + record["diamond"] + sum(gun["count"] for gun in record["weaponDatas"])
            + sum(1 for item in record["GridList"] if item) + sum(record["ParticleUnlock"]))


def shows(screen, *names):
    """Whether the screen that `tree` printed holds a node of any of these names."""
    return any(re.search(rf"\b{name}\b", screen) for name in names)


def cash_claims_left(record, later=None):
    """The cash claims left on the day that the settings last counted them, or on the day of the `later` record's
    count, which starts again at a new day."""
    counted = record["prefs"].get("LastRewardCashDate")
    if later and counted and later["prefs"].get("LastRewardCashDate"):
        day = lambda text: datetime.datetime.strptime(text, "%m/%d/%Y %H:%M:%S").date()
        if day(counted) < day(later["prefs"]["LastRewardCashDate"]):
            return CASH_CLAIMS_A_DAY
    return record["prefs"].get("ReawrdCashTodayLeftTimes", CASH_CLAIMS_A_DAY)


def read_prefs(folder):
    """The settings the game keeps beside its save."""
    try:
        return json.loads((pathlib.Path(folder) / "prefs.json").read_text())
    except (OSError, ValueError):
        return {}


def lay_prefs(folder, fields):
    """Lays these fields over the settings beside the save, and gives back all that they then hold."""
    prefs = {**read_prefs(folder), **fields}
    if fields:
        (pathlib.Path(folder) / "prefs.json").write_text(json.dumps(prefs))
    return prefs


# What the shop asks in diamonds for its legendary box once the day's free one is taken.
LEGENDARY_BOX_DIAMONDS = 100


def box_opened(before, after, price=0):
    """Counted, and with something more to show for it than the `price` it took from what is held, unless the bag is
    full, which turns weak items away."""
    bag_full = all(after["GridList"])
    return after["OpenBoxTime"] == before["OpenBoxTime"] + 1 and (wealth(after) + price > wealth(before) or bag_full)


def legendary_box_bought(before, after):
    return box_opened(before, after, LEGENDARY_BOX_DIAMONDS)


# What can be paid for, each: the fields laid over the save first, the taps that pay, the seconds of the animation
# that follows, whether the price was taken (from the records before and after and what the screen showed at the
# kill) and whether its goods came (from the records).
PURCHASES = {
    "the day's free legendary box": (
        {"HaveOpenBigBox": False},
        "tap ShopTab\nwait-for ShopPage\ntap BuyLegendaryBox\n", 4,
        lambda b, a, screen: a["HaveOpenBigBox"] and not b["HaveOpenBigBox"], box_opened),
    "the shop's box for a video": (
        {"AdSmallBoxNum": 0},
        "tap ShopTab\nwait-for ShopPage\ntap WatchForBox\n", 8,
        lambda b, a, screen: a["AdSmallBoxNum"] > b["AdSmallBoxNum"], box_opened),
    "the shop's diamonds for a video": (
        {"AdDiamondNum": 0},
        "tap ShopTab\nwait-for ShopPage\ntap WatchForDiamonds\n", 6,
        lambda b, a, screen: a["AdDiamondNum"] > b["AdDiamondNum"], lambda b, a: a["diamond"] > b["diamond"]),
    "a slot's ready box": (
        {"boxDatas": [{"Id": 3, "Min": 0, "index": 1}, {"Id": 0, "index": 2}, {"Id": 0, "index": 3}]},
        "tap BoxSlot_100/Con/Open\n", 5,
        lambda b, a, screen: a["boxDatas"][0]["Id"] == 0, box_opened),
    "the hub's box for a video": (
        {"mianBoxDates": [{"exitTime": "02/28/2026 09:00:00"}] * 3},
        "tap EliteBoxSlot/Bg\n", 8,
        lambda b, a, screen: a["mianBoxDates"][1]["exitTime"] != b["mianBoxDates"][1]["exitTime"], box_opened),
    # Its video leaves nothing in the save: once it has been watched to its end, neither the video nor the crate is
    # on the screen any more.
    "an airdrop": (
        {},
        "wait 13\nreach-start\nwait-for AirdropCrate\ntap AirdropCrate\nwait-for OpenAirdrop\ntap OpenAirdrop\n", 6,
        lambda b, a, screen: not shows(screen, "AdCard", "AirdropCrate", "OpenAirdrop"), box_opened),
    "the wheel's free spin": (
        {"FreePrizeTime": "02/28/2026 09:00:00"},
        "tap Wheel\nwait-for FreeSpin\ntap FreeSpin\n", 4,
        lambda b, a, screen: a["FreePrizeTime"] != b["FreePrizeTime"],
        lambda b, a: a["TurnTime"] == b["TurnTime"] + 1 and wealth(a) > wealth(b)),
    "the day's sign-in": (
        {"LastCheckTime": "02/28/2026 09:00:00", "CheckInTime": 0},
        "tap SignIn\nwait-for SignInOnce\ntap SignInOnce\n", 3,
        lambda b, a, screen: a["LastCheckTime"] != b["LastCheckTime"],
        lambda b, a: a["CheckInTime"] == b["CheckInTime"] + 1 and wealth(a) > wealth(b)),
    "a task's claim": (
        {"Task_TodayPassStageCount": 7, "Task_TodayTaskGetState": []},
        "tap Tasks\nwait-for NORMAL/Claim\ntap NORMAL/Claim\n", 3,
        lambda b, a, screen: any(a["Task_TodayTaskGetState"]), lambda b, a: wealth(a) > wealth(b)),
    "a gun effect for gold": (
        {"gold": 5000, "ParticleUnlock": [0] * 23, "ParticleIndex": 0},
        "tap GunEffects\nwait-for UIParShopPanel\ntap EffectButton\n", 2,
        lambda b, a, screen: a["gold"] < b["gold"], lambda b, a: sum(a["ParticleUnlock"]) > sum(b["ParticleUnlock"])),
    # Its cards may bring back more diamonds than it cost: a box that opened was paid for.
    "the shop's box for diamonds": (
        {"HaveOpenBigBox": True, "diamond": 150},
        "tap ShopTab\nwait-for ShopPage\ntap BuyLegendaryBox\n", 4,
        lambda b, a, screen: a["diamond"] < b["diamond"] or legendary_box_bought(b, a), legendary_box_bought),
    "the shop's free diamonds": (
        {"FreeDiamondNum": 0},
        "tap ShopTab\nwait-for ShopPage\ntap ClaimDiamonds\n", 3,
        lambda b, a, screen: a["FreeDiamondNum"] > b["FreeDiamondNum"], lambda b, a: a["diamond"] > b["diamond"]),
    "the shop's gold for a video": (
        {"FreeGoldTime": 2},
        "tap ShopTab\nwait-for ShopPage\ntap ClaimGold\n", 8,
        lambda b, a, screen: a["AdGoldTime"] > b["AdGoldTime"], lambda b, a: a["gold"] > b["gold"]),
    "the shop's gold for diamonds": (
        {"diamond": 40},
        "tap ShopTab\nwait-for ShopPage\ntap BuyGold\n", 3,
        lambda b, a, screen: a["diamond"] < b["diamond"], lambda b, a: a["gold"] > b["gold"]),
    # The first claim of the day's cash, which takes no video; its claims are counted in the settings beside the save.
    "the cash reward": (
        {"isPackB": True, "cash": 9400, "HaveMark": True},
        "tap ClaimCash\n", 3,
        lambda b, a, screen: cash_claims_left(a) < cash_claims_left(b, a), lambda b, a: a["cash"] > b["cash"]),
    # The gifts of a new player's first wins: a gun for the first level, an item for the third.
    "the new player's gun": (
        {"wave": 1, "_newWaveAwareds": [{"ID": level, "IsGet": False} for level in (1, 2, 3)], "weaponDatas": [
            {"id": 13, "lv": 1, "count": 0, "grade": 1}], "HandA": 13},
        "tap Modes/Start\nfight\nwait-for TakeGift\n", 3,
        lambda b, a, screen: a["_newWaveAwareds"][0]["IsGet"],
        lambda b, a: len(a["weaponDatas"]) > len(b["weaponDatas"])),
    "the new player's item": (
        {"wave": 3, "_newWaveAwareds": [{"ID": level, "IsGet": level < 3} for level in (1, 2, 3)],
         "GridList": [0] * 19, "GridLevelList": [0] * 19},
        "tap Modes/Start\nfight\nwait-for TakeGift\n", 3,
        lambda b, a, screen: a["_newWaveAwareds"][2]["IsGet"], lambda b, a: any(a["GridList"])),
    # A video lends a gun for one fight only: nothing of it may stay in the save.
    "the gun trial": (
        {"wave": 5},
        "tap Modes/Start\nwait-for Understood\ntap Understood\nwait 30\nwait-for Collect\ntap Collect\n"
        "reach-start\ntap Modes/Start\nwait-for TryGun\ntap TryGun\n", 8,
        lambda b, a, screen: False,
        lambda b, a: a["HandA"] != b["HandA"] or len(a["weaponDatas"]) > len(b["weaponDatas"])),
    # A won level draws whether it brings a box; a run whose level brought none fights the next one. An early level,
    # which the bot wins with the starting gun, and no cash reward, whose offer after a win would hold the box back.
    "the box a won level brings": (
        {"wave": 5, "isPackB": False, "boxDatas": [{"Id": 0, "index": 1}, {"Id": 0, "index": 2}, {"Id": 0, "index": 3}]},
        "tap Modes/Start\nfight\nwait-for Collect\ntap Collect\nwait-for AdContinue\ntap AdContinue\n"
        "wait-for ArrivingBox\n", 1,
        lambda b, a, screen: a["wave"] > b["wave"], lambda b, a: any(slot["Id"] for slot in a["boxDatas"])),
}
# Settings laid beside the save before a purchase: the cash reward's first claim comes only before its guide was shown.
PREFS = {"the cash reward": {"HasShowCashoutGuide": 0}}
# And after the purchase's check, so that the runs that follow find the cash reward's guide behind them.
GUIDE_BEHIND = {"HasShowCashoutGuide": 1}
PREFS_AFTER = {"the cash reward": GUIDE_BEHIND}
# What a run does before it pays, in place of getting past every pop-up of the hub: the offer that is one of them.
LEAD = {"the cash reward": "wait-for ClaimCash"}
# How many levels a run may fight for a box before it counts as one whose offer did not come.
BOX_TRIES = 8
# Past the tutorial, where every offer of the hub is open.
OPEN_HUB = {"_iscloseNov": True, "DailyWinWave": 12}


# The cash claims killed at a write: what the save holds, the settings laid beside it, what leads to the claim panel
# (the video's claim needs a reward waiting, which a won level brings), and the tap with what follows it.
CLAIMS = {
    "the first cash claim": (
        {"isPackB": True, "cash": 9400, "HaveMark": True}, {"HasShowCashoutGuide": 0}, "wait-for ClaimCash",
        "tap ClaimCash\nwait 3\n"),
    "a cash claim for a video": (
        {"isPackB": True, "cash": 9400, "HaveMark": True, "wave": 5}, {"HasShowCashoutGuide": 1},
        "reach-start\ntap Modes/Start\nfight\nwait-for Collect\ntap Collect\nwait-for AdContinue\ntap AdContinue\n"
        "wait-for ClaimCash", "tap ClaimCash\nwait 8\n"),
}
# The most that one claim pays on a balance of 9400 (hundredths).
CASH_CLAIM_MOST = 2
# Of the writes after a claim's tap, the one at which a run is killed is drawn from the first this many; a run whose
# writes are fewer is killed once they are all done.
WRITES_DRAWN = 14


class WriteWatch:
    """Watches the data folder for files made, written, renamed into place or removed, and kills a process at the
    instant of the n-th, as a power cut or a kill would fall."""
    IN_CLOSE_WRITE, IN_MOVED_TO, IN_CREATE, IN_DELETE = 0x8, 0x80, 0x100, 0x200
    HEADER = struct.Struct("iIII")

    def __init__(self, folder):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.descriptor = self.libc.inotify_init1(os.O_CLOEXEC | os.O_NONBLOCK)
        if self.descriptor < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        mask = self.IN_CLOSE_WRITE | self.IN_MOVED_TO | self.IN_CREATE | self.IN_DELETE
        if self.libc.inotify_add_watch(self.descriptor, str(folder).encode(), mask) < 0:
            raise OSError(ctypes.get_errno(), "inotify_add_watch")
        self.seen = []

    def events(self):
        """The events since the last call, as (file name, what happened)."""
        found = []
        while True:
            try:
                data = os.read(self.descriptor, 65536)
            except BlockingIOError:
                return found
            offset = 0
            while offset < len(data):
                _, mask, _, length = self.HEADER.unpack_from(data, offset)
                name = data[offset + self.HEADER.size:offset + self.HEADER.size + length].rstrip(b"\0").decode()
                offset += self.HEADER.size + length
                if name == "running.lock":
                    continue
                what = {self.IN_CLOSE_WRITE: "written", self.IN_MOVED_TO: "renamed", self.IN_CREATE: "made",
                        self.IN_DELETE: "removed"}.get(mask & 0xfff, "changed")
                found.append((name, what))

    def forget(self):
        self.events()

    def kill_at(self, process, count, seconds, done):
        """Kills the process at the count-th event from now, unless `done` is set first or `seconds` pass; whether it
        was killed there."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and process.poll() is None and not done.is_set():
            ready, _, _ = select.select([self.descriptor], [], [], 0.05)
            if not ready:
                continue
            for event in self.events():
                self.seen.append(event)
                if len(self.seen) == count:
                    process.send_signal(signal.SIGKILL)
                    return True
        return False

    def close(self):
        os.close(self.descriptor)


def claim_and_kill_at_write(playtest, folder, rng, environment, moment):
    """Claims cash at that moment and kills the game at the instant of one of the writes that follow the tap. What was
    claimed, the record and settings before the tap, the writes seen up to the kill, whether the kill fell at a write,
    and what the game said."""
    name = rng.choice(list(CLAIMS))
    fields, prefs, lead, tap = CLAIMS[name]
    lay_prefs(folder, prefs)
    game = subprocess.Popen([playtest, "--data-dir", folder, "--now", clock_text(moment),
                             "--seed", str(rng.randrange(1 << 30))], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment)
    watch = WriteWatch(folder)
    try:
        game.stdin.write(f"given {json.dumps({**OPEN_HUB, **fields})}\n{lead}\nrecord\n")
        game.stdin.flush()
        before = None
        for line in game.stdout:
            if line.startswith("{"):
                before = {**json.loads(line), "prefs": read_prefs(folder)}
                break
        if before is None:
            game.wait()
            return name, None, [], False, game.stderr.read()
        # What came before the tap is no instant of the claim.
        watch.forget()
        game.stdin.write(tap + "record\n")
        game.stdin.flush()
        # The record after the claim follows its last write: from then on the game only waits for its next line.
        done = threading.Event()

        def read():
            for line in game.stdout:
                if line.startswith("{"):
                    done.set()

        reader = threading.Thread(target=read)
        reader.start()
        at_write = watch.kill_at(game, rng.randint(1, WRITES_DRAWN), 60, done)
        if not at_write and game.poll() is None:
            done.wait(60)
            game.send_signal(signal.SIGKILL)
        game.wait()
        reader.join()
        errors = game.stderr.read()
        # A tap that did not reach the claim, covered by a pop-up, claimed nothing: not a run of a claim.
        if " is covered by " in errors or " did not appear" in errors:
            return name, None, [], False, errors
        return name, before, list(watch.seen), at_write, errors
    finally:
        watch.close()


def check_claim(name, before, after):
    """What is wrong with a claim as the next start has it."""
    paid = after["cash"] - before["cash"]
    counted = cash_claims_left(before, after) - cash_claims_left(after)
    faults = []
    if paid < 0 or paid > CASH_CLAIM_MOST:
        faults.append(f"the balance went from {before['cash']} to {after['cash']}")
    if (paid > 0) != (counted == 1) or counted not in (0, 1):
        faults.append(f"paid {paid}, counted {counted} claims")
    if name == "the first cash claim" and paid > 0 and after["prefs"].get("HasShowCashoutGuide") != 1:
        faults.append("paid, and the free claim would be offered again")
    return faults


def clock_text(moment):
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def latest_seen(record):
    """The latest moment that the game had seen when it wrote the record, on the clock that playtest is given."""
    if not record or not record.get("LatestUtc"):
        return None
    return datetime.datetime.strptime(record["LatestUtc"], "%m/%d/%Y %H:%M:%S")


def not_behind(record, moment):
    """`moment`, or a minute past the latest moment that the record's game had seen, whichever is later: the game
    keeps its own time when a start's clock is behind that, and says so over the hub. Late in the evening it is the
    next morning instead, so that no run and the start after it fall on two days, which would begin the day's
    counters again between what was paid and what came of it."""
    latest = latest_seen(record)
    moment = max(moment, latest + datetime.timedelta(minutes=1)) if latest else moment
    if moment.hour >= 22:
        moment = datetime.datetime.combine(moment.date() + datetime.timedelta(days=1), datetime.time(6))
    return moment


def start_record(playtest, folder, now=MORNING):
    """The record as a new start has it after its first frames, and whether the start complained. By then it holds
    the online award carried over (DifGold) and the offline earnings owed (_Offlineearnings)."""
    done = subprocess.run([playtest, "--data-dir", folder, "--now", clock_text(now)], input="wait 0.5\nrecord\nquit\n",
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        return None, done.stderr.strip()
    return {**json.loads(done.stdout.splitlines()[0]), "prefs": read_prefs(folder)}, done.stderr.strip()


def shown_amount(text):
    """A number as the screen writes it: 450, 3.60K, 1.25M. The lowest value that it can stand for."""
    for suffix, scale in (("K", 1e3), ("M", 1e6), ("B", 1e9)):
        if text.endswith(suffix):
            return (float(text[:-1]) - 0.005) * scale
    return float(text)


def screens(output):
    """What each `tree` showed that is earned: the result screen's reward and the hub's online award."""
    found = []
    node = None
    for line in output.splitlines():
        if line.startswith("scene "):
            found.append({})
        name = line.strip().split(" ")[0]
        if name in ("Reward", "OnlineAward"):
            node = name
        match = re.search(r'Text \(.*\) "(.+)"$', line)
        if node and found and match:
            found[-1][node] = shown_amount(match.group(1))
            node = None
    return found


def checkpoints(output):
    records = []
    for line in output.splitlines():
        if line.startswith("{"):
            try:
                records.append(json.loads(line))
            except json.JSONDecodeError:
                pass  # cut off by the kill
    return records


def clear(folder):
    """Removes what the runs left in their temporary folder."""
    for entry in folder.iterdir():
        shutil.rmtree(entry, ignore_errors=True) if entry.is_dir() else entry.unlink(missing_ok=True)


def marker_count(script, marker):
    """After how many lines of the marker the kill's time begins: the first record or result, but the last screen."""
    return script.count("tree\n") if marker == "scene" else 1


def pay_and_kill(playtest, folder, before, rng, environment, moment):
    """Pays for one thing and kills the game inside its animation. The output, what was bought and the settings beside
    the save before it was paid for."""
    name = rng.choice(list(PURCHASES))
    fields, taps, seconds, _, _ = PURCHASES[name]
    for _ in range(BOX_TRIES if name == "the box a won level brings" else 1):
        offer = {**OPEN_HUB, "wave": max(before["wave"], 12), **fields}
        prefs = lay_prefs(folder, PREFS.get(name, {}))
        script = (f"given {json.dumps(offer)}\n{LEAD.get(name, 'reach-start')}\nrecord\n{taps}"
                  f"wait {rng.uniform(0, seconds):.3f}\ntree\nrecord\n")
        game = subprocess.Popen([playtest, "--data-dir", folder, "--now", clock_text(moment),
                                 "--seed", str(rng.randrange(1 << 30))], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment)
        # The script is left open: after its last line the game waits for the next one, and the kill finds it there.
        game.stdin.write(script)
        game.stdin.flush()
        output = []
        for line in game.stdout:
            output.append(line)
            if sum(1 for seen in output if seen.startswith("{")) == 2:
                break
        # A game that stopped at a failing line closes its output before the second record, and may not have exited
        # yet: it was not killed.
        killed = sum(1 for seen in output if seen.startswith("{")) == 2 and game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
        errors = game.stderr.read()
        if killed or " did not appear" not in errors:
            break
        before, _ = start_record(playtest, folder)
    return name, killed, "".join(output), errors, prefs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--claims-only", action="store_true",
                        help="only cash claims, each killed at the instant of a write")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)

    folder = tempfile.mkdtemp(prefix="trevanok-kills-")
    # Where each run keeps its temporary files, which a killed run cannot remove itself.
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="trevanok-kill-scratch-"))
    environment = {**os.environ, "TMPDIR": str(scratch)}
    failures = []
    tally = {moment: 0 for moment in [*MOMENTS, *PURCHASES, *CLAIMS]}
    # Of the claims killed at a write: by the number of the write, and how the next start had them.
    claim_writes = {}
    claim_outcomes = {"paid and counted": 0, "neither": 0, "killed once all was written": 0}
    kept = {"rewards shown": 0, "awards shown": 0, "purchases paid": 0}
    checked = 0
    # Every run and every start after one comes on a clock ahead of all that the game has seen.
    clock = MORNING
    before, complaint = start_record(arguments.playtest, folder, clock)
    kill = 0
    unkilled = 0
    unpaid = 0  # Purchases whose offer could not be reached.
    while kill < arguments.kills:
        share = len(CLAIMS) / (len(CLAIMS) + len(PURCHASES) + len(MOMENTS))
        if arguments.claims_only or rng.random() < share:
            clock = not_behind(before, clock)
            name, shown, writes, at_write, errors = claim_and_kill_at_write(arguments.playtest, folder, rng,
                                                                            environment, clock)
            clear(scratch)
            run = kill + unkilled + 1
            if shown is None:
                unkilled += 1
                if " is covered by " in errors or " did not appear" in errors:
                    unpaid += 1
                else:
                    failures.append(f"run {run} ({name}) did not reach its claim: {errors[-300:]}")
                lay_prefs(folder, GUIDE_BEHIND)
                before, _ = start_record(arguments.playtest, folder, clock + RUN)
                continue
            kill += 1
            tally[name] += 1
            after, complaint = start_record(arguments.playtest, folder, clock + RUN)
            if after is None or "cannot be read" in complaint:
                failures.append(f"run {run} ({name}): the save does not load: {complaint}")
                before, _ = start_record(arguments.playtest, folder, clock + RUN)
                continue
            checked += 1
            if at_write:
                moment = f"{writes[-1][0]} {writes[-1][1]} (write {len(writes)})"
                claim_writes[moment] = claim_writes.get(moment, 0) + 1
                claim_outcomes["paid and counted" if after["cash"] > shown["cash"] else "neither"] += 1
            else:
                moment = f"after all {len(writes)} writes"
                claim_outcomes["killed once all was written"] += 1
            for fault in check_claim(name, shown, after):
                failures.append(f"run {run} ({name}, killed at {moment}): {fault}")
            # A free claim killed before it paid is owed still; the runs that follow find its guide behind them.
            after["prefs"] = lay_prefs(folder, GUIDE_BEHIND)
            before = after
            continue

        clock = not_behind(before, clock)
        if rng.random() < len(PURCHASES) / (len(PURCHASES) + len(MOMENTS)):
            name, killed, output, errors, prefs = pay_and_kill(arguments.playtest, folder, before, rng, environment,
                                                               clock)
            clear(scratch)
            run = kill + unkilled + 1
            if not killed:
                unkilled += 1
                # A pop-up of the hub that came up over the offer is no fault of the game's.
                if any(reason in errors for reason in (" is covered by ", " did not appear")):
                    unpaid += 1
                else:
                    failures.append(f"run {run} ({name}) ended before its kill: {errors[-300:]}")
                # Nor would the runs that follow find the free cash claim's guide still before them.
                lay_prefs(folder, PREFS_AFTER.get(name, {}))
                before, _ = start_record(arguments.playtest, folder, clock + RUN)
                continue
            kill += 1
            tally[name] += 1
            shown = checkpoints(output)
            shown[0]["prefs"] = prefs
            after, complaint = start_record(arguments.playtest, folder, clock + RUN)
            if after is None or "cannot be read" in complaint:
                failures.append(f"run {run} ({name}): the save does not load: {complaint}")
                before, _ = start_record(arguments.playtest, folder, clock + RUN)
                continue
            _, _, _, paid, goods = PURCHASES[name]
            for measure_name, measure in LASTING.items():
                checked += 1
                if measure(after) < measure(shown[-1]):
                    failures.append(f"run {run} ({name}): {measure_name} was {measure(shown[-1])}, the next start "
                                    f"has {measure(after)}")
            checked += 1
            price, came = paid(shown[0], after, output), goods(shown[0], after)
            kept["purchases paid"] += price
            if price != came:
                failures.append(f"run {run} ({name}): " + ("the price was taken, its goods are lacking" if price
                                                            else "goods came with no price taken")
                                + f" (boxes opened {shown[0]['OpenBoxTime']} -> {after['OpenBoxTime']}, all held "
                                f"{wealth(shown[0])} -> {wealth(after)})")
            lay_prefs(folder, PREFS_AFTER.get(name, {}))
            before = after
            continue

        moment = rng.choice(list(MOMENTS))
        script, marker, most = MOMENTS[moment]
        idle = rng.randrange(3600, 7200)
        game = subprocess.Popen([arguments.playtest, "--data-dir", folder, "--now", clock_text(clock),
                                 "--seed", str(rng.randrange(1 << 30))], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment)
        game.stdin.write(script.replace("{idle}", str(idle)))
        game.stdin.close()
        output = []
        seen = threading.Event()
        needed = marker_count(script, marker)

        def read():
            count = 0
            for line in game.stdout:
                output.append(line)
                if any(line.startswith(word) for word in marker.split()):
                    count += 1
                    if count == needed:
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
        clear(scratch)
        if not killed and game.returncode != 0:
            failures.append(f"run {kill + unkilled + 1} ({moment}) failed by itself: {errors[-300:]}")
        if killed:
            kill += 1
            tally[moment] += 1
        else:
            unkilled += 1

        shown = checkpoints("".join(output))
        seen_screens = screens("".join(output))
        won = any(line.strip() == "won" for line in "".join(output).splitlines())
        idled = moment == "idle" and len(seen_screens) == 2
        returning = clock + (datetime.timedelta(seconds=idle, minutes=IDLE_RETURN_MINUTES) if idled else RUN)
        after, complaint = start_record(arguments.playtest, folder, returning)
        if after is None or "cannot be read" in complaint:
            failures.append(f"run {kill + unkilled} ({moment}): the save does not load: {complaint}")
            after, _ = start_record(arguments.playtest, folder, clock + RUN)
            before = after
            continue
        if list(pathlib.Path(folder).glob("ZkData.*")):
            failures.append(f"run {kill + unkilled} ({moment}): a save was set aside")
        last = shown[-1] if shown else before
        measures = list(LASTING.items())
        same_day = latest_seen(last) and latest_seen(after) and latest_seen(last).date() == latest_seen(after).date()
        if moment != "hub" and same_day:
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
        earned = []
        # On the hub, random play and the tutorial spend gold.
        if moment in ("fight", "result", "idle"):
            earned.append(("gold", last["gold"], after["gold"]))
        if moment == "result" and seen_screens and "Reward" in seen_screens[0] and shown:
            # Whether or not Collect was reached, the reward shown is on top of the gold before the fight.
            earned.append(("gold after the reward shown", shown[0]["gold"] + seen_screens[0]["Reward"], after["gold"]))
            kept["rewards shown"] += killed
        if idled and all("OnlineAward" in screen for screen in seen_screens):
            grown, award = seen_screens[1]["OnlineAward"] - seen_screens[0]["OnlineAward"], seen_screens[1]["OnlineAward"]
            per_minute = max(grown, 0) * 60 / idle
            # A start carries over no more than 6000.
            earned.append(("online award", min(award, 6000) - per_minute * UNWRITTEN_SECONDS / 60, after["DifGold"]))
            checked += 1
            kept["awards shown"] += killed
            if after["_Offlineearnings"] > last["_Offlineearnings"]:
                failures.append(f"run {kill + unkilled} ({moment}): {idle} s on the hub earned "
                                f"{after['_Offlineearnings'] - last['_Offlineearnings']} gold as time away")
        for name, was, now in earned:
            checked += 1
            if now < was:
                failures.append(f"run {kill + unkilled} ({moment}): {name} was {was:.0f}, the next start has {now}")
        before = after

    print(f"kills {arguments.kills} (and {unkilled} runs that ended before their kill, {unpaid} of them purchases whose "
          f"offer a pop-up covered): " + ", ".join(f"{count} {moment}" for moment, count in tally.items()))
    print(f"earned and checked after the kill: {kept['rewards shown']} result-screen rewards, "
          f"{kept['awards shown']} online awards of an idle hub, {kept['purchases paid']} purchases paid for")
    if any(claim_outcomes.values()):
        print("cash claims killed at a write: " + ", ".join(f"{count} {what}" for what, count in claim_outcomes.items()))
        for moment, count in sorted(claim_writes.items(), key=lambda entry: int(entry[0].split()[-1][:-1])):
            print(f"  {count} at {moment}")
    print(f"values checked {checked}; last record: wave {before['wave']}, gold {before['gold']}, "
          f"power {before['fighting']}")
    print(f"failures {len(failures)}")
    for failure in failures:
        print("  " + failure)
    shutil.rmtree(scratch)
    if failures:
        print(f"The data folder is kept: {folder}")
        return 1
    shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
