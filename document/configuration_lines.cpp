/*
 * Converts the configuration of a project to and from fixed lines of its document, and words the
 * messages about values that a load could not take as they were. StoreConfigurationLines writes
 * the lines and ParseConfigurationLines reads them back, so a change to a column, width or packing
 * in one must be matched in the other. Both take the peripheral columns from PeripheralFields and
 * the variable columns from VariableSlotColumn. Parsing does not stop at a bad number: it records
 * the place, uses a fallback and goes on. The message functions only build text, with French as
 * the default language.
 */
#include "document/configuration_lines.h"

#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

std::string Direction(bool output) {
    return output ? "S " : "E ";
}

char Digit(int index) {
    // The index has a single column in the line, so -1 (nothing selected) or a value above 9 is
    // stored as 0.
    return index >= 0 && index <= 9 ? static_cast<char>('0' + index) : '0';
}

std::size_t VariableSlotColumn(std::size_t slot) {
    // Slots 0, 1 and 2 start at columns 1, 10 and 20, so the first slot is one column narrower
    // than the others.
    return slot == 0 ? 1 : 10 * slot;
}

std::string VariableLine(const std::vector<std::string>& names) {
    std::string line = Blanks(93);
    // Each name as the list holds it, the padding a load gave it included;
    // an empty text inserts nothing.
    for (std::size_t i = 0; i < kVariableSlots && i < names.size(); ++i)
        if (!names[i].empty()) InsertAtColumn(line, VariableSlotColumn(i), names[i]);
    return line;
}

std::string BuildPeripheralFlags(const StoredConfiguration& c) {
    std::string line = Blanks(251);
    // A Grafcet project leaves the option and page format columns blank; the pull-ups below are
    // stored in both modes.
    if (!c.Grafcet) {
        const auto& fields = PeripheralFields();
        for (std::size_t p = 0; p < kPeripheralOptions; ++p) {
            if (!c.Options[p]) continue;
            // The table lists its columns in rising order, so each insertion shifts only blanks.
            // An entry out of order would push flags already written off their columns.
            InsertAtColumn(line, fields[p].FlagColumn, "*");
            for (std::size_t k = 0; k < fields[p].IndexColumns.size(); ++k)
                InsertAtColumn(line, fields[p].IndexColumns[k],
                               std::string(1, Digit(c.OptionIndexes[p][k])));
        }
        InsertAtColumn(line, kPageFormatColumn, c.PageFormat20x40 ? "*" : " ");
    }
    for (std::size_t port = 0; port < 4; ++port)
        InsertAtColumn(line, kPullUpColumn + port, c.PullUps[port] ? "*" : " ");
    return line;
}

bool Set(const std::string& line, std::size_t column) {
    // A line that ends before the column gives an empty field, which reads as not set.
    return FieldAt(line, column, 1) == "*";
}

} // namespace

const std::array<PeripheralField, kPeripheralOptions>& PeripheralFields() {
    // The entry number is also the index into Options and OptionIndexes, and the position within
    // IndexColumns is the second index. Moving a column changes where existing documents are read.
    static const std::array<PeripheralField, kPeripheralOptions> fields = {{
        {1, {}},
        {20, {21}},
        {40, {41}},
        {60, {63}},
        {80, {81, 82, 83}},
        {100, {101, 102}},
        {120, {121, 122}},
        {140, {141, 142}},
        {160, {161}},
        {180, {181}},
    }};
    return fields;
}

void StoreConfigurationLines(const StoredConfiguration& c, LineBuffer& document) {
    document.Set(HeaderLine, (c.Grafcet ? "G " : "O ") + c.Chip);
    document.Set(ClockLine, std::to_string(c.ClockIndex < 0 ? 0 : c.ClockIndex));
    int prescaler = c.Timer0Prescaler < 0 ? 0 : c.Timer0Prescaler;
    // Prescaler item and reload value share one number: item 3 with reload 125 is stored as 3125.
    // The reload must stay within 0 to 999 or it would spill into the prescaler part.
    document.Set(Timer0Line, std::to_string(prescaler * 1000 + c.Timer0Reload));
    for (std::size_t row = 1; row <= 32; ++row)
        document.Set(row, Direction(c.Pins[row].Output) + c.Pins[row].Mnemonic);
    std::string row32 = document.Get(32) + Blanks(27);
    InsertAtColumn(row32, 10, Direction(c.RA4.Output) + c.RA4.Mnemonic);
    document.Set(32, row32);
    // In Grafcet mode the variable lines of the document are left as they are.
    if (!c.Grafcet)
        for (std::size_t type = 0; type < kVariableTypes; ++type)
            document.Set(VariableLinesFirst + type, VariableLine(c.Variables[type]));
    document.Set(LibraryLine, c.Library);
    for (std::size_t block = 0; block < kRoutineBlocks; ++block) {
        // Blocks start 100 lines apart: the name is on the first line and the body follows.
        std::size_t first = UserRoutineBlocksFirst + 100 * block;
        document.Set(first, c.RoutineNames[block]);
        const auto& body = c.RoutineBodies[block];
        // Every body line of the block is set, with empty text past the end of the routine, so
        // that lines of a longer earlier text do not remain. Body lines beyond the block's limit
        // are not stored.
        for (std::size_t i = 0; i < kRoutineBlockBodyLines; ++i)
            document.Set(first + 1 + i, i < body.size() ? body[i] : std::string());
    }
    document.Set(PeripheralFlagsLine, BuildPeripheralFlags(c));
}

namespace {

std::string Place(Language language, std::size_t line, std::size_t column) {
    // The line comes as an index from 0 and is shown counted from 1; the column already counts
    // from 1.
    std::string l = std::to_string(line + 1), c = std::to_string(column);
    return language == Language::English   ? "line " + l + " column " + c
           : language == Language::Spanish ? "l\xednea " + l + " columna " + c
                                           : "ligne " + l + " colonne " + c;
}

std::string Channels(const std::vector<int>& channels) {
    std::string names;
    // Channels 0 and 1 give "CAN0, CAN1".
    for (int channel : channels)
        names += (names.empty() ? "CAN" : ", CAN") + std::to_string(channel);
    return names;
}

} // namespace

std::string UnreadableFieldsText(Language language, const std::vector<FieldError>& errors) {
    std::string places;
    for (const FieldError& e : errors)
        places += (places.empty() ? "" : ", ") + Place(language, e.Line, e.Column);
    switch (language) {
    case Language::English:
        return "The project holds values that are not numbers (" + places +
               "). Their default values are used.";
    case Language::Spanish:
        return "El proyecto contiene valores que no son n\xfameros (" + places +
               "). Se usan los valores por defecto.";
    default:
        // The literal is split after the accented letter because a hexadecimal escape takes in
        // every hex digit that follows; the "f" of the next part would otherwise join the code.
        return "Le projet contient des valeurs qui ne sont pas des nombres (" + places +
               "). Les valeurs par d\xe9"
               "faut sont utilis\xe9"
               "es.";
    }
}

std::string OutOfRangeFieldsText(Language language, const std::vector<RangeError>& errors) {
    std::string places;
    for (const RangeError& e : errors) {
        std::string value = std::to_string(e.Value), used = std::to_string(e.Used);
        places += (places.empty() ? "" : ", ") + Place(language, e.Line, e.Column) +
                  (language == Language::English   ? ": " + value + " becomes " + used
                   : language == Language::Spanish ? ": " + value + " pasa a " + used
                                                   : " : " + value + " devient " + used);
    }
    switch (language) {
    case Language::English:
        return "The project holds values that their boxes cannot take (" + places +
               "). The nearest valid values are used.";
    case Language::Spanish:
        return "El proyecto contiene valores que sus casillas no admiten (" + places +
               "). Se usan los valores v\xe1lidos m\xe1s cercanos.";
    default:
        return "Le projet contient des valeurs que leurs cases n'acceptent pas (" + places +
               "). Les valeurs valides les plus proches sont utilis\xe9"
               "es.";
    }
}

std::string UnknownChipText(Language language, const std::string& name, const std::string& kept) {
    // The quoted name brings its own trailing blank, so the sentence stays well spaced when there
    // is no kept choice to name.
    const std::string choice = kept.empty() ? std::string() : "\"" + kept + "\" ";
    switch (language) {
    case Language::English:
        return "Unknown microcontroller \"" + name + "\": the choice " + choice +
               "stays as it was.";
    case Language::Spanish:
        return "Microcontrolador desconocido \"" + name + "\": la elecci\xf3n " + choice +
               "queda como estaba.";
    default:
        return "Microcontr\xf4leur inconnu \"" + name + "\" : le choix " + choice +
               "reste tel qu'il \xe9tait.";
    }
}

std::string WidenedChannelsText(Language language, const std::string& chip,
                                const std::vector<int>& stored, const std::vector<int>& added) {
    switch (language) {
    case Language::English:
        return "The converter of the " + chip + " cannot read " + Channels(stored) + " without " +
               Channels(added) + ": these analogue inputs are added.";
    case Language::Spanish:
        return "El convertidor del " + chip + " no puede leer " + Channels(stored) + " sin " +
               Channels(added) +
               ": se a\xf1"
               "aden estas entradas anal\xf3gicas.";
    default:
        return "Le convertisseur du " + chip + " ne peut pas lire " + Channels(stored) + " sans " +
               Channels(added) +
               " : ces entr\xe9"
               "es analogiques sont ajout\xe9"
               "es.";
    }
}

std::string VariableName(const std::string& slot) {
    // A slot that begins with a blank counts as unused, whatever follows. Otherwise every blank is
    // dropped, padding and inner ones alike, so "AB C  " gives "ABC".
    if (slot.empty() || slot[0] == ' ') return {};
    std::string name;
    for (char ch : slot)
        if (ch != ' ') name += ch;
    return name;
}

LoadedConfiguration ParseConfigurationLines(const LineBuffer& doc,
                                            std::vector<FieldError>& errors) {
    LoadedConfiguration c;
    // Reports a bad number by its place and hands back the fallback. Entries are added to the
    // caller's list, which is not cleared here.
    auto number = [&](std::size_t line, std::size_t column, std::string_view text, int fallback) {
        if (auto value = ParseDecimal(text)) return *value;
        errors.push_back({line, column});
        return fallback;
    };

    const std::string& header = doc.Get(HeaderLine);
    c.HeaderEmpty = header.empty();
    c.Grafcet = !header.empty() && header[0] == 'G';
    c.Chip = HeaderChipName(header);

    // An empty line is not an error and keeps the default of LoadedConfiguration; text that is no
    // number is recorded and gives 6.
    if (const std::string& clock = doc.Get(ClockLine); !clock.empty())
        c.ClockIndex = number(ClockLine, 1, clock, 6);
    if (const std::string& timer0 = doc.Get(Timer0Line); !timer0.empty()) {
        int value = number(Timer0Line, 1, timer0, 0);
        // A negative number would divide into a negative prescaler and reload, so it is recorded
        // as an error and read as 0.
        if (value < 0) {
            errors.push_back({Timer0Line, 1});
            value = 0;
        }
        // Undoes the packing of the store: 3125 gives prescaler item 3 and reload 125.
        c.Timer0Prescaler = value / 1000;
        c.Timer0Reload = value % 1000;
    }

    for (std::size_t row = 1; row <= 32; ++row) {
        const std::string& line = doc.Get(row);
        // Anything other than "S " in the first two columns reads as an input. Row 32 takes six
        // characters instead of eight, because column 10 of its line already belongs to RA4. The
        // fields are not trimmed, so padding stays in the mnemonic.
        c.Pins[row] = {FieldAt(line, 1, 2) == "S ", FieldAt(line, 3, row == 32 ? 6 : 8)};
    }
    const std::string& row32 = doc.Get(32);
    c.RA4 = {FieldAt(row32, 10, 2) == "S ", FieldAt(row32, 12, 6)};

    for (std::size_t type = 0; type < kVariableTypes; ++type) {
        const std::string& line = doc.Get(VariableLinesFirst + type);
        for (std::size_t slot = 0; slot < kVariableSlots; ++slot)
            c.VariableSlots[type][slot] =
                FieldAt(line, VariableSlotColumn(slot), kVariableNameWidth);
    }

    // A line that begins with a blank counts as having no library.
    if (const std::string& library = doc.Get(LibraryLine); !library.empty() && library[0] != ' ')
        c.Library = library;

    for (std::size_t block = 0; block < kRoutineBlocks; ++block) {
        std::size_t first = UserRoutineBlocksFirst + 100 * block;
        c.RoutineNames[block] = doc.Get(first);
        // Offsets from 1 skip the name line and match the first + 1 + i of the store. Empty lines
        // are kept, so each body comes back with the full number of lines.
        for (std::size_t i = 1; i <= kRoutineBlockBodyLines; ++i)
            c.RoutineBodies[block].push_back(doc.Get(first + i));
    }

    const std::string& flags = doc.Get(PeripheralFlagsLine);
    const auto& fields = PeripheralFields();
    for (std::size_t p = 0; p < kPeripheralOptions; ++p) {
        c.Options[p] = Set(flags, fields[p].FlagColumn);
        // The index columns of an unset option are blank, which would not parse; skipping them
        // avoids false errors. For a set option, a blank there is recorded and read as 0.
        if (!c.Options[p]) continue;
        for (std::size_t k = 0; k < fields[p].IndexColumns.size(); ++k) {
            std::size_t column = fields[p].IndexColumns[k];
            c.OptionIndexes[p][k] =
                number(PeripheralFlagsLine, column, FieldAt(flags, column, 1), 0);
        }
    }
    c.PageFormat20x40 = Set(flags, kPageFormatColumn);
    for (std::size_t port = 0; port < 4; ++port)
        c.PullUps[port] = Set(flags, kPullUpColumn + port);
    return c;
}

} // namespace quorvel
