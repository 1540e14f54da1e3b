#include "support/TestEnvironment.h"

#include "ui/controls/Accessible.h"
#include "ui/look/Look.h"

#include <QStyleFactory>
#include <QTemporaryDir>

namespace TestEnvironment
{

void Prepare()
{
    static QTemporaryDir runtimeDir(QDir::tempPath() + QStringLiteral("/lumenfold-test-runtime-XXXXXX"));
    static QTemporaryDir configDir(QDir::tempPath() + QStringLiteral("/lumenfold-test-config-XXXXXX"));
    QFile::setPermissions(runtimeDir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Qt's own scaling, 1 unless a run asks for another scale (the layout checks run at 1.25 to 2 too).
    const QByteArray scale = qgetenv("LUMENFOLD_TEST_SCALE");
    qputenv("QT_SCALE_FACTOR", scale.isEmpty() ? QByteArray("1") : scale);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

void Finish(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Look::InstallFontFallbacks(); // as the program does at start-up
    Accessible::Install();
    QCoreApplication::setApplicationName(QStringLiteral("lumenfold"));
}

} // namespace TestEnvironment
