/*
 * Checks an address with libcurl's URL parser and returns it beside a shortened form that leaves
 * out user name, password, query text and fragment. A bad address throws invalid_argument; failing
 * to get a parser handle throws runtime_error.
 */
#include "engine/analytics/UploadUrl.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

struct FreeUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies the text because libcurl allocates it and curl_free must release it. An absent part and a
// failed read both come back as an empty string.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return "";
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

UploadUrl CheckUploadUrl(const std::string& url) {
    if (url.empty()) throw std::invalid_argument("the collector's address is empty");
    std::unique_ptr<CURLU, FreeUrl> parsed(curl_url());
    if (!parsed) throw std::runtime_error("out of memory reading the collector's address");
    // No default scheme: "collector:8123" must not quietly become a guess.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        throw std::invalid_argument(
            "the collector's address is not a URL like http://host:8123/path");
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        throw std::invalid_argument(
            "the collector's address must start with http:// or "
            "https://, not " +
            scheme + "://");
    const std::string host = Part(parsed.get(), CURLUPART_HOST);
    if (host.empty()) throw std::invalid_argument("the collector's address names no host");
    std::string redacted = scheme + "://" + host;
    const std::string port = Part(parsed.get(), CURLUPART_PORT);
    if (!port.empty()) redacted += ":" + port;
    redacted += Part(parsed.get(), CURLUPART_PATH);
    // Shows that a query exists without its text: /in?key=1 ends as /in?….
    if (!Part(parsed.get(), CURLUPART_QUERY).empty()) redacted += "?…";
    return {url, redacted};
}

}  // namespace engine
