-- "auth/device": every request logs in a device that the server has not seen.
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup
delay = common.delay

function request()
    return common.login_request("login")
end

function response(status, headers, body)
    common.count_failure(status)
end

function done(summary, latency, requests)
    common.report("auth/device", summary, latency)
end
