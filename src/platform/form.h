#pragma once

#include "platform/buttons.h"
#include "platform/color.h"
#include "platform/container.h"
#include "platform/label.h"
#include "platform/lineshape.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/timer.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

namespace nbx {

enum class WindowPlacement { Maximized, Normal };

// What a window's stored design says of the window itself.
struct FormSpec {
    QString caption;
    float clientWidth = 9600, clientHeight = 7200; // twips
    WindowPlacement placement = WindowPlacement::Maximized;
    QColor backColor = QColor(240, 240, 240);
};

class Form;
class FormWindow;

// Creates a window's controls in their stored order: each control lies behind
// the ones created before it in the same container.
class Layout {
public:
    Layout(Form& form, Container& client);

    Label* add(const LabelSpec& design, Container* in = nullptr);
    TextBox* add(const TextBoxSpec& design, Container* in = nullptr);
    CommandButton* add(const CommandButtonSpec& design, Container* in = nullptr);
    OptionButton* add(const OptionButtonSpec& design, Container* in = nullptr);
    Frame* add(const FrameSpec& design, Container* in = nullptr);
    PictureBox* add(const PictureBoxSpec& design, Container* in = nullptr);
    LineShape* add(const LineShapeSpec& design, Container* in = nullptr);
    Timer* add(const TimerSpec& design);

    // An element of a control array: built like any control and put into the
    // array under its stored index. The elements of one array may stand in
    // different containers.
    template <class T, class Design>
    T* add(ControlArray<T>& array, const Design& design, Container* in = nullptr) {
        T* control = add(design, in);
        array.put(control);
        return control;
    }

    // A control whose stored place is given in twips inside a container with
    // a stored user frame: the place is turned into the container's units, in
    // which Left, Top, Width and Height then read at run time.
    template <class Design> auto addInTwips(Design design, Container& in) {
        const ScaleFrame& s = in.scale();
        if constexpr (requires { design.x1; }) {
            design.x1 = static_cast<float>(s.toUnitsX(design.x1));
            design.x2 = static_cast<float>(s.toUnitsX(design.x2));
            design.y1 = static_cast<float>(s.toUnitsY(design.y1));
            design.y2 = static_cast<float>(s.toUnitsY(design.y2));
        } else {
            design.left = static_cast<float>(s.toUnitsX(design.left));
            design.top = static_cast<float>(s.toUnitsY(design.top));
            design.width = static_cast<float>(s.widthToUnits(design.width));
            design.height = static_cast<float>(s.heightToUnits(design.height));
        }
        return add(design, &in);
    }
    template <class T, class Design>
    T* addInTwips(ControlArray<T>& array, Design design, Container& in) {
        T* control = addInTwips(std::move(design), in);
        array.put(control);
        return control;
    }

    [[nodiscard]] Form& form() const { return form_; }

private:
    template <class T, class Design> T* make(const Design& design, Container* in);
    Form& form_;
    Container& client_;
};

// A window class. Its one instance lives as long as the program; its fields
// survive an unload, while its controls exist only while it is loaded and are
// built anew from the stored layout on every load.
class Form {
public:
    Form(QString name, FormSpec design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] const QString& Name() const { return name_; }
    [[nodiscard]] QString Caption() const;
    void setCaption(const QString& caption);

    [[nodiscard]] bool IsLoaded() const { return window_ != nullptr; }
    // Builds the controls from the stored layout and runs the load handler.
    void Load();
    // Modeless show: loads when needed, else only brings the window to front.
    void Show();
    // Destroys the controls and keeps the fields. Safe inside the window's own
    // handlers: the widgets go once the running event has been handled.
    void Unload();

    // Outer position and size in twips.
    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    void setLeft(float twips);
    void setTop(float twips);

    // The controls in enumeration order: the stored order, menu items last.
    [[nodiscard]] const std::vector<Control*>& EnumerateControls() const { return controls_; }
    [[nodiscard]] Control* FindControl(QStringView name, int index = -1) const;
    template <class T> [[nodiscard]] T* Find(QStringView name, int index = -1) const {
        return dynamic_cast<T*>(FindControl(name, index));
    }
    [[nodiscard]] WidgetControl* ActiveControl() const;

    // The menu bar, built on every load; one action serves every item.
    void InstallMenu(std::vector<MenuSpec> menu, MenuAction action);
    [[nodiscard]] const std::vector<MenuSpec>& menuSpec() const { return menu_; }

    [[nodiscard]] QMainWindow* window() const;
    [[nodiscard]] const FormSpec& design() const { return spec_; }

protected:
    // Creates the controls in stored order, keeping pointers to them.
    virtual void BuildControls(Layout& layout) = 0;
    // Forgets the pointers of BuildControls.
    virtual void ReleaseControls() = 0;
    virtual void Form_Load() {}

private:
    friend class Layout;
    friend class FormWindow;
    void adopt(std::unique_ptr<Control> control);
    void buildMenu(const MenuSpec& entry, class QMenu* into, class QMenuBar* bar);
    void applyTabOrder();
    void focusFirstInTabOrder();

    QString name_;
    FormSpec spec_;
    std::vector<MenuSpec> menu_;
    MenuAction menuAction_;
    QPointer<QMainWindow> window_;
    std::unique_ptr<Container> client_;
    std::vector<Control*> controls_;
    bool shown_ = false;
};

// The running program: which windows are loaded and when it ends. It ends at
// once on End(), or when no window is loaded after a handler has returned (so
// navigation that unloads first and shows after never ends it in between).
class Program {
public:
    static Program& instance();

    void End();
    [[nodiscard]] bool HasEnded() const { return ended_; }
    [[nodiscard]] const std::vector<Form*>& LoadedForms() const { return loaded_; }

    // Tests start every case from a program with no window and not ended.
    void ResetForTesting();

private:
    friend class Form;
    void loaded(Form* form);
    void unloaded(Form* form);
    void forget(Form* form); // a window object destroyed (tests make short-lived ones)
    void checkForEnd();

    std::vector<Form*> loaded_;
    bool ended_ = false;
    bool checkPending_ = false;
};

// Ends the program at once.
inline void End() {
    Program::instance().End();
}

// A modal message with an OK button, titled with the program's name. Tests
// install a recorder instead of blocking.
void MsgBox(const QString& text);
void SetMessageBoxRecorder(std::function<void(const QString&)> recorder);

} // namespace nbx
