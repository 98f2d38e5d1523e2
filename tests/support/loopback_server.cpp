/*
 * Runs an httplib server on a thread of its own and passes GET, POST, PATCH and DELETE requests to
 * Serve, which notes them and asks the current handler for the reply. Tests swap the handler and
 * read the notes from their own thread, so one mutex guards both.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace merrodale {

LoopbackServer::LoopbackServer() : server(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
        const Reply reply = Serve(
            {in.method, in.target, in.get_header_value("Content-Type"), in.get_header_value("Authorization"), in.body});
        out.status = reply.status;
        out.set_content(reply.body, "application/json");
    };
    server->Get(".*", serve).Post(".*", serve).Patch(".*", serve).Delete(".*", serve);
    server->set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    // Returning earlier would let a test connect, or the destructor stop the server, before it is
    // listening.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    server->stop();
    thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void LoopbackServer::Handle(Handler next) {
    const std::scoped_lock lock(mutex);
    handler = std::move(next);
}

void LoopbackServer::AnswerWith(int status, std::string body) {
    Handle([reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

LoopbackServer::Reply LoopbackServer::Serve(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // Copied so that it runs unlocked: a handler may itself call Handle or Requests, which take
    // the same mutex.
    const Handler current = handler;
    lock.unlock();
    return current ? current(request) : Reply{200, "{}"};
}

}  // namespace merrodale
