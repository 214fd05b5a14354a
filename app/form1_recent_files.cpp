// The recent-files list of the File menu.
#include "app/form1.h"
#include "document/recent_files.h"

namespace quorvel {

// Passes the form's list to the list helpers, which take the file path built from the program
// folder. Showing the menu and opening an entry both reload the list first.
void TForm1::PushRecentFile(const std::string& path) {
    quorvel::PushRecentFile(FileAccess(), RecentFilesPath(ProgramFolder), RecentFileList, path);
}

void TForm1::Fichier1Click() {
    if (SelectedPageTab().Role == TabRole::CText)
        ImprimerSchmatisation1.Enabled = !CodeText.Get(0).empty();
    LoadRecentFiles(FileAccess(), RecentFilesPath(ProgramFolder), RecentFileList);
    FichierN1.Caption = RecentFileList.Get(3);
    FichierN21.Caption = RecentFileList.Get(2);
    FichierN31.Caption = RecentFileList.Get(1);
    FichierN41.Caption = RecentFileList.Get(0);
}

void TForm1::OpenRecentFile(std::size_t line) {
    if (!LoadRecentFiles(FileAccess(), RecentFilesPath(ProgramFolder), RecentFileList)) return;
    std::string path = RecentFileList.Get(line);
    if (path.empty() || !AskSaveBeforeOpen()) return;
    LoadProjectFile(path);
}

} // namespace quorvel
