#include "platform/FontFallbacks.h"

namespace FontFallbacks
{

QStringList For(const QString& family)
{
    // The system's own choice for a missing family is often a narrower or wider face that breaks the
    // layout: the same family first where it is installed, else one of the same width.
    if (family == QLatin1String("MS Sans Serif"))
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")};
    return {family, QStringLiteral("DejaVu Sans")};
}

} // namespace FontFallbacks
