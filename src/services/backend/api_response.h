#pragma once

#include <optional>
#include <string>

#include "services/backend/api_request.h"
#include "services/backend/credential_mask.h"
#include "services/backend/error_data.h"
#include "services/outside_json.h"

namespace merrodale {

/// The backend's reply to one request, or the lack of one. `Body` and `Data` may hold credentials; everything else is
/// masked, and fit for the log.
class ApiResponse {
public:
    /// It masks the request's own credentials as well as those that `known` hides.
    ApiResponse(const ApiClient& client, const ApiRequest& request, HttpResponse response, CredentialMask known);

    /// 0 when nothing arrived.
    int Status() const { return response.status; }
    const std::string& Body() const { return response.body; }
    template <class Record>
    std::optional<Record> Data() const {
        return ReadOutsideJson<Record>(response.body);
    }

    /// The transfer failed, the status says so, or the body is one of the backend's error records.
    bool IsError() const { return !response.IsSuccess() || IsApiError(); }
    ErrorData Error() const;

    std::string MaskedPath() const { return mask.Apply(path); }
    std::string MaskedBody() const { return mask.Apply(response.body); }

private:
    bool IsApiError() const;

    HttpResponse response;
    std::string path;
    std::string sentParameters;
    CredentialMask mask;
};

}  // namespace merrodale
