#pragma once
// Ending the process, and what may end it.
namespace Process
{

// Ends the process at once with status 0, whatever is still pending in the event loop; buffered output
// is written first. The instance lock goes with the process.
[[noreturn]] void End();

// At start: a write to a pipe whose reader has gone (the error output of a program started from a
// pipeline that has ended) fails with an error instead of ending the process. Programs started later
// get the default behaviour back.
void SurviveBrokenPipes();

} // namespace Process
