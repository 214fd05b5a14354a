#pragma once
// The whole program on the headless host, with an installation in memory.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_windows.h"
#include "document/project_document.h"
#include "platform/fake/fake_services.h"

namespace quorvel {

inline constexpr const char* kFolder = "/q/";

struct AppFixture {
    explicit AppFixture(std::string family = "AVR", std::string mode = "Normal",
                        ScreenSize screen = {1024, 768})
        : fake(screen) {
        fake.app.ExeName = std::string(kFolder) + "quorvel";
        fake.files.Files[std::string(kFolder) + "installation.txt"] =
            "family=" + family + "\nmode=" + mode + "\n";
        fake.files.Files[std::string(kFolder) + "repertoire.txt"] =
            "/q/projet.c\r\n/usr/bin/cvavr\r\nFran\xe7"
            "ais\r\n\r\nAUTRE\r\n";
        fake.files.Files[std::string(kFolder) + "Fichier.txt"] = "\r\n\r\n\r\n\r\n";
    }

    // Creates the windows and shows the main window, which runs the start-up.
    TForm1& Start() {
        windows = std::make_unique<AppWindows>(fake.services);
        windows->Form1.Show();
        return windows->Form1;
    }

    // A project file of the given header line, otherwise empty.
    void PutProject(const std::string& path, const std::string& header) {
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        fake.files.Files[path] = doc.ToText();
    }

    // Opens, through File > Open, a project of the header with the given
    // lines set.
    void OpenProject(const std::string& header,
                     const std::vector<std::pair<std::size_t, std::string>>& lines) {
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        for (const auto& [index, text] : lines)
            doc.Set(index, text);
        fake.files.Files["/w/p.gro"] = doc.ToText();
        fake.dialogs.FileChoices.push_back("/w/p.gro");
        windows->Form1.Ouvrir1Click();
    }

    std::string File(const std::string& path) { return fake.files.Files[path]; }

    FakeServices fake;
    std::unique_ptr<AppWindows> windows;
};

} // namespace quorvel
