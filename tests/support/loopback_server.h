#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// A real web server on this machine that answers as it is told and remembers what it was asked.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool neverComes = false;
        std::string location;                ///< Sent as the "Location" header, when not empty.
        std::chrono::milliseconds delay{0};  ///< Of real time, before the reply.
    };

    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as they were sent.
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string Address() const;
    /// A path that was given no reply is not found.
    void Answer(const std::string& path, Reply reply);
    std::vector<Request> RequestsTo(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
