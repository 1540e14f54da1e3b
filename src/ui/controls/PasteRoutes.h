#pragma once
// Which keys and clicks paste into a text box, and from where, as the toolkit's own boxes take them:
// Ctrl+V and Shift+Insert the clipboard; Ctrl+Shift+Insert and a middle click the primary selection,
// where the window system has one. The boxes read the text themselves (platform/Selection.h) instead
// of letting the toolkit wait for it.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

namespace PasteRoutes
{

inline bool HasPrimarySelection()
{
    return QGuiApplication::clipboard()->supportsSelection();
}

// Where the key pastes from, if it pastes.
inline std::optional<QClipboard::Mode> FromKey(const QKeyEvent& key)
{
    if (!key.matches(QKeySequence::Paste))
        return std::nullopt;
    if (key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        HasPrimarySelection())
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

} // namespace PasteRoutes
