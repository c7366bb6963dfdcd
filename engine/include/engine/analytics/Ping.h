#pragma once
// One ICMP echo request, sent at construction over an unprivileged ICMP datagram socket and
// polled without blocking. It is finished once an answer or an error has come back, whatever
// the outcome. Where the system forbids such sockets (Linux allows them to the groups in
// net.ipv4.ping_group_range) or the address is not an IPv4 one, it says why and never
// finishes. It has no time limit of its own.

#include <string>

namespace engine {

class Ping {
public:
    explicit Ping(std::string ip);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& Ip() const { return ip_; }
    // Reads what has arrived, if anything.
    bool IsDone();
    // The round trip in ms once an answer came; -1 otherwise.
    int Time() const { return time_; }
    // Why it will never finish, or what went wrong; empty while all is well.
    const std::string& Problem() const { return problem_; }

private:
    std::string ip_;
    int socket_ = -1;
    bool done_ = false;
    int time_ = -1;
    long long sentAtUs_ = 0;
    std::string problem_;
};

}  // namespace engine
