#pragma once
// The text another program offers for pasting (the clipboard, or on X11 also the primary selection),
// read without waiting on that program. On X11 the text comes from the program that holds the
// selection, which may never answer or answer slowly; the toolkit would wait for it with the window
// frozen, for seconds per request. Here the window stays live meanwhile, and a holder that keeps it
// waiting longer than `Patience` (per answer, so a long transfer that keeps going is not cut) gets its
// paste dropped. Elsewhere the toolkit's clipboard answers at once and is asked directly.
#include <QClipboard>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace Selection
{

// How long the holder of the selection may take over each answer.
inline constexpr std::chrono::milliseconds Patience{1000};

// Receives the text, or a null string when there was none, it came too late or could not be read.
using Take = std::function<void(const QString& text)>;

// Asks for the text of the clipboard (QClipboard::Clipboard) or the primary selection
// (QClipboard::Selection) and hands it to `take` later, from the event loop, unless `receiver` is
// gone by then. Where the answer needs no other program (the text is this program's own, or the
// window system answers at once) `take` is called before this returns.
void ReadText(QClipboard::Mode mode, QObject* receiver, Take take);

// Whether the clipboard or the primary selection may hold text, decided without asking the program
// that holds it: some program holds it, or this one holds text there.
bool MayHoldText(QClipboard::Mode mode);

} // namespace Selection
