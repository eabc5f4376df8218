#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A tiny HTTP server on a free loopback port. It has no thread: call Poll between the frames of a test.
class LoopbackListener {
public:
    struct Request {
        std::string Head;  ///< The request line and the headers.
        std::string Body;
    };

    /// Sent as it stands for each whole request, and the connection is then closed. Empty: it never answers.
    std::string Reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    std::vector<Request> Requests;

    LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener();

    /// Answers every request from now on with status 200 and that JSON body.
    void ReplyJson(const std::string& body);
    /// The whole reply of status 200 with that JSON body, as Reply takes it.
    static std::string JsonReply(const std::string& body);
    /// "http://127.0.0.1:<port>"
    std::string Address() const;
    /// Takes what has arrived, waiting a millisecond at most.
    void Poll();

private:
    /// Returns whether the connection was answered.
    bool Serve(int connection, std::string& received);

    int _socket = -1;
    int _port = 0;
    std::map<int, std::string> _connections;
};

}
