#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "infrastructure/native/native_records.h"

namespace merrodale {

class ApiResponse;
class OrvaneApi;
class OrvaneAppInteraction;
class OrvaneSystem;

NAMED_ENUM(AuthType, Apple, Facebook);

/// Makes the button on its node start a social login, and binds the account that comes of it to the backend account.
/// It hears every login result, whoever asked for it.
class AuthLoginButton : public Component {
public:
    AuthLoginButton(OrvaneAppInteraction& app, OrvaneSystem& system, OrvaneApi& api, AuthType authType,
                    std::vector<std::string> permissions);

    void OnCreate() override;
    void AuthLogin() const;

    /// With the backend's reply to each bind.
    Channel<ApiResponse> loginResult;

private:
    /// Binds nothing while nobody is logged in or the backend is not set up, and says so in a toast.
    Task<> AuthResult(std::optional<AuthData> authData);

    OrvaneAppInteraction& app;
    OrvaneSystem& system;
    OrvaneApi& api;
    AuthType authType;
    std::vector<std::string> permissions;
};

}  // namespace merrodale
