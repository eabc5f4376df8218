#!/usr/bin/env python3
"""Starts the build's dustward-server as the game and the scenario driver start it, with nothing but a port and a data
folder, from a working folder of its own, and checks that it has the configuration files that the game's content makes
for it: two clans that ask for a war are paired by the clan war's own configuration, and the cascade season's and the
arena's files carry the content's values.

usage: configs_from_the_build.py BUILD_FOLDER SOURCE_ROOT
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import urllib.request

CONFIGS = os.path.join("Server", "Main", "Configs")


class Failure(Exception):
    pass


def read_content(path):
    """A content file: JSON with lines of comments."""
    with open(path, encoding="utf-8") as file:
        lines = [line for line in file if not line.lstrip().startswith("//")]
    return json.loads("".join(lines))


def read_server_file(build, name):
    with open(os.path.join(build, CONFIGS, name), encoding="utf-8-sig") as file:
        return json.load(file)


class Server:
    """One dustward-server process over a fresh data folder."""

    def __init__(self, program, folder):
        command = [program, "--port", "0", "--data-dir", os.path.join(folder, "server")]
        self.process = subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        line = self.process.stdout.readline()
        found = re.search(r"listening on (http://[0-9.]+:[0-9]+)", line)
        if not found:
            self.stop()
            raise Failure("the server did not start: " + line)
        self.url = found.group(1)
        threading.Thread(target=self.process.stdout.read, daemon=True).start()

    def post(self, path, body, token=""):
        request = urllib.request.Request(self.url + "/" + path, data=json.dumps(body).encode(), method="POST")
        request.add_header("Content-Type", "application/json")
        if token:
            request.add_header("Authorization", "Bearer " + token)
        with urllib.request.urlopen(request, timeout=5) as reply:
            return json.loads(reply.read() or b"{}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def clan_leader(server, name):
    """A player's token, after the player has made a clan."""
    login = server.post("auth/device", {"DeviceId": name})
    server.post("clans/create", {"Name": name + " clan"}, login["Token"])
    return login["Token"]


def ask_for_war(server, token):
    body = {"Season": 2147483647, "Timestamp": 0, "Rating": 0, "Power": 1000, "ReadOnly": False}
    reply = server.post("clanwar/get", body, token)
    if "Map" not in reply:
        raise Failure("the server has no clan war: " + json.dumps(reply))
    return reply["Map"]


def check_clan_war(server, content):
    war = read_content(os.path.join(content, "ClanWar", "ClanWarConfig.json"))
    first = ask_for_war(server, clan_leader(server, "north"))
    second = ask_for_war(server, clan_leader(server, "south"))
    # The server names a map by the last part of its path, as the game finds it among the war's maps.
    if first["Name"] not in [path.split("/")[-1] for path in war["Maps"]]:
        raise Failure("the war is fought on " + first["Name"] + ", not on a map of the content")
    if second["Id"] != first["Id"] or second["OpponentClanId"] == "":
        raise Failure("the second clan was not paired with the first: " + json.dumps(second))


def check_cascade_season(build, content):
    season = read_content(os.path.join(content, "Events", "CascadeSeason.json"))
    written = read_server_file(build, "Config.json")["CascadeSeason"]
    expected = {"StartTime": season["StartTime"], "Duration": season["Duration"]}
    if written != expected:
        raise Failure("the cascade season's server file holds " + json.dumps(written))


def check_pvp_powers(build, content):
    columns = read_content(os.path.join(content, "PvpConfig.json"))["PvpServers"]["Columns"]
    written = read_server_file(build, "PvpPowerConfig.json")
    if written != {"Powers": columns[1], "Levels": columns[2]}:
        raise Failure("the arena's power table on the server holds " + json.dumps(written))


def main():
    build, root = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    content = os.path.join(root, "content", "configs")
    with tempfile.TemporaryDirectory(prefix="dustward-configs-") as folder:
        server = Server(os.path.join(build, "dustward-server"), folder)
        try:
            check_clan_war(server, content)
        finally:
            server.stop()
    check_cascade_season(build, content)
    check_pvp_powers(build, content)
    print("the server has the clan war's, the cascade season's and the arena's configurations")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAILED", failure, file=sys.stderr)
        sys.exit(1)
