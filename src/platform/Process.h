#pragma once
// Ending the process.
namespace Process
{

// Ends the process at once with status 0, whatever is still pending in the event loop; buffered output
// is written first. The instance lock goes with the process.
[[noreturn]] void End();

} // namespace Process
