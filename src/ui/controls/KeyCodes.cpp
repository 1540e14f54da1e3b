#include "ui/controls/KeyCodes.h"

#include <QKeyEvent>

namespace KeyCodes
{

int FromChar(QChar c)
{
    return c.unicode() <= 0xFF ? c.unicode() : '?';
}

Typed FromKeyEvent(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    // With Ctrl, Backspace types DEL (127), Enter a line feed (10) and Space a space, as on the classic
    // keyboard layout; Ctrl+H and Ctrl+M (8 and 13) follow from the letters below.
    switch (key) {
    case Qt::Key_Escape:
        return {Kind::Character, Escape};
    case Qt::Key_Backspace:
        return {Kind::Character, ctrl && !alt ? Delete : Backspace};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Kind::Character, ctrl && !alt ? LineFeed : Enter};
    case Qt::Key_Space:
        if (ctrl && !alt)
            return {Kind::Character, Space};
        break;
    default:
        break;
    }
    if (key >= 0x01000000 && key != Qt::Key_unknown) // Tab, arrows, Home, End, Delete, function keys
        return {Kind::None, 0};
    if (alt && !ctrl)
        return {Kind::Menu, 0};
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return {Kind::Character, key - Qt::Key_A + 1};
    const QString text = event.text();
    if (text.isEmpty())
        return {Kind::None, 0};
    return {Kind::Character, FromChar(text.front())};
}

} // namespace KeyCodes
