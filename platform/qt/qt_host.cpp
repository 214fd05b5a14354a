/*
 * Makes a view for a form when it is first needed, and keeps the views and Qt timers in step with
 * the models. Timer ticks and the main form's first activation go through Dispatch, and depth_
 * holds back SyncAll until the outermost reaction has ended. A modal loop sets depth_ to zero
 * while it runs, so ticks inside it still refresh the windows.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_text_painter.h"

namespace quorvel {
namespace {

// The canvases draw their texts with Qt's fonts while any Qt host exists.
const QtTextPainter qtTextPainter;
int liveHosts = 0;

} // namespace

QtHost::QtHost(Application& app) : app_(app) {
    if (liveHosts++ == 0) TCanvas::UseTextPainter(&qtTextPainter);
    // Every widget in the toolkit's default font, whatever the desktop's.
    if (qApp) QApplication::setFont(ToQFont(TFont{}));
    // The exit is posted because QCoreApplication::exit has no effect while no event loop is
    // running.
    app_.OnTerminate = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); };
}

QtHost::~QtHost() {
    app_.OnTerminate = nullptr;
    // The views refer to this host, so they are destroyed while its other members still exist.
    views_.clear();
    if (--liveHosts == 0) TCanvas::UseTextPainter(nullptr);
}

// The main window flag is fixed when the view is made, so Run sets mainForm_ before it calls this.
FormView& QtHost::ViewOf(Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end())
        it = views_.emplace(&form, std::make_unique<FormView>(*this, form, &form == mainForm_))
                 .first;
    return *it->second;
}

void QtHost::SyncTimers() {
    for (Form* form : app_.Forms()) {
        for (const auto& control : form->Controls()) {
            if (control->Kind() != ControlKind::Timer) continue;
            auto* timer = static_cast<Timer*>(control.get());
            QTimer*& qt = timers_[timer];
            if (!qt) {
                qt = new QTimer(this);
                connect(qt, &QTimer::timeout, this,
                        [this, timer] { Dispatch([timer] { timer->Fire(); }); });
            }
            // An interval of 0 or less becomes 1 ms, as a zero QTimer would fire on every pass of
            // the event loop.
            int interval = std::max(1, timer->Interval);
            // Setting the interval or starting again would restart a running countdown: a 1000 ms
            // timer synced every 200 ms would never fire.
            if (qt->interval() != interval) qt->setInterval(interval);
            if (timer->Enabled && !qt->isActive())
                qt->start();
            else if (!timer->Enabled && qt->isActive())
                qt->stop();
        }
    }
}

void QtHost::SyncAll() {
    // With a reaction nested in another, depth_ falls from 2 to 1 and nothing is copied; the outer
    // one brings it to 0 and copies once.
    if (syncing_ || depth_ > 0) return;
    syncing_ = true;
    // Hidden windows are brought up to date when they are shown again.
    for (auto& [form, view] : views_)
        if (form == mainForm_ || form->Showing()) view->Sync();
    SyncTimers();
    syncing_ = false;
}

int QtHost::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    FormView& view = ViewOf(mainForm);
    SyncTimers();
    if (mainForm.State == WindowState::Maximized) {
        // Without a window manager a maximised window keeps its own size, so
        // it is also given the whole screen.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            view.Window()->setGeometry(screen->availableGeometry());
        view.Window()->showMaximized();
    } else
        view.Window()->show();
    mainForm.SetShowing(true);
    QTimer::singleShot(0, this, [this, &mainForm] { Dispatch([&] { mainForm.Activate(); }); });
    if (app_.Terminated()) return 0;
    return QApplication::exec();
}

int QtHost::RunModal(Form& form) {
    FormView& view = ViewOf(form);
    auto* dialog = qobject_cast<QDialog*>(view.Window());
    form.Visible = true;
    form.BeginModal();
    // Pushed before Activate, so that IsActiveForm already answers true for this form during its
    // activation.
    modalStack_.push_back(&form);
    // A form shown modally becomes the active window.
    form.Activate();
    RunModalLoop([&] {
        // A form that closed itself while it was activated is not shown.
        if (dialog && !app_.Terminated() && form.InModalLoop() && form.ModalResult == 0)
            dialog->exec();
    });
    modalStack_.erase(std::find(modalStack_.begin(), modalStack_.end(), &form));
    // A loop that ended without a result counts as 2, so callers never get 0.
    if (form.ModalResult == 0) form.ModalResult = 2;
    form.Deactivate();
    form.EndModal();
    form.Visible = false;
    return form.ModalResult;
}

void QtHost::EndModal(Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    // This ends the dialog's exec(); RunModal ignores the code passed here and reads ModalResult
    // from the model.
    if (auto* dialog = qobject_cast<QDialog*>(it->second->Window()))
        dialog->done(form.ModalResult == 0 ? 2 : form.ModalResult);
}

void QtHost::ShowForm(Form& form) {
    FormView& view = ViewOf(form);
    form.SetShowing(true);
    // Synced directly, since SyncAll does nothing inside a reaction and the window would open with
    // old contents.
    view.Sync();
    view.Window()->show();
}

void QtHost::HideForm(Form& form) {
    form.SetShowing(false);
    if (auto it = views_.find(&form); it != views_.end()) it->second->Window()->hide();
}

bool QtHost::IsActiveForm(const Form& form) const {
    // While modal forms are open the innermost one counts as active, whichever window Qt reports.
    if (!modalStack_.empty()) return modalStack_.back() == &form;
    auto it = views_.find(const_cast<Form*>(&form));
    return it != views_.end() && QApplication::activeWindow() == it->second->Window();
}

void QtHost::UseToolkitLanguage(const std::string& code) {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    if (code == "en") return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("qtbase_" + QString::fromStdString(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return; // without the translations Qt speaks English, as before
    QCoreApplication::installTranslator(translator.get());
    // Qt does not own an installed translator, so it is kept here until the next change of
    // language.
    translator_ = std::move(translator);
}

void QtHost::ProcessMessages() {
    // Inside a reaction depth_ stays above zero, so ticks handled here change the models but the
    // widgets wait for the outer reaction.
    QCoreApplication::processEvents();
}

} // namespace quorvel
