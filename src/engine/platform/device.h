// What the game may know of the device and of its own build.
#pragma once

#include <string>
#include <vector>

namespace quillon {

enum class Platform { Desktop, Android, IPhone };

#if defined(__ANDROID__)
inline constexpr Platform kPlatform = Platform::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr Platform kPlatform = Platform::IPhone;
#else
inline constexpr Platform kPlatform = Platform::Desktop;
#endif

inline constexpr bool kIsMobilePlatform = kPlatform != Platform::Desktop;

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
