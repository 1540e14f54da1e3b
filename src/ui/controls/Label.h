#pragma once
#include <QLabel>

// A plain label named and parented in one go.
QLabel* MakeLabel(const char* name, QWidget* parent, const QString& caption);
