#pragma once

#include <string>
#include <string_view>

namespace merrodale {

/// Digests as lower-case hexadecimal text.
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

std::string Base64(std::string_view bytes);

/// A random GUID in its 36-character lower-case form. It draws on the system's randomness, not the game's seed.
std::string NewGuid();

}  // namespace merrodale
