/*
 * Turns the system's UTF-8 command line into Windows-1252 arguments with absolute paths, remembers
 * by index which ones did not convert exactly, and handles the end request and the search for a
 * form by name.
 */
#include "platform/application.h"

#include <algorithm>
#include <filesystem>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace quorvel {

void Application::Terminate() {
    // The flag is set before the callback runs, so OnTerminate runs at most once, even if it calls
    // Terminate itself.
    if (terminated_) return;
    terminated_ = true;
    if (OnTerminate) OnTerminate();
}

namespace {

bool Holds(const std::vector<std::size_t>& indexes, std::size_t index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

} // namespace

bool Application::ArgumentIsForeign(std::size_t index) const {
    return Holds(ForeignArguments, index);
}

bool Application::ArgumentIsUndecodable(std::size_t index) const {
    return Holds(UndecodableArguments, index);
}

void Application::TakeCommandLine(const std::vector<std::string>& utf8Arguments,
                                  const std::string& utf8WorkingFolder) {
    Arguments.clear();
    ForeignArguments.clear();
    UndecodableArguments.clear();
    for (const std::string& given : utf8Arguments) {
        // The ".." parts are folded by text alone: "../a" from "/home/u" becomes "/home/a". An
        // empty argument stays empty; joined, it would name the folder.
        std::string argument =
            given.empty() || given.front() == '/'
                ? given
                : (std::filesystem::path(utf8WorkingFolder) / given).lexically_normal().string();
        std::optional<std::string> exact = Utf8ToCp1252Exact(argument);
        // Taken before the push_back below, the size is this argument's own index.
        if (!exact) ForeignArguments.push_back(Arguments.size());
        if (!IsValidUtf8(argument)) UndecodableArguments.push_back(Arguments.size());
        Arguments.push_back(exact ? *exact : Utf8ToCp1252(argument));
    }
}

Form* Application::FindForm(const std::string& name) const {
    for (Form* form : forms_)
        if (form->Name() == name) return form;
    return nullptr;
}

} // namespace quorvel
