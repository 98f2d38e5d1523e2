#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/net/url.h"

namespace merrodale {

struct BasicAuth {
    std::string user;
    std::string password;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    NameValues headers;
    std::string body;
    std::optional<BasicAuth> basicAuth;
    /// For the whole exchange; 0 leaves only the limits on connecting and on a stalled transfer.
    double timeoutSeconds = 30;
    /// A longer reply is a failure.
    int64_t maxReplyBytes = 16 << 20;
    /// Off for requests that carry credentials, which must not be led to another host.
    bool followRedirects = false;
    std::function<void(int64_t receivedBytes)> onProgress;
};

struct HttpResponse {
    /// 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why the transfer did not complete; empty when it did, whatever the status.
    std::string error;

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

/// Non-blocking HTTP. A request is answered exactly once, on the main thread and never from inside Send; a failure is
/// an answer like any other. It is carried out whether or not anybody awaits the answer.
class Http {
public:
    virtual ~Http() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace merrodale
