/*
 * Builds the right-click edit menu for a LineBox or a TextBox, offering the same entries and
 * wording as the toolkit's own menus. Text gives each entry its translated caption with the key
 * after a tab. Add creates the action, names it, enables it from the box's current state, adds a
 * theme icon and wires it to a lambda that acts on the box. Paste's enabled state comes from
 * MayPaste, which asks Selection about the clipboard. Each For overload reads the box's state
 * once, when the menu is built, so the caller should build a fresh menu for each request.
 */
#include "ui/controls/EditMenu.h"

#include "platform/Selection.h"
#include "ui/controls/LineBox.h"
#include "ui/controls/TextBox.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QTextDocument>

namespace EditMenu
{
namespace
{

// The entry's text as the toolkit words it (in the toolkit's own translation context), with the key
// after a tab unless the application hides keys in context menus.
QString Text(const char* context, const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    // Using the toolkit's own translation context picks up its installed translations of these
    // same source strings; with none, the text stays as given.
    QString shown = QCoreApplication::translate(context, text);
    // UnknownKey means no key is shown, which is how the Delete entries get a bare caption.
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        shown += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

// Run can be any callable; passing box as the connection's context means the connection is dropped
// if the box is destroyed first.
template <class Run>
void Add(QMenu* menu, QObject* box, const QString& text, const char* name, bool enabled, Run run)
{
    QAction* entry = menu->addAction(text);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setEnabled(enabled);
    // The icon is looked up by the entry's object name, such as "edit-copy"; if the theme has no
    // such icon, the entry stays text only.
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull())
        entry->setIcon(icon);
    QObject::connect(entry, &QAction::triggered, box, run);
}

bool MayPaste()
{
    return Selection::MayHoldText(QClipboard::Clipboard);
}

} // namespace

QMenu* For(LineBox* box)
{
    static constexpr char Context[] = "QLineEdit";
    // The menu is parented to the box, so it is deleted with the box even if the caller never
    // deletes it.
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !box->isReadOnly();
    // Cut and Copy need a selection in Normal echo mode; a Password box with a selection enables
    // Delete but neither Cut nor Copy.
    const bool shownSelection = box->hasSelectedText() && box->echoMode() == QLineEdit::Normal;
    if (editable) {
        Add(menu, box, Text(Context, "&Undo", QKeySequence::Undo), "edit-undo", box->isUndoAvailable(),
            [box] { box->undo(); });
        Add(menu, box, Text(Context, "&Redo", QKeySequence::Redo), "edit-redo", box->isRedoAvailable(),
            [box] { box->redo(); });
        menu->addSeparator();
        Add(menu, box, Text(Context, "Cu&t", QKeySequence::Cut), "edit-cut", shownSelection,
            [box] { box->cut(); });
    }
    Add(menu, box, Text(Context, "&Copy", QKeySequence::Copy), "edit-copy", shownSelection,
        [box] { box->copy(); });
    if (editable) {
        Add(menu, box, Text(Context, "&Paste", QKeySequence::Paste), "edit-paste", MayPaste(),
            [box] { box->Paste(QClipboard::Clipboard); });
        Add(menu, box, Text(Context, "Delete"), "edit-delete", box->hasSelectedText(), [box] { box->del(); });
    }
    menu->addSeparator();
    Add(menu, box, Text(Context, "Select All", QKeySequence::SelectAll), "edit-select-all",
        !box->text().isEmpty() && box->selectedText() != box->text(), [box] { box->selectAll(); });
    return menu;
}

QMenu* For(TextBox* box)
{
    static constexpr char Context[] = "QWidgetTextControl";
    auto* menu = new QMenu(box);
    const bool editable = !box->isReadOnly();
    const bool selection = box->textCursor().hasSelection();
    if (editable) {
        Add(menu, box, Text(Context, "&Undo", QKeySequence::Undo), "edit-undo",
            box->document()->isUndoAvailable(), [box] { box->undo(); });
        Add(menu, box, Text(Context, "&Redo", QKeySequence::Redo), "edit-redo",
            box->document()->isRedoAvailable(), [box] { box->redo(); });
        menu->addSeparator();
        Add(menu, box, Text(Context, "Cu&t", QKeySequence::Cut), "edit-cut", selection,
            [box] { box->cut(); });
    }
    Add(menu, box, Text(Context, "&Copy", QKeySequence::Copy), "edit-copy", selection,
        [box] { box->copy(); });
    if (editable) {
        Add(menu, box, Text(Context, "&Paste", QKeySequence::Paste), "edit-paste", MayPaste(),
            [box] { box->Paste(QClipboard::Clipboard); });
        Add(menu, box, Text(Context, "Delete"), "edit-delete", selection,
            [box] { box->textCursor().removeSelectedText(); });
    }
    menu->addSeparator();
    Add(menu, box, Text(Context, "Select All", QKeySequence::SelectAll), "edit-select-all",
        !box->document()->isEmpty(), [box] { box->selectAll(); });
    return menu;
}

} // namespace EditMenu
