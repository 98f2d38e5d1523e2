#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/net/http.h"

namespace merrodale {

/// HTTP and HTTPS through libcurl, with certificates and host names verified. Transfers advance only inside Pump, which
/// whoever owns the frame loop calls between frames. Those still running at destruction are dropped unanswered.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Task<HttpResponse> Send(HttpRequest request) override;

    /// Advances the transfers and delivers the answers that are ready. With `patience` it goes on for up to that long
    /// while any are running: a simulated clock would otherwise outrun the network.
    void Pump(std::chrono::milliseconds patience = {});
    bool IsIdle() const { return transfers.empty(); }

private:
    class Transfer;

    void Advance();

    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace merrodale
