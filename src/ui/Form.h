#pragma once
// The life of a window: one process-wide instance per window class, created on its first reference,
// Form_Load run once at creation, Form_Unload run on every unload (close box, Exit, shutdown), then
// discarded so that the next reference builds it afresh.
#include <QMainWindow>
#include <typeindex>
#include <vector>

class Form : public QMainWindow
{
    Q_OBJECT
public:
    // Runs Form_Unload, hides and discards the window. Asking again while it unloads does nothing.
    void Unload();
    bool IsUnloading() const { return unloading_; }

    // Modeless show; the first show places the window in the centre of the screen.
    void Show();
    // Modal show without owner; returns once the window has been unloaded.
    void ShowModal();
    void Hide() { hide(); }

    // The collection of loaded windows, hidden ones included, in the order they were created.
    static std::vector<Form*> Loaded();
    // The loaded window of a class, or null.
    static Form* Find(std::type_index type);

signals:
    void unloaded();

protected:
    // Every window carries the product and version as its title. background fills the client area;
    // extraButtons: the title-bar buttons beyond the close box (e.g. Qt::WindowMinimizeButtonHint).
    Form(int clientWidth, int clientHeight, const QColor& background, Qt::WindowFlags extraButtons = {});

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // The area below the menu bar; controls are placed on it.
    QWidget* Client() const { return client_; }
    void PlaceInCentre();
    void closeEvent(QCloseEvent* event) override;

private:
    template <class T> friend T& form();
    static void Register(std::type_index type, Form* form);

    QWidget* client_;
    bool unloading_ = false;
    bool placed_ = false;
};

// The one instance of window class T, created (and loaded) on first reference.
template <class T> T& form()
{
    if (Form* existing = Form::Find(typeid(T)))
        return static_cast<T&>(*existing);
    auto* created = new T;
    Form::Register(typeid(T), created);
    static_cast<Form*>(created)->Form_Load();
    return *created;
}

template <class T> bool isLoaded()
{
    return Form::Find(typeid(T)) != nullptr;
}

// Unloads window class T if it is loaded; does not create it.
template <class T> void unload()
{
    if (Form* existing = Form::Find(typeid(T)))
        existing->Unload();
}
