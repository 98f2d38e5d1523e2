/*
 * Sends one text to both the log and a toast, as a warning for a call held back and as an error
 * for a failed reply.
 */
#include "services/controllers/backend_problem.h"

#include "engine/core/log.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "services/backend/orvane_api.h"

namespace merrodale {

void SayWhyNotSent(const OrvaneAppInteraction& app, const std::string& problem) {
    LogWarning("{}", problem);
    app.GameShowToast(problem);
}

void ShowUnstorableReply(const OrvaneAppInteraction& app, const BackendError& error) {
    LogError("{}", error.what());
    app.GameShowToast(error.what());
}

}  // namespace merrodale
