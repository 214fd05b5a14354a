/*
 * Builds the refusals for projects that cannot be compiled, in French, English or Spanish. Each
 * message function assembles all three wordings and Pick returns the one for the language.
 * Accented letters are single-byte Windows-1252 codes written as escapes, so the strings are not
 * UTF-8. The Timer0 check at the end returns a text for the first value out of range, and nothing
 * when both values fit.
 */
#include "codegen/compile_messages.h"

namespace quorvel {
namespace {

// The caller builds all three strings before the call, whichever is returned. French leaves the
// switch by break and so also serves a value that is not a listed language.
std::string Pick(Language language, std::string french, std::string english, std::string spanish) {
    switch (language) {
    case Language::English:
        return english;
    case Language::Spanish:
        return spanish;
    case Language::French:
        break;
    }
    return french;
}

} // namespace

std::string GrafcetNeedsInterruptText(Language language, std::string_view chip) {
    const std::string c(chip);
    return Pick(language,
                "Le " + c +
                    " n'a pas d'interruption : un grafcet a besoin de l'interruption du Timer0. "
                    "Choisissez un autre circuit.",
                "The " + c +
                    " has no interrupt: a Grafcet needs the Timer0 interrupt. Choose another chip.",
                "El " + c +
                    " no tiene interrupciones: un grafcet necesita la interrupci\xf3n del Timer0. "
                    "Elija otro circuito.");
}

std::string PageNeedsPeripheralText(Language language, std::string_view chip,
                                    MissingPeripheral missing, std::string_view page) {
    const std::string c(chip), p(page);
    // One flag picks both the reason and the advice, so they match: a missing serial port suggests
    // removing RS232 or changing the chip, a missing interrupt just changing the chip.
    const bool serial = missing == MissingPeripheral::SerialPort;
    return Pick(language,
                "Le " + c + (serial ? " n'a pas de liaison s\xe9rie" : " n'a pas d'interruption") +
                    " : la page " + p + " ne peut pas \xea" + "tre servie. " +
                    (serial ? "Retirez RS232 ou choisissez" : "Choisissez") + " un autre circuit.",
                "The " + c + (serial ? " has no serial port" : " has no interrupt") + ": the " + p +
                    " page cannot be served. " + (serial ? "Remove RS232 or choose" : "Choose") +
                    " another chip.",
                "El " + c + (serial ? " no tiene puerto serie" : " no tiene interrupciones") +
                    ": la p\xe1gina " + p + " no puede atenderse. " +
                    (serial ? "Quite RS232 o elija" : "Elija") + " otro circuito.");
}

std::string SerialPortNotSetUpText(Language language, std::string_view chip) {
    const std::string c(chip);
    // The French and Spanish literals are cut after some escapes because a hexadecimal escape
    // takes in all the hex digits that follow: without the cut, \xe9 followed by the letter e
    // would be read as one longer code.
    return Pick(language,
                "Sur le " + c +
                    ", la liaison RS232 n'est pas r\xe9gl\xe9"
                    "e (seuls les PIC16F870 \xe0 PIC16F877A la r\xe8glent) : la page RX RS232 ne "
                    "recevrait rien. Retirez RS232 ou choisissez un de ces circuits.",
                "On the " + c +
                    " the RS232 link is not set up (only the PIC16F870 to PIC16F877A set it up): "
                    "the RX RS232 page would receive nothing. Remove RS232 or choose one of "
                    "those chips.",
                "En el " + c +
                    " el enlace RS232 no se configura (solo los PIC16F870 a PIC16F877A lo "
                    "configuran): la p\xe1gina RX RS232 no recibir\xed"
                    "a nada. Quite RS232 o "
                    "elija uno de esos circuitos.");
}

std::string Timer0OutOfRangeText(const LanguageTable& texts, Timer0Field field, int value,
                                 int lowest, int highest) {
    // Byte 96 hex is the en dash of Windows-1252, which stands between the lowest and the highest
    // value.
    const std::string v = std::to_string(value),
                      range = std::to_string(lowest) + "\x96" + std::to_string(highest);
    // Octal escapes, which end after three digits, where a letter follows.
    std::string french, english, spanish;
    switch (field) {
    case Timer0Field::Reload:
        french = "la valeur " + v;
        english = "the value " + v;
        spanish = "el valor " + v;
        break;
    case Timer0Field::AvrClockSource:
        french = "l'entr\351e " + v + " de la liste \253 Choix mode d'entr\351e \273";
        english = "entry " + v + " of the list \"Choise of the input mode\"";
        spanish = "la entrada " + v + " de la lista \253Elegir modo de Entrada\273";
        break;
    case Timer0Field::PicPrescaler:
        french = "l'entr\351e " + v + " du pr\351diviseur";
        english = "the prescaler entry " + v;
        spanish = "la entrada " + v + " del preescalador";
        break;
    }
    // The opening comes from the table in the current language; French puts a space before the
    // colon, the other two do not.
    return texts[MsgTimer0NotConfigured] +
           Pick(texts.Current(), " : " + french + " est hors de la plage " + range + ".",
                ": " + english + " is outside the range " + range + ".",
                ": " + spanish + " est\xe1 fuera del rango " + range + ".");
}

std::optional<std::string> Timer0SetupFault(const LanguageTable& texts, int reload, int entry,
                                            Timer0Field entryBox) {
    // The reload is tested first, so when both values are out of range only the reload is
    // reported.
    if (reload < 0 || reload > 255)
        return Timer0OutOfRangeText(texts, Timer0Field::Reload, reload, 0, 255);
    // Entry 8 passes for the PIC prescaler but is refused for the AVR clock source, whose list
    // ends at 7; entry 0 is refused for both.
    const int last = entryBox == Timer0Field::AvrClockSource ? 7 : 8;
    if (entry < 1 || entry > last) return Timer0OutOfRangeText(texts, entryBox, entry, 1, last);
    return std::nullopt;
}

} // namespace quorvel
