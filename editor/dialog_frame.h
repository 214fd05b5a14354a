#pragma once
// What every element dialog shares: its frame, its OK and Cancel buttons and
// the way it ends.
#include <string>

#include "platform/form.h"

namespace quorvel {

// A fixed-size dialog in the middle of the screen.
inline void FrameDialog(Form& form, std::string caption, int width, int height) {
    form.Caption = std::move(caption);
    form.ClientWidth = width;
    form.ClientHeight = height;
    form.Border = BorderStyle::Dialog;
    form.Position = FormPosition::ScreenCenter;
}

// OK, then Cancel to its right; Cancel has no text of its own until a
// language gives it one.
inline void PlaceOkCancel(Button& ok, Button& cancel, int left, int top) {
    ok.Caption = "OK";
    ok.SetBounds(left, top, 89, 29);
    cancel.SetBounds(left + 96, top, 89, 29);
}

// OK (the default button) and "Annuler" (the cancel button), for the
// dialogs that keep the texts of their layout in every language.
inline void CaptionOkAnnuler(Button& ok, Button& cancel) {
    ok.Caption = "OK";
    ok.Default = true;
    cancel.Caption = "Annuler";
    cancel.Cancel = true;
}

// Ends a dialog with its result: 1 for OK, 2 for Cancel.
inline void CloseWithResult(Form& form, int result) {
    form.ModalResult = result;
    form.Close();
}

} // namespace quorvel
