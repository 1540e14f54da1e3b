// The reading window: the six fields, the picture boxes, focus and keys, and the ways out. The menu bar
// it shares with the question window is tested in test_shared_menu.
#include "assets/ImageList.h"
#include "reading/modLumenfold.h"
#include "support/ImageListProbe.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

using namespace modLumenfold;

namespace
{

bool SamePicture(const QPixmap& a, const QPixmap& b)
{
    return a.toImage() == b.toImage();
}

} // namespace

class ReadingWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void fieldsOfEveryReading()
    {
        for (int i = 1; i <= 21; ++i) {
            frmDisplay& display = ShownReading(i);
            frmMain& main = form<frmMain>();
            QCOMPARE(display.lblTarotCard->text(), CardNames[i]);
            QCOMPARE(display.lblMoreAboutTarotCard->text(), CardMeanings[i]);
            QCOMPARE(display.lblGems->text(), CrystalNames[i]);
            QCOMPARE(display.lblMoreAboutgems->text(), CrystalDescriptions[i]);
            const qreal ratio = display.devicePixelRatioF();
            QVERIFY(SamePicture(display.picTC->pixmap(), main.IMGCard.ListImages(i, ratio)));
            QVERIFY(SamePicture(display.picGems->pixmap(), main.IMGGems.ListImages(i, ratio)));
            display.cmdBack->click();
        }
    }

    void namesShowInFullOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        // clang-format off
        // The names wider than the 73-pixel name labels in the fonts that stand in for Verdana.
        for (const char* name : {"Hanged Man", "Hierophant", "Temperance", "Quartz Crystal", "Agate Geode",
                                 "Petrified Wood", "Moss Agate", "Moonstone"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // clang-format on
    }
    void namesShowInFullOnOneLine()
    {
        QFETCH(QString, name);
        int index = 0;
        for (int i = 1; i <= 21 && !index; ++i)
            if (CardNames[i] == name || CrystalNames[i] == name)
                index = i;
        QVERIFY(index);
        frmDisplay& display = ShownReading(index);
        const bool card = CardNames[index] == name;
        QLabel* label = card ? display.lblTarotCard : display.lblGems;
        const QWidget* picture = card ? static_cast<QWidget*>(display.picTC) : display.picGems;
        QCOMPARE(label->text(), name);
        QVERIFY(!label->wordWrap());
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(name) <= label->width(),
                 qPrintable(
                     QStringLiteral("%1 px in %2").arg(metrics.horizontalAdvance(name)).arg(label->width())));
        QVERIFY(metrics.height() <= label->height());
        // Its place, height, font and weight are the table's; it ends before the picture begins.
        QCOMPARE(label->pos(), card ? QPoint(96, 24) : QPoint(144, 24));
        QCOMPARE(label->height(), 17);
        QCOMPARE(label->font().pointSizeF(), 9.0);
        QVERIFY(label->font().bold());
        QVERIFY2(label->geometry().right() < picture->x(),
                 qPrintable(QStringLiteral("ends at %1, picture at %2")
                                .arg(label->geometry().right())
                                .arg(picture->x())));
        // A later reading of a short name (Empress, Emerald) has the table's font and width again.
        display.cmdBack->click();
        frmDisplay& plain = ShownReading(3);
        QCOMPARE((card ? plain.lblTarotCard : plain.lblGems)->font().stretch(), 100);
        QCOMPARE((card ? plain.lblTarotCard : plain.lblGems)->width(), 73);
        plain.cmdBack->click();
    }

    void pictureBoxesFollowTheirPicture()
    {
        const struct {
            int index;
            QRect card, crystal;
        } rows[] = {
            // clang-format off
            {1,  {224, 16, 144, 252}, {232, 64, 136, 136}},
            {13, {224, 16, 144, 252}, {232, 64, 137, 137}},
            {14, {224, 16, 144, 252}, {232, 64, 136, 136}},
            // clang-format on
        };
        // One window across the three readings: ShowReading on a loaded window.
        ShownReading(1);
        for (const auto& row : rows) {
            FixNextRandom({(row.index - 0.5f) / 21.0f});
            frmDisplay::ShowReading(DrawReading());
            QCOMPARE(form<frmDisplay>().picTC->geometry(), row.card);
            QCOMPARE(form<frmDisplay>().picGems->geometry(), row.crystal);
        }
    }

    // The pictures at the density of the window's screen, at the place and logical size of the 1x ones.
    // At a device pixel ratio of 2 the picture area shows the 2x drawing pixel for pixel (the generator's
    // 2x file, decoded), not the 1x picture stretched; on an ordinary screen it shows the 1x file and no
    // 2x file is decoded.
    void picturesAtTheScreensDensity()
    {
        frmDisplay& display = ShownReading(13); // Death and Obsidian, the one 135-pixel crystal
        const qreal ratio = display.devicePixelRatioF();
        const int density = Assets::DensityFor(ratio);
        const struct {
            PictureBox* box;
            QString file;
            QSize size;
        } pictures[] = {
            {display.picTC, QStringLiteral(":/cards/13.jpg"), {142, 250}},
            {display.picGems, QStringLiteral(":/crystals/13.jpg"), {135, 135}},
        };
        for (const auto& picture : pictures) {
            QCOMPARE(picture.box->pixmap().devicePixelRatio(), double(density));
            QCOMPARE(picture.box->size(), picture.size + QSize(2, 2));
            const QImage drawn(Assets::AtDensity(picture.file, density));
            QCOMPARE(drawn.size(), picture.size * density);
            QCOMPARE(picture.box->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                     drawn.convertToFormat(QImage::Format_RGB32));
            if (!qFuzzyCompare(ratio, 2.0) && !qFuzzyCompare(ratio, 1.0))
                continue; // resampled to the screen: checked by eye on the reading sheet
            // What the window shows inside the one-pixel border, in device pixels.
            const QImage shown = picture.box->grab()
                                     .toImage()
                                     .copy(QRect(QPoint(density, density), picture.size * density))
                                     .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, drawn.convertToFormat(QImage::Format_RGB32));
        }
        const frmMain& main = form<frmMain>();
        if (density == 1) {
            QCOMPARE(ImageListProbe::Decoded(main.IMGCard, 2), 0);
            QCOMPARE(ImageListProbe::Decoded(main.IMGGems, 2), 0);
        } else {
            QCOMPARE(ImageListProbe::Decoded(main.IMGCard, 1), 0);
            QCOMPARE(ImageListProbe::Decoded(main.IMGGems, 1), 0);
        }
        display.cmdBack->click();
    }

    void refusedIndexKeepsTheFields()
    {
        frmDisplay& display = ShownReading(5);
        frmDisplay::ShowReading(22); // every step fails on its own and is skipped
        QCOMPARE(display.lblTarotCard->text(), QStringLiteral("Hierophant"));
        QCOMPARE(display.lblGems->text(), QStringLiteral("Diamond"));
        QVERIFY(display.isVisible());
    }

    void windowShape()
    {
        frmDisplay& display = ShownReading(3);
        QCOMPARE(display.centralWidget()->size(), QSize(777, 397));
        QCOMPARE(display.minimumSize(), display.maximumSize());
        QVERIFY(display.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(display.windowFlags() & Qt::WindowMaximizeButtonHint));
        // A name label never grows: it shows its first line only.
        QCOMPARE(display.lblGems->size(), QSize(73, 17));
        QCOMPARE(display.lblTarotCard->size(), QSize(73, 17));
    }

    void focusAndTabOrder()
    {
        frmDisplay& display = ShownReading(7);
        QCOMPARE(display.focusWidget(), display.cmdBack);
        // The links after the window's own stops.
        const QWidget* expected[] = {display.cmdExit, display.picGems,    display.picTC,
                                     display.Label14, display.lblCobrand, display.cmdBack};
        for (const QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void enterOrSpaceRightAfterAReadingGoesBack_data()
    {
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
        // clang-format on
    }
    void enterOrSpaceRightAfterAReadingGoesBack()
    {
        QFETCH(int, key);
        frmDisplay& display = ShownReading(2);
        QTest::keyClick(display.cmdBack, Qt::Key(key));
        QVERIFY(!isLoaded<frmDisplay>());
        QVERIFY(form<frmMain>().isVisible());
        QCOMPARE(form<frmMain>().txtName->toPlainText(), QStringLiteral("WHY"));
        QVERIFY(!form<frmFarewell>().isVisible());
    }

    void waysBack_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("File > Back") << "menu";
        QTest::newRow("Alt+B") << "alt";
        // clang-format on
    }
    void waysBack()
    {
        QFETCH(QString, how);
        frmDisplay& display = ShownReading(4);
        if (how == QLatin1String("menu"))
            display.mnuBack->trigger();
        else
            QTest::keyClick(&display, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!isLoaded<frmDisplay>());
        QVERIFY(form<frmMain>().isVisible());
        QVERIFY(!form<frmFarewell>().isVisible());
    }

    void waysOut_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Exit button") << "button";
        QTest::newRow("Alt+E") << "alt";
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("close box") << "close";
        // clang-format on
    }
    void waysOut()
    {
        QFETCH(QString, how);
        frmDisplay& display = ShownReading(6);
        if (how == QLatin1String("button"))
            display.cmdExit->click();
        else if (how == QLatin1String("alt"))
            QTest::keyClick(&display, Qt::Key_E, Qt::AltModifier);
        else if (how == QLatin1String("menu"))
            display.mnuExit->trigger();
        else
            display.close();
        QTRY_VERIFY(!isLoaded<frmDisplay>());
        QVERIFY(form<frmFarewell>().isVisible());
        QVERIFY(isLoaded<frmMain>());
        QVERIFY(!form<frmMain>().isVisible());
        QCOMPARE(desktop->ends, 0);
    }

    void focusedPictureShowsIt()
    {
        frmDisplay& display = ShownReading(5);
        for (QWidget* picture :
             {static_cast<QWidget*>(display.picGems), static_cast<QWidget*>(display.picTC)}) {
            display.cmdBack->setFocus(Qt::TabFocusReason);
            const QImage unfocused = picture->grab().toImage();
            picture->setFocus(Qt::TabFocusReason);
            QVERIFY(picture->hasFocus());
            QVERIFY(picture->grab().toImage() != unfocused);
        }
        display.cmdBack->click();
    }
};

LUMENFOLD_TEST_MAIN(ReadingWindowTest)
#include "test_reading_window.moc"
