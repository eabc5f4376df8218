/*
 * Carries the client side of a JSON-over-HTTP API, from a request's body text to the callback that
 * gets its reply. CallText applies the send gate and defaults, CacheWrapper answers from memory or
 * joins an equal request, and JsonPost sends one attempt. OnAttemptEnded then either finishes the
 * exchange or hands it to Resend, which goes back to JsonPost, so waiting callers stay registered
 * across retries. The list of running exchanges and the quit flag are shared by all clients, while
 * cache, token and last error belong to one client. GetServers goes past all of this with a plain
 * GET.
 */
#include "meta/server_client/ServerHttpRequests.h"

#include "core/assets/PlayerPrefs.h"
#include "core/routines/RoutineHelper.h"
#include "core/services/ApplicationConfig.h"
#include "engine/assets/Assets.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/SafeUrl.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerEnvelope.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/TokenService.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

namespace {

/// The exchanges in flight of every client, by the HTTP client's id.
std::vector<engine::Http::ExchangeId> activeRequests;
// Once true, CacheWrapper, JsonPost and GetServers return without sending and without calling
// back, so callers must not count on an answer during shutdown.
bool isQuitting = false;

// Neither variable is tied to the lifetime of a client, so a reset has to clear them here. A flag
// left true would silently drop each later request.
ON_RESET {
    activeRequests.clear();
    isQuitting = false;
}

// Tells a reply that is still wanted from one whose exchange CancelAllRequests has taken off the
// list.
bool IsActive(engine::Http::ExchangeId id) {
    return std::ranges::find(activeRequests, id) != activeRequests.end();
}

void Forget(engine::Http::ExchangeId id) {
    std::erase(activeRequests, id);
}

// Cuts by bytes, not characters: a text of 100 bytes stays whole, one of 101 loses its last byte.
std::string Cut(std::string text) {
    if (text.size() > ServerHttpRequests::MaxErrorLength) {
        text.resize(ServerHttpRequests::MaxErrorLength);
    }
    return text;
}

/// The 32-bit FNV-1a hash, stable across runs.
std::uint32_t HashOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // Reading the bytes as unsigned keeps the hash the same where plain char is signed. The
    // multiplication wraps at 32 bits, which is part of the algorithm.
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

/// The outcome kind of an exchange, as the "ServerError" event names it.
const char* ResultName(engine::HttpResult result) {
    switch (result) {
    case engine::HttpResult::InProgress:
        return "InProgress";
    case engine::HttpResult::Success:
        return "Success";
    case engine::HttpResult::ConnectionError:
        return "ConnectionError";
    case engine::HttpResult::ProtocolError:
        return "ProtocolError";
    case engine::HttpResult::DataProcessingError:
        return "DataProcessingError";
    }
    return "Unknown";
}

// The match is exact, so a path with a leading slash or a different case is sent uncompressed.
bool IsCompressedPath(const std::string& path) {
    return std::ranges::find(ServerHttpRequests::CompressedRequestPaths, path) !=
           ServerHttpRequests::CompressedRequestPaths.end();
}

}

const char* const ServerHttpRequests::ServerErrorKey = "server.error";

const std::vector<std::string> ServerHttpRequests::CompressedRequestPaths = {"save/save", "save/makesnapshot"};

ServerHttpRequests::ServerHttpRequests() : ServerHttpRequests({}, {}) {}

// The version, platform and build texts are taken once here and go out unchanged with each
// request, whereas BuildHeaders looks up the player id, level, country and currency anew for each
// attempt.
ServerHttpRequests::ServerHttpRequests(std::string customHost, std::string customSaveHost)
    : _token(CurrentPlayerId::DeviceId()),
      _customHost(std::move(customHost)),
      _customSaveHost(std::move(customSaveHost)),
      _version(std::to_string(GetAppVersionInt(engine::BuildInfo::Version()))),
      _platform(engine::EnumName(ApplicationConfig::Platform())),
      _buildNumber(ApplicationConfig::Build()),
      _timestamp(ApplicationConfig::BuildTimestamp()) {}

void ServerHttpRequests::Init(PlayerProfile& profile) {
    _profile = profile;
    _gateBound = true;
}

// A client that never had Init called is not gated at all. After Init the answer follows the
// player id of the moment, so requests start to pass as soon as the id is no longer the local one,
// without another call.
bool ServerHttpRequests::CanSendRequests() const {
    return !_gateBound || PlayfabId() != CurrentPlayerId::LocalId;
}

// The handle is tested on each call, so a client whose profile is gone falls back to the stored
// id.
std::string ServerHttpRequests::PlayfabId() const {
    if (_profile) {
        return CurrentPlayerId::OfProfile(*_profile);
    }
    return CurrentPlayerId::Stored();
}

std::string ServerHttpRequests::Country() {
    return PlayerPrefsString("Agreements_Country").Value();
}

bool ServerHttpRequests::HasInternet() {
    return InternetReachability::HasInternet();
}

const ServerConnectionConfig& ServerHttpRequests::Config() {
    return ServerConnectionConfig::Instance();
}

// A client that has not finished an exchange also gives true, because the result starts as
// InProgress. Replies served from the cache leave the answer as it was.
bool ServerHttpRequests::IsServerError() const {
    const bool connectionDrop = _lastResult == engine::HttpResult::ConnectionError && _lastResponseCode == 0;
    return _lastResult != engine::HttpResult::Success && !connectionDrop;
}

// Takes effect from the next attempt, retries included. Attempts already sent keep the old token
// in SentToken, which IsStaleUnauthorized relies on.
void ServerHttpRequests::SetAuthToken(std::string token) {
    _jwtAuthToken = std::move(token);
}

void ServerHttpRequests::ClearAuthToken() {
    _jwtAuthToken.clear();
}

int ServerHttpRequests::GetAppVersionInt(const std::string& version) {
    // Results keep the order of the versions only while the minor number stays below 100 and the
    // patch below 10: 1.99.9 gives 1000 + 990 + 9 = 1999, just under 2.0.0 with 2000.
    static constexpr int weights[] = {1000, 10, 1};
    const std::vector<std::string> parts = engine::Text::Split(version, ".");
    int result = 0;
    // Parts after the third are ignored, and a missing or non-numeric part adds nothing: 2.5 gives
    // 2000 + 50 = 2050.
    for (std::size_t index = 0; index < parts.size() && index < 3; ++index) {
        if (const std::optional<int> number = engine::Text::ParseInt(parts[index])) {
            result += *number * weights[index];
        }
    }
    return result;
}

// The generic request

void ServerHttpRequests::CallText(const std::string& path, const std::string& body, TextCallback callback,
                                  const CallOptions& options) {
    if (!CanSendRequests()) {
        RefuseBlocked(options.ShowError);
        // RefuseBlocked has just set the error, so the optional holds a value here. The callback
        // runs before CallText returns, unlike that of a request that is really sent.
        callback(*_lastError, false);
        return;
    }
    const std::string host = GetHost(options.SaveServer);
    int timeout = options.Timeout;
    if (timeout == -1) {
        timeout = options.SaveServer ? Config().HttpSaveRequestTimeout : Config().HttpRequestTimeout;
    }
    // The envelope steers state that belongs to the active server, so a client with a custom main
    // host leaves it unread whatever the options say.
    const bool processEnvelope = options.ProcessEnvelope && _customHost.empty();
    CacheWrapper(host, path, body, timeout, std::move(callback), false, options.ShowError, processEnvelope,
                 options.Retry);
}

void ServerHttpRequests::RefuseBlocked(bool showError) {
    SetLastError("Requests blocked");
    if (showError) {
        ShowToast(ServerErrorKey);
    }
}

// Failure text becomes the last error. A successful exchange first clears that error, then may set
// it again if the text is blank, is not valid JSON or is a JSON null, so a transport success can
// still reach the caller as a failure.
std::optional<engine::Json> ServerHttpRequests::TakeReply(const std::string& text, bool success) {
    if (!success) {
        SetLastError(text.empty() ? std::string("Request failed") : text);
        return std::nullopt;
    }
    SetLastError(std::nullopt);
    // An empty reply carries nothing that a caller could read, so it counts as a failure.
    if (engine::Text::Trim(text).empty()) {
        SetLastError("Empty response");
        return std::nullopt;
    }
    try {
        engine::Json json = engine::Json::Parse(text);
        if (json.IsNull()) {
            SetLastError("Deserialization returned null");
            return std::nullopt;
        }
        return json;
    } catch (const std::exception& exception) {
        engine::Log::Exception(exception);
        SetLastError(exception.what());
        return std::nullopt;
    }
}

void ServerHttpRequests::SetLastError(std::optional<std::string> error) {
    _lastError = error ? std::optional(Cut(std::move(*error))) : std::nullopt;
}

// Cache and merging

void ServerHttpRequests::CacheWrapper(const std::string& host, const std::string& path, const std::string& body,
                                      int timeout, TextCallback callback, bool ignoreInternetCheck, bool showError,
                                      bool processEnvelope, const std::optional<HttpRetry>& retry) {
    // The order of the steps matters: the rules must exist before FreshCachedReply reads them, and
    // the cache is asked before the running requests, so a fresh reply is handed over at once,
    // inside this call.
    if (isQuitting) {
        return;
    }
    BuildCachedRules();
    const std::string key = GetCacheKey(path, body);
    if (const std::optional<std::string> stored = FreshCachedReply(path, key, body)) {
        callback(*stored, true);
        return;
    }
    // A caller that joins shares the fate of the first one: its own time-out, retry policy and
    // toast option are not used.
    const auto running = _currentOperations.find(key);
    if (running != _currentOperations.end() && running->second.Body == body) {
        running->second.Callbacks.push_back(std::move(callback));
        return;
    }
    if (running != _currentOperations.end()) {
        // Two long bodies that share a hash are different requests: the second is sent on its own.
        JsonPost(
            {host, path, body, timeout, std::move(callback), showError, processEnvelope, retry, ignoreInternetCheck});
        return;
    }
    // The operation is entered before JsonPost runs, because JsonPost may fail at once, for
    // instance without a connection. Entered afterwards, it would never be completed, and later
    // equal requests would wait on it for good.
    _currentOperations[key] = Operation{body, {std::move(callback)}};
    Ref<ServerHttpRequests> self(this);
    TextCallback complete = [self, path, key](const std::string& text, bool success) {
        self->CompleteOperation(path, key, text, success);
    };
    JsonPost({host, path, body, timeout, std::move(complete), showError, processEnvelope, retry, ignoreInternetCheck});
}

// Runs once per client, on its first request; FreshCachedReply and CompleteOperation dereference
// the rules without a check and depend on it.
void ServerHttpRequests::BuildCachedRules() {
    if (_cachedRules) {
        return;
    }
    _cachedRules.emplace();
    for (const ServerConnectionConfig::CacheServerResponseData& entry : Config().CacheServerResponses) {
        (*_cachedRules)[entry.Path] = CachedRule{entry.UseOffline, entry.CacheTime};
        // Expiry time 0 means that a preset reply is never fresh, so it is served only while the
        // device is offline, and only for a body equal to OfflineRequest.
        if (entry.UseOffline && !entry.OfflineResonse.empty()) {
            const std::string key = GetCacheKey(entry.Path, entry.OfflineRequest);
            _cachedResponses[key] = CachedItem{entry.OfflineResonse, 0.0, entry.OfflineRequest};
        }
    }
}

std::optional<std::string> ServerHttpRequests::FreshCachedReply(const std::string& path, const std::string& key,
                                                                const std::string& body) const {
    const auto rule = _cachedRules->find(path);
    const auto stored = _cachedResponses.find(key);
    if (rule == _cachedRules->end() || stored == _cachedResponses.end() || stored->second.Body != body) {
        return std::nullopt;
    }
    // A reply stored at second 100 with a CacheTime of 30 is fresh until just before 130. With a
    // CacheTime of 0 it is never fresh and can serve only through the offline rule.
    const bool fresh = engine::Time::Real() < stored->second.ExpirationTime;
    const bool servesOffline = rule->second.UseIfOffline && !HasInternet();
    if (fresh || servesOffline) {
        return stored->second.Response;
    }
    return std::nullopt;
}

void ServerHttpRequests::CompleteOperation(const std::string& path, const std::string& key, const std::string& text,
                                           bool success) {
    // The entry leaves the map before any callback runs. A callback that sends the same request
    // again therefore starts a new operation and does not add itself to the list being walked.
    const auto entry = _currentOperations.extract(key);
    if (!entry) {
        return;
    }
    for (const TextCallback& waiting : entry.mapped().Callbacks) {
        waiting(text, success);
    }
    const auto rule = _cachedRules->find(path);
    // A failure leaves an older stored reply in place, so the offline rule can still serve it.
    // Paths without a rule are never stored.
    if (success && rule != _cachedRules->end()) {
        _cachedResponses[key] = CachedItem{text, engine::Time::Real() + rule->second.CacheTime, entry.mapped().Body};
    }
}

// A body of 200 bytes is kept whole and one of 201 is hashed. Two long bodies may share a key,
// which is why users of the key also compare bodies. Both forms start with the path, as ResetCache
// needs.
std::string ServerHttpRequests::GetCacheKey(const std::string& path, const std::string& body) {
    if (body.size() <= MaxKeyBodyLength) {
        return path + ":" + body;
    }
    return engine::Format("{0}:{1}", path, static_cast<std::int64_t>(HashOf(body)));
}

// Prefixes are matched against path, colon and body, so "clans/" drops a whole group, while a path
// with its colon drops that path alone. An empty prefix matches everything. Requests in flight are
// untouched and may store their replies later.
void ServerHttpRequests::ResetCache(const std::vector<std::string>& pathPrefixes) {
    std::erase_if(_cachedResponses, [&](const auto& entry) {
        return std::ranges::any_of(pathPrefixes,
                                   [&](const std::string& prefix) { return entry.first.starts_with(prefix); });
    });
}

// One attempt

void ServerHttpRequests::JsonPost(Exchange exchange) {
    if (isQuitting) {
        return;
    }
    // This ends the exchange without a retry, log line or analytics event, and leaves the last
    // result and code alone. A retry passes here too, so losing the network during the delay ends
    // it the same way.
    if (!exchange.IgnoreInternetCheck && !HasInternet()) {
        if (exchange.ShowError) {
            ShowToast(ServerErrorKey);
        }
        exchange.Callback("No Connection", false);
        return;
    }
    const bool compressed = exchange.Body.size() >= CompressRequestMinBytes && IsCompressedPath(exchange.Path);
    engine::HttpRequest request;
    request.Method = "POST";
    request.Url = exchange.Host + "/" + exchange.Path;
    request.TimeoutSeconds = std::max(exchange.Timeout, 0);
    request.Body = exchange.Body;
    request.GzipBody = compressed;
    request.Headers = BuildHeaders();
    // Kept per attempt, since the token may change before the reply comes; a 401 is then judged by
    // what was sent, not by what is held now.
    exchange.SentToken = _jwtAuthToken;
    // A negative start marks the first attempt. Retries keep the original request start, from
    // which the policy's time limit counts, and get their attempt start from Resend.
    if (exchange.Attempt.RequestStartTime < 0.0) {
        exchange.Attempt.AttemptStartTime = engine::Time::Real();
        exchange.Attempt.RequestStartTime = exchange.Attempt.AttemptStartTime;
    }
    if (!SafeUrl::IsAllowed(request.Url)) {
        exchange.Callback("Refused an address that is neither https nor loopback http", false);
        return;
    }
    Ref<ServerHttpRequests> self(this);
    // The handler is built before Send returns the id, so both share it through a pointer. This
    // relies on the reply arriving in a later frame, after the id is written and listed.
    auto id = std::make_shared<engine::Http::ExchangeId>(0);
    *id = engine::Http::Send(request, [self, id, exchange](const engine::HttpResponse& response) mutable {
        // An unlisted id was cancelled, so its reply is dropped without a callback.
        if (!IsActive(*id)) {
            return;
        }
        Forget(*id);
        self->OnAttemptEnded(std::move(exchange), response);
    });
    activeRequests.push_back(*id);
}

engine::HttpFields ServerHttpRequests::BuildHeaders() const {
    engine::HttpFields headers;
    headers.emplace_back("token", _token);
    headers.emplace_back("playfabId", PlayfabId());
    if (!_jwtAuthToken.empty()) {
        headers.emplace_back("Authorization", "Bearer " + _jwtAuthToken);
    }
    headers.emplace_back("version", _version);
    headers.emplace_back("platform", _platform);
    headers.emplace_back("build", _buildNumber);
    headers.emplace_back("buildTimestamp", _timestamp);
    headers.emplace_back("level", std::to_string(CurrentPlayerId::MainChainLevel(_profile)));
    headers.emplace_back("country", Country());
    headers.emplace_back("currency", Purchaser::GetIsoCurrencyCode());
    // Under the same condition GetHost gives the proxy's address, which does not tell the active
    // server, so its name travels in this header.
    if (_customHost.empty() && ServerRegistry::ActiveRegionalProxy()) {
        headers.emplace_back("X-Target-Server", ServerRegistry::ActiveServer().Name);
    }
    headers.emplace_back("Content-Type", "application/json");
    return headers;
}

// Runs for each attempt, so the last code and result, and the envelope, also reflect attempts that
// are then retried. The envelope is read before the callback, for error replies as well, as long
// as a status arrived.
void ServerHttpRequests::OnAttemptEnded(Exchange exchange, const engine::HttpResponse& response) {
    _lastResponseCode = response.Status;
    _lastResult = response.Result;
    if (exchange.ProcessEnvelope && response.Status > 0) {
        ServerEnvelope::Process([&response](std::string_view name) { return response.Header(name); });
    }
    const int attempts = exchange.Attempt.RetryNumber + 1;
    if (response.Result == engine::HttpResult::Success && response.Status < 400) {
        if (exchange.Attempt.RetryNumber > 0) {
            engine::Log::Warning(
                engine::Format("[ServerHttpRequests] {0} success on attempt {1}", exchange.Path, attempts));
        }
        exchange.Callback(response.Text, true);
        return;
    }
    if (ShouldRetry(exchange, response)) {
        Resend(std::move(exchange), response.Error);
        return;
    }
    if (exchange.Attempt.RetryNumber > 0) {
        engine::Log::Warning(engine::Format("[ServerHttpRequests] {0} failed after {1} attempts: {2}", exchange.Path,
                                            attempts, response.Error));
    }
    ReportFailure(exchange, response);
}

// Retries counts resends, not attempts: a value of 2 allows three sends. Statuses from 1 to 499
// are never retried; what remains is a server error, or a connection error without a status.
bool ServerHttpRequests::ShouldRetry(const Exchange& exchange, const engine::HttpResponse& response) const {
    if (!exchange.Retry) {
        return false;
    }
    const HttpRetry& policy = *exchange.Retry;
    if (exchange.Attempt.RetryNumber >= policy.Retries) {
        return false;
    }
    const double now = engine::Time::Real();
    // The limit counts from the first send and is tested only when an attempt has failed; it does
    // not cut a running one short. Zero or less means no limit.
    if (policy.RetriesTimeLimit > 0.0f && now - exchange.Attempt.RequestStartTime >= policy.RetriesTimeLimit) {
        return false;
    }
    if (response.Status >= 500) {
        return HasFlag(policy.On, RetryOn::ServerError);
    }
    if (response.Status != 0 || response.Result != engine::HttpResult::ConnectionError) {
        return false;
    }
    // Both cases arrive as the same connection error, so the duration decides: with a time-out of
    // 10 s, a failure after 10.1 s counts as a time-out and one after 3 s as a dropped connection.
    const double lasted = now - exchange.Attempt.AttemptStartTime;
    const bool timedOut = lasted > std::max(exchange.Timeout, 0);
    return HasFlag(policy.On, timedOut ? RetryOn::Timeout : RetryOn::ConnectionDrop);
}

// Needs an exchange with a policy, which ShouldRetry has made sure of. The delay grows by one step
// each time: a step of 0.5 s waits 0.5, 1.0, then 1.5 s.
void ServerHttpRequests::Resend(Exchange exchange, const std::string& error) {
    exchange.Attempt.RetryNumber += 1;
    engine::Log::Warning(engine::Format("[ServerHttpRequests] {0} retry {1}/{2}: {3}", exchange.Path,
                                        exchange.Attempt.RetryNumber, exchange.Retry->Retries, error));
    const float delay = exchange.Retry->DelayStepSeconds * static_cast<float>(exchange.Attempt.RetryNumber);
    Ref<ServerHttpRequests> self(this);
    RoutineHelper::InvokeWithDelayRealtime(
        [self, exchange, error]() mutable {
            // A waiting retry is not among the active requests, so cancelling does not reach it.
            // JsonPost would return silently while quitting; this tells the caller of the failure
            // first.
            if (isQuitting) {
                exchange.Callback(error, false);
                return;
            }
            // Without a new start, ShouldRetry would count the earlier attempts and the delay as
            // part of this one, and could take a quick drop for a time-out.
            exchange.Attempt.AttemptStartTime = engine::Time::Real();
            self->JsonPost(std::move(exchange));
        },
        delay);
}

void ServerHttpRequests::ReportFailure(const Exchange& exchange, const engine::HttpResponse& response) {
    const std::string url = exchange.Host + "/" + exchange.Path;
    const std::string error = response.Error.empty() ? engine::Format("HTTP {0}", response.Status) : response.Error;
    if (response.Status == 401) {
        // A stale 401 still fails for its caller, but leaves out the session notice, toast, error
        // log and analytics event, so a late reply cannot end the newer session.
        if (IsStaleUnauthorized(exchange)) {
            exchange.Callback(error, false);
            return;
        }
        engine::Log::Warning("[ServerHttpRequests] 401 Unauthorized: Session expired on " + url);
        if (SessionManager* session = SessionManager::Instance()) {
            session->NotifySessionInvalid(SessionInvalidSource::Http401);
        }
    }
    if (exchange.ShowError) {
        ShowToast(ServerErrorKey);
    }
    const std::string line = url + "; WWW Error: " + error + " :: " + response.Text;
    // A server that cannot be reached is a state the game plays on through, not a fault of the program.
    if (response.Status == 0) {
        engine::Log::Warning(line);
    } else {
        engine::Log::Error(line);
    }
    Analytics::SendTechEvent("ServerError", engine::Json::MakeObject({{"Error", error},
                                                                      {"Code", std::int64_t{response.Status}},
                                                                      {"Url", url},
                                                                      {"Result", ResultName(response.Result)}}));
    exchange.Callback(error, false);
}

// Session ids are compared, not tokens, so a renewed token of the same session is not stale. With
// "B" current, a request sent under "A", or under no session id, is stale; with no current session
// nothing is.
bool ServerHttpRequests::IsStaleUnauthorized(const Exchange& exchange) const {
    const SessionManager* session = SessionManager::Instance();
    const std::optional<std::string> current = session ? session->SessionId() : std::nullopt;
    const std::optional<std::string> sent = TokenService::GetSessionId(exchange.SentToken);
    if (!current || current->empty() || sent == current) {
        return false;
    }
    engine::Log::Info("[ServerHttpRequests] 401 ignored — stale request (sent with " + sent.value_or("") +
                      ", current " + *current + ")");
    return true;
}

// The server list

void ServerHttpRequests::GetServers(bool includeDev,
                                    std::function<void(const ServersListResponse& reply, bool success)> callback) {
    if (isQuitting) {
        return;
    }
    std::string url = GetHost(true);
    // Strips trailing slashes so that a host written as "host//" still gives "host/servers".
    while (url.ends_with('/')) {
        url.pop_back();
    }
    url += includeDev ? "/servers?dev=true" : "/servers";
    if (!SafeUrl::IsAllowed(url)) {
        engine::Log::Warning("[ServerHttpRequests] GET refused: neither https nor loopback http");
        callback(ServersListResponse{}, false);
        return;
    }
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.TimeoutSeconds = 10;
    // The exchange is not listed as active, so CancelAllRequests does not abort it. The handler
    // does not hold the client either, and leaves its last error, code and result alone.
    engine::Http::Send(request, [url, callback = std::move(callback)](const engine::HttpResponse& response) {
        ServersListResponse reply;
        const bool success = response.Result == engine::HttpResult::Success && response.Status < 400;
        if (!success) {
            engine::Log::Warning("[ServerHttpRequests] GET " + url + " failed: " + response.Error);
            callback(reply, false);
            return;
        }
        // An exception from parsing or reading ends up as a false flag, and the reply may then be
        // partly filled, so callers should read it only on success.
        const bool parsed = engine::Guard([&] { engine::Serializer::Read(reply, engine::Json::Parse(response.Text)); });
        callback(reply, parsed);
    });
}

// Custom hosts win over the proxy, and the proxy over the active server. A custom main host also
// takes save requests when no save host was given, but a custom save host is never used for the
// main ones.
std::string ServerHttpRequests::GetHost(bool saveServer) const {
    if (saveServer && !_customSaveHost.empty()) {
        return _customSaveHost;
    }
    if (!_customHost.empty()) {
        return _customHost;
    }
    if (const auto proxy = ServerRegistry::ActiveRegionalProxy()) {
        return saveServer ? proxy->SaveUrl : proxy->MainUrl;
    }
    const auto& server = ServerRegistry::ActiveServer();
    return saveServer ? server.SaveUrl : server.MainUrl;
}

// Quitting

void ServerHttpRequests::OnApplicationQuit() {
    // The flag is set first, so nothing that runs during the aborts can start a new request.
    isQuitting = true;
    CancelAllRequests();
}

void ServerHttpRequests::CancelAllRequests() {
    // Emptying the shared list before the first abort makes IsActive false for all of them, so a
    // handler that still runs does nothing, and the loop walks a copy that no handler can change.
    const std::vector<engine::Http::ExchangeId> copy = std::exchange(activeRequests, {});
    for (const engine::Http::ExchangeId id : copy) {
        engine::Http::Abort(id);
    }
}

void ServerHttpRequests::ShowToast(const char* key) {
    // Without a loaded game configuration the message is skipped, so a failure this early reaches
    // only the callback and the log.
    if (Game::Config()) {
        UI::ShowGlobalMessage(Localized(key));
    }
}

bool ServerHttpRequests::IsQuitting() {
    return isQuitting;
}

// Having no fields lets the SuccessCallback form of Call share the typed path. TakeReply still
// applies, so a blank body counts as a failure even with a good status.
DESCRIBE(EmptyResponse) {}

}
