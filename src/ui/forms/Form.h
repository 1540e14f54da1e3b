#pragma once
// The life of a window: one process-wide instance per window class, created on its first reference,
// Form_Load run once at creation, Form_Unload run on every unload (close box, Exit, shutdown), then
// discarded so that the next reference builds it afresh.
#include <QMainWindow>
#include <QPointer>
#include <typeindex>
#include <vector>

class QDialog;
class QMargins;
class QScreen;
class QWindow;
class ScrollView;

// What every window shares, whichever Qt class draws it (a main window, or a dialog for About).
class FormLife
{
public:
    virtual ~FormLife();
    FormLife(const FormLife&) = delete;
    FormLife& operator=(const FormLife&) = delete;

    // Runs Form_Unload, hides and discards the window. Asking again while it unloads does nothing.
    void Unload();
    bool IsUnloading() const { return unloading_; }

    // Modeless show. The window reaches the screen when the handler that showed it has finished: a
    // window hidden again in the same handler never appears and never takes the keyboard.
    void Show();
    void Hide();

    QWidget& Widget() const { return *widget_; }
    // The area below the menu bar; controls are placed on it.
    QWidget* Client() const { return client_; }

    // Every loaded window, hidden ones included, in the order they were created.
    static std::vector<FormLife*> All();
    static FormLife* Find(std::type_index type);
    // Unloads every loaded window in turn; one whose unload fails is skipped.
    static void UnloadAll();

    // Where a window of this size goes on a screen's available area: centred, but with its top-left
    // corner inside the area when it is larger, so that its title and menu bars stay reachable.
    static QPoint CentredIn(const QRect& area, const QSize& frame);

    // The view the client area is shown through while the window, framed, is larger than the room its
    // screen has for it (Look::WindowRoom); none while it fits.
    ScrollView* View() const { return view_; }

protected:
    // widget: the window itself; the client area of clientWidth x clientHeight filled with background
    // is made here and placed by the window class.
    FormLife(QWidget* widget, int clientWidth, int clientHeight, const QColor& background);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Puts `content` (the view onto the client area) where the client area was placed, in its place.
    virtual void HoldContent(QWidget* content) = 0;

private:
    template <class T> friend T& form();
    static void Register(std::type_index type, FormLife* form);
    void Deregister();
    void ShowOnScreen();
    // The first show of the window, however it is shown (Show(), show(), a dialog's exec()), places it in
    // the centre of the screen.
    void PlaceInCentre();
    void PlaceFrame(QWindow* window);
    // Centres the window by the frame the window manager has put around it.
    void CentreFrame(QWindow* window, const QMargins& frame);
    // Shows the client area through a view when the window with this frame is larger than the room the
    // screen has for it; as it was made when it fits. Once in a view, the view follows the frame.
    void FitScreen(const QScreen* screen, const QMargins& frame);
    void ShowInView();
    friend class PlaceOnFirstShow;
    friend class CentreOnceFramed;

    QWidget* widget_;
    QWidget* client_;
    ScrollView* view_ = nullptr;
    bool unloading_ = false;
    QPoint place_; // the frame's top-left corner, from the first show
    bool showPending_ = false;
    bool activatePending_ = false;
    bool onScreenOnce_ = false;
};

class Form : public QMainWindow, public FormLife
{
    Q_OBJECT
public:
    using FormLife::Client;
    using FormLife::Hide;
    using FormLife::Show;

protected:
    // Every window carries the product and version as its title. background fills the client area;
    // extraButtons: the title-bar buttons beyond the close box (e.g. Qt::WindowMinimizeButtonHint).
    Form(int clientWidth, int clientHeight, const QColor& background, Qt::WindowFlags extraButtons = {});

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void HoldContent(QWidget* content) override;

private:
    void KeyboardBackFromMenuBar();

    QPointer<QWidget> keyboardHome_; // the control in the client area that last had the keyboard
};

// The one instance of window class T, created (and loaded) on first reference.
template <class T> T& form()
{
    if (FormLife* existing = FormLife::Find(typeid(T)))
        return static_cast<T&>(*existing);
    auto* created = new T;
    FormLife::Register(typeid(T), created);
    static_cast<FormLife*>(created)->Form_Load();
    return *created;
}
