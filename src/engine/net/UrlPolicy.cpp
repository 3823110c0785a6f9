/*
 * Decides whether an address may be fetched, using libcurl's URL parser to split out scheme and
 * host. Check runs cheap tests on the raw text before parsing, then judges the scheme.
 * CheckRedirect runs Check on both ends and adds the downgrade rule. A Verdict starts as refused,
 * so an address passes only where allowed is set explicitly.
 */
#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// The string from curl_url_get belongs to the caller, so it is copied and then released with
// curl_free. On failure `out` is unchanged.
bool GetPart(CURLU* u, CURLUPart part, std::string& out) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, 0) != CURLUE_OK || !value) return false;
    out = value;
    curl_free(value);
    return true;
}

UrlPolicy::Verdict Refuse(std::string reason) {
    UrlPolicy::Verdict v;
    v.reason = std::move(reason);
    return v;
}

}  // namespace

bool UrlPolicy::IsLoopbackHost(std::string_view host) {
    std::string h = Lower(host);
    return h == "127.0.0.1" || h == "[::1]" || h == "::1" || h == "localhost";
}

UrlPolicy::Verdict UrlPolicy::Check(std::string_view url) {
    if (url.empty()) return Refuse("empty address");
    if (url.size() > kMaxUrlLength) return Refuse("address longer than " + std::to_string(kMaxUrlLength));
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return Refuse("address holds a space or a control character");
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u) return Refuse("out of memory");
    std::string text(url);
    // The flag lets schemes unknown to libcurl parse, so they reach the scheme test below and are
    // refused by name.
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return Refuse("not an absolute address");
    Verdict v;
    if (!GetPart(u.get(), CURLUPART_SCHEME, v.scheme) || !GetPart(u.get(), CURLUPART_HOST, v.host) || v.host.empty())
        return Refuse("address without a scheme or host");
    v.scheme = Lower(v.scheme);
    if (v.scheme == "https") {
        v.allowed = true;
    } else if (v.scheme == "http") {
        v.allowed = IsLoopbackHost(v.host);
        if (!v.allowed) v.reason = "plain http is allowed to loopback addresses only";
    } else {
        v.reason = "scheme \"" + v.scheme + "\" is not fetched";
    }
    return v;
}

UrlPolicy::Verdict UrlPolicy::CheckRedirect(std::string_view from, std::string_view to) {
    Verdict target = Check(to);
    if (!target) return target;
    Verdict origin = Check(from);
    if (origin.scheme == "https" && target.scheme != "https") {
        target.allowed = false;
        target.reason = "redirect from https to http refused";
    }
    return target;
}

}  // namespace engine
