// The control tables: a row that names no control stops the program at once, in every build, rather
// than leave a control unplaced.
#include "TestEnvironment.h"
#include "ui/Look.h"

#include <QLabel>
#include <sys/wait.h>
#include <unistd.h>

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsFindTheirControls_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("stops");
        QTest::newRow("the control's name") << "lblName" << false;
        QTest::newRow("a name one letter short") << "lblNam" << true;
        QTest::newRow("another letter case") << "LblName" << true;
    }
    void rowsFindTheirControls()
    {
        QFETCH(QString, row);
        QFETCH(bool, stops);
        const QByteArray name = row.toLatin1();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QWidget window;
            window.setObjectName(QStringLiteral("frmTest"));
            auto* label = new QLabel(&window);
            label->setObjectName(QStringLiteral("lblName"));
            Look::Apply(&window, {{name.constData(), 8, 16, 73, 17}});
            ::_exit(label->geometry() == QRect(8, 16, 73, 17) ? 0 : 3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (stops)
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, qPrintable(QString::number(status)));
        else
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    }
};

LUMENFOLD_TEST_MAIN(LookTest)
#include "test_look.moc"
