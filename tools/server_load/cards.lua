-- "player/get": the cards of 20 players at a time, among those that each thread logged in first.
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup
delay = common.delay

local playersPerThread = 50

function request()
    if #common.tokens < playersPerThread then
        if common.loginsSent < playersPerThread then
            return common.login_request("cards")
        end
        return wrk.format("POST", "/settings/version", {["Content-Type"] = "application/json"}, "{}")
    end
    local ids = {}
    for index = 1, 20 do
        ids[index] = '"' .. common.players[math.random(1, #common.players)] .. '"'
    end
    local token = common.tokens[math.random(1, #common.tokens)]
    return common.post("/player/get", token, '{"Ids":[' .. table.concat(ids, ",") .. ']}')
end

function response(status, headers, body)
    common.count_failure(status)
    common.take_login(body)
end

function done(summary, latency, requests)
    common.report("player/get", summary, latency)
end
