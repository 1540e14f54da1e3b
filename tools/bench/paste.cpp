// Pastes a long single line of letters into the question box and into the farewell window's boxes with
// Shift+Insert, as a user does, and times each paste from the key to the window painted again.
//
//   lumenfold_paste [--sizes 65536,262144,1048576]
// Prints one line per box and size: PASTE box=<name> chars=<pasted> kept=<in the box> ms=<time>.
#include "Probe.h"

#include "app/Startup.h"
#include "shell/Desktop.h"
#include "ui/forms/Form.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace
{

qsizetype LengthOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text().size();
    return static_cast<QPlainTextEdit*>(box)->toPlainText().size();
}

void Clear(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    else
        static_cast<QPlainTextEdit*>(box)->clear();
}

// Pastes `text` into `box` and returns the milliseconds until the box's window has painted.
double PasteMs(QWidget* box, const QString& text)
{
    Clear(box);
    QGuiApplication::clipboard()->setText(text);
    box->window()->activateWindow();
    box->setFocus();
    QCoreApplication::processEvents();
    const std::int64_t start = Bench::NowNs();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    box->window()->repaint();
    QCoreApplication::processEvents();
    return double(Bench::NowNs() - start) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QList<qsizetype> sizes{65536, 262144, 1048576};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--sizes") == 0) {
            sizes.clear();
            for (const QByteArray& n : QByteArray(argv[i + 1]).split(','))
                sizes.append(n.toLongLong());
        }
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumenfold"));
    auto& hooks = Desktop::CurrentHooks();
    hooks.msgBox = [](const QString&, Desktop::MsgIcon, Desktop::MsgButtons) {
        return Desktop::MsgAnswer::OK;
    };
    hooks.openUrl = [](const QString&) {};
    hooks.endProcess = [] {};
    hooks.previousInstance = [] { return false; };
    Startup::PrepareApplication();

    form<frmMain>().Show();
    form<frmFarewell>().Show();
    const QList<QPair<const char*, QWidget*>> boxes{
        {"question", form<frmMain>().txtName},
        {"farewell-name", form<frmFarewell>().txtName},
        {"farewell-message", form<frmFarewell>().txtMessage},
    };
    for (const qsizetype size : sizes) {
        QString line;
        line.reserve(size);
        for (qsizetype i = 0; i < size; ++i)
            line.append(QChar(u'A' + char16_t(i % 26)));
        for (const auto& [name, box] : boxes) {
            const double ms = PasteMs(box, line);
            std::printf("PASTE box=%s chars=%lld kept=%lld ms=%.1f\n", name, (long long)size,
                        (long long)LengthOf(box), ms);
            std::fflush(stdout);
        }
    }
    return 0;
}
