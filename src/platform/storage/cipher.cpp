/*
 * Enciphers and deciphers byte strings with DES in CBC mode, and converts bytes to Base64 or an
 * MD5 digest, all through Nettle. EncryptDes returns raw bytes, so text storage needs ToBase64
 * after it; reading goes back through FromBase64 and then DecryptDes with the same key and vector.
 * Input that cannot be processed gives an empty optional.
 */
#include "platform/storage/cipher.h"

#include <fmt/format.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

namespace cipher {
namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// des_set_key takes no length and reads a full key, so callers check the size first.
des_ctx KeySchedule(std::string_view key) {
    des_ctx schedule;
    des_set_key(&schedule, Bytes(key));
    return schedule;
}

// Gives des_encrypt the signature with an untyped context that cbc_encrypt expects.
void EncryptBlocks(const void* schedule, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(schedule), size, to, from);
}

void DecryptBlocks(const void* schedule, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_decrypt(static_cast<const des_ctx*>(schedule), size, to, from);
}

}  // namespace

std::optional<std::string> EncryptDes(std::string_view plain, std::string_view key, const DesVector& vector) {
    if (key.size() != kDesKeySize) return std::nullopt;
    // Between 1 and 8 bytes, each holding the count: 5 bytes of text gain three 3s, and 8 bytes
    // gain a whole block of 8s. There is thus always padding to take off.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string blocks = std::string(plain).append(padding, static_cast<char>(padding));

    const des_ctx schedule = KeySchedule(key);
    // Nettle overwrites the vector as it goes, so it gets a copy.
    DesVector chain = vector;
    cbc_encrypt(&schedule, EncryptBlocks, DES_BLOCK_SIZE, chain.data(), blocks.size(), WritableBytes(blocks),
                Bytes(blocks));
    return blocks;
}

std::optional<std::string> DecryptDes(std::string_view enciphered, std::string_view key, const DesVector& vector) {
    // Refusing empty input also keeps plain.back() below valid.
    if (key.size() != kDesKeySize || enciphered.empty() || enciphered.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    std::string plain(enciphered.size(), '\0');

    const des_ctx schedule = KeySchedule(key);
    DesVector chain = vector;
    cbc_decrypt(&schedule, DecryptBlocks, DES_BLOCK_SIZE, chain.data(), plain.size(), WritableBytes(plain),
                Bytes(enciphered));

    const std::size_t padding = static_cast<std::uint8_t>(plain.back());
    // A last byte of 3 is accepted only if the last three bytes are all 3.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // An upper bound: "YWI=" reserves 3 bytes but decodes to 2, and `size` comes back with the
    // real count.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t size = bytes.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &size, WritableBytes(bytes), text.size(), text.data())) return std::nullopt;
    // Catches text that stops in the middle of a group.
    if (!base64_decode_final(&decoder)) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    md5_ctx hash;
    md5_init(&hash);
    // An empty view may hold a null pointer; skipping the update still gives the digest of empty
    // input.
    if (!bytes.empty()) md5_update(&hash, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&hash, digest.size(), digest.data());
    // Two digits per byte, so 10 becomes "0a" and the result has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace cipher
