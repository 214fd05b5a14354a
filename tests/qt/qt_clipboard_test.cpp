/*
 * Puts text and a picture on the clipboard and reads them back through Qt, which shows what other
 * programs would receive. It needs the application object to exist first.
 */
#include "platform/qt/qt_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(QtClipboard, PutsTheTextAsUnicodeAndThePictureAsAnImage) {
    ASSERT_NE(QApplication::instance(), nullptr);
    QtClipboard clipboard;
    clipboard.PutText("D\xe9"
                      "but\n\xb5"
                      "C");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Début\nµC"));

    TCanvas picture;
    picture.SetSize(40, 30);
    // One black pixel off the diagonal would expose swapped coordinates; untouched pixels must
    // come out white.
    picture.SetPixel(3, 4, clBlack);
    clipboard.PutPicture(picture);
    QImage image = QApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
} // namespace quorvel
