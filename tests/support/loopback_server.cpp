#include "support/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(
            {request.method, request.target, request.get_header_value("Content-Type"), request.body});
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{404};
        if (reply.neverComes) stopSignal.wait(lock, [this] { return stopping; });
        if (reply.delay.count() > 0) stopSignal.wait_for(lock, reply.delay, [this] { return stopping; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        response.set_header("Connection", "close");
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this machine's own address.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    httplib::Server& server = state_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state_->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopSignal.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::RequestsTo(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests[path];
}
