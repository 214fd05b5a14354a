#include "platform/application.h"

#include <algorithm>
#include <filesystem>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace quorvel {

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    if (OnTerminate) OnTerminate();
}

bool Application::ArgumentIsForeign(std::size_t index) const {
    return std::find(ForeignArguments.begin(), ForeignArguments.end(), index) !=
           ForeignArguments.end();
}

void Application::TakeCommandLine(const std::vector<std::string>& utf8Arguments,
                                  const std::string& utf8WorkingFolder) {
    Arguments.clear();
    ForeignArguments.clear();
    for (const std::string& given : utf8Arguments) {
        std::string argument =
            given.empty() || given.front() == '/'
                ? given
                : (std::filesystem::path(utf8WorkingFolder) / given).lexically_normal().string();
        std::optional<std::string> exact = Utf8ToCp1252Exact(argument);
        if (!exact) ForeignArguments.push_back(Arguments.size());
        Arguments.push_back(exact ? *exact : Utf8ToCp1252(argument));
    }
}

Form* Application::FindForm(const std::string& name) const {
    for (Form* form : forms_)
        if (form->Name() == name) return form;
    return nullptr;
}

} // namespace quorvel
