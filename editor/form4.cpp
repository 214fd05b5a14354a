/*
 * Builds a condition one term at a time, in a display form and a code form that grow together.
 * Each button copies both into a ConditionPair, appends to it and hands it to Take, which stores
 * them only if they fit. ExpectTerm switches between waiting for a term and waiting for ET, OU or
 * OK, and the enabled state of SpeedButton1 is the only record of which applies. Activation starts
 * an empty condition, and OK closes the brackets that activation opened.
 */
#include "editor/form4.h"

#include "editor/element_messages.h"

namespace quorvel {
namespace {

const std::vector<std::string> kOperators = {"!=", "<", "<=", "==", ">", ">="};

void SetUpOperator(ComboBox& box) {
    box.SetItems(kOperators);
    box.UpperCase = true;
    box.MaxLength = 6;
}

} // namespace

// The control references are bound before rows_ because they are declared above it. The order of
// the rows is shared with the captions and lines tables in LayOut, so a row added or moved here
// must be moved there too. A null pointer means the row lacks that box.
TForm4::TForm4(Services& services, const LanguageTable& texts)
    : Form(services, "TForm4"), texts_(texts),
      rows_{{{ConditionRow::Inputs, &RadioButton1, &ComboBox1, nullptr, nullptr},
             {ConditionRow::Outputs, &RadioButton10, &ComboBox16, nullptr, nullptr},
             {ConditionRow::Functions, &RadioButton7, &ComboBox11, &ComboBox12, &Edit7},
             {ConditionRow::Variables, &RadioButton8, &ComboBox13, &ComboBox14, &ComboBox15},
             {ConditionRow::AnalogueValue, &RadioButton6, &ComboBox9, &ComboBox10, &Edit6},
             {ConditionRow::LogicValue, &RadioButton9, nullptr, nullptr, nullptr},
             {ConditionRow::Timers, &RadioButton2, &ComboBox2, &ComboBox3, &Edit2},
             {ConditionRow::Counters, &RadioButton3, &ComboBox4, &ComboBox5, &Edit3},
             {ConditionRow::FastCounters, &RadioButton5, &ComboBox7, &ComboBox8, &Edit5},
             {ConditionRow::Steps, &RadioButton4, &ComboBox6, nullptr, nullptr}}} {
    FrameDialog(*this, "CONDITION", 497, 402);
    LayOut();
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Timer1.Interval = 250;
    Timer1.OnTimer = [this] { Timer1Timer(); };
    // Comes last, once the rows and handlers are in place, because it starts the timer and selects
    // the inputs row.
    FormCreate();
}

void TForm4::LayOut() {
    Label2.Caption = "RECEPTIVITE=";
    Label2.SetBounds(8, 12, 100, 16);
    Edit1.SetBounds(110, 8, 379, 21);
    Edit1.ReadOnly = true;
    Edit4.SetBounds(100, 32, 389, 21);
    Edit4.Visible = false;
    Label1.SetBounds(8, 32, 60, 16);
    Label1.Visible = false;
    const char* captions[] = {"Entr\xe9"
                              "es",
                              "Sorties",
                              "Fonctions",
                              "Variables",
                              "Valeur analogique",
                              "Valeur logique =1",
                              "Temporisation",
                              "Compteur",
                              "Compteur rapide",
                              "Etapes"};
    const int lines[] = {0, 9, 1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        int top = 64 + lines[i] * 28;
        row.Choice->Caption = captions[i];
        row.Choice->SetBounds(8, top, 130, 17);
        if (row.Name) row.Name->SetBounds(144, top - 2, 121, 21);
        if (row.Operator) {
            row.Operator->SetBounds(272, top - 2, 57, 21);
            SetUpOperator(*row.Operator);
        }
        if (row.Value) row.Value->SetBounds(336, top - 2, 121, 21);
    }
    ComboBox1.MaxLength = 6;
    ComboBox11.MaxLength = 6;
    ComboBox13.MaxLength = 9;
    ComboBox15.MaxLength = 15;
    ComboBox9.MaxLength = 6;
    ComboBox2.MaxLength = 4;
    ComboBox4.MaxLength = 2;
    ComboBox4.SetItems({"C1", "C2", "C3", "C4", "C5", "C6"});
    ComboBox7.MaxLength = 6;
    ComboBox6.MaxLength = 4;
    for (Edit* value : {&Edit7, &Edit6, &Edit2, &Edit3, &Edit5})
        value->MaxLength = 7;

    SpeedButton1.Caption = "Validation";
    SpeedButton1.SetBounds(8, 340, 100, 25);
    SpeedButton2.Caption = "ET";
    SpeedButton2.SetBounds(116, 340, 57, 25);
    SpeedButton3.Caption = "OU";
    SpeedButton3.SetBounds(180, 340, 57, 25);
    PlaceOkCancel(BitBtn1, BitBtn2, 304, 368);
    BitBtn1.Default = true;
}

void TForm4::FormCreate() {
    Timer1.Enabled = true;
    RadioButton1.SetChecked(true);
}

void TForm4::FormActivate() {
    Edit1.Text.clear();
    Edit4.Text.clear();
    // Opens two brackets that stay open while terms are added; BitBtn1Click supplies the matching
    // pair.
    ConditionCode = "((";
    // Needed at every showing, since FormDeactivate stops the timer.
    Timer1.Enabled = true;
    ExpectTerm(true);
    ResetRows();
}

void TForm4::FormDeactivate() {
    Timer1.Enabled = false;
}

// Enables the boxes of the chosen row and disables the others. As this is polled every 250 ms, a
// change of radio button shows at the next tick.
void TForm4::Timer1Timer() {
    for (const Row& row : rows_) {
        bool active = row.Choice->Checked();
        for (Control* c :
             {static_cast<Control*>(row.Name), static_cast<Control*>(row.Operator), row.Value})
            if (c) c->Enabled = active;
    }
}

// The name boxes show the prompt, the operators and values are emptied;
// the function value box keeps its text until a term is validated.
void TForm4::ResetRows() {
    for (const Row& row : rows_) {
        if (row.Name) row.Name->SetText(texts_[ItemClickHere]);
        if (row.Operator) row.Operator->SetText("");
    }
    // Value boxes are of two kinds and Row keeps them as plain Control pointers, so they are
    // emptied by name here.
    ComboBox15.SetText("");
    for (Edit* value : {&Edit6, &Edit2, &Edit3, &Edit5})
        value->Text.clear();
}

// Keeps the two states exclusive: Validation is open exactly when ET and OU are closed, so terms
// and connectors alternate.
void TForm4::ExpectTerm(bool expecting) {
    SpeedButton1.Enabled = expecting;
    SpeedButton2.Enabled = SpeedButton3.Enabled = !expecting;
}

// The pointer leads into rows_ and stays valid as long as the form; it is null when no button is
// checked.
const TForm4::Row* TForm4::SelectedRow() const {
    for (const Row& row : rows_)
        if (row.Choice->Checked()) return &row;
    return nullptr;
}

ConditionTerm TForm4::TermOf(const Row& row) const {
    ConditionTerm term;
    term.Row = row.Kind;
    if (row.Name) term.Name = row.Name->Text;
    if (row.Operator) term.Operator = row.Operator->Text;
    if (row.Value) term.Value = row.Value->Caption;
    return term;
}

void TForm4::Refuse(const std::string& text) {
    services().dialogs.MessageBox(text, "QUORVEL", MsgIcon::Information, MsgButtons::Ok);
}

// Both forms are stored or neither is. A pair that does not fit leaves Edit1, ConditionCode and
// Edit4 as they were, and callers must not change state when this returns false.
bool TForm4::Take(const ConditionPair& pair) {
    if (!pair.FitsColumns()) {
        Refuse(ConditionTooLongText(texts_.Current()));
        return false;
    }
    Edit1.Text = pair.Display;
    ConditionCode = pair.Code;
    Edit4.Text = ConditionCode;
    return true;
}

void TForm4::SpeedButton1Click() {
    ConditionPair pair{Edit1.Text, ConditionCode};
    if (const Row* row = SelectedRow()) {
        ConditionTerm term = TermOf(*row);
        // Checked before the term is appended, so a refused step leaves the condition and the
        // typed row untouched for correction.
        if (NamesStepAboveLimit(term)) {
            Refuse(StepAboveLimitText(texts_.Current()));
            return;
        }
        pair.AppendTerm(term);
    }
    // On refusal the rows keep their entries and a term is still expected.
    if (!Take(pair)) return;
    ResetRows();
    Edit7.Text.clear();
    ExpectTerm(false);
}

void TForm4::SpeedButton2Click() {
    ConditionPair pair{Edit1.Text, ConditionCode};
    pair.AppendAnd();
    // If the connector does not fit, ET and OU stay open and OK can still finish the condition as
    // it stands.
    if (Take(pair)) ExpectTerm(true);
}

void TForm4::SpeedButton3Click() {
    ConditionPair pair{Edit1.Text, ConditionCode};
    pair.AppendOr();
    if (Take(pair)) ExpectTerm(true);
}

void TForm4::BitBtn1Click() {
    // An enabled Validation button means that nothing has been validated yet or that a connector
    // still lacks its right-hand term, so OK is refused.
    if (SpeedButton1.Enabled) {
        Refuse(texts_[MsgValidateEntry]);
        return;
    }
    // Only Edit4, which Result reads, gets the closing brackets; ConditionCode stays open. A code
    // of "((a" would be returned as "((a))".
    Edit4.Text = ConditionCode + "))";
    CloseWithResult(*this, 1);
}

} // namespace quorvel
