#!/usr/bin/env python3
"""Kills the game at every step of the player's loop, and the game server in the middle of saves and purchases, and
checks what each side kept: the profile on the next start is the old one or the new one, never a mixture or none; no
purchase is lost or granted twice; the server's copy of the record is whole; the game gets over a lost server by
itself. "xcoin" kills the game in a purchase paid in web-shop coins and loses the answers of such spends.

usage: loop_kill.py BUILD_FOLDER game|server|xcoin [--quick]
"""

import argparse
import json
import os
import queue
import re
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = ["boot", "save", "purchase", "scene", "upload"]
START_GEMS = 20
# The shop's middle gems pack, whose first purchase is doubled.
PACK_GEMS = 330
PAGE_OPENED = "[Browser] Opening"


class Failure(Exception):
    pass


# The scripts' own Monday, 2 March 2026 at 10:00 UTC: the server's clock starts there, as the scenario driver's own
# server does, so the timed events that run by its calendar are the same in every run whatever the real date.
SCRIPTS_MOMENT = 1772445600


class Server:
    """One dustward-server process over a data folder that outlives it; a restart takes the same port and clock."""

    def __init__(self, program, folder):
        self.program = program
        self.folder = folder
        self.port = 0
        self.url = ""
        self.process = None
        self.clock_offset = SCRIPTS_MOMENT - int(time.time())

    def start(self):
        command = [self.program, "--port", str(self.port), "--data-dir", self.folder,
                   "--clock-offset", str(self.clock_offset)]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"listening on (http://[0-9.]+:([0-9]+))", line)
        if not found:
            raise Failure("the server did not start: " + line)
        self.url = found.group(1)
        self.port = int(found.group(2))
        threading.Thread(target=self.process.stdout.read, daemon=True).start()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def query(self, sql, *parameters):
        with sqlite3.connect(os.path.join(self.folder, "server.sqlite3")) as database:
            return database.execute(sql, parameters).fetchall()

    def post(self, path):
        request = urllib.request.Request(self.url + "/" + path, data=b"", method="POST")
        request.add_header("Content-Type", "application/x-www-form-urlencoded")
        with urllib.request.urlopen(request, timeout=5) as reply:
            return reply.status

    def post_json(self, path, body):
        request = urllib.request.Request(self.url + "/" + path, data=json.dumps(body).encode(), method="POST")
        request.add_header("Content-Type", "application/json")
        with urllib.request.urlopen(request, timeout=5) as reply:
            return json.loads(reply.read())


class AnswerLosingProxy:
    """Stands between the game and the server on a port of its own and passes every byte on, but for the first spends
    of web-shop coins: it lets the server take the request and answer it, and closes the game's connection as the
    answer comes back, so that the coins are spent and the game never hears of it."""

    SPEND = b"POST /xcoin/spend "

    def __init__(self, server, answers_to_lose):
        self.server = server
        self.to_lose = answers_to_lose
        self.lost = 0
        self.lock = threading.Lock()
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.url = "http://127.0.0.1:%d" % self.listener.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                game, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(game,), daemon=True).start()

    def serve(self, game):
        upstream = socket.create_connection(("127.0.0.1", self.server.port))
        # Set while a spend whose answer is to be lost waits for that answer.
        losing = threading.Event()
        threading.Thread(target=self.pass_answers, args=(upstream, game, losing), daemon=True).start()
        try:
            while True:
                data = game.recv(65536)
                if not data:
                    break
                if self.SPEND in data and self.take_one():
                    losing.set()
                upstream.sendall(data)
        except OSError:
            pass
        finally:
            upstream.close()

    def take_one(self):
        with self.lock:
            if self.lost >= self.to_lose:
                return False
            self.lost += 1
            return True

    @staticmethod
    def pass_answers(upstream, game, losing):
        try:
            while True:
                data = upstream.recv(65536)
                if not data:
                    break
                if losing.is_set():
                    break
                game.sendall(data)
        except OSError:
            pass
        finally:
            # Shut down first: the other thread still waits on the game's socket, and a plain close would not end
            # the connection before that wait does.
            for end in (game, upstream):
                try:
                    end.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                end.close()

    def close(self):
        self.listener.close()


class Run:
    """One start of the game under dustward-drive, over the data that the last start left. A thread reads what it
    writes, so that it never waits for the reader, and hands on the marks of its script with the time each came."""

    def __init__(self, build, script, data, server, out):
        command = [os.path.join(build, "dustward-drive"), script, "--data-dir", data, "--server", server.url,
                   "--out", out]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines = []
        self.marks = queue.Queue()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.lines.append(line)
            if line.startswith('{"mark"'):
                self.marks.put((time.monotonic(), json.loads(line)))
        self.marks.put(None)

    def wait_for(self, step):
        """The mark of that step with the time it came; None when the run ended without it."""
        while True:
            item = self.marks.get()
            if item is None or item[1]["mark"] == step:
                return item

    def mark_times(self):
        """The time each mark came, from here to the end of the run."""
        came = {}
        while True:
            item = self.marks.get()
            if item is None:
                return came
            came[item[1]["mark"]] = item[0]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join()

    def finish(self):
        code = self.process.wait()
        self.reader.join()
        return code

    def output(self):
        return "".join(self.lines)

    def all_marks(self):
        found = []
        for line in self.lines:
            if line.startswith('{"mark"'):
                found.append(json.loads(line))
        return found


class Loop:
    """The player's device and the server, and the passes of the loop played over them."""

    def __init__(self, build, folder):
        self.build = build
        self.folder = folder
        self.data = os.path.join(folder, "game")
        self.server = Server(os.path.join(build, "dustward-server"), os.path.join(folder, "server"))
        self.player = ""
        self.runs = 0
        self.last_run = None

    def play(self, script, through=None):
        self.runs += 1
        self.last_run = Run(self.build, script, self.data, through or self.server,
                            os.path.join(self.folder, "shots", str(self.runs)))
        return self.last_run

    def play_whole(self, script, through=None):
        run = self.play(script, through)
        if run.finish() != 0:
            raise Failure(script + " failed:\n" + tail(run.output()))
        return run

    def set_up(self):
        self.server.start()
        ready = self.play_whole(os.path.join(HERE, "setup.drive")).all_marks()[-1]
        self.player = ready["player-id"]

    def orders(self, status):
        """The player's orders of that status, oldest first."""
        return self.server.query("SELECT id, token FROM pay_orders WHERE player = ? AND status = ? ORDER BY rowid",
                                 self.player, status)

    def coin_spends(self):
        """How many purchases the player paid in web-shop coins, by the server's books."""
        return self.server.query("SELECT COUNT(*) FROM xcoin_spends WHERE player = ?", self.player)[0][0]

    def credit_coins(self, run):
        """Credits a gems pack's worth of coins once the run has marked that it hears the server's pushes."""
        if run.wait_for("credit") is None:
            raise Failure("the pass ended before the coins were credited:\n" + tail(run.output()))
        self.server.post_json("admin/xcoin", {"PlayerId": self.player, "XCoin": 600, "ProductId": "xcoin600",
                                              "Amount": 600, "Currency": "RUB", "Tier": 6})

    def answer_open_orders(self, page_was_opened):
        """What the player does meanwhile in the browser: pays the order whose page the game opened, the newest, as
        a pass makes one; an order whose page never opened is cancelled, as one that nobody pays expires. That
        includes an order that a killed game asked for and the server made only after the last answer: the game
        never learned of it, so no page of it was ever shown."""
        orders = self.orders("Created")
        opened = orders[-1:] if page_was_opened else []
        for order, token in orders:
            action = "pay" if (order, token) in opened else "cancel"
            self.server.post("pay/station?order=%s&token=%s&action=%s" % (order, token, action))

    def server_copy(self):
        """The version of the server's copy of the record and the purchases that it books."""
        rows = self.server.query("SELECT version, data FROM saves WHERE player = ?", self.player)
        if not rows:
            raise Failure("the server has no copy of the record")
        version, data = rows[0]
        try:
            record = json.loads(data)
        except ValueError as error:
            raise Failure("the server's copy of the record is damaged: %s" % error)
        return version, len(record["Purchases"]["Purchases"])

    def settle(self, why):
        """Starts the game until it has nothing open, so that the server's books are final."""
        script = os.path.join(self.folder, "settle.drive")
        with open(script, "w") as file:
            file.write(SETTLE_SCRIPT)
        run = self.play(script)
        if run.finish() != 0:
            raise Failure("after %s, settling:\n%s" % (why, tail(run.output())))

    def check(self, why):
        """Starts the game again and checks it against the server: the same player with a whole profile, every paid
        order granted once, nothing left open, and the two copies of the record at one version."""
        paid = len(self.orders("Paid")) + self.coin_spends()
        gems = START_GEMS + PACK_GEMS * (paid + 1 if paid > 0 else 0)
        script = os.path.join(self.folder, "check.drive")
        with open(script, "w") as file:
            file.write(CHECK_SCRIPT.format(player=self.player, paid=paid, gems=gems, here=HERE))
        run = self.play(script)
        if run.finish() != 0:
            raise Failure("after %s:\n%s" % (why, tail(run.output())))
        checked = run.all_marks()[-1]
        version, booked = self.server_copy()
        if version != checked["cloud-version"]:
            raise Failure("after %s: the server's copy is at version %d and the game's at %d" %
                          (why, version, checked["cloud-version"]))
        if booked != paid:
            raise Failure("after %s: the server's copy books %d purchases of %d" % (why, booked, paid))
        return paid


CHECK_SCRIPT = """# Written by loop_kill.py for one check.
timeout 30
wait game-loaded = true
wait scene = MainMenu
wait player-id != "Local"
expect player-id = "{player}"
expect damaged-save = ""
expect campaign-level >= 3
wait pending-purchases = 0
wait purchases-count >= {paid}
wait 3
expect purchases-count = {paid}
expect wallet-gems = {gems}
include {here}/upload.drive
mark checked purchases-count wallet-gems cloud-version
"""


SETTLE_SCRIPT = """# Written by loop_kill.py: a start that finishes what the last run left open.
timeout 30
wait game-loaded = true
wait scene = MainMenu
wait player-id != "Local"
wait pending-purchases = 0
wait 3
"""


def tail(text, lines=40):
    return "\n".join(text.splitlines()[-lines:])


def measure_steps(loop):
    """How long each step of a whole pass lasts on this machine, in seconds."""
    run = loop.play(os.path.join(HERE, "pass.drive"))
    came = run.mark_times()
    if run.finish() != 0:
        raise Failure("a whole pass failed:\n" + tail(run.output()))
    order = STEPS + ["end"]
    return {step: came[order[index + 1]] - came[step] for index, step in enumerate(STEPS)}


def kill_game(loop, fractions):
    """Kills the game at each step in turn, at each fraction of the step's length, and checks each start after."""
    durations = measure_steps(loop)
    loop.check("a whole pass")
    kills = 0
    for step in STEPS:
        for fraction in fractions:
            delay = durations[step] * fraction
            run = loop.play(os.path.join(HERE, "pass.drive"))
            came = run.wait_for(step)
            if came is None:
                raise Failure("the pass ended before %s:\n%s" % (step, tail(run.output())))
            time.sleep(max(0.0, came[0] + delay - time.monotonic()))
            run.kill()
            kills += 1
            after = run.output().split('{"mark":"purchase"}', 1)
            loop.answer_open_orders(len(after) == 2 and PAGE_OPENED in after[1])
            why = "a kill %.0f ms into %s" % (delay * 1000, step)
            paid = loop.check(why)
            print("killed %.0f ms into %s: %d purchases, all granted once" % (delay * 1000, step, paid), flush=True)
    return kills


def kill_server(loop, quick):
    """Kills the server that long after an order was made and after an upload began, and starts it again on the same
    port and data a little later; the browser pays the order once the server is back. The order's status is asked
    every 3 s, so that outage is long enough for one request to find the server gone. The pass must end well by
    itself, and the next start must find everything on both sides."""
    plan = [("ordered", "outage_purchase.drive", [0.0, 2.0] if quick else [0.0, 1.0, 2.0], 3.5),
            ("upload", "outage_upload.drive", [0.0, 0.01] if quick else [0.0, 0.005, 0.03], 1.0)]
    loop.check("the set-up")
    kills = 0
    for step, script, delays, outage in plan:
        for delay in delays:
            run = loop.play(os.path.join(HERE, script))
            came = run.wait_for(step)
            if came is None:
                raise Failure("the pass ended before %s:\n%s" % (step, tail(run.output())))
            time.sleep(max(0.0, came[0] + delay - time.monotonic()))
            loop.server.kill()
            kills += 1
            time.sleep(outage)
            loop.server.start()
            loop.answer_open_orders(True)
            why = "the server killed %.0f ms after %s" % (delay * 1000, step)
            if run.finish() != 0:
                raise Failure("the game did not get over %s:\n%s" % (why, tail(run.output())))
            paid = loop.check(why)
            output = run.output()
            cut = "%d uploads and %d requests failed" % (output.count("[SaveToCloud] Failed"),
                                                          output.count("; WWW Error"))
            print("%s and back %.1f s later (%s): %d purchases, all granted once" % (why, outage, cut, paid),
                  flush=True)
    return kills


def kill_in_coin_purchases(loop, fractions):
    """Loses the answer of a spend of web-shop coins, then kills the game at each fraction of such a purchase; after
    each, every spend the server booked must be granted exactly once and none may stay open."""
    loop.check("the set-up")
    script = os.path.join(HERE, "xcoin_pass.drive")
    proxy = AnswerLosingProxy(loop.server, 1)
    try:
        run = loop.play(script, proxy)
        loop.credit_coins(run)
        if run.finish() != 0:
            raise Failure("a spend whose answer was lost was not granted in the same run:\n" + tail(run.output()))
    finally:
        proxy.close()
    if proxy.lost != 1:
        raise Failure("the proxy lost %d answers of spends, not one" % proxy.lost)
    paid = loop.check("a spend whose answer was lost")
    print("a spend's answer lost: %d purchases, all granted once" % paid, flush=True)
    run = loop.play(script)
    loop.credit_coins(run)
    came = run.mark_times()
    if run.finish() != 0:
        raise Failure("a whole pass paid in coins failed:\n" + tail(run.output()))
    duration = came["end"] - came["purchase"]
    loop.check("a whole pass paid in coins")
    kills = 0
    for fraction in fractions:
        delay = duration * fraction
        run = loop.play(script)
        loop.credit_coins(run)
        came = run.wait_for("purchase")
        if came is None:
            raise Failure("the pass ended before the purchase:\n" + tail(run.output()))
        time.sleep(max(0.0, came[0] + delay - time.monotonic()))
        run.kill()
        kills += 1
        why = "a kill %.0f ms into a purchase paid in coins" % (delay * 1000)
        # A spend that the kill kept from reaching the server is sent at the next start and spends then: the
        # server's books are final only after one start has settled it.
        loop.settle(why)
        paid = loop.check(why)
        print("killed %.0f ms into a purchase paid in coins: %d purchases, all granted once" % (delay * 1000, paid),
              flush=True)
    return kills


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("what", choices=["game", "server", "xcoin"])
    parser.add_argument("--quick", action="store_true", help="Fewer kills a step, for the slow sanitizer build")
    options = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="dustward-kill-")
    loop = Loop(os.path.abspath(options.build), folder)
    started = time.monotonic()
    try:
        loop.set_up()
        if options.what == "game":
            fractions = [0.0, 0.5] if options.quick else [0.0, 0.2, 0.4, 0.6, 0.8]
            kills = kill_game(loop, fractions)
        elif options.what == "xcoin":
            fractions = [0.0, 0.5] if options.quick else [0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8]
            kills = kill_in_coin_purchases(loop, fractions)
        else:
            kills = kill_server(loop, options.quick)
        print("%d kills in %.1f s" % (kills, time.monotonic() - started))
    except Failure as failure:
        print("FAILED " + str(failure), file=sys.stderr)
        if loop.last_run:
            with open(os.path.join(folder, "last_run.log"), "w") as file:
                file.write(loop.last_run.output())
        print("The runs' data, screenshots and last_run.log are kept in " + folder, file=sys.stderr)
        return 1
    finally:
        loop.server.stop()
    shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
