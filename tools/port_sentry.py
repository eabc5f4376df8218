#!/usr/bin/env python3
"""Listens on a loopback port that no test may reach, answers every request on it with an error and logs who sent it.

usage: tools/port_sentry.py listen PORT LOG RUN
       tools/port_sentry.py report LOG

listen: each connection adds one line of JSON to LOG: the test that made it (the DUSTWARD_TEST of the process at the
other end, which CTest gives every test and every process a test starts inherits), the process and its command line,
the request's first line, and whose it is: "run" when the process has DUSTWARD_RUN=RUN in its environment, as every
process of the run that exports it has, "outside" for any other program, and "untraced" when the connection was gone
before its process could be found. The run's requests are answered with an error. Those from outside are cut off as
if nothing listened, so that another checkout's tests on the same machine see the port as they would see it free.
Prints "listening" once the port is held, and exits 3 when it is taken already. Runs until it is ended (SIGTERM or
SIGINT).

report: prints what reached the port, test by test, and exits 1 if anything of the run did. Requests from outside are
listed apart and do not fail it. Untraced ones fail it unless requests from outside came too, since then they may have
been theirs.
"""

import json
import os
import signal
import socket
import struct
import sys
import threading
import time

REPLY = (b"HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 40\r\n"
         b"Connection: close\r\n\r\nNo test may reach this port; see .ci/run")
REQUEST_WAIT_SECONDS = 2.0
HEAD_LIMIT = 65536


def socket_inode(local_port, remote_port):
    """The inode of this machine's IPv4 socket from 127.0.0.1:local_port to 127.0.0.1:remote_port, or None."""
    wanted_local = "0100007F:%04X" % local_port
    wanted_remote = "0100007F:%04X" % remote_port
    with open("/proc/net/tcp") as table:
        next(table)
        for line in table:
            fields = line.split()
            if fields[1] == wanted_local and fields[2] == wanted_remote:
                return fields[9]
    return None


def process_holding(inode):
    """The process id of one process that holds the socket, or None."""
    target = "socket:[%s]" % inode
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        folder = os.path.join("/proc", entry, "fd")
        try:
            for descriptor in os.listdir(folder):
                if os.readlink(os.path.join(folder, descriptor)) == target:
                    return int(entry)
        except OSError:
            continue
    return None


def read_nul_separated(path):
    try:
        with open(path, "rb") as file:
            return [part.decode(errors="replace") for part in file.read().split(b"\0") if part]
    except OSError:
        return []


def describe_peer(peer_port, own_port, run):
    """Who is at the other end: the test, the process id and its command line, as far as they can be told."""
    inode = socket_inode(peer_port, own_port)
    pid = process_holding(inode) if inode else None
    if pid is None:
        return {"test": "unknown (the connection was gone before it could be traced)", "pid": None, "command": [],
                "whose": "untraced"}
    environment = dict(item.split("=", 1) for item in read_nul_separated("/proc/%d/environ" % pid) if "=" in item)
    return {"test": environment.get("DUSTWARD_TEST", "unknown (no DUSTWARD_TEST: not started by a test)"),
            "pid": pid, "command": read_nul_separated("/proc/%d/cmdline" % pid),
            "whose": "run" if environment.get("DUSTWARD_RUN") == run else "outside"}


def cut_off(connection):
    """Closes with a reset, as a port where nothing listens refuses."""
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))


def read_request_line(connection):
    connection.settimeout(REQUEST_WAIT_SECONDS)
    received = b""
    try:
        while b"\r\n" not in received and len(received) < HEAD_LIMIT:
            chunk = connection.recv(4096)
            if not chunk:
                break
            received += chunk
    except OSError:
        pass
    line = received.split(b"\r\n", 1)[0].decode(errors="replace")
    return line or "(nothing sent)"


class Sentry:
    def __init__(self, port, log_path, run):
        self.port = port
        self.log_path = log_path
        self.run_id = run
        self.lock = threading.Lock()

    def serve(self, connection, peer_port):
        with connection:
            # Traced first, while the peer still waits for its answer and so still holds its socket.
            record = describe_peer(peer_port, self.port, self.run_id)
            record["request"] = read_request_line(connection)
            record["time"] = time.strftime("%H:%M:%S")
            with self.lock, open(self.log_path, "a") as log:
                log.write(json.dumps(record) + "\n")
            if record["whose"] == "outside":
                cut_off(connection)
                return
            try:
                connection.sendall(REPLY)
            except OSError:
                pass

    def run(self):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        # Lets a run take the port again while a connection of the run before lingers; a listener elsewhere still
        # keeps it out.
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            listener.bind(("127.0.0.1", self.port))
        except OSError as error:
            print("port %d: %s" % (self.port, error.strerror), file=sys.stderr)
            sys.exit(3)
        listener.listen(64)
        open(self.log_path, "a").close()
        print("listening", flush=True)
        while True:
            connection, (_, peer_port) = listener.accept()
            threading.Thread(target=self.serve, args=(connection, peer_port), daemon=True).start()


def print_by_test(records):
    by_test = {}
    for record in records:
        by_test.setdefault(record["test"], []).append(record)
    for test, requests in sorted(by_test.items()):
        print("%s: %d request%s" % (test, len(requests), "" if len(requests) == 1 else "s"), file=sys.stderr)
        for record in requests:
            command = " ".join(record["command"]) or "(process gone)"
            print("    %s %s, from %s" % (record["time"], record["request"], command), file=sys.stderr)


def report(log_path):
    """Exits 1, after naming them, when any test of the run reached the port."""
    with open(log_path) as log:
        records = [json.loads(line) for line in log]
    outside = [record for record in records if record["whose"] == "outside"]
    untraced = [record for record in records if record["whose"] == "untraced"]
    failing = [record for record in records if record["whose"] == "run"]
    if outside:
        print("From programs outside this run, which do not fail it:", file=sys.stderr)
        print_by_test(outside)
        if untraced:
            print("Gone before they could be traced, and perhaps theirs, so they do not fail it either:",
                  file=sys.stderr)
            print_by_test(untraced)
    else:
        failing += untraced
    if failing:
        print_by_test(failing)
        sys.exit(1)


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 4 and arguments[0] == "listen":
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
        try:
            Sentry(int(arguments[1]), arguments[2], arguments[3]).run()
        except KeyboardInterrupt:
            pass
    elif len(arguments) == 2 and arguments[0] == "report":
        report(arguments[1])
    else:
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
