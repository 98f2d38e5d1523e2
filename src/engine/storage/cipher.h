#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Authenticated encryption (AES-256-GCM) of short texts at rest.
namespace merrodale::cipher {

inline constexpr size_t kKeySize = 32;

std::string NewKey();
/// Hexadecimal text: a fresh nonce, the tag, then the encrypted bytes.
std::string Seal(std::string_view key, std::string_view plain);
/// Nothing for the wrong key or an altered text.
std::optional<std::string> Unseal(std::string_view key, const std::string& sealed);

}  // namespace merrodale::cipher
