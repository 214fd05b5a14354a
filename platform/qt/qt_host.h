#pragma once
// The Qt view of the form models: real widgets at the models' geometry,
// kept in step with the models both ways. Every user event and timer tick
// runs the model's reaction and then copies the models into the widgets,
// with the widgets' own signals blocked so that nothing runs twice.
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/host.h"

class QAction;
class QDialog;
class QMenu;
class QTimer;
class QTranslator;
class QWidget;

namespace quorvel {

class FormView;

class QtHost : public QObject, public Host {
    Q_OBJECT
  public:
    explicit QtHost(Application& app);
    ~QtHost() override;

    // Shows the main form, runs its first activation and the event loop.
    int Run(Form& mainForm);

    int RunModal(Form& form) override;
    void EndModal(Form& form) override;
    void ShowForm(Form& form) override;
    void HideForm(Form& form) override;
    bool IsActiveForm(const Form& form) const override;
    void ProcessMessages() override;
    // Loads Qt's own translation of the language; English needs none.
    void UseToolkitLanguage(const std::string& code) override;

    // Runs a reaction of the models, then brings every widget up to date.
    template <class F> void Dispatch(F&& reaction) {
        ++depth_;
        reaction();
        --depth_;
        SyncAll();
    }
    bool Syncing() const { return syncing_; }
    void SyncAll();

    // Runs a modal loop (a dialog, a message box, a file dialog, a popup
    // menu) from inside a reaction: the widgets show what the models hold
    // before it opens, and every timer tick while it is up brings them up to
    // date as at the top level.
    template <class F> auto RunModalLoop(F&& loop) {
        struct Restore {
            int& depth;
            int saved;
            ~Restore() { depth = saved; }
        } restore{depth_, depth_};
        depth_ = 0;
        SyncAll();
        return loop();
    }

  private:
    FormView& ViewOf(Form& form);
    void SyncTimers();

    Application& app_;
    std::map<Form*, std::unique_ptr<FormView>> views_;
    std::map<Timer*, QTimer*> timers_;
    std::vector<Form*> modalStack_;
    Form* mainForm_ = nullptr;
    bool syncing_ = false;
    int depth_ = 0;
    std::unique_ptr<QTranslator> translator_;
};

// The loop under the host's care, or as it stands without a host.
template <class F> auto RunModalLoop(QtHost* host, F&& loop) {
    return host ? host->RunModalLoop(std::forward<F>(loop)) : loop();
}

} // namespace quorvel
