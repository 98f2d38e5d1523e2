#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/named_enum.h"
#include "engine/net/http.h"

namespace merrodale {

NAMED_ENUM(HttpVerb, GET, POST, DELETE, PATCH);

/// Named texts and numbers, in order.
using ApiParameters = Json::Object;

/// A text as it is, and a number in decimal.
std::string ParameterText(const Json& value);

/// One call of the backend, before it is signed.
struct ApiRequest {
    ApiRequest& Add(std::string name, const Json& value) {
        parameters.emplace_back(std::move(name), ParameterText(value));
        return *this;
    }

    template <class Value>
    ApiRequest& AddEach(const std::string& name, const std::vector<Value>& values) {
        for (const Value& value : values) {
            Add(name, value);
        }
        return *this;
    }

    HttpVerb verb = HttpVerb::GET;
    std::string path;
    /// In a form body for POST, otherwise in the query string.
    NameValues parameters;
    std::optional<std::string> jsonBody;
    /// A credential that the path carries, so that it can be masked.
    std::string secretInPath;
};

/// The address and the signature for one request.
struct ApiClient {
    HttpRequest ToHttp(const ApiRequest& request) const;

    std::string baseUrl;
    std::optional<BasicAuth> basicAuth;
    std::string macKey;  // signs, and is never sent
    NameValues defaultQuery;
};

}  // namespace merrodale
