/*
 * Turns the port and bit lists of the peripherals dialog into PortPeripheral records and tests
 * these against the chip table and the project's analogue boxes. PortPeripherals does the reading,
 * and each check walks its result from the start and returns the text for the first peripheral
 * that fails, or nothing. Ports count from 0 and bits from 0, while PinRowName takes pin rows that
 * count from 1, so the checks convert between the two. The message helpers treat French as the
 * default language, and nothing here changes the dialog or keeps state between calls.
 */
#include "config/peripheral_ports.h"

#include "config/chip_table.h"
#include "config/form2.h"
#include "config/form5.h"

namespace quorvel {
namespace {

const char* const kPortNames[4] = {"PORTA", "PORTB", "PORTC", "PORTD"};

// The port a list shows (item 0 is the prompt), or -1.
int PortOf(const ComboBox& list) {
    // Items 1 to 4 become ports 0 to 3, so item 2 gives 1, which is PORTB. The prompt, an empty
    // selection and any later item give -1, which keeps the result usable as an index into
    // kPortNames and PortMasks once it is tested for >= 0.
    int index = list.ItemIndex();
    return index >= 1 && index <= 4 ? index - 1 : -1;
}

// "sur le PIC16F876", "sur l'AT90S2313".
std::string OnTheChip(const std::string& chip) {
    // French elides the article before a vowel; the test covers only a capital A, the initial of
    // the AT names.
    return (chip.starts_with('A') ? "sur l'" : "sur le ") + chip;
}

std::string MissingPortMessage(const std::string& port, const std::string& chip,
                               Language language) {
    switch (language) {
    case Language::English:
        return port + " does not exist on the " + chip;
    case Language::Spanish:
        return "El " + port + " no existe en el " + chip;
    default:
        return "Le " + port + " n'existe pas " + OnTheChip(chip);
    }
}

std::string MissingPinsMessage(const std::vector<std::string>& pins, const std::string& chip,
                               Language language) {
    // The joined list is the same in the three languages; only the words around it change with the
    // number of pins.
    std::string list;
    for (const std::string& pin : pins)
        list += (list.empty() ? "" : ", ") + pin;
    const bool one = pins.size() == 1;
    switch (language) {
    case Language::English:
        return (one ? "Pin " : "Pins ") + list + (one ? " does" : " do") + " not exist on the " +
               chip;
    case Language::Spanish:
        return (one ? "El pin " : "Los pines ") + list + (one ? " no existe" : " no existen") +
               " en el " + chip;
    default:
        return (one ? "La broche " : "Les broches ") + list +
               (one ? " n'existe pas " : " n'existent pas ") + OnTheChip(chip);
    }
}

// "le PORTB, le PORTC ou le PORTD": the ports other than A that the chip
// has whole.
std::string WholePortsText(const ChipInfo& chip, Language language) {
    std::vector<std::string> ports;
    // The loop starts at 1 because this text offers alternatives to port A. A port with even one
    // bit missing from its mask is left out, since the LCD and the keypad need several of its
    // bits.
    for (int port = 1; port < 4; ++port)
        if (chip.PortMasks[static_cast<std::size_t>(port)] == 0xFF)
            ports.push_back((language == Language::English   ? ""
                             : language == Language::Spanish ? "el "
                                                             : "le ") +
                            std::string(kPortNames[port]));
    const std::string last = language == Language::English   ? " or "
                             : language == Language::Spanish ? " o "
                                                             : " ou ";
    std::string list;
    // The last separator replaces the comma before the final port: three ports in English give
    // "PORTB, PORTC or PORTD", two give "PORTB or PORTC", and a single one stands alone.
    for (std::size_t k = 0; k < ports.size(); ++k)
        list += (k == 0 ? "" : k + 1 == ports.size() ? last : ", ") + ports[k];
    return list;
}

std::string ScatteredPortAMessage(const std::string& pins, const std::string& name,
                                  const ChipInfo& chip, Language language) {
    const std::string chipName(chip.Name);
    const std::string choices = WholePortsText(chip, language);
    switch (language) {
    case Language::English:
        return "Pins " + pins + " are not bits 4 to 7 of PORTA on the " + chipName + " (" + name +
               "): choose " + choices;
    case Language::Spanish:
        return "Los pines " + pins + " no son los bits 4 a 7 del PORTA en el " + chipName + " (" +
               name + "): elija " + choices;
    default:
        return "Les broches " + pins + " ne sont pas les bits 4 \xe0 7 du PORTA " +
               OnTheChip(chipName) + " (" + name + ") : choisissez " + choices;
    }
}

} // namespace

// The order of the three blocks decides which peripheral a refusal names when several would fail.
// A checked peripheral whose port list still shows the prompt is skipped, so the checks have
// nothing to say about it.
std::vector<PortPeripheral> PortPeripherals(const TForm5& p) {
    std::vector<PortPeripheral> used;
    if (p.CheckBox8.Checked() && PortOf(p.ComboBox5) >= 0)
        used.push_back(
            {p.CheckBox8.Caption, PortOf(p.ComboBox5), {kLcdBits.begin(), kLcdBits.end()}, true});
    if (p.CheckBox10.Checked() && PortOf(p.ComboBox14) >= 0)
        used.push_back(
            {p.CheckBox10.Caption, PortOf(p.ComboBox14), {0, 1, 2, 3, 4, 5, 6, 7}, true});
    if (p.CheckBox5.Checked() && PortOf(p.ComboBox10) >= 0) {
        PortPeripheral i2c{p.CheckBox5.Caption, PortOf(p.ComboBox10), {}, false};
        // Items 1 to 8 stand for bits 0 to 7. A list still on its prompt adds no bit, so the later
        // checks see only the SDA and SCL bits that are really chosen.
        for (const ComboBox* bit : {&p.ComboBox12, &p.ComboBox13})
            if (bit->ItemIndex() >= 1 && bit->ItemIndex() <= 8)
                i2c.Bits.push_back(bit->ItemIndex() - 1);
        used.push_back(std::move(i2c));
    }
    return used;
}

std::optional<std::string> MissingPortText(const TForm5& p, const std::string& chipName,
                                           Language language) {
    const ChipInfo* chip = FindChip(chipName);
    // A name that the chip table does not know yields no refusal, as there is no mask to compare
    // with.
    if (!chip) return std::nullopt;
    for (const PortPeripheral& used : PortPeripherals(p)) {
        const std::uint8_t mask = chip->PortMasks[static_cast<std::size_t>(used.Port)];
        std::vector<std::string> pins;
        // Bit n of the mask is set when the chip has pin n of the port. With mask 0x1F, bits 0 to
        // 4 pass and bits 5 to 7 are collected; on port B, bit 5 becomes row 1 * 8 + 5 + 1 = 14.
        for (int bit : used.Bits)
            if ((mask >> bit & 1) == 0)
                pins.push_back(
                    PinRowName(chip->Family(), chip->PortAHasRA4ToRA7, used.Port * 8 + bit + 1));
        if (pins.empty()) continue;
        const std::string tail = " (" + used.Name + ")";
        // An empty mask means that the whole port is absent, so the port is named instead of a
        // list of its pins.
        return (mask == 0 ? MissingPortMessage(kPortNames[used.Port], chipName, language)
                          : MissingPinsMessage(pins, chipName, language)) +
               tail;
    }
    return std::nullopt;
}

std::optional<std::string> ScatteredPortAText(const TForm5& p, const std::string& chipName,
                                              Language language) {
    const ChipInfo* chip = FindChip(chipName);
    // Only chips of the "PI" family whose port A lacks RA4 to RA7 in the pin table can fail here.
    if (!chip || chip->Family() != "PI" || chip->PortAHasRA4ToRA7) return std::nullopt;
    for (const PortPeripheral& used : PortPeripherals(p)) {
        // I2C passes even on port A because its HighNibble is false; the LCD and keypad records
        // set it.
        if (used.Port != 0 || !used.HighNibble) continue;
        std::string pins;
        // Rows 5 to 8 are the places of port A bits 4 to 7, and PinRowName supplies the names that
        // this chip shows there.
        for (int row = 5; row <= 8; ++row)
            pins += (pins.empty() ? "" : ", ") +
                    PinRowName(chip->Family(), chip->PortAHasRA4ToRA7, row);
        return ScatteredPortAMessage(pins, used.Name, *chip, language);
    }
    return std::nullopt;
}

std::optional<std::string> UnbuildablePortText(const TForm5& p, const std::string& chip,
                                               Language language) {
    // The missing pins come first, so a choice that fails both checks is reported as missing.
    if (auto missing = MissingPortText(p, chip, language)) return missing;
    return ScatteredPortAText(p, chip, language);
}

std::optional<std::string> AnaloguePinConflictText(const TForm5& p, TForm2& project,
                                                   Language language) {
    for (const PortPeripheral& used : PortPeripherals(p)) {
        if (used.Port != 0) continue; // the analogue inputs are on port A
        std::string pins;
        for (int bit : used.Bits) {
            // The bit number picks both the analogue box and the pin row, which works only because
            // the port is known to be A at this point.
            if (!project.AnalogueBox(bit).Checked()) continue;
            std::string caption = project.Row(0, bit).Caption->Caption;
            // The row caption may end with a colon for display; it is cut from a local copy, so
            // the dialog keeps its own.
            if (caption.ends_with(':')) caption.pop_back();
            pins += (pins.empty() ? "" : ", ") + caption;
        }
        if (pins.empty()) continue;
        switch (language) {
        case Language::English:
            return "Conflict between the analogue inputs and the " + used.Name +
                   " configuration: " + pins;
        case Language::Spanish:
            return "Conflicto entre las entradas anal\xf3gicas y la configuraci\xf3n " + used.Name +
                   ": " + pins;
        default:
            return "Conflit entre les entr\xe9"
                   "es analogiques et la configuration " +
                   used.Name + " : " + pins;
        }
    }
    return std::nullopt;
}

} // namespace quorvel
