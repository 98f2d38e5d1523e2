/*
 * Carries account records through an archive and lets a fresh profile replace the one held.
 */
#include "services/backend/user.h"

#include "engine/core/archive.h"

namespace merrodale {

void User::PatchUser(const User& newUser) {
    // Patching a copy puts both ids back before the single assignment, so a field added to User
    // later is taken over with no change here.
    User patched = newUser;
    patched.uid = uid;
    patched.id = id;
    *this = patched;
}

void User::Serialize(Archive& archive) {
    ARCHIVE(archive, uid, id, username);
    archive.Member("avatar_url", avatarUrl);
    ARCHIVE(archive, gender, birthday, country, province, city);
}

void Self::Serialize(Archive& archive) {
    User::Serialize(archive);
    ARCHIVE(archive, token);
    archive.Member("mac_key", macKey);
    archive.Member("is_new", isNew);
    archive.Member("device_id", deviceId);
    archive.Member("facebook_id", facebookId);
    archive.Member("apple_id", appleId);
}

}  // namespace merrodale
