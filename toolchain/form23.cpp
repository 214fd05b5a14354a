/*
 * Lays out a narrow window of port labels, LEDs and variable rows, and redraws it from the plain
 * values of an IoDisplay. Show paints the background first if that has not been done, sets the
 * label captions, then draws LEDs and text straight on the Surface canvas. Activation goes through
 * the same one-time painting, so whichever comes first does it.
 */
#include "toolchain/form23.h"

namespace quorvel {
namespace {

void Heading(Label& label, int x, int y, const char* text) {
    label.SetBounds(x, y, 90, 13);
    label.Caption = text;
    label.Font.Bold = label.Font.Underline = true;
}

} // namespace

TForm23::TForm23(Services& services) : Form(services, "TForm23") {
    Caption = "Visualisation E/S";
    Border = BorderStyle::Dialog;
    ClientWidth = Width = 104;
    ClientHeight = Height = 559;
    Surface.SetBounds(0, 0, 104, 1400);
    Heading(Label5, 8, 0,
            "Entr\xe9"
            "es/Sorties");
    // The window's whole width beside its margin, in a smaller font: the
    // heading is wider than the window in the toolkit's font in every
    // language ("Entradas/Salidas" the widest).
    Label5.Width = 96;
    Label5.Font.Height = 9;
    Label* ports[] = {&Label1, &Label2, &Label3, &Label4, &Label7};
    // Rows 32 pixels apart, at 16, 48, 80, 112 and 144; the last is Label7, hidden until Show gets
    // a port E.
    for (int i = 0; i < 5; ++i)
        ports[i]->SetBounds(8, 16 + 32 * i, 90, 13);
    Label7.Visible = false;
    Heading(Label6, 23, 176, "Variables");
    BitBtn1.SetBounds(14, 520, 75, 25);
    BitBtn1.Caption = "OK";
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TForm23::PaintSurfaceOnce() {
    // Painting again would cover the LEDs and rows already drawn on this canvas.
    if (surfacePainted_) return;
    surfacePainted_ = true;
    PaintWindowSurface(Surface.Canvas, 104, 1400, ColorValue);
}

void TForm23::Show(const IoDisplay& display) {
    PaintSurfaceOnce();
    Label1.Caption = display.PortLabels[0];
    Label2.Caption = display.PortLabels[1];
    Label3.Caption = display.PortLabels[2];
    Label4.Caption = display.PortLabels[3];
    if (display.ShowPortE) {
        Label7.Visible = true;
        Label7.Caption = display.PortELabel;
    }
    TCanvas& canvas = Surface.Canvas;
    PaintLeds(canvas, display.Leds, display.LitColour);
    for (const VariableRow& row : display.Variables) {
        // Blanks go over the row first, so that a shorter text does not leave the end of a longer
        // one.
        canvas.TextOut(10, row.Y, std::string(35, ' '));
        canvas.TextOut(10, row.Y, row.Text);
    }
}

} // namespace quorvel
