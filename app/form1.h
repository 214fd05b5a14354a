#pragma once
// The main window: the shell of the program. It owns the project document
// and the other hidden text buffers, the state that every part of the
// program shares, the menus, the tool palette, the page tabs and the timers.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/generated_texts.h"
#include "codegen/monitored_tables.h"
#include "document/configuration_lines.h"
#include "document/language_table.h"
#include "document/page_tab.h"
#include "document/text_files.h"
#include "editor/block_clipboard.h"
#include "editor/grafcet_cells.h"
#include "editor/pick_lists.h"
#include "platform/form.h"
#include "toolchain/debug_menu_state.h"
#include "toolchain/monitor_session.h"
#include "toolchain/tool_run.h"
#include "toolchain/wireless_exchange.h"

namespace quorvel {

class AppWindows;
class FlowPage;
enum class FlowTool;
class TForm2;
struct FlowPageView;
struct LoadedConfiguration;
struct TranslatedPage;
struct PicGeneration;

class TForm1 : public Form {
  public:
    explicit TForm1(Services& services);
    // Called once every window exists.
    void Link(AppWindows& windows) { windows_ = &windows; }
    AppWindows& Windows() const { return *windows_; }

    // ---- state shared by the whole program ----
    std::string ChipFamily = "AT";      // "AT" or "PI"
    std::string WorkingMode = "Normal"; // "Normal" or "VESTRA"
    std::string ProjectFileName;
    std::uint8_t ModifiedFlag = 0;
    std::uint8_t ProjectKind = 0; // 0 none, 1 Grafcet, 2 flowchart
    std::uint8_t HoverCol = 9, HoverRow = 21;
    std::uint8_t CursorMarkCol = 9, CursorMarkRow = 21;
    std::uint8_t NextStepNumber = 0;
    std::uint8_t MouseHeld = 0;
    std::uint8_t ClipboardSourcePage = 0;
    std::uint8_t CurrentFlowPage = 0;
    std::uint8_t PageFormatFactor = 1; // 1: 20 x 40 flowchart pages, 2: 10 x 80
    std::uint8_t GrafcetCellSize = 0;
    std::uint8_t FlowCellWidth = 0;
    std::uint8_t FlowCellHeight = 0;
    std::string ProgramFolder; // ends with the path separator
    std::int32_t UndoCounter = 0;
    std::string CaptionPrefix;
    LanguageTable Texts; // the LanguageTable
    // The monitored names and step positions every generation fills.
    MonitoredTables Monitored;
    std::array<std::string, kMonitoredSlots + 1>& MonitoredNameTable = Monitored.MonitoredNameTable;
    std::uint8_t& NextMonitoredSlot = Monitored.NextMonitoredSlot;
    std::array<std::uint8_t, kRecordedSteps + 1>&StepColumn = Monitored.StepColumn,
                                              &StepRow = Monitored.StepRow; // steps 1 to 96
    std::uint8_t HighlightCol = 0, HighlightRow = 0, LastHighlightCol = 0, LastHighlightRow = 0;
    // Counted while the pick lists are rebuilt; the generators read them.
    std::uint8_t OutputCount = 0; // pin rows giving an output
    std::uint8_t InputCount = 0;  // pin rows giving an input
    std::uint8_t StepCount = 0;   // step cells of the main page

    // ---- page tabs, palette and tool bar ----
    TabControl& TabControl1 = Add<TabControl>("TabControl1", this);
    TabControl& PageTabs = TabControl1;
    // Builds the tabs: their captions and, beside them, what each stands for.
    void SetPageTabs(std::vector<PageTab> tabs);
    // The selected tab; a tab of role None when nothing is selected.
    const PageTab& SelectedPageTab() const;
    Panel& Panel1 = Add<Panel>("Panel1", &TabControl1);
    Label& Label1 = Add<Label>("Label1", &Panel1);
    Label& Label2 = Add<Label>("Label2", &TabControl1);
    Label& Label3 = Add<Label>("Label3", &TabControl1);

    Button& BitBtn2 = Add<Button>("BitBtn2", &Panel1);
    Button& BitBtn3 = Add<Button>("BitBtn3", &Panel1);
    Button& BitBtn5 = Add<Button>("BitBtn5", &Panel1);
    Button& BitBtn4 = Add<Button>("BitBtn4", &Panel1);
    SpeedButton& SpeedButton6 = Add<SpeedButton>("SpeedButton6", &Panel1);
    Button& BitBtn1 = Add<Button>("BitBtn1", &Panel1);
    Button& BitBtn6 = Add<Button>("BitBtn6", &Panel1);
    Button& BitBtn7 = Add<Button>("BitBtn7", &Panel1);

    // Grafcet tools.
    SpeedButton& SpeedButton1 = Add<SpeedButton>("SpeedButton1", &Panel1);
    SpeedButton& SpeedButton2 = Add<SpeedButton>("SpeedButton2", &Panel1);
    SpeedButton& SpeedButton3 = Add<SpeedButton>("SpeedButton3", &Panel1);
    SpeedButton& SpeedButton5 = Add<SpeedButton>("SpeedButton5", &Panel1);
    SpeedButton& SpeedButton8 = Add<SpeedButton>("SpeedButton8", &Panel1);
    SpeedButton& SpeedButton9 = Add<SpeedButton>("SpeedButton9", &Panel1);
    SpeedButton& SpeedButton11 = Add<SpeedButton>("SpeedButton11", &Panel1);
    SpeedButton& SpeedButton10 = Add<SpeedButton>("SpeedButton10", &Panel1);
    SpeedButton& SpeedButton12 = Add<SpeedButton>("SpeedButton12", &Panel1);
    SpeedButton& SpeedButton7 = Add<SpeedButton>("SpeedButton7", &Panel1);
    SpeedButton& SpeedButton29 = Add<SpeedButton>("SpeedButton29", &Panel1);
    SpeedButton& SpeedButton30 = Add<SpeedButton>("SpeedButton30", &Panel1);
    SpeedButton& SpeedButton31 = Add<SpeedButton>("SpeedButton31", &Panel1);
    SpeedButton& SpeedButton32 = Add<SpeedButton>("SpeedButton32", &Panel1);
    SpeedButton& SpeedButton33 = Add<SpeedButton>("SpeedButton33", &Panel1);
    SpeedButton& SpeedButton34 = Add<SpeedButton>("SpeedButton34", &Panel1);
    SpeedButton& SpeedButton14 = Add<SpeedButton>("SpeedButton14", &Panel1);
    SpeedButton& SpeedButton13 = Add<SpeedButton>("SpeedButton13", &Panel1);
    // Flowchart tools (above the Grafcet ones where they share a place).
    SpeedButton& SpeedButton4 = Add<SpeedButton>("SpeedButton4", &Panel1);
    SpeedButton& SpeedButton15 = Add<SpeedButton>("SpeedButton15", &Panel1);
    SpeedButton& SpeedButton16 = Add<SpeedButton>("SpeedButton16", &Panel1);
    SpeedButton& SpeedButton22 = Add<SpeedButton>("SpeedButton22", &Panel1);
    SpeedButton& SpeedButton36 = Add<SpeedButton>("SpeedButton36", &Panel1);
    SpeedButton& SpeedButton18 = Add<SpeedButton>("SpeedButton18", &Panel1);
    SpeedButton& SpeedButton17 = Add<SpeedButton>("SpeedButton17", &Panel1);
    SpeedButton& SpeedButton21 = Add<SpeedButton>("SpeedButton21", &Panel1);
    SpeedButton& SpeedButton19 = Add<SpeedButton>("SpeedButton19", &Panel1);
    SpeedButton& SpeedButton23 = Add<SpeedButton>("SpeedButton23", &Panel1);
    SpeedButton& SpeedButton24 = Add<SpeedButton>("SpeedButton24", &Panel1);
    SpeedButton& SpeedButton25 = Add<SpeedButton>("SpeedButton25", &Panel1);
    SpeedButton& SpeedButton27 = Add<SpeedButton>("SpeedButton27", &Panel1);
    SpeedButton& SpeedButton26 = Add<SpeedButton>("SpeedButton26", &Panel1);
    SpeedButton& SpeedButton35 = Add<SpeedButton>("SpeedButton35", &Panel1);
    SpeedButton& SpeedButton28 = Add<SpeedButton>("SpeedButton28", &Panel1);
    SpeedButton& SpeedButton20 = Add<SpeedButton>("SpeedButton20", &Panel1);
    SpeedButton& SpeedButton37 = Add<SpeedButton>("SpeedButton37", &Panel1);
    SpeedButton& SpeedButton38 = Add<SpeedButton>("SpeedButton38", &Panel1);

    // ---- pages and text views ----
    Memo& Memo1 = Add<Memo>("Memo1", &TabControl1);
    LineBuffer& CodeText = Memo1.Lines;
    Memo& Memo8 = Add<Memo>("Memo8", &TabControl1);
    LineBuffer& AlgorithmText = Memo8.Lines;
    ScrollBox& ScrollBox1 = Add<ScrollBox>("ScrollBox1", &TabControl1);
    Image& Image1 = Add<Image>("Image1", &ScrollBox1);
    ScrollBox& ScrollBox2 = Add<ScrollBox>("ScrollBox2", &TabControl1);
    Image& Image22 = Add<Image>("Image22", &ScrollBox2);
    Image& Image37 = Add<Image>("Image37", this);
    Image& Image38 = Add<Image>("Image38", this);
    Image& Image5 = Add<Image>("Image5", this);
    Image& Image29 = Add<Image>("Image29", this);
    Image& Image39 = Add<Image>("Image39", this);

    // ---- hidden text buffers ----
    Memo& Memo2 = Add<Memo>("Memo2", this, ControlKind::LineStore);
    LineBuffer& ProjectDocument = Memo2.Lines;
    Memo& Memo14 = Add<Memo>("Memo14", this, ControlKind::LineStore);
    LineBuffer& TraceCodeText = Memo14.Lines;
    Memo& Memo9 = Add<Memo>("Memo9", this, ControlKind::LineStore);
    LineBuffer& ClipboardSnapshot = Memo9.Lines;
    Memo& Memo11 = Add<Memo>("Memo11", this, ControlKind::LineStore);
    LineBuffer& RecentFileList = Memo11.Lines;
    Memo& Memo3 = Add<Memo>("Memo3", this, ControlKind::LineStore);
    LineBuffer& StepLineScratch = Memo3.Lines;
    Memo& Memo4 = Add<Memo>("Memo4", this, ControlKind::LineStore);
    LineBuffer& ActionNameScratch = Memo4.Lines;

    // ---- non-visual components ----
    FileDialog& OpenDialog1 = Add<FileDialog>("OpenDialog1", this, false);
    FileDialog& SaveDialog1 = Add<FileDialog>("SaveDialog1", this, true);
    PrintDialog& PrintDialog1 = Add<PrintDialog>("PrintDialog1", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);
    Timer& Timer2 = Add<Timer>("Timer2", this);
    // Runs while a tool program started by the transfer is in its first
    // seconds (ToolWatch).
    Timer& ToolWatchTimer = Add<Timer>("ToolWatchTimer", this);

    // ---- main menu ----
    MenuItem& MainMenu1 = AddMenu("MainMenu1", "", nullptr);
    MenuItem& Fichier1 = AddMenu("Fichier1", "Fichier", &MainMenu1);
    MenuItem& Nouveau1 = AddMenu("Nouveau1", "Nouveau", &Fichier1);
    MenuItem& Ouvrir1 = AddMenu("Ouvrir1", "Ouvrir", &Fichier1);
    MenuItem& N1 = AddMenu("N1", "-", &Fichier1);
    MenuItem& Enregistrer1 = AddMenu("Enregistrer1", "Enregistrer", &Fichier1);
    MenuItem& Enregistrersous1 = AddMenu("Enregistrersous1", "Enregistrer sous", &Fichier1);
    MenuItem& N2 = AddMenu("N2", "-", &Fichier1);
    MenuItem& ImprimerSchmatisation1 = AddMenu("ImprimerSchmatisation1", "Imprimer", &Fichier1);
    MenuItem& N3 = AddMenu("N3", "-", &Fichier1);
    MenuItem& Fermer1 = AddMenu("Fermer1", "Fermer", &Fichier1);
    MenuItem& N11 = AddMenu("N11", "-", &Fichier1);
    MenuItem& FichierN1 = AddMenu("FichierN1", "", &Fichier1);
    MenuItem& FichierN21 = AddMenu("FichierN21", "", &Fichier1);
    MenuItem& FichierN31 = AddMenu("FichierN31", "", &Fichier1);
    MenuItem& FichierN41 = AddMenu("FichierN41", "", &Fichier1);
    MenuItem& N9 = AddMenu("N9", "-", &Fichier1);
    MenuItem& Quitter1 = AddMenu("Quitter1", "Quitter", &Fichier1);

    MenuItem& Edition1 = AddMenu("Edition1", "Edition", &MainMenu1);
    MenuItem& Annuler1 = AddMenu("Annuler1", "Annuler", &Edition1);
    MenuItem& N6 = AddMenu("N6", "-", &Edition1);
    MenuItem& Couper1 = AddMenu("Couper1", "Couper", &Edition1);
    MenuItem& Copier1 = AddMenu("Copier1", "Copier", &Edition1);
    MenuItem& Coller1 = AddMenu("Coller1", "Coller", &Edition1);
    MenuItem& Supprimer1 = AddMenu("Supprimer1", "Supprimer", &Edition1);
    MenuItem& N8 = AddMenu("N8", "-", &Edition1);
    MenuItem& Copiespciale1 = AddMenu("Copiespciale1", "Copier vers...", &Edition1);

    MenuItem& Config1 = AddMenu("Config1", "Projet", &MainMenu1);
    MenuItem& Compiler1 = AddMenu("Compiler1", "Compiler", &Config1);
    MenuItem& ransfertversCODEVISION1 =
        AddMenu("ransfertversCODEVISION1", "Transfert vers CODE-VISION", &Config1);
    MenuItem& ransfert1 = AddMenu("ransfert1", "Transfert", &Config1);
    MenuItem& N13 = AddMenu("N13", "-", &Config1);
    MenuItem& ConfigurationES1 = AddMenu("ConfigurationES1", "E/S Grafcet", &Config1);
    MenuItem& ConfigurationES2 = AddMenu("ConfigurationES2", "E/S Algorigramme", &Config1);
    MenuItem& N7 = AddMenu("N7", "-", &Config1);
    MenuItem& Rpertoire1 = AddMenu("Rpertoire1", "R\xe9pertoire", &Config1);
    MenuItem& Configuration1 = AddMenu("Configuration1", "Configuration", &Config1);
    MenuItem& N17 = AddMenu("N17", "-", &Config1);
    MenuItem& BREVANLPT1 =
        AddMenu("BREVANLPT1", "BREVAN LPT ou Carte compatible IC-PROG", &Config1);
    MenuItem& BREVANUSB1 = AddMenu("BREVANUSB1", "BREVAN USB", &Config1);
    MenuItem& BREVANWIFI1 = AddMenu("BREVANWIFI1", "BREVAN WIFI", &Config1);
    MenuItem& AUTRECARTE1 = AddMenu("AUTRECARTE1", "AUTRE CARTE non compatible IC-PROG", &Config1);

    MenuItem& Miseaupoint1 = AddMenu("Miseaupoint1", "Mise au point", &MainMenu1);
    MenuItem& Run1 = AddMenu("Run1", "Run", &Miseaupoint1);
    MenuItem& Stop1 = AddMenu("Stop1", "Stop", &Miseaupoint1);
    MenuItem& Reset1 = AddMenu("Reset1", "Reset", &Miseaupoint1);
    MenuItem& Connection1 = AddMenu("Connection1",
                                    "Connexion avec le \xb5"
                                    "C",
                                    &Miseaupoint1);
    MenuItem& DconnectionavecleC1 = AddMenu("DconnectionavecleC1",
                                            "D\xe9"
                                            "connexion avec le \xb5"
                                            "C",
                                            &Miseaupoint1);
    MenuItem& N14 = AddMenu("N14", "-", &Miseaupoint1);
    MenuItem& VisualisationES1 =
        AddMenu("VisualisationES1", "Visualisation E/S + Variables", &Miseaupoint1);
    MenuItem& Chronogramme1 = AddMenu("Chronogramme1", "Chronogramme", &Miseaupoint1);
    MenuItem& N16 = AddMenu("N16", "-", &Miseaupoint1);
    MenuItem& Modecontinu1 = AddMenu("Modecontinu1", "Mode continu", &Miseaupoint1);
    MenuItem& ModePasPas1 = AddMenu("ModePasPas1", "Mode Pas \xe0 Pas", &Miseaupoint1);
    // The items that the generation, compile, transfer and connection set.
    DebugMenu DebugMenuItems() {
        return {Miseaupoint1, Connection1, DconnectionavecleC1, VisualisationES1, Chronogramme1,
                Run1,         Stop1,       Modecontinu1,        ModePasPas1,      Timer2};
    }

    MenuItem& Aide1 = AddMenu("Aide1", "Aide", &MainMenu1);
    MenuItem& Aide2 = AddMenu("Aide2", "Aide", &Aide1);
    MenuItem& N15 = AddMenu("N15", "-", &Aide1);
    MenuItem& Langue1 = AddMenu("Langue1", "Langue", &Aide1);
    MenuItem& Franais1 = AddMenu("Franais1",
                                 "Fran\xe7"
                                 "ais",
                                 &Langue1);
    MenuItem& English1 = AddMenu("English1", "English", &Langue1);
    MenuItem& Espagnol1 = AddMenu("Espagnol1",
                                  "Espa\xf1"
                                  "ol",
                                  &Langue1);
    MenuItem& N5 = AddMenu("N5", "-", &Aide1);
    MenuItem& Aproposde1 = AddMenu("Aproposde1", "A propos ...", &Aide1);

    // ---- popup menu of the page pictures ----
    PopupMenu& PopupMenu1 = AddPopup("PopupMenu1");
    MenuItem& Couper2 = AddMenu("Couper2", "Couper", &PopupMenu1.Root);
    MenuItem& Copier2 = AddMenu("Copier2", "Copier", &PopupMenu1.Root);
    MenuItem& Coller2 = AddMenu("Coller2", "Coller", &PopupMenu1.Root);
    MenuItem& N4 = AddMenu("N4", "-", &PopupMenu1.Root);
    MenuItem& Copiervers1 = AddMenu("Copiervers1", "Copier vers...", &PopupMenu1.Root);
    MenuItem& N10 = AddMenu("N10", "-", &PopupMenu1.Root);
    MenuItem& Supprimer3 = AddMenu("Supprimer3", "Supprimer", &PopupMenu1.Root);
    MenuItem& N12 = AddMenu("N12", "-", &PopupMenu1.Root);
    MenuItem& Lien1 = AddMenu("Lien1", "Lien", &PopupMenu1.Root);
    MenuItem& N18 = AddMenu("N18", "-", &PopupMenu1.Root);
    MenuItem& Proprits1 = AddMenu("Proprits1", "Propri\xe9t\xe9s", &PopupMenu1.Root);

    // ---- creation, start-up and geometry ----
    void FormCreate();
    // The palette buttons of the two editors and the tools they are.
    std::vector<std::pair<SpeedButton*, GrafcetTool>> GrafcetToolButtons() const;
    std::vector<std::pair<SpeedButton*, FlowTool>> FlowToolButtons() const;
    void Activate() override { FormActivate(); }
    void FormActivate();
    void FormResize();
    void Resized() override { FormResize(); }
    bool CloseQuery() override { return FormClose(); }
    void UpdateCaption();

    // ---- the project document and its files ----
    void ResetProjectDocument();
    // Opens a project file into the window; false when it was not opened.
    // The caller has offered the save of the project shown before.
    bool LoadProjectFile(const std::string& path);
    void Nouveau1Click();
    void Ouvrir1Click();
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void Fermer1Click();
    void Quitter1Click();
    // The close box: asks, offers the save, ends; false keeps the window open.
    bool FormClose();

    // ---- editor mode and main timer ----
    void EnterGrafcetMode();
    void EnterFlowchartMode();
    void Timer1Timer();

    // ---- operations filled by the configuration, editors and languages ----
    void StoreProjectConfiguration();
    void ConfigurationES1Click();
    void ConfigurationES2Click();
    void LoadGrafcetConfiguration();
    void LoadFlowchartConfiguration();
    void ListStepTimers();
    void ListSteps();
    // ---- the pick lists, rebuilt by the configuration loaders ----
    // What the list builders read from the document and the dialogs.
    PickListSource ReadPickListSource() const;
    // Grafcet loader, in its order: outputs, fast counters, counter actions
    // and inputs, analogue channels, functions (with the function value box).
    void ListGrafcetOutputs();
    void ListFastCounters();
    void ListGrafcetCountersAndInputs();
    void ListAnalogueInputs(Vocabulary vocabulary);
    void ListGrafcetFunctions();
    // Flowchart loader, in its order: outputs, variables, inputs, analogue
    // channels, routines, then the library items of the peripherals.
    void ListFlowchartOutputs();
    void ListVariables();
    void ListFlowchartInputs();
    void ListFlowchartRoutines();
    void ListLibraryItems();
    void RedrawPage();
    void RedrawInterruptPage();

    // ---- the Grafcet page editor: a click with a palette tool ----
    void Image1Click();

    // ---- hover cursor, selection and block move on the page pictures ----
    std::int32_t AnchorX = 0, AnchorY = 0; // where the rubber band started
    std::uint8_t SelectionEndCol = 0, SelectionEndRow = 0;
    std::uint8_t SelectionFrozen = 0;  // a selected block can be dragged
    std::int32_t GrabX = 0, GrabY = 0; // where a selected block was grabbed
    std::uint8_t SwallowMouseUp = 0;
    std::uint8_t OutlineCol = 0, OutlineRow = 0; // the dragged block's outline
    void Image1MouseMove(bool leftHeld, int x, int y);
    void Image1MouseDown(MouseButton button, int x, int y);
    void Image1MouseUp(MouseButton button, int x, int y);
    void Image22MouseMove(bool leftHeld, int x, int y);
    void Image22MouseDown(MouseButton button, int x, int y);
    void Image22MouseUp(MouseButton button, int x, int y);

    void PushRecentFile(const std::string& path);
    void Fichier1Click();
    void FichierN1Click() { OpenRecentFile(3); }
    void FichierN21Click() { OpenRecentFile(2); }
    void FichierN31Click() { OpenRecentFile(1); }
    void FichierN41Click() { OpenRecentFile(0); }
    void SetLanguageFrench();
    void SetLanguageEnglish();
    void SetLanguageSpanish();
    void Franais1Click();
    void English1Click();
    void Espagnol1Click();

    // ---- settings: directory dialog and board choice ----
    void Rpertoire1Click();
    void BREVANLPT1Click();
    void BREVANUSB1Click();
    void BREVANWIFI1Click();
    void AUTRECARTE1Click();

    // ---- block clipboard and undo ----
    // The block of the last cut, copy or delete, in cells.
    std::uint8_t SelectionLeft = 0, SelectionTop = 0, SelectionRight = 0, SelectionBottom = 0;
    std::uint8_t ClipboardFromCut = 0; // pasted steps keep their numbers
    void Couper1Click();
    void Copier1Click();
    void Coller1Click();
    void Supprimer1Click();
    void Annuler1Click();
    // A new undo chain for another project: no snapshot and no block of the
    // previous one may come back.
    void StartUndoChain();

    // ---- page tabs ----
    void TabControl1Change();
    void HidePalette();

    // ---- the debugging connection and what it last read ----
    std::uint16_t ExecutingBlockPos = 0; // low byte column, high byte row
    BoardPorts BoardPortValues;
    std::array<std::uint16_t, MonitoredSlotCount + 1> MonitoredValues{}; // by slot
    std::array<std::uint16_t, StepWordCount> ActiveStepWords{}, PreviousStepWords{};
    void Reset1Click();
    void Connection1Click();
    void DconnectionavecleC1Click();
    void Run1Click();
    void Stop1Click();
    void Timer2Timer();
    WirelessExchange Wireless{services().registry};

    // ---- Edit menu, debugging display, run modes, about and help ----
    void Edition1Click();
    void VisualisationES1Click();
    void Configuration1Click();
    void Modecontinu1Click();
    void ModePasPas1Click();
    void BitBtn7Click();
    // The run mode as the menu has it: the Step button follows it only at
    // the main timer's next tick.
    bool StepModeChosen() const { return ModePasPas1.Checked && ModePasPas1.Visible; }
    void Aproposde1Click();
    void Aide2Click();
    // ---- transfer to the tool chain (the buttons BitBtn1, BitBtn6 and Ctrl+F10) ----
    void BitBtn1Click();
    // The program of the last generation carries the debug link.
    bool DebugBuildChosen() const;
    // The settings file loaded whole for a change (a missing file is
    // reported and replaced by five lines) and written whole back; false
    // after a reported failure.
    bool LoadSettingsForChange(LineBuffer& settings);
    bool SaveSettings(const LineBuffer& settings);
    // ---- the Compiler command ----
    void SpeedButton6Click();
    void GenerateAvrSource();
    void GeneratePicSource();

    // ---- printing: the page picture or the text of the selected tab ----
    void ImprimerSchmatisation1Click();

    // The services of the text files, with messages in the current language.
    TextFileAccess FileAccess() const;

    // ---- the flowchart page editor and its link tool ----
    std::uint8_t LinkStartCol = 0, LinkStartRow = 0, LinkEndCol = 0, LinkEndRow = 0;
    void Image22Click();
    void Image22DblClick() {}
    void Lien1Click();

    // ---- after the flowchart pages of a generation were walked ----
    // In the order of the pages: the C tab, or the faulty page with its
    // marker and message (the generated texts are then emptied).
    void ShowTranslatedPages(const std::vector<TranslatedPage>& pages);

    // ---- element properties and the copy to the system clipboard ----
    void Proprits1Click();
    void Copiespciale1Click();

  private:
    // The steps of a compile.
    bool AskDebugChoice(bool linkRefused);
    void RebuildGeneratorLists();
    void ShowGeneratedTexts(const GeneratedTexts& out);
    void ReportGenerationErrors(const std::vector<Diagnostic>& errors);
    bool LoadDirectoryPaths();
    bool SaveCFile(const LineBuffer& text);
    // Writes a generated file; when it cannot, the texts are emptied first
    // (nothing to transfer), then the message says why.
    bool WriteGeneratedFile(const std::string& path, const LineBuffer& text);
    // The information and warning boxes: the text, "QUORVEL" and an OK button.
    void Inform(const std::string& text);
    void Warn(const std::string& text);

    // The steps of a click on a flowchart page: each returns false when it
    // ends the click.
    FlowTool DownFlowTool() const;
    void RepaintFlowPage(int page);
    bool TakeLinkStart(const FlowPage& page, int c, int r);
    bool FinishLink(FlowPage& page, int c, int r);
    bool ActWithFlowTool(FlowTool tool, FlowPage& page, int c, int r);
    bool ShowFlowConditionDialog(const FlowPage& page, int c, int r, std::string_view marker);
    bool PlaceForGroup(FlowPage& page, int c, int r);
    bool PrepareProcedureDialog(const std::string& cell, bool vestraMain);
    void TakeUndoStep();
    void ShowTranslatedPage(const TranslatedPage& page);
    void ShowPicGeneration(const PicGeneration& result, std::uint8_t projectKind);
    void ShowFaultyFlowPage(const TranslatedPage& page);
    // The Grafcet page editor's tools.
    GrafcetTool DownGrafcetTool() const;
    void PlaceGrafcetStep(bool initial, int c, int r, const std::string& cell);
    void PlaceTransition(int c, int r, const std::string& cell);
    void PlaceJump(int c, int r);
    void ApplyAndTool(GrafcetTool tool, int c, int r);
    // What the page mouse handlers share between the two pages.
    struct PageMouse {
        Image& picture;
        SpeedButton& selectionTool;
        int cellWidth, cellHeight;
    };
    PageMouse GrafcetPageMouse();
    PageMouse FlowPageMouse();
    void PageMouseDown(const PageMouse& page, MouseButton button, int x, int y);
    void PageMouseUp(const PageMouse& page, MouseButton button, int x, int y);
    // The outline of a dragged block and the rubber band of a selection;
    // true when the band was redrawn.
    void DragBlockOutline(const PageMouse& page, bool leftHeld);
    bool StretchRubberBand(const PageMouse& page, bool leftHeld, int x, int y);
    void EnableBlockCommands();
    void RedrawSelectedTabPage();

    static void ShowAll(std::initializer_list<Control*> controls, bool visible);
    void BuildPalette();
    // The pictures of the palette tools, drawn at the page's cell size.
    void DrawToolPictures();
    // The page painters' frame: the block commands wait for a selection and
    // the palette follows the project kind.
    void DisableBlockCommands();
    void ShowPaletteOfKind(std::uint8_t kind);
    FlowPageView FlowPageOf(int page) const;
    void BuildMenus();
    void ResetDebuggingState();
    void ApplyStartupLanguage(const std::string& word);
    void ApplyStartupBoard(const std::string& word);
    void SetLanguage(Language language);
    void ChooseLanguage(Language language);
    void ChooseBoard(std::size_t board);
    void CheckBoard(std::size_t board);
    // The settings file loaded for a change; false when it cannot be read.
    bool LoadSettingsForChange();
    bool SaveSettings();
    // Writes the document to a path; on failure a message names the reason.
    bool WriteDocument(const std::string& path);
    // The save offer of Quit and the close box; false when a chosen name
    // could not be written, so that nothing is lost.
    bool OfferSaveBeforeEnd();
    bool ChangedProjectOpen();
    // Before another project is opened: with a changed project shown, asks
    // whether to save it, as New does, and saves it on OK; false when the
    // save was wanted but not made, so that the project stays.
    bool AskSaveBeforeOpen();
    void ApplyModeFromHeader();
    void EnableFileItems();
    void WriteVestraFlowchartSkeleton();
    void OpenRecentFile(std::size_t line);
    void LoadCommonConfiguration(const LoadedConfiguration& c);
    void LoadRoutines(const LoadedConfiguration& c, bool flowchart);
    void LoadPinTable(const LoadedConfiguration& c);
    void ShowConfigurationDialog();
    // The shown page: the Grafcet page or the flowchart page of the tab.
    CellPage ShownCellPage() const;
    CellBlock SelectedBlock() const;
    void SetClipboardBlock(const CellBlock& block);
    // A command that changed the document marks the project modified.
    void MarkModifiedIfChanged(const std::vector<std::string>& before);
    // Why pasting at the hovered cell, or dropping the selected block there,
    // is refused; nothing when it can be done.
    std::optional<std::string> PasteRefusal(const CellPage& destination,
                                            const PasteSource& source) const;
    std::optional<std::string> MoveRefusal() const;
    void RedrawShownPage();
    void ClearGeneratedTexts();
    void ShowDrawingPage(bool grafcet);
    bool ParseConfiguration(LoadedConfiguration& c);
    // COMPILER's refusal of a peripheral on a port the chip lacks or cannot
    // give it, which a loaded file may hold; true when it refused.
    bool RefusePeripheralOnMissingPort();
    // The configuration loaders' findings: what they could not load as the
    // document holds it, and what they loaded in its place.
    void SelectLoaded(ComboBox& list, int index, std::size_t line, std::size_t column);
    void LoadTimer0(const LoadedConfiguration& c);
    void LoadAnalogueChannels();
    void ReportLoadProblems();
    std::vector<std::string> loadProblems_;
    std::vector<RangeError> outOfRange_;

    // Printing: the pages of the page picture shown, a text, and one job.
    void PrintPagePicture();
    void PrintText(const LineBuffer& text);
    // Runs one print job; false when it failed (the reason is in error).
    bool PrintJob(const std::function<void(Printer&)>& draw, std::string& error);

    // The transfer's branches; a program that cannot be started is reported.
    void TransferToCodeVision();
    void TransferToPicBoard();
    void HandHexToBoard();
    void ShowCompilerListing();
    bool StartToolProgram(const std::string& program, const std::vector<std::string>& arguments);
    void ToolWatchTimerTimer();

    // The debugging connection's steps.
    bool OpenParallelPort(bool quiet);
    bool ConfigureMonitor();
    void TakeFrame();
    void GiveUpMonitoring(bool avrGrafcet);
    void ShowLiveDisplay();

    std::unique_ptr<MonitorSession> monitor_;
    ToolWatch toolWatch_;
    AppWindows* windows_ = nullptr;
    bool started_ = false;
    std::vector<PageTab> pageTabs_;
    std::uint8_t clipboardKind_ = 0; // ProjectKind of the block's snapshot
    bool bandDrawn_ = false;         // the left drag under way drew a rubber band
};

} // namespace quorvel
