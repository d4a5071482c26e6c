// The cipher of the stored files, and the digest that signs a request.
// A stored text is Base64 of AES-ECB with PKCS#7 padding, so any standard tool reads it, given the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

namespace SecretTool {

// 32 lower-case hexadecimal digits.
std::string Md5Encrypt(std::string_view text);

std::string RijndaelEncrypt(std::string_view data, std::string_view key);
// Nothing for a text that is not Base64 or was not enciphered under this key.
std::optional<std::string> RijndaelDecrypt(std::string_view base64, std::string_view key);

}  // namespace SecretTool

// The digest of the query, as in "a=1&b=2", with its characters in reverse order.
std::string RequestToken(std::string_view query);
// address?query&token=…
std::string SignedUrl(std::string_view address, std::string_view query);

}  // namespace quillon
