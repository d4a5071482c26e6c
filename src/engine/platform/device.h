// What the game may know of the device and of its own build.
#pragma once

#include <string>
#include <vector>

namespace quillon {

#ifdef __ANDROID__
inline constexpr bool kIsMobilePlatform = true;
#else
inline constexpr bool kIsMobilePlatform = false;
#endif

// 32 hexadecimal digits, drawn at first use and kept with the preferences, so that it reveals nothing of the machine.
std::string DeviceIdentifier();
// The country of the user's locale, as in "CN"; empty when the locale names none.
std::string DeviceRegion();

std::string AppVersion();
std::string PackageId();
std::string CompanyName();

enum class AddressFamily { IPv4, IPv6 };

// In the order of the network interfaces.
std::vector<std::string> LocalAddresses(AddressFamily family);

}  // namespace quillon
