/*
 * Fills a small fixed window with a title and two lines, and lets a 200 ms timer close it.
 */
#include "app/form18.h"

namespace quorvel {

TForm18::TForm18(Services& services) : Form(services, "TForm18") {
    Caption = "QUORVEL";
    ClientWidth = 331;
    ClientHeight = 157;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    Label10.Font.Bold = true;
    Label10.Font.Underline = true;
    Label10.Font.Height = 19;
    Label10.SetBounds(50, 8, 260, 24);
    Label1.Caption = "Grafcet et algorigramme pour microcontr\xf4leurs";
    Label1.SetBounds(8, 80, 315, 16);
    Label2.Caption = "AVR (CodeVisionAVR) et PIC (CC5X)";
    Label2.SetBounds(8, 104, 315, 16);
    Timer1.Interval = 200;
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm18::Timer1Timer() {
    ++SplashTicks;
    // The eleventh tick, at about 2.2 s, is the first that can close; before the modal loop runs,
    // ticks only count.
    if (SplashTicks > 10 && InModalLoop()) Close();
}

} // namespace quorvel
