#pragma once

#include <string>

namespace merrodale {

class Archive;

/// What went wrong with a request to the backend. These records reach the error reports, so whoever makes one masks
/// the credentials in it first.
struct ErrorData {
    static ErrorData HttpError(int errorCode, std::string request, std::string errmsg, std::string errorTrace,
                               std::string requestParams);

    /// The backend's own codes start at 1000.
    bool IsHttpError() const { return ErrorCode < 1000; }
    std::string ToString() const;
    void Serialize(Archive& archive);

    int ErrorCode = 0;  // 0 when no reply arrived
    std::string Request;
    std::string Errmsg;
    std::string ErrorTrace;
    std::string RequestParams;
};

}  // namespace merrodale
