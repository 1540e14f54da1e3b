#include "ui/controls/ScrollView.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

ScrollView::ScrollView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrollView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

int ScrollView::BarThickness() const
{
    // What the scroll area lays its bars out by.
    return std::max(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
}

void ScrollView::Take(const Look::ScrolledView& view)
{
    // Decided here, not by the scroll area, which would count a bar's room again when the view is
    // exactly the content's size one way.
    setHorizontalScrollBarPolicy(view.across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(view.downwards ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(view.size);
}
