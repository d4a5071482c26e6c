/*
 * Describes the device and the program: a stored random identifier, the region from the locale
 * variables, fixed names and the addresses of the network interfaces.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/platform/crypto.h"
#include "engine/platform/preferences.h"

namespace quillon {

std::string DeviceIdentifier() {
  constexpr std::string_view kKey = "Device.Identifier";
  // 16 random bytes make 32 hexadecimal digits, drawn only while none are stored, so later calls
  // return the same ones.
  if (Preferences::GetString(kKey).empty()) Preferences::SetString(kKey, ToHex(SecureRandomBytes(16)));
  return Preferences::GetString(kKey);
}

std::string DeviceRegion() {
  // The first variable that is not empty decides, even if it names no region: with LC_ALL=C, a
  // LANG of de_DE is not looked at.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // language_COUNTRY.encoding@variant
    std::string_view locale = value;
    // "de_DE.UTF-8" is cut to "de_DE", which leaves "DE" after the joint.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t joint = locale.find('_');
    return joint == std::string_view::npos ? std::string() : std::string(locale.substr(joint + 1));
  }
  return {};
}

std::string AppVersion() { return QUILLON_VERSION; }

std::string PackageId() { return "com.zk.quillon"; }

std::string CompanyName() { return "Quillon"; }

std::vector<std::string> LocalAddresses(AddressFamily family) {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

  const bool isV4 = family == AddressFamily::IPv4;
  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address, so the pointer is tested before its family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != (isV4 ? AF_INET : AF_INET6)) continue;
    std::array<char, NI_MAXHOST> text{};
    const socklen_t size = isV4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    // NI_NUMERICHOST gives the address in digits without asking a name server. An entry that
    // cannot be converted is left out.
    if (getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}

}  // namespace quillon
