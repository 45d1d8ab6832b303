/*
 * Loads, shows and unloads windows and keeps track of which are loaded. Load makes a FormWindow
 * with a ControlStore child and a client widget wrapped as a ClientArea. The subclass then builds
 * its controls through a Layout, which passes each one to adopt: the store owns it, and controls_
 * keeps the enumeration order. Menu items are built after the controls, so they come last. Unload
 * detaches the window, stops timers, drops the subclass pointers and defers deleting the window,
 * and the store and its controls go with it. Program quits through a queued check once no window
 * is loaded.
 */
#include "platform/form.h"

#include "platform/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace nbx {

// The client area of a window: a container measured in twips.
class ClientArea final : public Container {
public:
    explicit ClientArea(QWidget* widget) : widget_(widget) {}
    [[nodiscard]] QWidget* host() const override { return widget_; }
    [[nodiscard]] const ScaleFrame& scale() const override { return scale_; }

private:
    QPointer<QWidget> widget_;
    ScaleFrame scale_{};
};

// Owns a loaded window's control objects, so that they go with its widgets.
class ControlStore final : public QObject {
public:
    using QObject::QObject;
    // Destroyed with its parent window, so the controls live exactly as long as the window's
    // widgets.
    std::vector<std::unique_ptr<Control>> controls;
};

class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(Form& form) : form_(&form) {}
    ControlStore* store = nullptr;
    // After this, closing or deleting the window no longer calls back into the Form; Unload and
    // ~Form call it before touching the window.
    void detach() { form_ = nullptr; }

protected:
    // The window is not deleted on close (WA_DeleteOnClose is off); Unload hides it and deletes it
    // later.
    void closeEvent(QCloseEvent* event) override {
        // The close box unloads the window like Unload does.
        event->accept();
        if (form_)
            form_->Unload();
    }

private:
    Form* form_;
};

Layout::Layout(Form& form, Container& client) : form_(form), client_(client) {}

// A null container means the window's client area. Designs without a tabIndex field keep -1, so
// they stay out of the stored tab order.
template <class T, class Design> T* Layout::make(const Design& design, Container* in) {
    auto control = std::make_unique<T>(form_, in ? *in : client_, design);
    T* raw = control.get();
    if constexpr (requires { design.tabIndex; })
        raw->setTabIndex(design.tabIndex);
    form_.adopt(std::move(control));
    return raw;
}

Label* Layout::add(const LabelSpec& design, Container* in) {
    return make<Label>(design, in);
}
TextBox* Layout::add(const TextBoxSpec& design, Container* in) {
    return make<TextBox>(design, in);
}
CommandButton* Layout::add(const CommandButtonSpec& design, Container* in) {
    return make<CommandButton>(design, in);
}
OptionButton* Layout::add(const OptionButtonSpec& design, Container* in) {
    return make<OptionButton>(design, in);
}
Frame* Layout::add(const FrameSpec& design, Container* in) {
    return make<Frame>(design, in);
}
PictureBox* Layout::add(const PictureBoxSpec& design, Container* in) {
    return make<PictureBox>(design, in);
}
LineShape* Layout::add(const LineShapeSpec& design, Container* in) {
    return make<LineShape>(design, in);
}
// Timers have no widget or container, only the form.
Timer* Layout::add(const TimerSpec& design) {
    auto timer = std::make_unique<Timer>(form_, design);
    Timer* raw = timer.get();
    form_.adopt(std::move(timer));
    return raw;
}

Form::Form(QString name, FormSpec design) : name_(std::move(name)), spec_(std::move(design)) {}

// Detaching first keeps the window's deletion from running Unload on a form being destroyed;
// forget drops it from the loaded list without scheduling an end check.
Form::~Form() {
    if (auto* window = static_cast<FormWindow*>(window_.data())) {
        window->detach();
        delete window;
    }
    Program::instance().forget(this);
}

QMainWindow* Form::window() const {
    return window_.data();
}

// While unloaded, the stored caption is reported, and setCaption has no effect.
QString Form::Caption() const {
    return window_ ? window_->windowTitle() : spec_.caption;
}

void Form::setCaption(const QString& caption) {
    if (window_)
        window_->setWindowTitle(caption);
}

// Needs a loaded window with its store, so it is only called during Load.
void Form::adopt(std::unique_ptr<Control> control) {
    controls_.push_back(control.get());
    static_cast<FormWindow*>(window_.data())->store->controls.push_back(std::move(control));
}

void Form::InstallMenu(std::vector<MenuSpec> menu, MenuAction action) {
    menu_ = std::move(menu);
    menuAction_ = std::move(action);
}

// Top-level calls pass the menu bar and a null menu, and nested calls pass the submenu and a null
// bar. An entry with items becomes a submenu and is adopted before its items, so enumeration lists
// each parent before its children.
void Form::buildMenu(const MenuSpec& entry, QMenu* into, QMenuBar* bar) {
    QAction* action = nullptr;
    if (!entry.items.empty()) {
        QMenu* sub = bar ? bar->addMenu(entry.caption) : into->addMenu(entry.caption);
        action = sub->menuAction();
        adopt(std::make_unique<MenuItem>(*this, entry, action, menuAction_));
        for (const MenuSpec& item : entry.items)
            buildMenu(item, sub, nullptr);
    } else if (entry.caption == u"-") {
        action = into ? into->addSeparator() : bar->addSeparator();
        adopt(std::make_unique<MenuItem>(*this, entry, action, menuAction_));
    } else {
        action = bar ? bar->addAction(entry.caption) : into->addAction(entry.caption);
        adopt(std::make_unique<MenuItem>(*this, entry, action, menuAction_));
    }
    // Set on the action after adoption so the stored enabled and visible states take effect.
    action->setEnabled(entry.enabled);
    action->setVisible(entry.visible);
}

void Form::Load() {
    if (window_)
        return;
    auto* window = new FormWindow(*this);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(spec_.caption);
    window->store = new ControlStore(window);
    window_ = window;

    auto* clientWidget = new QWidget;
    clientWidget->setAutoFillBackground(true);
    QPalette palette = clientWidget->palette();
    palette.setColor(QPalette::Window, spec_.backColor);
    clientWidget->setPalette(palette);
    window->setCentralWidget(clientWidget);
    const double tpp = TwipsPerPixel();
    clientWidget->setMinimumSize(0, 0);
    // Pixels are twips over TwipsPerPixel: with 15 twips per pixel, the default 9600 × 7200
    // becomes 640 × 480.
    window->resize(static_cast<int>(std::lround(spec_.clientWidth / tpp)),
                   static_cast<int>(std::lround(spec_.clientHeight / tpp)));
    client_ = std::make_unique<ClientArea>(clientWidget);

    // Each load builds a fresh set of controls from the stored layout.
    controls_.clear();
    Layout layout(*this, *client_);
    BuildControls(layout);
    applyTabOrder();
    if (!menu_.empty()) {
        for (const MenuSpec& title : menu_)
            buildMenu(title, nullptr, window->menuBar());
        // The menu bar takes height from the main window, so the window grows by its height to
        // keep the stored client height.
        window->resize(window->width(), window->height() + window->menuBar()->sizeHint().height());
    }
    shown_ = false;
    // Registered before the load handler runs, so a handler that unloads the window removes it
    // again.
    Program::instance().loaded(this);
    Form_Load();
}

void Form::Show() {
    if (!window_)
        Load();
    if (!window_) // the load handler unloaded the window again
        return;
    QMainWindow* window = window_.data();
    // Placement, first focus and timer start happen only on the first show after a load; later
    // calls only raise and activate.
    if (!shown_) {
        if (spec_.placement == WindowPlacement::Maximized) {
            // Without a window manager "maximized" means nothing: take the
            // available screen area ourselves.
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                window->setGeometry(screen->availableGeometry());
            window->showMaximized();
        } else {
            window->show();
        }
        shown_ = true;
        focusFirstInTabOrder();
        for (Control* control : controls_)
            if (auto* timer = dynamic_cast<Timer*>(control))
                timer->windowShown();
    }
    if (QGuiApplication::platformName() != u"offscreen") // it cannot stack windows
        window->raise();
    window->activateWindow();
}

void Form::Unload() {
    if (!window_)
        return;
    // window_ is cleared first, so IsLoaded turns false and a nested Unload returns at once.
    auto* window = static_cast<FormWindow*>(window_.data());
    window_ = nullptr;
    window->detach();
    // Timers are stopped now because the window and its controls are deleted only later.
    for (Control* control : controls_)
        if (auto* timer = dynamic_cast<Timer*>(control))
            timer->setEnabled(false);
    ReleaseControls();
    controls_.clear();
    client_.reset();
    shown_ = false;
    window->hide();
    // The handler that asked for the unload may still be running inside one
    // of the window's widgets.
    window->deleteLater();
    // Reported last, once the form's state is reset, since this may schedule the program's end.
    Program::instance().unloaded(this);
}

// Frame pixels times twips per pixel: x = 100 px at 15 twips per pixel reads 1500. While unloaded,
// Left and Top read 0 and Width and Height read the stored client size.
float Form::Left() const {
    return window_ ? static_cast<float>(window_->frameGeometry().x() * TwipsPerPixel()) : 0.0f;
}
float Form::Top() const {
    return window_ ? static_cast<float>(window_->frameGeometry().y() * TwipsPerPixel()) : 0.0f;
}
float Form::Width() const {
    return window_ ? static_cast<float>(window_->frameGeometry().width() * TwipsPerPixel())
                   : spec_.clientWidth;
}
float Form::Height() const {
    return window_ ? static_cast<float>(window_->frameGeometry().height() * TwipsPerPixel())
                   : spec_.clientHeight;
}
// Moves only the one coordinate and keeps the other.
void Form::setLeft(float twips) {
    if (window_)
        window_->move(static_cast<int>(std::lround(twips / TwipsPerPixel())), window_->y());
}
void Form::setTop(float twips) {
    if (window_)
        window_->move(window_->x(), static_cast<int>(std::lround(twips / TwipsPerPixel())));
}

namespace {
// Only widget controls with a stored tab index (≥ 0) count. The stable sort keeps build order
// among equal indices, so indices 2, 0, 2 order as 0, then the first 2, then the second.
std::vector<WidgetControl*> inTabOrder(const std::vector<Control*>& controls) {
    std::vector<WidgetControl*> ordered;
    for (Control* control : controls)
        if (auto* w = dynamic_cast<WidgetControl*>(control); w && w->TabIndex() >= 0)
            ordered.push_back(w);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->TabIndex() < b->TabIndex(); });
    return ordered;
}
} // namespace

// Tab follows the stored tab indices; controls without one keep the order in
// which they were built.
void Form::applyTabOrder() {
    const std::vector<WidgetControl*> ordered = inTabOrder(controls_);
    // Chains consecutive pairs; controls not in the list keep their place in Qt's default focus
    // chain.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
}

void Form::focusFirstInTabOrder() {
    // The lowest stored index whose control can take the focus now gets it; if none can, focus is
    // left alone.
    for (WidgetControl* control : inTabOrder(controls_))
        if (control->CanFocus()) {
            control->SetFocus();
            return;
        }
}

// Linear scan returning the first match; plain controls are found with index -1.
Control* Form::FindControl(QStringView name, int index) const {
    for (Control* control : controls_)
        if (control->Name() == name && control->Index() == index)
            return control;
    return nullptr;
}

// Matches the window's focus widget to a control's widget; a focused widget that no control owns
// gives null.
WidgetControl* Form::ActiveControl() const {
    if (!window_)
        return nullptr;
    const QWidget* focus = window_->focusWidget();
    for (Control* control : controls_)
        if (auto* w = dynamic_cast<WidgetControl*>(control); w && w->widget() == focus)
            return w;
    return nullptr;
}

Program& Program::instance() {
    static Program program;
    return program;
}

void Program::loaded(Form* form) {
    // A form loaded twice is listed once.
    if (std::find(loaded_.begin(), loaded_.end(), form) == loaded_.end())
        loaded_.push_back(form);
}

void Program::forget(Form* form) {
    std::erase(loaded_, form);
}

void Program::unloaded(Form* form) {
    std::erase(loaded_, form);
    // Skipped while windows remain, while a check is already queued, or after the program has
    // ended.
    if (!loaded_.empty() || checkPending_ || ended_)
        return;
    // Decide after the running handler has returned: it may show a window yet.
    checkPending_ = true;
    QMetaObject::invokeMethod(
        qApp, [this] { checkForEnd(); }, Qt::QueuedConnection);
}

// Checks again because the handler that caused the unload may have loaded another window since.
void Program::checkForEnd() {
    checkPending_ = false;
    if (loaded_.empty() && !ended_) {
        ended_ = true;
        QCoreApplication::quit();
    }
}

void Program::End() {
    // Set first so that the unloads below do not queue an end check.
    ended_ = true;
    // Copied because each Unload erases its form from loaded_.
    const std::vector<Form*> open = loaded_;
    for (Form* form : open)
        form->Unload();
    QCoreApplication::exit(0);
}

void Program::ResetForTesting() {
    const std::vector<Form*> open = loaded_;
    for (Form* form : open)
        form->Unload();
    // Deletes the unloaded windows now; processEvents then runs any queued end check before the
    // flags are reset below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    loaded_.clear();
    ended_ = false;
    checkPending_ = false;
}

namespace {
std::function<void(const QString&)> messageRecorder;
} // namespace

void SetMessageBoxRecorder(std::function<void(const QString&)> recorder) {
    messageRecorder = std::move(recorder);
}

void MsgBox(const QString& text) {
    // With a recorder installed, no box is shown and the call returns at once.
    if (messageRecorder) {
        messageRecorder(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Numbrix"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace nbx
