/*
 * Builds the request addresses from the configured host and fixed field names, and holds the
 * explanatory texts for known HTTP error codes. Fetcher looks codes up in that table and composes
 * its own text for the rest.
 */
#include "remoteconfig/orvath/Constants.h"

#include "engine/net/UrlEncoding.h"

namespace TarvikGames::Orvath {

std::string Constants::RequestUrl(const std::string& requestWord, const std::string& appId,
                                  const std::string& deviceId, const std::string& userAgent) {
    using engine::UrlEncoding;
    // Works on a copy, so HOST_ADDRESS keeps its form. Trailing slashes go because one is added
    // below: "host//" and "host" both give "host/tkappfirsttime?cv=V2&ai=...".
    std::string host = HOST_ADDRESS;
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Every value encoded: an id holding "&" or "#" must not add a field or cut the query.
    return host + "/" + requestWord + "?" + CONF_VERSION_FIELD + "=" + CONF_VERSION_VALUE + "&" + APPLICATION_ID_FIELD +
           "=" + UrlEncoding::PercentEncode(appId) + "&" + DEVICE_ID_FIELD + "=" + UrlEncoding::PercentEncode(deviceId) +
           "&" + USER_AGENT_FIELD + "=" + UrlEncoding::PercentEncode(userAgent) + "&" + SDK_VERSION_FIELD + "=" + VERSION;
}

const std::map<int, std::string>& Constants::ErrorMessages() {
    static const std::map<int, std::string> messages = {
        {400, "App ID not provided or is wrong. You may be ok with that as long as you don't publish for this platform."},
        {404, "Provided App ID not found. Please double check the App ID for this platform or contact your Publish Manager"},
    };
    return messages;
}

}  // namespace TarvikGames::Orvath
