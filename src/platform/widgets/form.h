// Windows of the program and the registry that loads them on first use.
//
// Form<frmX>() returns the one loaded frmX, creating it (and running its
// Form_Load) when it is not loaded; Unload<frmX>() destroys it. Windows reach
// each other only through here, through their public controls and the model.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <string>
#include <type_traits>

class KForm : public QDialog {
    Q_OBJECT
public:
    explicit KForm(QWidget* parent = nullptr);
    ~KForm() override;

    // Runs once, right after the window is registered, so that the code in it
    // may itself reach this window through Form<>().
    virtual void Form_Load() {}

    // Esc presses this button; without one Esc does nothing.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    QAbstractButton* cancelButton() const { return cancelButton_; }

    // Shows the window modally and returns when it is hidden or unloaded.
    // While it is up, the window in front owns it (see ModalOwner): it stays
    // above that window, natively too, has no minimise button and goes and
    // comes back with it.
    void ShowModal();

    // A captionless dialog's thin fixed border, drawn round the client area
    // (a frameless window has none of the desktop's).
    void setThinBorder(bool on);
    bool hasThinBorder() const { return thinBorder_; }

    // Places the window's client area in twips (1 twip = 1/15 px at 96 dpi).
    void setTwipsGeometry(int left, int top, int width, int height);
    void CentreOnScreen();

    const std::string& formName() const { return formName_; }

    // Close, OK and Cancel end with this: the window is hidden and forgotten
    // at once (the next Form<>() loads it afresh) and destroyed once the
    // handler that called it has returned, never inside it.
    void UnloadLater();

protected:
    void reject() override;

private:
    friend class FormRegistry;
    void takeOwner(QWidget* owner);
    void releaseOwner();

    std::string formName_;
    bool thinBorder_ = false;
    // The owner ShowModal gave the window, released when it ends, so that a
    // window kept loaded outlives a window that opened it.
    QPointer<QWidget> modalOwner_;
    QPointer<QAbstractButton> cancelButton_;
};

class FormRegistry {
public:
    // The loaded window of that class name, or nullptr.
    static KForm* find(const std::string& name);
    static void add(const std::string& name, KForm* form);
    static void remove(const std::string& name);
    // Destroys the loaded window of that class name, if any: lets a window
    // unload another one whose class it does not know.
    static void unload(const std::string& name);
    // Destroys every loaded window (program exit, test tear-down).
    static void unloadAll();
    // Hides every loaded window and forgets it at once, destroying it when
    // control returns to the event loop (safe from the windows' own handlers).
    static void closeAllLater();
};

// A window class must declare Q_OBJECT: the registry keys windows by their
// class name, and a class without its own meta-object would share its base's.
template <typename T>
constexpr void CheckFormClass()
{
    static_assert(std::is_base_of_v<KForm, T>, "windows derive from KForm");
    static_assert(!std::is_same_v<decltype(&T::metaObject), decltype(&KForm::metaObject)>,
                  "a window class declares Q_OBJECT");
}

template <typename T>
T& Form()
{
    CheckFormClass<T>();
    const std::string name = T::staticMetaObject.className();
    if (KForm* loaded = FormRegistry::find(name)) {
        return *static_cast<T*>(loaded);
    }
    T* created = new T();
    FormRegistry::add(name, created);
    created->Form_Load();
    return *created;
}

template <typename T>
bool IsLoaded()
{
    CheckFormClass<T>();
    return FormRegistry::find(T::staticMetaObject.className()) != nullptr;
}

template <typename T>
void Unload()
{
    CheckFormClass<T>();
    FormRegistry::unload(T::staticMetaObject.className());
}
