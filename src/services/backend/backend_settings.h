#pragma once

#include <cstdint>
#include <string>

namespace merrodale {

class Archive;

/// Where the account backend is and how a device introduces itself. All empty unless the settings file says otherwise.
struct BackendSettings {
    struct Environment {
        void Serialize(Archive& archive);

        std::string mainAddress;
        std::string sisterAddress;
        std::string user;
        std::string password;
    };

    void Serialize(Archive& archive);

    Environment release;
    Environment debug;
    /// The account that the developer screen binds.
    int64_t testUserId = 0;
    std::string testAccessToken;
};

}  // namespace merrodale
