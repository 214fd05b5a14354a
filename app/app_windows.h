#pragma once
// Every window of the program, created once in a fixed order (the main
// window first) and alive until the program ends.
#include <memory>

#include "app/form1.h"
#include "app/form11.h"
#include "app/form18.h"
#include "app/form20.h"
#include "app/form6.h"
#include "codegen/form22.h"
#include "config/form2.h"
#include "config/form26.h"
#include "config/form5.h"
#include "config/routine_text_form.h"
#include "document/form16.h"
#include "editor/form13.h"
#include "editor/form14.h"
#include "editor/form17.h"
#include "editor/form19.h"
#include "editor/form27.h"
#include "editor/form28.h"
#include "editor/form3.h"
#include "editor/form4.h"
#include "editor/form7.h"
#include "editor/form9.h"
#include "platform/form.h"
#include "toolchain/form23.h"
#include "toolchain/form24.h"
#include "toolchain/form29.h"
#include "toolchain/form30.h"
#include "toolchain/form31.h"

namespace quorvel {

// A window whose behaviour the program does not have yet: it exists, so the
// order of creation and the names hold, and shows nothing of its own.
class PlainForm : public Form {
  public:
    PlainForm(Services& services, std::string name) : Form(services, std::move(name)) {
        Border = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
    }
};

class AppWindows {
  public:
    explicit AppWindows(Services& services);
    AppWindows(const AppWindows&) = delete;

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm7 Form7;
    TForm9 Form9;
    TForm10 Form10;
    TForm11 Form11;
    TForm13 Form13;
    TForm14 Form14;
    TForm15 Form15;
    TForm16 Form16;
    TForm5 Form5;
    TForm6 Form6;
    TForm17 Form17;
    TForm18 Form18;
    TForm19 Form19;
    TForm20 Form20;
    TForm22 Form22;
    TForm23 Form23;
    TForm24 Form24;
    TForm26 Form26;
    TForm27 Form27;
    TForm28 Form28;
    TForm29 Form29;
    TForm30 Form30;
    TForm31 Form31;

  private:
    void LinkConfiguration();
    void LinkToolChain();
};

} // namespace quorvel
