// The control tables: a row names its control by its member, so a misspelt name does not compile; a row
// whose control is not made yet, or that asks a control for what it cannot show, stops the program at
// once, in every build, rather than leave a control unplaced or undressed. What a row says of a label's
// size, an edge and the stacking is what the window shows.
#include "support/TestEnvironment.h"
#include "ui/look/Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Look;

namespace
{

// A forum-link-like text: two lines at 331 pixels, one line far wider than 120.
const QString Text =
    QStringLiteral("Click here to visit www.orrisel.example, the most popular discussion forum online!");

// The colour a grabbed widget shows at a logical pixel: the device pixel at its centre, whatever the
// screen's scale.
QColor Logical(const QImage& image, QPoint at)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                            static_cast<int>((at.y() + 0.5) * ratio));
}

// Black, or at a fractional scale (1.25: a 19-pixel box is 23.75 screen pixels high) nearly so: an edge
// that falls between screen pixels is shared by two, as Qt draws it.
bool IsBlack(const QColor& colour, qreal ratio)
{
    if (qFuzzyCompare(ratio, std::round(ratio)))
        return colour == QColor(Qt::black);
    return std::max({colour.red(), colour.green(), colour.blue()}) <= 0x40;
}

// The first logical pixel inside a one-pixel edge whose screen pixels are its own: the next one, or at a
// fractional scale the one after, as the edge's last screen pixel is shared with the inside.
int Inside(const QImage& image)
{
    return qFuzzyCompare(image.devicePixelRatio(), std::round(image.devicePixelRatio())) ? 1 : 2;
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is applied in a child process: a refused row ends it with the abort of qFatal.
    void rowsThatCannotBeShownStop_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("stops");
        QTest::newRow("a made label") << 0 << false;
        QTest::newRow("a control not made yet") << 1 << true;
        QTest::newRow("a button fitted to its text") << 2 << true;
        QTest::newRow("a button with an alignment") << 3 << true;
        QTest::newRow("a button with a flat edge") << 4 << true;
        QTest::newRow("a label with a flat edge") << 5 << false;
    }
    void rowsThatCannotBeShownStop()
    {
        QFETCH(int, row);
        QFETCH(bool, stops);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Qt's own report of the fatal message and a plain abort, without the test runner's crash
            // report (which would ask a debugger for a stack trace).
            qInstallMessageHandler(nullptr);
            std::signal(SIGABRT, SIG_DFL);
            QWidget window;
            window.setObjectName(QStringLiteral("frmTest"));
            auto* before = new QLabel(&window);
            auto* label = new QLabel(QStringLiteral("Tarot Card"), &window);
            auto* button = new QPushButton(QStringLiteral("&OK"), &window);
            const QRect at(8, 16, 73, 17);
            const Row rows[] = {
                {.control = label, .at = at},
                {.control = nullptr, .at = at},
                {.control = button, .at = at, .fit = Fit::Text},
                {.control = button, .at = at, .align = Centred},
                {.control = button, .at = at, .border = Border::Flat},
                {.control = label, .at = at, .border = Border::Flat},
            };
            Apply({{.control = before, .at = {0, 0, 8, 8}}, rows[row]});
            ::_exit(rows[row].control->geometry() == at ? 0 : 3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (stops)
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, qPrintable(QString::number(status)));
        else
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    }

    void labelsFitAsTheRowSays_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("rowWidth");
        QTest::newRow("box") << int(Fit::Box) << 331;
        QTest::newRow("one line") << int(Fit::OneLine) << 120;
        QTest::newRow("text") << int(Fit::Text) << 120;
        QTest::newRow("text within a wide row") << int(Fit::TextWithin) << 900;
        QTest::newRow("text within a narrow row") << int(Fit::TextWithin) << 0;
        QTest::newRow("height") << int(Fit::Height) << 331;
    }
    void labelsFitAsTheRowSays()
    {
        QFETCH(int, fit);
        QFETCH(int, rowWidth);
        QWidget window;
        auto* label = new QLabel(Text, &window);
        label->setWordWrap(true);
        const QFont font = Verdana(8.25, Bold | Underline);
        // The text's width on one line, measured apart from the label.
        const int oneLine = QFontMetrics(font).horizontalAdvance(Text);
        if (rowWidth == 0)
            rowWidth = oneLine * 97 / 100; // within reach of the tightened letter spacing
        Apply({{.control = label, .at = {10, 4, rowWidth, 26}, .font = font, .fit = Fit(fit)}});

        QCOMPARE(label->pos(), QPoint(10, 4));
        switch (Fit(fit)) {
        case Fit::Box:
            QCOMPARE(label->size(), QSize(rowWidth, 26));
            QVERIFY(label->wordWrap());
            break;
        case Fit::OneLine:
            QCOMPARE(label->size(), QSize(rowWidth, 26));
            QVERIFY(!label->wordWrap());
            break;
        case Fit::Text:
            // Exactly its text on one line, whatever the row's box.
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->width(), oneLine);
            QCOMPARE(label->height(), QFontMetrics(font).height());
            break;
        case Fit::TextWithin:
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->height(), QFontMetrics(font).height());
            QVERIFY2(label->width() <= rowWidth, qPrintable(QString::number(label->width())));
            // Tightened only where the text would not fit: a wide row keeps the font's own spacing.
            if (rowWidth > oneLine)
                QCOMPARE(label->width(), oneLine);
            else
                QVERIFY(label->font().letterSpacing() < 100);
            break;
        case Fit::Height: {
            // The row's width; two lines high, as the wrapped text needs, and it stays so.
            QCOMPARE(label->width(), rowWidth);
            const QFontMetrics metrics(font);
            QCOMPARE(label->height(),
                     metrics.boundingRect(QRect(0, 0, rowWidth, 1000), Qt::TextWordWrap, Text).height());
            QVERIFY(label->height() >= 2 * metrics.lineSpacing() &&
                    label->height() < 3 * metrics.lineSpacing());
            QCOMPARE(label->minimumHeight(), label->maximumHeight());
            break;
        }
        }
    }

    // A flat edge is one black line, also around a box whose text is white, with the row's background
    // inside it; under Qt's scaling the line is one logical pixel wide.
    void flatBordersAreOneBlackLine()
    {
        QWidget window;
        auto* many = new QPlainTextEdit(&window);
        many->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* one = new QLineEdit(&window);
        auto* picture = new QLabel(&window);
        const QColor teal = Banner;
        Apply({
            {.control = many, .at = {0, 0, 100, 40}, .fore = White, .back = teal, .border = Border::Flat},
            {.control = one,
             .at = {0, 50, 100, 19},
             .fore = Qt::black,
             .back = White,
             .border = Border::Flat},
            {.control = picture, .at = {0, 80, 40, 40}, .border = Border::Flat},
        });
        for (QWidget* box :
             {static_cast<QWidget*>(many), static_cast<QWidget*>(one), static_cast<QWidget*>(picture)}) {
            const QImage image = box->grab().toImage();
            const QString name = QString::fromLatin1(box->metaObject()->className());
            const int w = box->width(), h = box->height();
            for (const QPoint edge : {QPoint(0, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
                QVERIFY2(IsBlack(Logical(image, edge), image.devicePixelRatio()),
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(name)
                                        .arg(edge.x())
                                        .arg(edge.y())
                                        .arg(Logical(image, edge).name())));
            // One line only: the pixel inside it is the background already.
            const QColor inside = Logical(image, {Inside(image), h / 2});
            QVERIFY2(inside != QColor(Qt::black), qPrintable(name));
        }
        const QImage manyImage = many->grab().toImage(), oneImage = one->grab().toImage();
        QCOMPARE(Logical(manyImage, {Inside(manyImage), Inside(manyImage)}), teal);
        QCOMPARE(Logical(oneImage, {Inside(oneImage), 9}), QColor(White));
    }

    // Among siblings a row listed earlier lies in front, whatever the order the controls were made.
    void earlierRowsLieInFront()
    {
        QWidget window;
        window.resize(200, 100);
        auto* under = new QLabel(&window);
        auto* over = new QLabel(&window);
        Apply({
            {.control = under, .at = {0, 0, 100, 50}, .back = Qt::black},
            {.control = over, .at = {0, 0, 100, 50}, .back = Qt::white},
        });
        QCOMPARE(window.childAt(50, 25), under);
        Apply({
            {.control = over, .at = {0, 0, 100, 50}},
            {.control = under, .at = {0, 0, 100, 50}},
        });
        QCOMPARE(window.childAt(50, 25), over);
    }
};

LUMENFOLD_TEST_MAIN(LookTest)
#include "test_look.moc"
