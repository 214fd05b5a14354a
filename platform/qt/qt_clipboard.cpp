/*
 * Puts text and pictures on the system clipboard, converted by ToQt and ToQImage into Qt's own
 * types.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_form_view.h"

namespace quorvel {

void QtClipboard::PutText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

void QtClipboard::PutPicture(const TCanvas& picture) {
    QGuiApplication::clipboard()->setImage(ToQImage(picture));
}

} // namespace quorvel
