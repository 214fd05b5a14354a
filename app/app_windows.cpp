#include "app/app_windows.h"

namespace quorvel {

AppWindows::AppWindows(Services& services)
    : Form1(services), Form2(services), Form3(services), Form4(services, Form1.Texts),
      Form7(services, Form1.Texts), Form9(services), Form10(services, "TForm10"),
      Form11(services), Form13(services, Form1.Texts), Form14(services),
      Form15(services, "TForm15"), Form16(services), Form5(services), Form6(services, "TForm6"),
      Form17(services), Form18(services), Form19(services, Form1.Texts),
      Form20(services, "TForm20"), Form22(services, "TForm22"), Form23(services, "TForm23"),
      Form24(services, "TForm24"), Form26(services), Form27(services, "TForm27"),
      Form28(services, "TForm28"), Form29(services, "TForm29"), Form30(services, "TForm30"),
      Form31(services, "TForm31") {
    Form1.Link(*this);
}

} // namespace quorvel
