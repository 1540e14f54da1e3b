#pragma once
// A text box's context menu: the toolkit's own entries (Undo, Redo, Cut, Copy, Paste, Delete, Select
// All, with their keys after a tab), built without asking the program that holds the clipboard
// whether it holds text. The toolkit asks, and waits for the answer with the window frozen; here Paste
// is offered whenever some program holds the clipboard, and a paste that brings nothing does nothing.
class QMenu;
class LineBox;
class TextBox;

namespace EditMenu
{

// A new menu, owned by the caller, whose entries act on the box.
QMenu* For(LineBox* box);
QMenu* For(TextBox* box);

} // namespace EditMenu
