#include "ui/controls/CommandButton.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

bool CommandButton::event(QEvent* event)
{
    // An ambiguous access key (two controls share the letter) still only moves the focus, as in Qt.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool down = isDown() || isChecked();
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    // The default button (the one Enter presses) has a black outline around its edge, as classic buttons do.
    QRect edge = rect();
    if (isDefault() || (autoDefault() && hasFocus())) {
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    const QBrush face(colours.color(QPalette::Button));
    if (down)
        qDrawPlainRect(&painter, edge, colours.color(QPalette::Dark), 1, &face);
    else
        qDrawWinButton(&painter, edge, colours, false, &face);
    if (hasFocus()) {
        // Drawn here rather than by the style, which may fill the face with its own focus colour or show
        // focus only after a key press: a rectangle of every other pixel in the caption's colour.
        const QRect dots = edge.adjusted(3, 3, -3, -3);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(colours.color(QPalette::ButtonText), Qt::Dense4Pattern));
        painter.setBrushOrigin(dots.topLeft());
        painter.drawRect(dots.left(), dots.top(), dots.width(), 1);
        painter.drawRect(dots.left(), dots.bottom(), dots.width(), 1);
        painter.drawRect(dots.left(), dots.top(), 1, dots.height());
        painter.drawRect(dots.right(), dots.top(), 1, dots.height());
        painter.restore();
    }
    // The caption (access-key underline and disabled colour from the style), a pixel lower and to the
    // right while pressed.
    if (down)
        option.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

QPushButton* MakeButton(const char* name, QWidget* parent, const QString& caption)
{
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(true);
    return button;
}
