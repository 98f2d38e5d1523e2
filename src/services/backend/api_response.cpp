/*
 * Describes a reply without giving credentials away. The constructor gathers the secrets of client
 * and request in the mask and lists the parameters sent; Error later passes its texts through that
 * mask.
 */
#include "services/backend/api_response.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/net/digest.h"

namespace merrodale {

ApiResponse::ApiResponse(const ApiClient& client, const ApiRequest& request, HttpResponse response,
                         CredentialMask known)
    : response(std::move(response)), path(request.path), mask(std::move(known)) {
    mask.Hide(client.macKey);
    mask.Hide(request.secretInPath);
    std::vector<std::string> listed;
    for (const NameValues* parameters : {&request.parameters, &client.defaultQuery}) {
        for (const auto& [name, value] : *parameters) {
            const bool isSecret = CredentialMask::IsSecretParameter(name);
            if (isSecret) mask.Hide(value);
            listed.push_back(fmt::format("{}={}", name, isSecret ? CredentialMask::kStars : value));
        }
    }
    if (client.basicAuth) {
        // The header carries user and password only in this encoded form, which the plain password
        // would not match.
        mask.Hide(Base64(client.basicAuth->user + ':' + client.basicAuth->password));
        listed.push_back(fmt::format("Authorization={}", CredentialMask::kStars));
    }
    sentParameters = fmt::format("{}", fmt::join(listed, "&"));
}

bool ApiResponse::IsApiError() const {
    constexpr std::array kMarks{"errcode", "error_trace", "errmsg", "request_params", "request"};
    // A plain text search, which works on bodies that are no JSON.
    return std::ranges::all_of(kMarks, [&](const char* mark) { return response.body.find(mark) != std::string::npos; });
}

ErrorData ApiResponse::Error() const {
    const std::optional<ErrorData> reported = IsApiError() ? Data<ErrorData>() : std::nullopt;
    // Also used when the marks are present but the body cannot be read. After a failed transfer
    // the code is 0 and the message is the transport's.
    ErrorData error = reported.value_or(ErrorData::HttpError(Status(), path, response.error, "", sentParameters));
    for (std::string* text : {&error.Request, &error.Errmsg, &error.ErrorTrace, &error.RequestParams}) {
        *text = mask.Apply(*text);
    }
    return error;
}

}  // namespace merrodale
