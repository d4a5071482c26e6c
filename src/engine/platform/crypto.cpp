/*
 * Wraps OpenSSL for byte strings. Both directions of AES go through RunAes, both digests through
 * DigestHex, and Base64 is decoded by DecodeUnbroken, at times after white space is removed. Input
 * that cannot be decrypted or decoded comes back as nothing, while a key of the wrong size throws.
 */
#include "engine/platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

#include "engine/core/log.h"

namespace quillon {
namespace {

constexpr size_t kAesBlock = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// OpenSSL counts in ints, and an output may be a third longer than its input.
int Length(size_t size) {
  // The limit is 1073741823 bytes, whose Base64 form of 1431655764 letters still fits an int.
  if (size > std::numeric_limits<int>::max() / 2) Fail("{} bytes are too many to encode", size);
  return static_cast<int>(size);
}

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 32) return EVP_aes_256_ecb();
  if (key.size() == 24) return EVP_aes_192_ecb();
  if (key.size() == 16) return EVP_aes_128_ecb();
  Fail("An AES key has 16, 24 or 32 bytes, not {}", key.size());
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypts) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), nullptr, encrypts)) {
    Fail("AES is not available");
  }
  // Padding adds 1 to 16 bytes, so an input of 16 bytes encrypts to 32 and needs a whole block of
  // extra room.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0;
  int tail = 0;
  // Update writes the first part, and Final puts the last block right behind it. When decrypting,
  // Final is also what finds a wrong length or wrong padding. The resize below then cuts the
  // unused room.
  if (!EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), Length(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string DigestHex(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), Room(digest), &length, kind, nullptr)) Fail("A digest is not available");
  digest.resize(length);
  return ToHex(digest);
}

// OpenSSL's block decoder takes "=" anywhere for zero bits and trims some other bytes, so those are checked here.
std::optional<std::string> DecodeUnbroken(std::string_view text) {
  if (text.empty()) return std::string();
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The first "=" must be where the padding starts. "QQ==" has it at 2, which is 4 - 2, and
  // passes; "Q=Q=" has it at 1, before 3, and is refused. With no "=" at all, find gives npos,
  // which is never smaller.
  if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // The decoder counts padding as zero bytes, so a good text gives exactly three bytes for four
  // letters. A trimmed byte makes the count smaller, and an invalid one makes it -1. "QQ==" gives
  // 3 bytes, of which the resize keeps 1.
  if (EVP_DecodeBlock(Room(bytes), Bytes(text), Length(text.size())) != Length(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key) { return RunAes(plain, key, true).value(); }

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key) {
  return RunAes(cipher, key, false);
}

std::string Md5Hex(std::string_view bytes) { return DigestHex(bytes, EVP_md5()); }

std::string Sha256Hex(std::string_view bytes) { return DigestHex(bytes, EVP_sha256()); }

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string EncodeBase64(std::string_view bytes) {
  // Four letters for every three bytes begun, and one more for the zero that EVP_EncodeBlock
  // writes at the end but leaves out of its count: 4 bytes need 9 and keep 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Length(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Text without white space is decoded without a copy. Only after a failure is white space
  // removed, and if there was none, a second try could not end differently.
  if (auto bytes = DecodeUnbroken(text)) return bytes;
  std::string unbroken(text);
  const auto isSpace = [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; };
  if (std::erase_if(unbroken, isSpace) == 0) return std::nullopt;
  return DecodeUnbroken(unbroken);
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Room(bytes), Length(count)) != 1) Fail("The secure random generator is not available");
  return bytes;
}

std::string SecureRandomText(size_t length, std::string_view alphabet) {
  constexpr size_t kByteValues = 256;
  if (alphabet.empty() || alphabet.size() > kByteValues) Fail("An alphabet has 1 to 256 letters");
  // Bytes past the last whole round of the alphabet would favour its first letters.
  const size_t fair = kByteValues - kByteValues % alphabet.size();
  std::string text;
  // Each round draws only as many bytes as letters are missing, so the text never grows too long;
  // rejected bytes are made up for in the next round.
  while (text.size() < length) {
    for (const unsigned char byte : SecureRandomBytes(length - text.size())) {
      if (byte < fair) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

}  // namespace quillon
