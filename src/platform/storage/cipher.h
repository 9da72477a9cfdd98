#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Bytes in, bytes out. DES only keeps a save from being edited by accident; it protects no secret.
namespace cipher {

inline constexpr std::size_t kDesKeySize = 8;
using DesVector = std::array<std::uint8_t, 8>;

/// CBC mode with PKCS#7 padding. Nothing unless the key is `kDesKeySize` bytes long.
std::optional<std::string> EncryptDes(std::string_view plain, std::string_view key, const DesVector& vector);
/// Nothing for a key, a length or a padding that is wrong.
std::optional<std::string> DecryptDes(std::string_view enciphered, std::string_view key, const DesVector& vector);

/// Padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace cipher
