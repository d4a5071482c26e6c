// Ciphers, digests and encodings over byte strings. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// AES in ECB mode with PKCS#7 padding. A key of 32 bytes gives AES-256; one that is not 16, 24 or 32 bytes throws.
std::string AesEncrypt(std::string_view plain, std::string_view key);
// Nothing when the length or the padding is wrong, as it nearly always is under another key.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key);

// Lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string ToHex(std::string_view bytes);

// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
// Passes over white space; nothing for any other departure from the form.
std::optional<std::string> DecodeBase64(std::string_view text);

// From the system's secure generator, which no seed affects.
std::string SecureRandomBytes(size_t count);
// `length` characters, each drawn uniformly from `alphabet` (1 to 256 single bytes).
std::string SecureRandomText(size_t length, std::string_view alphabet);

}  // namespace quillon
