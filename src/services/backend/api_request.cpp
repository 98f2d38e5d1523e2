/*
 * Turns an ApiRequest into an HttpRequest, with the client's default parameters in the query
 * string whatever the verb. A JSON body takes precedence, and the request's own parameters are
 * then not sent.
 */
#include "services/backend/api_request.h"

namespace merrodale {

std::string ParameterText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

HttpRequest ApiClient::ToHttp(const ApiRequest& request) const {
    HttpRequest http{.method = EnumName(request.verb), .basicAuth = basicAuth};
    NameValues query = defaultQuery;
    if (request.jsonBody) {
        http.headers = {{"Content-Type", "application/json"}};
        http.body = *request.jsonBody;
    } else if (request.verb == HttpVerb::POST) {
        http.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        http.body = FormEncode(request.parameters);
    } else {
        // Own parameters come before the defaults, as in page=1&token=abc.
        query.insert(query.begin(), request.parameters.begin(), request.parameters.end());
    }
    http.url = JoinUrl(baseUrl, request.path) + '?' + FormEncode(query);
    return http;
}

}  // namespace merrodale
