// Shows the real reading window for chosen readings and lays the windows side by side, each at 1:1, in
// one picture: docs/reading-window-cards.png. The program itself draws its reading at random; here the
// question window is driven as a user would (a question typed, "Get My Lumenfold Reading" clicked) with
// the draw fixed to each chosen reading, and every reading window is taken with QWidget::grab.
//
//   lumenfold_readingsheet <output.png> <reading> [<reading> ...]     readings 1..21
//   lumenfold_readingsheet --densities <output.png> <reading>          one reading at 1x and at 2x
//
// With --densities the same reading window is shown on a screen at Qt's scale 1 and on one at scale 2
// (QT_SCALE_FACTOR, one process each: the scale is fixed when a process starts) and both are laid side by
// side pixel for pixel, so the 2x window is twice as large and shows the 2x pictures.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, with its own empty settings, so
// no reminder or second-copy message comes up. tools/reading-sheet.sh builds and runs it.
#include "app/Startup.h"
#include "reading/RandomSource.h"
#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "ui/forms/Form.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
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
    window.setDevicePixelRatio(1); // laid out pixel for pixel, whatever the screen's scale
    display.cmdBack->click();
    Settle();
    return window;
}

// The windows in two columns, each under its caption, on a plain ground; nothing is scaled.
QImage Sheet(const std::vector<Shot>& shots, const std::vector<QString>& captions)
{
    const int margin = 16, gap = 16, caption = 26, columns = 2;
    // Each column as wide as its widest window (a 1x and a 2x window side by side differ).
    int columnWidth[columns] = {0, 0}, cellHeight = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        columnWidth[i % columns] = std::max(columnWidth[i % columns], shots[i].window.width());
        cellHeight = std::max(cellHeight, shots[i].window.height());
    }
    const int count = static_cast<int>(shots.size());
    const int cols = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    QImage sheet(2 * margin + columnWidth[0] + (cols > 1 ? gap + columnWidth[1] : 0),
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
        const int x = margin + (i % columns) * (columnWidth[0] + gap);
        const int y = margin + (i / columns) * (caption + cellHeight + gap);
        p.drawText(QPoint(x, y + 17), captions[static_cast<std::size_t>(i)]);
        p.drawImage(QPoint(x, y + caption), shot.window);
    }
    return sheet;
}

QString ReadingName(int reading)
{
    return QStringLiteral("%1 with %2")
        .arg(modLumenfold::CardNames[reading], modLumenfold::CrystalNames[reading]);
}

// --densities: one process per scale, each writing its window (the hidden --shot mode), then the sheet.
int Densities(const char* self, const QString& out, const QString& reading)
{
    int argc = 1;
    char* argv[] = {const_cast<char*>(self), nullptr};
    qputenv("QT_SCALE_FACTOR", "1");
    QGuiApplication app(argc, argv); // for the children and the captions' font
    modLumenfold::LoadCatalogue();   // the names in the captions
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/lumenfold-sheet-XXXXXX"));
    std::vector<Shot> shots;
    std::vector<QString> captions;
    for (const int scale : {1, 2}) {
        const QString shot = work.filePath(QStringLiteral("%1x.png").arg(scale));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(self),
                    {QStringLiteral("--shot"), QString::number(scale), shot, reading});
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            return 1;
        shots.push_back({reading.toInt(), QImage(shot)});
        captions.push_back(QStringLiteral("Reading %1 (%2) at %3x, shown 1:1")
                               .arg(reading, ReadingName(reading.toInt()))
                               .arg(scale));
    }
    if (!Sheet(shots, captions).save(out, "png")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--densities") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return Densities(argv[0], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // --shot <scale> <output.png> <reading>: one reading window at a scale, as it stands.
    const bool oneShot = argc == 5 && qstrcmp(argv[1], "--shot") == 0;
    if (argc < 3 || (qstrncmp(argv[1], "--", 2) == 0 && !oneShot)) {
        std::fprintf(stderr,
                     "usage: %s <output.png> <reading 1..21> ...\n       %s --densities <output.png> "
                     "<reading 1..21>\n",
                     argv[0], argv[0]);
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
    qputenv("QT_SCALE_FACTOR", oneShot ? argv[2] : "1");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    // Nothing here may wait for a user: a message box would be a fault.
    Desktop::CurrentHooks().msgBox = [](const QString& text, Desktop::MsgIcon, Desktop::MsgButtons) {
        throw std::runtime_error("unexpected message: " + text.toStdString());
        return Desktop::MsgAnswer::OK;
    };
    Desktop::CurrentHooks().openUrl = [](const QString&) {};

    std::vector<int> readings;
    for (int i = oneShot ? 4 : 2; i < argc; ++i) {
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
        const QString out = QString::fromLocal8Bit(argv[oneShot ? 3 : 1]);
        std::vector<QString> captions;
        for (const Shot& shot : shots)
            captions.push_back(
                QStringLiteral("Reading %1: %2, shown 1:1").arg(shot.reading).arg(ReadingName(shot.reading)));
        const QImage picture = oneShot ? shots.front().window : Sheet(shots, captions);
        if (!picture.save(out, "png"))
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
