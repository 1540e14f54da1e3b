#include "support/TestEnvironment.h"

#include "ui/controls/Accessible.h"
#include "ui/look/Look.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace TestEnvironment
{

QSize ScreenSize()
{
    const QList<QByteArray> asked = qgetenv("LUMENFOLD_TEST_SCREEN").split('x');
    return asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : LargeScreen;
}

namespace
{

// The offscreen platform's screen as its configuration file gives it, in the screen's own pixels. No
// window has a frame, as on a bare X server: the program is told of none, and none is there.
QString WriteScreen(const QString& folder, double scale)
{
    const QSize size = ScreenSize();
    const QJsonObject screen{{"name", QStringLiteral("screen")},
                             {"x", 0},
                             {"y", 0},
                             {"width", qRound(size.width() * scale)},
                             {"height", qRound(size.height() * scale)},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    const QString path = folder + QStringLiteral("/screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}, {"windowFrameMargins", false}})
                       .toJson()) < 0)
        qFatal("cannot write the offscreen screen to %s", qPrintable(path));
    return path;
}

} // namespace

void Prepare()
{
    static QTemporaryDir runtimeDir(QDir::tempPath() + QStringLiteral("/lumenfold-test-runtime-XXXXXX"));
    static QTemporaryDir configDir(QDir::tempPath() + QStringLiteral("/lumenfold-test-config-XXXXXX"));
    static QTemporaryDir screenDir(QDir::tempPath() + QStringLiteral("/lumenfold-test-screen-XXXXXX"));
    QFile::setPermissions(runtimeDir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("QT_FONT_DPI", "96");
    // Qt's own scaling, 1 unless a run asks for another scale (the layout checks run at 1.25 to 2 too).
    QByteArray scale = qgetenv("LUMENFOLD_TEST_SCALE");
    if (scale.isEmpty())
        scale = "1";
    qputenv("QT_SCALE_FACTOR", scale);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // The screen is given in logical pixels: it holds the same windows at every scale.
    const QString screen = WriteScreen(screenDir.path(), scale.toDouble());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
}

void Finish(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Look::InstallFontFallbacks(); // as the program does at start-up
    Accessible::Install();
    QCoreApplication::setApplicationName(QStringLiteral("lumenfold"));
}

} // namespace TestEnvironment
