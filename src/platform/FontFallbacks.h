#pragma once
// The typefaces that stand in for a family the windows name, where the system may lack it. Windows has
// Verdana and MS Sans Serif; other systems seldom do.
#include <QString>
#include <QStringList>

namespace FontFallbacks
{

// The families to try, best first, when `family` itself is missing; empty where the system has it.
QStringList For(const QString& family);

} // namespace FontFallbacks
