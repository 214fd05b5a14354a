#include "platform/application.h"

#include "platform/form.h"

namespace quorvel {

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    if (OnTerminate) OnTerminate();
}

Form* Application::FindForm(const std::string& name) const {
    for (Form* form : forms_)
        if (form->Name() == name) return form;
    return nullptr;
}

} // namespace quorvel
