// Saves what the window shows as "screenshot.png" in the storage folder.
#pragma once

#include <string>

#include "services/network/network_tool.h"

namespace quillon::CaptureTool {

// The file's path, or the empty text when it could not be saved.
std::string FullScreen();
// The same over two frames. `handler` is told whether it was saved, and the path.
void FullScreen(Behaviour& host, ToolEvent<std::string> handler);

}  // namespace quillon::CaptureTool
