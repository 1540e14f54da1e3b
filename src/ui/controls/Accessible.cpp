#include "ui/controls/Accessible.h"

#include "ui/controls/FrameBox.h"
#include "ui/controls/LabelLines.h"
#include "ui/controls/LineBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/PictureBox.h"
#include "ui/look/Look.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace
{

const char* const ReadingOrderKey = "lumenfoldReadingOrder";
// Set on a check box whose tick screen readers are still to hear (HearTicks).
const char* const ToldCheckedKey = "lumenfoldToldChecked";
// The hidden control that carries a window's notices (Notify).
const char* const NoticeName = "lumenfoldNotice";
// Long enough for a reader to have said the tick (it reads the box's state when it comes to the event,
// not when the event is sent), short enough to be the reply to the key.
constexpr int TickHeardMs = 1500;

// A control lies wholly under an opaque sibling stacked above it: it is loaded and "visible", yet
// nothing of it is on screen (the question window's two offers share one place).
bool Covered(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above && !above->isWindow() && above->isVisible() && above->autoFillBackground() &&
            above->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

QAccessible::State ShownState(QAccessible::State state, const QWidget* widget)
{
    if (Covered(widget))
        state.offscreen = true;
    return state;
}

// A plain container (a window's client area, a text box's inner area) or a panel. A panel is a
// grouping named by the caption painted in its border, not a window.
class Container : public QAccessibleWidget
{
public:
    Container(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* frame = qobject_cast<const FrameBox*>(widget()))
                return frame->Caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // An area that hands its focus to its owner (a text box's inner area) is not a focus target.
        if (widget()->focusProxy()) {
            s.focusable = false;
            s.focused = false;
        }
        return s;
    }

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return Children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Children in reading order: those the window lists first, the others after them as stacked.
    QList<QAccessibleInterface*> Children() const
    {
        QList<QAccessibleInterface*> natural;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* child = QAccessibleWidget::child(i))
                natural.append(child);
        const auto order = widget()->property(ReadingOrderKey).value<QList<QPointer<QWidget>>>();
        QList<QAccessibleInterface*> ordered;
        for (const QPointer<QWidget>& listed : order) {
            for (qsizetype i = 0; i < natural.size(); ++i) {
                if (natural.at(i)->object() == listed.data()) {
                    ordered.append(natural.takeAt(i));
                    break;
                }
            }
        }
        return ordered + natural;
    }
};

// Plain text offered through the text interface, so that a reader can read it by character, word or
// line, as well as by name. A label with a buddy labels that buddy.
class StaticText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    StaticText(QLabel* label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role)
    {
    }

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override { return ShownState(QAccessibleWidget::state(), widget()); }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // Qt's pair reads "the buddy is labelled (by this label)".
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        return found;
    }

    // The text interface: read only, no caret, no selection. The text as drawn: a line break ends its
    // line, and the line is read without it (Orca 43 stops taking keys after it speaks a line that
    // ends in one).
    QString text(int start, int end) const override
    {
        QString drawn = label()->text().mid(start, end - start);
        for (QChar& c : drawn)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
                c = QLatin1Char(' ');
        return drawn;
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where each character is drawn, on the screen, and the lines as drawn: a reader tells the label's
    // lines apart, and from those of the labels beside it.
    QRect characterRect(int offset) const override
    {
        const QRect drawn = LabelLines(label()).CharacterRect(offset);
        return drawn.isNull() ? drawn : QRect(label()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return LabelLines(label()).OffsetAt(label()->mapFromGlobal(point));
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return DrawnLine(type, offset, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        return DrawnLine(type, offset, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        return DrawnLine(type, offset, 1, start, end);
    }
    void scrollToSubstring(int, int) override {}
    // One run of plain text, from the first character to the last.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    // The drawn line `step` lines from the one holding `offset`; other boundaries as Qt finds them.
    QString DrawnLine(QAccessible::TextBoundaryType type, int offset, int step, int* start, int* end) const
    {
        const LabelLines lines(label());
        if (type != QAccessible::LineBoundary || !lines.IsValid()) {
            if (step < 0)
                return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
            if (step > 0)
                return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        }
        *start = *end = -1;
        if (offset == -1)
            offset = characterCount();
        const int line = lines.LineAt(offset);
        if (line < 0 || line + step < 0 || line + step >= lines.LineCount())
            return QString();
        *start = lines.LineStart(line + step);
        *end = lines.LineEnd(line + step);
        return text(*start, *end);
    }
};

// A one-line box, as Qt's own line edit tells it, except that its text is one run of plain text from
// the first character to the last: Qt's run is empty, and a reader that reads the line by its runs
// then drops its last character.
class Line : public QAccessibleWidget,
             public QAccessibleTextInterface,
             public QAccessibleEditableTextInterface
{
public:
    explicit Line(LineBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    LineBox* box() const { return static_cast<LineBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& value) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(value);
        else
            QAccessibleWidget::setText(t, value);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text interface.
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        const QRect drawn = box()->CharacterRect(offset);
        return drawn.isNull() ? drawn : QRect(box()->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = box()->mapFromGlobal(point);
        return box()->rect().contains(at) ? box()->cursorPositionAt(at) : -1;
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(start, end - start, text));
        box()->setCursorPosition(start + static_cast<int>(text.size()));
    }
};

// A link label: a link whose value is the address it opens, with one action that opens it. It takes
// the keyboard focus only where its window's tab order has it.
class Link : public StaticText
{
public:
    explicit Link(LinkLabel* label) : StaticText(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<LinkLabel*>(widget())->Address();
        return StaticText::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // After the reply: the reader is not kept waiting while the page opens.
        if (name == pressAction())
            QTimer::singleShot(0, widget(),
                               [link = static_cast<LinkLabel*>(widget())] { emit link->clicked(); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A check box, as Qt's own tells it, except that its state is checked for as long as screen readers
// are to hear it so (HearTicks).
class TickBox : public QAccessibleWidget
{
public:
    explicit TickBox(QAbstractButton* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAbstractButton* box() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Look::LabelCaption(box()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked() || box()->property(ToldCheckedKey).isValid();
        s.pressed = box()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return {};
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() && widget()->isEnabled())
            box()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A dialog that says whether it is modal, as Qt's own does not.
class Dialog : public QAccessibleWidget
{
public:
    explicit Dialog(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && className == QLatin1String("QDialog"))
        return new Dialog(widget);
    if (!widget || widget->isWindow())
        return nullptr;
    if (widget->objectName() == QLatin1String(NoticeName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QCheckBox"))
        return new TickBox(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("LinkLabel"))
        return new Link(static_cast<LinkLabel*>(widget));
    if (className == QLatin1String("LineBox"))
        return new Line(static_cast<LineBox*>(widget));
    if (className == QLatin1String("FrameBox"))
        return new Container(widget, QAccessible::Grouping);
    if (className == QLatin1String("QLabel") && !qobject_cast<PictureBox*>(widget))
        return new StaticText(static_cast<QLabel*>(widget));
    // A bare frame draws a line; a bare widget only holds others (a filler, as Qt has it, now in reading
    // order).
    if (className == QLatin1String("QFrame") && widget->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("QWidget") && widget->metaObject() == &QWidget::staticMetaObject)
        return new Container(widget, QAccessible::Client);
    return nullptr;
}

// Windows whose showing and hiding screen readers are not told of yet (HoldVisibility).
QSet<const QObject*>& Held()
{
    static QSet<const QObject*> held;
    return held;
}

QAccessible::UpdateHandler& PreviousHandler()
{
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}

void PassOn(QAccessibleEvent* event)
{
    if (QAccessible::UpdateHandler previous = PreviousHandler())
        return previous(event);
    // Qt hands an event to the screen readers only when no handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

void Update(QAccessibleEvent* event)
{
    // A tick taken back before screen readers have said it: they hear of it once they have.
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked &&
        event->object()->property(ToldCheckedKey).isValid() &&
        !static_cast<QAbstractButton*>(event->object())->isChecked())
        return;
    // Nothing of a held window reaches screen readers: what they learn of it while it is not on the
    // screen (hidden, not visible) they keep when it comes.
    if (const auto* widget = qobject_cast<const QWidget*>(event->object()))
        if (!Held().isEmpty() && Held().contains(widget->window()))
            return;
    PassOn(event);
}

void InstallUpdate()
{
    static const bool installed = [] {
        PreviousHandler() = QAccessible::installUpdateHandler(Update);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

namespace Accessible
{

void HoldVisibility(QWidget* window)
{
    InstallUpdate();
    Held().insert(window);
}

void ReleaseVisibility(QWidget* window)
{
    if (!window->isVisible() || !Held().remove(window))
        return;
    QAccessibleEvent shown(window, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ForgetVisibility(QWidget* window)
{
    Held().remove(window);
}

void Install()
{
    QAccessible::installFactory(Factory);
}

void HearTicks(QAbstractButton* box)
{
    InstallUpdate();
    auto* hold = new QTimer(box);
    hold->setSingleShot(true);
    hold->setInterval(TickHeardMs);
    QObject::connect(box, &QAbstractButton::toggled, hold, [box, hold](bool checked) {
        if (!checked)
            return;
        box->setProperty(ToldCheckedKey, true);
        hold->start();
    });
    QObject::connect(hold, &QTimer::timeout, box, [box] {
        box->setProperty(ToldCheckedKey, QVariant());
        if (box->isChecked())
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent cleared(box, changed);
        QAccessible::updateAccessibility(&cleared);
    });
}

void Notify(QWidget* window, const QString& words)
{
    auto* notice = window->findChild<QWidget*>(QLatin1String(NoticeName), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(QLatin1String(NoticeName));
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide();
    }
    notice->setAccessibleName(words);
    // A notice that shows is what a reader says by itself, wherever the keyboard is.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void SetReadingOrder(QWidget* container, const QList<QWidget*>& order)
{
    QList<QPointer<QWidget>> kept;
    for (QWidget* widget : order)
        kept.append(widget);
    container->setProperty(ReadingOrderKey, QVariant::fromValue(kept));
}

} // namespace Accessible
