// Drives the realtime hub of dustward-server with the official client library: negotiation, a connection with a
// token, the refusal of one without, an invocation of "SetPlayfabId", and a "RefreshFriends" push that another
// player's friend request causes over HTTP.
//
//   node hub_test.mjs path/to/dustward-server

import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import * as signalR from "@microsoft/signalr";

const serverProgram = process.argv[2];
assert.ok(serverProgram, "give the path of dustward-server");

function startServer(dataFolder) {
    const server = spawn(serverProgram, ["--port", "0", "--data-dir", dataFolder], { stdio: ["ignore", "pipe", "inherit"] });
    const address = new Promise((resolve, reject) => {
        let output = "";
        server.stdout.on("data", (chunk) => {
            output += chunk;
            const found = output.match(/listening on (http:\/\/[0-9.]+:[0-9]+)/);
            if (found) {
                resolve(found[1]);
            }
        });
        server.on("exit", (code) => reject(new Error(`dustward-server ended with ${code}`)));
    });
    return { server, address };
}

async function post(base, path, body, token) {
    const headers = { "Content-Type": "application/json" };
    if (token) {
        headers.Authorization = `Bearer ${token}`;
    }
    const reply = await fetch(`${base}/${path}`, { method: "POST", headers, body: JSON.stringify(body) });
    assert.equal(reply.status, 200, `${path} answered ${reply.status}`);
    return reply.json();
}

function hubConnection(base, token) {
    const options = { transport: signalR.HttpTransportType.WebSockets };
    if (token !== undefined) {
        options.accessTokenFactory = () => token;
    }
    return new signalR.HubConnectionBuilder()
        .withUrl(`${base}/hub`, options)
        .configureLogging(signalR.LogLevel.None)
        .build();
}

function withTimeout(promise, milliseconds, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${what} did not come within ${milliseconds} ms`)), milliseconds);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

async function run(base) {
    const receiver = await post(base, "auth/device", { DeviceId: "hub-test-receiver" });
    const sender = await post(base, "auth/device", { DeviceId: "hub-test-sender" });

    const refused = hubConnection(base, undefined);
    await assert.rejects(refused.start(), "a connection without a token must be refused");
    const forged = hubConnection(base, receiver.Token + "x");
    await assert.rejects(forged.start(), "a connection with a forged token must be refused");

    const connection = hubConnection(base, receiver.Token);
    const refreshed = new Promise((resolve) => connection.on("RefreshFriends", resolve));
    await connection.start();
    assert.equal(connection.state, signalR.HubConnectionState.Connected);
    await connection.invoke("SetPlayfabId", receiver.PlayerId);
    await connection.send("SetPlayfabId", receiver.PlayerId);

    const invite = await post(base, "friends/invite", { Id: receiver.PlayerId }, sender.Token);
    assert.equal(invite.Result, 0);
    const payload = await withTimeout(refreshed, 5000, "RefreshFriends");
    assert.deepEqual(payload, {});
    await connection.stop();
    console.log("hub test passed: negotiate, token, refusal, SetPlayfabId, RefreshFriends");
}

const dataFolder = mkdtempSync(join(tmpdir(), "dustward-hub-test-"));
const { server, address } = startServer(dataFolder);
let failed = false;
try {
    await run(await withTimeout(address, 10000, "the server's address"));
} catch (error) {
    console.error(`hub test failed: ${error.stack ?? error}`);
    failed = true;
} finally {
    server.kill("SIGTERM");
    rmSync(dataFolder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
