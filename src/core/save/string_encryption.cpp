/*
 * Turns text into DES cipher text in Base64 and back, and makes MD5 digests in two lengths;
 * neither direction of the cipher reports a failure to its caller, who gets the input text back
 * instead.
 */
#include "core/save/string_encryption.h"

#include <cctype>

#include "platform/log.h"

namespace StringEncryption {

std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    const auto bytes = cipher::EncryptDes(encryptString, encryptKey.substr(0, cipher::kDesKeySize), Keys);
    return bytes ? cipher::ToBase64(*bytes) : std::string(encryptString);
}

std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    if (const auto bytes = cipher::FromBase64(decryptString)) {
        if (auto plain = cipher::DecryptDes(*bytes, decryptKey.substr(0, cipher::kDesKeySize), Keys)) return *plain;
    }
    logging::Info("catch");
    return std::string(decryptString);
}

std::string GetMD5_32(std::string_view s) {
    return cipher::Md5Hex(s);
}

std::string GetMd5_16(std::string_view ConvertString) {
    // Two digits make a byte, so 16 digits from position 8 are bytes 4 to 11, counted from 0.
    std::string digits = cipher::Md5Hex(ConvertString).substr(8, 16);
    for (char& digit : digits) digit = static_cast<char>(std::toupper(digit));
    return digits;
}

}  // namespace StringEncryption
