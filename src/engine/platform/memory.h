// How the process holds its memory.
#pragma once

namespace quillon {

// Has the allocator reuse large freed blocks instead of handing them back to the system. Every save needs the same few
// again, and touching fresh pages can cost more than filling them.
void KeepFreedMemory();

}  // namespace quillon
