/*
 * Packs a secret as nonce, tag and encrypted body in one buffer, written out as hexadecimal text.
 * Seal and Unseal share this layout, so a change to it must be made in both and makes texts
 * already stored unreadable.
 */
#include "engine/storage/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

#include "engine/storage/durable_file.h"

namespace merrodale::cipher {
namespace {

// Twelve bytes is OpenSSL's default nonce length for GCM, so neither side sets one.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kHeaderSize = kNonceSize + kTagSize;

using Bytes = std::vector<unsigned char>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string NewKey() {
    Bytes key(kKeySize);
    if (RAND_bytes(key.data(), kKeySize) != 1) throw StorageError("the system has no random bytes for a key");
    // Raw bytes that may include nulls, so the key must be handled by its length.
    return {key.begin(), key.end()};
}

std::string Seal(std::string_view key, std::string_view plain) {
    // GCM adds no padding: a text of 5 bytes takes 28 + 5 = 33 bytes, or 66 digits.
    Bytes sealed(kHeaderSize + plain.size());
    unsigned char* nonce = sealed.data();
    unsigned char* body = sealed.data() + kHeaderSize;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // The chain stops at the first failure and keeps the order needed: a new nonce before the
    // start, since repeating one under the same key breaks GCM, and the tag only after the final
    // step.
    const bool done =
        context && key.size() == kKeySize && RAND_bytes(nonce, kNonceSize) == 1 &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, BytesOf(key), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), body, &length, BytesOf(plain), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), body + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, nonce + kNonceSize) == 1;
    if (!done) throw StorageError("a secret could not be encrypted");
    return fmt::format("{:02x}", fmt::join(sealed, ""));
}

std::optional<std::string> Unseal(std::string_view key, const std::string& sealed) {
    Bytes bytes(sealed.size() / 2);
    size_t size = 0;
    // The length check also keeps the body pointer inside the buffer and the body size from going
    // negative.
    if (key.size() != kKeySize || bytes.size() < kHeaderSize ||
        OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &size, sealed.c_str(), '\0') != 1 || size != bytes.size()) {
        return std::nullopt;
    }
    unsigned char* nonce = bytes.data();
    unsigned char* body = bytes.data() + kHeaderSize;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // Decrypts in place. The tag must be set before the final step, which compares it; until that
    // succeeds the body is unverified and must not be returned.
    const bool genuine =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, BytesOf(key), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), body, &length, body, static_cast<int>(size) - kHeaderSize) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, nonce + kNonceSize) == 1 &&
        EVP_DecryptFinal_ex(context.get(), body + length, &length) == 1;
    if (!genuine) return std::nullopt;
    return std::string(bytes.begin() + kHeaderSize, bytes.end());
}

}  // namespace merrodale::cipher
