/*
 * Shows message boxes and file dialogs and translates their texts and results between the core's
 * Windows-1252 and Qt. Both calls run their box through RunModalLoop with host_, which may be
 * null, and take the box's result from it. FileDialog also uses MessageBox to tell the user about
 * a name it cannot return.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/qt/qt_form_view.h"
#include "platform/qt/qt_host.h"
#include "platform/text_codec.h"

namespace quorvel {

// Splits at each bar and joins the parts in pairs: "Images|*.bmp;*.gif|Tous|*.*" becomes "Images
// (*.bmp *.gif);;Tous (*.*)". A last name without a pattern is dropped, and an empty filter gives
// an empty result.
std::string QtNameFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

MsgAnswer QtDialogs::MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                MsgButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ToQt(caption));
    box.setText(ToQt(text));
    box.setIcon(icon == MsgIcon::Information    ? QMessageBox::Information
                : icon == MsgIcon::Warning      ? QMessageBox::Warning
                : icon == MsgIcon::Confirmation ? QMessageBox::Question
                                                : QMessageBox::Critical);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    int answer = RunModalLoop(host_, [&] { return box.exec(); });
    if (answer == QMessageBox::Cancel) return MsgAnswer::Cancel;
    if (answer == QMessageBox::Yes) return MsgAnswer::Yes;
    if (answer == QMessageBox::No) return MsgAnswer::No;
    // Closing the box without a button means the cancelling answer.
    if (buttons == MsgButtons::OkCancel && answer != QMessageBox::Ok) return MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
    return MsgAnswer::Ok;
}

std::optional<std::string> QtDialogs::FileDialog(const FileDialogRequest& request) {
    QString filter = QString::fromStdString(Cp1252ToUtf8(QtNameFilter(request.Filter)));
    QString proposed = ToQt(request.FileName);
    // A proposed name that already holds a slash keeps its own folder; a bare name is placed in
    // the initial folder.
    if (!request.InitialFolder.empty() && !proposed.contains('/'))
        proposed = QDir(ToQt(request.InitialFolder)).filePath(proposed);
    QString title = ToQt(request.Title);
    QString path = RunModalLoop(host_, [&] {
        return request.Save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                           proposed, filter)
                            : QFileDialog::getOpenFileName(QApplication::activeWindow(), title,
                                                           proposed, filter);
    });
    if (path.isEmpty()) return std::nullopt;
    // The core holds paths as Windows-1252. A name with, say, a Greek letter has no exact form
    // there and could not be turned back into the same path, so it is refused with a message and
    // the caller sees the same result as for a cancelled dialog.
    auto exact = Utf8ToCp1252Exact(path.toStdString());
    if (!exact) {
        const std::string said = request.UnsavableNameText.empty()
                                     ? "Ce nom de fichier contient des caract\xe8res que QUORVEL "
                                       "ne sait pas enregistrer : "
                                     : request.UnsavableNameText;
        MessageBox(said + Utf8ToCp1252(path.toStdString()), "QUORVEL", MsgIcon::Error,
                   MsgButtons::Ok);
        return std::nullopt;
    }
    // Reached after a usable choice, so a cancelled or refused name leaves the current folder as
    // it was.
    if (request.ChangeCurrentFolder) QDir::setCurrent(QFileInfo(path).absolutePath());
    return exact;
}

} // namespace quorvel
