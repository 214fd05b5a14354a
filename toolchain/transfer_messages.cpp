/*
 * Builds the transfer messages by language. French sits after each switch, so it also serves a
 * value that matches no case. Accented letters are written as single Latin-1 bytes.
 */
#include "toolchain/transfer_messages.h"

namespace quorvel {

std::string ProgramNotStartedText(Language language, const std::string& reason) {
    switch (language) {
    case Language::English:
        return "The program could not be started: " + reason;
    case Language::Spanish:
        return "No se pudo iniciar el programa: " + reason;
    case Language::French:
        break;
    }
    return "Le programme n'a pas pu \xea"
           "tre d\xe9marr\xe9 : " +
           reason;
}

std::string CompileUnfinishedText(Language language, int waitLimitSeconds) {
    // The blank in front belongs to the time, so a limit of 120 gives " 120 s" and the text reads
    // "within 120 s". For 0 or less it stays empty, and the preposition is dropped with it.
    const std::string within =
        waitLimitSeconds > 0 ? " " + std::to_string(waitLimitSeconds) + " s" : std::string();
    switch (language) {
    case Language::English:
        return "CC5X did not finish compiling" + (within.empty() ? "" : " within" + within) +
               ": the program is not transferred.";
    case Language::Spanish:
        return "CC5X no termin\xf3 la compilaci\xf3n" + (within.empty() ? "" : " en" + within) +
               ": el programa no se transfiere.";
    case Language::French:
        break;
    }
    return "CC5X n'a pas termin\xe9 la compilation" + (within.empty() ? "" : " en" + within) +
           " : le programme n'est pas transf\xe9r\xe9.";
}

std::string OutputNotDeletedText(Language language, const std::string& path) {
    switch (language) {
    case Language::English:
        return "The file of an earlier compile could not be deleted: " + path;
    case Language::Spanish:
        return "No se pudo borrar el archivo de una compilaci\xf3n anterior: " + path;
    case Language::French:
        break;
    }
    // The literal is cut after the accents because a hex escape takes in every hex digit that
    // follows: the c and the d of the next letters would otherwise become part of it.
    return "Le fichier d'une compilation pr\xe9"
           "c\xe9"
           "dente n'a pas pu \xea"
           "tre supprim\xe9 : " +
           path;
}

} // namespace quorvel
