/*
 * Signs and sends requests and evaluates the replies. SendRequest checks the settings, has
 * CreateClient assemble address, signature and common parameters, awaits the transfer and passes
 * the reply through ResponsePostProcessing. The login exists twice: as a record in the
 * preferences, and as TOKEN and MAC_KEY in memory, which CreateClient fills from the record when
 * either is empty. AdoptLogin replaces both, StoreLogin only the record, and Reset clears both.
 */
#include "services/backend/orvane_api.h"

#include "engine/core/build_info.h"
#include "engine/net/digest.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "infrastructure/helpers/json_tool.h"
#include "infrastructure/native/orvane_system.h"
#include "services/backend/device_utils.h"
#include "services/backend/preference_key.h"

namespace merrodale {
namespace {

constexpr char kNobodyLoggedIn[] = "Nobody is logged in to the backend";

}  // namespace

// The environment is copied, so later changes to the settings have no effect here. The other
// services are kept by reference and must outlive this object.
OrvaneApi::OrvaneApi(Scheduler& scheduler, Http& http, Preferences& preferences, const Clock& clock,
                     const Platform& platform, const OrvaneSystem& system, const BackendSettings& settings,
                     bool isDebugBuild)
    : Owner(scheduler),
      http(http),
      preferences(preferences),
      clock(clock),
      platform(platform),
      system(system),
      environment(isDebugBuild ? settings.debug : settings.release) {}

ApiClient OrvaneApi::CreateClient(bool useBasicAuth) {
    ApiClient client{.baseUrl = CreateBaseUrl()};
    std::string tokenPart;
    // Signed this way, a request carries no token, neither in the query nor in the signed text, so
    // it works before any login.
    if (useBasicAuth) {
        client.basicAuth = BASIC_AUTH();
        client.macKey = Sha1Hex(client.basicAuth->user + client.basicAuth->password);
    } else {
        if (TOKEN.empty() || MAC_KEY.empty()) {
            // Throws when no login is stored, which makes the task of SendRequest fail instead of
            // returning a reply.
            InitializeTokenAndMacKey(preferences.GetSecret(PreferenceKey::DeviceLoginUserInfo));
        }
        client.macKey = MAC_KEY;
        tokenPart = "token=" + TOKEN;
        client.defaultQuery.emplace_back("token", TOKEN);
    }

    const std::string timestamp = std::to_string(clock.Now());
    const std::string random = NewGuid();
    // The parts follow each other without separators. Token abc, timestamp 5, random string r and
    // key k give "token=abctimestamp=5random_str=rmac_key=k". The timestamp and the random string
    // are made once, because the query must repeat exactly what was hashed.
    const std::string mac =
        Sha1Hex(fmt::format("{}timestamp={}random_str={}mac_key={}", tokenPart, timestamp, random, client.macKey));
    const NameValues common{{"timestamp", timestamp},
                            {"random_str", random},
                            {"device_id", DeviceUtils::DeviceId(preferences)},
                            {"mac", mac},
                            {"app_channel", system.appChannel},
                            {"app_vashtel", system.appVashtel},
                            {"app_version", std::string(build_info::Version())},
                            {"platform", platform.Device().isAndroid ? "android" : "ios"}};
    client.defaultQuery.insert(client.defaultQuery.end(), common.begin(), common.end());
    return client;
}

ApiRequest OrvaneApi::CreateRequest(std::string uri, HttpVerb httpMethod, const ApiParameters& parameters) {
    ApiRequest request{.verb = httpMethod, .path = std::move(uri)};
    for (const auto& [name, value] : parameters) {
        const bool isSecret = CredentialMask::IsSecretParameter(name);
        LogDebug("CreateRequest Add Param {} {}", name,
                 isSecret ? std::string(CredentialMask::kStars) : CredentialMask().Apply(ParameterText(value)));
        if (httpMethod != HttpVerb::PATCH) request.Add(name, value);
    }
    // PATCH sends its parameters as one JSON object, in which numbers stay numbers, whereas Add
    // turns them into text. Without parameters there is no body.
    if (httpMethod == HttpVerb::PATCH && !parameters.empty()) request.jsonBody = Json(parameters).Dump();
    return request;
}

ApiTask OrvaneApi::SendRequest(std::string uri, HttpVerb httpMethod, const ApiParameters& parameters,
                               bool useBasicAuth) {
    return SendRequest(CreateRequest(std::move(uri), httpMethod, parameters), useBasicAuth);
}

ApiRequest OrvaneApi::CreatePostJsonRequest(std::string uri, std::string jsonString) {
    return {.verb = HttpVerb::POST, .path = std::move(uri), .jsonBody = std::move(jsonString)};
}

ApiTask OrvaneApi::SendPostJsonRequest(std::string uri, std::string jsonString) {
    return SendRequest(CreatePostJsonRequest(std::move(uri), std::move(jsonString)));
}

// The request is taken by value because the coroutine still needs it after the wait, when the
// caller's own may be gone.
ApiTask OrvaneApi::SendRequest(ApiRequest request, bool useBasicAuth) {
    ApiClient client;
    // A missing setting is entered as if it were a transport error, so it takes the same way
    // through ResponsePostProcessing as a failed transfer.
    HttpResponse response{.error = MissingSetting(useBasicAuth)};
    if (response.error.empty()) {
        client = CreateClient(useBasicAuth);
        HttpRequest message = client.ToHttp(request);
        message.timeoutSeconds = timeoutSeconds;
        auto sending = http.Send(std::move(message));
        response = co_await sending;
    } else {
        // Even an unsent request waits a frame before it replies.
        co_await NextFrame();
    }
    // The client still holds the token and key that signed this request, so they are masked even
    // if Reset has cleared the members meanwhile.
    co_return ResponsePostProcessing(ApiResponse(client, request, std::move(response), KnownCredentials()));
}

// An error is both raised and returned, so callers still have to check IsError.
ApiResponse OrvaneApi::ResponsePostProcessing(ApiResponse reply) const {
    if (reply.IsError()) {
        system.RequestErrorCallback.Raise(reply.Error());
    } else {
        LogDebug("Request: {}, Response: {}", reply.MaskedPath(), reply.MaskedBody());
    }
    return reply;
}

// Before a login the token and the key are empty, and Hide skips empty texts.
CredentialMask OrvaneApi::KnownCredentials() const {
    CredentialMask mask;
    for (const std::string& secret : {TOKEN, MAC_KEY, environment.password}) {
        mask.Hide(secret);
    }
    return mask;
}

// Looked up for each request, so a change of apiType takes effect with the next one.
std::string OrvaneApi::CreateBaseUrl() const {
    return system.apiType == OrvaneApiType::ORVANE ? environment.mainAddress : environment.sisterAddress;
}

std::string OrvaneApi::MissingSetting(bool useBasicAuth) const {
    if (CreateBaseUrl().empty()) return "No backend address is set in the settings";
    if (useBasicAuth && (environment.user.empty() || environment.password.empty())) {
        return "No backend user and password are set in the settings";
    }
    return "";
}

std::string OrvaneApi::Unready(bool useBasicAuth) const {
    if (std::string missing = MissingSetting(useBasicAuth); !missing.empty()) return missing;
    // The same test as CreateClient's, which reads the stored record when the token in memory is incomplete.
    const bool hasLogin = !TOKEN.empty() && !MAC_KEY.empty();
    if (!useBasicAuth && !hasLogin && !StoredLogin()) return kNobodyLoggedIn;
    return "";
}

std::optional<Self> OrvaneApi::StoredLogin() const {
    return ReadOutsideJson<Self>(preferences.GetSecret(PreferenceKey::DeviceLoginUserInfo));
}

void OrvaneApi::InitializeTokenAndMacKey(const std::string& deviceInfo) {
    const std::optional<Self> self = ReadOutsideJson<Self>(deviceInfo);
    if (!self) throw BackendError(kNobodyLoggedIn);
    TOKEN = self->token;
    MAC_KEY = self->macKey;
}

void OrvaneApi::AdoptLogin(const std::string& body) {
    // Checked before anything is written, so an unreadable body cannot overwrite a good record.
    if (!ReadOutsideJson<Self>(body)) throw BackendError("The backend's reply is no login record");
    preferences.SetSecret(PreferenceKey::DeviceLoginUserInfo, body);
    InitializeTokenAndMacKey(body);
}

// Leaves TOKEN and MAC_KEY alone, so the record passed in should carry the same pair.
void OrvaneApi::StoreLogin(const Self& self) {
    preferences.SetSecret(PreferenceKey::DeviceLoginUserInfo, JsonTool::ObjectToJson(self));
}

void OrvaneApi::Reset() {
    preferences.DeleteKey(PreferenceKey::DeviceLoginUserInfo);
    preferences.DeleteKey(PreferenceKey::DeviceUniqueId);
    TOKEN.clear();
    MAC_KEY.clear();
}

}  // namespace merrodale
