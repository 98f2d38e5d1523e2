#pragma once

#include <cstdint>
#include <string>

namespace merrodale {

class Archive;

/// A player's profile on the backend.
struct User {
    /// Takes over the profile; the ids stay.
    void PatchUser(const User& newUser);
    void Serialize(Archive& archive);

    int64_t uid = 0;
    std::string id;
    std::string username;
    std::string avatarUrl;
    int gender = 0;
    std::string birthday;
    std::string country;
    std::string province;
    std::string city;
};

/// The account that is logged in.
struct Self : User {
    void Serialize(Archive& archive);

    std::string token;
    std::string macKey;
    /// On the reply to a bind: the backend had not seen the social account before.
    bool isNew = false;
    std::string deviceId;
    std::string facebookId;
    std::string appleId;
};

}  // namespace merrodale
