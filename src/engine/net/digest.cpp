/*
 * Hashes and encodes byte strings through OpenSSL and draws random GUIDs. Both public digests go
 * through DigestHex, which turns raw bytes into hexadecimal text. Nothing is kept between calls,
 * and a failed digest or random draw throws std::runtime_error.
 */
#include "engine/net/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace merrodale {
namespace {

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error("the system refused to compute a digest");
    }
    // The array has room for the longest digest, so only the first `size` bytes count: SHA-1 fills
    // 20 and gives 40 characters.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
    return DigestHex(EVP_sha1(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string Base64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. The NUL that
    // EVP_EncodeBlock appends lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no random bytes");
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the hyphens already inserted, so the order must stay ascending. 32
    // digits become 36 characters, grouped 8-4-4-4-12.
    for (const size_t position : {8U, 13U, 18U, 23U}) {
        text.insert(position, 1, '-');
    }
    return text;
}

}  // namespace merrodale
