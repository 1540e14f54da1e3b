#pragma once
// A frame with an optional caption in its top border.
#include <QFrame>

class FrameBox : public QFrame
{
    Q_OBJECT
public:
    enum class Edge { Standard, Flat };
    FrameBox(const char* name, QWidget* parent, Edge edge, const QString& caption = QString());
    // The caption as painted.
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    QString caption_;
};
