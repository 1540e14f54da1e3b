#include "platform/Selection.h"

#include <QGuiApplication>
#include <QMimeData>

// The Windows clipboard hands over what another program put there without waiting on that program
// (delayed rendering aside, which plain text of the programs in use does not do): the toolkit's
// clipboard answers at once. Windows has no primary selection; it reads as empty.
namespace Selection
{

void ReadText(QClipboard::Mode mode, QObject*, Take take)
{
    take(QGuiApplication::clipboard()->text(mode));
}

bool MayHoldText(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data && data->hasText();
}

} // namespace Selection
