/*
 * Composes the Base64, AES and MD5 primitives into the stored-text cipher and the request
 * signature.
 */
#include "foundation/storage/secret_tool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/platform/crypto.h"

namespace quillon {

std::string SecretTool::Md5Encrypt(std::string_view text) { return Md5Hex(text); }

std::string SecretTool::RijndaelEncrypt(std::string_view data, std::string_view key) {
  return EncodeBase64(AesEncrypt(data, key));
}

std::optional<std::string> SecretTool::RijndaelDecrypt(std::string_view base64, std::string_view key) {
  // Text editors, and some servers, put one in front of a file.
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  // The mark lies outside the Base64 alphabet, so it has to go before decoding.
  if (base64.starts_with(kByteOrderMark)) base64.remove_prefix(kByteOrderMark.size());
  const std::optional<std::string> cipher = DecodeBase64(base64);
  return cipher ? AesDecrypt(*cipher, key) : std::nullopt;
}

std::string RequestToken(std::string_view query) {
  // Reverses whole code points, because reversing bytes would break characters of several bytes.
  // "a=1&b=2" is digested as "2=b&1=a".
  std::u32string characters = DecodeUtf8(query);
  std::ranges::reverse(characters);
  return SecretTool::Md5Encrypt(EncodeUtf8(characters));
}

std::string SignedUrl(std::string_view address, std::string_view query) {
  // The token covers the query alone, exactly as it is spelled here. Reordering or re-escaping a
  // parameter afterwards would leave a token that no longer matches.
  return fmt::format("{}?{}&token={}", address, query, RequestToken(query));
}

}  // namespace quillon
