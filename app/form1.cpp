/*
 * Sets up the main window of a Grafcet and flowchart editor: its look, tool palette, menu
 * commands, page geometry and the starting state that the rest of the program shares. The controls
 * are already created by the member initializers in the class, so the methods here configure them
 * and attach handlers that forward to the window's command methods. The constructor runs these
 * steps in a fixed order, because the cell sizes are computed from the screen in FormCreate and
 * the tool pictures are drawn from them. Later, a resize fits the scroll boxes to the page tabs.
 * Two small helpers rebuild the caption and hand out file services in the current language.
 */
#include "app/form1.h"

#include <algorithm>

#include "app/app_windows.h"
#include "app/tool_glyphs.h"
#include "app/warning_marker.h"
#include "editor/flowchart_cells.h"
#include "editor/palette_pictures.h"

namespace quorvel {
// Palette and menus come first, FormCreate then computes the geometry, and the tool pictures come
// last. The other windows do not exist yet: windows_ stays null until Link is called, so nothing
// run from here may use Windows().
TForm1::TForm1(Services& services) : Form(services, "TForm1") {
    Caption = "QUORVEL 1.18-";
    ClientWidth = 1016;
    ClientHeight = 677;
    State = WindowState::Maximized;
    MainMenu = &MainMenu1;
    BuildPalette();
    BuildMenus();

    Label2.SetBounds(632, 2, 300, 16);
    Label3.SetBounds(600, 2, 30, 16);
    Memo1.ColorValue = clLime;
    Memo1.ParentColor = false;
    Memo8.ColorValue = clAqua;
    Memo8.ParentColor = false;
    for (Memo* view : {&Memo1, &Memo8}) {
        view->Font.Name = "Courier";
        view->Font.Height = 16;
        view->Font.Bold = true;
        view->ReadOnly = true;
    }
    for (Image* hidden : {&Image37, &Image38, &Image5, &Image29, &Image39})
        hidden->Visible = false;
    // The two markers get their canvas sizes before DrawWarningMarker receives the canvases.
    // FormCreate later sets the bounds of Image5 to one Grafcet cell, which is separate from this
    // 49 x 49 drawing.
    Image5.Canvas.SetSize(49, 49);
    Image29.Canvas.SetSize(100, 75);
    for (Image* marker : {&Image5, &Image29})
        DrawWarningMarker(marker->Canvas);
    // Both page pictures share one popup menu, so enabling or disabling one of its items takes
    // effect on the Grafcet page and the flowchart page alike.
    Image1.Popup = &PopupMenu1;
    Image22.Popup = &PopupMenu1;
    // The page pictures' mouse: the Grafcet editor's click, then the
    // selection's press, move and release on both pages.
    Image1.OnClick = [this] { Image1Click(); };
    Image1.OnMouseMove = [this](bool held, int x, int y) { Image1MouseMove(held, x, y); };
    Image1.OnMouseDown = [this](MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    Image1.OnMouseUp = [this](MouseButton b, int x, int y) { Image1MouseUp(b, x, y); };
    Image22.OnMouseMove = [this](bool held, int x, int y) { Image22MouseMove(held, x, y); };
    Image22.OnMouseDown = [this](MouseButton b, int x, int y) { Image22MouseDown(b, x, y); };
    Image22.OnMouseUp = [this](MouseButton b, int x, int y) { Image22MouseUp(b, x, y); };

    const char* filter = "Fichier *.gro|*.gro|Tous les fichiers|*.*";
    OpenDialog1.Filter = filter;
    SaveDialog1.Filter = filter;
    PrintDialog1.AllowPageNumbers = true;
    PrintDialog1.Copies = 1;
    Timer1.Interval = 200;
    Timer1.OnTimer = [this] { Timer1Timer(); };
    // The handler of Timer2 was already attached in BuildMenus. It starts disabled, as does
    // ToolWatchTimer, so neither is meant to tick before a command turns it on.
    Timer2.Interval = 70;
    Timer2.Enabled = false;
    ToolWatchTimer.Interval = ToolWatch::kTickMs;
    ToolWatchTimer.Enabled = false;
    ToolWatchTimer.OnTimer = [this] { ToolWatchTimerTimer(); };

    // Must precede DrawToolPictures: until FormCreate has run, FlowCellWidth and FlowCellHeight
    // are still 0 and the flowchart symbols would have no area to be drawn in.
    FormCreate();
    DrawToolPictures();
}

// Replaces the glyphs that BuildPalette gave to the buttons listed as Grafcet or flowchart tools
// with pictures made by the drawing code for those tools. Buttons outside both lists keep the
// glyph chosen by their name.
void TForm1::DrawToolPictures() {
    // A Grafcet cell drawn at the button's size keeps its margins (the two
    // boxes of the initial step stay apart); the flowchart symbols are
    // drawn for the page's larger cells and shrunk from there.
    for (const auto& [button, tool] : GrafcetToolButtons())
        DrawToolPicture(tool, kGlyphSize, button->Glyph, kGlyphSize, kGlyphBackground);
    // On a screen 1920 pixels wide the symbol is drawn in a 188 x 141 cell and then reduced to
    // kGlyphSize, so it has the proportions seen on the page.
    for (const auto& [button, tool] : FlowToolButtons())
        DrawToolPicture(tool, FlowCellWidth, FlowCellHeight, button->Glyph, kGlyphSize,
                        kGlyphBackground);
    // The window icon is the initial step symbol, drawn the same way as the Grafcet buttons.
    DrawToolPicture(GrafcetTool::InitialStep, kGlyphSize, Icon, kGlyphSize, kGlyphBackground);
}

// Places the tool bar buttons and both tool sets, then sets which of them show at start. The
// Grafcet and flowchart tools occupy the same strip of the panel, so visibility decides which set
// the user sees.
void TForm1::BuildPalette() {
    Panel1.Height = 65;
    struct Bar {
        Control* control;
        int x;
        const char* hint;
    };
    // BitBtn1 and BitBtn6 share the place at x = 192. BitBtn6 is hidden below, and code that shows
    // one of them has to hide the other.
    const Bar bar[] = {{&BitBtn2, 5, "NOUVEAU"},
                       {&BitBtn3, 40, "OUVRIR"},
                       {&BitBtn5, 75, "ENREGISTRER"},
                       {&BitBtn4, 110, "IMPRIMER"},
                       {&SpeedButton6, 152, "COMPILER"},
                       {&BitBtn1, 192, "TRANSFERT VERS CODE-VISION"},
                       {&BitBtn6, 192, "COMPILATION CC5X et TRANSFERT"}};
    for (const Bar& b : bar)
        b.control->SetBounds(b.x, 21, 35, 35);
    BitBtn5.Enabled = false;
    BitBtn4.Enabled = false;
    BitBtn6.Visible = false;
    BitBtn7.SetBounds(904, 21, 41, 35);
    BitBtn7.Caption = "Step";
    BitBtn7.Visible = false;

    struct ToolSpec {
        SpeedButton* button;
        int x;
        const char* hint;
        int group;
    };
    // Group 1 holds the Grafcet tools and group 2 the flowchart tools. Many x values occur in
    // both, for example 240 for SpeedButton1 and SpeedButton4, so two tools at one place must not
    // be shown together unless one is meant to cover the other.
    const ToolSpec tools[] = {
        {&SpeedButton1, 240, "ETAPE INITIALE", 1},
        {&SpeedButton2, 275, "ETAPE", 1},
        {&SpeedButton3, 310, "TRANSITION", 1},
        {&SpeedButton5, 345, "", 1},
        {&SpeedButton8, 380, "", 1},
        {&SpeedButton9, 415, "", 1},
        {&SpeedButton11, 450, "", 1},
        {&SpeedButton10, 485, "", 1},
        {&SpeedButton12, 520, "", 1},
        {&SpeedButton7, 555, "", 1},
        {&SpeedButton29, 590, "", 1},
        {&SpeedButton30, 625, "", 1},
        {&SpeedButton31, 660, "", 1},
        {&SpeedButton32, 695, "", 1},
        {&SpeedButton33, 730, "", 1},
        {&SpeedButton34, 765, "", 1},
        {&SpeedButton14, 808, "SELECTION", 1},
        {&SpeedButton13, 849, "GOMME", 1},
        {&SpeedButton4, 240, "DEBUT", 2},
        {&SpeedButton15, 275, "FIN", 2},
        {&SpeedButton16, 310, "STRUCTURE CONDITIONNELLE", 2},
        {&SpeedButton22, 345, "STRUCTURE ITERATIVE", 2},
        {&SpeedButton36, 380, "STRUCTURE REPETITIVE", 2},
        {&SpeedButton18, 415, "TRAITEMENT INTERNE", 2},
        {&SpeedButton17, 450, "LECTURE/ECRITURE", 2},
        {&SpeedButton21, 485, "PROCEDURE", 2},
        {&SpeedButton19, 520, "", 2},
        {&SpeedButton23, 555, "", 2},
        {&SpeedButton24, 590, "", 2},
        {&SpeedButton25, 625, "", 2},
        {&SpeedButton27, 660, "", 2},
        {&SpeedButton26, 695, "", 2},
        {&SpeedButton35, 730, "TEXTE", 2},
        {&SpeedButton28, 808, "SELECTION", 2},
        {&SpeedButton20, 849, "GOMME", 2},
    };
    for (const ToolSpec& t : tools) {
        SpeedButton& b = *t.button;
        b.SetBounds(t.x, 21, 35, 35);
        b.Hint = t.hint;
        b.GroupIndex = t.group;
        b.Visible = false;
        // The glyph is looked up by the component name, the string passed to Add in the class, so
        // renaming a button there also affects which picture it gets.
        DrawToolGlyph(b.Name(), b.Glyph);
    }
    SpeedButton35.Caption = "A";
    // The selection tools of both groups share x = 808 and the erasers share x = 849. All four are
    // visible from the start, with both selection tools down, but the Grafcet pair is disabled.
    SpeedButton14.Visible = true;
    SpeedButton14.SetDown(true);
    SpeedButton14.Enabled = false;
    SpeedButton13.Visible = true;
    SpeedButton13.Enabled = false;
    SpeedButton28.Visible = true;
    SpeedButton28.SetDown(true);
    SpeedButton20.Visible = true;
    // Two flat buttons stacked in one column, covering y = 16 to 33 and 40 to 57 of the 65-pixel
    // panel. They join group 2, that of the flowchart tools.
    SpeedButton37.SetBounds(888, 16, 41, 17);
    SpeedButton38.SetBounds(888, 40, 41, 17);
    SpeedButton37.GroupIndex = 2;
    SpeedButton38.GroupIndex = 2;
    SpeedButton37.Visible = false;
    SpeedButton38.Visible = false;
    for (Control* b : {static_cast<Control*>(&BitBtn2), static_cast<Control*>(&BitBtn3),
                       static_cast<Control*>(&BitBtn5), static_cast<Control*>(&BitBtn4),
                       static_cast<Control*>(&BitBtn1), static_cast<Control*>(&BitBtn6)})
        DrawToolGlyph(b->Name(), static_cast<Button*>(b)->Glyph);
    // Drawn apart from the loop because that loop casts each control to Button, while this one is
    // declared as a SpeedButton.
    DrawToolGlyph(SpeedButton6.Name(), SpeedButton6.Glyph);

    // The literal is split after \xe9 because a hex escape takes every hex digit that follows:
    // joined to "but", it would be read as \xe9b, which does not fit in a char. The spaces in the
    // text line the words up with the buttons below.
    Label1.Caption = "d\xe9"
                     "but   fin       if   while    for  calcul action  SP"
                     "                                                       texte";
    Label1.SetBounds(240, 2, 560, 16);
    Label1.Visible = false;

    // The tool bar calls the same methods as the menu items, so a change to a command reaches
    // both.
    BitBtn2.OnClick = [this] { Nouveau1Click(); };
    BitBtn3.OnClick = [this] { Ouvrir1Click(); };
    BitBtn5.OnClick = [this] { Enregistrer1Click(); };
    SpeedButton6.OnClick = [this] { SpeedButton6Click(); };

    // The flowchart page editor: the hidden picture shares the page's click.
    for (Image* page : {&Image22, &Image38})
        page->OnClick = [this] { Image22Click(); };
}

// The menu tree and its first captions are built by the member initializers; only shortcuts,
// starting states and handlers are set here.
void TForm1::BuildMenus() {
    Enregistrer1.ShortCut = "Ctrl+S";
    ImprimerSchmatisation1.ShortCut = "Ctrl+P";
    Annuler1.ShortCut = "Ctrl+Z";
    Couper1.ShortCut = "Ctrl+X";
    Copier1.ShortCut = "Ctrl+C";
    Coller1.ShortCut = "Ctrl+V";
    Supprimer1.ShortCut = "Del";
    Compiler1.ShortCut = "Ctrl+F9";
    // Both transfer items carry Ctrl+F10. This causes no conflict in effect, since they are given
    // the same handler, BitBtn1Click, further down.
    ransfertversCODEVISION1.ShortCut = "Ctrl+F10";
    ransfert1.ShortCut = "Ctrl+F10";

    // These commands start disabled, as no project is open yet and nothing is selected or
    // connected.
    for (MenuItem* item :
         {&Enregistrer1, &Enregistrersous1, &ImprimerSchmatisation1, &Fermer1, &Annuler1, &Couper1,
          &Copier1, &Coller1, &Supprimer1, &Copiespciale1, &ConfigurationES1, &ConfigurationES2,
          &Run1, &Stop1, &DconnectionavecleC1, &VisualisationES1, &Chronogramme1})
        item->Enabled = false;
    Chronogramme1.Visible = false;
    BREVANUSB1.Visible = false;
    // The starting choices of two sets of alternatives: the board and the run mode. With
    // ModePasPas1 left unchecked, StepModeChosen returns false, so the program starts in
    // continuous mode.
    AUTRECARTE1.Checked = true;
    Modecontinu1.Checked = true;
    for (MenuItem* item : {&Couper2, &Copier2, &Coller2, &Copiervers1, &Supprimer3, &Lien1})
        item->Enabled = false;

    Nouveau1.OnClick = [this] { Nouveau1Click(); };
    Ouvrir1.OnClick = [this] { Ouvrir1Click(); };
    Enregistrer1.OnClick = [this] { Enregistrer1Click(); };
    Enregistrersous1.OnClick = [this] { Enregistrersous1Click(); };
    Fermer1.OnClick = [this] { Fermer1Click(); };
    Quitter1.OnClick = [this] { Quitter1Click(); };
    ConfigurationES1.OnClick = [this] { ConfigurationES1Click(); };
    ConfigurationES2.OnClick = [this] { ConfigurationES2Click(); };
    Fichier1.OnClick = [this] { Fichier1Click(); };
    FichierN1.OnClick = [this] { FichierN1Click(); };
    FichierN21.OnClick = [this] { FichierN21Click(); };
    FichierN31.OnClick = [this] { FichierN31Click(); };
    FichierN41.OnClick = [this] { FichierN41Click(); };
    Rpertoire1.OnClick = [this] { Rpertoire1Click(); };
    Lien1.OnClick = [this] { Lien1Click(); };
    Compiler1.OnClick = [this] { SpeedButton6Click(); };
    // Element properties and the copy to the system clipboard.
    Proprits1.OnClick = [this] { Proprits1Click(); };
    Copiespciale1.OnClick = Copiervers1.OnClick = [this] { Copiespciale1Click(); };
    BREVANLPT1.OnClick = [this] { BREVANLPT1Click(); };
    BREVANUSB1.OnClick = [this] { BREVANUSB1Click(); };
    BREVANWIFI1.OnClick = [this] { BREVANWIFI1Click(); };
    AUTRECARTE1.OnClick = [this] { AUTRECARTE1Click(); };
    Franais1.OnClick = [this] { Franais1Click(); };
    English1.OnClick = [this] { English1Click(); };
    Espagnol1.OnClick = [this] { Espagnol1Click(); };

    // Block clipboard, undo and the remaining Edit, debugging and Help items.
    for (MenuItem* cut : {&Couper1, &Couper2})
        cut->OnClick = [this] { Couper1Click(); };
    for (MenuItem* copy : {&Copier1, &Copier2})
        copy->OnClick = [this] { Copier1Click(); };
    for (MenuItem* paste : {&Coller1, &Coller2})
        paste->OnClick = [this] { Coller1Click(); };
    for (MenuItem* erase : {&Supprimer1, &Supprimer3})
        erase->OnClick = [this] { Supprimer1Click(); };
    Annuler1.OnClick = [this] { Annuler1Click(); };
    Edition1.OnClick = [this] { Edition1Click(); };
    VisualisationES1.OnClick = [this] { VisualisationES1Click(); };
    Configuration1.OnClick = [this] { Configuration1Click(); };
    // The transfer: the buttons and items of both families run one command.
    for (MenuItem* transfer : {&ransfertversCODEVISION1, &ransfert1})
        transfer->OnClick = [this] { BitBtn1Click(); };
    for (Button* transfer : {&BitBtn1, &BitBtn6})
        transfer->OnClick = [this] { BitBtn1Click(); };
    Modecontinu1.OnClick = [this] { Modecontinu1Click(); };
    ModePasPas1.OnClick = [this] { ModePasPas1Click(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    Reset1.OnClick = [this] { Reset1Click(); };
    Connection1.OnClick = [this] { Connection1Click(); };
    DconnectionavecleC1.OnClick = [this] { DconnectionavecleC1Click(); };
    Run1.OnClick = [this] { Run1Click(); };
    Stop1.OnClick = [this] { Stop1Click(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Aproposde1.OnClick = [this] { Aproposde1Click(); };
    Aide2.OnClick = [this] { Aide2Click(); };
    TabControl1.OnChange = [this] { TabControl1Change(); };
    // Printing, from the menu and from the tool bar.
    ImprimerSchmatisation1.OnClick = [this] { ImprimerSchmatisation1Click(); };
    BitBtn4.OnClick = [this] { ImprimerSchmatisation1Click(); };
}

// Resets the shared state to "no project", then derives every size from the screen rather than
// from the client size set in the constructor.
void TForm1::FormCreate() {
    const ScreenSize& screen = services().screen;
    SetBounds(0, 0, screen.Width, screen.Height);
    ProjectFileName.clear();
    ModifiedFlag = 0;
    ProjectKind = 0;
    HoverCol = CursorMarkCol = 9;
    HoverRow = CursorMarkRow = 21;
    NextStepNumber = 0;
    MouseHeld = 0;
    ClipboardSourcePage = 0;
    // The cell sizes are 8-bit values; a screen wider than 2594 pixels gets
    // the largest cells that fit.
    int usable = screen.Width - 35;
    // Clamping comes before the cast, since 256 would otherwise wrap to 0 in 8 bits, and a screen
    // narrower than 35 pixels would give a negative size. For a width of 1920, usable is 1885,
    // which gives Grafcet cells of 94 and flowchart cells 188 wide.
    GrafcetCellSize = static_cast<std::uint8_t>(std::clamp(usable / 20, 1, 255));
    FlowCellWidth = static_cast<std::uint8_t>(std::clamp(usable / 10, 1, 255));
    // The product is computed as int, so it cannot overflow 8 bits: 188 * 3 / 4 gives 141, and the
    // widest cell, 255, gives 191.
    FlowCellHeight = static_cast<std::uint8_t>((FlowCellWidth * 3) / 4);

    const int W = screen.Width, H = screen.Height, G = GrafcetCellSize, F = FlowCellWidth;
    TabControl1.SetBounds(5, 0, W - 10, H - 70);
    Panel1.SetBounds(6, 25, W - 20, 65);
    Memo1.SetBounds(6, 91, W - 30, H - 166);
    Memo8.SetBounds(6, 91, W - 30, H - 166);
    ScrollBox1.SetBounds(6, 96, 20 * G + 20, H - 166);
    // The Grafcet page is 20 columns by 40 rows, so cells of 94 pixels make a picture of 1880 x
    // 3760. The hidden Image37 gets the same canvas size and has to follow any change made here.
    Image1.SetBounds(0, 0, 20 * G, 40 * G);
    Image1.Canvas.SetSize(20 * G, 40 * G);
    Image37.SetBounds(0, 0, 20 * G, 40 * G);
    Image37.Canvas.SetSize(20 * G, 40 * G);
    Image5.SetBounds(0, 0, G, G);
    ScrollBox2.SetBounds(6, 96, 10 * F + 20, H - 166);
    Image22.SetBounds(0, 0, 10 * F, 40 * FlowCellHeight);
    // The casts give the braced list a single element type; memos, scroll boxes and images mixed
    // together would not let it be deduced.
    for (Control* view : {static_cast<Control*>(&Memo1), static_cast<Control*>(&Memo8),
                          static_cast<Control*>(&ScrollBox1), static_cast<Control*>(&Image1),
                          static_cast<Control*>(&ScrollBox2), static_cast<Control*>(&Image22)})
        view->Visible = false;

    // CodeText, AlgorithmText and ProjectDocument are references to the lines of Memo1, Memo8 and
    // Memo2, so clearing them empties those controls.
    CodeText.Clear();
    AlgorithmText.Clear();
    ProjectDocument.Clear();
    SpeedButton6.Enabled = false;
    SpeedButton13.Enabled = false;
    SpeedButton14.Enabled = false;

    std::string exe = services().app.ExeName;
    auto slash = exe.find_last_of('/');
    // Keeps the slash, as users of ProgramFolder append file names directly: "/opt/app/prog" gives
    // "/opt/app/", and a bare "prog" gives "./".
    ProgramFolder = slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}

// Reached through Resized. The tabs keep the size FormCreate gave them, so they set a fixed upper
// limit here.
void TForm1::FormResize() {
    // A window without a title bar or a task bar (a desktop without a window
    // manager) is taller than the page tabs were made for: the scroll boxes
    // are kept inside the tabs so that their scroll bars stay within reach.
    for (ScrollBox* box : {&ScrollBox1, &ScrollBox2}) {
        // With a 1920 x 1080 window and screen, the width is min(1888, 1900) = 1888 and the height
        // min(930, 910) = 910, so here the window limits the width and the tabs limit the height.
        box->Width = std::min(Width - 32, TabControl1.Width - box->Left - 4);
        box->Height = std::min(Height - 150, TabControl1.Height - box->Top - 4);
    }
}

// The caption is a copy made at the time of the call, so this has to be called again after
// CaptionPrefix or ProjectFileName changes.
void TForm1::UpdateCaption() {
    Caption = CaptionPrefix + ProjectFileName;
}

// Until Texts reports an applied language, messages fall back to French, the language in which the
// menus are first built.
TextFileAccess TForm1::FileAccess() const {
    return {services().files, services().dialogs,
            Texts.Applied() ? Texts.Current() : Language::French};
}

} // namespace quorvel
