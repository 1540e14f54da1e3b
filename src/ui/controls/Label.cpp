/*
 * Creates a word-wrapping, top-left-aligned label with a name and parent, its caption passed
 * through Look::LabelCaption.
 */
#include "ui/controls/Label.h"

#include "ui/look/Look.h"

QLabel* MakeLabel(const char* name, QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(Look::LabelCaption(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
