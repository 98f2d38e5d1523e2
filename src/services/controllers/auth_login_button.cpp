/*
 * Turns a press into a native login request and, when a result comes back on the system's
 * callback, binds that account to the stored backend login. The request and the result are linked
 * only by that callback. A bind ends either in loginResult or in a toast.
 */
#include "services/controllers/auth_login_button.h"

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/native/orvane_system.h"
#include "services/backend/orvane_api.h"
#include "services/controllers/backend_problem.h"

namespace merrodale {

AuthLoginButton::AuthLoginButton(OrvaneAppInteraction& app, OrvaneSystem& system, OrvaneApi& api, AuthType authType,
                                 std::vector<std::string> permissions)
    : app(app), system(system), api(api), authType(authType), permissions(std::move(permissions)) {}

void AuthLoginButton::OnCreate() {
    // A node without a Button starts no login, but the component still hears results.
    if (auto* button = GetNode().Get<Button>()) button->AddListener([this] { AuthLogin(); });
    system.AuthLoginCallback.Subscribe(*this, [this](const std::optional<AuthData>& result) { AuthResult(result); });
    LogDebug("permissions:{}", permissions.size());
}

void AuthLoginButton::AuthLogin() const {
    LogDebug("permissions:{}", permissions.size());
    // Lowercasing turns Apple into "apple", the spelling AuthResult compares with.
    const AuthReq request{ToLower(EnumName(authType)), permissions};
    LogDebug("JSON:{}", ToJson(request).Dump());
    app.GameAuthLogin(request);
}

// The data is taken by value because the coroutine may outlive the reference its subscriber was
// handed.
Task<> AuthLoginButton::AuthResult(std::optional<AuthData> authData) {
    if (!authData) co_return;
    const std::optional<Self> self = api.StoredLogin();
    const std::string problem =
        self ? api.Unready(false) : "Nobody is logged in to the backend, so there is no account to bind";
    // A missing login always gives a problem text, so self holds a value beyond this check.
    if (!problem.empty()) {
        SayWhyNotSent(app, problem);
        co_return;
    }
    // The result says whose token it carries, and it may have been another button that asked.
    const bool isApple = authData->authType.empty() ? authType == AuthType::Apple : authData->authType == "apple";
    auto binding = isApple ? api.BindApple(self->uid, authData->token) : api.BindFacebook(self->uid, authData->token);
    try {
        // A BackendError skips the raise, so listeners hear only of replies that arrived intact.
        const ApiResponse reply = co_await binding;
        loginResult.Raise(reply);
    } catch (const BackendError& error) {
        ShowUnstorableReply(app, error);
    }
}

}  // namespace merrodale
