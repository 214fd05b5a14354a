// The debug menu's commands and the monitor tick: the connection with the
// board over the parallel port (and, with the wireless board, through the
// companion program), and the live display of what the board sends.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/system_reason.h"
#include "toolchain/live_display.h"
#include "toolchain/pic_tool_chain.h"

namespace quorvel {
namespace {

// The names of monitored slots 1 to 80 (entry 0 of the table is unused).
std::span<const std::string> SlotNames(std::span<const std::string> table) {
    // The table must hold at least MonitoredSlotCount + 1 entries, as subspan does not check this.
    // Slot n is at position n - 1 of the result, which is a view: the table has to outlive it.
    return table.subspan(1, MonitoredSlotCount);
}

std::string PortFaultText(Language language, const ParallelPortError& e) {
    const std::string& d = e.Device;
    const std::string why =
        e.ErrorNumber == 0 ? std::string() : " (" + SystemReasonText(language, e.ErrorNumber) + ")";
    switch (language) {
    case Language::English:
        switch (e.Fault) {
        case ParallelPortFault::Absent:
            return "There is no parallel port " + d + why + ": the board cannot be reached.";
        case ParallelPortFault::NotPermitted:
            return "The parallel port " + d + " may not be used by this user" + why +
                   ". Add the user to the group lp, then log in again.";
        case ParallelPortFault::Busy:
            return "The parallel port " + d + " is used by another program" + why + ".";
        default:
            return "The parallel port " + d + " cannot be used" + why + ".";
        }
    case Language::Spanish:
        switch (e.Fault) {
        case ParallelPortFault::Absent:
            return "No hay puerto paralelo " + d + why + ": la tarjeta no se puede alcanzar.";
        case ParallelPortFault::NotPermitted:
            return "Este usuario no puede usar el puerto paralelo " + d + why +
                   ". A\xf1"
                   "ada el usuario al grupo lp y vuelva a abrir la sesi\xf3n.";
        case ParallelPortFault::Busy:
            return "Otro programa usa el puerto paralelo " + d + why + ".";
        default:
            return "No se puede usar el puerto paralelo " + d + why + ".";
        }
    case Language::French:
        break;
    }
    switch (e.Fault) {
    case ParallelPortFault::Absent:
        return "Le port parall\xe8le " + d + " est absent" + why +
               " : la carte ne peut pas \xea"
               "tre jointe.";
    case ParallelPortFault::NotPermitted:
        return "Cet utilisateur n'a pas acc\xe8s au port parall\xe8le " + d + why +
               ". Ajoutez-le au groupe lp, puis ouvrez une nouvelle session.";
    case ParallelPortFault::Busy:
        return "Le port parall\xe8le " + d + " est utilis\xe9 par un autre programme" + why + ".";
    default:
        return "Le port parall\xe8le " + d +
               " ne peut pas \xea"
               "tre utilis\xe9" +
               why + ".";
    }
}

std::string MalformedSampleText(Language language) {
    switch (language) {
    case Language::English:
        return "The wireless companion sent values that are not numbers: the display keeps "
               "the last ones.";
    case Language::Spanish:
        return "El programa inal\xe1mbrico envi\xf3 valores que no son n\xfameros: se muestran "
               "los \xfaltimos.";
    case Language::French:
        break;
    }
    return "Le programme sans fil a envoy\xe9 des valeurs qui ne sont pas des nombres : "
           "l'affichage garde les derni\xe8res.";
}

} // namespace

bool TForm1::OpenParallelPort(bool quiet) {
    Services& s = services();
    ParallelPortError error;
    if (!s.parallelPort) {
        error = {ParallelPortFault::Absent, "/dev/parport0", 0};
    } else if (s.parallelPort->Open(error)) {
        if (!monitor_) monitor_ = std::make_unique<MonitorSession>(*s.parallelPort);
        return true;
    }
    if (!quiet) Warn(PortFaultText(FileAccess().language, error));
    return false;
}

// The session reads the frames of the program of the last generation.
bool TForm1::ConfigureMonitor() {
    auto family = LinkFamilyOfChip(Windows().Form2.ComboBox1.Text);
    // Without a session, a chip of a known family and a project of kind 1 or 2, the session's
    // settings stay as they were.
    if (!monitor_ || !family || (ProjectKind != 1 && ProjectKind != 2)) return false;
    LinkProgram program = ProjectKind == 1 ? LinkProgram::Grafcet : LinkProgram::Flowchart;
    monitor_->Configure(*family, program, NamedSlotsOf(SlotNames(MonitoredNameTable)));
    return true;
}

void TForm1::Reset1Click() {
    if (OpenParallelPort(false)) monitor_->ResetBoard();
}

void TForm1::Connection1Click() {
    AppWindows& w = Windows();
    const bool avr = w.Form2.ComboBox1.Text.substr(0, 2) == "AT";
    const bool wireless = !avr && BREVANWIFI1.Checked;
    Miseaupoint1.Enabled = true;
    if (OpenParallelPort(wireless)) {
        ConfigureMonitor();
        monitor_->Connect(avr);
    } else if (!wireless) {
        return; // nothing to monitor through
    }
    if (wireless) {
        std::vector<std::string> arguments = CompanionArguments();
        arguments.push_back("-debug");
        StartToolProgram(ProgramFolder + kCompanionProgram, arguments);
        Wireless.Begin();
    }
    SetDebugMenuConnecting(DebugMenuItems(), w.Form22.WithDebugLink());
}

void TForm1::DconnectionavecleC1Click() {
    SetDebugMenuDisconnecting(DebugMenuItems());
    // No port is opened just to disconnect: without a session there is nothing to release.
    if (monitor_) monitor_->Release();
    if (BREVANWIFI1.Checked) Wireless.End();
}

void TForm1::Run1Click() {
    Timer2.Enabled = false;
    if (OpenParallelPort(BREVANWIFI1.Checked)) monitor_->Run();
    // Stop1Click makes the same Toggle call, so the call itself does not say which of the two
    // commands was chosen.
    if (BREVANWIFI1.Checked) Wireless.Toggle();
    SetDebugMenuRunning(DebugMenuItems(), BREVANWIFI1.Checked);
}

void TForm1::Stop1Click() {
    Timer2.Enabled = false;
    if (OpenParallelPort(BREVANWIFI1.Checked)) monitor_->Stop();
    if (BREVANWIFI1.Checked) Wireless.Toggle();
    SetDebugMenuStopped(DebugMenuItems(), BREVANLPT1.Checked && Windows().Form22.WithDebugLink());
}

void TForm1::GiveUpMonitoring(bool avrGrafcet) {
    AppWindows& w = Windows();
    SetDebugMenuGaveUp(DebugMenuItems());
    Inform(Texts[MsgConnectionProblem]);
    // Form23 stays open for a Grafcet on an AVR chip; in the other cases it is closed.
    if (!avrGrafcet && w.Form23.Showing()) w.Form23.Close();
    if (ChipFamily == "PI" && w.Form30.Showing()) w.Form30.Close();
}

void TForm1::TakeFrame() {
    const FrameValues& v = monitor_->Values();
    // The tick handler lets only kinds 1 and 2 through, so the other branch means a Grafcet.
    if (ProjectKind == 2)
        ExecutingBlockPos = v.BlockPosition;
    else
        ActiveStepWords = v.StepWords;
    BoardPortValues = v.Ports;
    MonitoredValues = v.Monitored;
}

void TForm1::Timer2Timer() {
    AppWindows& w = Windows();
    if (BREVANWIFI1.Checked) Timer2.Interval = 200;
    if (ChipFamily == "AT" || BREVANLPT1.Checked) Timer2.Interval = 100;
    const bool stepMode = StepModeChosen();
    if (stepMode) Timer2.Enabled = false;
    auto family = LinkFamilyOfChip(w.Form2.ComboBox1.Text);
    if (!family || (ProjectKind != 1 && ProjectKind != 2)) return;
    const bool avr = *family == LinkFamily::Avr;
    const bool flowchart = ProjectKind == 2;
    const bool wireless = !avr && flowchart && BREVANWIFI1.Checked;
    const bool portReady = OpenParallelPort(true);
    if (portReady && !monitor_->Reading()) ConfigureMonitor();
    if (portReady) {
        TickOutcome outcome = monitor_->Tick();
        if (outcome.GaveUp) {
            GiveUpMonitoring(avr && !flowchart);
            return;
        }
        if (outcome.Answered) SetDebugMenuConnected(DebugMenuItems());
        if (outcome.FrameComplete) TakeFrame();
        // A frame read over several ticks goes on until it is whole.
        if (stepMode && outcome.InProgress) Timer2.Enabled = true;
    }
    if (wireless) {
        int named = static_cast<int>(NamedSlotsOf(SlotNames(MonitoredNameTable)).size());
        const WirelessSample sample = Wireless.TakeSample(named, ExecutingBlockPos);
        // Without a port the companion's samples are the board's only answer.
        if (Wireless.SampleFromCompanion()) SetDebugMenuConnected(DebugMenuItems());
        if (sample == WirelessSample::Malformed && Wireless.ReportMalformed())
            Warn(MalformedSampleText(FileAccess().language));
        BoardPortValues = Wireless.Ports();
    }
    ShowLiveDisplay();
}

void TForm1::ShowLiveDisplay() {
    AppWindows& w = Windows();
    TForm2& f2 = w.Form2;
    const std::string& chip = f2.ComboBox1.Text;
    const bool avr = chip.substr(0, 2) == "AT";
    if (!avr && WorkingMode == "VESTRA") {
        std::array<std::string, 9> rows;
        // Rows count from 1 and the array from 0: row 9 goes to entry 8.
        for (int row = 1; row <= 9; ++row)
            rows[row - 1] = f2.Row(row).Text();
        w.Form30.Show(BoardPictureLeds(BoardPortValues, rows, f2.RA4.Text()));
    } else {
        w.Form23.Show(IoDisplayOf(avr ? LinkFamily::Avr : LinkFamily::Pic, chip, BoardPortValues,
                                  SlotNames(MonitoredNameTable), MonitoredValues));
    }
    // The frames are painted in addition to the window chosen above. For a flowchart this happens
    // only while page 0 is shown.
    if (ProjectKind == 2 && CurrentFlowPage == 0)
        PaintFrames(Image22.Canvas,
                    FlowBlockFrames(ExecutingBlockPos, FlowCellWidth, FlowCellHeight, HighlightCol,
                                    HighlightRow, LastHighlightCol, LastHighlightRow));
    if (ProjectKind == 1)
        PaintFrames(Image1.Canvas,
                    GrafcetStepFrames(ActiveStepWords, PreviousStepWords, {StepColumn, StepRow},
                                      GrafcetCellSize, HighlightCol, HighlightRow));
}

} // namespace quorvel
