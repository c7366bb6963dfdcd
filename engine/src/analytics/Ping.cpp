/*
 * Measures the round trip of one ICMP echo without blocking. The constructor sends the request and
 * records failures in problem_ instead of throwing; the owner then polls IsDone until it returns
 * true.
 */
#include "engine/analytics/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine {

namespace {

// The steady clock does not jump when the system time is set, which would spoil the measured
// interval.
long long NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Ping::Ping(std::string ip) : ip_(std::move(ip)) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, ip_.c_str(), &to.sin_addr) != 1) {
        problem_ = "'" + ip_ + "' is not an IPv4 address";
        return;
    }
    // A datagram ICMP socket needs no raw-socket privilege, but the system may still refuse it.
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ < 0) {
        problem_ =
            std::string("ICMP datagram sockets are not allowed here: ") + std::strerror(errno);
        return;
    }
    // The kernel fills in the identifier and the checksum of a datagram echo.
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.sequence = htons(1);
    sentAtUs_ = NowUs();
    if (sendto(socket_, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) <
        0) {
        problem_ = std::string("the echo request could not be sent: ") + std::strerror(errno);
        done_ = true;
    }
}

Ping::~Ping() {
    if (socket_ >= 0) close(socket_);
}

bool Ping::IsDone() {
    if (done_ || socket_ < 0) return done_;
    unsigned char answer[256];
    const ssize_t got = recv(socket_, answer, sizeof answer, MSG_DONTWAIT);
    if (got < 0) {
        // Nothing has arrived yet, so the caller should ask again later.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return false;
        problem_ = std::string("no answer: ") + std::strerror(errno);
        done_ = true;
        return true;
    }
    // Packets that are too short or no echo reply are dropped, and polling goes on.
    if (static_cast<size_t>(got) < sizeof(icmphdr)) return false;
    icmphdr reply;
    std::memcpy(&reply, answer, sizeof reply);
    if (reply.type != ICMP_ECHOREPLY) return false;
    // Whole milliseconds, rounded down: 1999 µs gives 1. The clock is read when the answer is
    // fetched, so the time between polls adds to the result.
    time_ = static_cast<int>((NowUs() - sentAtUs_) / 1000);
    done_ = true;
    return true;
}

}  // namespace engine
