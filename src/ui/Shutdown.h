#pragma once

namespace modHelp
{
// Unloads every loaded window, hidden ones too, each running its own unload handling, then ends the
// process at once. A request made again from inside an unload handling ends the process there.
void UnloadAllAndEnd();
} // namespace modHelp
