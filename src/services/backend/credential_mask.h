#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace merrodale {

/// Replaces credentials by three asterisks in any text bound for the log or an error record. It knows them in two ways:
/// by name, which catches new ones in a reply, and by value, which catches ours wherever they are quoted back.
class CredentialMask {
public:
    static constexpr std::string_view kStars = "***";
    /// "token", "fb_token" and "apple_token".
    static bool IsSecretParameter(std::string_view name);

    /// Also hides the forms that the value takes inside a URL and inside JSON.
    void Hide(const std::string& secret);
    std::string Apply(std::string text) const;

private:
    /// The longest first, since one may contain another.
    std::vector<std::string> secrets;
};

}  // namespace merrodale
