// The main window's 200 ms timer: keeps menus and buttons in step with the
// state, carries out confirmed mode requests, shows the view of the
// selected tab and draws the cell cursor.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// Each tick first derives menu, button and view state from the project, the selected tab and the
// generated text, then carries out a pending mode request, and last draws on the page pictures.
// Later steps override earlier ones, so the order of the numbered steps matters. Some values are
// read before the step that refreshes them and therefore follow one tick later.
constexpr TColor kPageBackground = 0xF0CAA6;

void Segment(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Draws two 5-pixel strokes in each corner, one pixel inside the cell. With W = 40 and H = 30,
// cell (2, 1) gives left 81, top 31, right 119 and bottom 59.
void FlowCursorMarks(TCanvas& canvas, int c, int r, int W, int H, TColor color) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    int left = c * W + 1, top = r * H + 1, right = (c + 1) * W - 1, bottom = (r + 1) * H - 1;
    Segment(canvas, left, top, left + 5, top);
    Segment(canvas, left, top, left, top + 5);
    Segment(canvas, right, top, right - 5, top);
    Segment(canvas, right, top, right, top + 5);
    Segment(canvas, right, bottom, right - 5, bottom);
    Segment(canvas, right, bottom, right, bottom - 5);
    Segment(canvas, left, bottom, left + 5, bottom);
    Segment(canvas, left, bottom, left, bottom - 5);
}

// Fills a small square in each corner instead of strokes. With G = 20, column 1 spans 20 to 40, so
// the left squares run from 21 to 25 and the right ones from 39 back to 35.
void GrafcetCursorMarks(TCanvas& canvas, int c, int r, int G, TColor color) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Brush.Color = color;
    canvas.Brush.Style = BrushStyle::Solid;
    int left = c * G, top = r * G, right = (c + 1) * G, bottom = (r + 1) * G;
    canvas.Rectangle(left + 1, top + 1, left + 5, top + 5);
    canvas.Rectangle(right - 1, top + 1, right - 5, top + 5);
    canvas.Rectangle(right - 1, bottom - 1, right - 5, bottom - 5);
    canvas.Rectangle(left + 1, bottom - 1, left + 5, bottom - 5);
}

// A confirmed change of the project kind starts the main page afresh.
void EmptyMainPage(LineBuffer& document) {
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line)
        document.Set(line, "");
}

} // namespace

void TForm1::Timer1Timer() {
    AppWindows& w = Windows();
    TForm2& f2 = w.Form2;
    Services& s = services();

    BitBtn4.Enabled = ImprimerSchmatisation1.Enabled; // 1
    BitBtn5.Enabled = Enregistrer1.Enabled;
    Compiler1.Enabled = SpeedButton6.Enabled; // 2
    // BitBtn1 is set in step 17, so these items, and BitBtn6 in step 9, follow a change of the
    // generated text one tick late.
    ransfertversCODEVISION1.Enabled = ransfert1.Enabled = BitBtn1.Enabled;
    Annuler1.Enabled = UndoCounter >= 1; // 3
    if (f2.RadioButton1.Checked()) {     // 4
        Modecontinu1.Visible = ModePasPas1.Visible = false;
        // Hiding the two mode items also forces the continuous one, so no step mode stays chosen
        // out of sight.
        Modecontinu1.Checked = true;
    }
    if (f2.RadioButton2.Checked()) Modecontinu1.Visible = ModePasPas1.Visible = true;
    Configuration1.Enabled = BREVANLPT1.Checked; // 5
    BitBtn7.Visible = StepModeChosen();          // 6
    if (!Miseaupoint1.Enabled) {                 // 7
        const std::string key = "\\SOFTWARE\\BREVAN-Wifi\\";
        if (s.registry.KeyExists(RegistryRoot::LocalMachine, key))
            s.registry.WriteString(RegistryRoot::LocalMachine, key, "end_msp", "true", false);
    }
    // A text shorter than two characters gives a shorter prefix that matches neither family, and
    // the buttons keep their visibility.
    std::string family = f2.ComboBox1.Text.substr(0, 2); // 8
    if (family == "AT" || family == "PI") {
        bool avr = family == "AT";
        Rpertoire1.Visible = ransfertversCODEVISION1.Visible = BitBtn1.Visible = avr;
        ransfert1.Visible = BitBtn6.Visible = !avr;
    }
    BitBtn6.Enabled = BitBtn1.Enabled;                                       // 9
    if (CodeText.Get(0).empty()) SetDebugMenuDisconnected(DebugMenuItems()); // 10
    // Tab 0 stands for flowchart page 0; on other tabs the page number is left alone.
    if (ProjectKind == 2 && PageTabs.TabIndex == 0)                          // 11
        CurrentFlowPage = 0;
    if (ProjectKind == 1 && PageTabs.TabIndex == 0) { // 12
        Image1.Visible = ScrollBox1.Visible = true;
        ScrollBox2.Visible = Image22.Visible = Memo1.Visible = Memo8.Visible = false;
    }
    // A Grafcet project on the algorithm tab meets none of these three cases, so this step leaves
    // its view unchanged.
    if (WorkingMode == "Normal") { // 13
        TabRole tab = SelectedPageTab().Role;
        if ((ProjectKind == 1 || ProjectKind == 2) && tab == TabRole::CText) {
            Image1.Visible = ScrollBox1.Visible = ScrollBox2.Visible = Image22.Visible = false;
            Memo8.Visible = false;
            Memo1.Visible = true;
        }
        if (ProjectKind == 2 && tab == TabRole::Algorithm) {
            Image1.Visible = ScrollBox1.Visible = ScrollBox2.Visible = Image22.Visible = false;
            Memo1.Visible = false;
            Memo8.Visible = true;
        }
        if (ProjectKind == 2 && tab != TabRole::CText && tab != TabRole::Algorithm) {
            ScrollBox2.Visible = Image22.Visible = true;
            Image1.Visible = ScrollBox1.Visible = Memo1.Visible = Memo8.Visible = false;
        }
    }
    if (ProjectKind == 0) { // 14
        Image1.Visible = ScrollBox1.Visible = ScrollBox2.Visible = Image22.Visible = false;
        Memo1.Visible = Memo8.Visible = false;
        Langue1.Enabled = true;
    } else {
        Langue1.Enabled = false;
    }
    // A confirmed configuration is a change of the shown project; a change
    // of kind also starts a new undo chain, since no snapshot of the other
    // kind may come back into this one.
    const bool shown = ProjectKind == 1 || ProjectKind == 2;
    // Copied before the page is emptied, so the later comparison also sees the cleared cells.
    // Without a request the copy is skipped, as this runs on every tick.
    const std::vector<std::string> before = f2.ModeRequest == 11 || f2.ModeRequest == 12
                                                ? ProjectDocument.Lines()
                                                : std::vector<std::string>();
    if (f2.ModeRequest == 11) { // 15
        // Only a switch from the other kind empties the page; confirming the same kind again keeps
        // its cells.
        if (ProjectKind == 2) {
            EmptyMainPage(ProjectDocument);
            StartUndoChain();
        }
        // Replacing 11 with 1 uses the request up; left at 11, it would run again on the next
        // tick.
        f2.ModeRequest = 1;
        ProjectKind = 1;
        EnterGrafcetMode();
        StoreProjectConfiguration();
        ListStepTimers();
        ListSteps();
        LoadGrafcetConfiguration();
        RedrawPage();
        // The flag was taken before ProjectKind changed, so a first configuration, coming from
        // kind 0, does not go through the modified check.
        if (shown) MarkModifiedIfChanged(before);
    }
    if (f2.ModeRequest == 12) { // 16
        if (ProjectKind == 1) {
            EmptyMainPage(ProjectDocument);
            StartUndoChain();
        }
        f2.ModeRequest = 2;
        ProjectKind = 2;
        EnterFlowchartMode();
        StoreProjectConfiguration();
        LoadFlowchartConfiguration();
        // The flowchart keeps the selected tab, so the redraw depends on whether that is the main
        // page or another one.
        if (PageTabs.TabIndex == 0)
            RedrawPage();
        else
            RedrawInterruptPage();
        if (shown) MarkModifiedIfChanged(before);
    }
    BitBtn1.Enabled = !CodeText.Get(0).empty(); // 17
    // Comes after the view steps because it must overrule them: with request 0 every page view is
    // hidden, whatever the project kind.
    if (f2.ModeRequest == 0) {                  // 18
        ScrollBox1.Visible = Memo1.Visible = Memo8.Visible = Image1.Visible = false;
        ScrollBox2.Visible = Image22.Visible = false;
        ConfigurationES1.Enabled = ConfigurationES2.Enabled = false;
    }
    const int G = GrafcetCellSize, W = FlowCellWidth, H = FlowCellHeight;
    if (ProjectKind == 2) { // 19
        // Erase first, then draw: while the mouse rests, both calls hit the same cell, and the
        // reverse order would wipe the marks just drawn.
        FlowCursorMarks(Image22.Canvas, CursorMarkCol, CursorMarkRow, W, H, kPageBackground);
        FlowCursorMarks(Image22.Canvas, HoverCol, HoverRow, W, H, clBlack);
        CursorMarkCol = HoverCol;
        CursorMarkRow = HoverRow;
    }
    if (ProjectKind == 1) { // 20
        GrafcetCursorMarks(Image1.Canvas, CursorMarkCol, CursorMarkRow, G, kPageBackground);
        GrafcetCursorMarks(Image1.Canvas, HoverCol, HoverRow, G, clRed);
        CursorMarkCol = HoverCol;
        CursorMarkRow = HoverRow;
    }
    // While Connection1 is enabled, highlight frames are painted over in the page colour, on every
    // tick.
    if (Connection1.Enabled) { // 21
        if (ProjectKind == 2) {
            Label3.Caption.clear();
            Image22.Canvas.Brush.Color = kPageBackground;
            Image22.Canvas.FrameRect(LastHighlightCol * W + 1, LastHighlightRow * H + 1,
                                     (LastHighlightCol + 1) * W - 1,
                                     (LastHighlightRow + 1) * H - 1);
        } else {
            Image1.Canvas.Brush.Color = kPageBackground;
            for (int n = 1; n <= 96; ++n) {
                // Column and row both 0 mean a step without a position, so it gets no frame.
                if (StepColumn[n] == 0 && StepRow[n] == 0) continue;
                // After the loop these hold the cell of the highest-numbered step that has a
                // position.
                HighlightCol = StepColumn[n];
                HighlightRow = StepRow[n];
                int c = StepColumn[n], r = StepRow[n];
                Image1.Canvas.FrameRect(c * G + 1, r * G + 1, (c + 1) * G - 1, (r + 1) * G - 1);
            }
        }
    }
}

} // namespace quorvel
