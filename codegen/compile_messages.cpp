#include "codegen/compile_messages.h"

namespace quorvel {
namespace {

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
    const std::string v = std::to_string(value),
                      range = std::to_string(lowest) + "\x96" + std::to_string(highest);
    const bool reload = field == Timer0Field::Reload;
    // Octal escapes, which end after three digits, where a letter follows.
    const std::string french =
        reload ? "la valeur " + v : "l'entr\351e " + v + " du pr\351diviseur";
    const std::string english = reload ? "the value " + v : "the prescaler entry " + v;
    const std::string spanish = reload ? "el valor " + v : "la entrada " + v + " del preescalador";
    return texts[MsgTimer0NotConfigured] +
           Pick(texts.Current(), " : " + french + " est hors de la plage " + range + ".",
                ": " + english + " is outside the range " + range + ".",
                ": " + spanish + " est\xe1 fuera del rango " + range + ".");
}

std::optional<std::string> Timer0SetupFault(const LanguageTable& texts, int reload, int prescaler,
                                            int highestPrescaler) {
    if (reload < 0 || reload > 255)
        return Timer0OutOfRangeText(texts, Timer0Field::Reload, reload, 0, 255);
    if (prescaler < 1 || prescaler > highestPrescaler)
        return Timer0OutOfRangeText(texts, Timer0Field::Prescaler, prescaler, 1, highestPrescaler);
    return std::nullopt;
}

} // namespace quorvel
