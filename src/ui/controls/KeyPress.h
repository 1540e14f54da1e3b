#pragma once
// Hands a text box's KeyPress handler every character typed into the box, as the classic single-byte
// code (KeyCodes), before the box sees it. The handler may leave the code alone, set it to 0 to drop
// the key, or change it to type another character instead. Keys that type nothing (arrows, Tab,
// function keys) go to the box unasked; Alt with a key is a menu or access-key stroke and never types.
// Text an input method commits goes through the handler one character at a time. Pastes and drops
// are not typed and not seen.
#include <functional>

class QWidget;

namespace KeyPress
{

// KeyAscii: the typed character's single-byte code; set to 0 to drop the key.
using Handler = std::function<void(int& KeyAscii)>;

// For as long as the box (a QLineEdit or a QPlainTextEdit) lives. Without a handler the keys just do
// what their codes do: Ctrl+H deletes as Backspace, Ctrl+M starts a line as Enter, Ctrl+Space types a
// space.
void Connect(QWidget* box, Handler handler = {});

template <class Window> void Connect(QWidget* box, Window* window, void (Window::*handler)(int&))
{
    Connect(box, [window, handler](int& KeyAscii) { (window->*handler)(KeyAscii); });
}

// Whether a box's handler lets a code through, asked without typing anything.
using Rule = std::function<bool(int KeyAscii)>;

// The box's context menu (of a LineBox or a TextBox, see EditMenu) keeps its entries (they put text in
// without typing it) but names the key of an entry only when the rule lets that key through: a box that
// refuses Ctrl+V does not offer it beside Paste.
void MenuNamesOnlyKeysTaken(QWidget* box, Rule takes);

} // namespace KeyPress
