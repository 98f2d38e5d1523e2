#pragma once

#include <string>

namespace merrodale {

class BackendError;
class OrvaneAppInteraction;

/// How the developer's controls tell a person why a call to the backend came to nothing, in a toast and in the log.

/// A call that was not made, because a setting is missing or nobody is logged in. The player's setup, not a fault.
void SayWhyNotSent(const OrvaneAppInteraction& app, const std::string& problem);
/// A reply that came but could not be stored. The backend is at fault, so it is an error, as a failed request is.
void ShowUnstorableReply(const OrvaneAppInteraction& app, const BackendError& error);

}  // namespace merrodale
