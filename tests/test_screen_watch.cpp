// A window or message box that a change of the screens left off them (an output switched off or made
// smaller while the program runs) comes back to the centre of the primary screen; one a screen still
// holds stays where it is, and so does one larger than the screen whose corner is on it. The screens'
// own signals are driven for real by the end-to-end tests (hostile_world.py, output_changes).
#include "support/TestEnvironment.h"

#include "app/ScreenWatch.h"
#include "ui/forms/Form.h"
#include "ui/look/ScreenArea.h"

#include <QMessageBox>
#include <QScreen>

namespace
{

QString Describe(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class ScreenWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void bringBack_data()
    {
        QTest::addColumn<bool>("box");   // a message box, else a plain window
        QTest::addColumn<QSize>("size"); // of a plain window; in screens (1: the screen's size)
        QTest::addColumn<QPoint>("at");  // in screens from the screen's top-left corner, in 1/8ths
        QTest::addColumn<bool>("moves");
        // clang-format off
        QTest::newRow("on the screen")                << false << QSize(4, 4) << QPoint(1, 1)   << false;
        QTest::newRow("past the right edge")          << false << QSize(4, 4) << QPoint(6, 1)   << true;
        QTest::newRow("below the screen")             << false << QSize(4, 4) << QPoint(1, 40)  << true;
        QTest::newRow("larger, corner on the screen") << false << QSize(10, 10) << QPoint(0, 0) << false;
        QTest::newRow("larger, corner inside")        << false << QSize(10, 10) << QPoint(1, 1) << true;
        QTest::newRow("message box off the screen")   << true  << QSize()     << QPoint(40, 40) << true;
        QTest::newRow("message box on the screen")    << true  << QSize()     << QPoint(1, 1)   << false;
        // clang-format on
    }
    void bringBack()
    {
        QFETCH(bool, box);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(bool, moves);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto eighths = [&screen](int x, int y) {
            return QPoint(screen.width() * x / 8, screen.height() * y / 8);
        };
        std::unique_ptr<QWidget> window;
        if (box) {
            window = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("ZK Lumenfold"),
                                                   QStringLiteral("A message."), QMessageBox::Ok);
        } else {
            window = std::make_unique<QWidget>();
            const QPoint extent = eighths(size.width(), size.height());
            window->setFixedSize(extent.x(), extent.y());
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPoint placed = screen.topLeft() + eighths(at.x(), at.y());
        window->move(placed);
        QTRY_COMPARE(window->pos(), placed);

        ScreenWatch::BringBack();
        if (!moves) {
            QTest::qWait(50);
            QCOMPARE(window->pos(), placed);
            return;
        }
        // Placed by its inside: the offscreen platform's frame is its own, unknown to the program, and
        // the platform keeps that frame from crossing the screen's top-left corner.
        QTRY_VERIFY2(Look::Holds(screen, window->frameGeometry()),
                     qPrintable(Describe(window->frameGeometry())));
        if (window->width() <= screen.width() && window->height() <= screen.height())
            QCOMPARE(window->geometry().topLeft(), FormLife::CentredIn(screen, window->size()));
    }
};

LUMENFOLD_TEST_MAIN(ScreenWatchTest)
#include "test_screen_watch.moc"
