#pragma once
// The collector's address, checked before anything is sent there: only http and https, with
// a host. What the log may show of it is the scheme, the host, the port and the path: a user
// name, a password or a query (where a collector's credentials often ride) never reach a log.

#include <string>

namespace engine {

struct UploadUrl {
    std::string url;       // as given, for the transfer only
    std::string redacted;  // for logs and messages
};

// The checked address, or throws std::invalid_argument saying what is wrong with it (the
// message never repeats the address's secrets).
UploadUrl CheckUploadUrl(const std::string& url);

}  // namespace engine
