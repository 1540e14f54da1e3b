// Long seeded random walks over all four windows, and a reading/back loop that must leave nothing behind.
//
// A walk sends key presses, clicks, pastes, input-method commits and window closes to whatever windows a
// user could reach, answers every message box at random, and treats a request to end the process as the
// end: everything left is unloaded and the program starts again. After every event it checks the rules
// that must always hold. A failing walk names its seed and its last events;
//   LUMENFOLD_SOAK_SEED=<seed> [LUMENFOLD_SOAK_EVENTS=<n>] ./test_soak randomWalk
// replays that walk alone.
#include "app/Startup.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <deque>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

// Seeds run when no seed is asked for; their walks add up to 22,000 events.
constexpr std::uint32_t DefaultSeeds[] = {1, 20261212, 424242, 3141592653u};
constexpr int DefaultEventsPerSeed = 5500;
// How many of the last events a failure report lists.
constexpr std::size_t TrailLength = 40;

// Keeps printable ASCII (0x20 to 0x7E) as it is and writes every other UTF-16 unit as \x{hex}; a
// line break becomes \x{a}, and a character beyond the basic plane comes out as two escapes
// because the loop runs over QChar units, not code points.
QString Escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\x{%1}").arg(c.unicode(), 0, 16);
    }
    return out;
}

// Gives the object name, falls back to the class name when that is empty, and gives "(none)" for a
// null pointer, so report lines never dereference null.
QString NameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("(none)");
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// Window name, a slash, then the widget's own name; a top-level window gives its own name twice.
QString PathOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    return NameOf(widget->window()) + u'/' + NameOf(widget);
}

// The key a keyboard sends with a single-byte character: letters share the key of their capital.
Qt::Key KeyForByte(int code)
{
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 127:
        return Qt::Key_Delete;
    default:
        break;
    }
    // Control bytes and the 0x80 to 0x9F range have no key of their own; 0x85, for example, yields
    // Key_unknown while its text is still sent.
    if (code < 0x20 || (code >= 0x80 && code < 0xA0))
        return Qt::Key_unknown;
    // Lower-case ASCII moves down 32 to its capital's key: 'a' (0x61) gives 0x41, Qt::Key_A.
    if (code >= 'a' && code <= 'z')
        return Qt::Key(code - 32);
    // Latin-1 lower-case letters move down 0x20 in the same way, e.g. 0xE9 to 0xC9; 0xF7 is not a
    // letter and keeps its own value, as does 0xFF, which is above the range.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
        return Qt::Key(code - 0x20);
    return Qt::Key(code);
}

// One seeded walk: the generator decides every event, the trail keeps the latest notes, and
// failure_ holds only the first broken rule; the public counters are read after Run for the
// summary and the coverage checks.
class Walk
{
public:
    Walk(std::uint32_t seed, StandInDesktop& desktop) : rng_(seed), desktop_(desktop)
    {
        // Each recorded message gets an answer appended: OK unless the box is Yes/No, and then Yes
        // or No at even odds, drawn from the same generator so a replay gives the same answers.
        desktop_.onMessage = [this] {
            ++messagesSeen_;
            const bool yesNo = desktop_.messages.back().buttons == Desktop::MsgButtons::YesNo;
            desktop_.answers.push_back(!yesNo        ? Desktop::MsgAnswer::OK
                                       : Chance(0.5) ? Desktop::MsgAnswer::Yes
                                                     : Desktop::MsgAnswer::No);
        };
        // The About window runs its own event loop; this answers it from inside whenever it is up.
        aboutWatch_.setInterval(1);
        // The 1 ms timer also fires inside nested event loops, which is how the About window's
        // loop is reached; AnswerAbout itself ignores the firings that are not wanted.
        QObject::connect(&aboutWatch_, &QTimer::timeout, [this] { AnswerAbout(); });
    }

    // Sends `events` events, or fewer when a check fails; returns the first failure, or an empty string.
    QString Run(int events)
    {
        aboutWatch_.start();
        Start();
        // sent_ can end above `events`: a single step may send two keys, and the About window's
        // loop adds events of its own.
        while (sent_ < events && failure_.isEmpty()) {
            Step();
            AfterStep();
        }
        aboutWatch_.stop();
        return failure_;
    }

    // Up to TrailLength lines, oldest first.
    QString Trail() const
    {
        QStringList lines;
        for (const QString& line : trail_)
            lines << line;
        return lines.join(u'\n');
    }

    // Read by randomWalk after Run.
    int sent_ = 0;
    int restarts_ = 0;
    int aboutsAnswered_ = 0;
    int messagesSeen_ = 0;
    int readingsSeen_ = 0;
    int farewellsSeen_ = 0;

private:
    // The order must match the weights in Step, because the drawn index is cast straight to Kind.
    enum Kind { TypeByte, CtrlLetter, Tab, Enter, Escape, AccessKey, Click, Trigger, Paste, Commit, Close };

    // Both bounds are inclusive.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Every caller passes a non-empty list; each one that could be empty is checked first.
    template <class T> T Pick(const QList<T>& list) { return list.at(Uniform(0, int(list.size()) - 1)); }

    // Records the event number before sent_ is raised, so each note carries the number of the
    // event it describes; only the last TrailLength notes are kept.
    void Note(const QString& what)
    {
        trail_.push_back(QStringLiteral("#%1 %2").arg(sent_).arg(what));
        if (trail_.size() > TrailLength)
            trail_.pop_front();
    }
    // Only the first failure is kept, with the event count at that moment; later failures are
    // dropped.
    void Fail(const QString& what)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("after event #%1: %2").arg(sent_).arg(what);
    }

    // Windows that are in the middle of unloading count as gone even while they are still shown.
    static QList<Form*> VisibleWindows()
    {
        QList<Form*> shown;
        for (Form* window : LoadedForms())
            if (window->isVisible() && !window->IsUnloading())
                shown << window;
        return shown;
    }

    // Named controls a user can point at.
    static QList<QWidget*> Controls(QWidget* window)
    {
        QList<QWidget*> found;
        // Unnamed widgets and Qt's own internal parts (names starting "qt_") are skipped.
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && !child->objectName().isEmpty() &&
                !child->objectName().startsWith(QLatin1String("qt_")))
                found << child;
        return found;
    }

    static QList<QWidget*> TextBoxes(QWidget* window)
    {
        QList<QWidget*> boxes;
        // Visibility is not checked here, so a paste or a commit can reach a hidden box.
        for (QWidget* child : window->findChildren<QWidget*>())
            if (qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QLineEdit*>(child))
                boxes << child;
        return boxes;
    }

    static QWidget* FocusIn(QWidget* window)
    {
        // Falls back to the window when nothing in it has focus.
        QWidget* focus = window->focusWidget();
        return focus ? focus : window;
    }

    static void Activate(QWidget* window)
    {
        if (QApplication::activeWindow() == window)
            return;
        // The events are processed so that the activation takes effect before the next key is
        // sent.
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    QString RandomText()
    {
        static const QList<char16_t> odd = {u'\r', u'\t', 0, 1, 0x7F, 0x85, 0xA0, 0xE9, 0xFF, 0x2028, 0x65E5};
        // One text in twenty is long (100 to 400 units); the rest are 0 to 12, so empty text does
        // occur.
        const int length = Chance(0.05) ? Uniform(100, 400) : Uniform(0, 12);
        QString text;
        for (int i = 0; i < length; ++i) {
            // Eight cases with equal odds: lower case covers two of them (a quarter of the
            // characters), and each other kind covers one eighth.
            switch (Uniform(0, 7)) {
            case 0:
            case 1:
                text += QChar(char16_t(Uniform('a', 'z')));
                break;
            case 2:
                text += QChar(char16_t(Uniform('A', 'Z')));
                break;
            case 3:
                text += Chance(0.5) ? u' ' : u'\n';
                break;
            case 4:
                text += QChar(char16_t(Uniform(0x21, 0x40)));
                break;
            case 5:
                text += QChar(char16_t(Uniform(0x80, 0xFF)));
                break;
            case 6:
                text += QChar(Pick(odd));
                break;
            default:
                // Adds two UTF-16 units, so the string can end up longer than `length`.
                text += QString::fromUtf8("\xF0\x9F\x94\xAE"); // beyond the basic plane
                break;
            }
        }
        return text;
    }

    void Key(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods)
    {
        Note(QStringLiteral("key %1 mods %2 text \"%3\" to %4")
                 .arg(int(key), 0, 16)
                 .arg(int(mods), 0, 16)
                 .arg(Escaped(text), PathOf(target)));
        // Click sends a press and then a release to the target.
        QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
        ++sent_;
    }

    void TypeAnyByte(QWidget* target)
    {
        const int code = Uniform(0, 255);
        // The text is the byte read as a Latin-1 character, even when the key is Key_unknown.
        Key(target, KeyForByte(code), QString(QChar(char16_t(code))), Qt::NoModifier);
    }

    void ClickIn(QWidget* window)
    {
        // On a control, or anywhere in the window; the click lands on whatever lies in front there.
        QPoint at(-1, -1);
        const QList<QWidget*> controls = Controls(window);
        if (!controls.isEmpty() && Chance(0.75)) {
            QWidget* control = Pick(controls);
            // The centre of a clipped or scrolled control can map outside the window, which the
            // next check catches.
            at = control->mapTo(window, control->rect().center());
        }
        if (!window->rect().contains(at)) // no control chosen, or one that lies outside the window
            at = QPoint(Uniform(0, window->width() - 1), Uniform(0, window->height() - 1));
        // childAt returns the frontmost widget at the point, and that may not be the control that
        // was picked.
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        Note(QStringLiteral("click on %1 at %2,%3").arg(PathOf(target)).arg(at.x()).arg(at.y()));
        // The point is mapped back into the target's own coordinates.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        ++sent_;
    }

    void TriggerIn(QWidget* window)
    {
        QList<QAction*> entries;
        for (QAction* action : window->findChildren<QAction*>())
            if (!action->isSeparator() && action->objectName().startsWith(QLatin1String("mnu")))
                entries << action;
        if (entries.isEmpty())
            return ClickIn(window);
        QAction* entry = Pick(entries);
        Note(QStringLiteral("trigger %1/%2").arg(NameOf(window), NameOf(entry)));
        // Counted before triggering, because the trigger may open the About window, whose loop
        // sends and notes further events before trigger() returns.
        ++sent_;
        entry->trigger();
    }

    void PasteIn(QWidget* window)
    {
        const QList<QWidget*> boxes = TextBoxes(window);
        if (boxes.isEmpty())
            return ClickIn(window);
        QWidget* box = Pick(boxes);
        const QString text = RandomText();
        Note(QStringLiteral("paste \"%1\" into %2").arg(Escaped(text), PathOf(box)));
        // The clipboard is set first, since paste() reads from it.
        QGuiApplication::clipboard()->setText(text);
        // Tainted before pasting, so Check skips the box from the first step that sees pasted
        // text.
        TaintIfQuestionBox(box);
        ++sent_;
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->paste();
        else
            static_cast<QPlainTextEdit*>(box)->paste();
    }

    void CommitIn(QWidget* window)
    {
        QWidget* target = FocusIn(window);
        // A focus widget that takes no input-method events is swapped for a random text box.
        if (!target->testAttribute(Qt::WA_InputMethodEnabled)) {
            const QList<QWidget*> boxes = TextBoxes(window);
            if (boxes.isEmpty())
                return ClickIn(window);
            target = Pick(boxes);
        }
        const QString preedit = Chance(0.2) ? RandomText() : QString();
        const QString commit = RandomText();
        // One commit in five replaces the character just before the cursor (from -1, length 1);
        // the others insert at the cursor.
        const int from = Chance(0.2) ? -1 : 0;
        const int length = from < 0 ? 1 : 0;
        Note(QStringLiteral("input method commits \"%1\" (replacing %2,%3; preedit \"%4\") to %5")
                 .arg(Escaped(commit))
                 .arg(from)
                 .arg(length)
                 .arg(Escaped(preedit), PathOf(target)));
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit, from, length);
        // A preedit alone puts no committed text in the box, so only a non-empty commit taints it.
        if (!commit.isEmpty())
            TaintIfQuestionBox(target);
        ++sent_;
        QApplication::sendEvent(target, &event);
    }

    void TaintIfQuestionBox(QWidget* box)
    {
        // Only frmMain's txtName is watched; the instance is remembered so that Check can tell
        // when a new question window replaces it.
        if (!isLoaded<frmMain>() || form<frmMain>().txtName != box)
            return;
        questionWindow_ = &form<frmMain>();
        questionTainted_ = true;
    }

    void AccessKeyIn(QWidget* window)
    {
        static const QString letters = QStringLiteral("LBEFHDOXN");
        const QChar letter = letters.at(Uniform(0, int(letters.size()) - 1));
        // Alt plus the capital's key, with the lower-case letter as text.
        Key(FocusIn(window), Qt::Key(letter.unicode()), QString(letter.toLower()), Qt::AltModifier);
        // An opened menu may take a key of its own.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && Chance(0.6)) {
            static const QString entries = QStringLiteral("lxbovua");
            // Ten outcomes: indexes 0 to 6 type a letter, 7 is Down, and 8 or 9 is Escape.
            const int pick = Uniform(0, int(entries.size()) + 2);
            if (pick < entries.size())
                Key(popup, Qt::Key(entries.at(pick).toUpper().unicode()), QString(entries.at(pick)),
                    Qt::NoModifier);
            else
                Key(popup, pick == entries.size() ? Qt::Key_Down : Qt::Key_Escape, QString(), Qt::NoModifier);
        }
    }

    void Step()
    {
        const QList<Form*> shown = VisibleWindows();
        // No event is sent here; Run ends because failure_ is now set.
        if (shown.isEmpty())
            return Fail(QStringLiteral("no window is visible, and the process was not ended"));
        Form* window = Pick(shown);
        Activate(window);
        // The weights add up to 87, so TypeByte is drawn about 46% of the time and Close about 1%.
        std::discrete_distribution<int> kinds({
            40, // TypeByte
            6,  // CtrlLetter
            5,  // Tab
            5,  // Enter
            3,  // Escape
            2,  // AccessKey
            14, // Click
            4,  // Trigger
            3,  // Paste
            4,  // Commit
            1,  // Close
        });
        switch (Kind(kinds(rng_))) {
        case TypeByte:
            return TypeAnyByte(FocusIn(window));
        case CtrlLetter: {
            const int letter = Uniform(0, 25);
            // The text is the matching control character: Ctrl+A carries 0x01 and Ctrl+Z carries
            // 0x1A.
            return Key(FocusIn(window), Qt::Key(Qt::Key_A + letter), QString(QChar(char16_t(letter + 1))),
                       Qt::ControlModifier);
        }
        case Tab:
            return Key(FocusIn(window), Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
        case Enter:
            return Key(FocusIn(window), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        case Escape:
            return Key(FocusIn(window), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
        case AccessKey:
            return AccessKeyIn(window);
        case Click:
            return ClickIn(window);
        case Trigger:
            return TriggerIn(window);
        case Paste:
            return PasteIn(window);
        case Commit:
            return CommitIn(window);
        case Close:
            Note(QStringLiteral("close %1").arg(NameOf(window)));
            ++sent_;
            // The window decides what a close does; it may refuse, hide or unload.
            window->close();
            return;
        }
    }

    // Inside the About window's own loop: a few events to it, then, whatever they did, it is closed.
    void AnswerAbout()
    {
        // Loop level 0 means no nested loop is running, so the About window cannot be in its own
        // loop yet. answeringAbout_ blocks re-entry, because Activate and qWaitFor process events
        // and the timer fires again during them.
        if (answeringAbout_ || QThread::currentThread()->loopLevel() == 0 || !isLoaded<frmAbout>())
            return;
        answeringAbout_ = true;
        ++aboutsAnswered_;
        // QPointer, because the events below can close and delete the window.
        QPointer<frmAbout> about(&form<frmAbout>());
        if (QApplication::activeModalWidget() != about)
            Fail(QStringLiteral("the About window is up but not modal (modal: %1)")
                     .arg(NameOf(QApplication::activeModalWidget())));
        const int events = Uniform(1, 6);
        // Stops early once the window is gone or unloading, or once a rule has broken.
        for (int i = 0; i < events && about && !about->IsUnloading() && failure_.isEmpty(); ++i) {
            Activate(about);
            switch (Uniform(0, 6)) {
            case 0:
                TypeAnyByte(FocusIn(about));
                break;
            case 1:
                Key(FocusIn(about), Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
                break;
            case 2:
                Key(FocusIn(about), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
                break;
            case 3:
                Key(FocusIn(about), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
                break;
            case 4:
                Key(FocusIn(about), Qt::Key_O, QStringLiteral("o"), Qt::AltModifier);
                break;
            case 5:
                ClickIn(about);
                break;
            default:
                Note(QStringLiteral("close frmAbout"));
                ++sent_;
                about->close();
                break;
            }
            // Any animated button click finishes before the next event, just as in the main walk.
            WaitForPressedButtons();
        }
        if (about && !about->IsUnloading()) {
            Note(QStringLiteral("the walk closes frmAbout"));
            // Unloading here ends the About window's loop whatever the random events did, so
            // control returns to the step that opened it.
            about->Unload();
        }
        answeringAbout_ = false;
    }

    // A button that Qt clicks by animation (held down, then clicked when a short timer runs out) has
    // that timer run out at once here, so that the click comes before the next event, as it would for a
    // user. The command buttons' access keys click at once and never wait here.
    void WaitForPressedButtons()
    {
        // Guarded pointers are collected first, because a firing click may delete other buttons
        // along the way.
        QList<QPointer<QAbstractButton>> pressed;
        for (Form* window : LoadedForms())
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isDown())
                    pressed << button;
        for (const QPointer<QAbstractButton>& button : pressed) {
            if (!button || !button->isDown())
                continue;
            const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
            // Only when exactly one timer is registered on the button is it taken as the click
            // timer; sending its timer event makes the delayed click happen now.
            if (timers.size() == 1) {
                QTimerEvent due(timers.front().timerId);
                QCoreApplication::sendEvent(button, &due);
            }
            // Waits up to 3 seconds for the button to be released or destroyed, and fails
            // otherwise.
            if (!QTest::qWaitFor([&] { return !button || !button->isDown(); }, 3000))
                Fail(QStringLiteral("%1 stays pressed").arg(PathOf(button)));
        }
    }

    static void ClosePopups()
    {
        // The bound of 10 stops the loop from running forever if a popup stays open after close().
        for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
    }

    void Start()
    {
        Startup::StartApplication();
        // Lets events queued during start-up run before the check.
        QCoreApplication::processEvents();
        if (!isLoaded<frmMain>() || !form<frmMain>().isVisible())
            Fail(QStringLiteral("start-up did not show the question window"));
    }

    void AfterStep()
    {
        // Order matters: pending clicks finish, queued events run, popups close and deferred
        // deletions happen, so the checks below see only what is really still loaded.
        WaitForPressedButtons();
        QCoreApplication::processEvents();
        ClosePopups();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (desktop_.ends > 0) {
            // The process would be gone here; the next run starts from nothing.
            Note(QStringLiteral("process end; starting again"));
            // Unloads whatever survived, as a real process end would, before counting the restart.
            StandInDesktop::CloseAllWindows();
            desktop_.ends = 0;
            ++restarts_;
            if (Chance(0.3))
                desktop_.today = QDate(2026, 12, 12).addDays(Uniform(-60, 60));
            Start();
        }
        // Cleared every step, so the lists never grow over a long walk.
        desktop_.messages.clear();
        desktop_.urls.clear();
        Check();
    }

    void Check()
    {
        if (isLoaded<frmAbout>())
            Fail(QStringLiteral("the About window is loaded outside its own loop"));
        if (QWidget* modal = QApplication::activeModalWidget())
            Fail(QStringLiteral("a modal window is left open: %1").arg(NameOf(modal)));

        const bool question = isLoaded<frmMain>() && form<frmMain>().isVisible();
        const bool reading = isLoaded<frmDisplay>() && form<frmDisplay>().isVisible();
        // The question window and the reading window must never be shown together.
        if (question && reading)
            Fail(QStringLiteral("the question and the reading window are both visible"));
        // These count steps during which the window was visible; the walk needs at least one of
        // each.
        readingsSeen_ += reading;
        farewellsSeen_ += isLoaded<frmFarewell>() && form<frmFarewell>().isVisible();
        if (VisibleWindows().isEmpty())
            Fail(QStringLiteral("no window is visible, and the process was not ended"));

        if (!isLoaded<frmMain>())
            return;
        frmMain& main = form<frmMain>();
        // A new question window, after a restart or a reload, starts untainted.
        if (questionWindow_ != &main) {
            questionWindow_ = &main;
            questionTainted_ = false;
        }
        // Once text has been pasted or committed, the box is not checked again until the window is
        // replaced.
        if (questionTainted_)
            return;
        const QString text = main.txtName->toPlainText();
        // Typed text must leave only capitals, spaces and line breaks: a typed 'a' that stays 'a'
        // fails the walk.
        for (QChar c : text)
            if (!((c >= u'A' && c <= u'Z') || c == u' ' || c == u'\n'))
                return Fail(QStringLiteral("the question box holds \"%1\"").arg(Escaped(text)));
    }

    std::mt19937 rng_;
    StandInDesktop& desktop_;
    QTimer aboutWatch_;
    bool answeringAbout_ = false;
    // The question window whose box is watched, and whether text came into it other than by typing.
    QPointer<frmMain> questionWindow_;
    // Set by TaintIfQuestionBox and cleared when Check sees a new instance.
    bool questionTainted_ = false;
    // A deque, so the oldest note can be dropped cheaply.
    std::deque<QString> trail_;
    QString failure_;
};

// The handler that was in place before, which gets every message that is not dropped.
QtMessageHandler testLogHandler = nullptr;

// The offscreen platform cannot grab the keyboard or raise a window, and Qt's text cursor remarks on an
// input-method replacement that reaches past the text; thousands of these would drown the report.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages starting with these two prefixes are dropped.
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QTextCursor::setPosition: Position")))
        return;
    testLogHandler(type, context, message);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    // The handler stays installed for every test in this class.
    void initTestCase() { testLogHandler = qInstallMessageHandler(QuietOffscreenNotes); }

    // Runs first, while nothing else has run in this process, so that a leak found here is its own.
    void readingAndBackCyclesLeaveNothingBehind()
    {
        StandInDesktop desktop;
        Startup::StartApplication();
        // A QVERIFY inside the lambda returns only from the lambda, so the loop below checks
        // currentTestFailed after each cycle.
        const auto cycle = [] {
            QTest::mouseClick(form<frmMain>().cmdCalculate, Qt::LeftButton);
            QVERIFY(isLoaded<frmDisplay>() && form<frmDisplay>().isVisible());
            QTest::mouseClick(form<frmDisplay>().cmdBack, Qt::LeftButton);
            QVERIFY(!isLoaded<frmDisplay>());
            QCoreApplication::processEvents();
            // Deferred deletions must run now, or the widget count would rise with every cycle.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        form<frmMain>().txtName->setPlainText(QStringLiteral("WILL IT RAIN"));
        // The first reading loads the farewell window; after that every cycle must end where it began.
        for (int i = 0; i < 10; ++i)
            cycle();
        // The baseline is taken after ten warm-up cycles, once the farewell window is loaded.
        const qsizetype widgets = QApplication::allWidgets().size();
        const std::size_t windows = LoadedForms().size();
        for (int i = 10; i < 1000; ++i) {
            cycle();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("cycle %1 failed").arg(i)));
        }
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QCOMPARE(LoadedForms().size(), windows);
        QCOMPARE(form<frmMain>().txtName->toPlainText(), QStringLiteral("WILL IT RAIN"));
        // No cycle may raise a message box or end the process.
        QVERIFY(desktop.messages.empty());
        QCOMPARE(desktop.ends, 0);
#if defined(__SANITIZE_ADDRESS__)
        // Reports and counts what can no longer be reached; the suppressions cover system libraries only.
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
    }

    void randomWalk_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("events");
        bool asked = false;
        // A seed that does not parse leaves `asked` false, and the default seeds run instead.
        const quint32 seed = qEnvironmentVariable("LUMENFOLD_SOAK_SEED").toUInt(&asked);
        bool counted = false;
        const int events = qEnvironmentVariableIntValue("LUMENFOLD_SOAK_EVENTS", &counted);
        if (asked) {
            // An event count from the environment applies to the asked seed and to the default
            // seeds alike.
            QTest::addRow("seed %u", seed) << seed << (counted ? events : DefaultEventsPerSeed);
            return;
        }
        for (const std::uint32_t fixed : DefaultSeeds)
            QTest::addRow("seed %u", fixed) << quint32(fixed) << (counted ? events : DefaultEventsPerSeed);
    }
    void randomWalk()
    {
        QFETCH(quint32, seed);
        QFETCH(int, events);
        StandInDesktop desktop;
        Walk walk(seed, desktop);
        QElapsedTimer clock;
        clock.start();
        const QString failure = walk.Run(events);
        if (!failure.isEmpty()) {
            // The trail goes to the log first, so the last events appear next to the failure.
            qWarning().noquote() << "Last events of the walk:\n" << walk.Trail();
            QFAIL(qPrintable(QStringLiteral("seed %1 %2\nReplay: LUMENFOLD_SOAK_SEED=%1 test_soak randomWalk")
                                 .arg(seed)
                                 .arg(failure)));
        }
        // Starts count the first start plus every restart.
        qInfo("seed %u: %d events, %d starts, %d About windows, %d messages in %lld ms", seed, walk.sent_,
              walk.restarts_ + 1, walk.aboutsAnswered_, walk.messagesSeen_, clock.elapsed());
        // A walk that never reaches every window tests little.
        QVERIFY2(walk.readingsSeen_ > 0, "the walk never showed a reading");
        QVERIFY2(walk.farewellsSeen_ > 0, "the walk never showed the farewell window");
        QVERIFY2(walk.aboutsAnswered_ > 0, "the walk never opened the About window");
        QVERIFY2(walk.restarts_ > 0, "the walk never ended the process");
    }
};

LUMENFOLD_TEST_MAIN(SoakTest)
#include "test_soak.moc"
