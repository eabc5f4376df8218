-- What the load scripts share: logging in the first players of each thread, and the tokens they bring.

local common = {}

local threads = {}

-- Gives each thread its own number, so that device ids never collide between threads.
function common.setup(thread)
    table.insert(threads, thread)
    thread:set("threadNumber", #threads)
end

-- The sum over the threads of a global that each thread's script keeps.
function common.sum(name)
    local total = 0
    for _, thread in ipairs(threads) do
        total = total + (thread:get(name) or 0)
    end
    return total
end

-- Milliseconds that each client waits between its requests, as a player between two actions: DUSTWARD_THINK_MS,
-- 100 when not set; 0 sends as fast as the server answers.
common.think = tonumber(os.getenv("DUSTWARD_THINK_MS") or "100")

function common.delay()
    return common.think
end

common.tokens = {}
common.players = {}
common.loginsSent = 0

function common.login_request(prefix)
    common.loginsSent = common.loginsSent + 1
    local device = string.format("%s-%d-%d-%d", prefix, threadNumber, common.loginsSent, math.random(1, 1000000000))
    return wrk.format("POST", "/auth/device", {["Content-Type"] = "application/json"},
        string.format('{"DeviceId":"%s"}', device))
end

-- Takes the token and the player id of a login reply; true when the body was one.
function common.take_login(body)
    local token = body:match('"Token":"([^"]+)"')
    local player = body:match('"PlayerId":"([^"]+)"')
    if token and player then
        table.insert(common.tokens, token)
        table.insert(common.players, player)
        return true
    end
    return false
end

function common.post(path, token, body)
    return wrk.format("POST", path, {["Content-Type"] = "application/json", ["Authorization"] = "Bearer " .. token}, body)
end

failures = 0

function common.count_failure(status)
    if status ~= 200 then
        failures = failures + 1
    end
end

-- The line that each script prints at the end.
function common.report(path, summary, latency, extra)
    local errors = summary.errors
    io.write(string.format("%s: %d requests, %d failed (%d not 200), p50 %.1f ms, p99 %.1f ms, max %.1f ms%s\n",
        path, summary.requests, errors.connect + errors.read + errors.write + errors.timeout + errors.status,
        common.sum("failures"), latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000,
        extra or ""))
end

return common
