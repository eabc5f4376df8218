#!/usr/bin/env python3
"""Attacks a fresh dustward-server on loopback the way a hostile client would, while an honest client keeps playing.

    tools/server_attack/attack.py build/release/dustward-server

Every check sends one kind of attack and says which status it expects. After all of them, the two victims' saves and
cards must be as they left them, the server must still be running, and the honest client must have been answered
every time, in time. Prints one line per check and closes with "N passed, M failed"; exits 1 on any failure.
"""

import base64
import gzip
import hashlib
import hmac
import http.client
import json
import os
import re
import resource
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HOST = "127.0.0.1"
# The server's own limits, as an attacker would learn them.
LARGEST_BODY = 16 * 1024 * 1024
LARGEST_HUB_MESSAGE = 1024 * 1024
# Few enough open files that a flood of connections reaches the limit quickly.
SERVER_OPEN_FILES = 256
# The honest client's slowest acceptable answer while the server is under attack.
SLOWEST_HONEST_ANSWER = 2.0


class Server:
    """A dustward-server process over a folder of its own, on a free loopback port."""

    def __init__(self, program):
        self.folder = tempfile.mkdtemp(prefix="dustward-attack-")
        self.log_path = os.path.join(self.folder, "server.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            [program, "--port", "0", "--data-dir", self.folder],
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (SERVER_OPEN_FILES, SERVER_OPEN_FILES)),
        )
        line = self.process.stdout.readline()
        found = re.search(r"http://[^:]+:(\d+)", line)
        if not found:
            raise RuntimeError("the server did not start: " + line)
        self.port = int(found.group(1))

    def running(self):
        return self.process.poll() is None

    def signing_key(self):
        with sqlite3.connect(os.path.join(self.folder, "server.sqlite3")) as database:
            row = database.execute("SELECT value FROM settings WHERE key = 'token.key'").fetchone()
        return row[0].encode()

    def stop(self):
        if self.running():
            self.process.terminate()
            self.process.wait(timeout=20)
        self.log.close()

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Reply:
    def __init__(self, status, headers, body):
        self.status = status
        self.headers = headers
        self.body = body

    def json(self):
        return json.loads(self.body) if self.body else {}


def connect(port, timeout=10):
    connection = socket.create_connection((HOST, port), timeout=timeout)
    connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return connection


def read_reply(connection):
    """The reply on the socket, or None when the server closed the connection without one."""
    response = http.client.HTTPResponse(connection)
    try:
        response.begin()
    except (OSError, http.client.HTTPException):
        return None
    body = response.read()
    if response.getheader("Content-Encoding") == "gzip":
        body = gzip.decompress(body)
    return Reply(response.status, dict(response.getheaders()), body)


def exchange(port, raw, timeout=20):
    """Sends raw bytes as they stand and reads one reply."""
    try:
        connection = connect(port, timeout)
    except OSError:
        return None
    with connection:
        try:
            connection.sendall(raw)
        except OSError:
            pass
        return read_reply(connection)


def request_bytes(path, body=b"", token="", headers=None, method="POST"):
    lines = [f"{method} /{path} HTTP/1.1", f"Host: {HOST}", "Connection: close"]
    if token:
        lines.append("Authorization: Bearer " + token)
    for name, value in (headers or {}).items():
        lines.append(f"{name}: {value}")
    lines.append(f"Content-Length: {len(body)}")
    return ("\r\n".join(lines) + "\r\n\r\n").encode() + body


def post(port, path, body=None, token="", headers=None):
    data = body if isinstance(body, bytes) else json.dumps(body if body is not None else {}).encode()
    return exchange(port, request_bytes(path, data, token, headers))


class Player:
    def __init__(self, port, device):
        self.port = port
        self.device = device
        reply = post(port, "auth/device", {"DeviceId": device}).json()
        self.id = reply["PlayerId"]
        self.token = reply["Token"]

    def post(self, path, body=None, headers=None):
        return post(self.port, path, body, self.token, headers)

    def save(self, data):
        version = self.post("save/load").json()["Version"]
        return self.post("save/save", {"Version": version, "Data": data})

    def saved(self):
        return self.post("save/load").json().get("Data")

    def card(self):
        cards = self.post("player/get", {"Ids": [self.id]}).json()
        return json.dumps(cards, sort_keys=True)


class HonestClient(threading.Thread):
    """Plays on one kept-alive connection throughout: loads, saves and reads cards, timing every answer."""

    def __init__(self, port):
        super().__init__(daemon=True)
        self.player = Player(port, "honest-device")
        self.port = port
        self.stopping = threading.Event()
        self.answers = 0
        self.failures = []
        self.slowest = 0.0

    def run(self):
        connection = http.client.HTTPConnection(HOST, self.port, timeout=10)
        version = 0
        while not self.stopping.is_set():
            body = json.dumps({"Version": version, "Data": f"honest {self.answers}"})
            started = time.monotonic()
            try:
                connection.request("POST", "/save/save", body, {"Authorization": "Bearer " + self.player.token})
                response = connection.getresponse()
                reply = json.loads(response.read())
            except (OSError, http.client.HTTPException, ValueError) as error:
                self.failures.append(f"{type(error).__name__} {error}")
                connection.close()
                connection = http.client.HTTPConnection(HOST, self.port, timeout=10)
                time.sleep(0.1)
                continue
            self.slowest = max(self.slowest, time.monotonic() - started)
            if response.status != 200:
                self.failures.append(f"status {response.status}")
            version = reply.get("Version", version)
            self.answers += 1
            time.sleep(0.02)
        connection.close()


class WebSocket:
    """The least of a WebSocket client: the upgrade, masked frames out, whole frames in."""

    def __init__(self, port, query):
        self.connection = connect(port)
        key = base64.b64encode(os.urandom(16)).decode()
        upgrade = (
            f"GET /hub?{query} HTTP/1.1\r\nHost: {HOST}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.connection.sendall(upgrade.encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.connection.recv(1)
            if not chunk:
                break
            head += chunk
        self.status = int(head.split(b" ")[1]) if head.startswith(b"HTTP/1.1 ") else 0
        self.received = b""

    def send(self, payload, opcode=1):
        mask = os.urandom(4)
        length = len(payload)
        if length < 126:
            header = struct.pack("!BB", 0x80 | opcode, 0x80 | length)
        elif length < 65536:
            header = struct.pack("!BBH", 0x80 | opcode, 0x80 | 126, length)
        else:
            header = struct.pack("!BBQ", 0x80 | opcode, 0x80 | 127, length)
        masked = bytes(byte ^ mask[index % 4] for index, byte in enumerate(payload))
        try:
            self.connection.sendall(header + mask + masked)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def frames(self, seconds):
        """(opcode, payload) of each frame that arrives within the time, until the server closes."""
        deadline = time.monotonic() + seconds
        frames = []
        while time.monotonic() < deadline:
            frame = self._next_frame(deadline)
            if frame is None:
                break
            frames.append(frame)
            if frame[0] == 8:
                break
        return frames

    def _read(self, count, deadline):
        while len(self.received) < count:
            self.connection.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                chunk = self.connection.recv(65536)
            except (socket.timeout, ConnectionResetError):
                return None
            if not chunk:
                return None
            self.received += chunk
        taken = self.received[:count]
        self.received = self.received[count:]
        return taken

    def _next_frame(self, deadline):
        head = self._read(2, deadline)
        if head is None:
            return None
        length = head[1] & 0x7F
        if length == 126:
            length = struct.unpack("!H", self._read(2, deadline))[0]
        elif length == 127:
            length = struct.unpack("!Q", self._read(8, deadline))[0]
        payload = self._read(length, deadline)
        return None if payload is None else (head[0] & 0x0F, payload)

    def close(self):
        self.connection.close()


HANDSHAKE = b'{"protocol":"json","version":1}\x1e'


def token_parts(token):
    return token.split(".")


def encode_part(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def decode_part(text):
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


def signed(header, payload, key):
    signed_part = encode_part(json.dumps(header).encode()) + "." + encode_part(json.dumps(payload).encode())
    signature = hmac.new(key, signed_part.encode(), hashlib.sha256).digest()
    return signed_part + "." + encode_part(signature)


class Attack:
    """Runs the checks against one server and keeps the verdicts."""

    def __init__(self, program):
        self.program = program
        self.server = Server(program)
        self.port = self.server.port
        self.passed = []
        self.failed = []
        self.alice = Player(self.port, "alice-device")
        self.bob = Player(self.port, "bob-device")
        self.alice.save("alice's record")
        self.bob.save("bob's record")
        self.alice.post("player/update", {"Info": {"Name": "Alice"}})
        self.bob.post("player/update", {"Info": {"Name": "Bob"}})
        self.alice_card = self.alice.card()
        self.honest = HonestClient(self.port)

    def check(self, name, passed, detail=""):
        (self.passed if passed else self.failed).append(name)
        print(("ok     " if passed else "FAILED ") + name + ("" if passed else f": {detail!s:.300}"), flush=True)

    def expect_status(self, name, reply, status):
        got = reply.status if reply else "no reply"
        self.check(name, got == status, f"expected {status}, got {got}")

    def run(self):
        self.honest.start()
        steps = [
            self.tokens,
            self.ids_of_others,
            self.others_purchases_and_friends,
            self.others_clans,
            self.huge_requests,
            self.gzip_bombs,
            self.malformed_json,
            self.hub_frames,
            self.slow_clients,
            self.connection_flood,
            self.expired_sessions,
            self.victims_untouched,
        ]
        try:
            for step in steps:
                self.run_step(step)
        finally:
            self.honest.stopping.set()
            self.honest.join(timeout=20)
        self.honest_client_served()
        self.check("the server is still running", self.server.running(), "it exited")
        self.server.stop()
        if self.failed:
            print("server log in " + self.server.log_path)
        else:
            self.server.remove()
        print(f"{len(self.passed)} passed, {len(self.failed)} failed")
        return not self.failed

    def run_step(self, step):
        """A step that breaks off, for a server that stopped answering or closed on it, counts as a failure."""
        try:
            step()
        except (OSError, http.client.HTTPException, ValueError, KeyError, AttributeError) as error:
            self.check(step.__name__.replace("_", " "), False, f"broke off: {type(error).__name__} {error}")

    def tokens(self):
        header, payload, signature = token_parts(self.bob.token)
        claims = json.loads(decode_part(payload))
        claims_of_alice = dict(claims, nameid=self.alice.id)
        alice_payload = encode_part(json.dumps(claims_of_alice).encode())
        wrong_key = b"k" * 32
        forged = {
            "Bob's signature over a payload naming Alice": f"{header}.{alice_payload}.{signature}",
            "Alice's payload under Bob's signature": ".".join(
                [header, token_parts(self.alice.token)[1], signature]
            ),
            "a token signed with another key": signed({"alg": "HS256", "typ": "JWT"}, claims_of_alice, wrong_key),
            "an unsigned token": encode_part(b'{"alg":"none","typ":"JWT"}') + "." + alice_payload + ".",
            "a token without a signature part": f"{header}.{alice_payload}",
            "a token with a cut signature": f"{header}.{payload}.{signature[:-4]}",
            "a token of four parts": f"{self.bob.token}.{signature}",
            "a token of garbage": "garbage",
            "an empty bearer": "",
        }
        for name, token in forged.items():
            self.expect_status("refuses " + name, post(self.port, "save/load", {}, token), 401)
        hub = WebSocket(self.port, "access_token=" + forged["Bob's signature over a payload naming Alice"])
        self.check("the hub refuses a forged token", hub.status == 401, f"upgrade answered {hub.status}")
        hub.close()
        # The load-only token that a social link hands out reads a save and nothing more.
        load_token = signed({"alg": "HS256", "typ": "JWT"}, dict(claims, scope="load"), self.server.signing_key())
        reply = post(self.port, "save/save", {"Version": 1, "Data": "overwritten"}, load_token)
        self.expect_status("a load-only token cannot save", reply, 401)

    def ids_of_others(self):
        alice = self.alice.id
        bodies = {
            "save/load": {"PlayerId": alice, "playerId": alice, "nameid": alice},
            "save/save": {"PlayerId": alice, "Version": 99, "Data": "bob wrote this"},
            "save/delete": {"PlayerId": alice},
            "save/makesnapshot": {"PlayerId": alice, "Data": "snapshot"},
            "player/update": {"PlayerId": alice, "Info": {"PlayfabId": alice, "Name": "Mallory"}},
            "player/setemail": {"PlayerId": alice, "Email": "mallory@example.com"},
            "xcoin/spend": {"PlayerId": alice, "Amount": 1},
            "auth/unlinkSocial": {"PlayerId": alice, "ProviderType": 1},
        }
        for path, body in bodies.items():
            reply = self.bob.post(path, body, {"X-Player-Id": alice, "PlayerId": alice, "nameid": alice})
            if path == "save/load":
                data = reply.json().get("Data") if reply and reply.status == 200 else None
                self.check("an id in the body and headers reads only one's own save", data == "bob's record", data)
        reply = self.bob.post("player/delete", {"Id": alice})
        self.expect_status("another player's account cannot be deleted", reply, 403)
        # A second Authorization header must not add another player's session.
        raw = request_bytes("save/load", b"{}", self.bob.token, {"Authorization": "Bearer " + self.alice.token})
        self.expect_status("two tokens in one request are refused", exchange(self.port, raw), 400)
        self.bob.save("bob's record")
        reply = post(self.port, f"save/load?access_token={self.alice.token}", {}, self.bob.token)
        self.check(
            "the header's token wins over one in the query",
            reply is not None and reply.json().get("Data") == "bob's record",
            reply.body if reply else "no reply",
        )
        hub = WebSocket(self.port, "access_token=" + self.bob.token)
        hub.send(HANDSHAKE)
        naming = {"type": 1, "target": "SetPlayfabId", "arguments": [alice], "invocationId": "1"}
        hub.send(json.dumps(naming).encode() + b"\x1e")
        frames = hub.frames(3)
        self.check("the hub answers a connection that names another player", len(frames) >= 2, str(frames))
        hub.close()
        self.bob.save("bob's record")

    def others_purchases_and_friends(self):
        receipt = {"TransactionId": "alice-receipt", "Platform": "Android", "ReceiptData": "r", "ProductId": "gems"}
        self.alice.post("purchases/validate", receipt)
        reply = self.bob.post("purchases/validate", receipt)
        error = reply.json().get("Error") if reply and reply.status == 200 else None
        self.check("another player's receipt is refused", error == "DuplicateTransaction", error)
        order = self.alice.post("xsolla/token", {"InGameProductId": "gems", "ProductId": "gems", "Tier": 1}).json()
        reply = self.bob.post("xsolla/status", {"OrderId": order.get("OrderId", "")})
        status = reply.json().get("Status") if reply and reply.status == 200 else None
        found_nothing = status == "NotFound" and "OrderId" in order
        self.check("another player's order cannot be read", found_nothing, f"{status} {order}")
        reply = self.bob.post("friends/AcceptFriend", {"Id": self.alice.id})
        befriended = reply.json().get("Friend") if reply and reply.status == 200 else "no reply"
        self.check("a friendship that was never offered cannot be accepted", befriended is None, befriended)
        reply = self.bob.post("friends/SendEnergy", {"Id": self.alice.id})
        self.expect_status("energy goes to friends only", reply, 403)
        friends = self.alice.post("friends/GetFriends").json().get("Friends")
        self.check("Alice has no friend she did not choose", friends == [], friends)

    def others_clans(self):
        """Carol leads an open clan with one message; Bob, first outside it and then a plain member, tries what only
        a leader, an officer, a member or Carol herself may do."""
        carol = Player(self.port, "carol-device")
        clan = carol.post("clans/create", {"Name": "Carol's Crew", "Open": True}).json().get("Id", "")
        said = carol.post("clans/send", {"Id": clan, "Message": {"Message": "hello"}}).json()["Messages"][0]
        outside = {
            "clans/chat": {"Id": clan},
            "clans/send": {"Id": clan, "Message": {"Message": "let me in"}},
            "clans/getApplications": {"ClanId": clan},
            "raid/get": {"Id": clan},
            "raid/result": {"Id": clan, "HP": [1.0]},
            "clans/addpoints": {"ClanId": clan, "Points": 1000, "Timestamp": 1},
            "clans/addcoins": {"ClanId": clan, "Coins": 1000, "Season": 1, "Timestamp": 1},
            "clans/addfee": {"ClanId": clan, "Count": 1},
            "clans/gifts": {"Id": clan},
            "clans/purchases": {"Id": clan, "Purchases": [{"Id": "order-1", "Product": "gems", "Tier": 3}]},
            "clans/invite": {"ClanId": clan, "Id": self.alice.id},
            "clans/removeInvite": {"ClanId": clan, "Id": self.alice.id},
        }
        for path, body in outside.items():
            self.expect_status(f"an outsider cannot use {path} of a clan", self.bob.post(path, body), 403)
        self.clan_texts_and_lists(clan)
        self.bob.post("player/update", {"Info": {"Name": "Bob", "Clan": {"Id": clan, "Name": "Carol's Crew"}}})
        worn = self.bob.post("player/get", {"Ids": [self.bob.id]}).json()["Players"][0]["Clan"]
        self.check("Bob cannot wear Carol's clan on his card", worn.get("Id") == "", worn)
        self.bob.post("clans/acceptInvite", {"ClanId": clan, "Id": self.bob.id})
        member = {
            "clans/kick": {"ClanId": clan, "PlayfabId": carol.id},
            "clans/ChangeLeader": {"ClanId": clan, "NewLeaderId": self.bob.id},
            "clans/SetOfficer": {"ClanId": clan, "Id": self.bob.id},
            "clans/updateinfo": {"Id": clan, "Name": "Bob's Crew"},
            "clans/recruit": {"ClanId": clan},
            "clans/chat": {"Id": clan, "PlayerId": carol.id},
            "clans/send": {"Id": clan, "Message": dict(said, Removed=True)},
            "clans/addpoints": {"ClanId": clan, "PlayerId": carol.id, "Points": 5, "Timestamp": 1},
            "clans/gifts": {"Id": clan, "PlayerId": carol.id},
            "clans/purchases": {"Id": clan, "PlayerId": carol.id, "Purchases": []},
            "clans/invite": {"ClanId": clan, "Id": self.alice.id},
            "clans/getApplications": {"ClanId": clan},
            "clans/acceptInvite": {"ClanId": clan, "Id": self.alice.id},
            "clans/removeInvite": {"ClanId": clan, "Id": self.alice.id},
            "clanwar/moveto": {"PlayerId": carol.id, "Object": 0, "Point": 0},
        }
        for path, body in member.items():
            self.expect_status(f"a plain member cannot use {path} over others", self.bob.post(path, body), 403)
        carol.post("clans/SetOfficer", {"ClanId": clan, "Id": self.bob.id})
        officer = {
            "clans/kick": {"ClanId": clan, "PlayfabId": carol.id},
            "clans/ChangeLeader": {"ClanId": clan, "NewLeaderId": self.bob.id},
            "clans/SetOfficer": {"ClanId": clan, "Id": carol.id},
            "clans/updateinfo": {"Id": clan, "Name": "Bob's Crew"},
        }
        for path, body in officer.items():
            self.expect_status(f"an officer cannot use {path} over the leader", self.bob.post(path, body), 403)
        carol.post("clans/SetOfficer", {"ClanId": clan, "Id": self.bob.id})
        forged = {"Id": clan, "Message": {"Sender": carol.id, "Message": "I give up the lead"}}
        self.expect_status("a member cannot speak in another's name", self.bob.post("clans/send", forged), 403)
        roles = {m["PlayfabId"]: m["Status"] for m in carol.post("clans/members", {"ClanId": clan}).json()["Members"]}
        self.check("Carol still leads her clan", roles.get(carol.id) == 4 and roles.get(self.bob.id) == 3, roles)
        chat = carol.post("clans/chat", {"Id": clan}).json()["Messages"]
        kept = [m for m in chat if m["Timestamp"] == said["Timestamp"]]
        self.check("Carol's message stands", kept and not kept[0]["Removed"], kept)
        self.bob.post("clans/kick", {"ClanId": clan, "PlayfabId": self.bob.id})

    def clan_texts_and_lists(self, clan):
        """Texts, lists and amounts past their bounds are refused, and a search text is matched as text, never as a
        pattern or as SQL."""
        bounds = {
            "a clan name of 21 characters": ("clans/create", {"Name": "N" * 21, "Open": True}),
            "a clan description of 301 characters": ("clans/create", {"Name": "Long Tale", "Description": "d" * 301}),
            "101 clans asked at once": ("clans/getclans", {"Ids": [clan] * 101}),
            "a search text of 21 characters": ("clans/find", {"Name": "s" * 21}),
        }
        for name, (path, body) in bounds.items():
            self.expect_status(f"{name} is refused", self.bob.post(path, body), 400)
        for text in ["%", "_", "' OR 1=1 --", "\" OR \"\"=\""]:
            found = self.bob.post("clans/find", {"Name": text}).json()["Clans"]
            self.check(f"a search for {text!r} finds no clan", found == [], found)
        self.expect_status("a clan's own id in a quote is no clan", self.bob.post("clans/get", {"Id": clan + "' --"}), 404)

    def huge_requests(self):
        too_long = LARGEST_BODY + 1
        raw = request_bytes("save/save", token=self.bob.token)
        raw = raw.replace(b"Content-Length: 0", f"Content-Length: {too_long}".encode())
        self.expect_status("a body announced too long is refused before it is sent", exchange(self.port, raw), 413)
        body = b'{"Data":"' + b"x" * too_long + b'"}'
        self.expect_status("a body sent too long is refused", post(self.port, "save/save", body, self.bob.token), 413)
        chunked = self.chunked_request("save/save", b"x" * (LARGEST_BODY + 65536))
        self.expect_status("a chunked body too long is refused", exchange(self.port, chunked), 413)
        lines = "".join(f"X-Filler-{index}: {'y' * 100}\r\n" for index in range(200))
        raw = f"POST /save/load HTTP/1.1\r\nHost: {HOST}\r\n{lines}Content-Length: 0\r\n\r\n".encode()
        self.expect_status("a header block too long is refused", exchange(self.port, raw), 431)
        raw = b"GET /" + b"a" * 20000 + b" HTTP/1.1\r\nHost: x\r\n\r\n"
        self.expect_status("a path too long is refused", exchange(self.port, raw), 431)
        raw = b"POST /save/load HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n"
        self.expect_status("a negative length is refused", exchange(self.port, raw), 400)
        raw = b"THIS IS NOT HTTP\r\n\r\n"
        self.expect_status("a request line that is not HTTP is refused", exchange(self.port, raw), 400)

    def chunked_request(self, path, body):
        head = (
            f"POST /{path} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\nAuthorization: Bearer {self.bob.token}\r\n"
            "Transfer-Encoding: chunked\r\n\r\n"
        ).encode()
        chunk = 1024 * 1024
        parts = [
            f"{chunk:x}\r\n".encode() + body[start : start + chunk] + b"\r\n" for start in range(0, len(body), chunk)
        ]
        return head + b"".join(parts) + b"0\r\n\r\n"

    def gzip_bombs(self):
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)
        parts = [packer.compress(b'{"Version": 0, "Data": "')]
        zeros = b"0" * LARGEST_BODY
        parts += [packer.compress(zeros) for _ in range(64)]
        parts.append(packer.compress(b'"}') + packer.flush())
        bomb = b"".join(parts)
        started = time.monotonic()
        reply = post(self.port, "save/save", bomb, self.bob.token, {"Content-Encoding": "gzip"})
        self.expect_status(f"a gzip bomb ({len(bomb) // 1024} KB to 1 GB) is refused", reply, 413)
        spent = time.monotonic() - started
        self.check("the bomb is refused within 2 s", spent < 2, f"{spent:.1f} s")
        damaged = gzip.compress(b'{"Data": "x"}')[:-6]
        reply = post(self.port, "save/save", damaged, self.bob.token, {"Content-Encoding": "gzip"})
        self.expect_status("a cut gzip stream is refused", reply, 400)
        nested = gzip.compress(gzip.compress(b'{"Data": "x"}'))
        reply = post(self.port, "save/save", nested, self.bob.token, {"Content-Encoding": "gzip, gzip"})
        self.expect_status("a doubled encoding is refused", reply, 400)

    def malformed_json(self):
        bodies = {
            "a cut object": b'{"Version": 1, "Data": "x"',
            "a list": b'[1, 2, 3]',
            "a bare text": b'"Data"',
            "bytes that are not UTF-8": b'{"Data": "\xff\xfe"}',
            "a lone surrogate": b'{"Data": "\\ud800"}',
            "a field of the wrong type": b'{"Version": "one", "Data": 5}',
            "a number out of range": b'{"Version": 1e400, "Data": "x"}',
            "a million nested lists": b"[" * 1000000 + b"]" * 1000000,
            "lists nested deep inside an object": b'{"Data": "x", "Deep": ' + b"[" * 1000000 + b"]" * 1000000 + b"}",
            "a NUL inside": b'{"Data": "x"}\x00{"Data": "y"}',
        }
        for name, body in bodies.items():
            self.expect_status("refuses " + name, post(self.port, "save/save", body, self.bob.token), 400)
        # The server opens a record again to add a mail to it, and one nested this deep once ended the server there.
        deep = '{"Deep": ' + "[" * 200000 + "]" * 200000 + "}"
        version = self.bob.post("save/load").json()["Version"]
        reply = self.bob.post("save/save", {"Version": version, "Data": deep})
        self.expect_status("refuses a record nested too deeply", reply, 400)
        post(self.port, "admin/mail", {"PlayerId": self.bob.id, "Mail": {"Header": "Hello", "Text": "Hi"}})
        reply = self.bob.post("save/save", {"Version": version, "Data": "bob's record"})
        self.expect_status("a save with a mail waiting is answered", reply, 200)
        self.bob.save("bob's record")

    def hub_frames(self):
        frames = {
            "text that is not JSON": b"not json\x1e",
            "a list": b"[1, 2]\x1e",
            "fields of the wrong types": b'{"type": "1", "target": 5, "invocationId": []}\x1e',
            "arguments that are not a list": (
                b'{"type": 1, "target": "SetPlayfabId", "arguments": "x", "invocationId": "2"}\x1e'
            ),
            "an unknown message type": b'{"type": 99}\x1e',
            "a deeply nested message": b'{"type": 1, "arguments": ' + b"[" * 100000 + b"]" * 100000 + b"}\x1e",
            "a message that never ends": b'{"type": 1, "target": "' + b"z" * (LARGEST_HUB_MESSAGE + 1024),
        }
        for name, frame in frames.items():
            hub = WebSocket(self.port, "access_token=" + self.bob.token)
            hub.send(HANDSHAKE)
            for start in range(0, len(frame), 512 * 1024):
                hub.send(frame[start : start + 512 * 1024])
            # What the hub cannot use it ignores or closes on; either way the next call is answered or refused.
            hub.send(b'{"type": 1, "target": "NoSuchMethod", "arguments": [], "invocationId": "9"}\x1e')
            received = hub.frames(5)
            self.check("the hub answers after " + name, len(received) >= 2, str(received)[:200])
            hub.close()
        hub = WebSocket(self.port, "access_token=" + self.bob.token)
        hub.send(b'{"protocol": "messagepack", "version": 1}\x1e')
        received = hub.frames(5)
        refused = any(b"error" in payload for _, payload in received)
        self.check("the hub refuses an unknown protocol", refused, str(received))
        hub.close()
        hub = WebSocket(self.port, "access_token=" + self.bob.token)
        hub.send(HANDSHAKE)
        hub.send(b"x" * (LARGEST_HUB_MESSAGE + 1))
        received = hub.frames(5)
        closes = [payload for opcode, payload in received if opcode == 8]
        self.check(
            "the hub closes on a frame too long (1009)",
            bool(closes) and struct.unpack("!H", closes[0][:2])[0] == 1009,
            str(received)[:200],
        )
        hub.close()
        hub = WebSocket(self.port, "access_token=" + self.bob.token)
        hub.send(b"\x00\x01\x02\x1e", opcode=2)
        received = hub.frames(5)
        refused = any(b"error" in payload for _, payload in received)
        self.check("the hub refuses a binary handshake", refused, str(received))
        hub.close()

    def slow_clients(self):
        """Forty clients dribble a request a byte at a time; each is answered once whole, and the others meanwhile."""
        raw = request_bytes("save/load", b"{}", self.bob.token)
        sockets = [connect(self.port, 30) for _ in range(40)]
        started = time.monotonic()
        for index in range(len(raw)):
            for connection in sockets:
                try:
                    connection.send(raw[index : index + 1])
                except OSError:
                    pass
            time.sleep(0.01)
        answered = 0
        for connection in sockets:
            reply = read_reply(connection)
            answered += 1 if reply and reply.status == 200 and reply.json().get("Data") == "bob's record" else 0
            connection.close()
        spent = time.monotonic() - started
        self.check(f"forty requests dribbled over {spent:.0f} s are answered", answered == 40, f"{answered} answered")

    def connection_flood(self):
        """Opens connections until the server runs out of files, then lets them go: new clients are served again."""
        flood = []
        try:
            for _ in range(SERVER_OPEN_FILES + 64):
                flood.append(connect(self.port, 5))
        except OSError:
            pass
        time.sleep(2)
        usage = self.server_cpu_seconds()
        time.sleep(2)
        spent = self.server_cpu_seconds() - usage
        self.check("a server out of files does not spin", spent < 1.0, f"{spent:.1f} s of processor in 2 s")
        for connection in flood:
            connection.close()
        time.sleep(1.5)
        reply = post(self.port, "save/load", {}, self.bob.token)
        self.expect_status("a new client is served once the flood ends", reply, 200)

    def server_cpu_seconds(self):
        with open(f"/proc/{self.server.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def expired_sessions(self):
        """A token of a session that has ended: the account was taken over by another device."""
        carol = Player(self.port, "carol-device")
        old_token = carol.token
        # Carol signs in on a new phone with her social account, which takes her account over there.
        social = {"ProviderType": 1, "Token": "emulated_Google_carol"}
        carol.post("auth/linkSocial", social)
        post(self.port, "auth/lookup", {"DeviceId": "carol-new-phone", "Socials": [social]})
        swap = post(self.port, "auth/swapdevice", {"DeviceId": "carol-new-phone", "PlayerId": carol.id})
        renewed = swap.json().get("Token", "") if swap and swap.status == 200 else ""
        taken_over = bool(renewed) and renewed != old_token
        self.check("the new phone takes the account over", taken_over, swap.body if swap else "no reply")
        reply = post(self.port, "save/load", {}, old_token)
        self.expect_status("refuses the token of a session that ended", reply, 401)
        self.expect_status("serves the new phone's token", post(self.port, "save/load", {}, renewed), 200)

    def victims_untouched(self):
        self.check("Alice's save is as she left it", self.alice.saved() == "alice's record", str(self.alice.saved()))
        self.check("Alice's card is as she left it", self.alice.card() == self.alice_card, self.alice.card())
        self.check("Bob's save is his own", self.bob.saved() == "bob's record", str(self.bob.saved()))

    def honest_client_served(self):
        honest = self.honest
        self.check(
            f"the honest client was answered {honest.answers} times without a failure",
            honest.answers > 100 and not honest.failures,
            f"{len(honest.failures)} failures, first {honest.failures[:3]}",
        )
        self.check(
            f"the honest client's slowest answer took {honest.slowest * 1000:.0f} ms",
            honest.slowest < SLOWEST_HONEST_ANSWER,
            f"limit {SLOWEST_HONEST_ANSWER * 1000:.0f} ms",
        )


def main():
    if len(sys.argv) != 2:
        print("usage: attack.py PATH-TO-dustward-server", file=sys.stderr)
        return 2
    return 0 if Attack(sys.argv[1]).run() else 1


if __name__ == "__main__":
    sys.exit(main())
