/*
 * Runs HTTP requests side by side on one curl multi handle. Send attaches a Transfer and returns a
 * task; nothing travels until Pump calls Advance, which lets curl work and finishes the transfers
 * that are done. A transfer that fails on its way reports it as text in the response's error, not
 * as an exception. Awaiters run inside Finish, so they may call Send while Advance is still in its
 * loop.
 */
#include "engine/net/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace merrodale {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;

}  // namespace

/// One request on its way, attached to the multi handle for as long as it lives.
class CurlHttp::Transfer {
public:
    // curl keeps the addresses of this object, its body and its error buffer, not copies, so a
    // Transfer must stay in place until it is destroyed.
    Transfer(CURLM* multi, HttpRequest sent) : multi(multi), easy(curl_easy_init()), request(std::move(sent)) {
        if (!easy) throw std::runtime_error("cannot start an HTTP request");
        SetLimits();
        SetMessage();
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText.data());
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        // curl uses the header list for as long as the handle lives, so the list is freed last.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* handle) const { return easy == handle; }
    Task<HttpResponse> Reply() const { return answer.AsTask(); }

    void Finish(CURLcode result) {
        long status = 0;
        // The status stays 0 if no reply came. One such as 404 sets no error by itself.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Tested first, since curl itself would only report a failed write.
        if (tooLong) {
            response.error = "The reply is longer than expected";
        } else if (result != CURLE_OK) {
            response.error = errorText[0] ? errorText.data() : curl_easy_strerror(result);
        }
        answer.Complete(std::move(response));
    }

private:
    void SetLimits() {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // 2.5 seconds become 2500; curl takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // The transfer fails if it stays below 1 byte a second for kStallSeconds.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }

    void SetMessage() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);  // A segment of dots must not climb the path.
        if (request.method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // A POST or PATCH without a body still announces a length of 0. The size is given
        // explicitly, so the body may contain zero bytes. curl labels it as a form unless
        // request.headers sets a Content-Type.
        if (!request.body.empty() || request.method == "POST" || request.method == "PATCH") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        if (request.basicAuth) {
            curl_easy_setopt(easy, CURLOPT_USERNAME, request.basicAuth->user.c_str());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
        }
        headers = curl_slist_append(headers, "Expect:");  // Saves a round trip before a long body.
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        const auto received = static_cast<int64_t>(self.response.body.size() + count);
        // With a limit of 1000 and 900 held, a chunk of 200 makes 1100 and is refused whole;
        // exactly 1000 passes. Returning 0 for a chunk that has bytes makes curl abort.
        self.tooLong = received > self.request.maxReplyBytes;
        if (self.tooLong) return 0;
        self.response.body.append(bytes, count);
        if (self.request.onProgress) self.request.onProgress(received);
        return count;
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    Answer<HttpResponse> answer;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool tooLong = false;
};

CurlHttp::CurlHttp() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (!multi) throw std::runtime_error("cannot start the HTTP client");
}

CurlHttp::~CurlHttp() {
    // Each transfer detaches itself from multi, so all must go before it does.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Task<HttpResponse> CurlHttp::Send(HttpRequest request) {
    return transfers.emplace_back(std::make_unique<Transfer>(multi, std::move(request)))->Reply();
}

void CurlHttp::Pump(std::chrono::milliseconds patience) {
    using std::chrono::steady_clock;
    if (IsIdle()) return;
    const auto deadline = steady_clock::now() + patience;
    // With a patience of 0 this is the only step; otherwise the loop waits up to 1 ms at a time
    // until the deadline or until nothing is left.
    Advance();
    while (!IsIdle() && steady_clock::now() < deadline) {
        curl_multi_poll(multi, nullptr, 0, 1, nullptr);
        Advance();
    }
}

void CurlHttp::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto found = std::ranges::find_if(transfers, [&](const auto& t) { return t->Is(message->easy_handle); });
        if (message->msg != CURLMSG_DONE || found == transfers.end()) continue;
        // Off the list first: whoever awaits the answer may send again at once.
        const std::unique_ptr<Transfer> finished = std::move(*found);
        transfers.erase(found);
        // The message belongs to curl and dies when finished detaches its handle at the end of
        // this pass, so the result is read before that.
        finished->Finish(message->data.result);
    }
}

}  // namespace merrodale
