#include "services/backend/credential_mask.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/url.h"

namespace merrodale {
namespace {

constexpr auto kNowhere = std::string::npos;

/// `quote` is the opening quote with the backslashes before it, of which JSON quoted inside JSON has some.
size_t EndOfQuoted(const std::string& text, size_t start, const std::string& quote) {
    size_t end = text.find(quote, start);
    while (end != kNowhere && end > start && text[end - 1] == '\\') {
        end = text.find(quote, end + 1);
    }
    return end;
}

/// Covers name=value and "name": "value". Bodies may be cut short or be no JSON at all, so this cannot parse them.
void MaskValuesNamed(std::string& text, std::string_view name) {
    for (size_t at = text.find(name); at != kNowhere; at = text.find(name, at + 1)) {
        const size_t separator = text.find_first_not_of("\\\"' \t\r\n", at + name.size());
        if (separator == kNowhere) return;
        const bool isQuotedName = text.find_first_of("\"'", at) < separator;
        if (text[separator] != '=' && !(isQuotedName && text[separator] == ':')) continue;

        size_t start = text.find_first_not_of("> \t\r\n", separator + 1);
        const size_t quote = text.find_first_not_of('\\', start);
        if (quote == kNowhere) return;
        size_t end = text.find_first_of("&,}\"\\ \r\n", start);
        if (isQuotedName && (text[quote] == '"' || text[quote] == '\'')) {
            end = EndOfQuoted(text, quote + 1, text.substr(start, quote + 1 - start));
            start = quote + 1;
        }
        if (end != start) text.replace(start, end == kNowhere ? kNowhere : end - start, CredentialMask::kStars);
    }
}

}  // namespace

bool CredentialMask::IsSecretParameter(std::string_view name) {
    return name == "token" || name == "fb_token" || name == "apple_token";
}

void CredentialMask::Hide(const std::string& secret) {
    if (secret.empty()) return;
    const std::string quoted = Json(secret).Dump();
    const std::string escaped = quoted.substr(1, quoted.size() - 2);
    secrets.insert(secrets.end(), {secret, PercentEncode(secret), escaped, ReplaceAll(escaped, "/", "\\/")});
    std::ranges::sort(secrets, std::greater(), &std::string::size);
}

std::string CredentialMask::Apply(std::string text) const {
    // By value first: by name alone, the end of a value that holds a blank or an ampersand cannot be found.
    for (const std::string& secret : secrets) {
        text = ReplaceAll(text, secret, kStars);
    }
    MaskValuesNamed(text, "token");
    MaskValuesNamed(text, "mac_key");
    return text;
}

}  // namespace merrodale
