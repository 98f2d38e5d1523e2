#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace merrodale {

/// A real HTTP server on 127.0.0.1 that notes every request and answers as its test tells it to.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // the path and query as they were sent
        std::string contentType;
        std::string authorization;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Runs on the server's own thread.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Address() const;
    void Handle(Handler next);
    void AnswerWith(int status, std::string body);
    std::vector<Request> Requests() const;

private:
    Reply Serve(const Request& request);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
};

/// An address at which nothing listens.
inline constexpr const char* kRefusingAddress = "http://127.0.0.1:1";

}  // namespace merrodale
