#include "platform/FontFallbacks.h"

// Verdana and MS Sans Serif come with Windows: they are used as named, with nothing in their stead.
namespace FontFallbacks
{

QStringList For(const QString&)
{
    return {};
}

} // namespace FontFallbacks
