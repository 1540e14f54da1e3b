// Where start-up time goes, piece by piece. Runs the program's start-up in its own order, but does the
// costly pieces that the question window's constructor would otherwise do inside itself one at a time
// beforehand, each timed on its own: the JPEG decoder, the two pictures of a first reading, the icon,
// the hand cursors, the font database and the fonts the window asks for. The window is then built (finding
// those already done) and shown, and the time to its first paint taken. Each line: "STEP <name> <ms> <VmRSS
// KiB after>". lumenfold_launch --parts runs this in fresh processes and prints the medians.
#include "Probe.h"

#include "app/Startup.h"
#include "assets/ImageList.h"
#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "shell/UpdateReminder.h"
#include "shell/modHelp.h"
#include "ui/controls/LinkLabel.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenuBar>

#include <unistd.h>

namespace
{

std::int64_t last = 0;

void Mark(const char* name)
{
    const std::int64_t now = Bench::NowNs();
    std::printf("STEP %s %.3f %ld\n", name, double(now - last) / 1e6, Bench::StatusKiB("VmRSS"));
    last = Bench::NowNs(); // reading /proc is not charged to the next step
}

} // namespace

int main(int argc, char** argv)
{
    last = Bench::NowNs();
    Bench::PaintWatchApp app(argc, argv);
    Mark("qapplication");
    Startup::PrepareApplication();
    Mark("prepare_application");
    const bool another = Desktop::PreviousInstance();
    Mark("single_copy_lock");
    modLumenfold::SeedFromClock();
    Mark("seed");
    modHelp::CheckUpdateReminder();
    Mark("update_reminder_settings");

    // What the question window's constructor does besides building widgets.
    {
        QImageReader reader(QStringLiteral(":/cards/01.jpg"), "JPG");
        reader.canRead(); // loads the JPEG plugin, decodes nothing
    }
    Mark("jpeg_plugin_load");
    // The sets decode a picture when a reading first shows it: what the first reading adds.
    ImageList gems = Assets::MakeCrystalSet();
    gems.ListImages(1);
    Mark("decode_one_crystal");
    ImageList cards = Assets::MakeCardSet();
    cards.ListImages(1);
    Mark("decode_one_card");
    const QIcon icon(Assets::AppIcon());
    Mark("app_icon");
    LinkCursor(HandCursor::Colour); // both hand cursors, made once per process
    Mark("hand_cursors");
    // The first widget: the style and its palette are made. On X11 the first accessibility update (any
    // label or action text) also starts the screen-reader bridge, which connects to the D-Bus session bus.
    delete new QMenuBar;
    Mark("first_widget_a11y_bridge");
    QFontDatabase::families();
    Mark("font_database");
    // The fonts the question window asks for, each resolved to a real font and its metrics loaded.
    for (const QFont& f :
         {QApplication::font(), Look::Verdana(8.25), Look::Verdana(8.25, Look::Bold | Look::Underline),
          Look::Verdana(9, Look::Bold), Look::Verdana(8.25, Look::Bold), Look::Verdana(9.75, Look::Bold)})
        QFontMetrics(f).height();
    Mark("fonts_for_question_window");

    // The window itself: with the icon and cursors done above, this is building the widgets.
    frmMain& main = form<frmMain>();
    Mark("question_window_widgets");
    app.Arm(QStringLiteral("frmMain"), [] {
        Mark("show_to_first_paint");
        std::printf("STEP total_rss_kib_at_paint 0 %ld\nSTEP hwm_kib_at_paint 0 %ld\n",
                    Bench::StatusKiB("VmRSS"), Bench::StatusKiB("VmHWM"));
        std::fflush(stdout);
        ::_exit(0);
    });
    main.Show();
    Startup::CoBrand_Randomize();
    if (another)
        std::printf("STEP note_another_copy_was_running 0 0\n");
    return QApplication::exec();
}
