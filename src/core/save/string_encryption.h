#pragma once

#include <string>
#include <string_view>

#include "platform/storage/cipher.h"

/// The cipher of the save file, from text to text.
namespace StringEncryption {

/// The initialisation vector.
inline constexpr cipher::DesVector Keys{0x5E, 0xA3, 0x07, 0xC1, 0x9B, 0x24, 0xF6, 0x8D};

/// DES under the first eight characters of the key, as Base64. With a shorter key the text comes back as it is.
std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
/// A text that does not decipher comes back as it is, which is why a save in plain JSON loads.
std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);

/// The digest of a UTF-8 text as 32 lower-case digits.
std::string GetMD5_32(std::string_view s);
/// The middle eight bytes of the digest as 16 upper-case digits.
std::string GetMd5_16(std::string_view ConvertString);

}  // namespace StringEncryption
