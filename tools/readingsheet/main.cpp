// Shows the real reading window for chosen readings and lays the windows side by side, each at 1:1, in
// one picture: docs/reading-window-cards.png. The program itself draws its reading at random; here the
// question window is driven as a user would (a question typed, "Get My Lumenfold Reading" clicked) with
// the draw fixed to each chosen reading, and every reading window is taken with QWidget::grab.
//
//   lumenfold_readingsheet <output.png> <reading> [<reading> ...]     readings 1..21
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, with its own empty settings, so
// no reminder or second-copy message comes up. tools/reading-sheet.sh builds and runs it.
#include "reading/RandomSource.h"
#include "reading/modLumenfold.h"
#include "shell/Startup.h"
#include "shell/services/Platform.h"
#include "ui/Form.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct Shot {
    int reading;
    QImage window;
};

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// One reading as the user asks for it; the reading window as it then stands.
QImage TakeReading(int reading)
{
    frmMain& main = form<frmMain>();
    main.txtName->setPlainText(QStringLiteral("WHAT DOES THIS CARD HOLD FOR ME"));
    // DrawReading maps r to reading int(21 r) + 1: its next value is the middle of reading's slice, the
    // values after it (the farewell window's pick) come from the program's generator again.
    modLumenfold::CurrentRandomSource().next = [r = (static_cast<float>(reading) - 0.5f) / 21.0f,
                                                generator = modLumenfold::ProgramRandomSource().next,
                                                drawn = false]() mutable {
        if (drawn)
            return generator();
        drawn = true;
        return r;
    };
    main.cmdCalculate->click();
    Settle();
    frmDisplay& display = form<frmDisplay>();
    if (!display.isVisible() || display.lblTarotCard->text() != modLumenfold::CardNames[reading])
        throw std::runtime_error("the reading window did not come up with reading " +
                                 std::to_string(reading));
    QImage window = display.grab().toImage();
    display.cmdBack->click();
    Settle();
    return window;
}

// The windows in two columns, each under its caption, on a plain ground; nothing is scaled.
QImage Sheet(const std::vector<Shot>& shots)
{
    const int margin = 16, gap = 16, caption = 26, columns = 2;
    int cellWidth = 0, cellHeight = 0;
    for (const Shot& shot : shots) {
        cellWidth = std::max(cellWidth, shot.window.width());
        cellHeight = std::max(cellHeight, shot.window.height());
    }
    const int count = static_cast<int>(shots.size());
    const int cols = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    QImage sheet(2 * margin + cols * cellWidth + (cols - 1) * gap,
                 2 * margin + rows * (caption + cellHeight) + (rows - 1) * gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x26, 0x24, 0x2c));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xe8, 0xe2, 0xd4));
    for (int i = 0; i < count; ++i) {
        const Shot& shot = shots[static_cast<std::size_t>(i)];
        const int x = margin + (i % columns) * (cellWidth + gap);
        const int y = margin + (i / columns) * (caption + cellHeight + gap);
        p.drawText(QPoint(x, y + 17),
                   QStringLiteral("Reading %1: %2 with %3, shown 1:1")
                       .arg(shot.reading)
                       .arg(modLumenfold::CardNames[shot.reading], modLumenfold::CrystalNames[shot.reading]));
        p.drawImage(QPoint(x, y + caption), shot.window);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.png> <reading 1..21> ...\n", argv[0]);
        return 2;
    }
    // Settings and the single-copy lock of a fresh user, so the question window comes up alone.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/lumenfold-sheet-XXXXXX"));
    QFile::setPermissions(home.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    // Nothing here may wait for a user: a message box would be a fault.
    Platform::CurrentHooks().msgBox = [](const QString& text, Platform::MsgIcon, Platform::MsgButtons) {
        throw std::runtime_error("unexpected message: " + text.toStdString());
        return Platform::MsgAnswer::OK;
    };
    Platform::CurrentHooks().openUrl = [](const QString&) {};

    std::vector<int> readings;
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int reading = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || reading < 1 || reading > 21) {
            std::fprintf(stderr, "not a reading 1..21: %s\n", argv[i]);
            return 2;
        }
        readings.push_back(reading);
    }
    int status = 0;
    try {
        Startup::PrepareApplication();
        Startup::StartApplication();
        Settle();
        std::vector<Shot> shots;
        for (const int reading : readings)
            shots.push_back({reading, TakeReading(reading)});
        const QString out = QString::fromLocal8Bit(argv[1]);
        if (!Sheet(shots).save(out, "png"))
            throw std::runtime_error("cannot write " + out.toStdString());
        std::printf("%s\n", qPrintable(out));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumenfold_readingsheet: %s\n", error.what());
        status = 1;
    }
    std::fflush(stdout);
    // The program's windows end only through its farewell; this tool just stops, leaving nothing behind.
    home.remove();
    std::_Exit(status);
}
