/*
 * Builds, prints and serializes the record of a failed request.
 */
#include "services/backend/error_data.h"

#include <fmt/format.h>

#include "engine/core/archive.h"

namespace merrodale {

ErrorData ErrorData::HttpError(int errorCode, std::string request, std::string errmsg, std::string errorTrace,
                               std::string requestParams) {
    return {errorCode, std::move(request), std::move(errmsg), std::move(errorTrace), std::move(requestParams)};
}

std::string ErrorData::ToString() const {
    return fmt::format("Orvane Api Request Error {} \nErrmsg: {} \nRequest: {} \nRequestParams: {} \nErrorTrace: {} \n",
                       ErrorCode, Errmsg, Request, RequestParams, ErrorTrace);
}

void ErrorData::Serialize(Archive& archive) {
    // These keys are the backend's own and differ from the field names. ApiResponse looks for the
    // same five in a body before reading it as this record, so both places must change together.
    archive.Member("errcode", ErrorCode);
    archive.Member("request", Request);
    archive.Member("errmsg", Errmsg);
    archive.Member("error_trace", ErrorTrace);
    archive.Member("request_params", RequestParams);
}

}  // namespace merrodale
