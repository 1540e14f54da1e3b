#include "ui/controls/KeyPress.h"

#include "ui/controls/EditMenu.h"
#include "ui/controls/KeyCodes.h"
#include "ui/controls/LineBox.h"
#include "ui/controls/TextBox.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace KeyPress
{
namespace
{

// Whether the key, given to the box as it is, does what its code says. Ctrl+H, Ctrl+M and Ctrl+Space
// type Backspace, Enter and a space on the classic keyboard, while the box would take them as
// shortcuts or ignore them.
bool DoesItsOwnCode(const QKeyEvent& key, int code)
{
    switch (code) {
    case KeyCodes::Backspace:
        return key.key() == Qt::Key_Backspace;
    case KeyCodes::Enter:
        return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    case KeyCodes::Space:
        return !(key.modifiers() & Qt::ControlModifier);
    default:
        return true;
    }
}

class Filter : public QObject
{
public:
    Filter(QWidget* box, Handler handler) : QObject(box), box_(box), handler_(std::move(handler))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || forwarding_)
            return false;
        if (event->type() == QEvent::KeyPress)
            return OnKey(*static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod)
            return OnCommit(*static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    void Call(int& code)
    {
        if (handler_)
            handler_(code);
    }

    // True when the key was dealt with here and the box must not see it.
    bool OnKey(const QKeyEvent& key)
    {
        const KeyCodes::Typed typed = KeyCodes::FromKeyEvent(key);
        if (typed.kind == KeyCodes::Kind::None)
            return false;
        if (typed.kind == KeyCodes::Kind::Menu)
            return true;
        int code = typed.code;
        Call(code);
        if (code == 0)
            return true;
        if (code == typed.code && DoesItsOwnCode(key, code))
            return false;
        Type(code);
        return true;
    }

    // The box gets the plain key for the code, as if it had been typed that way.
    void Type(int code)
    {
        Qt::Key name = Qt::Key(QChar(code).toUpper().unicode());
        if (code == KeyCodes::Backspace)
            name = Qt::Key_Backspace;
        else if (code == KeyCodes::Enter)
            name = Qt::Key_Return;
        QKeyEvent plain(QEvent::KeyPress, name, Qt::NoModifier, QString(QChar(code)));
        Forward(plain);
    }

    bool OnCommit(const QInputMethodEvent& commit)
    {
        if (commit.commitString().isEmpty())
            return false;
        QString passed;
        for (QChar c : commit.commitString()) {
            const int typed = KeyCodes::FromChar(c);
            int code = typed;
            Call(code);
            if (code == typed)
                passed += c; // a character beyond the code page stays itself
            else if (code != 0)
                passed += QChar(code);
        }
        QInputMethodEvent filtered(commit.preeditString(), commit.attributes());
        filtered.setCommitString(passed, commit.replacementStart(), commit.replacementLength());
        Forward(filtered);
        return true;
    }

    void Forward(QEvent& event)
    {
        forwarding_ = true;
        QCoreApplication::sendEvent(box_, &event);
        forwarding_ = false;
    }

    QWidget* box_;
    Handler handler_;
    bool forwarding_ = false;
};

// Builds the box's own context menu (EditMenu) and takes from each entry the key it names
// after a tab ("&Paste\tCtrl+V") when the rule refuses the code that key types.
class MenuKeys : public QObject
{
public:
    MenuKeys(QWidget* box, Rule takes) : QObject(box), box_(box), takes_(std::move(takes))
    {
        // A multi-line box gets its context-menu requests through its inner area.
        auto* area = qobject_cast<QAbstractScrollArea*>(box);
        receiver_ = area ? area->viewport() : box;
        receiver_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != receiver_ || event->type() != QEvent::ContextMenu ||
            box_->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu* menu = StandardMenu();
        if (!menu)
            return false;
        for (QAction* entry : menu->actions())
            entry->setText(WithoutRefusedKey(entry->text()));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    QMenu* StandardMenu() const
    {
        if (auto* line = qobject_cast<LineBox*>(box_))
            return EditMenu::For(line);
        if (auto* text = qobject_cast<TextBox*>(box_))
            return EditMenu::For(text);
        return nullptr;
    }

    QString WithoutRefusedKey(const QString& text) const
    {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return text;
        const QKeySequence keys(text.mid(tab + 1), QKeySequence::NativeText);
        if (keys.count() != 1)
            return text;
        const QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
        const KeyCodes::Typed typed = KeyCodes::FromKeyEvent(press);
        const bool reachesBox = typed.kind == KeyCodes::Kind::None ||
                                (typed.kind == KeyCodes::Kind::Character && takes_(typed.code));
        return reachesBox ? text : text.left(tab);
    }

    QWidget* box_;
    QWidget* receiver_;
    Rule takes_;
};

} // namespace

void Connect(QWidget* box, Handler handler)
{
    new Filter(box, std::move(handler));
}

void MenuNamesOnlyKeysTaken(QWidget* box, Rule takes)
{
    new MenuKeys(box, std::move(takes));
}

} // namespace KeyPress
