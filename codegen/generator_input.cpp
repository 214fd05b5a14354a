/*
 * Builds the generators' input from a project document alone. The configuration lines are parsed
 * once, then spread over the project and peripheral choices. The pick lists and their counts come
 * last, because the fast counters and analogue channels found in the project decide what they are
 * built from. The result points to the document and the language table instead of copying them.
 */
#include "codegen/generator_input.h"

#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/pick_lists.h"

namespace quorvel {
namespace {

// The texts of the peripherals dialog's lists that the generators compare.
std::string PortItem(int index) {
    // Index 1 gives PORTA and 4 gives PORTD; the prompt at 0 and an index out of range give an
    // empty text.
    return index >= 1 && index <= 4 ? std::string("PORT") + static_cast<char>('A' + index - 1)
                                    : std::string();
}

// List positions run one ahead of bit numbers: index 1 is "Bit 0" and index 8 is "Bit 7".
std::string BitItem(int index) {
    return index >= 1 && index <= 8 ? "Bit " + std::to_string(index - 1) : std::string();
}

ListChoice Choice(int index, std::string text = {}) {
    return {index, std::move(text)};
}

PeripheralChoices PeripheralsOf(const LoadedConfiguration& c) {
    PeripheralChoices p;
    const auto& on = c.Options;
    const auto& at = c.OptionIndexes;
    p.Timer0 = on[0];
    p.Timer0Prescaler = Choice(c.Timer0Prescaler.value_or(0));
    p.Timer0Reload = c.Timer0Reload.value_or(0);
    p.Int0 = on[1];
    p.Int0Mode = Choice(at[1][0]);
    p.Int1 = on[2];
    p.Int1Mode = Choice(at[2][0]);
    p.Rs232 = on[3];
    p.Rs232Speed = Choice(at[3][0]);
    p.I2c = on[4];
    p.I2cPort = Choice(at[4][0], PortItem(at[4][0]));
    p.I2cSda = Choice(at[4][1], BitItem(at[4][1]));
    p.I2cScl = Choice(at[4][2], BitItem(at[4][2]));
    p.Pwm1 = on[5];
    p.Pwm2 = on[6];
    // Both PWM outputs share one clock and one resolution. PWM1's indexes win when both are on;
    // PWM2's are read in the other cases.
    const auto& pwm = on[5] ? at[5] : at[6];
    p.PwmClock = Choice(pwm[0]);
    p.PwmResolution = Choice(pwm[1]);
    p.Lcd = on[7];
    p.LcdPort = Choice(at[7][0], PortItem(at[7][0]));
    p.LcdCharacters = Choice(at[7][1]);
    p.Watchdog = on[8];
    p.WatchdogPeriod = Choice(at[8][0]);
    p.Keypad = on[9];
    p.KeypadPort = Choice(at[9][0], PortItem(at[9][0]));
    return p;
}

ProjectChoices ProjectOf(const LoadedConfiguration& c, const std::string& family) {
    ProjectChoices p;
    p.Chip = c.Chip;
    p.ClockIndex = c.ClockIndex.value_or(kDefaultClockIndex);
    p.Grafcet = c.Grafcet;
    // As the Grafcet loader sets the boxes: a channel or a counter is in use
    // when its row carries its fixed name.
    for (int channel = 0; channel < 8; ++channel)
        p.Analogue[static_cast<std::size_t>(channel)] =
            c.Pins[static_cast<std::size_t>(channel + 1)].Mnemonic ==
            "CAN" + std::to_string(channel);
    // A counter needs both its name in its own row and the matching chip family: CR1 counts in row
    // 27 for "AT" but in row 9 for "PI".
    auto first3 = [&](std::size_t row) { return c.Pins[row].Mnemonic.substr(0, 3); };
    p.FastCounter1Avr = first3(27) == "CR1" && family == "AT";
    p.FastCounter2Avr = first3(28) == "CR2" && family == "AT";
    p.FastCounter1Pic = first3(9) == "CR1" && family == "PI";
    p.PullUps = c.PullUps;
    p.Library = c.Library.has_value();
    p.LibraryName = c.Library.value_or("");
    // The document holds no separate check mark here: a routine counts as checked when its name is
    // not empty.
    for (std::size_t j = 0; j < p.Routines.size(); ++j)
        p.Routines[j] = {!c.RoutineNames[j].empty(), true, c.RoutineNames[j]};
    for (std::size_t type = 0; type < kVariableTypes; ++type)
        p.Variables[type].assign(c.VariableSlots[type].begin(), c.VariableSlots[type].end());
    return p;
}

// The counters and channels are set from the parsed project, so the pick lists agree with the
// choices the generators test.
PickListSource SourceOf(const LineBuffer& document, const ProjectChoices& project) {
    PickListSource source = PickListSourceOf(document);
    source.FastCounter1Avr = project.FastCounter1Avr;
    source.FastCounter2Avr = project.FastCounter2Avr;
    source.FastCounter1Pic = project.FastCounter1Pic;
    source.AnalogueChannels = project.Analogue;
    return source;
}

} // namespace

std::string GeneratorInput::HeaderChip() const {
    return HeaderChipName(Line(HeaderLine));
}

const LanguageTable& StandardTexts(Language language) {
    static const std::array<LanguageTable, 3> tables = [] {
        std::array<LanguageTable, 3> t;
        t[0].Apply(Language::French);
        t[1].Apply(Language::English);
        t[2].Apply(Language::Spanish);
        return t;
    }();
    // The enum value is the index, so the order of the tables above must follow that of Language.
    return tables[static_cast<std::size_t>(language)];
}

GeneratorInput GeneratorInputOf(const LineBuffer& document, const LanguageTable& texts) {
    GeneratorInput in;
    in.Document = &document;
    in.Texts = &texts;
    const std::string& header = document.Get(HeaderLine);
    // An empty header or another first letter gives kind 0, which is handled with the Grafcet
    // vocabulary below.
    in.ProjectKind = header.empty() ? 0 : header[0] == 'G' ? 1 : header[0] == 'O' ? 2 : 0;
    in.ChipFamily = HeaderChipFamily(header);
    std::vector<FieldError> errors;
    LoadedConfiguration c = ParseConfigurationLines(document, errors);
    in.Project = ProjectOf(c, in.ChipFamily);
    in.Peripherals = PeripheralsOf(c);
    // A clock index without a table entry leaves the default of 4000000 Hz.
    if (const ClockEntry* clock = ClockAt(in.Project.ClockIndex))
        in.Peripherals.CpuClockHz = clock->Hz;
    in.PageFormatFactor = c.PageFormat20x40 ? 1 : 2;

    PickListSource source = SourceOf(document, in.Project);
    const Vocabulary vocabulary = in.ProjectKind == 2 ? Vocabulary::Flowchart : Vocabulary::Grafcet;
    PinItems outputs = OutputItems(source, vocabulary);
    // This counts the output items alone. The counter actions are appended after them, and
    // LevelActionCount relies on that order when it adds two entries per fast counter to find
    // where the level actions end.
    in.OutputCount = outputs.Count;
    in.Lists.Actions = outputs.Items;
    if (vocabulary == Vocabulary::Grafcet)
        for (std::string& action : CounterActionItems(source))
            in.Lists.Actions.push_back(std::move(action));
    in.InputCount = InputItems(source, vocabulary).Count;
    StepItems steps = StepItemsOf(document);
    in.StepCount = steps.Count;
    in.Lists.Timers = std::move(steps.Timers);
    return in;
}

} // namespace quorvel
