-- "save/save": a 50 KB record, uploaded again and again by the players that each thread logged in first. Each
-- upload builds on the version that the player's previous one made, so every upload is a real write; the players
-- are taken in turn, five times as many as connections, so that no player has two uploads in flight.
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup
delay = common.delay

local playersPerThread = 250
local record = '{\\"SaveVersion\\":3,\\"Filler\\":\\"' .. string.rep("0123456789abcdef", 50 * 64) .. '\\"}'
local versions = {}
local turn = 0
conflicts = 0

function request()
    if #common.tokens < playersPerThread then
        if common.loginsSent < playersPerThread then
            return common.login_request("save")
        end
        return wrk.format("POST", "/settings/version", {["Content-Type"] = "application/json"}, "{}")
    end
    turn = turn % playersPerThread + 1
    local version = versions[turn] or 0
    versions[turn] = version + 1
    local body = string.format('{"Version":%d,"Data":"%s","RequestId":%d}', version, record, threadNumber * 1e9 + turn * 1e6 + version + 1)
    return common.post("/save/save", common.tokens[turn], body)
end

function response(status, headers, body)
    common.count_failure(status)
    if not common.take_login(body) and body:find('"Status":1', 1, true) then
        conflicts = conflicts + 1
    end
end

function done(summary, latency, requests)
    common.report("save/save", summary, latency, string.format(", %d conflicts", common.sum("conflicts")))
end
