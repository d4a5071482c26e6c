// The replies that are the same for every player, made from the resources.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The server information, with its bare paths made addresses under `origin`.
std::string InfoDocument(std::string_view origin);
std::string TimeDocument();
std::string WordsDocument();
// A file of "resources/server", as it stands.
std::string ServerFile(std::string_view name);

}  // namespace quillon
