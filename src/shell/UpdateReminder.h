#pragma once

namespace modHelp
{

// At start-up: offers the download page when the last reminder (or the first start) lies more than 14 days
// away from today, in either direction. Never reports a failure.
void CheckUpdateReminder();

} // namespace modHelp
